#pragma once

#include <QHash>
#include <QPushButton>
#include <QString>

class QWidget;

namespace orv::places {

// One control of a chooser window's design, positioned in twips inside its
// parent (the window, or a frame named by parent).
struct ControlSpec {
    enum Kind { Frame, Label, Banner, Text, HiddenText, Button, WrapButton, Option, List };
    Kind kind;
    const char *name;
    const char *parent; // nullptr: the window itself
    const char *caption; // label, button, frame or option caption; a text box's design text
    int left, top, width, height;
};

// Creates the controls of a design table in order, each named as listed.
QHash<QString, QWidget *> buildControls(QWidget *window, const ControlSpec *specs, int count);


} // namespace orv::places

namespace orv::places {

// The chooser windows' heights are given as outer heights in twips; the
// client area is that less the title bar and frame of the designs.
void setOuterHeight(QWidget *window, int heightTwips, int clientWidthTwips);
// Top = (screen height - window height) / 2 + offset; the left edge stays.
void recentreVertically(QWidget *window, int offsetTwips = 0);

} // namespace orv::places
