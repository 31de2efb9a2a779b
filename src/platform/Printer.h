#pragma once

class QPainter;
class QPrinter;
class QWidget;

namespace orv {

// How the printer dialog ended.
enum class PrinterChoice { Confirmed, Cancelled, Failed };

// The printer dialog and the opening and closing of a print document on the
// chosen printer. The windows print through these; tests put a double of
// their own in place.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Lets the user choose the printer and its settings, which go into `printer`.
    virtual PrinterChoice choosePrinter(QPrinter *printer, QWidget *parent) = 0;
    // Opens a print document on the printer for the painter; false when refused.
    virtual bool beginDocument(QPainter *painter, QPrinter *printer) = 0;
    // Closes the document: the page goes to the printer. False when the printer
    // reports that the document failed.
    virtual bool endDocument(QPainter *painter, QPrinter *printer) = 0;
};

PrinterChoice choosePrinter(QPrinter *printer, QWidget *parent);
bool beginPrintDocument(QPainter *painter, QPrinter *printer);
bool endPrintDocument(QPainter *painter, QPrinter *printer);
// Puts a service in place (nullptr: the real dialog and printers) and returns
// the one it replaces.
PrinterService *setPrinterService(PrinterService *service);

// The program's own: Qt's print dialog, which offers printing to a PDF file
// even on a machine without any printer, and proposes for it a file in the
// user's folder named after the document.
class DialogPrinter : public PrinterService {
public:
    PrinterChoice choosePrinter(QPrinter *printer, QWidget *parent) override;
    bool beginDocument(QPainter *painter, QPrinter *printer) override;
    bool endDocument(QPainter *painter, QPrinter *printer) override;
};

} // namespace orv
