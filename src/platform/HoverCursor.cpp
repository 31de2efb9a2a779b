/*
 * Gives a widget a custom cursor while the mouse moves over it. Tracking and hover events make
 * moves arrive without a pressed button, and a filter owned by the widget sets the cursor on each
 * one.
 */
#include "platform/HoverCursor.h"

#include <QCursor>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

namespace orv {

namespace {
class HoverFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove) {
            auto *w = static_cast<QWidget *>(watched);
            // A null picture leaves the widget's current cursor; the hot spot is the top-left
            // pixel.
            const QPixmap icon(QStringLiteral("main.ico"));
            if (!icon.isNull())
                w->setCursor(QCursor(icon, 0, 0));
        }
        // False lets the widget still receive every move.
        return false;
    }
};
} // namespace

void installHoverCursor(QWidget *widget)
{
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_Hover);
    widget->installEventFilter(new HoverFilter(widget));
}

} // namespace orv
