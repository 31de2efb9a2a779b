#pragma once

#include <QRect>

class QPainter;

namespace orv {

// The pictures of the study windows, in one place: the parchment background
// and the crimson frame with a transparent inside, each stretched to the rectangle.
void drawParchment(QPainter &painter, const QRect &rect);
void drawCrimsonFrame(QPainter &painter, const QRect &rect);

} // namespace orv
