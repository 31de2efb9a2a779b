#include "study/albam/AlbamStudyList.h"

#include "methods/shared/StudyRules.h"
#include "study/albam/AlbamStudyWindow.h"

#include <QHeaderView>

namespace orv {

namespace {
StudyListWindow::Design albamListDesign()
{
    StudyListWindow::Design d;
    d.formName = QStringLiteral("Form4");
    d.client = QSize(5595, 3960);
    d.grid = QRect(720, 240, 4332, 1692);
    d.deleteButton = QRect(1200, 2760, 3012, 252);
    d.cancelButton = QRect(120, 3240, 1452, 372);
    d.okButton = QRect(3480, 3240, 1596, 444);
    d.database = QStringLiteral("mirasol.mdb");
    d.recordSource = QStringLiteral("Études");
    // Each column is headed by the name of the field it shows.
    for (const char *column : {"NomFamille", "Prénom", "jour de naissance", "mois de naissance",
                               "année de naissance"})
        d.gridColumns.append({QString::fromUtf8(column), QString::fromUtf8(column)});
    // The order in which "OK" writes the study window: the dates before the
    // numbers, since writing a date resets the numbers.
    d.bindings = {
        {QStringLiteral("txtnom"), QStringLiteral("NomFamille"), QStringLiteral("txtnom")},
        {QStringLiteral("txtprénom"), QStringLiteral("Prénom"), QStringLiteral("txtprénom(0)")},
        {QStringLiteral("txtjour"), QStringLiteral("jour de naissance"), QStringLiteral("txtjour")},
        {QStringLiteral("txtmois"), QStringLiteral("mois de naissance"), QStringLiteral("txtmois")},
        {QStringLiteral("txtan"), QStringLiteral("année de naissance"), QStringLiteral("txtan")},
        {QStringLiteral("txtnumnom"), QStringLiteral("nombrenom"), QStringLiteral("txtnumnom")},
        {QStringLiteral("txtnumdat"), QStringLiteral("nombredate"), QStringLiteral("txtnumdat")},
        {QStringLiteral("txtnumincarn"), QStringLiteral("nombre incarnation"), QStringLiteral("txtnumincarn")},
    };
    for (int k = 1; k <= 11; ++k) {
        const QString box = QStringLiteral("txtorv%1").arg(k);
        d.bindings.append({box, study::sphereName(k), box});
    }
    for (int k = 1; k <= 11; ++k) {
        const QString box = QStringLiteral("txtmat%1").arg(k);
        d.bindings.append({box, study::matterNodeName(k), box});
    }
    d.owner = [] { return Forms::get<AlbamStudyWindow>(); };
    return d;
}
} // namespace

AlbamStudyList::AlbamStudyList()
    : StudyListWindow(albamListDesign())
{
    // The headings are black on light yellow, like the cells.
    QHeaderView *headings = grid()->horizontalHeader();
    QPalette p = headings->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Window, QPalette::Base})
        p.setColor(role, QColor(255, 255, 192));
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        p.setColor(role, Qt::black);
    headings->setPalette(p);
}

} // namespace orv
