// The ALBAM study window as a whole: its state when opened, its commands,
// menus and the way out to the home screen.

#include "AlbamTestHelpers.h"

#include "platform/AboutBox.h"
#include "app/HomeScreen.h"
#include "interpretation/InterpretationWindow.h"
#include "interpretation/TreeOfLifeTexts.h"
#include "study/StudyBackdrop.h"
#include "study/albam/AlbamStudyList.h"

#include "platform/HelpViewer.h"

#include <QFile>
#include <QMenuBar>

using namespace orv;
using namespace orv::test;

// Each slot opens the window in its own Sandbox and afterwards reads the dialogs and end of run
// that the sandbox recorded; a slot with a _data partner runs once per row.
class AlbamWindowTest : public QObject {
    Q_OBJECT
private slots:
    void freshWindow();
    void menusAndTrees();
    void tabOrder();
    void newStudyEmptiesTheStudy();
    void chooseStudyDisablesIncarnationButton();
    void waysOutEmptyUnloadAndShowHome_data();
    void waysOutEmptyUnloadAndShowHome();
    void instructions();
    void helpMenuShowsTheWindowsHelpFile();
    void saveAndPrintNeedLetters_data();
    void saveAndPrintNeedLetters();
};

// Checks the state right after opening: the design name and title, maximised, first option
// checked, counters at zero, all eleven pairs of letter boxes empty in the Olva face, and the
// focus in the family-name box.
void AlbamWindowTest::freshWindow()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    QCOMPARE(w->objectName(), QString("Form3"));
    QCOMPARE(w->windowTitle(), QString("2"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(w->findChild<OptionButton *>("Option1(1)")->isChecked());
    QCOMPARE(text(w, "txtnumnom"), QString("0"));
    QCOMPARE(text(w, "txtnumincarn"), QString("0"));
    // Only the date counter carries a trailing CR LF when fresh, so it is compared with that
    // ending and not as plain "0".
    QCOMPARE(text(w, "txtnumdat"), QString("0\r\n"));
    // k runs 1 to 11, one pass for each txtorv/txtmat pair.
    for (int k = 1; k <= 11; ++k) {
        QCOMPARE(text(w, QString("txtorv%1").arg(k)), QString());
        QCOMPARE(text(w, QString("txtmat%1").arg(k)), QString());
        QCOMPARE(box(w, QString("txtorv%1").arg(k))->font().family(), QString("Olva"));
        QCOMPARE(box(w, QString("txtmat%1").arg(k))->font().family(), QString("Olva"));
        // Only tifereth and daath accept typing.
        QCOMPARE(box(w, QString("txtorv%1").arg(k))->isReadOnly(), k != 6 && k != 11);
        QVERIFY(box(w, QString("txtmat%1").arg(k))->isReadOnly());
    }
    QVERIFY(button(w, "Command1")->isEnabled());
    QCOMPARE(focusName(w), QString("txtnom"));
    // Loaded with it, hidden.
    QVERIFY(Forms::isLoaded<AlbamStudyList>() && !Forms::find<AlbamStudyList>()->isVisible());
    QVERIFY(Forms::isLoaded<AboutBox>() && !Forms::find<AboutBox>()->isVisible());
    QVERIFY(Forms::isLoaded<InterpretationWindow>() && !Forms::find<InterpretationWindow>()->isVisible());
}

void AlbamWindowTest::menusAndTrees()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    const struct {
        const char *name;
        const char *caption;
    } menus[] = {{"mnufich", "&Fichier"}, {"fmnusave", "&Enregistrer"}, {"fmnuprint", "Im&primer"},
                 {"fmnuexit", "&Quitter"}, {"mnuinstr", "&Instructions"}, {"mnudivers", "&?"},
                 {"mnuaid", "Ai&de"},      {"mnuaprop", "&A propos"}};
    for (const auto &m : menus) {
        auto *action = w->findChild<QAction *>(m.name);
        QVERIFY2(action, m.name);
        QCOMPARE(action->text(), QString::fromUtf8(m.caption));
    }
    // The bar itself holds three actions; the eight entries above are found by name anywhere under
    // the window.
    QCOMPARE(w->findChild<QMenuBar *>()->actions().size(), 3);
    // 23 lines a tree: the 22 channels, channel 2 in two segments through daath or sahak.
    QCOMPARE(w->findChild<StudyBackdrop *>("Image6")->lineCount(), 46);
}

// Presses Tab twelve times from the starting focus and records where the focus lands after each
// press, settling in between so that each focus change has taken effect.
void AlbamWindowTest::tabOrder()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    // First names 2 to 4 are hidden under "Non" and take no focus.
    const QStringList expected = {"txtprénom(0)", "txtjour", "txtmois", "txtan", "Command1", "Command2",
                                  "Command3", "Command5", "Command4", "Command6", "txtnumincarn", "txtorv1"};
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        seen << focusName(w);
    }
    QCOMPARE(seen, expected);
    // Leaving boxes by Tab, even empty ones, must raise no message box or beep.
    QVERIFY(sandbox.dialogs.entries.isEmpty());
}

// Builds a study with option 0 and a second first name, computes the numbers, runs Command2 and
// then Command4, which disables Command1, and then runs Command5 on it.
void AlbamWindowTest::newStudyEmptiesTheStudy()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    w->findChild<OptionButton *>("Option1(0)")->select();
    box(w, "txtprénom(1)")->setText("Anne");
    computeNumbers(w, {"DURAND", "Léa", "07", "03", "1985"});
    click(w, "Command2");
    click(w, "Command4");
    QVERIFY(!button(w, "Command1")->isEnabled());
    Forms::find<AlbamStudyList>()->hideForm();

    click(w, "Command5");
    // Names, date and letter boxes are all emptied; letter boxes 1 and 11 stand for both ends of
    // the range.
    for (const char *name : {"txtnom", "txtprénom(0)", "txtjour", "txtmois", "txtan", "txtorv1", "txtorv11", "txtmat1", "txtmat11"})
        QCOMPARE(text(w, name), QString());
    // All three counters go back to plain "0"; unlike a fresh window, the date counter has no CR
    // LF here.
    for (const char *name : {"txtnumnom", "txtnumdat", "txtnumincarn"})
        QCOMPARE(text(w, name), QString("0"));
    // Command5 keeps the second first name, its text and its visibility.
    QCOMPARE(text(w, "txtprénom(1)"), QString("Anne"));
    QVERIFY(box(w, "txtprénom(1)")->isVisible());
    // Command1, disabled by Command4, is enabled again.
    QVERIFY(button(w, "Command1")->isEnabled());
    QCOMPARE(focusName(w), QString("txtnom"));
}

// Opening the study list with Command4 disables Command1, and cancelling the list does not enable
// it again.
void AlbamWindowTest::chooseStudyDisablesIncarnationButton()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    click(w, "Command4");
    auto *list = Forms::find<AlbamStudyList>();
    QVERIFY(list->isVisible());
    QVERIFY(!button(w, "Command1")->isEnabled());
    click(list, "Command2"); // Annuler
    QVERIFY(!list->isVisible());
    QVERIFY(!button(w, "Command1")->isEnabled());
    // With the button disabled, a complete year keeps the focus.
    typeInto(w, "txtan", "1985");
    QCOMPARE(focusName(w), QString("txtan"));
}

// One row for each way out: the home button, the Quitter menu entry and the window's close box.
void AlbamWindowTest::waysOutEmptyUnloadAndShowHome_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Retourner à l'accueil") << "Command6";
    QTest::newRow("Quitter") << "fmnuexit";
    QTest::newRow("close box") << "close";
}

// With numbers computed and TreeOfLifeTexts loaded, each way out must unload the window and its
// companions, show the home screen without ending the run, and leave a window that reopens at its
// design state.
void AlbamWindowTest::waysOutEmptyUnloadAndShowHome()
{
    QFETCH(QString, way);
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    computeNumbers(w, {"DURAND", "Léa", "07", "03", "1985"});
    click(w, "Command2");
    Forms::load<TreeOfLifeTexts>();

    // The boxes are emptied before the other windows go.
    QStringList seenByList;
    // Each change of txtnumincarn records whether the study list is still loaded at that moment. A
    // last record of "1" shows that the boxes were emptied while the list was still there.
    connect(box(w, "txtnumincarn"), &TextBox::changed, w, [&] {
        seenByList << QString::number(Forms::isLoaded<AlbamStudyList>());
    });
    // The home button is clicked, the menu entry is triggered, and "close" goes through the
    // window's own close.
    if (way == "Command6")
        click(w, way);
    else if (way == "fmnuexit")
        trigger(w, way);
    else
        w->close();
    // Lets queued unloads and shows run before the checks.
    settle();

    QVERIFY(!Forms::isLoaded<AlbamStudyWindow>());
    QVERIFY(!Forms::isLoaded<AlbamStudyList>());
    QVERIFY(!Forms::isLoaded<AboutBox>());
    QVERIFY(!Forms::isLoaded<InterpretationWindow>());
    QVERIFY(!Forms::isLoaded<TreeOfLifeTexts>());
    QVERIFY(Forms::isLoaded<HomeScreen>() && Forms::find<HomeScreen>()->isVisible());
    // These ways out return home; they do not end the program.
    QVERIFY(!sandbox.ended);
    QVERIFY(!seenByList.isEmpty());
    QCOMPARE(seenByList.last(), QString("1"));

    // Opened again, it starts from its design.
    w = openAlbamWindow(sandbox);
    QCOMPARE(text(w, "txtnom"), QString());
    QCOMPARE(text(w, "txtorv1"), QString());
    QCOMPARE(text(w, "txtnumincarn"), QString("0"));
    // TreeOfLifeTexts, loaded before the way out, is not loaded again with the window.
    QVERIFY(!Forms::isLoaded<TreeOfLifeTexts>());
}

// The Instructions entry shows exactly one box. Its five sentences are joined by LF CR LF CR, not
// the usual CR LF, and the box has style 64 and the title INSTRUCTIONS. The "A propos" entry then
// shows the about box.
void AlbamWindowTest::instructions()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    trigger(w, "mnuinstr");
    const QString sep = QString("\n\r\n\r");
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text,
             QString("Le nom et le prénom peuvent être inscrits indifféremment en minuscules ou en majuscules.") + sep
                 + "la lettre è (minuscule ou majuscule) ne peut être utilisée." + sep
                 + "L'année doit comporter quatre chiffres." + sep
                 + "Pour démarrer une nouvelle étude, utilisez le bouton Nouvelle étude." + sep
                 + "Pour tous détails, et pour l'interprétation, consultez l'aide.");
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 64);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("INSTRUCTIONS"));

    trigger(w, "mnuaprop");
    QVERIFY(Forms::find<AboutBox>()->isVisible());
}

void AlbamWindowTest::helpMenuShowsTheWindowsHelpFile()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    // Looked up in the current folder: missing there, it is reported and the window carries on.
    trigger(w, "mnuaid");
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    // The message names the missing file between guillemets.
    QVERIFY(sandbox.dialogs.boxes()[0].text.contains("« mirasol.hlp »"));
    QVERIFY(!helpWindow() || !helpWindow()->isVisible());

    // The copy goes to the sandbox folder, which is where the current-folder lookup finds it on
    // the second try.
    QVERIFY(QFile::copy(runFolder() + "/mirasol.hlp", sandbox.file("mirasol.hlp")));
    // Cleared so that the check below sees only the second attempt.
    sandbox.dialogs.clear();
    trigger(w, "mnuaid");
    QVERIFY(sandbox.dialogs.entries.isEmpty());
    QVERIFY(helpWindow() && helpWindow()->isVisible());
    QVERIFY(helpWindow()->windowTitle().contains("Albam"));
    // Closed so that the help window does not carry over into later tests.
    closeHelpWindow();
}

void AlbamWindowTest::saveAndPrintNeedLetters_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("message");
    QTest::newRow("save") << "fmnusave" << "Vous devez calculer les Orvandel avant de pouvoir enregistrer l'étude!";
    QTest::newRow("print") << "fmnuprint" << "Vous devez calculer les Orvandel avant de pouvoir enimprimer l'étude!";
}

// Numbers are computed but the Orvandel letters are not. Both menus then refuse with one beep and
// one box of style 48 titled INFORMATION, and send the focus back to txtnom.
void AlbamWindowTest::saveAndPrintNeedLetters()
{
    QFETCH(QString, menu);
    QFETCH(QString, message);
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    computeNumbers(w, {"DURAND", "Léa", "07", "03", "1985"});
    // The focus is moved away first, so that landing on txtnom can only come from the refusal.
    box(w, "txtprénom(0)")->setFocus();
    trigger(w, menu);

    QCOMPARE(sandbox.dialogs.beeps(), 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, message);
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 48);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("INFORMATION"));
    QCOMPARE(focusName(w), QString("txtnom"));
}

QTEST_MAIN(AlbamWindowTest)
#include "tst_albam_window.moc"
