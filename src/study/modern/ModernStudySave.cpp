// Saving the study, the print menu and the way to saved studies.
#include "study/modern/ModernStudyWindow.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "printing/SheetPainter.h"
#include "printing/StudyPrint.h"
#include "study/modern/ModernStudyList.h"
#include "study/modern/ModernStudyTexts.h"
#include "study/modern/core/ModernStudyRecord.h"

#include <QPushButton>

namespace orv {

namespace {
// What the printed sheet shows, read from the boxes as they stand.
study::StudyTexts studyTexts(const ModernStudyWindow &w)
{
    // Only the first first-name box reaches the sheet. The ten life and matter letters are
    // appended in box order, so index 0 holds box 1.
    study::StudyTexts t;
    t.familyName = w.text(QStringLiteral("txtnom"));
    t.firstName = w.text(QStringLiteral("txtprénom(0)"));
    t.day = w.text(QStringLiteral("txtjour"));
    t.month = w.text(QStringLiteral("txtmois"));
    t.year = w.text(QStringLiteral("txtan"));
    t.hour = w.text(QStringLiteral("txtheur"));
    t.minutes = w.text(QStringLiteral("txtmin"));
    t.place = w.text(QStringLiteral("txtlieu"));
    for (int k = 1; k <= 10; ++k) {
        t.lifeLetters.append(w.text(QStringLiteral("txtorv%1").arg(k)));
        t.matterLetters.append(w.text(QStringLiteral("txtmat%1").arg(k)));
    }
    return t;
}
} // namespace

// Returns true after beeping, showing the message in the given style and moving focus to the given
// widget. Callers must stop on true.
bool ModernStudyWindow::lettersMissing(const QString &message, int style, QWidget *focus)
{
    // Only the first sphere letter tells whether the letters were computed.
    if (!text(QStringLiteral("txtorv1")).isEmpty())
        return false;
    beep();
    msgBox(message, style, modern::texts::Information);
    giveFocus(focus);
    return true;
}

void ModernStudyWindow::saveStudy()
{
    if (lettersMissing(modern::texts::NoOrvandelForSave, MsgWarning, box(QStringLiteral("txtnom"))))
        return;
    // Values are gathered in the order of modernStudyRecordFields, which is the order
    // saveModernStudy receives them in.
    QStringList values;
    for (const modern::RecordField &field : modern::modernStudyRecordFields())
        values << text(field.box);
    const db::Error error = modern::saveModernStudy(values);
    // A duplicate key is tested before the general error check, so it gets its own message instead
    // of the generic save-failed text.
    if (error.code == db::DuplicateKey) {
        msgBox(modern::texts::Duplicate, MsgWarning, modern::texts::DuplicateTitle);
        return;
    }
    if (error) {
        msgBox(modern::texts::saveFailed(error.code, error.message), MsgWarning, modern::texts::SaveFailedTitle);
        return;
    }
    // The notice is shown only when no error came back.
    msgBox(modern::texts::Saved, MsgInformation, modern::texts::Information);
}

void ModernStudyWindow::printStudy()
{
    if (lettersMissing(modern::texts::NoOrvandelForPrint, MsgWarning, box(QStringLiteral("txtnom"))))
        return;
    printing::printStudySheet(printing::Method::Modern, studyTexts(*this), printing::windowTextMeasure(font()), this);
}

void ModernStudyWindow::chooseExistingStudy()
{
    // fromUtf8 is needed because the literal "txtprénom(0)" is UTF-8 in source; fromLatin1 would
    // misread its é.
    for (const char *name : {"txtnom", "txtprénom(0)", "txtjour", "txtmois", "txtan", "txtheur", "txtmin", "txtlieu"})
        setText(QString::fromUtf8(name), QString());
    // Part numbers are reset to "0" rather than emptied, as the new-study reset also does.
    for (const char *name :
         {"txtnumnom", "txtnumjour", "txtnummois", "txtnuman", "txtnumheur", "txtnumlieu", "txtnumincarn"})
        setText(QString::fromLatin1(name), QStringLiteral("0"));
    // Four prefixes with ten boxes each clear forty computed boxes.
    for (const char *prefix : {"txttet", "txtovd", "txtorv", "txtmat"}) {
        for (int k = 1; k <= 10; ++k)
            setText(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(k), QString());
    }
    // While Command3 is disabled, placeNameChanged returns at once, so filling txtlieu from the
    // list neither reactivates this window nor moves the focus.
    button(QStringLiteral("Command3"))->setEnabled(false);
    Forms::get<ModernStudyList>()->showForm();
}

} // namespace orv
