// The modern study window through its controls: entries, focus moves, numbers,
// tetrakys, letters, roots, and its life from opening to closing.
#include "modern_study_fixture.h"

#include "platform/AboutBox.h"
#include "app/HomeScreen.h"
#include "interpretation/InterpretationWindow.h"
#include "places/PlaceChooser.h"
#include "places/StatePlaceChooser.h"
#include "platform/DataControl.h"
#include "platform/HelpViewer.h"
#include "study/modern/ModernStudyList.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

using namespace orv;
using namespace orv::test;

namespace {
// Title of every information box the window shows.
const QString Info = QStringLiteral("INFORMATION");

// Reads the boxes `prefix1` to `prefix<count>`, e.g. txttet1 to txttet10, in order.
QStringList texts(ModernStudyWindow *w, const QString &prefix, int count = 10)
{
    QStringList out;
    for (int k = 1; k <= count; ++k)
        out << w->text(prefix + QString::number(k));
    return out;
}

// The seven part-number boxes in order: name, day, month, year, hour, place and incarnation.
QStringList partNumbers(ModernStudyWindow *w)
{
    QStringList out;
    for (const char *name : {"txtnumnom", "txtnumjour", "txtnummois", "txtnuman", "txtnumheur", "txtnumlieu",
                             "txtnumincarn"})
        out << w->text(QString::fromLatin1(name));
    return out;
}

// Enters the worked example and presses only the incarnation button. The letters are left for each
// test to compute.
void computeDupont(ModernStudyWindow *w)
{
    enterStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"), QStringLiteral("14"), QStringLiteral("07"),
               QStringLiteral("1985"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12"),
               QStringLiteral("Paris"));
    click(w, QStringLiteral("Command3"));
}

// Looks a menu action up by object name; it returns null if none has that name.
QAction *menuAction(ModernStudyWindow *w, const QString &name)
{
    return w->findChild<QAction *>(name);
}
} // namespace

// The modern study window driven through its controls: entries and their checks, focus hand-overs,
// part and incarnation numbers, tetrakys and letters, roots, menus, and the window's life from
// opening to closing.
class ModernWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensAtTheTopLeftWithTheDesignValues()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // The window's frame is compared with the whole primary screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Its outer size, frame included.
        QCOMPARE(w->frameGeometry().topLeft(), screen.topLeft());
        QCOMPARE(w->frameGeometry().width(), screen.width());
        // The frame is 200 twips shorter than the screen.
        QCOMPARE(w->frameGeometry().height(), screen.height() - twips(200));
        QCOMPARE(w->windowTitle(), QStringLiteral("ORVANDEL - Méthode Moderne"));
        // Its own icon, which the study list shares, not the program's.
        const QImage icon = w->windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(Forms::get<ModernStudyList>()->windowIcon().pixmap(32, 32).toImage(), icon);
        QVERIFY(icon != Forms::get<HomeScreen>()->windowIcon().pixmap(32, 32).toImage());
        // "Non" is selected at opening, so the three extra first names and their labels are
        // hidden.
        QVERIFY(w->findChild<QRadioButton *>(QStringLiteral("Option1(1)"))->isChecked());
        QVERIFY(!w->findChild<QRadioButton *>(QStringLiteral("Option1(0)"))->isChecked());
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!w->box(arrayName(QStringLiteral("txtprénom"), i))->isVisible());
            QVERIFY(!w->findChild<QLabel *>(arrayName(QStringLiteral("label3"), i))->isVisible());
        }
        // The day number box opens with "0\r\n" and the others with "0". Later resets write a
        // plain "0".
        QCOMPARE(partNumbers(w), QStringList({"0", "0\r\n", "0", "0", "0", "0", "0"}));
        QCOMPARE(focusName(), QStringLiteral("txtnom"));
        QCOMPARE(w->box(QStringLiteral("txtorv1"))->font().family(), QStringLiteral("Olva"));
        QCOMPARE(w->box(QStringLiteral("txtmat10"))->font().family(), QStringLiteral("Olva"));
        // The place box is disabled; only the place chooser fills it.
        QVERIFY(!w->txtlieu()->isEnabled());
        QVERIFY(w->button(QStringLiteral("Command3"))->isEnabled());
        // txtinter22 holds "22" from design.
        QCOMPARE(w->text(QStringLiteral("txtinter22")), QStringLiteral("22"));
        // The five windows that go with it are loaded hidden.
        QVERIFY(Forms::isLoaded<ModernStudyList>());
        QVERIFY(Forms::isLoaded<AboutBox>());
        QVERIFY(Forms::isLoaded<InterpretationWindow>());
        QVERIFY(Forms::isLoaded<PlaceChooser>());
        QVERIFY(Forms::isLoaded<StatePlaceChooser>());
        QVERIFY(!Forms::get<PlaceChooser>()->isVisible());
        // Controls stand at their design places, in twips.
        QCOMPARE(w->box(QStringLiteral("txtnumincarn"))->geometry(), twipsRect(10080, 2580, 972, 390));
        // The caption keeps its designed blanks.
        QCOMPARE(w->button(QStringLiteral("Command8"))->text(), QStringLiteral("   Sélectionner            un lieu "));
    }

    // Once "Oui" shows every first name, each label shows its caption whole
    // on one line at its design place, "Prénom 2" too, designed narrower.
    void firstNameLabelsShowTheirCaptionsOnOneLine()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // Clicking "Oui" shows all four first-name labels.
        QTest::mouseClick(w->findChild<QRadioButton *>(QStringLiteral("Option1(0)")), Qt::LeftButton);
        // The design row of each label in twips; all four stand at x = 420.
        const int rows[] = {540, 900, 1200, 1500};
        for (int i = 0; i < 4; ++i) {
            auto *label = w->findChild<QLabel *>(arrayName(QStringLiteral("label3"), i));
            QVERIFY(label->isVisible());
            QCOMPARE(label->text(), QStringLiteral("Prénom %1").arg(i + 1));
            QCOMPARE(label->pos(), twipsRect(420, rows[i], 0, 0).topLeft());
            QVERIFY(!label->wordWrap());
            // The whole caption must fit without wrapping. On failure the label's pixel width is
            // printed.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 px").arg(label->width())));
            // One text line must fit in the label's height.
            QVERIFY(label->fontMetrics().height() <= label->contentsRect().height());
        }
    }

    void tabOrderFollowsTheEntriesThenTheButtons()
    {
        Sandbox sandbox;
        openModernWindow(sandbox);
        QStringList stops{focusName()};
        // Sixteen Tab presses give seventeen stops, the first one included.
        for (int i = 0; i < 16; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            stops << focusName();
        }
        // Hidden first names and the disabled place box are passed over.
        QCOMPARE(stops, QStringList({"txtnom", "txtprénom(0)", "txtjour", "txtmois", "txtan", "txtheur", "txtmin",
                                     "Command8", "Command3", "Command5", "Command4", "Command2", "Command7",
                                     "Command6", "txtorv1", "txtorv2", "txtorv3"}));
        // Passing through the empty boxes raises no dialog.
        QVERIFY(sandbox.dialogs.entries.isEmpty());
    }

    void opensAndWorksWithoutThePlaceDatabases()
    {
        // The sandbox has neither place database here, so the choosers fail to load their data.
        Sandbox sandbox; // neither "villes.mdb" nor "usa.mdb" here
        QList<ScriptedDialogs::Entry> loadRecord;
        ModernStudyWindow *w = openModernWindow(sandbox, &loadRecord);
        // Whatever the choosers reported names the file that could not be opened.
        for (const ScriptedDialogs::Entry &e : loadRecord)
            QVERIFY2(e.isBeep || e.text.contains(QStringLiteral(".mdb")), qPrintable(e.text));
        QVERIFY(w->isVisible());
        QCOMPARE(focusName(), QStringLiteral("txtnom"));
        computeDupont(w);
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("4666"));
        // Pressing the place button without the place data must neither end the application nor
        // unload the window.
        click(w, QStringLiteral("Command8"));
        QVERIFY(!sandbox.ended);
        QVERIFY(Forms::isLoaded<ModernStudyWindow>());
        // The sphere button still works afterwards.
        click(w, QStringLiteral("Command5"));
        QCOMPARE(w->text(QStringLiteral("txtorv1")), QStringLiteral("a"));
    }

    // A box is full at two characters, or four for the year. It hands the focus to the next box
    // only if that box is empty, so a filled month keeps the focus in the day box. The minutes
    // always hand over to the place button.
    void typingAFullBoxMovesTheFocusWhenTheNextIsEmpty_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("nextText");
        QTest::addColumn<QString>("numberBox");
        QTest::addColumn<QString>("focus");
        QTest::newRow("day, month empty") << "txtjour" << "12" << "txtmois" << "" << "txtnumjour" << "txtmois";
        QTest::newRow("day, month filled") << "txtjour" << "12" << "txtmois" << "07" << "txtnumjour" << "txtjour";
        QTest::newRow("month, year empty") << "txtmois" << "07" << "txtan" << "" << "txtnummois" << "txtan";
        QTest::newRow("year, hour empty") << "txtan" << "1985" << "txtheur" << "" << "txtnuman" << "txtheur";
        QTest::newRow("hour, minutes filled") << "txtheur" << "10" << "txtmin" << "30" << "txtnumheur" << "txtheur";
        QTest::newRow("minutes always hand over") << "txtmin" << "30" << "txtheur" << "" << "txtnumheur"
                                                  << "Command8";
    }
    void typingAFullBoxMovesTheFocusWhenTheNextIsEmpty()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, next);
        QFETCH(QString, nextText);
        QFETCH(QString, numberBox);
        QFETCH(QString, focus);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // Fills or empties the next box for the row.
        w->setText(next, nextText);
        // A non-zero part number, so its reset to "0" is visible.
        w->setText(numberBox, QStringLiteral("77"));
        w->setText(QStringLiteral("txtnumincarn"), QStringLiteral("4666"));
        // Each key resets the box's part number and the incarnation number.
        typeInto(w, box, typed.left(1));
        QCOMPARE(w->text(numberBox), QStringLiteral("0"));
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("0"));
        // Set again to see that the remaining keys reset it too.
        w->setText(numberBox, QStringLiteral("77"));
        QTest::keyClicks(w->box(box)->editor(), typed.mid(1));
        settle();
        QCOMPARE(w->text(numberBox), QStringLiteral("0"));
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("0"));
        QCOMPARE(w->text(box), typed);
        QCOMPARE(focusName(), focus);
        QVERIFY(sandbox.dialogs.entries.isEmpty());
    }

    void leavingABoxChecksItsRange_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // The messages are compared exactly as shown, including the lowercase "vous" and the
        // double blank in the hour message.
        const QString day = QStringLiteral("vous devez entrer un jour entre 1 et 31 !");
        const QString month = QStringLiteral("Vous devez entrer un mois entre 1 et 12 !");
        const QString hour = QStringLiteral("Vous devez entrer une heure entre 0 et 24  !");
        const QString minutes = QStringLiteral("Vous devez entrer un nombre entre 0 et 60 !");
        QTest::newRow("day 0") << "txtjour" << "0" << day;
        QTest::newRow("day 32") << "txtjour" << "32" << day;
        QTest::newRow("month 0") << "txtmois" << "0" << month;
        QTest::newRow("month 13") << "txtmois" << "13" << month;
        // Leaving the year box checks only its length. Three characters are refused but four
        // letters pass.
        QTest::newRow("year of three characters") << "txtan" << "985" << "L'année doit comporter 4 chiffres !";
        QTest::newRow("hour 25") << "txtheur" << "25" << hour;
        QTest::newRow("hour -1") << "txtheur" << "-1" << hour;
        QTest::newRow("minutes 61") << "txtmin" << "61" << minutes;
        QTest::newRow("day 31 accepted") << "txtjour" << "31" << "";
        QTest::newRow("month 12 accepted") << "txtmois" << "12" << "";
        QTest::newRow("hour 24 accepted") << "txtheur" << "24" << "";
        QTest::newRow("minutes 60 accepted") << "txtmin" << "60" << "";
        QTest::newRow("year of letters accepted") << "txtan" << "abcd" << "";
        // Leaving accepts "1a". The place button and the incarnation button refuse it later.
        QTest::newRow("day 1a accepted on leaving") << "txtjour" << "1a" << "";
    }
    void leavingABoxChecksItsRange()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // The neighbours are filled so that typing moves no focus by itself.
        for (const char *other : {"txtjour", "txtmois", "txtan", "txtheur", "txtmin"})
            w->setText(QString::fromLatin1(other), QStringLiteral("1"));
        // Only the box under test is emptied before typing.
        w->setText(box, QString());
        typeInto(w, box, typed);
        // A full box hands the focus on by itself; otherwise the user leaves it.
        if (sandbox.dialogs.entries.isEmpty() && focusName() == box)
            focusOn(w->box(QStringLiteral("txtnom")));
        if (message.isEmpty()) {
            QVERIFY(sandbox.dialogs.entries.isEmpty());
            QCOMPARE(w->text(box), typed);
            QVERIFY(focusName() != box);
        } else {
            // A refusal beeps, shows the range box, empties the box and keeps the focus in it.
            QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({"beep", test::box(48, Info, message)}));
            QCOMPARE(w->text(box), QString());
            QCOMPARE(focusName(), box);
        }
    }

    void leavingAnEmptyBoxShowsNothing()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // Each `focusOn` leaves the previous box while it is still empty; none of them may show a
        // box.
        for (const char *name : {"txtjour", "txtmois", "txtan", "txtheur", "txtmin"})
            focusOn(w->box(QString::fromLatin1(name)));
        focusOn(w->box(QStringLiteral("txtnom")));
        QVERIFY(sandbox.dialogs.entries.isEmpty());
    }

    void familyNameBox()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // The family name is put in capitals when the box is left, accents included, as "hélène"
        // to "HÉLÈNE" shows.
        typeInto(w, QStringLiteral("txtnom"), QStringLiteral("dupont"));
        focusOn(w->box(QStringLiteral("txtprénom(0)")));
        QCOMPARE(w->text(QStringLiteral("txtnom")), QStringLiteral("DUPONT"));
        // A text set without typing is capitalised all the same on leaving.
        w->setText(QStringLiteral("txtnom"), QStringLiteral("hélène"));
        focusOn(w->box(QStringLiteral("txtnom")));
        focusOn(w->box(QStringLiteral("txtjour")));
        QCOMPARE(w->text(QStringLiteral("txtnom")), QStringLiteral("HÉLÈNE"));

        // A click in a name box empties it and resets the name numbers only.
        w->setText(QStringLiteral("txtprénom(0)"), QStringLiteral("Marie"));
        w->setText(QStringLiteral("txtjour"), QStringLiteral("14"));
        w->setText(QStringLiteral("txtnumjour"), QStringLiteral("195"));
        w->setText(QStringLiteral("txtnumnom"), QStringLiteral("829"));
        w->setText(QStringLiteral("txtnumincarn"), QStringLiteral("4666"));
        w->setText(QStringLiteral("Text9"), QStringLiteral("684"));
        settle();
        // A click in the family-name box empties it and resets the name number, the incarnation
        // number and the family sum in Text9. The first name, the day and its number are left as
        // they were.
        QTest::mouseClick(w->box(QStringLiteral("txtnom"))->editor(), Qt::LeftButton);
        settle();
        QCOMPARE(w->text(QStringLiteral("txtnom")), QString());
        QCOMPARE(w->text(QStringLiteral("txtnumnom")), QStringLiteral("0"));
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("0"));
        QCOMPARE(w->text(QStringLiteral("Text9")), QString());
        QCOMPARE(w->text(QStringLiteral("txtprénom(0)")), QStringLiteral("Marie"));
        QCOMPARE(w->text(QStringLiteral("txtjour")), QStringLiteral("14"));
        QCOMPARE(w->text(QStringLiteral("txtnumjour")), QStringLiteral("195"));

        // A click in the first-name box empties it the same way.
        QTest::mouseClick(w->box(QStringLiteral("txtprénom(0)"))->editor(), Qt::LeftButton);
        settle();
        QCOMPARE(w->text(QStringLiteral("txtprénom(0)")), QString());
    }

    void placeButtonChecksTheDate_data()
    {
        // The five entries are written in the box order listed with `names` below.
        QTest::addColumn<QStringList>("entries"); // day, month, year, hour, minutes
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("chooserShown");
        QTest::addColumn<QString>("day");
        const QString incomplete = box(48, Info, QStringLiteral("vous devez entrer une date complète !"));
        const QString no31 = box(48, QStringLiteral("Erreur"),
                                 QStringLiteral("Le mois indiqué ne comporte pas 31 jours, rectifiez."));
        // A missing year or minutes beeps and shows the incomplete-date box. The focus goes to the
        // empty box and the day is kept.
        QTest::newRow("year missing") << QStringList{"14", "07", "", "10", "30"} << QStringList{"beep", incomplete}
                                      << "txtan" << false << "14";
        QTest::newRow("minutes missing") << QStringList{"14", "07", "1985", "10", ""}
                                         << QStringList{"beep", incomplete} << "txtmin" << false << "14";
        // A 31st in a 30-day month shows the error box without a beep and empties the day. A
        // one-digit month "4" is treated like "04".
        QTest::newRow("31 April") << QStringList{"31", "04", "1985", "10", "30"} << QStringList{no31} << "txtjour"
                                  << false << "";
        QTest::newRow("31 with one-digit month 4") << QStringList{"31", "4", "1985", "10", "30"} << QStringList{no31}
                                                   << "txtjour" << false << "";
        // Accepted dates open the place chooser with no dialog, including the one-digit month "7".
        QTest::newRow("31 December") << QStringList{"31", "12", "1985", "10", "30"} << QStringList{} << ""
                                     << true << "31";
        QTest::newRow("31 with one-digit month 7") << QStringList{"31", "7", "1985", "10", "30"} << QStringList{}
                                                   << "" << true << "31";
        QTest::newRow("30 February") << QStringList{"30", "02", "1985", "10", "30"}
                                     << QStringList{box(48, QStringLiteral("Erreur"),
                                                        QStringLiteral("Le mois indiqué ne comporte pas 30 jours, "
                                                                       "rectifiez."))}
                                     << "txtjour" << false << "";
        // A day that is no whole number is refused here with the range message, though leaving the
        // box let it pass.
        QTest::newRow("day 1a is refused") << QStringList{"1a", "07", "1985", "10", "30"}
                                           << QStringList{"beep", box(48, Info, "vous devez entrer un jour entre 1 et 31 !")}
                                           << "txtjour" << false << "";
        // 29 February needs a year that tells whether it is leap.
        QTest::newRow("29 February with year 19a4 is refused")
            << QStringList{"29", "02", "19a4", "10", "30"}
            << QStringList{"beep", box(48, Info, "L'année doit comporter 4 chiffres !")} << "txtan" << false << "29";
        // An unreadable month is refused with the month message. The day stays, since no month
        // length could be judged.
        QTest::newRow("31 with month 1a is refused")
            << QStringList{"31", "1a", "1985", "10", "30"}
            << QStringList{"beep", box(48, Info, "Vous devez entrer un mois entre 1 et 12 !")} << "txtmois" << false
            << "31";
    }
    void placeButtonChecksTheDate()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, record);
        QFETCH(QString, focus);
        QFETCH(bool, chooserShown);
        QFETCH(QString, day);
        Sandbox sandbox;
        // Creates the place databases so the chooser can open.
        makePlaceDatabases(sandbox);
        ModernStudyWindow *w = openModernWindow(sandbox);
        const QStringList names = {"txtjour", "txtmois", "txtan", "txtheur", "txtmin"};
        for (int i = 0; i < names.size(); ++i)
            w->setText(names[i], entries[i]);
        settle();
        sandbox.dialogs.clear();
        click(w, QStringLiteral("Command8"));
        QCOMPARE(dialogRecord(sandbox.dialogs), record);
        QCOMPARE(Forms::get<PlaceChooser>()->isVisible(), chooserShown);
        QCOMPARE(w->text(QStringLiteral("txtjour")), day);
        if (!focus.isEmpty())
            QCOMPARE(focusName(), focus);
        // Only a refused year is emptied; a missing one is empty already.
        QCOMPARE(w->text(QStringLiteral("txtan")), focus == QLatin1String("txtan") ? QString() : entries[2]);
    }

    void placeHandOverMovesTheFocusToTheIncarnationButton()
    {
        Sandbox sandbox;
        makePlaceDatabases(sandbox);
        ModernStudyWindow *w = openModernWindow(sandbox);
        // Set beforehand to show that choosing a place does not reset it.
        w->setText(QStringLiteral("txtnumincarn"), QStringLiteral("4666"));
        focusOn(w->box(QStringLiteral("txtnom")));
        // The chooser writes the number first, then the name.
        w->txtnumlieu()->setText(QStringLiteral("12"));
        settle();
        // The place number alone moves no focus.
        QCOMPARE(focusName(), QStringLiteral("txtnom"));
        w->txtlieu()->setText(QStringLiteral("Paris"));
        settle();
        // The place name hands the focus to the incarnation button.
        QCOMPARE(focusName(), QStringLiteral("Command3"));
        // A new place resets nothing.
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("4666"));

        // Handed over from the chooser's window, the place brings this window back to the front.
        Forms::get<PlaceChooser>()->showForm();
        settle();
        // The chooser is the active form before the hand-over.
        QCOMPARE(Forms::active(), static_cast<Form *>(Forms::get<PlaceChooser>()));
        w->txtnumlieu()->setText(QStringLiteral("56"));
        w->txtlieu()->setText(QStringLiteral("Brest"));
        settle();
        // The place name reactivates the study window, and the focus lands on the incarnation
        // button.
        QCOMPARE(Forms::active(), static_cast<Form *>(w));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->button(QStringLiteral("Command3"))));

        // With the button disabled the focus stays where it was.
        w->button(QStringLiteral("Command3"))->setEnabled(false);
        focusOn(w->box(QStringLiteral("txtnom")));
        w->txtnumlieu()->setText(QStringLiteral("34"));
        w->txtlieu()->setText(QStringLiteral("Lyon"));
        settle();
        // A disabled incarnation button cannot take the focus, so it stays on the family name.
        QCOMPARE(focusName(), QStringLiteral("txtnom"));
    }

    void anIncarnationNumberOtherThanZeroHandsTheFocusToTheSphereButton_data()
    {
        QTest::addColumn<QString>("incarnation");
        QTest::addColumn<QString>("focus");
        // Any incarnation text other than "0", the empty text included, hands the focus to the
        // sphere button. "0" leaves it where it is.
        QTest::newRow("a number") << "4666" << "Command5";
        QTest::newRow("the empty text") << "" << "Command5";
        QTest::newRow("zero") << "0" << "txtjour";
    }
    void anIncarnationNumberOtherThanZeroHandsTheFocusToTheSphereButton()
    {
        QFETCH(QString, incarnation);
        QFETCH(QString, focus);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // Writing "1" first makes the row's write a real change even when the row writes "0". The
        // hand-over that "1" causes is undone by the `focusOn` that follows.
        w->setText(QStringLiteral("txtnumincarn"), QStringLiteral("1"));
        focusOn(w->box(QStringLiteral("txtjour")));
        w->setText(QStringLiteral("txtnumincarn"), incarnation);
        settle();
        QCOMPARE(focusName(), focus);
    }

    void choosingAPlaceInTheChooserHandsItOver()
    {
        Sandbox sandbox;
        makePlaceDatabases(sandbox);
        ModernStudyWindow *w = openModernWindow(sandbox);
        enterStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"), QStringLiteral("14"), QStringLiteral("07"),
                   QStringLiteral("1985"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("0"),
                   QString());
        click(w, QStringLiteral("Command8"));
        auto *chooser = Forms::get<PlaceChooser>();
        QVERIFY(chooser->isVisible());
        auto *data = chooser->findChild<DataControl *>(QStringLiteral("Data1"));
        // Finds the Paris row by its "ville" field.
        int paris = -1;
        for (int r = 0; r < data->rowCount(); ++r) {
            if (data->value(r, QStringLiteral("ville")) == QLatin1String("Paris"))
                paris = r;
        }
        QVERIFY(paris >= 0);
        data->setCurrentRow(paris);
        // The number the chooser will write into the place-number box.
        const QString number = data->currentValue(QStringLiteral("nombre"));
        QVERIFY(!number.isEmpty());
        // The number arrives before the name; the name hands the focus to the incarnation button.
        QStringList writes;
        // Records every change of the two place boxes, to check the order of the writes.
        for (TextBox *b : {w->txtnumlieu(), w->txtlieu()})
            connect(b, &TextBox::changed, b, [&writes, b] { writes << b->objectName() + QLatin1Char('=') + b->text(); });
        QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        settle();
        QCOMPARE(writes, QStringList({"txtnumlieu=" + number, "txtlieu=Paris"}));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->button(QStringLiteral("Command3"))));
        // After the hand-over the chooser is hidden or unloaded.
        QVERIFY(!Forms::isLoaded<PlaceChooser>() || !Forms::get<PlaceChooser>()->isVisible());

        click(w, QStringLiteral("Command3"));
        QCOMPARE(w->text(QStringLiteral("txtnumlieu")), number);
        // The example's other part numbers sum to 829 + 195 + 1015 + 1985 + 630 = 4654, so the
        // incarnation number is 4654 plus the chosen place number.
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QString::number(4654 + number.toInt()));
    }

    void incarnationButtonComputesTheWorkedExample()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeDupont(w);
        QVERIFY(sandbox.dialogs.entries.isEmpty());
        // The seven part numbers add up: 829 + 195 + 1015 + 1985 + 630 + 12 = 4666.
        QCOMPARE(partNumbers(w), QStringList({"829", "195", "1015", "1985", "630", "12", "4666"}));
        // The family sum of DUPONT (684) and the first-name sum of Marie (145) make the name
        // number 829.
        QCOMPARE(w->text(QStringLiteral("Text9")), QStringLiteral("684"));
        QCOMPARE(w->text(QStringLiteral("Text10")), QStringLiteral("145"));
        QCOMPARE(w->text(QStringLiteral("Text8")), QStringLiteral("85"));
        // Text7 shows the first year of the century, 1901 for 1985.
        QCOMPARE(w->text(QStringLiteral("Text7")), QStringLiteral("1901"));
        // After computing, the focus goes to the sphere button.
        QCOMPARE(focusName(), QStringLiteral("Command5"));
    }

    // A hand-typed place number of 10^15 gives an incarnation number of 16
    // digits, written out in decimal with 15 significant digits.
    void largeIncarnationNumberIsWrittenWithoutExponent()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        enterStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"), QStringLiteral("14"), QStringLiteral("07"),
                   QStringLiteral("1985"), QStringLiteral("10"), QStringLiteral("30"),
                   QStringLiteral("1000000000000000"), QStringLiteral("Paris"));
        click(w, QStringLiteral("Command3"));
        // The exact sum is 1 000 000 000 004 654. Kept to 15 significant digits, it is written as
        // 1000000000004650.
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("1000000000004650"));
    }

    void enterPressesTheButtonThatHasTheFocus()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        enterStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"), QStringLiteral("14"), QStringLiteral("07"),
                   QStringLiteral("1985"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12"),
                   QStringLiteral("Paris"));
        // Entering the place hands the focus to the incarnation button.
        QCOMPARE(focusName(), QStringLiteral("Command3"));
        // Return presses the focused incarnation button, which then hands the focus to the sphere
        // button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("4666"));
        QCOMPARE(focusName(), QStringLiteral("Command5"));
        // Keypad Enter presses the sphere button in the same way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        settle();
        QCOMPARE(w->text(QStringLiteral("txtorv1")), QStringLiteral("a"));
        QVERIFY(sandbox.dialogs.entries.isEmpty());
    }

    void allFirstNamesCountOnlyWithYes()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        w->setText(QStringLiteral("txtprénom(1)"), QStringLiteral("Anne"));
        computeDupont(w);
        // With "Non" selected, the hidden "Anne" adds nothing and Text15 stays empty.
        QCOMPARE(w->text(QStringLiteral("txtnumnom")), QStringLiteral("829")); // hidden Anne counts nothing
        QCOMPARE(w->text(QStringLiteral("Text15")), QString());

        // "Oui" resets the name and incarnation numbers and shows the first names with their texts.
        w->findChild<OptionButton *>(QStringLiteral("Option1(0)"))->select();
        // Selecting "Oui" resets only the name and incarnation numbers. The date, time and place
        // numbers stay.
        QCOMPARE(partNumbers(w), QStringList({"0", "195", "1015", "1985", "630", "12", "0"}));
        QVERIFY(w->box(QStringLiteral("txtprénom(1)"))->isVisible());
        QCOMPARE(w->text(QStringLiteral("txtprénom(1)")), QStringLiteral("Anne"));
        click(w, QStringLiteral("Command3"));
        // Anne: 1 + 50 + 50 + 5.
        QCOMPARE(w->text(QStringLiteral("Text15")), QStringLiteral("106"));
        QCOMPARE(w->text(QStringLiteral("Text19")), QStringLiteral("0"));
        // The name number grows by Anne's 106: 829 + 106 = 935, and the incarnation number becomes
        // 4666 + 106 = 4772.
        QCOMPARE(w->text(QStringLiteral("txtnumnom")), QStringLiteral("935"));
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("4772"));

        // A click on the option already selected changes nothing.
        QTest::mouseClick(w->findChild<OptionButton *>(QStringLiteral("Option1(0)")), Qt::LeftButton);
        settle();
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("4772"));
        // The click on the option already selected recomputes nothing. Its mouse-up step moves the
        // focus to the family name.
        QCOMPARE(focusName(), QStringLiteral("txtnom")); // the mouse-up step

        // Back to "Non": the first names are hidden but keep their text, and the incarnation
        // number is reset.
        QTest::mouseClick(w->findChild<OptionButton *>(QStringLiteral("Option1(1)")), Qt::LeftButton);
        settle();
        QVERIFY(!w->box(QStringLiteral("txtprénom(1)"))->isVisible());
        QCOMPARE(w->text(QStringLiteral("txtprénom(1)")), QStringLiteral("Anne"));
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("0"));
    }

    void nameNumberCountsEveryCharacterAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("familySum");
        QTest::addColumn<QString>("firstSum");
        QTest::newRow("DUPONT Marie") << "DUPONT" << "Marie" << "684" << "145";
        // Accented capitals sum like their lowercase letters: HÉLÈNE and Hélène both give 103.
        QTest::newRow("accented capitals keep their value") << "HÉLÈNE" << "François" << "103" << "319";
        QTest::newRow("Ç counts as ç") << "FRANÇOIS" << "Hélène" << "319" << "103";
        // Blanks and hyphens add nothing, so "JEAN PIERRE" and " Jean-Pierre " both sum to 335.
        QTest::newRow("hyphens and blanks count nothing") << "JEAN PIERRE" << " Jean-Pierre " << "335" << "335";
        // A family name of blanks sums to 0 and raises no dialog at this point.
        QTest::newRow("a name of blanks") << "   " << "Marie" << "0" << "145";
    }
    void nameNumberCountsEveryCharacterAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstName);
        QFETCH(QString, familySum);
        QFETCH(QString, firstSum);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        enterStudy(w, name, firstName, QStringLiteral("14"), QStringLiteral("07"), QStringLiteral("1985"),
                   QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12"), QStringLiteral("Paris"));
        click(w, QStringLiteral("Command3"));
        QVERIFY(sandbox.dialogs.entries.isEmpty());
        QCOMPARE(w->text(QStringLiteral("Text9")), familySum);
        QCOMPARE(w->text(QStringLiteral("Text10")), firstSum);
        // The name number is the family sum plus the first-name sum.
        QCOMPARE(w->text(QStringLiteral("txtnumnom")), QString::number(familySum.toInt() + firstSum.toInt()));
    }

    void capitalsKeepTheFamilyNameSum_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("familySum");
        // Letters that have no one-letter capital are left as typed when the name is capitalised,
        // as "Strauß" becoming "STRAUß" and the "ﬁ" ligature show.
        QTest::newRow("sharp s has no one-letter capital") << "Strauß" << "STRAUß" << "691";
        QTest::newRow("ligature has no one-letter capital") << "\uFB01not" << "\uFB01NOT" << "310";
    }
    // The same word sums alike as a family name, in capitals, and as a first name.
    void capitalsKeepTheFamilyNameSum()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, familySum);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        w->setText(QStringLiteral("txtnom"), typed);
        // Entering and leaving the box triggers the capitalisation.
        focusOn(w->box(QStringLiteral("txtnom")));
        focusOn(w->box(QStringLiteral("txtprénom(0)")));
        QCOMPARE(w->text(QStringLiteral("txtnom")), shown);
        // The capitalised form goes in as the family name and the typed form as the first name, so
        // both sums come from the same word.
        enterStudy(w, shown, typed, QStringLiteral("14"), QStringLiteral("07"), QStringLiteral("1985"),
                   QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12"), QStringLiteral("Paris"));
        click(w, QStringLiteral("Command3"));
        QCOMPARE(w->text(QStringLiteral("Text9")), familySum);
        QCOMPARE(w->text(QStringLiteral("Text10")), familySum);
    }

    void incarnationButtonRefusesMissingEntries_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("family name") << "txtnom" << "Vous devez entrer un nom !" << "txtnom";
        QTest::newRow("first name") << "txtprénom(0)" << "Vous devez entrer un prénom !" << "txtprénom(0)";
        QTest::newRow("day") << "txtjour" << "Vous devez entrer un jour !" << "txtjour";
        QTest::newRow("month") << "txtmois" << "Vous devez entrer un mois !" << "txtmois";
        QTest::newRow("year") << "txtan" << "Vous devez entrer une année !" << "txtan";
        QTest::newRow("hour") << "txtheur" << "Vous devez entrer une heure (ou 0) !" << "txtheur";
        QTest::newRow("minutes") << "txtmin" << "Vous devez entrer des minutes (ou 0) !" << "txtmin";
        // The place box is disabled from opening, and the focus stays on the family name.
        QTest::newRow("place keeps the focus") << "txtlieu" << "Vous devez sélectionner un lieu !" << "txtnom";
    }
    void incarnationButtonRefusesMissingEntries()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeDupont(w);
        // Empties one entry after a good computation.
        w->setText(emptied, QString());
        // Rewrites both numbers, so the check below can see that a refusal keeps them.
        w->setText(QStringLiteral("txtnumnom"), QStringLiteral("829"));
        w->setText(QStringLiteral("txtnumincarn"), QStringLiteral("4666"));
        focusOn(w->box(QStringLiteral("txtnom")));
        sandbox.dialogs.clear();
        w->button(QStringLiteral("Command3"))->click();
        settle();
        // Each refusal beeps and shows one box naming the empty entry.
        QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({"beep", box(48, Info, message)}));
        QCOMPARE(focusName(), focus);
        QCOMPARE(w->text(QStringLiteral("txtnumnom")), QStringLiteral("829"));
        // Nothing is recomputed or reset.
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("4666"));
    }

    void incarnationButtonWithEverythingEmptyNamesTheFamilyName()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        sandbox.dialogs.clear();
        click(w, QStringLiteral("Command3"));
        // The checks start with the family name, so an empty window names it first.
        QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({"beep", box(48, Info, "Vous devez entrer un nom !")}));
        QCOMPARE(focusName(), QStringLiteral("txtnom"));
    }

    // The place button judged the date when the place was chosen; a day
    // changed afterwards is judged again by the incarnation button, in the
    // same box, and nothing is computed.
    void incarnationButtonRefusesADayChangedAfterThePlace_data()
    {
        QTest::addColumn<QStringList>("date"); // day, month, year, as typed after the place
        QTest::addColumn<QString>("message");  // empty: the numbers are computed
        QTest::addColumn<QString>("dayNumber");
        QTest::newRow("29 February 2001") << QStringList{"29", "02", "2001"}
                                          << "Le mois indiqué ne comporte pas 29 jours cette année-là, rectifiez."
                                          << "0";
        QTest::newRow("30 February 2000") << QStringList{"30", "2", "2000"}
                                          << "Le mois indiqué ne comporte pas 30 jours, rectifiez." << "0";
        QTest::newRow("31 June 1985") << QStringList{"31", "06", "1985"}
                                      << "Le mois indiqué ne comporte pas 31 jours, rectifiez." << "0";
        QTest::newRow("29 February 2000") << QStringList{"29", "02", "2000"} << QString() << "60";
        QTest::newRow("28 February 2001") << QStringList{"28", "02", "2001"} << QString() << "59";
    }
    void incarnationButtonRefusesADayChangedAfterThePlace()
    {
        QFETCH(QStringList, date);
        QFETCH(QString, message);
        QFETCH(QString, dayNumber);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // A 1 January date lets the place step pass, so the date written next is judged only by
        // the incarnation button.
        enterStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"), QStringLiteral("1"), QStringLiteral("01"),
                   QStringLiteral("1985"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12"),
                   QStringLiteral("Paris"));
        // Year, month and day are written after the place, in that order.
        w->setText(QStringLiteral("txtan"), date[2]);
        w->setText(QStringLiteral("txtmois"), date[1]);
        w->setText(QStringLiteral("txtjour"), date[0]);
        settle();
        sandbox.dialogs.clear();
        click(w, QStringLiteral("Command3"));
        // A refused day shows the error box without a beep; an accepted one shows nothing.
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 message.isEmpty() ? QStringList() : QStringList{box(48, QStringLiteral("Erreur"), message)});
        QCOMPARE(w->text(QStringLiteral("txtjour")), message.isEmpty() ? date[0] : QString());
        // A refusal resets the day number to "0". 29 February 2000 gives 31 + 29 = 60 and 28
        // February 2001 gives 59.
        QCOMPARE(w->text(QStringLiteral("txtnumjour")), dayNumber);
        if (!message.isEmpty()) {
            QCOMPARE(focusName(), QStringLiteral("txtjour"));
            QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("0"));
            // A refusal keeps the place.
            QCOMPARE(w->text(QStringLiteral("txtlieu")), QStringLiteral("Paris"));
        }
    }

    void entriesThatAreNoWholeNumberAreRefused_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Entries that leaving a box let through are refused by the incarnation button with the
        // range message of their box.
        QTest::newRow("month 1a") << "txtmois" << "1a" << "Vous devez entrer un mois entre 1 et 12 !" << "txtmois";
        QTest::newRow("year 19a5") << "txtan" << "19a5" << "L'année doit comporter 4 chiffres !" << "txtan";
        QTest::newRow("hour of blanks") << "txtheur" << "  " << "Vous devez entrer une heure entre 0 et 24  !"
                                        << "txtheur";
        QTest::newRow("minutes ,5") << "txtmin" << ",5" << "Vous devez entrer un nombre entre 0 et 60 !" << "txtmin";
        QTest::newRow("day 1a") << "txtjour" << "1a" << "vous devez entrer un jour entre 1 et 31 !" << "txtjour";
        // A place number that is no number is refused with the place message, and the focus goes
        // to the place button.
        QTest::newRow("place number not a number") << "txtnumlieu" << "x12" << "Vous devez sélectionner un lieu !"
                                                   << "Command8";
    }
    void entriesThatAreNoWholeNumberAreRefused()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeDupont(w);
        // The bad entry is written after a good computation.
        w->setText(entry, text);
        w->setText(QStringLiteral("txtnumnom"), QStringLiteral("829"));
        w->setText(QStringLiteral("txtnumincarn"), QStringLiteral("4666"));
        settle();
        sandbox.dialogs.clear();
        w->button(QStringLiteral("Command3"))->click();
        settle();
        QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({"beep", box(48, Info, message)}));
        QCOMPARE(focusName(), focus);
        // Nothing is computed: the numbers of before stay.
        QCOMPARE(w->text(QStringLiteral("txtnumnom")), QStringLiteral("829"));
        if (entry != QLatin1String("txtnumlieu")) {
            // A refused entry is emptied, and the incarnation number goes to "0".
            QCOMPARE(w->text(entry), QString());
            QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("0"));
        } else {
            // A bad place number stays in its box, and the incarnation number keeps 4666.
            QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("4666"));
        }
        QVERIFY(!Forms::hasEnded());
    }

    void mendedCalendarThroughTheWindow_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("dayNumber");
        QTest::addColumn<QString>("monthNumber");
        QTest::addColumn<QString>("centuryStart");
        // 1 March 1900 gives day 60 and month number (1900 − 1801) × 12 + 3 = 1191. 1 March 2000
        // gives 61 and (2000 − 1901) × 12 + 3 = 1191. 1 June 2000 gives 31 + 29 + 31 + 30 + 31 + 1
        // = 153.
        QTest::newRow("1 March 1900") << "01" << "03" << "1900" << "60" << "1191" << "1801";
        QTest::newRow("1 March 2000") << "01" << "03" << "2000" << "61" << "1191" << "1901";
        QTest::newRow("1 June 2000") << "01" << "06" << "2000" << "153" << "1194" << "1901";
        QTest::newRow("one-digit month 7") << "14" << "7" << "1985" << "195" << "1015" << "1901";
    }
    void mendedCalendarThroughTheWindow()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, dayNumber);
        QFETCH(QString, monthNumber);
        QFETCH(QString, centuryStart);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // Hour, minutes and place number are all "0", which the incarnation button accepts.
        enterStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"), day, month, year, QStringLiteral("0"),
                   QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Paris"));
        click(w, QStringLiteral("Command3"));
        QVERIFY(sandbox.dialogs.entries.isEmpty());
        QCOMPARE(w->text(QStringLiteral("txtnumjour")), dayNumber);
        QCOMPARE(w->text(QStringLiteral("txtnummois")), monthNumber);
        QCOMPARE(w->text(QStringLiteral("Text7")), centuryStart);
    }

    void sphereButtonLaysTheTetrakysAndTheLetters()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeDupont(w);
        click(w, QStringLiteral("Command5"));
        QVERIFY(sandbox.dialogs.entries.isEmpty());
        // The cells of 4666 as `layTetrakys` lays them in the rules test.
        QCOMPARE(texts(w, QStringLiteral("txttet")), QStringList({"4", "6", "6", "6", "1", "3", "3", "4", "6", "1"}));
        // txtovd holds the tree-of-life remainders and txtinter their quotients.
        QCOMPARE(texts(w, QStringLiteral("txtovd")),
                 QStringList({"1", "16", "2", "12", "18", "4", "20", "8", "16", "2"}));
        QCOMPARE(texts(w, QStringLiteral("txtinter")),
                 QStringList({"6", "5", "6", "6", "7", "15", "10", "11", "9", "8"}));
        QCOMPARE(texts(w, QStringLiteral("txtorv")), QStringList({"a", "i", "b", "l", "x", "d", "r", "c", "i", "b"}));
        // txtma holds the matter remainders and txtmat the matter letters.
        QCOMPARE(texts(w, QStringLiteral("txtma")),
                 QStringList({"21", "17", "9", "10", "4", "7", "2", "14", "17", "20"}));
        QCOMPARE(texts(w, QStringLiteral("txtmat")), QStringList({"w", "p", "e", "y", "d", "z", "b", "n", "p", "r"}));
        // Laying the letters leaves the focus on the sphere button.
        QCOMPARE(focusName(), QStringLiteral("Command5"));
    }

    void sphereButtonRefusesAnIncarnationNumberItCannotUse_data()
    {
        QTest::addColumn<QString>("incarnation");
        QTest::addColumn<QString>("message");
        const QString notComputed = QStringLiteral("Vous devez d'abord calculer le nombre d'incarnation!");
        // The design text "0\r\n", a reset "0" and the empty text left by copying from an empty
        // list all count as not computed.
        QTest::newRow("design text") << "0\r\n" << notComputed;
        QTest::newRow("reset") << "0" << notComputed;
        QTest::newRow("empty, from an empty study list") << "" << notComputed;
        // 3000000000 is beyond the 32-bit signed maximum of 2147483647, so it gets the too-large
        // message.
        QTest::newRow("beyond 32 bits") << "3000000000"
                                        << "Le nombre d'incarnation est trop grand pour être calculé !";
    }
    void sphereButtonRefusesAnIncarnationNumberItCannotUse()
    {
        QFETCH(QString, incarnation);
        QFETCH(QString, message);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // Letters and cells set beforehand show that a refusal overwrites nothing.
        w->setText(QStringLiteral("txtorv1"), QStringLiteral("k"));
        w->setText(QStringLiteral("txttet1"), QStringLiteral("9"));
        w->setText(QStringLiteral("txtnumincarn"), incarnation);
        settle();
        sandbox.dialogs.clear();
        w->button(QStringLiteral("Command5"))->click();
        settle();
        QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({"beep", box(48, Info, message)}));
        // Every refusal beeps, shows its box and moves the focus to the family name.
        QCOMPARE(focusName(), QStringLiteral("txtnom"));
        QCOMPARE(w->text(QStringLiteral("txtorv1")), QStringLiteral("k"));
        QCOMPARE(w->text(QStringLiteral("txttet1")), QStringLiteral("9"));
    }

    void negativeIncarnationNumberEmptiesTheLettersWithoutAKey()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        for (int k = 1; k <= 10; ++k)
            w->setText(QStringLiteral("txtorv%1").arg(k), QStringLiteral("k"));
        w->setText(QStringLiteral("txtnumincarn"), QStringLiteral("-7"));
        click(w, QStringLiteral("Command5"));
        // Keter: 10 x -7 + 3 x -7 = -91, remainder -3: no letter, and no earlier letter kept.
        QCOMPARE(w->text(QStringLiteral("txtovd1")), QStringLiteral("-3"));
        QCOMPARE(w->text(QStringLiteral("txtorv1")), QString());
        // Binah: its own cell is 0, its neighbours t9 and t10 hold -7: 10 x -14 = -140, remainder -8.
        QCOMPARE(w->text(QStringLiteral("txtovd2")), QStringLiteral("-8"));
        QCOMPARE(w->text(QStringLiteral("txtorv2")), QString());
    }

    void rootsGoToTheInterpretationWindow()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        sandbox.dialogs.clear();
        // The roots button before any letters beeps, shows its box and moves the focus to the
        // sphere button. The interpretation window stays hidden.
        click(w, QStringLiteral("Command4"));
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({"beep", box(0, Info, "Les Orvandel ne sont pas calculées!")}));
        QCOMPARE(focusName(), QStringLiteral("Command5"));
        auto *roots = Forms::get<InterpretationWindow>();
        QVERIFY(!roots->isVisible());

        computeDupont(w);
        click(w, QStringLiteral("Command5"));
        click(w, QStringLiteral("Command4"));
        QVERIFY(roots->isVisible());
        // The interpretation window heads the roots with the first name, two blanks and the family
        // name.
        QCOMPARE(roots->txtnom3()->text(), QStringLiteral("Marie  DUPONT"));
        QStringList life, matter;
        for (int n = 1; n <= 22; ++n) {
            life << roots->txtcanv(n)->text();
            matter << roots->txtcanm(n)->text();
        }
        // The same 22 roots of 4666 as the rules test computes from the channel table.
        QCOMPARE(life, QStringList({"b a", "i b", "i a", "x b", "l x", "l i", "d l", "d a", "d b", "d i", "d x",
                                    "c d", "c x", "r c", "r l", "r d", "i r", "i d", "i c", "b i", "b c", "b r"}));
        QCOMPARE(matter, QStringList({"e w", "p e", "p w", "d e", "y d", "y p", "z y", "z w", "z e", "z p", "z d",
                                      "n z", "n d", "b n", "b y", "b z", "p b", "p z", "p n", "r p", "r n", "r b"}));

        // Hidden again, the window comes back with the next click.
        roots->hideForm();
        // A hidden interpretation window is shown again by the next click.
        click(w, QStringLiteral("Command4"));
        QVERIFY(roots->isVisible());

        // Only the first sphere letter is tested: empty matter letters give single blanks.
        for (int k = 1; k <= 10; ++k)
            w->setText(QStringLiteral("txtmat%1").arg(k), QString());
        click(w, QStringLiteral("Command4"));
        // Once the matter letters are emptied, channel 7 is a single blank. The blank between the
        // two empty sides is kept.
        QCOMPARE(roots->txtcanm(7)->text(), QStringLiteral(" "));
    }

    void newStudyClearsTheWindow()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        w->findChild<OptionButton *>(QStringLiteral("Option1(0)"))->select();
        computeDupont(w);
        click(w, QStringLiteral("Command5"));
        // Disables the incarnation button to show that a new study enables it again.
        w->button(QStringLiteral("Command3"))->setEnabled(false);
        click(w, QStringLiteral("Command2"));
        for (const char *name : {"txtnom", "txtprénom(0)", "txtjour", "txtmois", "txtan", "txtheur", "txtmin",
                                 "txtlieu", "txttet1", "txtovd1", "txtorv1", "txtmat10"})
            QCOMPARE(w->text(QString::fromUtf8(name)), QString());
        // The numbers go to a plain "0", not the design "0\r\n".
        QCOMPARE(partNumbers(w), QStringList({"0", "0", "0", "0", "0", "0", "0"}));
        QVERIFY(w->button(QStringLiteral("Command3"))->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("txtnom"));
        // "Oui" stays selected, and the first names stay visible.
        QVERIFY(w->findChild<QRadioButton *>(QStringLiteral("Option1(0)"))->isChecked());
        QVERIFY(w->box(QStringLiteral("txtprénom(1)"))->isVisible());
    }

    void closingUnloadsTheAuxiliaryWindowsAndShowsHome_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("return button") << "Command6";
        QTest::newRow("escape while typing") << "escape";
        QTest::newRow("quit menu") << "fmnuexit";
        QTest::newRow("close box") << "close";
    }
    void closingUnloadsTheAuxiliaryWindowsAndShowsHome()
    {
        QFETCH(QString, how);
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // Typing first, so the Escape below is pressed inside a box that is being edited.
        typeInto(w, QStringLiteral("txtnom"), QStringLiteral("DUPONT"));
        if (how == QLatin1String("Command6"))
            click(w, how);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(w->box(QStringLiteral("txtnom"))->editor(), Qt::Key_Escape);
        else if (how == QLatin1String("fmnuexit"))
            menuAction(w, how)->trigger();
        else
            w->close();
        settle();
        // Every way of closing unloads the window and its five companions and shows the home
        // screen, without ending the application.
        QVERIFY(!Forms::isLoaded<ModernStudyWindow>());
        QVERIFY(!Forms::isLoaded<AboutBox>());
        QVERIFY(!Forms::isLoaded<InterpretationWindow>());
        QVERIFY(!Forms::isLoaded<ModernStudyList>());
        QVERIFY(!Forms::isLoaded<StatePlaceChooser>());
        QVERIFY(!Forms::isLoaded<PlaceChooser>());
        QVERIFY(Forms::get<HomeScreen>()->isVisible());
        QVERIFY(!sandbox.ended);

        // Opening again brings back the design values.
        ModernStudyWindow *again = openModernWindow(sandbox);
        QCOMPARE(again->text(QStringLiteral("txtnom")), QString());
        // A new window starts again from the design texts, "0\r\n" in the day number included.
        QCOMPARE(again->text(QStringLiteral("txtnumjour")), QStringLiteral("0\r\n"));
    }

    void instructionsShowSixLines()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        menuAction(w, QStringLiteral("mnuinstr"))->trigger();
        // The six lines are joined by "\n\r\n\r", compared exactly as shown.
        const QString sep = QStringLiteral("\n\r\n\r");
        const QString expected =
            QStringLiteral("Le nom et le prénom peuvent être inscrits indifféremment en minuscules ou en majuscules.")
            + sep + QStringLiteral("la lettre è (minuscule ou majuscule) ne peut être utilisée.") + sep
            + QStringLiteral("L'année doit comporter quatre chiffres.") + sep
            + QStringLiteral("Le lieu de naissance sera choisi dans la liste.") + sep
            + QStringLiteral("Pour démarrer une nouvelle étude, utilisez le bouton Nouvelle étude.") + sep
            + QStringLiteral("Pour tous détails, et pour l'interprétation, consultez l'aide.");
        QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({box(64, QStringLiteral("INSTRUCTIONS"), expected)}));
    }

    void printMenuNeedsTheLetters()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // Moving the focus away from the family name shows that the refusal brings it back.
        focusOn(w->box(QStringLiteral("txtjour")));
        menuAction(w, QStringLiteral("fmnuprint"))->trigger();
        settle();
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({"beep", box(48, Info,
                                          "Vous devez calculer les Orvandel avant de pouvoir enimprimer l'étude!")}));
        QCOMPARE(focusName(), QStringLiteral("txtnom"));

        // No printer dialog is opened without letters.
        QCOMPARE(sandbox.printer.dialogsShown, 0);

        // With the letters computed, the printer dialog comes; cancelled here.
        computeDupont(w);
        click(w, QStringLiteral("Command5"));
        sandbox.dialogs.clear();
        menuAction(w, QStringLiteral("fmnuprint"))->trigger();
        settle();
        // With letters, the printer dialog opens once. The sandbox cancels it, and the
        // cancellation box follows.
        QCOMPARE(sandbox.printer.dialogsShown, 1);
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({box(48, QStringLiteral("ANNULATION"), "Vous avez annulé l'impression!")}));
        // Cancelling printing leaves the letters in place.
        QCOMPARE(w->text(QStringLiteral("txtorv1")), QStringLiteral("a"));
    }

    void helpMenuOpensTheModernHelpFile()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        // Missing from the current folder: reported, and the window carries on.
        menuAction(w, QStringLiteral("mnuaid"))->trigger();
        QCOMPARE(sandbox.dialogs.boxes().size(), 1);
        QVERIFY(sandbox.dialogs.boxes().first().text.contains(QStringLiteral("« mirasol3.hlp »")));
        // Closes any help window that may have opened, so the second attempt starts from none.
        closeHelpWindow();

        // Copies the help file into the sandbox, so the second attempt finds it.
        QVERIFY(QFile::copy(runFolder() + QStringLiteral("/mirasol3.hlp"), sandbox.file(QStringLiteral("mirasol3.hlp"))));
        sandbox.dialogs.clear();
        menuAction(w, QStringLiteral("mnuaid"))->trigger();
        settle();
        QVERIFY(sandbox.dialogs.entries.isEmpty());
        // The second attempt shows the help window with no dialog.
        QVERIFY(helpWindow() && helpWindow()->isVisible());
        closeHelpWindow();
    }

    void aboutMenuShowsTheAboutBox()
    {
        Sandbox sandbox;
        ModernStudyWindow *w = openModernWindow(sandbox);
        menuAction(w, QStringLiteral("mnuaprop"))->trigger();
        // The about box is loaded hidden at opening; the menu action shows it.
        QVERIFY(Forms::get<AboutBox>()->isVisible());
    }
};

// Runs the slots under a `QApplication`, since the windows are real widgets.
QTEST_MAIN(ModernWindowTest)
#include "tst_modern_window.moc"
