#pragma once

#include "platform/Printer.h"

#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>

namespace orv::test {

// The printer of a test. The dialog answers from a queue (a cancel when it is
// empty): confirmed with the printer set to write a PDF file (in the
// orientation the user picked), cancelled, or failed. The next
// `failingDocuments` documents are refused by the printer when they end.
// `whileDrawing`, when set, runs as each document has begun, its output open.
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
    std::function<void()> whileDrawing;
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

} // namespace orv::test
