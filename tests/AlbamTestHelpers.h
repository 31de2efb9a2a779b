#pragma once

// Small helpers shared by the ALBAM study tests: open the real window, find
// its controls by name, type and click as a user does.

#include "TestSupport.h"

#include "app/HomeScreen.h"
#include "platform/Controls.h"
#include "platform/core/Settings.h"
#include "platform/Form.h"
#include "study/albam/AlbamStudyWindow.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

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

inline TextBox *box(QWidget *w, const QString &name)
{
    auto *b = w->findChild<TextBox *>(name);
    if (!b)
        qFatal("no box %s", qPrintable(name));
    return b;
}

inline QString text(QWidget *w, const QString &name)
{
    return box(w, name)->text();
}

inline QPushButton *button(QWidget *w, const QString &name)
{
    auto *b = w->findChild<QPushButton *>(name);
    if (!b)
        qFatal("no button %s", qPrintable(name));
    return b;
}

inline void click(QWidget *w, const QString &buttonName)
{
    QTest::mouseClick(button(w, buttonName), Qt::LeftButton);
    settle();
}

inline void trigger(QWidget *w, const QString &actionName)
{
    auto *a = w->findChild<QAction *>(actionName);
    if (!a)
        qFatal("no action %s", qPrintable(actionName));
    a->trigger();
    settle();
}

// The control of the window that holds the focus, by its name (a text box
// is named for its inner editor).
inline QString focusName(QWidget *w)
{
    QWidget *f = w->focusWidget();
    if (!f)
        return QString();
    QString name = f->objectName();
    return name.section(QLatin1Char('#'), 0, 0);
}

// Types into a box as a user does, after putting the focus in it.
inline void typeInto(QWidget *w, const QString &name, const QString &keys)
{
    TextBox *b = box(w, name);
    b->setFocus();
    settle();
    QTest::keyClicks(b->editor(), keys);
    settle();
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
