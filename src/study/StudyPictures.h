#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;

namespace orv {

// The pictures of the study windows, in one place: the parchment background
// and the crimson frame with a transparent inside, each stretched to the rectangle.
void drawParchment(QPainter &painter, const QRect &rect);
void drawCrimsonFrame(QPainter &painter, const QRect &rect);

// The modern study window's icon, which its study list shares: a yellow letter
// on a green ground, 32 x 32, in colours of the sixteen-colour palette.
QPixmap modernStudyIcon();

} // namespace orv
