#include "printing/core/PdfFile.h"

#include <QRegularExpression>

namespace orv::printing {

bool isWholePdf(const QByteArray &pdf)
{
    // "startxref", the table's offset and "%%EOF", each on its own line.
    static const QRegularExpression trailerEnd(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch end = trailerEnd.match(QString::fromLatin1(pdf.right(64)));
    if (!end.hasMatch())
        return false;
    const qsizetype table = end.captured(1).toLongLong();
    if (table <= 0 || table >= pdf.size())
        return false;

    // The table itself: "xref", one section "0 N" of N entries of 20 bytes
    // each, then the trailer.
    static const QRegularExpression section(QStringLiteral("^xref\\s+0 (\\d+)\\s*?\\n"));
    const QString head = QString::fromLatin1(pdf.mid(table, 32));
    const QRegularExpressionMatch xref = section.match(head);
    if (!xref.hasMatch())
        return false;
    // A count whose entries cannot fit in what follows is no whole table (and
    // one that large would overflow as a byte count); one past the largest
    // integer does not read as a number at all.
    bool counted = false;
    const qint64 entries = xref.captured(1).toLongLong(&counted);
    const qsizetype entriesStart = table + xref.capturedLength(0);
    if (!counted || entries > (pdf.size() - entriesStart) / 20)
        return false;
    return pdf.mid(entriesStart + entries * 20, 7) == "trailer";
}

} // namespace orv::printing
