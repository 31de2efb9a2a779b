/*
 * Draws the study windows' pictures: the crimson frame, fetched from Pictures at the rectangle's
 * size and drawn at its top-left corner, and a 32 x 32 icon painted by hand.
 */
#include "study/StudyPictures.h"

#include "platform/Pictures.h"

#include <QFont>
#include <QPainter>

namespace orv {

void drawCrimsonFrame(QPainter &painter, const QRect &rect)
{
    painter.drawPixmap(rect.topLeft(), Pictures::crimsonFrame(rect.size()));
}

QPixmap modernStudyIcon()
{
    QPixmap icon(32, 32);
    icon.fill(QColor(0, 128, 0));
    QPainter p(&icon);
    p.setPen(QColor(0, 64, 0));
    // A 31 x 31 rectangle outlines the outermost pixel ring of the 32 x 32 icon.
    p.drawRect(0, 0, 31, 31);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("M"));
    return icon;
}

} // namespace orv
