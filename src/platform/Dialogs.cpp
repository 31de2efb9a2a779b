#include "platform/Dialogs.h"

#include "platform/Form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace orv {

namespace {
DialogService *g_service = nullptr;

DialogService &service()
{
    static WidgetDialogs real;
    return g_service ? *g_service : real;
}
} // namespace

int msgBox(const QString &text, int style, const QString &title)
{
    return service().messageBox(text, style, title);
}

void beep()
{
    service().beep();
}

DialogService *setDialogService(DialogService *s)
{
    return std::exchange(g_service, s);
}

int WidgetDialogs::messageBox(const QString &text, int style, const QString &title)
{
    // The window that asks: the active one, else the one the program last made active.
    QPointer<QWidget> opener = QApplication::activeWindow();
    if (!opener)
        opener = Forms::active();
    QMessageBox box(opener);
    box.setWindowTitle(title);
    box.setText(text);
    switch (style & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Choice { const char *caption; int answer; QMessageBox::ButtonRole role; };
    QList<Choice> choices;
    switch (style & 7) {
    case 1: choices = {{"OK", AnswerOk, QMessageBox::AcceptRole}, {"Annuler", AnswerCancel, QMessageBox::RejectRole}}; break;
    case 3: choices = {{"Oui", AnswerYes, QMessageBox::YesRole}, {"Non", AnswerNo, QMessageBox::NoRole},
                       {"Annuler", AnswerCancel, QMessageBox::RejectRole}}; break;
    case 4: choices = {{"Oui", AnswerYes, QMessageBox::YesRole}, {"Non", AnswerNo, QMessageBox::NoRole}}; break;
    default: choices = {{"OK", AnswerOk, QMessageBox::AcceptRole}}; break;
    }
    QList<QPushButton *> buttons;
    for (const Choice &c : choices)
        buttons.append(box.addButton(QString::fromUtf8(c.caption), c.role));
    box.setDefaultButton(buttons.first());
    // A box with a single OK answers OK however it is closed; Yes/No has no escape.
    if (choices.size() == 1 || (style & 7) == 1 || (style & 7) == 3)
        box.setEscapeButton(buttons.last());
    box.exec();
    // A window manager hands the activation back to the window under the box;
    // without one nothing does, and the keys the user types would go nowhere.
    if (opener && opener->isVisible()) {
        opener->raise();
        opener->activateWindow();
    }
    for (int i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i])
            return choices[i].answer;
    }
    if (choices.size() == 1)
        return AnswerOk;
    return (style & 7) == 4 ? AnswerNo : AnswerCancel;
}

void WidgetDialogs::beep()
{
    QApplication::beep();
}

} // namespace orv
