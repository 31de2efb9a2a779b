#include "printing/StudyPrint.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/SheetPainter.h"
#include "printing/core/PdfFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>

namespace orv::printing {

namespace {

const QString CancelText = QStringLiteral("Vous avez annulé l'impression!");
const QString CancelTitle = QStringLiteral("ANNULATION");
const QString PrintTitle = QStringLiteral("IMPRESSION");
const QString DialogFailedText =
    QStringLiteral("Le choix de l'imprimante a échoué. L'étude n'a pas été imprimée.");
const QString SheetFailedText =
    QStringLiteral("L'étude n'a pas pu être imprimée : l'impression a échoué deux fois. Rien n'a été imprimé.");
const QString FolderText = QStringLiteral("« %1 » est un dossier, pas un fichier : indiquez le nom du fichier PDF "
                                          "à écrire. L'étude n'a pas été imprimée.");
const QString ReadOnlyText = QStringLiteral("Le fichier « %1 » est en lecture seule : il n'a pas été remplacé. "
                                            "L'étude n'a pas été imprimée.");

// The PDF file the printer writes; empty when it prints on paper.
QString pdfTarget(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

// Read-only as the file's permission bits say. The system's own check lets
// the superuser write any file, so a file its owner may not write counts as
// read-only whoever prints.
bool isReadOnly(const QFileInfo &file)
{
    return !file.isWritable() || !(file.permissions() & QFileDevice::WriteOwner);
}

bool isWholePdfFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && isWholePdf(file.readAll());
}

// rename(2) puts the new file in the place of the old one in one step: at no
// moment is there no file of that name, or half of one.
bool replaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// One print document holding the whole sheet. A PDF file is written under a
// temporary name beside the chosen one and takes its name only once whole, so
// a failed document (a full disk among the causes, which the PDF engine does
// not report) leaves no file behind and an older file of that name is kept.
bool sendSheet(const Sheet &sheet, QPrinter *printer)
{
    // The sheet runs down to y 14000 and across past x 10220: a portrait page.
    printer->setPageOrientation(QPageLayout::Portrait);

    const QString target = pdfTarget(*printer);
    const bool toFile = !target.isEmpty();
    QTemporaryFile partial(QFileInfo(target).absolutePath() + QStringLiteral("/.orvandel-XXXXXX.pdf"));
    if (toFile) {
        if (!partial.open())
            return false;
        partial.close();
        printer->setOutputFileName(partial.fileName());
    }

    QPainter painter;
    bool ok = beginPrintDocument(&painter, printer);
    if (ok) {
        paintSheet(&painter, sheet);
        ok = endPrintDocument(&painter, printer);
    }

    if (toFile) {
        printer->setOutputFileName(target);
        // The temporary file was made readable by its owner alone.
        const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        ok = ok && isWholePdfFile(partial.fileName()) && QFile::setPermissions(partial.fileName(), readable)
             && replaceFile(partial.fileName(), target);
        partial.setAutoRemove(!ok);
    }
    return ok;
}

} // namespace

PrintOutcome printStudySheet(const study::Method &method, const study::StudyTexts &texts,
                             const TextMeasure &measure, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printJobName(texts));
    switch (choosePrinter(&printer, parent)) {
    case PrinterChoice::Cancelled:
        // No document was opened yet: there is nothing to discard.
        msgBox(CancelText, MsgWarning, CancelTitle);
        return PrintOutcome::Cancelled;
    case PrinterChoice::Failed:
        msgBox(DialogFailedText, MsgWarning, PrintTitle);
        return PrintOutcome::DialogFailed;
    case PrinterChoice::Confirmed:
        break;
    }

    // A file the sheet may not take the place of is told before anything is drawn.
    const QFileInfo target(pdfTarget(printer));
    if (target.isDir() || (target.exists() && isReadOnly(target))) {
        msgBox((target.isDir() ? FolderText : ReadOnlyText).arg(QDir::toNativeSeparators(target.filePath())),
               MsgWarning, PrintTitle);
        return PrintOutcome::Refused;
    }

    // A failure is tried once more from the start, into a new document.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Sheet sheet;
        if (buildSheet(method, texts, measure, &sheet) && sendSheet(sheet, &printer))
            return PrintOutcome::Printed;
    }
    msgBox(SheetFailedText, MsgWarning, PrintTitle);
    return PrintOutcome::Failed;
}

} // namespace orv::printing
