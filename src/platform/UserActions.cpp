#include "platform/UserActions.h"

#include "platform/core/Database.h"

#include <QApplication>
#include <QDialog>
#include <QInputEvent>

namespace orv {

UserActions::UserActions(QObject *parent)
    : QObject(parent)
{
}

UserActions *UserActions::watch()
{
    static QPointer<UserActions> instance;
    if (!instance) {
        instance = new UserActions(qApp);
        qApp->installEventFilter(instance);
    }
    return instance;
}

bool UserActions::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const auto *input = static_cast<const QInputEvent *>(event);
    // An event that its widget ignored goes on to the parents, still the same
    // action: a key event as it is, a mouse or wheel event as a copy that no
    // longer comes from the system.
    const bool handedOn = !event->spontaneous()
        || (event == m_event && input->timestamp() == m_time && widget != m_reached
            && widget->isAncestorOf(m_reached));
    m_event = event;
    m_time = input->timestamp();
    m_reached = widget;
    QWidget *window = widget->window();
    if (handedOn || qobject_cast<QDialog *>(window))
        return false;
    db::beginAction();
    emit started(window);
    return false;
}

} // namespace orv
