#pragma once

#include <QPixmap>
#include <QSize>

// The program's pictures, painted in code so that no image file has to ship
// with the windows. Each call paints afresh; the results are deterministic.
namespace orv::Pictures {

// The home screen, 520 x 420: title, prompt, the two trees and the two oval
// buttons, placed under the home screen's four click areas.
QPixmap homeScreen();
// The about box's picture, 359 x 159: a small tree of life, the name and the
// motto; the bottom-left corner stays plain for the version label.
QPixmap aboutPicture();
// The parchment texture of the study windows, 500 x 400.
QPixmap parchment();
// A crimson frame of the given size with a transparent inside.
QPixmap crimsonFrame(QSize size);
// The window icon, 32 x 32: a yellow tree of life on green.
QPixmap windowIcon();
// The hover cursor, 32 x 32, a pointer whose tip is the top-left pixel.
QPixmap cursorImage();

} // namespace orv::Pictures
