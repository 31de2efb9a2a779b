#include "platform/Printer.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace orv {

namespace {
PrinterService *g_service = nullptr;

PrinterService &service()
{
    static DialogPrinter real;
    return g_service ? *g_service : real;
}

// Gives the print dialog a file to propose for printing to a PDF file: one in
// the user's folder named after the document. Left to itself, Qt proposes a
// file only on X11 (named after the document too, but in the current folder,
// which is the program's); elsewhere it offers a bare folder, which can only
// fail as a file.
void proposeOutputFile(QPrinter *printer)
{
    if (!printer->outputFileName().isEmpty())
        return;
    QString name = printer->docName().isEmpty() ? QStringLiteral("impression") : printer->docName();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    // Naming a PDF file turns the printer to PDF output; the dialog would then
    // start on printing to a file instead of the printer it had chosen.
    const QPrinter::OutputFormat format = printer->outputFormat();
    const QString printerName = printer->printerName();
    printer->setOutputFileName(QDir::home().filePath(name + QStringLiteral(".pdf")));
    if (format == QPrinter::NativeFormat) {
        printer->setOutputFormat(QPrinter::NativeFormat);
        printer->setPrinterName(printerName);
    }
}
} // namespace

PrinterChoice choosePrinter(QPrinter *printer, QWidget *parent)
{
    return service().choosePrinter(printer, parent);
}

bool beginPrintDocument(QPainter *painter, QPrinter *printer)
{
    return service().beginDocument(painter, printer);
}

bool endPrintDocument(QPainter *painter, QPrinter *printer)
{
    return service().endDocument(painter, printer);
}

PrinterService *setPrinterService(PrinterService *s)
{
    return std::exchange(g_service, s);
}

PrinterChoice DialogPrinter::choosePrinter(QPrinter *printer, QWidget *parent)
{
    proposeOutputFile(printer);
    QPrintDialog dialog(printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return PrinterChoice::Cancelled;
    // Confirmed on a printer that cannot take a document (gone, or a file
    // format with no file named) is no printer to draw on.
    return printer->isValid() ? PrinterChoice::Confirmed : PrinterChoice::Failed;
}

bool DialogPrinter::beginDocument(QPainter *painter, QPrinter *printer)
{
    return painter->begin(printer);
}

bool DialogPrinter::endDocument(QPainter *painter, QPrinter *printer)
{
    return painter->end() && printer->printerState() != QPrinter::Error;
}

} // namespace orv
