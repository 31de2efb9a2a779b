#pragma once

// What the modern study tests share: the window opened in a sandbox, a study
// entered as the user would, and the record of message boxes as text.
#include "ControlDriving.h"
#include "PlaceDatabases.h"

#include "app/HomeScreen.h"
#include "platform/Form.h"
#include "platform/core/Settings.h"
#include "study/modern/ModernStudyWindow.h"

#include <QDir>
#include <QtTest>

namespace orv::test {

// Small place databases in the sandbox, from the project's fixture gazetteer.
inline void makePlaceDatabases(Sandbox &sandbox)
{
    const QString data = QDir(qEnvironmentVariable("ORV_SOURCE_DIR")).filePath(QStringLiteral("data/places"));
    QString error;
    QVERIFY2(createVillesDatabase(sandbox.file(QStringLiteral("villes.mdb")), data, true, &error), qPrintable(error));
    QVERIFY2(createUsaDatabase(sandbox.file(QStringLiteral("usa.mdb")), data, true, &error), qPrintable(error));
}

// Starts as the program does, with the home screen, then opens the window
// from the home screen's right-hand tree. What the windows loaded with it
// reported (a missing place database) is left out of the record that follows.
inline ModernStudyWindow *openModernWindow(Sandbox &sandbox, QList<ScriptedDialogs::Entry> *loadRecord = nullptr)
{
    Settings::save(QStringLiteral("Mirasole"), QStringLiteral("util"), QStringLiteral("polices"), QStringLiteral("1"));
    Settings::save(QStringLiteral("Velmor"), QStringLiteral("util"), QStringLiteral("message"), QStringLiteral("1"));
    auto *home = Forms::get<HomeScreen>();
    auto *rightTree = home->findChild<ClickLabel *>(QStringLiteral("Label2"));
    QTest::mouseClick(rightTree, Qt::LeftButton, {}, rightTree->rect().center());
    auto *w = Forms::find<ModernStudyWindow>();
    if (!w)
        qFatal("the home screen's right-hand tree opened no modern study window");
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the modern study window did not become active");
    settle();
    if (loadRecord)
        *loadRecord = sandbox.dialogs.entries;
    sandbox.dialogs.clear();
    return w;
}

// Every box and beep, in order: "beep" or "<style> <title>: <text>".
inline QStringList dialogRecord(const ScriptedDialogs &dialogs)
{
    QStringList lines;
    for (const ScriptedDialogs::Entry &e : dialogs.entries)
        lines << (e.isBeep ? QStringLiteral("beep") : QStringLiteral("%1 %2: %3").arg(e.style).arg(e.title, e.text));
    return lines;
}

inline QString box(int style, const QString &title, const QString &text)
{
    return QStringLiteral("%1 %2: %3").arg(style).arg(title, text);
}

// A study typed as the user would, with the place handed over by the chooser.
inline void enterStudy(ModernStudyWindow *w, const QString &name, const QString &firstName, const QString &day,
                       const QString &month, const QString &year, const QString &hour, const QString &minutes,
                       const QString &placeNumber, const QString &place)
{
    w->setText(QStringLiteral("txtnom"), name);
    w->setText(QStringLiteral("txtprénom(0)"), firstName);
    for (const auto &[boxName, value] : {std::pair{QStringLiteral("txtjour"), day},
                                         {QStringLiteral("txtmois"), month},
                                         {QStringLiteral("txtan"), year},
                                         {QStringLiteral("txtheur"), hour},
                                         {QStringLiteral("txtmin"), minutes}})
        w->setText(boxName, value);
    settle();
    w->txtnumlieu()->setText(placeNumber);
    w->txtlieu()->setText(place);
    settle();
}

} // namespace orv::test
