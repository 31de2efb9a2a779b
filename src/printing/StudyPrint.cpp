#include "printing/StudyPrint.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/SheetPainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

namespace orv::printing {

namespace {

const QString CancelText = QStringLiteral("Vous avez annulé l'impression!");
const QString CancelTitle = QStringLiteral("ANNULATION");
const QString PrintTitle = QStringLiteral("IMPRESSION");
const QString DialogFailedText =
    QStringLiteral("Le choix de l'imprimante a échoué. L'étude n'a pas été imprimée.");
const QString SheetFailedText =
    QStringLiteral("L'étude n'a pas pu être imprimée : l'impression a échoué deux fois. Rien n'a été imprimé.");

// One print document holding the whole sheet. A PDF file is written under a
// temporary name beside the chosen one and takes its name only once whole, so
// a failed document leaves no file behind and an older file of that name is
// kept.
bool sendSheet(const Sheet &sheet, QPrinter *printer)
{
    // The sheet runs down to y 14000 and across past x 10220: a portrait page.
    printer->setPageOrientation(QPageLayout::Portrait);

    const QString target = printer->outputFileName();
    const bool toFile = printer->outputFormat() == QPrinter::PdfFormat && !target.isEmpty();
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
        if (ok && QFile::exists(target))
            ok = QFile::remove(target);
        ok = ok && QFile::rename(partial.fileName(), target);
        // The temporary file was made readable by its owner alone.
        if (ok)
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther);
    }
    return ok;
}

} // namespace

PrintOutcome printStudySheet(Method method, const study::StudyTexts &texts, const TextMeasure &measure,
                             QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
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
