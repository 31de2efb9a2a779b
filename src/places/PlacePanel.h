#pragma once

#include "places/core/LongitudeBands.h"
#include "platform/core/Database.h"

class QWidget;

namespace orv {
class TextBox;
}

namespace orv::places {

// The creation panel that both choosers have: name, degrees, minutes, the
// hidden decimal longitude and the place number, with the steps they share.
struct CreationPanel {
    TextBox *name = nullptr;    // Text1
    TextBox *number = nullptr;  // Text2
    TextBox *degrees = nullptr; // Text3
    TextBox *minutes = nullptr; // Text4
    TextBox *decimal = nullptr; // Text6

    // The return button's two checks; false once the user has been told.
    bool readyToHandOver() const;

    // Writes the decimal longitude of the typed degrees and minutes into the
    // hidden box.
    void writeDecimal() const;
    // The hidden box read back, as the limit and the tables see it (the sum
    // rounded to 15 digits); not a number when the sum had no decimal text
    // (beyond the range of a double).
    double decimalValue() const;
    // False, after the refusal, when x is above 180 degrees or not a number.
    bool withinLimit(double x) const;
    // The refusal of a longitude above 180: message, minutes, degrees and
    // number emptied, focus to the degrees.
    void refuseAbove180() const;
    // The band's number into the number box; a longitude in no band empties
    // it, so no earlier number can be handed over or saved with this place.
    void writeNumber(double x, Orientation orientation) const;

    // Tells the user why a save was refused; the focus goes to the name.
    void reportSaveFailure(const db::Error &error, const QString &table) const;
};

} // namespace orv::places
