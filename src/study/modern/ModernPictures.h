#pragma once

#include <QIcon>
#include <QPixmap>

namespace orv::modern {

// The window's pictures: the parchment background, the crimson frames of its
// panels (transparent inside) and the window icon.
QPixmap backgroundPicture();
QPixmap framePicture(const QSize &size);
QIcon windowIcon();

} // namespace orv::modern
