#pragma once

#include "places/PlacePanel.h"
#include "platform/Designer.h"
#include "platform/Form.h"

#include <functional>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QPushButton;

namespace orv {

class DataControl;
class DataGrid;
class ListBox;
class TextBox;

// Where a chooser hands the chosen place: its number, then its name.
using PlaceReceiver = std::function<void(const QString &number, const QString &name)>;

// What the country and the U.S.-state choosers share: the design built from
// a table, the list of tables with its one-entry view, the grid of places,
// the creation panel with its place number and save, and the hand-over of a
// place to the receiver that the window opening the chooser gave it. Each
// chooser keeps its own design, files and rules.
class PlaceChooserBase : public Form {
    Q_OBJECT
public:
    void setPlaceReceiver(const PlaceReceiver &receiver) { m_receiver = receiver; }
    const PlaceReceiver &placeReceiver() const { return m_receiver; }

    void loadStep() override;

protected:
    // What sets one chooser apart from the other.
    struct Setting {
        QString caption;
        QString file;          // the place database, by bare name
        int clientWidth;       // twips
        int gridLeft;          // twips
        QString addQuestion;   // asked before a created place is saved
    };
    // A run of lines of a design table; a table stands for its run.
    struct DesignRun {
        template <std::size_t N>
        DesignRun(const ControlDesign (&table)[N]) : lines(table), count(int(N))
        {
        }
        const ControlDesign *lines;
        int count;
    };
    // The design is built run after run, the chooser's own and the shared ones below.
    PlaceChooserBase(const QString &formName, const Setting &setting, std::initializer_list<DesignRun> design);

    // The lines both designs share: the information frame, the place boxes
    // under the grid, the entries of the creation panel and its two commands.
    static const ControlDesign Information[2];
    static const ControlDesign PlaceBoxes[4];
    static const ControlDesign PanelEntries[8];
    static const ControlDesign PanelCommands[2];

    // The other chooser, which learns this one's receiver when it has none.
    template <class T> T *partner()
    {
        T *other = Forms::get<T>();
        if (!other->placeReceiver())
            other->setPlaceReceiver(m_receiver);
        return other;
    }

    // The window closed to the list, with its caption and icon, set at its height.
    void collapse();
    void restore(int offsetTwips = 0);
    // True when the place database is open, opening it when needed; else the
    // user is told and the chooser withdraws.
    bool databaseReady();
    db::Error showTable(const QString &table);
    // Tells why a table could not be shown; fallback names the table shown
    // in its place, if any.
    void tellTableFailure(const QString &table, const db::Error &error, const QString &fallback = QString());
    // Only the current table shows, with the banner that offers the others.
    void showOneEntryView();
    void handOver(const QString &number, const QString &name);
    // Adds the created place to a table; false once the user was told why not.
    bool storePlace(const QString &file, const QString &table);
    // Whether a place file failed, and the user was told, since the save
    // began: the rest of the save leaves the file alone, which would only
    // fail again (after another wait, were it locked) and be told twice.
    bool fileFailedDuringSave() const { return m_fileFailed; }

    // The chooser's own steps.
    virtual void chooseTable() = 0;
    virtual void handOverCurrent() = 0;
    // After the creation panel handed its place over.
    virtual void leaveAfterHandOver() = 0;
    virtual void enreg() = 0;
    virtual void util() = 0;
    virtual void afterSave() {}
    virtual void withdraw() = 0;
    virtual void refreshIcon() {}
    // The orientation "Calcul du nombre" counts the longitude in: the one
    // chosen, "Est" (Option1) or "Ouest" (Option2); false, once the user has
    // been told, when neither is chosen.
    virtual bool readOrientation(places::Orientation *orientation);

    Designer m_design{nullptr};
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

private:
    void showFullList();
    void openPanel();
    void handOverCreated();
    void computeNumber();
    void savePlace();

    void noteFailure(const db::Error &error);

    Setting m_setting;
    PlaceReceiver m_receiver;
    bool m_fileFailed = false;
};

} // namespace orv
