#pragma once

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

// The chooser windows' heights are given as outer heights in twips; the
// client area is that less the title bar and frame of the designs.
void setOuterHeight(QWidget *window, int heightTwips, int clientWidthTwips);
// Top = (screen height - window height) / 2 + offset; the left edge stays.
void recentreVertically(QWidget *window, int offsetTwips = 0);

// Opens the chooser's place database (its data control's database name) and
// lists its place tables in `tables`; false when the file cannot be opened
// or its tables cannot be read.
bool openPlaceDatabase(DataControl *data, ListBox *tables, db::Error *error);
// Shows a table of the open place database in the grid. Only a place table of
// the database is ever opened, whatever the settings or the list hold. A
// table the database lacks is MissingTable, and the grid keeps what it showed;
// a file that fails comes back as its own failure, and the grid is emptied.
db::Error showPlaceTable(DataControl *data, DataGrid *grid, const QString &table);

} // namespace orv::places
