/*
 * Checks and fills the creation panel's boxes, which the chooser hands in. The typed degrees and
 * minutes become a decimal in the hidden box; that decimal is read back, held to at most 180 and
 * turned into the place number. Every refusal tells the user and moves the focus.
 */
#include "places/PlacePanel.h"

#include "places/PlaceTexts.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace orv::places {

bool CreationPanel::readyToHandOver() const
{
    if (name->text().isEmpty()) {
        msgBox(texts::EnterPlace, MsgInformation, texts::Information);
        name->setFocus();
        return false;
    }
    if (number->text().isEmpty()) {
        msgBox(texts::ComputeNumber, MsgInformation, texts::Information);
        number->setFocus();
        return false;
    }
    return true;
}

void CreationPanel::writeDecimal() const
{
    decimal->setText(numberText(decimalLongitude(degrees->text(), minutes->text())));
}

double CreationPanel::decimalValue() const
{
    double x = 0;
    // Text that is not a strict number gives NaN instead of 0, so it cannot pass as longitude
    // zero.
    return strictNumber(decimal->text(), &x) ? x : std::nan("");
}

bool CreationPanel::withinLimit(double x) const
{
    // A NaN fails this comparison and is refused like a value above 180.
    if (x <= 180.0)
        return true;
    refuseAbove180();
    return false;
}

void CreationPanel::refuseAbove180() const
{
    msgBox(texts::Above180, MsgWarning, texts::Erreur);
    minutes->setText(QString());
    degrees->setText(QString());
    number->setText(QString());
    degrees->setFocus();
}

void CreationPanel::writeNumber(double x, Orientation orientation) const
{
    number->setText(LongitudeBandTable::placeNumber(x, orientation));
}

void CreationPanel::reportSaveFailure(const db::Error &error, const QString &table) const
{
    // A duplicate key and an empty required field get their own messages; any other error names
    // the table.
    if (error.code == db::DuplicateKey)
        msgBox(texts::PlaceExists, MsgWarning, texts::Erreur);
    else if (error.code == db::EmptyRequired)
        msgBox(texts::FieldEmpty, MsgWarning, texts::Erreur);
    else
        msgBox(texts::saveFailed(table, error), MsgWarning, texts::Erreur);
    name->setFocus();
}

} // namespace orv::places
