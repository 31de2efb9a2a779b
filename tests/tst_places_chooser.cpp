// The country place chooser: showing the remembered table, handing a place
// over to the modern study window and creating a place from its longitude
// (tst_places_saving saves it), against fixture place databases made by the
// setup builders.

#include "tst_places_world.h"

#include "SqlFixture.h"

#include <QGroupBox>

using namespace orv;
using namespace orv::test;

namespace {
// Title expected on every information box in these tests; error boxes carry Erreur instead.
const QString Information = QStringLiteral("Information");
// The fixture's France, in table order, and the numbers of its first place.
const QStringList FrancePlaces = {QStringLiteral("Bordeaux"), QStringLiteral("Brest"), QStringLiteral("Lyon"),
                                  QStringLiteral("Marseille"), QStringLiteral("Paris"), QStringLiteral("Valence")};
// France with 300 hamlets after the fixture's places: more than a screenful,
// and more than the rows read at once.
QString addHamlets(const PlaceWorld &world)
{
    // Adds 300 hamlets to the France table of the sandbox's villes.mdb; callers expect an empty
    // string back on success.
    return test::addHamlets(world.sandbox.file(QStringLiteral("villes.mdb")), QStringLiteral("France"), 300);
}
} // namespace

// Each slot builds its own PlaceWorld. Its sandbox.dialogs collects the message boxes shown, and
// its writes list the values handed to the study window; the chooser's children are found by their
// object names.
class PlaceChooserTest : public QObject {
    Q_OBJECT

private slots:
    void firstShowingShowsFrance();
    void okHandsOverNumberThenNameAndRemembersTable();
    void activationShowsRememberedTable_data();
    void activationShowsRememberedTable();
    void unloadBeforeAnyShowingKeepsSettings();
    void unloadAfterFailedShowingKeepsSettings();
    void clickOnSelectedEntryShowsItsTable();
    void tableChosenInListIsRememberedAtUnload();
    void remembereUsaOpensStateChooser_data();
    void remembereUsaOpensStateChooser();
    void listClickOnUsaOpensStateChooserOnAlabama();
    void calculationGivesBandNumber_data();
    void calculationGivesBandNumber();
    void returnButtonChecksThenHandsOverCreatedPlace();
    void panelOpensAndClosesKeepingEntries();
    void missingPlaceDatabaseIsReportedWhenAskedFor();
    void aLockedPlaceDatabaseIsWaitedForOnceWhenAskedForAgain();
    void unreadableTableFallsBackToFranceAndSaysSo();
    void failingFileIsToldOnceAsItIs_data();
    void failingFileIsToldOnceAsItIs();
    void missingFranceIsReported();
    void typingFindsAPlaceAnywhereInTheTable();
    void placesUnreadableWhileTheFileIsLockedAreToldOnce();
    void hoverCursorOnButtonsButSave();
};

void PlaceChooserTest::firstShowingShowsFrance()
{
    PlaceWorld world;
    // showCountries brings the chooser up, while countries alone only loads it, which the unload
    // and failure slots rely on.
    PlaceChooser *chooser = world.showCountries();
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->windowTitle(), QStringLiteral("LIEU DE NAISSANCE"));
    QCOMPARE(chooser->Text7()->text(), QStringLiteral("France"));
    QCOMPARE(box(chooser, QStringLiteral("Text8"))->text(), QStringLiteral("France"));
    QCOMPARE(listEntries(chooser, QStringLiteral("List2")), QStringList{QStringLiteral("France")});
    // At the first showing List1, the list of tables, is hidden and List2 shows the current table
    // alone; Frame2, the creation panel, stays closed.
    QVERIFY(!child<QWidget>(chooser, QStringLiteral("List1"))->isVisible());
    QVERIFY(child<QWidget>(chooser, QStringLiteral("List2"))->isVisible());
    QVERIFY(child<QWidget>(chooser, QStringLiteral("Label6"))->isVisible());
    QVERIFY(!child<QWidget>(chooser, QStringLiteral("Frame2"))->isVisible());
    QCOMPARE(data(chooser)->rowCount(), FrancePlaces.size());
    // Bordeaux lies 0.58° West: band 1 of the West table.
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), QStringLiteral("Bordeaux"));
    QCOMPARE(box(chooser, QStringLiteral("txtnum"))->text(), QStringLiteral("86"));
    // The state chooser's Text7 stays empty, since showing France never involves a state.
    QCOMPARE(world.states()->Text7()->text(), QString());
    QCOMPARE(chooser->y(), centredTop(chooser));
    // The list offers the database's tables, the user table among them.
    const QStringList tables = listEntries(chooser, QStringLiteral("List1"));
    QCOMPARE(tables, (QStringList{QStringLiteral("Belgique"), QStringLiteral("France"), QStringLiteral("Suisse"),
                                  QStringLiteral("USA"), QStringLiteral("Utilisateur")}));
    QVERIFY(world.sandbox.dialogs.entries.isEmpty());
}

void PlaceChooserTest::okHandsOverNumberThenNameAndRemembersTable()
{
    PlaceWorld world;
    PlaceChooser *chooser = world.showCountries();
    // Selecting Paris fills txtlieu at once, before any button is pressed.
    data(chooser)->setCurrentRow(FrancePlaces.indexOf(QStringLiteral("Paris")));
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), QStringLiteral("Paris"));
    world.writes.clear();
    click(chooser, QStringLiteral("Command1"));
    // The number is handed over before the name; 17 is band 1's East number, the same one the band
    // tests give for 2.35.
    QCOMPARE(world.writes, (QStringList{QStringLiteral("txtnumlieu=17"), QStringLiteral("txtlieu=Paris")}));
    // OK unloads the chooser and remembers the table shown; table2, the remembered state, stays
    // empty for a country.
    QVERIFY(!Forms::isLoaded<PlaceChooser>());
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table")), QStringLiteral("France"));
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table2")), QString());
}

void PlaceChooserTest::activationShowsRememberedTable_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("firstPlace");
    // Mode 0 in Text11 is a plain activation. Mode 1 means a return from the state chooser, and
    // the chooser then falls back to France whatever was remembered.
    QTest::newRow("remembered country") << "Belgique" << "0" << "Belgique" << "Brussels";
    QTest::newRow("remembered user table, empty") << "Utilisateur" << "0" << "Utilisateur" << "";
    // A name the database cannot show as a place table falls back to France without a message; so
    // do blanks and the engine's own schema table in any case.
    QTest::newRow("table gone: France without a word") << "Atlantide" << "0" << "France" << "Bordeaux";
    QTest::newRow("nine blanks: France") << "         " << "0" << "France" << "Bordeaux";
    QTest::newRow("the engine's schema table: France") << "sqlite_master" << "0" << "France" << "Bordeaux";
    QTest::newRow("the schema table in capitals: France") << "SQLITE_MASTER" << "0" << "France" << "Bordeaux";
    QTest::newRow("back from the states: France") << "Belgique" << "1" << "France" << "Bordeaux";
}

void PlaceChooserTest::activationShowsRememberedTable()
{
    QFETCH(QString, remembered);
    QFETCH(QString, mode);
    QFETCH(QString, shown);
    QFETCH(QString, firstPlace);
    PlaceWorld world;
    PlaceWorld::setRemembered(remembered, QString());
    // Text11 is set before showing because the activation reads it to pick the table.
    world.countries()->Text11()->setText(mode);
    PlaceChooser *chooser = world.showCountries();
    QCOMPARE(chooser->Text7()->text(), shown);
    QCOMPARE(box(chooser, QStringLiteral("Text8"))->text(), shown);
    QCOMPARE(listEntries(chooser, QStringLiteral("List2")), QStringList{shown});
    QCOMPARE(data(chooser)->recordSource(), shown);
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), firstPlace);
    QVERIFY(world.sandbox.dialogs.entries.isEmpty());
    // Only a remembered USA opens the state chooser, so it must stay hidden here.
    QVERIFY(!world.states()->isVisible());
}

void PlaceChooserTest::unloadBeforeAnyShowingKeepsSettings()
{
    PlaceWorld world;
    PlaceWorld::setRemembered(QStringLiteral("Belgique"), QStringLiteral("Alaska"));
    // Loading without showing, then unloading, must leave both remembered values as they were.
    world.countries();
    Forms::unload<PlaceChooser>();
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table")), QStringLiteral("Belgique"));
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table2")), QStringLiteral("Alaska"));

    // Once shown, the close box saves what the window holds.
    PlaceChooser *chooser = world.showCountries();
    // Text9 holds the state name. Closing after a showing saves it as table2, while table keeps
    // Belgique.
    chooser->Text9()->setText(QStringLiteral("New York"));
    chooser->close();
    settle();
    QVERIFY(!Forms::isLoaded<PlaceChooser>());
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table")), QStringLiteral("Belgique"));
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table2")), QStringLiteral("New York"));
    // Closing hands nothing to the study window, unlike OK.
    QVERIFY(world.writes.isEmpty());
}

void PlaceChooserTest::unloadAfterFailedShowingKeepsSettings()
{
    // false builds the world without villes.mdb, so the showing fails with one error box.
    PlaceWorld world(false);
    PlaceWorld::setRemembered(QStringLiteral("Belgique"), QStringLiteral("Alaska"));
    PlaceChooser *chooser = world.countries();
    world.study()->showForm();
    chooser->showForm();
    settle();
    QCOMPARE(world.sandbox.dialogs.boxes().size(), 1);
    // An unload after that failed showing must still leave both remembered values untouched.
    Forms::unload<PlaceChooser>();
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table")), QStringLiteral("Belgique"));
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table2")), QStringLiteral("Alaska"));
}

void PlaceChooserTest::clickOnSelectedEntryShowsItsTable()
{
    PlaceWorld world;
    PlaceChooser *chooser = world.showCountries();
    auto *list = child<ListBox>(chooser, QStringLiteral("List1"));
    // Opens the table list through Label6, then clicks the named entry through the list's viewport
    // as a user would.
    const auto clickEntry = [chooser, list](const QString &name) {
        clickLabel(chooser, QStringLiteral("Label6"));
        QListWidgetItem *item = list->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        settle();
    };
    clickEntry(QStringLiteral("Belgique"));
    QCOMPARE(data(chooser)->recordSource(), QStringLiteral("Belgique"));

    // The activation goes back to France; the list still has Belgique selected,
    // and a click on it shows that table again.
    world.study()->showForm();
    // Showing the chooser after the study window counts as an activation, which resets it to the
    // remembered France.
    chooser->showForm();
    settle();
    QCOMPARE(data(chooser)->recordSource(), QStringLiteral("France"));
    // Belgique is still the selected entry, yet the click must show its table even though the
    // selection does not change.
    clickEntry(QStringLiteral("Belgique"));
    QCOMPARE(data(chooser)->recordSource(), QStringLiteral("Belgique"));
    QCOMPARE(chooser->Text7()->text(), QStringLiteral("Belgique"));
    // The title adds the shown table after a separator of two spaces, a dash and two spaces.
    QCOMPARE(chooser->windowTitle(), QStringLiteral("LIEU DE NAISSANCE  -  Belgique"));
}

void PlaceChooserTest::tableChosenInListIsRememberedAtUnload()
{
    PlaceWorld world;
    PlaceChooser *chooser = world.showCountries();
    // Label6 swaps the single-entry List2 for the full table list List1.
    clickLabel(chooser, QStringLiteral("Label6"));
    QVERIFY(child<QWidget>(chooser, QStringLiteral("List1"))->isVisible());
    QVERIFY(!child<QWidget>(chooser, QStringLiteral("List2"))->isVisible());
    QVERIFY(!child<QWidget>(chooser, QStringLiteral("Label6"))->isVisible());
    chooser->selectTable(QStringLiteral("Belgique"));
    QCOMPARE(chooser->windowTitle(), QStringLiteral("LIEU DE NAISSANCE  -  Belgique"));
    QCOMPARE(chooser->Text7()->text(), QStringLiteral("Belgique"));
    QCOMPARE(box(chooser, QStringLiteral("Text8"))->text(), QStringLiteral("Belgique"));
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), QStringLiteral("Brussels"));
    // List2 keeps the remembered France until OK remembers Belgique.
    QCOMPARE(listEntries(chooser, QStringLiteral("List2")), QStringList{QStringLiteral("France")});

    // Going to the study window and back resets the window to the remembered table.
    world.study()->showForm();
    chooser->showForm();
    settle();
    QCOMPARE(chooser->Text7()->text(), QStringLiteral("France"));
    QVERIFY(!child<QWidget>(chooser, QStringLiteral("List1"))->isVisible());

    chooser->selectTable(QStringLiteral("Belgique"));
    world.writes.clear();
    click(chooser, QStringLiteral("Command1"));
    // Brussels is handed over with number 17, which is also a band 1 East number.
    QCOMPARE(world.writes, (QStringList{QStringLiteral("txtnumlieu=17"), QStringLiteral("txtlieu=Brussels")}));
    QCOMPARE(PlaceWorld::remembered(QStringLiteral("table")), QStringLiteral("Belgique"));

    // The next opening comes back to it.
    chooser = world.showCountries();
    // showCountries reloads the unloaded chooser, which opens on the newly remembered Belgique.
    QCOMPARE(data(chooser)->recordSource(), QStringLiteral("Belgique"));
}

void PlaceChooserTest::remembereUsaOpensStateChooser_data()
{
    QTest::addColumn<QString>("rememberedState");
    QTest::addColumn<QString>("shownState");
    QTest::addColumn<QString>("firstPlace");
    QTest::newRow("remembered state") << "New York" << "New York" << "Buffalo";
    // An empty, unknown or schema-table state name falls back to Alabama and its first place.
    QTest::newRow("no state yet: Alabama") << "" << "Alabama" << "Birmingham";
    QTest::newRow("state gone: Alabama") << "Atlantis" << "Alabama" << "Birmingham";
    QTest::newRow("the engine's schema table: Alabama") << "sqlite_master" << "Alabama" << "Birmingham";
}

void PlaceChooserTest::remembereUsaOpensStateChooser()
{
    QFETCH(QString, rememberedState);
    QFETCH(QString, shownState);
    QFETCH(QString, firstPlace);
    PlaceWorld world;
    PlaceWorld::setRemembered(QStringLiteral("USA"), rememberedState);
    PlaceChooser *chooser = world.showCountries();
    StatePlaceChooser *states = world.states();
    QVERIFY(states->isVisible());
    // The state chooser becomes the active window, above the country chooser.
    QCOMPARE(Forms::active(), states);
    QCOMPARE(states->windowTitle(), QStringLiteral("U.S.A"));
    QCOMPARE(listEntries(states, QStringLiteral("List2")), QStringList{shownState});
    QCOMPARE(box(states, QStringLiteral("Text8"))->text(), shownState);
    QCOMPARE(box(states, QStringLiteral("txtlieu"))->text(), firstPlace);
    // The states window is centred with an offset of 22 passed to centredTop, unlike the country
    // chooser.
    QCOMPARE(states->y(), centredTop(states, 22));
    // The country chooser shows its own table "USA", empty.
    QCOMPARE(data(chooser)->recordSource(), QStringLiteral("USA"));
    // The country chooser's own USA table has no rows; the places are read from the state chooser
    // instead.
    QCOMPARE(data(chooser)->rowCount(), 0);
    QVERIFY(world.sandbox.dialogs.entries.isEmpty());

    // OK of the country chooser on "USA" opens the states again, and hands nothing over.
    states->hideForm();
    world.writes.clear();
    // OK on USA reopens the states instead of handing a place over, and the chooser stays loaded.
    click(chooser, QStringLiteral("Command1"));
    QVERIFY(states->isVisible());
    QVERIFY(world.writes.isEmpty());
    QVERIFY(Forms::isLoaded<PlaceChooser>());
}

void PlaceChooserTest::listClickOnUsaOpensStateChooserOnAlabama()
{
    PlaceWorld world;
    PlaceWorld::setRemembered(QStringLiteral("France"), QStringLiteral("New York"));
    PlaceChooser *chooser = world.showCountries();
    // Choosing USA in the list opens the state chooser on Alabama even though New York is
    // remembered, so the remembered state is used only at activation.
    chooser->selectTable(QStringLiteral("USA"));
    settle();
    QCOMPARE(chooser->windowTitle(), QStringLiteral("LIEU DE NAISSANCE  -  USA"));
    StatePlaceChooser *states = world.states();
    QVERIFY(states->isVisible());
    QCOMPARE(states->Text7()->text(), QStringLiteral("Alabama"));
    QCOMPARE(listEntries(states, QStringLiteral("List2")), QStringList{QStringLiteral("Alabama")});
}

void PlaceChooserTest::calculationGivesBandNumber_data()
{
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("orientation"); // Option1, Option2 or none
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    // The two warnings: one for values above 180 and one for a missing East or West choice.
    const QString above = QStringLiteral("Vous ne pouvez pas entrer une valeur supérieure à 180°");
    const QString noOrientation = QStringLiteral("Vous n'avez pas entré l'orientation !");
    // Columns: degrees typed in Text3, minutes in Text4, the East (Option1) or West (Option2)
    // button, the decimal Text6 should show, the number in Text2 and txtnum, and the expected
    // message.
    QTest::newRow("45° 30' East: band 10") << "45" << "30" << "Option1" << "45,5" << "35" << "";
    QTest::newRow("45° 30' West: band 10") << "45" << "30" << "Option2" << "45,5" << "126" << "";
    QTest::newRow("45° East: upper bound in band 9") << "45" << "0" << "Option1" << "45" << "21" << "";
    QTest::newRow("45° West: upper bound in band 9") << "45" << "" << "Option2" << "45" << "58" << "";
    QTest::newRow("180° East: band 36") << "180" << "0" << "Option1" << "180" << "94" << "";
    QTest::newRow("179° 60' West: band 36") << "179" << "60" << "Option2" << "180" << "61" << "";
    // 3300/60 gives one unit above 55, which is written as 55. The band is that of 55, band 11
    // (37, 20), not band 12 (80, 48).
    QTest::newRow("0° 3300' East: 55 as written, band 11") << "0" << "3300" << "Option1" << "55" << "37" << "";
    QTest::newRow("0° 3300' West: 55 as written, band 11") << "0" << "3300" << "Option2" << "55" << "20" << "";
    // The comma ends the degrees, and 10 lies in band 2 (5, 10]. With a point, 10.5 lies in band 3
    // and is written back with a comma.
    QTest::newRow("10,5 reads 10: band 2") << "10,5" << "" << "Option1" << "10" << "50" << "";
    QTest::newRow("10.5 reads 10.5: band 3") << "10.5" << "" << "Option1" << "10,5" << "79" << "";
    // 180° 1' is 180.016666666667: the decimal is still shown, but the number is emptied and a
    // warning is shown.
    QTest::newRow("180° 1' refused") << "180" << "1" << "Option1" << "180,016666666667" << "" << above;
    QTest::newRow("0° 0': no band empties the number") << "0" << "0" << "Option1" << "0" << "" << "";
    QTest::newRow("-3°: no band empties the number") << "-3" << "" << "Option2" << "-3" << "" << "";
    // Without an orientation nothing is computed: the 999 typed beforehand stays in Text2, and the
    // entries stay too.
    QTest::newRow("no orientation: asked first") << "200" << "" << "none" << "200" << "999" << noOrientation;
    // 1E400 reads as infinity, so the inf row skips the decimal check and is refused as above 180.
    QTest::newRow("exponent beyond a double: refused") << "1E400" << "" << "Option2" << "inf" << "" << above;
}

void PlaceChooserTest::calculationGivesBandNumber()
{
    QFETCH(QString, degrees);
    QFETCH(QString, minutes);
    QFETCH(QString, orientation);
    QFETCH(QString, decimal);
    QFETCH(QString, number);
    QFETCH(QString, message);
    PlaceWorld world;
    PlaceChooser *chooser = world.showCountries();
    // Command2 opens the creation panel and shows its information box.
    click(chooser, QStringLiteral("Command2"));
    box(chooser, QStringLiteral("Text1"))->setText(QStringLiteral("Ailleurs"));
    box(chooser, QStringLiteral("Text2"))->setText(QStringLiteral("999"));
    box(chooser, QStringLiteral("Text3"))->setText(degrees);
    box(chooser, QStringLiteral("Text4"))->setText(minutes);
    if (orientation != QLatin1String("none"))
        child<OptionButton>(chooser, orientation)->select();
    // Clears that information box so that only the calculation's messages are counted.
    world.sandbox.dialogs.clear();
    click(chooser, QStringLiteral("Command6"));

    if (decimal != QLatin1String("inf"))
        QCOMPARE(box(chooser, QStringLiteral("Text6"))->text(), decimal);
    QCOMPARE(box(chooser, QStringLiteral("Text2"))->text(), number);
    // txtnum follows Text2, so both carry the same number.
    QCOMPARE(box(chooser, QStringLiteral("txtnum"))->text(), number);
    const auto boxes = world.sandbox.dialogs.boxes();
    if (message.isEmpty()) {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(box(chooser, QStringLiteral("Text3"))->text(), degrees);
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(boxes[0].style, int(MsgWarning));
    QCOMPARE(boxes[0].title, Erreur);
    // An emptied number marks a refusal: degrees and minutes are cleared and focus goes back to
    // Text3. Otherwise they stay and focus goes to the East button.
    const bool refused = number.isEmpty();
    QCOMPARE(box(chooser, QStringLiteral("Text3"))->text(), refused ? QString() : degrees);
    QCOMPARE(box(chooser, QStringLiteral("Text4"))->text(), refused ? QString() : minutes);
    QCOMPARE(box(chooser, QStringLiteral("Text1"))->text(), QStringLiteral("Ailleurs"));
    QCOMPARE(chooser->focusWidget(), refused ? box(chooser, QStringLiteral("Text3"))->editor()
                                             : child<QWidget>(chooser, QStringLiteral("Option1")));
}

void PlaceChooserTest::returnButtonChecksThenHandsOverCreatedPlace()
{
    PlaceWorld world;
    PlaceChooser *chooser = world.showCountries();
    click(chooser, QStringLiteral("Command2"));
    world.sandbox.dialogs.clear();

    // Command4 with no name asks for the place first and puts focus on Text1.
    click(chooser, QStringLiteral("Command4"));
    QCOMPARE(world.sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(world.sandbox.dialogs.boxes()[0].text, QStringLiteral("Vous devez entrer le lieu."));
    QCOMPARE(world.sandbox.dialogs.boxes()[0].title, Information);
    QCOMPARE(world.sandbox.dialogs.boxes()[0].style, int(MsgInformation));
    QCOMPARE(chooser->focusWidget(), box(chooser, QStringLiteral("Text1"))->editor());

    box(chooser, QStringLiteral("Text1"))->setText(QStringLiteral("Hameau"));
    // txtlieu follows Text1 as it is typed.
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), QStringLiteral("Hameau"));
    world.sandbox.dialogs.clear();
    // With a name but no number, it asks for the number and hands nothing over.
    click(chooser, QStringLiteral("Command4"));
    QCOMPARE(world.sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(world.sandbox.dialogs.boxes()[0].text, QStringLiteral("Vous devez calculer le nombre du lieu."));
    QCOMPARE(chooser->focusWidget(), box(chooser, QStringLiteral("Text2"))->editor());
    QVERIFY(world.writes.isEmpty());

    box(chooser, QStringLiteral("Text2"))->setText(QStringLiteral("130"));
    QCOMPARE(box(chooser, QStringLiteral("txtnum"))->text(), QStringLiteral("130"));
    click(chooser, QStringLiteral("Command4"));
    // With both filled in, the number and then the name are handed over. The chooser hides but
    // stays loaded, and the created place is stored in neither France nor Utilisateur.
    QCOMPARE(world.writes, (QStringList{QStringLiteral("txtnumlieu=130"), QStringLiteral("txtlieu=Hameau")}));
    QVERIFY(!chooser->isVisible());
    QVERIFY(Forms::isLoaded<PlaceChooser>());
    QVERIFY(!PlaceWorld::storedNames(QStringLiteral("villes.mdb"), QStringLiteral("France")).contains("Hameau"));
    QVERIFY(!PlaceWorld::storedNames(QStringLiteral("villes.mdb"), QStringLiteral("Utilisateur")).contains("Hameau"));
}

void PlaceChooserTest::panelOpensAndClosesKeepingEntries()
{
    PlaceWorld world;
    PlaceChooser *chooser = world.showCountries();
    // Height with the panel closed, used to measure how much the panel adds.
    const int collapsed = chooser->height();
    click(chooser, QStringLiteral("Command2"));
    const auto boxes = world.sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Pour créer un lieu Utilisateur, vous devez en connaître la longitude "
                                           "(vous pourrez la trouver sur un atlas par exemple)."));
    QCOMPARE(boxes[0].title, Information);
    QVERIFY(child<QGroupBox>(chooser, QStringLiteral("Frame2"))->isVisible());
    // The panel adds 7005 - 4440 = 2565 twips of height, converted to pixels by twips().
    QCOMPARE(chooser->height() - collapsed, twips(7005 - 4440));
    QCOMPARE(chooser->windowTitle(), QStringLiteral("LIEU DE NAISSANCE  -  Utilisateur"));
    QCOMPARE(chooser->y(), centredTop(chooser));
    // Focus goes to the name box Text1 when the panel opens.
    QCOMPARE(chooser->focusWidget(), box(chooser, QStringLiteral("Text1"))->editor());

    box(chooser, QStringLiteral("Text1"))->setText(QStringLiteral("Hameau"));
    // Command5 closes the panel, so the height and title come back, but the typed entries stay.
    click(chooser, QStringLiteral("Command5"));
    QVERIFY(!child<QGroupBox>(chooser, QStringLiteral("Frame2"))->isVisible());
    QCOMPARE(chooser->height(), collapsed);
    QCOMPARE(chooser->windowTitle(), QStringLiteral("LIEU DE NAISSANCE"));
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), QStringLiteral("Hameau"));
    click(chooser, QStringLiteral("Command2"));
    QCOMPARE(box(chooser, QStringLiteral("Text1"))->text(), QStringLiteral("Hameau"));

    // Every activation closes the panel; its entries stay.
    world.study()->showForm();
    chooser->showForm();
    settle();
    QVERIFY(!child<QGroupBox>(chooser, QStringLiteral("Frame2"))->isVisible());
    QCOMPARE(box(chooser, QStringLiteral("Text1"))->text(), QStringLiteral("Hameau"));
}

void PlaceChooserTest::missingPlaceDatabaseIsReportedWhenAskedFor()
{
    PlaceWorld world(false);
    // Loading alone shows no message even without the file; the report comes at the showing.
    PlaceChooser *chooser = world.countries();
    QVERIFY(world.sandbox.dialogs.boxes().isEmpty());
    world.study()->showForm();
    chooser->showForm();
    settle();
    const auto boxes = world.sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Le fichier des lieux « villes.mdb » ne peut pas être ouvert : aucun lieu "
                                           "ne peut être choisi pour le moment.\n\n"
                                           "Le fichier « villes.mdb » est introuvable."));
    QCOMPARE(boxes[0].title, Erreur);
    // After the report the chooser stays hidden, the study window becomes active again and the
    // program keeps running.
    QVERIFY(!chooser->isVisible());
    QCOMPARE(Forms::active(), world.study());
    QVERIFY(!Forms::hasEnded());

    // Once the file is there, the next request shows the places.
    QString error;
    // createVillesDatabase builds the place file from placeDataFolder(); the still-loaded chooser
    // is then shown again without a reload.
    QVERIFY(createVillesDatabase(world.sandbox.file(QStringLiteral("villes.mdb")), placeDataFolder(), true, &error));
    world.sandbox.dialogs.clear();
    chooser->showForm();
    settle();
    QVERIFY(world.sandbox.dialogs.boxes().isEmpty());
    QCOMPARE(data(chooser)->rowCount(), FrancePlaces.size());
    QVERIFY(listEntries(chooser, QStringLiteral("List1")).contains(QStringLiteral("Utilisateur")));
}

// The chooser unloads once it has handed a place over. When the place
// button asks for it again, another program holds the place database locked:
// the chooser opens the file as it loads and again as it shows, yet the
// button waits once for the lock and tells it once, and the chooser withdraws.
void PlaceChooserTest::aLockedPlaceDatabaseIsWaitedForOnceWhenAskedForAgain()
{
    // shortWait's isOneWait judges the elapsed time against the length of one lock wait.
    ShortLockWait shortWait;
    PlaceWorld world;
    // OK unloads the chooser, so the next request has to load it and show it anew.
    click(world.showCountries(), QStringLiteral("Command1"));
    QVERIFY(!Forms::isLoaded<PlaceChooser>());
    ModernStudyWindow *study = world.study();
    study->showForm();
    const QStringList date = {QStringLiteral("14"), QStringLiteral("07"), QStringLiteral("1985"), QStringLiteral("10"),
                              QStringLiteral("30")};
    const QStringList boxes = {QStringLiteral("txtjour"), QStringLiteral("txtmois"), QStringLiteral("txtan"),
                               QStringLiteral("txtheur"), QStringLiteral("txtmin")};
    for (int i = 0; i < boxes.size(); ++i)
        study->setText(boxes[i], date[i]);
    // FileLock holds villes.mdb for as long as it lives.
    FileLock lock(world.sandbox.file(QStringLiteral("villes.mdb")));
    QVERIFY(lock.held());
    world.sandbox.dialogs.clear();

    // Command8 is the study window's place button, and the whole click is timed.
    const qint64 waited = millisecondsTaken([study] { click(study, QStringLiteral("Command8")); });
    QVERIFY2(shortWait.isOneWait(waited), qPrintable(QStringLiteral("%1 ms").arg(waited)));
    const auto told = world.sandbox.dialogs.boxes();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].text, QStringLiteral("Le fichier des lieux « villes.mdb » ne peut pas être ouvert : aucun lieu ne "
                                          "peut être choisi pour le moment.\n\n")
                               + Locked);
    QCOMPARE(told[0].title, Erreur);
    // The chooser was loaded but not shown, and the study window stays active.
    QVERIFY(!Forms::get<PlaceChooser>()->isVisible());
    QCOMPARE(Forms::active(), study);
}

void PlaceChooserTest::unreadableTableFallsBackToFranceAndSaysSo()
{
    PlaceWorld world;
    // A table the place database lists but that cannot be read as a place table.
    QCOMPARE(makeSqlFile(QStringLiteral("villes.mdb"), {QStringLiteral("CREATE TABLE \"Atlantide\" (ville TEXT PRIMARY "
                                                                      "KEY, nombre TEXT) WITHOUT ROWID")}),
             QString());
    PlaceWorld::setRemembered(QStringLiteral("Atlantide"), QString());
    PlaceChooser *chooser = world.showCountries();
    const auto boxes = world.sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    // Only the start of the text is fixed; the cause that follows it is left open.
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral(
                 "La liste « Atlantide » n'a pas pu être ouverte. La liste « France » est affichée à la place.")),
             qPrintable(boxes[0].text));
    QCOMPARE(boxes[0].title, Erreur);
    QCOMPARE(chooser->Text7()->text(), QStringLiteral("France"));
    QCOMPARE(data(chooser)->recordSource(), QStringLiteral("France"));
    QCOMPARE(listEntries(chooser, QStringLiteral("List2")), QStringList{QStringLiteral("France")});
}

void PlaceChooserTest::failingFileIsToldOnceAsItIs_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("step");    // what the user does once the file fails
    QTest::addColumn<QString>("table");   // the table the step shows
    QTest::addColumn<QString>("current"); // the current table after the step
    QTest::addColumn<QString>("firstPlace");
    QTest::addColumn<QString>("cause");
    // A locked file gives the lock text; an overwritten, truncated, emptied or damaged one gives
    // the damage text followed by a period.
    QTest::newRow("locked, at the activation")
        << "locked" << "activation" << "Belgique" << "Belgique" << "Brussels" << Locked;
    QTest::newRow("overwritten, at the activation")
        << "overwritten" << "activation" << "Belgique" << "Belgique" << "Brussels"
        << Damaged + ".";
    QTest::newRow("truncated, at the activation")
        << "truncated" << "activation" << "Belgique" << "Belgique" << "Brussels"
        << Damaged + ".";
    QTest::newRow("emptied, at the activation")
        << "emptied" << "activation" << "Belgique" << "Belgique" << "Brussels" << Damaged + ".";
    QTest::newRow("the table's rows damaged, at the activation")
        << "table damaged" << "activation" << "Belgique" << "Belgique" << "Brussels"
        << Damaged + ".";
    QTest::newRow("overwritten, back from the states")
        << "overwritten" << "back from the states" << "France" << "France" << "Bordeaux"
        << Damaged + ".";
    // A list click on Suisse fails while the Belgique already shown stays current; Genève is
    // Suisse's first place once the file is mended.
    QTest::newRow("truncated, at a list click")
        << "truncated" << "list click" << "Suisse" << "Belgique" << "Genève"
        << Damaged + ".";
}

// The place database fails after the chooser opened it: the user is told the
// file's own failure, once, after one wait at most for a lock; the window
// does not pretend the table is missing, shows no rows of the failing file,
// and shows the table once the file is whole again.
void PlaceChooserTest::failingFileIsToldOnceAsItIs()
{
    QFETCH(QString, fault);
    QFETCH(QString, step);
    QFETCH(QString, table);
    QFETCH(QString, current);
    QFETCH(QString, firstPlace);
    QFETCH(QString, cause);
    PlaceWorld world;
    PlaceWorld::setRemembered(QStringLiteral("Belgique"), QString());
    // A list click needs a chooser that is already shown; the other steps only load it, so the
    // showing itself meets the fault.
    PlaceChooser *chooser = step == QLatin1String("list click") ? world.showCountries() : world.countries();
    if (step == QLatin1String("back from the states"))
        chooser->Text11()->setText(QStringLiteral("1"));
    // FileFault spoils villes.mdb in the named way for the given table, and mend() later restores
    // it.
    FileFault spoilt(world.sandbox.file(QStringLiteral("villes.mdb")), fault, table);
    QVERIFY(spoilt.applied());
    world.sandbox.dialogs.clear();

    const qint64 waited = millisecondsTaken([chooser, &step, &table] {
        if (step == QLatin1String("list click"))
            chooser->selectTable(table);
        else
            chooser->showForm();
        settle();
    });
    // Less than two lock waits means at most one wait for a lock before the user is told.
    QVERIFY2(waited < 2 * LockWaitMs, qPrintable(QStringLiteral("%1 ms").arg(waited)));

    const auto boxes = world.sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("La liste « %1 » n'a pas pu être ouverte.\n\n").arg(table) + cause);
    QCOMPARE(boxes[0].title, Erreur);
    QCOMPARE(boxes[0].style, int(MsgWarning));
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->Text7()->text(), current);
    QCOMPARE(listEntries(chooser, QStringLiteral("List2")), QStringList{current});
    // No rows of the failing file are shown, and no place is filled in.
    QCOMPARE(data(chooser)->rowCount(), 0);
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), QString());

    // Once the file is whole again, a click in the list shows the table.
    QVERIFY(spoilt.mend());
    world.sandbox.dialogs.clear();
    // selectTable reports success once the file is whole again.
    QVERIFY(chooser->selectTable(table));
    settle();
    QVERIFY(world.sandbox.dialogs.boxes().isEmpty());
    QCOMPARE(data(chooser)->recordSource(), table);
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), firstPlace);
    QVERIFY(!Forms::hasEnded());
}

void PlaceChooserTest::typingFindsAPlaceAnywhereInTheTable()
{
    PlaceWorld world;
    QCOMPARE(addHamlets(world), QString());
    PlaceChooser *chooser = world.showCountries();
    auto *grid = child<DataGrid>(chooser, QStringLiteral("DBGrid1"));
    grid->setFocus();
    // Typing into the grid finds a match regardless of case: 'hameau 29' reaches Hameau 290 among
    // the 300 added rows.
    QTest::keyClicks(grid, QStringLiteral("hameau 29"));
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), QStringLiteral("Hameau 290"));
    QCOMPARE(box(chooser, QStringLiteral("txtnum"))->text(), QStringLiteral("290"));
}

// Another program locks the place file while the user moves to the end of a
// long table: one wait, the cause told once, after the paint; the places come
// back at the next step once the lock is gone.
void PlaceChooserTest::placesUnreadableWhileTheFileIsLockedAreToldOnce()
{
    ShortLockWait shortWait;
    PlaceWorld world;
    QCOMPARE(addHamlets(world), QString());
    PlaceChooser *chooser = world.showCountries();
    auto *grid = child<DataGrid>(chooser, QStringLiteral("DBGrid1"));
    auto lock = std::make_unique<FileLock>(world.sandbox.file(QStringLiteral("villes.mdb")));
    QVERIFY(lock->held());
    world.sandbox.dialogs.clear();

    const qint64 waited = millisecondsTaken([grid] {
        // Ctrl+End moves to the last row, which has to be read from the locked file, and the
        // repaint forces the paint before the boxes are counted.
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        grid->viewport()->repaint();
        settle();
    });
    QVERIFY2(shortWait.isOneWait(waited), qPrintable(QStringLiteral("%1 ms").arg(waited)));
    const auto boxes = world.sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Des lieux de la liste « France » ne peuvent pas être lus pour le moment : "
                                           "ils s'afficheront dès que le fichier pourra être lu.\n\n")
                                + Locked);
    QCOMPARE(boxes[0].title, Erreur);
    QCOMPARE(boxes[0].style, int(MsgWarning));
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), QString());

    // "OK" hands nothing over that could not be read.
    click(chooser, QStringLiteral("Command1"));
    // The second box comes from OK itself, and nothing is written.
    QCOMPARE(world.sandbox.dialogs.boxes().size(), 2);
    QVERIFY(world.writes.isEmpty());
    QVERIFY(chooser->isVisible());

    // Releasing the lock lets the next Ctrl+End read the last hamlet without another message.
    lock.reset();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    settle();
    QCOMPARE(world.sandbox.dialogs.boxes().size(), 2);
    QCOMPARE(box(chooser, QStringLiteral("txtlieu"))->text(), QStringLiteral("Hameau 300"));
}

void PlaceChooserTest::missingFranceIsReported()
{
    PlaceWorld world;
    // With France dropped there is nothing to fall back on: Atlantide and France both fail, France
    // is reported, and the chooser is still shown on it.
    QCOMPARE(makeSqlFile(QStringLiteral("villes.mdb"), {QStringLiteral("DROP TABLE \"France\"")}), QString());
    PlaceWorld::setRemembered(QStringLiteral("Atlantide"), QString());
    PlaceChooser *chooser = world.showCountries();
    const auto boxes = world.sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("La liste « France » n'a pas pu être ouverte.")),
             qPrintable(boxes[0].text));
    QCOMPARE(chooser->Text7()->text(), QStringLiteral("France"));
    QVERIFY(chooser->isVisible());
}

void PlaceChooserTest::hoverCursorOnButtonsButSave()
{
    PlaceWorld world;
    QPixmap cursor(32, 32);
    cursor.fill(Qt::red);
    // A red 32×32 image saved as main.ico in the sandbox serves as the cursor picture.
    QVERIFY(cursor.save(world.sandbox.file(QStringLiteral("main.ico")), "PNG"));
    PlaceChooser *chooser = world.showCountries();
    // Command2 opens the panel so that its buttons are shown and can be hovered.
    click(chooser, QStringLiteral("Command2"));
    const auto hover = [chooser](const QString &name) {
        QWidget *button = child<QWidget>(chooser, name);
        // A mouse move at (5, 5) inside the button, given in local and global coordinates, comes
        // before its cursor shape is read.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &move);
        return button->cursor().shape();
    };
    // Command1, 2, 4, 5 and 6 show the bitmap cursor, while Command7 keeps the arrow.
    for (const QString &name : {QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command4"),
                                QStringLiteral("Command5"), QStringLiteral("Command6")})
        QCOMPARE(hover(name), Qt::BitmapCursor);
    QCOMPARE(hover(QStringLiteral("Command7")), Qt::ArrowCursor);
}

QTEST_MAIN(PlaceChooserTest)
#include "tst_places_chooser.moc"
