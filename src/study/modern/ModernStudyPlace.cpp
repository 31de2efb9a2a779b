// The birth place of the modern study window: the place button with its date
// checks, the chooser it opens, and the place the chooser hands back.
#include "study/modern/ModernStudyWindow.h"

#include "methods/modern/ModernEntries.h"
#include "methods/shared/Calendar.h"
#include "places/PlaceChooser.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "study/StudyWindowTexts.h"
#include "study/modern/ModernStudyTexts.h"

#include <QPointer>
#include <QPushButton>

namespace orv {

std::function<void(const QString &, const QString &)> ModernStudyWindow::placeReceiver()
{
    QPointer<ModernStudyWindow> self(this);
    return [self](const QString &number, const QString &name) {
        if (self)
            self->receivePlace(number, name);
    };
}

PlaceChooser *ModernStudyWindow::placeChooser()
{
    // The chooser unloads itself after a hand-over: each new one is told
    // where the place goes.
    auto *chooser = Forms::get<PlaceChooser>();
    chooser->setPlaceReceiver(placeReceiver());
    return chooser;
}

void ModernStudyWindow::receivePlace(const QString &number, const QString &name)
{
    // The number first: the name's change step moves the focus on.
    txtnumlieu()->setText(number);
    txtlieu()->setText(name);
}

void ModernStudyWindow::placeNameChanged()
{
    QPushButton *incarnation = button(QStringLiteral("Command3"));
    if (!incarnation->isEnabled())
        return;
    // A place handed over from a chooser window: taking the focus makes this
    // window the active one again. Clearing the place activates nothing.
    if (!text(QStringLiteral("txtlieu")).isEmpty() && isVisible() && Forms::active() != this) {
        activateWindow();
        Forms::activate(this);
    }
    giveFocus(incarnation);
}

void ModernStudyWindow::mess(const QString &message)
{
    msgBox(message, MsgWarning, modern::texts::ErrorTitle);
    setText(QStringLiteral("txtjour"), QString());
    giveFocus(box(QStringLiteral("txtjour")));
}

void ModernStudyWindow::choosePlace()
{
    for (const char *name : {"txtjour", "txtmois", "txtan", "txtheur", "txtmin"}) {
        const QString boxName = QString::fromLatin1(name);
        if (text(boxName).isEmpty()) {
            refuse(modern::texts::DateIncomplete, box(boxName));
            return;
        }
    }
    // The day must be a whole number to be compared with the month; a day such
    // as "1a" passed the check on leaving its box on its leading digits only.
    int day = 0;
    if (!modern::readWhole(text(QStringLiteral("txtjour")), 1, 31, &day)) {
        refuseEntry(QStringLiteral("txtjour"), study::texts::DayRange);
        return;
    }
    if (day > 28) {
        // Days 29 to 31 are in some months only. The month is compared by
        // its number, so "7" counts as "07".
        int month = 0;
        if (!modern::readWhole(text(QStringLiteral("txtmois")), 1, 12, &month)) {
            refuseEntry(QStringLiteral("txtmois"), study::texts::MonthRange);
            return;
        }
        // The year tells only of 29 February, which leap years alone hold.
        int year = 0;
        if (day == 29 && month == 2
            && !modern::readWhole(text(QStringLiteral("txtan")), study::LowestYear, study::HighestYear, &year)) {
            refuseEntry(QStringLiteral("txtan"), study::texts::YearLength);
            return;
        }
        const QString refusal = dateRefusal(day, month, year);
        if (!refusal.isEmpty()) {
            mess(refusal);
            return;
        }
    }
    placeChooser()->showForm();
}

} // namespace orv
