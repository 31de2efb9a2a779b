#include "study/StudyListDesign.h"

namespace orv {

StudyListWindow::Design studyListDesign(const study::Method &method)
{
    StudyListWindow::Design d;
    d.database = method.record.database;
    // The lists name the study table with a capital.
    d.recordSource = QStringLiteral("Études");
    for (const study::RecordColumn &c : method.record.listColumns) {
        QString listBox = c.box;
        listBox.remove(QStringLiteral("(0)"));
        d.bindings.append({listBox, c.column, c.box});
    }
    return d;
}

} // namespace orv
