/*
 * The ALBAM study-list window. It starts from the list design derived from the ALBAM method, then
 * overrides the form name, the twip geometry of the grid and buttons, and the columns. It also
 * names the ALBAM study window as owner. The constructor then recolours the grid's column
 * headings.
 */
#include "study/albam/AlbamStudyList.h"

#include "methods/albam/AlbamMethod.h"
#include "platform/WindowLook.h"
#include "study/StudyListDesign.h"
#include "study/albam/AlbamStudyWindow.h"

#include <QHeaderView>

namespace orv {

namespace {
StudyListWindow::Design albamListDesign()
{
    StudyListWindow::Design d = studyListDesign(albam::method());
    d.formName = QStringLiteral("Form4");
    d.client = QSize(5595, 3960);
    d.grid = QRect(720, 240, 4332, 1692);
    d.deleteButton = QRect(1200, 2760, 3012, 252);
    d.cancelButton = QRect(120, 3240, 1452, 372);
    d.okButton = QRect(3480, 3240, 1596, 444);
    // Each column is headed by the name of the field it shows.
    for (const char *column : {"NomFamille", "Prénom", "jour de naissance", "mois de naissance",
                               "année de naissance"})
        d.gridColumns.append({QString::fromUtf8(column), QString::fromUtf8(column)});
    // The owner is looked up through Forms::get each time the lambda is called, not when the
    // design is built.
    d.owner = [] { return Forms::get<AlbamStudyWindow>(); };
    return d;
}
} // namespace

AlbamStudyList::AlbamStudyList()
    : StudyListWindow(albamListDesign())
{
    // The headings are black on light yellow, like the cells.
    QHeaderView *headings = grid()->horizontalHeader();
    // Background and text roles are set on a copy of the header's palette, which then replaces it.
    QPalette p = headings->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Window, QPalette::Base})
        p.setColor(role, PaleYellow);
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        p.setColor(role, Qt::black);
    headings->setPalette(p);
}

} // namespace orv
