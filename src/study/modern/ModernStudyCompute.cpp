// The numbers, the tetrakys and the letters of the modern study window.
#include "study/modern/ModernStudyWindow.h"

#include "methods/modern/ModernEntries.h"
#include "methods/modern/ModernNumbers.h"
#include "methods/modern/Tetrakys.h"
#include "methods/shared/Calendar.h"
#include "methods/shared/StudyRules.h"
#include "platform/Controls.h"
#include "platform/core/Numbers.h"
#include "study/StudyWindowTexts.h"
#include "study/modern/ModernStudyTexts.h"

#include <QPushButton>

#include <cmath>
#include <limits>

namespace orv {

namespace {
struct RequiredEntry {
    const char *box;
    const QString *message;
    bool focusBox; // the place name has no box of its own to take the focus
};

const RequiredEntry RequiredEntries[] = {
    {"txtnom", &modern::texts::NeedName, true},
    {"txtprénom(0)", &modern::texts::NeedFirstName, true},
    {"txtjour", &modern::texts::NeedDay, true},
    {"txtmois", &modern::texts::NeedMonth, true},
    {"txtan", &modern::texts::NeedYear, true},
    {"txtheur", &modern::texts::NeedHour, true},
    {"txtmin", &modern::texts::NeedMinutes, true},
    {"txtlieu", &modern::texts::NeedPlace, false},
};

QString numberedBox(const char *prefix, int k)
{
    return QString::fromLatin1(prefix) + QString::number(k);
}
} // namespace

bool ModernStudyWindow::checkEntries()
{
    for (const RequiredEntry &e : RequiredEntries) {
        const QString boxName = QString::fromUtf8(e.box);
        if (!text(boxName).isEmpty())
            continue;
        refuse(*e.message, e.focusBox ? box(boxName) : nullptr);
        return false;
    }
    return true;
}

bool ModernStudyWindow::readEntries(int *day, int *month, int *year, int *hour, int *minutes, qint64 *place)
{
    // Every entry must be a whole number written in digits; the checks on
    // leaving the boxes looked at the leading digits only.
    struct Reading {
        const char *box;
        int low, high;
        int *value;
        const QString *message;
    };
    const Reading readings[] = {
        {"txtjour", 1, 31, day, &study::texts::DayRange},
        {"txtmois", 1, 12, month, &study::texts::MonthRange},
        {"txtan", study::LowestYear, study::HighestYear, year, &study::texts::YearLength},
        {"txtheur", 0, 24, hour, &study::texts::HourRange},
        {"txtmin", 0, 60, minutes, &study::texts::MinuteRange},
    };
    for (const Reading &r : readings) {
        const QString boxName = QString::fromLatin1(r.box);
        if (!modern::readWhole(text(boxName), r.low, r.high, r.value)) {
            refuseEntry(boxName, *r.message);
            return false;
        }
    }
    // The place button judged the date, but the day may have been changed
    // since the place was chosen: a date the calendar does not hold is
    // refused here as there.
    const QString refusal = dateRefusal(*day, *month, *year);
    if (!refusal.isEmpty()) {
        mess(refusal);
        return false;
    }
    if (!modern::readWholeNumber(text(QStringLiteral("txtnumlieu")), place)) {
        // The place number came from the chosen place: choosing again is the way out.
        refuse(modern::texts::NeedPlace, button(QStringLiteral("Command8")));
        return false;
    }
    return true;
}

void ModernStudyWindow::computeIncarnation()
{
    if (!checkEntries())
        return;
    int day = 0, month = 0, year = 0, hour = 0, minutes = 0;
    qint64 place = 0;
    if (!readEntries(&day, &month, &year, &hour, &minutes, &place))
        return;

    setText(QStringLiteral("txtnumnom"), numberText(sumNames()));
    setText(QStringLiteral("txtnuman"), numberText(year));

    const double dayNumber = modern::dayNumber(day, month, year);
    setText(QStringLiteral("txtnumjour"), numberText(day + modern::daysBeforeMonth(month)));
    setText(QStringLiteral("Text8"), modern::yearTail(text(QStringLiteral("txtan"))));
    setText(QStringLiteral("txtnumjour"), numberText(dayNumber));

    setText(QStringLiteral("Text7"), numberText(modern::centuryStart(year)));
    const double monthNumber = modern::monthNumber(month, year);
    setText(QStringLiteral("txtnummois"), numberText(monthNumber));
    const double hourNumber = modern::hourNumber(hour, minutes);
    setText(QStringLiteral("txtnumheur"), numberText(hourNumber));

    const double incarnation = leadingNumber(text(QStringLiteral("txtnumnom"))) + dayNumber + monthNumber
                               + double(year) + hourNumber + double(place);
    setText(QStringLiteral("txtnumincarn"), numberText(incarnation));
}

void ModernStudyWindow::computeLetters()
{
    double n = 0;
    const bool readable = strictNumber(text(QStringLiteral("txtnumincarn")), &n) && std::floor(n) == n;
    if (!readable || n == 0 || n < double(std::numeric_limits<qint32>::min())
        || n > double(std::numeric_limits<qint32>::max())) {
        refuse(readable && n != 0 ? modern::texts::IncarnationTooLarge : study::texts::NeedIncarnation,
               box(QStringLiteral("txtnom")));
        return;
    }

    const modern::TetrakysCells cells = modern::layTetrakys(qint64(n));
    for (int c = 1; c <= 10; ++c)
        setText(numberedBox("txttet", c), numberText(double(cells[size_t(c - 1)])));

    struct Tree {
        const char *values, *quotients, *letters;
        qint64 (*value)(const modern::TetrakysCells &, int);
    };
    const Tree trees[2] = {{"txtovd", "txtinter", "txtorv", &modern::sphereValue},
                           {"txtma", "txtmatinter", "txtmat", &modern::matterValue}};
    for (const Tree &tree : trees) {
        for (int k = 1; k <= 10; ++k) {
            const qint64 v = tree.value(cells, k);
            setText(numberedBox(tree.values, k), numberText(double(v)));
            const study::WholeReduction r = study::reduceWholeTo22(v);
            setText(numberedBox(tree.quotients, k), numberText(double(r.quotient)));
            setText(numberedBox(tree.values, k), numberText(double(r.value)));
        }
    }
    // A value that is no key (a negative one) leaves its letter box empty, not
    // showing the letter of an earlier study.
    for (const Tree &tree : trees) {
        for (int k = 1; k <= 10; ++k)
            setText(numberedBox(tree.letters, k), study::keyForValueText(text(numberedBox(tree.values, k))));
    }
}

} // namespace orv
