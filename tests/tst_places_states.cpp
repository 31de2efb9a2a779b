// The U.S.-state place chooser: shown by the country chooser on "USA", the
// hand-over and its remembered state, going back to the countries, and
// places made from a West longitude (tst_places_saving saves them).

#include "tst_places_world.h"

#include "SqlFixture.h"

#include <QGroupBox>

using namespace orv;
using namespace orv::test;

// Each slot drives the state chooser through PlaceWorld: it writes the remembered country and
// state into the settings, shows the country chooser, which brings up the state chooser, then
// clicks controls and checks the windows, the remembered keys, the message boxes and what is
// written into the study window's place boxes.
class StatePlaceChooserTest : public QObject {
    Q_OBJECT

private slots:
    void okHandsOverAndRemembersState();
    void okAfterCountriesClosedRemembersState();
    void everyActivationReturnsToRequestedState();
    void backToCountriesShowsFrance();
    void calculationCountsWest_data();
    void calculationCountsWest();
    void ouestStaysSelectedAndIsNotConsulted_data();
    void ouestStaysSelectedAndIsNotConsulted();
    void returnButtonHandsOverAndClosesBothChoosers();
    void countriesShownAgainAfterUserSaveAreReset();
    void missingStateDatabaseIsReportedWhenAskedFor();
    void failingStateFileIsToldOnceAsItIs_data();
    void failingStateFileIsToldOnceAsItIs();
};

void StatePlaceChooserTest::okHandsOverAndRemembersState()
{
    PlaceWorld world;
    // An empty state still shows the state chooser; the list of states (List1) appears only once
    // Label6 is clicked, and the fixture gives it exactly three entries.
    StatePlaceChooser *states = world.showStates(QString());
    clickLabel(states, QStringLiteral("Label6"));
    QVERIFY(child<QWidget>(states, QStringLiteral("List1"))->isVisible());
    QCOMPARE(listEntries(states, QStringLiteral("List1")),
             (QStringList{QStringLiteral("Alabama"), QStringLiteral("Alaska"), QStringLiteral("New York")}));
    // Index 2 is "New York"; picking it retitles the window, fills Text8 and switches the data
    // control's record source to that state's table.
    child<ListBox>(states, QStringLiteral("List1"))->setListIndex(2);
    QCOMPARE(states->windowTitle(), QStringLiteral("U.S.A  -  New York"));
    QCOMPARE(box(states, QStringLiteral("Text8"))->text(), QStringLiteral("New York"));
    QCOMPARE(data(states)->recordSource(), QStringLiteral("New York"));
    // Buffalo, 78.9° West: band 16 of the West table.
    QCOMPARE(box(states, QStringLiteral("txtlieu"))->text(), QStringLiteral("Buffalo"));
    // Clearing the record here leaves only what Command1 hands over for the comparison below, in
    // the order written: number first, then name.
    world.writes.clear();
    click(states, QStringLiteral("Command1"));
    QCOMPARE(world.writes, (QStringList{QStringLiteral("txtnumlieu=130"), QStringLiteral("txtlieu=Buffalo")}));
    QVERIFY(!states->isVisible());
    // Command1 unloads the country chooser as well, and stores "USA" under the table key and the
    // chosen state under table2, the same two keys setRemembered writes.
    QVERIFY(!Forms::isLoaded<PlaceChooser>());
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table")), QStringLiteral("USA"));
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table2")), QStringLiteral("New York"));

    // The next opening comes back to that state.
    world.showCountries();
    // Showing the country chooser again reads those keys back, so the state chooser's List2 holds
    // only the remembered state.
    QCOMPARE(listEntries(world.states(), QStringLiteral("List2")), QStringList{QStringLiteral("New York")});
}

// Same hand-over as the test above, but after the country chooser was closed by its close box: the
// remembered country must still read "USA" both after the close and after Command1.
void StatePlaceChooserTest::okAfterCountriesClosedRemembersState()
{
    PlaceWorld world;
    StatePlaceChooser *states = world.showStates(QStringLiteral("Alaska"));
    // The user closes the country chooser with its close box, then picks a
    // place in the state chooser still open.
    Forms::get<PlaceChooser>()->close();
    settle();
    QVERIFY(!Forms::isLoaded<PlaceChooser>());
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table")), QStringLiteral("USA"));
    // showForm brings the state chooser back to the front; settle lets its activation run before
    // the clicks.
    states->showForm();
    settle();
    clickLabel(states, QStringLiteral("Label6"));
    child<ListBox>(states, QStringLiteral("List1"))->setListIndex(2);
    click(states, QStringLiteral("Command1"));
    QCOMPARE(world.writes, (QStringList{QStringLiteral("txtnumlieu=130"), QStringLiteral("txtlieu=Buffalo")}));
    QVERIFY(!Forms::isLoaded<PlaceChooser>());
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table")), QStringLiteral("USA"));
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table2")), QStringLiteral("New York"));
}

void StatePlaceChooserTest::everyActivationReturnsToRequestedState()
{
    PlaceWorld world;
    StatePlaceChooser *states = world.showStates(QStringLiteral("Alaska"));
    clickLabel(states, QStringLiteral("Label6"));
    child<ListBox>(states, QStringLiteral("List1"))->setListIndex(0);
    // Command2 opens the creation panel (Frame2), so that the reactivation below can be seen to
    // close it.
    click(states, QStringLiteral("Command2"));
    QVERIFY(child<QGroupBox>(states, QStringLiteral("Frame2"))->isVisible());

    // Showing the study window takes the state chooser out of the front; List2 is empty meanwhile,
    // and the next activation must rebuild everything from the remembered "Alaska", not from the
    // Alabama picked in List1.
    world.study()->showForm();
    QVERIFY(listEntries(states, QStringLiteral("List2")).isEmpty());
    states->showForm();
    settle();
    QCOMPARE(states->windowTitle(), QStringLiteral("U.S.A"));
    QCOMPARE(listEntries(states, QStringLiteral("List2")), QStringList{QStringLiteral("Alaska")});
    QCOMPARE(data(states)->recordSource(), QStringLiteral("Alaska"));
    QVERIFY(!child<QWidget>(states, QStringLiteral("List1"))->isVisible());
    QVERIFY(!child<QGroupBox>(states, QStringLiteral("Frame2"))->isVisible());
    // With the panel closed the window sits twips(330) below the centred top; with the panel open
    // (see calculationCountsWest) it sits exactly centred.
    QCOMPARE(states->y(), centredTop(states, twips(330)));
}

void StatePlaceChooserTest::backToCountriesShowsFrance()
{
    PlaceWorld world;
    StatePlaceChooser *states = world.showStates(QStringLiteral("Alaska"));
    // Command3 goes back to the countries: the state chooser hides and the country chooser shows
    // the France table with Text11 at "1", while Text9 keeps the remembered state.
    click(states, QStringLiteral("Command3"));
    auto *countries = Forms::get<PlaceChooser>();
    QVERIFY(!states->isVisible());
    QVERIFY(countries->isVisible());
    QCOMPARE(countries->Text11()->text(), QStringLiteral("1"));
    QCOMPARE(countries->Text7()->text(), QStringLiteral("France"));
    QCOMPARE(data(countries)->recordSource(), QStringLiteral("France"));
    // The remembered state is kept, and France stays until the chooser unloads.
    QCOMPARE(countries->Text9()->text(), QStringLiteral("Alaska"));
    // Selecting Belgique and then leaving and reactivating the chooser still leaves the record
    // source on France.
    countries->selectTable(QStringLiteral("Belgique"));
    world.study()->showForm();
    countries->showForm();
    settle();
    QCOMPARE(data(countries)->recordSource(), QStringLiteral("France"));
}

// Each row is a West longitude typed as degrees and minutes, the number Command6 must leave in
// Text2, and whether an error box refuses it; minutes above 59 are taken, as the 3300' row shows.
void StatePlaceChooserTest::calculationCountsWest_data()
{
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("refused");
    QTest::newRow("77° 2': band 16") << "77" << "2" << "130" << false;
    QTest::newRow("0° 3300': band 11") << "0" << "3300" << "20" << false;
    QTest::newRow("180° 30' refused") << "180" << "30" << "" << true;
    QTest::newRow("0° 0': no band empties the number") << "0" << "0" << "" << false;
}

void StatePlaceChooserTest::calculationCountsWest()
{
    QFETCH(QString, degrees);
    QFETCH(QString, minutes);
    QFETCH(QString, number);
    QFETCH(bool, refused);
    PlaceWorld world;
    StatePlaceChooser *states = world.showStates(QStringLiteral("Alabama"));
    // Opening the panel retitles the window with "Utilisateur", centres it, and offers only the
    // West option (Option2), already checked.
    click(states, QStringLiteral("Command2"));
    QCOMPARE(states->windowTitle(), QStringLiteral("U.S.A  -  Utilisateur"));
    QCOMPARE(states->y(), centredTop(states));
    QVERIFY(child<OptionButton>(states, QStringLiteral("Option2"))->isChecked());
    QVERIFY(!states->findChild<QWidget *>(QStringLiteral("Option1")));
    // Text2 starts at 999 so that an emptied number, or one left as it was, is told apart from a
    // computed one.
    box(states, QStringLiteral("Text2"))->setText(QStringLiteral("999"));
    box(states, QStringLiteral("Text3"))->setText(degrees);
    box(states, QStringLiteral("Text4"))->setText(minutes);
    world.sandbox.dialogs.clear();
    click(states, QStringLiteral("Command6"));
    QCOMPARE(box(states, QStringLiteral("Text2"))->text(), number);
    // This window's number box is not mirrored into the grid's boxes: they
    // keep Birmingham's number (86.8° West, band 18).
    QCOMPARE(box(states, QStringLiteral("txtnum"))->text(), QStringLiteral("47"));
    const auto boxes = world.sandbox.dialogs.boxes();
    // Only the refused row raises a box, and it empties both the degrees and the minutes; the 0°
    // 0' row empties the number with no box at all.
    QCOMPARE(boxes.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(boxes[0].text, QStringLiteral("Vous ne pouvez pas entrer une valeur supérieure à 180°"));
        QCOMPARE(boxes[0].title, Erreur);
        QCOMPARE(box(states, QStringLiteral("Text3"))->text(), QString());
        QCOMPARE(box(states, QStringLiteral("Text4"))->text(), QString());
    }
}

void StatePlaceChooserTest::ouestStaysSelectedAndIsNotConsulted_data()
{
    // Each row touches Ouest in one way before the same 77° 2' calculation; only the program's
    // setChecked(false) unchecks it, while a click or Space on the lone checked option leaves it
    // checked.
    QTest::addColumn<QString>("touch"); // what is done to "Ouest" before the calculation
    QTest::addColumn<bool>("selectedAfter");
    QTest::newRow("clicked") << "click" << true;
    QTest::newRow("Space pressed on it") << "space" << true;
    QTest::newRow("cleared by the program") << "clear" << false;
}

// The window's lone option "Ouest" stays selected when the user clicks it,
// and the calculation counts West whatever it holds, without asking for an
// orientation.
void StatePlaceChooserTest::ouestStaysSelectedAndIsNotConsulted()
{
    QFETCH(QString, touch);
    QFETCH(bool, selectedAfter);
    PlaceWorld world;
    StatePlaceChooser *states = world.showStates(QStringLiteral("Alabama"));
    click(states, QStringLiteral("Command2"));
    auto *ouest = child<OptionButton>(states, QStringLiteral("Option2"));
    QVERIFY(ouest->isChecked());
    if (touch == QLatin1String("click")) {
        QTest::mouseClick(ouest, Qt::LeftButton);
    } else if (touch == QLatin1String("space")) {
        ouest->setFocus();
        QTest::keyClick(ouest, Qt::Key_Space);
    } else {
        ouest->setChecked(false);
    }
    QCOMPARE(ouest->isChecked(), selectedAfter);
    box(states, QStringLiteral("Text3"))->setText(QStringLiteral("77"));
    box(states, QStringLiteral("Text4"))->setText(QStringLiteral("2"));
    world.sandbox.dialogs.clear();
    click(states, QStringLiteral("Command6"));
    // Even with Ouest unchecked no box asks for an orientation, and 77° 2' still gives 130, the
    // same number as the matching row of calculationCountsWest.
    QCOMPARE(world.sandbox.dialogs.boxes().size(), 0);
    QCOMPARE(box(states, QStringLiteral("Text2"))->text(), QStringLiteral("130"));
}

void StatePlaceChooserTest::returnButtonHandsOverAndClosesBothChoosers()
{
    PlaceWorld world;
    StatePlaceChooser *states = world.showStates(QStringLiteral("Alaska"));
    click(states, QStringLiteral("Command2"));
    world.sandbox.dialogs.clear();
    // Command4 with the panel still empty is refused with one box asking for the place, and
    // nothing is written.
    click(states, QStringLiteral("Command4"));
    QCOMPARE(world.sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(world.sandbox.dialogs.boxes()[0].text, QStringLiteral("Vous devez entrer le lieu."));
    box(states, QStringLiteral("Text1"))->setText(QStringLiteral("Trailhead"));
    box(states, QStringLiteral("Text2"))->setText(QStringLiteral("130"));
    // With name and number filled, Command4 writes both into the study window, hides the state
    // chooser and unloads the country chooser, without storing the place in the state table.
    click(states, QStringLiteral("Command4"));
    QCOMPARE(world.writes, (QStringList{QStringLiteral("txtnumlieu=130"), QStringLiteral("txtlieu=Trailhead")}));
    QVERIFY(!states->isVisible());
    QVERIFY(!Forms::isLoaded<PlaceChooser>());
    // The remembered state is the one the chooser held, not updated here.
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table2")), QStringLiteral("Alaska"));
    QVERIFY(!PlaceWorld::storedNames(QStringLiteral("usa.mdb"), QStringLiteral("Alaska")).contains("Trailhead"));
}

void StatePlaceChooserTest::countriesShownAgainAfterUserSaveAreReset()
{
    PlaceWorld world;
    StatePlaceChooser *states = world.showStates(QStringLiteral("Alaska"));
    auto *countries = Forms::get<PlaceChooser>();
    // The user went to the study window and came back to the state chooser,
    // so hiding it after the save brings the study window forward.
    world.study()->showForm();
    states->showForm();
    settle();
    click(states, QStringLiteral("Command2"));
    box(states, QStringLiteral("Text1"))->setText(QStringLiteral("Trailhead"));
    box(states, QStringLiteral("Text2"))->setText(QStringLiteral("45"));
    // The queued No answers the save question, so the place goes to the user table: the country
    // chooser's Text7 switches to Utilisateur and the state chooser hides.
    world.sandbox.dialogs.queueAnswer(AnswerNo);
    click(states, QStringLiteral("Command7"));
    QCOMPARE(countries->Text7()->text(), QStringLiteral("Utilisateur"));
    QVERIFY(!states->isVisible());

    // The place button shows the country chooser: its activation resets it to
    // the remembered country, which opens the state chooser again.
    countries->showForm();
    settle();
    // The country chooser comes back on USA rather than Utilisateur, so saving to the user table
    // left the remembered country at USA.
    QCOMPARE(countries->Text7()->text(), QStringLiteral("USA"));
    QCOMPARE(data(countries)->recordSource(), QStringLiteral("USA"));
    QVERIFY(states->isVisible());
}

void StatePlaceChooserTest::missingStateDatabaseIsReportedWhenAskedFor()
{
    PlaceWorld world;
    // Removing usa.mdb after PlaceWorld built it, then remembering USA with Alaska, makes the
    // country chooser reach for the missing state file as soon as it shows.
    QVERIFY(QFile::remove(world.sandbox.file(QStringLiteral("usa.mdb"))));
    PlaceWorld::setRemembered(QStringLiteral("USA"), QStringLiteral("Alaska"));
    PlaceChooser *countries = world.showCountries();
    const auto boxes = world.sandbox.dialogs.boxes();
    // One error box joins the file-level message and its cause with a blank line; the state
    // chooser stays hidden, the country chooser stays shown, and the program does not end.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Le fichier des lieux « usa.mdb » ne peut pas être ouvert : aucun lieu "
                                           "ne peut être choisi pour le moment.\n\n"
                                           "Le fichier « usa.mdb » est introuvable."));
    QCOMPARE(boxes[0].title, Erreur);
    QVERIFY(!world.states()->isVisible());
    QVERIFY(countries->isVisible());
    QVERIFY(!Forms::hasEnded());
}

void StatePlaceChooserTest::failingStateFileIsToldOnceAsItIs_data()
{
    // Each row pairs a FileFault kind with the cause text expected after the list-level message.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("cause");
    QTest::newRow("locked") << "locked"
                            << "Le fichier « usa.mdb » est utilisé par un autre programme, qui le tient verrouillé : "
                               "fermez ce programme, puis recommencez.";
    QTest::newRow("overwritten") << "overwritten"
                                 << "Le fichier « usa.mdb » est endommagé ou n'est pas une base de données.";
}

// "usa.mdb" fails after the state chooser opened it: the remembered state is
// not taken for a missing one (no fall-back to Alabama), the file's failure
// is told once, after one wait at most for a lock, and the window stays.
void StatePlaceChooserTest::failingStateFileIsToldOnceAsItIs()
{
    QFETCH(QString, fault);
    QFETCH(QString, cause);
    PlaceWorld world;
    PlaceWorld::setRemembered(QStringLiteral("USA"), QStringLiteral("New York"));
    // Loading the choosers before the fault is applied makes the fault strike a file the state
    // chooser has already opened, not one missing from the start.
    world.countries();
    StatePlaceChooser *states = world.states();
    FileFault spoilt(world.sandbox.file(QStringLiteral("usa.mdb")), fault);
    QVERIFY(spoilt.applied());

    // Reactivation reads New York again; the bound of twice LockWaitMs lets one wait for the lock
    // pass but not two.
    const qint64 waited = millisecondsTaken([&world] { world.showCountries(); });
    QVERIFY2(waited < 2 * LockWaitMs, qPrintable(QStringLiteral("%1 ms").arg(waited)));

    const auto boxes = world.sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, "La liste « New York » n'a pas pu être ouverte.\n\n" + cause);
    QCOMPARE(boxes[0].title, Erreur);
    QCOMPARE(boxes[0].style, int(MsgWarning));
    QVERIFY(states->isVisible());
    QCOMPARE(listEntries(states, QStringLiteral("List2")), QStringList{QStringLiteral("New York")});
    QCOMPARE(box(states, QStringLiteral("Text8"))->text(), QStringLiteral("New York"));
    // The window keeps New York as its state, with no rows read, rather than falling back to
    // another state.
    QCOMPARE(data(states)->rowCount(), 0);

    // Once the file is mended, picking index 1 (Alaska) reads again with no box and shows
    // Anchorage, so the earlier failure does not block later reads.
    QVERIFY(spoilt.mend());
    world.sandbox.dialogs.clear();
    child<ListBox>(states, QStringLiteral("List1"))->setListIndex(1);
    QVERIFY(world.sandbox.dialogs.boxes().isEmpty());
    QCOMPARE(box(states, QStringLiteral("txtlieu"))->text(), QStringLiteral("Anchorage"));
}

// QTEST_MAIN supplies main and the application object the widget windows need, then runs every
// private slot in declaration order, each _data slot feeding the test of the same name.
QTEST_MAIN(StatePlaceChooserTest)
#include "tst_places_states.moc"
