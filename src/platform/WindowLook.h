#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace orv {

// The looks that the designs of the windows share, written once.

// The designs' face for everything that names no other.
inline const QString WindowFace = QStringLiteral("MS Sans Serif");
// The grey ground of the windows, and of the boxes that only show a value on it.
inline const QColor WindowGrey(0xE0, 0xE0, 0xE0);
// The pale yellow of the boxes and lists the user types in or picks from,
// and of the methods note.
inline const QColor PaleYellow(0xFF, 0xFF, 0xC0);

// The windows' font: the designs' face, 8.25 points.
QFont windowFont();
// Gives a window that font and a ground of that colour.
void setWindowLook(QWidget *window, const QColor &ground = WindowGrey);

} // namespace orv
