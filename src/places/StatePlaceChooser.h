#pragma once

#include "places/PlaceChooserBase.h"

namespace orv {

// The U.S.-state place chooser: the state tables of "usa.mdb", shown by the
// country chooser whenever the country is "USA". It hands a place over as the
// country chooser does, goes back to the countries, and makes places from
// their longitude, always counted West.
class StatePlaceChooser : public PlaceChooserBase {
    Q_OBJECT
public:
    StatePlaceChooser();

    // The requested state, written by the country chooser before each showing.
    TextBox *Text7() const { return m_text7; }

    void activateStep() override;
    void deactivateStep() override;

protected:
    void chooseTable() override;
    void handOverCurrent() override;
    void leaveAfterHandOver() override;
    void enreg() override;
    void util() override;
    void withdraw() override;
    // Always West: the option "Ouest" is not consulted.
    bool readOrientation(places::Orientation *orientation) override;

private:
    void backToCountries();
};

} // namespace orv
