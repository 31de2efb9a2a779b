/*
 * Draws a study window's background picture and, over it, straight lines that each join two
 * widgets from the edge of one to the edge of the other along the line of their centres. The
 * backdrop covers its parent, follows the parent's resizes through an event filter and lets every
 * mouse event through. Each line holds guarded pointers to its two widgets, so their current
 * places are read at each paint, and a line whose widget is gone is skipped. FramePicture is a
 * separate click-through widget that paints the crimson frame at its given place.
 */
#include "study/StudyBackdrop.h"

#include "study/StudyPictures.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {
// How far along the ray from the centre of r the ray leaves r (0..1 of d).
double exitFraction(const QRectF &r, const QPointF &d)
{
    // The ray leaves the box when |d.x|·t reaches hx or |d.y|·t reaches hy, whichever comes first.
    // Example: a 200 x 100 box with d = (400, 0) gives t = 100/400 = 0.25.
    const double hx = r.width() / 2, hy = r.height() / 2;
    double t = 1.0;
    if (d.x() != 0)
        t = std::min(t, hx / std::abs(d.x()));
    if (d.y() != 0)
        t = std::min(t, hy / std::abs(d.y()));
    return t;
}
} // namespace

QLineF edgeToEdge(const QRectF &from, const QRectF &to)
{
    const QPointF a = from.center(), b = to.center();
    const QPointF d = b - a;
    // Coincident centres give a zero-length line, and exitFraction is never called with a null
    // direction.
    if (d.isNull())
        return QLineF(a, b);
    const double ta = exitFraction(from, d);
    const double tb = exitFraction(to, -d);
    // Example: two 100-wide boxes 150 apart side by side give ta = tb = 50/150, which sum to under
    // 1, so the line runs 50 units between their facing edges.
    if (ta + tb >= 1.0) // the boxes overlap along the line
        return QLineF(a, a);
    return QLineF(a + d * ta, b - d * tb);
}

StudyBackdrop::StudyBackdrop(QWidget *parent, const QString &name, const QPixmap &picture)
    : QWidget(parent)
    , m_picture(picture)
{
    setObjectName(name);
    // Together with lower(), this keeps the backdrop under its siblings without taking any of
    // their clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
    setGeometry(parent->rect());
    // The parent's resizes reach eventFilter, which stretches the backdrop to match.
    parent->installEventFilter(this);
}

bool StudyBackdrop::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on, so the parent still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void StudyBackdrop::addLine(QWidget *from, QWidget *to, int width)
{
    m_lines.append({from, to, width});
    update();
}

void StudyBackdrop::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The picture is stretched over the whole area, as the image control does.
    p.drawPixmap(rect(), m_picture);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Line &line : m_lines) {
        if (!line.from || !line.to)
            continue;
        p.setPen(QPen(Qt::black, line.width));
        // The box's corner is mapped into parent coordinates, then shifted by the backdrop's own
        // position, so boxes nested in other widgets are placed correctly too.
        const QRectF a(line.from->mapTo(parentWidget(), QPoint(0, 0)) - pos(), line.from->size());
        const QRectF b(line.to->mapTo(parentWidget(), QPoint(0, 0)) - pos(), line.to->size());
        p.drawLine(edgeToEdge(a, b));
    }
}

FramePicture::FramePicture(QWidget *parent, const QString &name, const QRect &place)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FramePicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawCrimsonFrame(p, rect());
}

} // namespace orv
