#include "platform/Pictures.h"

namespace orv::Pictures {
QPixmap homeScreen() { QPixmap p(520, 420); p.fill(QColor(0xF0, 0xE0, 0xB0)); return p; }
QPixmap aboutPicture() { QPixmap p(359, 159); p.fill(QColor(0xF0, 0xE0, 0xB0)); return p; }
QIcon windowIcon() { return QIcon(); }
} // namespace orv::Pictures
