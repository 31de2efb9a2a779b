#pragma once

#include <QFont>
#include <QString>

namespace orv {

// The windows and the printed sheets name the faces of their design
// ("Freehand471 BT", "Times New Roman", "MS Sans Serif"); these substitutions
// make the names resolve to free faces of the system. Safe to call again.
void installFontSubstitutes();

// A font of the design: family, size in points, bold or regular.
QFont designFont(const QString &family, double points, bool bold = false);

// Makes the Hebrew-letter face "Olva" known to the program from
// <program folder>/fonts/Olva.ttf when the system does not have it yet, so
// that the letters draw before the font installer has run. Does nothing when
// the face is known or the file is missing.
void registerOlva();

} // namespace orv
