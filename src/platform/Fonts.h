#pragma once

#include <QFont>
#include <QString>

namespace orv {

class TextBox;

// The windows and the printed sheets name the faces of their design
// ("Freehand471 BT", "Times New Roman", "MS Sans Serif"); these substitutions
// make the names resolve to free faces of the system. Safe to call again.
void installFontSubstitutes();

// The Hebrew-letter face, which draws each key letter as its Hebrew letter.
inline const QString HebrewFace = QStringLiteral("Olva");

// A font of the design: family, size in points, bold, underlined. Asking for
// the Hebrew-letter face makes it known first (registerOlva), so a window or
// a sheet never falls back to Latin letters where the face came with the program.
QFont designFont(const QString &family, double points, bool bold = false, bool underline = false);

// Sets the Hebrew-letter face on a box, keeping its size and style.
void setHebrewFace(TextBox *box);

// Makes the Hebrew-letter face "Olva" known to the program from
// <program folder>/fonts/Olva.ttf when the system does not have it yet, so
// that the letters draw before the font installer has run. Does nothing when
// the face is known or the file is missing.
void registerOlva();

} // namespace orv
