// A place made in the creation panel of either chooser, then saved: the
// question each chooser asks, the table each answer puts the place in, the
// places a table refuses, and a file or a table that fails. Both choosers
// share the save, so each case is a row with its chooser.

#include "tst_places_world.h"

#include "SqlFixture.h"
#include "places/core/PlaceStore.h"

#include <QGroupBox>

using namespace orv;
using namespace orv::test;

namespace {
const QString Countries = QStringLiteral("countries");
const QString States = QStringLiteral("states");
const QString Villes = QStringLiteral("villes.mdb");
const QString Usa = QStringLiteral("usa.mdb");
const QString UserTable = QStringLiteral("Utilisateur");
// A place the user table holds before each save.
const QString AlreadyThere = QStringLiteral("Déjà là");

// What each chooser asks before it saves.
const QString AddToCountry = QStringLiteral("Attention, cette ville va être ajoutée dans le pays sélectionné. "
                                            "Voulez vous continuer?");
const QString AddToState = QStringLiteral(
    "Attention, cette ville va être ajoutée dans l'état sélectionné. Voulez vous continuer? "
    "(Si vous répondez NON, cette elle sera ajoutée à la liste Utilisateur)");

// What the user is told of a refused or failed save.
const QString Exists = QStringLiteral("Cette ville existe déjà");
const QString Empty = QStringLiteral("Un champ n'a pas été rempli");
QString notSaved(const QString &table, const QString &cause)
{
    return QStringLiteral("Le lieu n'a pas pu être enregistré dans la liste « %1 ».\n\n").arg(table) + cause;
}

// The place file and table a chooser stores into on an answer: the table it
// shows on Yes, the user table on No.
QPair<QString, QString> target(const QString &chooser, const QString &shown, int answer)
{
    if (answer == AnswerNo)
        return {Villes, UserTable};
    return {chooser == Countries ? Villes : Usa, shown};
}

// The chooser shown on a table: the country chooser on a country, or the
// state chooser on a state (over the country chooser on "USA").
PlaceChooserBase *showChooser(PlaceWorld &world, const QString &chooser, const QString &shown)
{
    if (chooser == States)
        return world.showStates(shown);
    PlaceWorld::setRemembered(shown, QString());
    return world.showCountries();
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}
} // namespace

class PlaceSavingTest : public QObject {
    Q_OBJECT

private slots:
    void savingAPlace_data();
    void savingAPlace();
    void aSaveWaitsOnceForALockedFile_data();
    void aSaveWaitsOnceForALockedFile();
};

void PlaceSavingTest::savingAPlace_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("shown");   // the table the chooser shows
    QTest::addColumn<int>("answer");      // to the question
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    // What befalls the place file once the place is typed: a FileFault, or
    // "dropped", the table the answer chooses gone from its file.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("stored");     // in the table the answer chooses
    QTest::addColumn<QString>("message"); // after the question; empty: none

    const int yes = AnswerYes, no = AnswerNo, cancel = AnswerCancel;
    QTest::newRow("countries, Yes: the current table")
        << Countries << "Belgique" << yes << "Hameau" << "130" << "" << true << "";
    QTest::newRow("countries, No: the user table, which the list then shows")
        << Countries << "Belgique" << no << "Hameau" << "130" << "" << true << "";
    QTest::newRow("countries, Cancel: nothing stored")
        << Countries << "Belgique" << cancel << "Hameau" << "130" << "" << false << "";
    QTest::newRow("states, Yes: the current state")
        << States << "Alaska" << yes << "Trailhead" << "45" << "" << true << "";
    QTest::newRow("states, No: the user table")
        << States << "Alaska" << no << "Trailhead" << "45" << "" << true << "";
    QTest::newRow("states, Cancel: nothing stored")
        << States << "Alaska" << cancel << "Trailhead" << "45" << "" << false << "";

    QTest::newRow("countries, a place of that name in the country")
        << Countries << "France" << yes << "Paris" << "17" << "" << false << Exists;
    QTest::newRow("countries, the same name in another case")
        << Countries << "France" << yes << "PARIS" << "17" << "" << false << Exists;
    QTest::newRow("countries, empty number") << Countries << "France" << yes << "Hameau" << "" << "" << false << Empty;
    QTest::newRow("countries, empty name") << Countries << "France" << yes << "" << "17" << "" << false << Empty;
    QTest::newRow("countries, empty name, user table")
        << Countries << "France" << no << "" << "17" << "" << false << Empty;
    QTest::newRow("countries, a place of that name in the user table")
        << Countries << "France" << no << AlreadyThere << "17" << "" << false << Exists;
    QTest::newRow("states, a place of that name in the state")
        << States << "Alaska" << yes << "Anchorage" << "45" << "" << false << Exists;
    QTest::newRow("states, empty number") << States << "Alaska" << yes << "Trailhead" << "" << "" << false << Empty;
    QTest::newRow("states, a place of that name in the user table")
        << States << "Alaska" << no << AlreadyThere << "45" << "" << false << Exists;

    QTest::newRow("countries, file gone")
        << Countries << "France" << yes << "Hameau" << "17" << "removed" << false
        << notSaved("France", "Le fichier « villes.mdb » est introuvable.");
    QTest::newRow("countries, read-only file")
        << Countries << "France" << yes << "Hameau" << "17" << "read-only" << false
        << notSaved("France", "Le fichier « villes.mdb » est en lecture seule : rien ne peut y être enregistré.");
    QTest::newRow("countries, locked file")
        << Countries << "France" << yes << "Hameau" << "17" << "locked" << false
        << notSaved("France", Locked);
    QTest::newRow("countries, overwritten file")
        << Countries << "France" << yes << "Hameau" << "17" << "overwritten" << false
        << notSaved("France", Damaged + ".");
    QTest::newRow("countries, access to the file refused")
        << Countries << "France" << yes << "Hameau" << "17" << "refused" << false
        << notSaved("France", "Le fichier « villes.mdb » ne peut pas être ouvert : l'accès en est refusé.");
    QTest::newRow("states, the state table gone since it was shown")
        << States << "Alaska" << yes << "Trailhead" << "45" << "dropped" << false
        << notSaved("Alaska", "La table « Alaska » n'existe pas dans « usa.mdb ».");
    QTest::newRow("states, the user table gone")
        << States << "Alaska" << no << "Trailhead" << "45" << "dropped" << false
        << notSaved("Utilisateur", "La table « Utilisateur » n'existe pas dans « villes.mdb ».");
}

// The save tells why a table took nothing, once, after one wait at most for
// a lock: the refresh that follows leaves a failing file alone rather than
// wait for it again and tell it twice. Whatever the answer, the panel
// closes, its entries stay for its next opening, the chooser stands centred
// again, and nothing is handed over to the study window.
void PlaceSavingTest::savingAPlace()
{
    QFETCH(QString, chooser);
    QFETCH(QString, shown);
    QFETCH(int, answer);
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QString, fault);
    QFETCH(bool, stored);
    QFETCH(QString, message);
    PlaceWorld world;
    QVERIFY(!places::addPlace(Villes, UserTable, AlreadyThere, QStringLiteral("17")));
    PlaceChooserBase *window = showChooser(world, chooser, shown);
    PlaceChooser *countries = Forms::find<PlaceChooser>();
    const QString caption = chooser == Countries ? QStringLiteral("LIEU DE NAISSANCE") : QStringLiteral("U.S.A");

    // The tables the answers store into, as they were.
    const QPair<QString, QString> yesTable = target(chooser, shown, AnswerYes);
    const QPair<QString, QString> noTable = target(chooser, shown, AnswerNo);
    QHash<QString, QStringList> before;
    for (const auto &table : {yesTable, noTable})
        before.insert(table.second, PlaceWorld::storedNames(table.first, table.second));

    click(window, QStringLiteral("Command2"));
    box(window, QStringLiteral("Text1"))->setText(name);
    box(window, QStringLiteral("Text2"))->setText(number);
    const QPair<QString, QString> chosen = target(chooser, shown, answer);
    std::unique_ptr<FileFault> spoilt;
    if (fault == QLatin1String("dropped")) {
        QCOMPARE(makeSqlFile(chosen.first, {QStringLiteral("DROP TABLE \"%1\"").arg(chosen.second)}), QString());
    } else if (!fault.isEmpty()) {
        spoilt = std::make_unique<FileFault>(world.sandbox.file(Villes), fault);
        QVERIFY(spoilt->applied());
    }
    world.sandbox.dialogs.clear();
    world.sandbox.dialogs.queueAnswer(answer);
    const qint64 waited = millisecondsTaken([window] {
        click(window, QStringLiteral("Command7"));
        settle();
    });
    QVERIFY2(waited < 2 * LockWaitMs, qPrintable(QStringLiteral("%1 ms").arg(waited)));

    const auto boxes = world.sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), message.isEmpty() ? 1 : 2);
    QCOMPARE(boxes[0].text, chooser == Countries ? AddToCountry : AddToState);
    QCOMPARE(boxes[0].style, int(MsgInformationYesNoCancel));
    QCOMPARE(boxes[0].title, QStringLiteral("Attention !"));
    if (!message.isEmpty()) {
        QCOMPARE(boxes[1].text, message);
        QCOMPARE(boxes[1].title, Erreur);
        QCOMPARE(boxes[1].style, int(MsgWarning));
    }

    // The panel closed with its entries kept, over the boxes under the grid
    // that show the first place again when the file failed.
    QVERIFY(!child<QGroupBox>(window, QStringLiteral("Frame2"))->isVisible());
    QCOMPARE(box(window, QStringLiteral("Text1"))->text(), name);
    QCOMPARE(window->windowTitle(), caption + QStringLiteral("  -  Utilisateur"));
    if (spoilt)
        QCOMPARE(box(window, QStringLiteral("txtlieu"))->text(), before.value(shown).value(0));
    QVERIFY(world.writes.isEmpty());
    QVERIFY(!Forms::hasEnded());

    // Only the state chooser leaves after an answer No, back to the country
    // chooser, which shows the user table when the place went there.
    const bool leaves = chooser == States && answer == AnswerNo;
    QCOMPARE(window->isVisible(), !leaves);
    if (leaves)
        QCOMPARE(Forms::active(), countries);
    else
        QCOMPARE(window->y(), centredTop(window));
    const bool toUserTable = stored && answer == AnswerNo;
    const QString countryTable = toUserTable ? UserTable : chooser == Countries ? shown : QStringLiteral("USA");
    QCOMPARE(countries->Text7()->text(), countryTable);
    QCOMPARE(data(countries)->recordSource(), countryTable);
    if (toUserTable)
        QCOMPARE(child<ListBox>(countries, QStringLiteral("List1"))->currentItem()->text(), UserTable);
    if (stored) {
        // The table that took the place shows it, last.
        DataControl *rows = data(answer == AnswerNo || chooser == Countries ? static_cast<QWidget *>(countries)
                                                                             : window);
        QCOMPARE(rows->recordSource(), chosen.second);
        QCOMPARE(rows->value(rows->rowCount() - 1, QStringLiteral("ville")), name);
    }

    // Only the table the answer chose took the place; a table gone stays gone.
    if (spoilt)
        QVERIFY(spoilt->mend());
    for (const auto &table : {yesTable, noTable}) {
        QStringList expected = before.value(table.second);
        if (stored && table == chosen)
            expected << name;
        if (fault == QLatin1String("dropped") && table == chosen)
            expected.clear();
        QCOMPARE(sorted(PlaceWorld::storedNames(table.first, table.second)), sorted(expected));
    }
}

void PlaceSavingTest::aSaveWaitsOnceForALockedFile_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("shown"); // the table the chooser shows and the save goes to
    QTest::addColumn<QString>("file");  // its file, held locked by another program
    QTest::newRow("countries") << Countries << "France" << Villes;
    QTest::newRow("states") << States << "Alaska" << Usa;
}

// Another program holds the place file locked: the grid could not read the
// last places (the user was told), and the user then saves a place made in
// the panel. The click lets the grid read again, and the save opens the file:
// one wait for the lock all the same, after which both failures are told as
// they are, and nothing is stored.
void PlaceSavingTest::aSaveWaitsOnceForALockedFile()
{
    QFETCH(QString, chooser);
    QFETCH(QString, shown);
    QFETCH(QString, file);
    ShortLockWait shortWait;
    PlaceWorld world;
    // More places than the grid reads at once, so that the last ones are read when reached.
    QCOMPARE(addHamlets(world.sandbox.file(file), shown, 100), QString());
    PlaceChooserBase *window = showChooser(world, chooser, shown);
    click(window, QStringLiteral("Command2"));
    box(window, QStringLiteral("Text1"))->setText(QStringLiteral("Hameau neuf"));
    box(window, QStringLiteral("Text2"))->setText(QStringLiteral("45"));
    const QStringList before = PlaceWorld::storedNames(file, shown);
    world.sandbox.dialogs.clear();
    auto lock = std::make_unique<FileLock>(world.sandbox.file(file));
    QVERIFY(lock->held());
    QTest::keyClick(child<DataGrid>(window, QStringLiteral("DBGrid1")), Qt::Key_End, Qt::ControlModifier);
    settle();
    const QString unreadable = QStringLiteral("Des lieux de la liste « %1 » ne peuvent pas être lus pour le moment : ils "
                                              "s'afficheront dès que le fichier pourra être lu.\n\n")
                                   .arg(shown)
                               + lockedText(file);
    QCOMPARE(world.sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(world.sandbox.dialogs.boxes()[0].text, unreadable);
    world.sandbox.dialogs.clear();
    world.sandbox.dialogs.queueAnswer(AnswerYes);

    const qint64 waited = millisecondsTaken([window] { click(window, QStringLiteral("Command7")); });
    QVERIFY2(shortWait.isOneWait(waited), qPrintable(QStringLiteral("%1 ms").arg(waited)));
    QStringList told;
    for (const auto &entry : world.sandbox.dialogs.boxes())
        told << entry.text;
    QCOMPARE(told, (QStringList{chooser == Countries ? AddToCountry : AddToState,
                                notSaved(shown, lockedText(file)), unreadable}));

    lock.reset();
    QCOMPARE(PlaceWorld::storedNames(file, shown), before);
}

QTEST_MAIN(PlaceSavingTest)
#include "tst_places_saving.moc"
