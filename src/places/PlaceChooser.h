#pragma once

#include "places/PlacePanel.h"
#include "platform/Form.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace orv {

class DataControl;
class DataGrid;
class ListBox;
class OptionButton;
class TextBox;

// The country place chooser: the tables of "villes.mdb" (one per country and
// the user table), the places of the current table in a grid, the hand-over of
// a place to the modern study window, and the creation panel in which a place
// is made from its longitude and possibly saved.
class PlaceChooser : public Form {
    Q_OBJECT
public:
    PlaceChooser();

    // Hidden state boxes that the U.S.-state chooser reads and writes.
    TextBox *Text7() const { return m_text7; }   // current table
    TextBox *Text9() const { return m_text9; }   // remembered U.S. state
    TextBox *Text11() const { return m_text11; } // "0" remembered table, "1" back from the states

    // Selects the entry of the table list that is exactly this name, which
    // chooses that table; false when the list has no such entry.
    bool selectTable(const QString &name);
    // Runs step (the state chooser hiding over this window, after a save into
    // the user table or a failure) so that an activation of this window that
    // it brings about leaves the window as it stands: the table the save
    // chose (or the one shown before) stays in view, and "USA" does not show
    // the state chooser again. Later activations reset the window as usual.
    void keepTableDuring(const std::function<void()> &step);

    // Named steps of the creation panel.
    void message();
    void nombre11();
    void nombre22();
    void enreg();
    void util();

    void loadStep() override;
    void activateStep() override;
    void unloadStep() override;

private:
    void buildWindow();
    void collapse();
    bool databaseReady();
    db::Error showTable(const QString &table);
    void fallBackToFrance(const db::Error &cause, const QString &table);
    void showOneEntryView();
    void loadIcon();

    void chooseTable();
    void showFullList();
    void handOverCurrent();
    void openPanel();
    void closePanel();
    void handOverCreated();
    void computeNumber();
    void savePlace();

    places::CreationPanel m_panel;
    DataControl *m_data = nullptr;
    DataGrid *m_grid = nullptr;
    ListBox *m_list1 = nullptr;
    ListBox *m_list2 = nullptr;
    QLabel *m_label6 = nullptr;
    TextBox *m_txtlieu = nullptr;
    TextBox *m_txtnum = nullptr;
    TextBox *m_text7 = nullptr;
    TextBox *m_text8 = nullptr;
    TextBox *m_text9 = nullptr;
    TextBox *m_text11 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    OptionButton *m_east = nullptr;
    OptionButton *m_west = nullptr;
    QPushButton *m_returnButton = nullptr;
    // The settings are written back only once an activation has read them, so
    // an unused window never replaces them with its design texts.
    bool m_activated = false;
    bool m_keepTable = false;
};

} // namespace orv
