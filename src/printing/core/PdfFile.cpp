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
    const qsizetype trailer = table + xref.capturedLength(0) + xref.captured(1).toLongLong() * 20;
    return pdf.mid(trailer, 7) == "trailer";
}

} // namespace orv::printing
