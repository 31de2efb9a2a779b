#pragma once

#include "places/PlacePanel.h"
#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace orv {

class DataControl;
class DataGrid;
class ListBox;
class OptionButton;
class TextBox;

// The U.S.-state place chooser: the state tables of "usa.mdb", shown by the
// country chooser whenever the country is "USA". It hands a place over as the
// country chooser does, goes back to the countries, and makes places from
// their longitude, always counted West.
class StatePlaceChooser : public Form {
    Q_OBJECT
public:
    StatePlaceChooser();

    // The requested state, written by the country chooser before each showing.
    TextBox *Text7() const { return m_text7; }

    // Named steps of the creation panel.
    void message();
    void nombre22();
    void enreg();
    void util();

    void loadStep() override;
    void activateStep() override;
    void deactivateStep() override;

private:
    void buildWindow();
    void collapse();
    bool databaseReady();
    db::Error showState(const QString &state);

    void chooseState();
    void showFullList();
    void handOverCurrent();
    void backToCountries();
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
    QGroupBox *m_frame2 = nullptr;
    QPushButton *m_returnButton = nullptr;
};

} // namespace orv
