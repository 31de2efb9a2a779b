#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;

namespace orv {

// The crimson frame of the study windows with a transparent inside, at the
// rectangle's size.
void drawCrimsonFrame(QPainter &painter, const QRect &rect);

// The modern study window's icon, which its study list shares: a yellow letter
// on a green ground, 32 x 32, in colours of the sixteen-colour palette.
QPixmap modernStudyIcon();

} // namespace orv
