#include "printing/StudyPrint.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/core/DiskRoom.h"
#include "printing/SheetPainter.h"
#include "printing/core/PartialPdf.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

namespace orv::printing {

namespace {

const QString CancelText = QStringLiteral("Vous avez annulé l'impression!");
const QString CancelTitle = QStringLiteral("ANNULATION");
const QString PrintTitle = QStringLiteral("IMPRESSION");
const QString DialogFailedText =
    QStringLiteral("Le choix de l'imprimante a échoué. L'étude n'a pas été imprimée.");
const QString SheetFailedText =
    QStringLiteral("L'étude n'a pas pu être imprimée : l'impression a échoué deux fois. Rien n'a été imprimé.");
const QString DiskFullText = QStringLiteral("L'étude n'a pas pu être imprimée : le disque où se trouve le fichier "
                                            "« %1 » est plein. Rien n'a été imprimé.");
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

// How one attempt at printing the sheet ended.
enum class Attempt { Printed, Failed, DiskFull };

// The sheet drawn into one print document on the printer as it stands.
bool drawSheet(const Sheet &sheet, QPrinter *printer)
{
    QPainter painter;
    if (!beginPrintDocument(&painter, printer))
        return false;
    paintSheet(&painter, sheet);
    return endPrintDocument(&painter, printer);
}

// One print document holding the whole sheet. A PDF file is written into a
// partial file beside the chosen one, which takes its name only once whole:
// a failed document (a full disk among the causes, which the PDF engine does
// not report) leaves no file behind and an older file of that name is kept.
Attempt sendSheet(const Sheet &sheet, QPrinter *printer)
{
    // The sheet runs down to y 14000 and across past x 10220: a portrait page.
    printer->setPageOrientation(QPageLayout::Portrait);

    const QString target = pdfTarget(*printer);
    if (target.isEmpty())
        return drawSheet(sheet, printer) ? Attempt::Printed : Attempt::Failed;

    PartialPdf partial(target);
    // A disk without room for its bytes or without an entry for a new file
    // refuses it: the system says which.
    if (!partial.create())
        return isOutOfRoomError(partial.error()) ? Attempt::DiskFull : Attempt::Failed;
    printer->setOutputFileName(partial.fileName());
    const bool drawn = drawSheet(sheet, printer);
    printer->setOutputFileName(target);
    if (drawn && partial.commit())
        return Attempt::Printed;
    // The engine keeps the system's error to itself. Asked while the partial
    // file still takes its room: the engine fills the disk up to its last
    // block before a write fails.
    return outOfRoom(partial.fileName()) ? Attempt::DiskFull : Attempt::Failed;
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

    // Partial files that prints killed midway left beside the chosen one go
    // before this print adds its own.
    if (!target.filePath().isEmpty())
        removeStalePartialPdfs(target.absolutePath());

    // A failure is tried once more from the start, into a new document. A
    // full disk is told when either attempt finds it: after a write that
    // failed while it drew, the engine writes nothing more, even into a later
    // document, so the second attempt may leave the disk with all the room
    // that the first one found too small.
    bool diskFull = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Sheet sheet;
        const Attempt sent = buildSheet(method, texts, measure, &sheet) ? sendSheet(sheet, &printer) : Attempt::Failed;
        if (sent == Attempt::Printed)
            return PrintOutcome::Printed;
        diskFull = diskFull || sent == Attempt::DiskFull;
    }
    msgBox(diskFull ? DiskFullText.arg(QDir::toNativeSeparators(target.filePath())) : SheetFailedText, MsgWarning,
           PrintTitle);
    return PrintOutcome::Failed;
}

} // namespace orv::printing
