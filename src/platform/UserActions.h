#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace orv {

// Where each action of the user begins: a key, a click or the wheel in one
// of the program's windows (a menu it opened included), at the first widget
// the event reaches. A dialog (a message box, the print dialog) belongs to
// the action that opened it, so answering it begins none. The database
// layer learns of each new action first (db::beginAction), then the
// listeners.
class UserActions : public QObject {
    Q_OBJECT
public:
    // The one watch over the application's events, set up on first use.
    static UserActions *watch();

signals:
    void started(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit UserActions(QObject *parent);

    // The event last seen, its time and the widget it reached, to know an
    // event that its widget ignored and Qt hands on to the parents.
    const QEvent *m_event = nullptr;
    quint64 m_time = 0;
    QPointer<QWidget> m_reached;
};

} // namespace orv
