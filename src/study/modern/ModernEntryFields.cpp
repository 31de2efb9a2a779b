// The entry boxes of the modern study window: resets and focus moves on
// change, range checks on leaving, and the place button.
#include "study/modern/ModernStudyWindow.h"

#include "places/PlaceChooser.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/core/Numbers.h"
#include "study/core/StudyRules.h"
#include "study/modern/ModernStudyTexts.h"
#include "study/modern/core/ModernEntries.h"

#include <QPushButton>

namespace orv {

namespace {
struct DateBoxRule {
    const char *box;
    const char *numberBox;  // the part number that a change of the box resets
    int fullLength;         // the box is full: the focus may move on
    const char *next;       // empty for the minutes, which always hand over
    const char *focusTo;
};

const DateBoxRule DateBoxRules[] = {
    {"txtjour", "txtnumjour", 2, "txtmois", "txtmois"},
    {"txtmois", "txtnummois", 2, "txtan", "txtan"},
    {"txtan", "txtnuman", 4, "txtheur", "txtheur"},
    {"txtheur", "txtnumheur", 2, "txtmin", "txtmin"},
    {"txtmin", "txtnumheur", 2, "", "Command8"},
};

struct RangeRule {
    const char *box;
    double low, high;       // on the leading number; the year is checked for its length
    const QString *message;
};

const RangeRule RangeRules[] = {
    {"txtjour", 1, 31, &modern::texts::DayRange},
    {"txtmois", 1, 12, &modern::texts::MonthRange},
    {"txtan", 0, 0, &modern::texts::YearLength},
    {"txtheur", 0, 24, &modern::texts::HourRange},
    {"txtmin", 0, 60, &modern::texts::MinuteRange},
};

// The message that refuses a box's text on leaving the box; empty when accepted.
QString rangeRefusal(const QString &box, const QString &text)
{
    for (const RangeRule &r : RangeRules) {
        if (box != QLatin1String(r.box))
            continue;
        if (box == QLatin1String("txtan"))
            return text.size() < 4 ? *r.message : QString();
        const double v = leadingNumber(text);
        return (v < r.low || v > r.high) ? *r.message : QString();
    }
    return QString();
}

const DateBoxRule &ruleFor(const QString &box)
{
    for (const DateBoxRule &r : DateBoxRules) {
        if (box == QLatin1String(r.box))
            return r;
    }
    return DateBoxRules[0];
}
} // namespace

void ModernStudyWindow::dateBoxChanged(const QString &boxName)
{
    const DateBoxRule &rule = ruleFor(boxName);
    setText(QString::fromLatin1(rule.numberBox), QStringLiteral("0"));
    setText(QStringLiteral("txtnumincarn"), QStringLiteral("0"));
    if (text(boxName).size() != rule.fullLength)
        return;
    const QString next = QString::fromLatin1(rule.next);
    if (!next.isEmpty() && !text(next).isEmpty())
        return;
    const QString target = QString::fromLatin1(rule.focusTo);
    if (QPushButton *b = button(target))
        giveFocus(b);
    else
        giveFocus(box(target));
}

void ModernStudyWindow::dateBoxLeft(const QString &boxName)
{
    // Lost-focus steps are queued: the window may have closed meanwhile.
    if (!isLoaded())
        return;
    const QString value = text(boxName);
    if (value.isEmpty())
        return;
    const QString refusal = rangeRefusal(boxName, value);
    if (!refusal.isEmpty())
        refuseEntry(boxName, refusal);
}

void ModernStudyWindow::refuseEntry(const QString &boxName, const QString &message)
{
    beep();
    msgBox(message, MsgWarning, modern::texts::Information);
    setText(boxName, QString());
    giveFocus(box(boxName));
}

void ModernStudyWindow::familyNameLeft()
{
    if (!isLoaded())
        return;
    setText(QStringLiteral("txtnom"), study::upperCaseFamilyName(text(QStringLiteral("txtnom"))));
}

void ModernStudyWindow::nameBoxClicked(const QString &boxName)
{
    setText(boxName, QString());
    videNumNom();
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

void ModernStudyWindow::incarnationChanged()
{
    if (text(QStringLiteral("txtnumincarn")) != QLatin1String("0"))
        giveFocus(button(QStringLiteral("Command5")));
}

void ModernStudyWindow::mess()
{
    msgBox(modern::texts::No31Days, MsgWarning, modern::texts::ErrorTitle);
    setText(QStringLiteral("txtjour"), QString());
    giveFocus(box(QStringLiteral("txtjour")));
}

void ModernStudyWindow::choosePlace()
{
    for (const char *name : {"txtjour", "txtmois", "txtan", "txtheur", "txtmin"}) {
        const QString boxName = QString::fromLatin1(name);
        if (text(boxName).isEmpty()) {
            beep();
            msgBox(modern::texts::DateIncomplete, MsgWarning, modern::texts::Information);
            giveFocus(box(boxName));
            return;
        }
    }
    // The day must be a whole number to be compared with the month; a day such
    // as "1a" passed the check on leaving its box on its leading digits only.
    int day = 0;
    if (!modern::readWhole(text(QStringLiteral("txtjour")), 1, 31, &day)) {
        refuseEntry(QStringLiteral("txtjour"), modern::texts::DayRange);
        return;
    }
    if (day == 31) {
        // The month is compared by its number, so "7" counts as "07".
        int month = 0;
        if (!modern::readWhole(text(QStringLiteral("txtmois")), 1, 12, &month)) {
            refuseEntry(QStringLiteral("txtmois"), modern::texts::MonthRange);
            return;
        }
        if (!modern::hasDay31(month)) {
            mess();
            return;
        }
    }
    Forms::get<PlaceChooser>()->showForm();
}

} // namespace orv
