/*
 * Builds the list window of saved modern studies. It starts from the shared study-list design for
 * the modern method and overrides its form name, sizes, control rectangles, grid columns and tab
 * order, and makes the modern study window its owner. The constructor passes that design to
 * StudyListWindow, then sets the icon and makes the grid's header taller.
 */
#include "study/modern/ModernStudyList.h"

#include "methods/modern/ModernMethod.h"
#include "study/StudyListDesign.h"
#include "study/StudyPictures.h"
#include "study/modern/ModernStudyWindow.h"

#include <QHeaderView>

namespace orv {

namespace {
StudyListWindow::Design modernListDesign()
{
    StudyListWindow::Design d = studyListDesign(modern::method());
    d.formName = QStringLiteral("Form9");
    d.client = QSize(6105, 4155);
    d.grid = QRect(360, 120, 5412, 2172);
    d.deleteButton = QRect(720, 2760, 3492, 372);
    d.cancelButton = QRect(720, 3480, 1212, 372);
    d.okButton = QRect(3960, 3360, 1332, 492);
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
    d.okFirstInTabOrder = false;
    // The owner is looked up through Forms each time the lambda runs, not captured when the design
    // is built.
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
    // The header gets one extra line spacing on top of its own size hint, so two-line captions
    // fit. For example, a hint of 24 with a line spacing of 16 gives 40.
    headings->setFixedHeight(headings->sizeHint().height() + headings->fontMetrics().lineSpacing());
}

} // namespace orv
