#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

class QWidget;

namespace orv {

class TextBox;

// A font by its design name and size in points; the substitutions for design
// faces that the system lacks are installed elsewhere.
QFont designFont(const QString &family, double points, bool bold = false, bool underline = false);

// The Hebrew-letter face that draws each key letter as its Hebrew letter.
inline const QString HebrewFace = QStringLiteral("Olva");

// A letter box of a study tree: 492 x 492 twips at (left, top), Hebrew face
// 14.25 pt, multi-line and centred, read-only unless it accepts typing.
TextBox *makeLetterBox(QWidget *parent, const QString &name, int left, int top, const QColor &colour,
                       bool acceptsTyping);

// Sets the Hebrew-letter face on a box, keeping its size and style.
void setHebrewFace(TextBox *box);

// The instructions message of a study window: the sentences joined by line
// feed, carriage return, line feed, carriage return, in an information box.
void showInstructions(const QStringList &sentences);

} // namespace orv
