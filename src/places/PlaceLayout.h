#pragma once

#include <QHash>
#include <QPushButton>
#include <QString>

class QWidget;

namespace orv {
class DataControl;
class DataGrid;
class ListBox;
namespace db {
struct Error;
}
} // namespace orv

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

// A control made by buildControls, by its design name.
template <class T> T *control(const QHash<QString, QWidget *> &made, const char *name)
{
    return static_cast<T *>(made.value(QString::fromUtf8(name)));
}

// The chooser windows' heights are given as outer heights in twips; the
// client area is that less the title bar and frame of the designs.
void setOuterHeight(QWidget *window, int heightTwips, int clientWidthTwips);
// Top = (screen height - window height) / 2 + offset; the left edge stays.
void recentreVertically(QWidget *window, int offsetTwips = 0);

// Opens the chooser's place database (its data control's database name) and
// lists its place tables in `tables`; false when the file cannot be opened.
bool openPlaceDatabase(DataControl *data, ListBox *tables, db::Error *error);
// Shows a table of the open place database in the grid. Only a place table of
// the database is ever opened, whatever the settings or the list hold.
db::Error showPlaceTable(DataControl *data, DataGrid *grid, const QString &table);

} // namespace orv::places
