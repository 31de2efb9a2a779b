#pragma once

#include <QIcon>
#include <QPixmap>

namespace orv::Pictures {
QPixmap homeScreen();
QPixmap aboutPicture();
QIcon windowIcon();
} // namespace orv::Pictures
