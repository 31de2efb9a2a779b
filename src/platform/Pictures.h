#pragma once

#include <QPixmap>
#include <QSize>

// The program's pictures, painted in code. The large ones that windows show
// as they open are painted at build time into the program's folder
// ("pictures/*.img", raw pixels) and read from there, since painting them would cost more
// than the rest of start-up; without the file they are painted on first use.
namespace orv::Pictures {

enum class Stored { HomeScreen, AboutPicture, Parchment, CandelabrumParchment };
QString storedFileName(Stored which);
// Paints a stored picture afresh.
QPixmap paint(Stored which);
// Paints a stored picture into its file (the build does it).
bool writeStored(Stored which, const QString &file);

// The home screen, 520 x 420: title, prompt, the two trees and the two oval
// buttons, placed under the home screen's four click areas.
QPixmap homeScreen();
// The about box's picture, 359 x 159: a small tree of life, the name and the
// motto; the bottom-left corner stays plain for the version label.
QPixmap aboutPicture();
// The parchment texture of the study windows, 500 x 400.
QPixmap parchment();
// The modern study window's background, 800 x 600: the parchment stretched
// to that size with a faint seven-branched candelabrum in its middle.
QPixmap candelabrumParchment();
// A crimson frame of the given size with a transparent inside.
QPixmap crimsonFrame(QSize size);
// The window icon, 32 x 32: a yellow tree of life on green.
QPixmap windowIcon();
// The hover cursor, 32 x 32, a pointer whose tip is the top-left pixel.
QPixmap cursorImage();

} // namespace orv::Pictures
