/*
 * Draws the modern window's pictures in code instead of loading them from files. The background is
 * a flat parchment-coloured 800 by 600 pixmap. The frame is a crimson rim of two lines at any
 * size, transparent inside. The icon is a 32-pixel green square with a bold yellow M.
 */
#include "study/modern/ModernPictures.h"

#include <QFont>
#include <QPainter>

namespace orv::modern {

QPixmap backgroundPicture()
{
    QPixmap picture(800, 600);
    picture.fill(QColor(238, 225, 190)); // parchment
    return picture;
}

QPixmap framePicture(const QSize &size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QColor crimson(150, 20, 40);
    // A bevelled rim: the dark crimson outside, a lighter line inside it.
    painter.setPen(QPen(crimson.darker(130), 2));
    // The outer pen is 2 pixels wide, so the rectangle is inset by 1 to keep the whole stroke
    // inside the pixmap. The inner 1-pixel line at 3.5 lies on pixel centres, which keeps it
    // sharp.
    painter.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    painter.setPen(QPen(crimson.lighter(150), 1));
    painter.drawRect(QRectF(3.5, 3.5, size.width() - 7, size.height() - 7));
    return picture;
}

QIcon windowIcon()
{
    QPixmap picture(32, 32);
    picture.fill(QColor(0, 128, 0));
    QPainter painter(&picture);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("M"));
    return QIcon(picture);
}

} // namespace orv::modern
