#include "study/StudyPictures.h"

#include <QPainter>

namespace orv {

void drawParchment(QPainter &painter, const QRect &rect)
{
    painter.fillRect(rect, QColor(0xF1, 0xE3, 0xC2));
}

void drawCrimsonFrame(QPainter &painter, const QRect &rect)
{
    const int border = std::max(3, std::min(rect.width(), rect.height()) / 24);
    QPen pen(QColor(0x8E, 0x10, 0x24), border);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0));
}

} // namespace orv
