// The study numbers: name number, date number, incarnation number.
#include "study/albam/AlbamStudyWindow.h"

#include "platform/Controls.h"
#include "platform/core/Numbers.h"
#include "study/StudyWindowTexts.h"

namespace orv {

void AlbamStudyWindow::incarnationClicked()
{
    const struct {
        const char *box;
        const char *message;
    } required[] = {
        {"txtnom", "Vous devez entrer un nom !"},
        {"txtprénom(0)", "Vous devez entrer un prénom!"},
        {"txtjour", "Vous devez entrer un jour!"},
        {"txtmois", "Vous devez entrer un mois!"},
        {"txtan", "Vous devez entrer une année!"},
    };
    for (const auto &r : required) {
        const QString name = QString::fromUtf8(r.box);
        if (text(name).isEmpty()) {
            refuse(QString::fromUtf8(r.message), box(name));
            return;
        }
    }
    // The month and the year are read strictly; a text that is no number is
    // refused like a month or year out of range, before anything changes.
    double month = 0, year = 0;
    if (!strictNumber(text(QStringLiteral("txtmois")), &month)) {
        refuseEntry(QStringLiteral("txtmois"), study::texts::MonthRange);
        return;
    }
    if (!strictNumber(text(QStringLiteral("txtan")), &year)) {
        refuseEntry(QStringLiteral("txtan"), study::texts::YearLength);
        return;
    }
    // A date that the calendar does not hold (30 February, 31 April) is
    // refused as a day out of range is: the day emptied, nothing computed.
    const double day = leadingNumber(text(QStringLiteral("txtjour")));
    const QString refusal = dateRefusal(day, month, year);
    if (!refusal.isEmpty()) {
        refuseEntry(QStringLiteral("txtjour"), refusal);
        return;
    }

    setText(QStringLiteral("txtnumnom"), numberText(sumNames()));
    setText(QStringLiteral("txtnumdat"), numberText(day + month + year));
    double date = 0;
    strictNumber(text(QStringLiteral("txtnumdat")), &date); // written just above, always a number
    setText(QStringLiteral("txtnumincarn"), numberText(leadingNumber(text(QStringLiteral("txtnumnom"))) + date));
}

} // namespace orv
