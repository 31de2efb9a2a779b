#include "study/modern/ModernStudyList.h"

#include "methods/modern/ModernStudyRecord.h"
#include "study/StudyPictures.h"
#include "study/modern/ModernStudyWindow.h"

#include <QHeaderView>

namespace orv {

namespace {
StudyListWindow::Design modernListDesign()
{
    StudyListWindow::Design d;
    d.formName = QStringLiteral("Form9");
    d.client = QSize(6105, 4155);
    d.grid = QRect(360, 120, 5412, 2172);
    d.deleteButton = QRect(720, 2760, 3492, 372);
    d.cancelButton = QRect(720, 3480, 1212, 372);
    d.okButton = QRect(3960, 3360, 1332, 492);
    d.database = modern::StudyDatabase;
    d.recordSource = QStringLiteral("Études");
    // The grid's captions keep their trailing blanks.
    d.gridColumns = {
        {QStringLiteral("Nom"), QStringLiteral("NomFamille")},
        {QStringLiteral("Prénom"), QStringLiteral("Prénom")},
        {QStringLiteral("jour "), QStringLiteral("jour de naissance")},
        {QStringLiteral("mois "), QStringLiteral("mois de naissance")},
        {QStringLiteral("année "), QStringLiteral("année de naissance")},
        {QStringLiteral("heure "), QStringLiteral("heure de naissance")},
        {QStringLiteral("minutes"), QStringLiteral("minutes")},
        {QStringLiteral("lieu "), QStringLiteral("lieu de naissance")},
    };
    // "OK" writes the date, time and place before the numbers, which the date
    // and time boxes reset when they change.
    for (const modern::RecordField &f : modern::modernStudyListFields()) {
        QString listBox = f.box;
        listBox.remove(QStringLiteral("(0)")); // the list's own box is "txtprénom"
        d.bindings.append({listBox, f.column, f.box});
    }
    d.okFirstInTabOrder = false;
    d.owner = [] { return Forms::get<ModernStudyWindow>(); };
    return d;
}
} // namespace

ModernStudyList::ModernStudyList()
    : StudyListWindow(modernListDesign())
{
    // The same icon as the modern study window's.
    setWindowIcon(QIcon(modernStudyIcon()));
    // The column headings of this list are two lines high.
    QHeaderView *headings = grid()->horizontalHeader();
    headings->setFixedHeight(headings->sizeHint().height() + headings->fontMetrics().lineSpacing());
}

} // namespace orv
