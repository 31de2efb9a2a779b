/*
 * Paints straight lines between the centres of pairs of widgets, on an overlay that has no
 * background and lets mouse events pass through. Lines are painted in the order they were added.
 * Each paint recomputes both ends, so a line follows its boxes when they move. addLine only stores
 * the line and schedules a repaint.
 */
#include "study/modern/LineControls.h"

#include <QPainter>
#include <QPen>

namespace orv::modern {

LineControls::LineControls(QWidget *parent, const QString &name)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineControls::addLine(const QString &name, QWidget *from, QWidget *to, int width)
{
    m_lines.append({name, from, to, width});
    update();
}

void LineControls::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Line &line : m_lines) {
        // Lines keep the default colour: black.
        painter.setPen(QPen(Qt::black, line.width));
        // The centres pass through global coordinates, so boxes under any parent land correctly in
        // this overlay's own coordinates.
        const QPoint a = mapFromGlobal(line.from->mapToGlobal(line.from->rect().center()));
        const QPoint b = mapFromGlobal(line.to->mapToGlobal(line.to->rect().center()));
        painter.drawLine(a, b);
    }
}

} // namespace orv::modern
