/*
 * Stands in for the printer: the dialog takes queued answers, and the document steps count calls,
 * keep the page layout and can refuse endings.
 */
#include "ScriptedPrinter.h"

#include <QPainter>
#include <QPrinter>

namespace orv::test {

PrinterChoice ScriptedPrinter::choosePrinter(QPrinter *printer, QWidget *)
{
    ++dialogsShown;
    // An empty queue means the user cancelled, leaving the printer untouched.
    const Answer answer = m_answers.isEmpty() ? Answer{PrinterChoice::Cancelled, QString(), QPageLayout::Portrait}
                                              : m_answers.takeFirst();
    if (answer.choice == PrinterChoice::Confirmed) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(answer.file);
        printer->setPageOrientation(answer.orientation);
    }
    return answer.choice;
}

bool ScriptedPrinter::beginDocument(QPainter *painter, QPrinter *printer)
{
    ++documentsBegun;
    lastLayout = printer->pageLayout();
    const bool begun = painter->begin(printer);
    if (whileDrawing)
        whileDrawing();
    return begun;
}

bool ScriptedPrinter::endDocument(QPainter *painter, QPrinter *printer)
{
    // The painter is always ended first, so a refused document still closes its output; refusal
    // only changes the result and skips the count.
    const bool ended = painter->end() && printer->printerState() != QPrinter::Error;
    if (failingDocuments > 0) {
        --failingDocuments;
        return false;
    }
    if (ended)
        ++documentsEnded;
    return ended;
}

} // namespace orv::test
