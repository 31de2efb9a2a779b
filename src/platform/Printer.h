#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;
class QWidget;

namespace orv {

// How the printer dialog ended.
enum class PrinterChoice { Confirmed, Cancelled, Failed };

// The printer dialog and the opening and closing of a print document on the
// chosen printer. The windows print through these; tests install a ScriptedPrinter.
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
void setPrinterService(PrinterService *service); // nullptr: the real dialog and printers

// The program's own: Qt's print dialog, which offers printing to a PDF file
// even on a machine without any printer, and proposes for it a file in the
// user's folder named after the document.
class DialogPrinter : public PrinterService {
public:
    PrinterChoice choosePrinter(QPrinter *printer, QWidget *parent) override;
    bool beginDocument(QPainter *painter, QPrinter *printer) override;
    bool endDocument(QPainter *painter, QPrinter *printer) override;
};

// A test double. The dialog answers from a queue (a cancel when it is empty):
// confirmed with the printer set to write a PDF file (in the orientation the
// user picked), cancelled, or failed.
// The next `failingDocuments` documents are refused by the printer when they end.
class ScriptedPrinter : public PrinterService {
public:
    PrinterChoice choosePrinter(QPrinter *printer, QWidget *parent) override;
    bool beginDocument(QPainter *painter, QPrinter *printer) override;
    bool endDocument(QPainter *painter, QPrinter *printer) override;

    void queueConfirm(const QString &pdfFile, QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        m_answers.append({PrinterChoice::Confirmed, pdfFile, orientation});
    }
    void queueCancel() { m_answers.append({PrinterChoice::Cancelled, QString(), QPageLayout::Portrait}); }
    void queueFailure() { m_answers.append({PrinterChoice::Failed, QString(), QPageLayout::Portrait}); }

    int failingDocuments = 0;
    int dialogsShown = 0;
    int documentsBegun = 0;
    int documentsEnded = 0; // ended and accepted by the printer
    // The page layout of the last document begun (its printable area gives the origin).
    QPageLayout lastLayout;

private:
    struct Answer {
        PrinterChoice choice;
        QString file;
        QPageLayout::Orientation orientation;
    };
    QList<Answer> m_answers;
};

} // namespace orv
