#include "study/StudyPictures.h"

#include "platform/Pictures.h"

#include <QPainter>

namespace orv {

void drawParchment(QPainter &painter, const QRect &rect)
{
    // The picture is stretched over the whole area, as the image control does.
    painter.drawPixmap(rect, Pictures::parchment());
}

void drawCrimsonFrame(QPainter &painter, const QRect &rect)
{
    painter.drawPixmap(rect.topLeft(), Pictures::crimsonFrame(rect.size()));
}

} // namespace orv
