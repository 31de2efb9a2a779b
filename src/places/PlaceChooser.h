#pragma once

#include "places/PlaceChooserBase.h"

#include <functional>

namespace orv {

// The country place chooser: the tables of "villes.mdb" (one per country and
// the user table), the places of the current table in a grid, the hand-over of
// a place to the window that opened it, and the creation panel in which a
// place is made from its longitude and possibly saved.
class PlaceChooser : public PlaceChooserBase {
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

    void activateStep() override;
    void unloadStep() override;

protected:
    void chooseTable() override;
    void handOverCurrent() override;
    void leaveAfterHandOver() override;
    void enreg() override;
    void util() override;
    void afterSave() override;
    void withdraw() override;
    void refreshIcon() override;

private:
    void showOnly(const QString &table);
    // The activation could not show the table: France is shown in its place,
    // unless the file itself fails.
    void tableFailed(const db::Error &cause, const QString &table);

    TextBox *m_text9 = nullptr;
    TextBox *m_text11 = nullptr;
    // The settings are written back only once an activation has read them, so
    // an unused window never replaces them with its design texts.
    bool m_activated = false;
    bool m_keepTable = false;
};

} // namespace orv
