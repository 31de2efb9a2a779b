#pragma once

// What the ALBAM study tests share: the real window opened from the home
// screen, a study's entries, and the letters of a tree.

#include "ControlDriving.h"

#include "app/HomeScreen.h"
#include "platform/core/Settings.h"
#include "platform/Form.h"
#include "study/albam/AlbamStudyWindow.h"

namespace orv::test {

// Opens the window from the home screen's left tree, the fonts being
// installed and the notice dismissed; the boxes shown while it loads (a study
// list without its database) are forgotten.
inline AlbamStudyWindow *openAlbamWindow(Sandbox &sandbox, bool forgetBoxes = true)
{
    Settings::save(QStringLiteral("Velmor"), QStringLiteral("util"), QStringLiteral("message"), QStringLiteral("1"));
    Settings::save(QStringLiteral("Mirasole"), QStringLiteral("util"), QStringLiteral("polices"), QStringLiteral("1"));
    HomeScreen *home = Forms::get<HomeScreen>();
    home->showForm();
    settle();
    auto *leftTree = home->findChild<ClickLabel *>(QStringLiteral("Label1"));
    QTest::mouseClick(leftTree, Qt::LeftButton);
    settle();
    auto *w = Forms::find<AlbamStudyWindow>();
    if (!w)
        qFatal("the left tree did not open the ALBAM study window");
    QApplication::setActiveWindow(w);
    settle();
    if (forgetBoxes)
        sandbox.dialogs.clear();
    return w;
}

struct StudyEntry {
    QString nom, prenom, jour, mois, an;
};

// Writes the entries (as the program writes boxes) and presses "NOMBRE D'INCARNATION".
inline void computeNumbers(QWidget *w, const StudyEntry &e)
{
    box(w, QStringLiteral("txtnom"))->setText(e.nom);
    box(w, QStringLiteral("txtprénom(0)"))->setText(e.prenom);
    box(w, QStringLiteral("txtjour"))->setText(e.jour);
    box(w, QStringLiteral("txtmois"))->setText(e.mois);
    box(w, QStringLiteral("txtan"))->setText(e.an);
    settle();
    click(w, QStringLiteral("Command1"));
}

inline QString letters(QWidget *w, const QString &prefix)
{
    QStringList l;
    for (int k = 1; k <= 11; ++k)
        l << text(w, prefix + QString::number(k));
    return l.join(QLatin1Char(' '));
}

} // namespace orv::test
