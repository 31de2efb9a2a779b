// The entry boxes that both study windows share: the names and their sums,
// the first-name option, the date and time boxes and their checks.
#include "study/StudyWindow.h"

#include "methods/shared/Calendar.h"
#include "methods/shared/StudyRules.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/core/Numbers.h"
#include "study/StudyWindowTexts.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace orv {

namespace {
// The check on leaving a box: the number that its text begins with must lie
// in the range; the year is checked for its four characters only.
struct RangeRule {
    const char *box;
    double low, high;
    const QString *message;
};

// The zeros given for "txtan" are never read: rangeRefusal checks the year's length before it
// reaches the range test. Example: "32" in "txtjour" reads as 32, which is above 31, so DayRange
// is returned.
const RangeRule RangeRules[] = {
    {"txtjour", 1, 31, &study::texts::DayRange},
    {"txtmois", 1, 12, &study::texts::MonthRange},
    {"txtan", 0, 0, &study::texts::YearLength},
    {"txtheur", 0, 24, &study::texts::HourRange},
    {"txtmin", 0, 60, &study::texts::MinuteRange},
};

// The message that refuses a box's text on leaving the box; empty when accepted.
QString rangeRefusal(const QString &box, const QString &text)
{
    // The first rule that names the box decides; a box that no rule names is never refused.
    for (const RangeRule &r : RangeRules) {
        if (box != QLatin1String(r.box))
            continue;
        if (box == QLatin1String("txtan"))
            return text.size() < 4 ? *r.message : QString();
        // Example: "7" in "txtmois" reads as 7, which lies inside 1..12, so an empty string is
        // returned.
        const double v = leadingNumber(text);
        return (v < r.low || v > r.high) ? *r.message : QString();
    }
    return QString();
}

QString firstNameBox(int index)
{
    return arrayName(QStringLiteral("txtprénom"), index);
}
} // namespace

// Every control name the design refers to is looked up once, with the result thrown away, before
// any handler is connected.
void StudyWindow::checkDesignNames() const
{
    const StudyWindowDesign &d = m_windowDesign;
    QStringList controls = d.nameSums + d.videNumNomBoxes;
    for (const QVector<BoxWrite> *writes : {&d.newStudy, &d.chooseStudy, &d.unload}) {
        for (const BoxWrite &w : *writes)
            controls << w.box;
    }
    for (const EntryRule &rule : d.entryRules) {
        controls << QString::fromLatin1(rule.box) << QString::fromLatin1(rule.numberBox)
                 << QString::fromLatin1(rule.focusTo);
        // Only the first character is tested: an empty next names no control.
        if (*rule.next)
            controls << QString::fromLatin1(rule.next);
    }
    // There are four first-name boxes and labels, indices 0 to 3.
    for (int i = 0; i < 4; ++i)
        controls << arrayName(d.firstNameLabels, i) << firstNameBox(i);
    for (const study::RecordColumn &column : m_method.record.columns)
        controls << column.box;
    for (const QString &name : controls)
        m_design.control(name);
    for (const QString &name : {d.incarnationButton, d.lettersButton, d.rootsRefusalFocus})
        button(name);
}

void StudyWindow::connectEntries()
{
    checkDesignNames();
    TextBox *family = box(QStringLiteral("txtnom"));
    connect(family, &TextBox::clicked, this, [this] { nameBoxClicked(QStringLiteral("txtnom")); });
    connect(family, &TextBox::lostFocus, this, &StudyWindow::familyNameLeft);
    // Clicking the family box or any first-name box empties that box and clears the sums through
    // videNumNom.
    for (int i = 0; i < 4; ++i) {
        const QString name = firstNameBox(i);
        connect(box(name), &TextBox::clicked, this, [this, name] { nameBoxClicked(name); });
    }
    for (const EntryRule &rule : m_windowDesign.entryRules) {
        TextBox *entry = box(QString::fromLatin1(rule.box));
        // The rule is captured by value, so each handler keeps its own copy of the rule.
        connect(entry, &TextBox::changed, this, [this, rule] { entryChanged(rule); });
        connect(entry, &TextBox::lostFocus, this, [this, rule] { entryLeft(rule); });
    }
    connect(box(QStringLiteral("txtnumincarn")), &TextBox::changed, this, &StudyWindow::incarnationChanged);
    for (OptionButton *option : m_options) {
        connect(option, &OptionButton::clickStep, this, &StudyWindow::optionClicked);
        // Releasing the mouse on either option sends focus back to the family name box.
        connect(option, &OptionButton::mouseUp, this, [this] { giveFocus(box(QStringLiteral("txtnom"))); });
    }
}

void StudyWindow::entryChanged(const EntryRule &rule)
{
    // Every edit resets the entry's number box and the incarnation number to "0", before the
    // length test, so the derived numbers are reset even when the box is not full.
    setText(QString::fromLatin1(rule.numberBox), QStringLiteral("0"));
    setText(QStringLiteral("txtnumincarn"), QStringLiteral("0"));
    // Example: with a full length of 2, typing "1" stops here, and "12" goes on to move the focus.
    if (text(QString::fromLatin1(rule.box)).size() != rule.fullLength)
        return;
    const QString next = QString::fromLatin1(rule.next);
    // When next names a box that already holds text, the focus stays where it is.
    if (!next.isEmpty() && !text(next).isEmpty())
        return;
    // A disabled button takes no focus: the box keeps it.
    giveFocus(m_design.control(QString::fromLatin1(rule.focusTo)));
}

void StudyWindow::entryLeft(const EntryRule &rule)
{
    // Lost-focus steps are queued: the window may have closed meanwhile.
    if (!isLoaded())
        return;
    const QString name = QString::fromLatin1(rule.box);
    const QString value = text(name);
    // An empty box is never refused on leaving.
    if (value.isEmpty())
        return;
    const QString refusal = rangeRefusal(name, value);
    if (!refusal.isEmpty())
        refuseEntry(name, refusal);
}

void StudyWindow::refuseEntry(const QString &name, const QString &message)
{
    beep();
    msgBox(message, MsgWarning, study::texts::Information);
    // The refused text is wiped and the focus put back on the box, so the user types it again.
    setText(name, QString());
    giveFocus(box(name));
}

QString StudyWindow::dateRefusal(double day, double month, double year)
{
    // Only a whole day, month and year in range, making a date that dateExists rejects, gets a
    // message; any other input returns an empty string. Example: 30/2/2000 gives No30Days,
    // 31/4/2000 gives No31Days, and 29/2/2001 gives No29Days.
    const auto whole = [](double v, double low, double high) { return std::floor(v) == v && v >= low && v <= high; };
    if (!whole(day, 1, 31) || !whole(month, 1, 12) || !whole(year, study::LowestYear, study::HighestYear)
        || study::dateExists(int(day), int(month), int(year)))
        return QString();
    // Only February lacks day 30, and day 29 only in a year that is not leap.
    switch (int(day)) {
    case 31:
        return study::texts::No31Days;
    case 30:
        return study::texts::No30Days;
    default:
        return study::texts::No29Days;
    }
}

void StudyWindow::familyNameLeft()
{
    if (!isLoaded())
        return;
    // The family name is rewritten in place by upperCaseFamilyName each time the box is left.
    setText(QStringLiteral("txtnom"), study::upperCaseFamilyName(text(QStringLiteral("txtnom"))));
}

void StudyWindow::nameBoxClicked(const QString &name)
{
    setText(name, QString());
    videNumNom();
}

void StudyWindow::incarnationChanged()
{
    // Any incarnation number other than "0" moves the focus to the letters button.
    if (text(QStringLiteral("txtnumincarn")) != QLatin1String("0"))
        giveFocus(button(m_windowDesign.lettersButton));
}

void StudyWindow::optionClicked()
{
    // -1 when neither option is checked.
    const int selected = m_options[0]->isChecked() ? 0 : m_options[1]->isChecked() ? 1 : -1;
    // With optionStepOnChangeOnly, a click that checks nothing or checks the option already
    // selected does nothing; otherwise every click runs the step.
    if (m_windowDesign.optionStepOnChangeOnly && (selected < 0 || selected == m_selectedOption))
        return;
    m_selectedOption = selected;
    // Only option 0, "Oui", shows first-name boxes 1 to 3 and their labels; box 0 stays visible in
    // every state.
    const bool all = selected == 0;
    videNumNom();
    for (int i = 1; i <= 3; ++i)
        m_design.control(arrayName(m_windowDesign.firstNameLabels, i))->setVisible(all);
    for (int i = 1; i <= 3; ++i)
        box(firstNameBox(i))->setVisible(all);
}

bool StudyWindow::allFirstNames() const
{
    return m_options[0]->isChecked();
}

void StudyWindow::videNumNom()
{
    setText(QStringLiteral("txtnumnom"), QStringLiteral("0"));
    setText(QStringLiteral("txtnumincarn"), QStringLiteral("0"));
    // The two number boxes go back to "0", and each box the design lists is emptied.
    for (const QString &name : m_windowDesign.videNumNomBoxes)
        setText(name, QString());
}

// The family name's sum: every character of the text as typed counts, blanks 0.
void StudyWindow::nom()
{
    setText(m_windowDesign.nameSums.at(0), numberText(study::nameSum(text(QStringLiteral("txtnom")))));
}

void StudyWindow::prenom(int n)
{
    // Sum box n takes first-name box n-1, since sum box 0 holds the family name; the new sum is
    // added to whatever number the sum box already holds.
    const QString sum = m_windowDesign.nameSums.at(n);
    setText(sum, numberText(leadingNumber(text(sum)) + study::nameSum(text(firstNameBox(n - 1)))));
}

double StudyWindow::sumNames()
{
    // Everything derived is cleared first, then the family sum is computed, then the first first
    // name; the other three are computed only when "Oui" is checked.
    videNumNom();
    nom();
    prenom(1);
    if (allFirstNames()) {
        for (int n = 2; n <= 4; ++n)
            prenom(n);
    }
    // The total adds the number in every listed sum box, whether or not it was recomputed in this
    // call.
    double names = 0;
    for (const QString &sum : m_windowDesign.nameSums)
        names += leadingNumber(text(sum));
    return names;
}

} // namespace orv
