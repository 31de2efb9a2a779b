// Saving ALBAM studies into "mirasol.mdb", listing, reopening and deleting
// them, against a real database file made by the setup tool.

#include "AlbamTestHelpers.h"
#include "SqlFixture.h"

#include "platform/DataControl.h"
#include "platform/core/Database.h"
#include "study/albam/AlbamStudyList.h"
#include "methods/shared/StudyRules.h"

#include <QFile>
#include <QSqlQuery>

using namespace orv;
using namespace orv::test;

namespace {
const QString SavedNotice =
    "Cette étude apparaitra dans la liste dès la prochaine ouverture de l'application (Méthode Albam).";

// The rows of the study table, each as "family name/first name/day/month/year".
QStringList storedStudies()
{
    db::Error error;
    db::Database database = db::Database::open("mirasol.mdb", &error);
    if (error)
        return {"cannot open: " + error.message};
    db::Recordset rows = database.openTable("études", &error);
    QStringList out;
    for (int i = 0; i < rows.recordCount(); ++i) {
        QStringList fields;
        for (const char *c : {"nomfamille", "prénom", "jour de naissance", "mois de naissance", "année de naissance"})
            fields << rows.valueAt(i, QString::fromUtf8(c));
        out << fields.join('/');
    }
    rows.close();
    database.close();
    return out;
}

// Leaves "mirasol.mdb" without its study table.
void dropStudyTable()
{
    db::Error error;
    db::Database database = db::Database::open("mirasol.mdb", &error);
    QVERIFY(!error);
    QSqlQuery drop(database.connection());
    QVERIFY(drop.exec(QString("DROP TABLE \"%1\"").arg(database.resolveTable("études"))));
    database.close();
}

void computeStudy(AlbamStudyWindow *w, const StudyEntry &e)
{
    computeNumbers(w, e);
    click(w, "Command2");
}

// Saves the study on screen and closes the window, so that the list reads it next time.
void saveStudy(Sandbox &sandbox, const StudyEntry &e)
{
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    computeStudy(w, e);
    trigger(w, "fmnusave");
    Forms::unload(w);
    settle();
    sandbox.dialogs.clear();
}
// DURAND and MARTIN saved, then the study window opened again and its list shown.
AlbamStudyList *showListOfTwo(Sandbox &sandbox, AlbamStudyWindow **window)
{
    saveStudy(sandbox, {"DURAND", "Léa", "07", "03", "1985"});
    saveStudy(sandbox, {"MARTIN", "Paul", "12", "11", "1970"});
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    *window = w;
    click(w, "Command4");
    return Forms::find<AlbamStudyList>();
}
} // namespace

class AlbamStoreTest : public QObject {
    Q_OBJECT
private slots:
    void saveStoresEveryBoxAsShown();
    void duplicateIsRefusedAlone();
    void emptiedNameIsStoredAsEmptyTextAndRefusedTwice();
    void failedSaveIsReportedAndStoresNothing_data();
    void failedSaveIsReportedAndStoresNothing();
    void reopenWritesDatesBeforeNumbers();
    void cancelKeepsTheStudyWindow();
    void enterPressesFocusedButtonElseOk();
    void deleteAsksAndRemovesTheRow();
    void deleteLastStudyLeavesEmptyList();
    void deleteSparesAStudyStoredInTheDeletedOnesPlace();
    void emptyListDoesNoHarm();
    void listWithoutDatabaseIsReported_data();
    void listWithoutDatabaseIsReported();
};

void AlbamStoreTest::saveStoresEveryBoxAsShown()
{
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    w->findChild<OptionButton *>("Option1(0)")->select();
    box(w, "txtprénom(1)")->setText("Anne");
    computeStudy(w, {"DURAND", " Léa", "07", "03", "1985"});
    trigger(w, "fmnusave");

    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, SavedNotice);
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 64);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("INFORMATION"));

    db::Error error;
    db::Database database = db::Database::open("mirasol.mdb", &error);
    QVERIFY(!error);
    db::Recordset rows = database.openTable("Études", &error);
    QCOMPARE(rows.recordCount(), 1);
    rows.moveFirst();
    // The first name keeps its leading blank; the name number counts Anne too.
    QCOMPARE(rows.value("prénom"), QString(" Léa"));
    QCOMPARE(rows.value("NomFamille"), QString("DURAND"));
    QCOMPARE(rows.value("nombrenom"), QString("591"));
    QCOMPARE(rows.value("nombredate"), QString("1995"));
    QCOMPARE(rows.value("nombre incarnation"), QString("2586"));
    for (int k = 1; k <= 11; ++k) {
        QCOMPARE(rows.value(study::sphereName(k)), text(w, QString("txtorv%1").arg(k)));
        QCOMPARE(rows.value(study::matterNodeName(k)), text(w, QString("txtmat%1").arg(k)));
    }
    rows.close();
    database.close();

    // Saved after the list was read: not in the list until the window opens again.
    QCOMPARE(Forms::find<AlbamStudyList>()->data()->rowCount(), 0);
    Forms::unload(w);
    settle();
    openAlbamWindow(sandbox);
    QCOMPARE(Forms::find<AlbamStudyList>()->data()->rowCount(), 1);
}

void AlbamStoreTest::duplicateIsRefusedAlone()
{
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    computeStudy(w, {"DURAND", "Léa", "07", "03", "1985"});
    trigger(w, "fmnusave");
    sandbox.dialogs.clear();
    trigger(w, "fmnusave");

    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, QString("Cette étude existe déjà!"));
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 48);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("ÉTUDE EXISTANTE"));
    QCOMPARE(storedStudies(), QStringList{"DURAND/Léa/07/03/1985"});
}

// A click into "Nom" empties it; the study then saves with an empty family
// name, stored as the empty text, which the unique key refuses a second time.
void AlbamStoreTest::emptiedNameIsStoredAsEmptyTextAndRefusedTwice()
{
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    computeStudy(w, {"DURAND", "Lea", "07", "03", "1985"});
    trigger(w, "fmnusave");
    QTest::mouseClick(box(w, "txtnom")->editor(), Qt::LeftButton);
    settle();
    QCOMPARE(text(w, "txtnom"), QString());
    sandbox.dialogs.clear();
    for (int i = 0; i < 3; ++i)
        trigger(w, "fmnusave");

    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes[0].text, SavedNotice);
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(boxes[i].text, QString("Cette étude existe déjà!"));
        QCOMPARE(boxes[i].title, QString("ÉTUDE EXISTANTE"));
    }
    QCOMPARE(storedStudies(), (QStringList{"DURAND/Lea/07/03/1985", "/Lea/07/03/1985"}));
    QCOMPARE(sqlValue(sandbox.file("mirasol.mdb"), "SELECT count(*) FROM \"études\" WHERE nomfamille IS NULL").toInt(), 0);
}

void AlbamStoreTest::failedSaveIsReportedAndStoresNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    const QString notSaved = " L'étude n'a pas été enregistrée.";
    QTest::newRow("no database file")
        << "missing" << "La base des études « mirasol.mdb » est introuvable dans le dossier courant." + notSaved;
    QTest::newRow("no study table") << "no table" << "La base « mirasol.mdb » ne contient pas la table des études." + notSaved;
    QTest::newRow("read-only file") << "read-only"
                                    << "Le fichier « mirasol.mdb » est en lecture seule : rien ne peut y être "
                                       "enregistré (attempt to write a readonly database)." + notSaved;
    QTest::newRow("file locked by another program")
        << "locked"
        << "Le fichier « mirasol.mdb » est utilisé par un autre programme, qui le tient verrouillé : fermez ce "
           "programme, puis recommencez (database is locked)." + notSaved;
    QTest::newRow("damaged file") << "damaged"
                                  << "Le fichier « mirasol.mdb » est endommagé ou n'est pas une base de données "
                                     "(database disk image is malformed)." + notSaved;
}

void AlbamStoreTest::failedSaveIsReportedAndStoresNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    Sandbox sandbox;
    const QString path = sandbox.file("mirasol.mdb");
    if (fault != "missing")
        QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    if (fault == "no table")
        dropStudyTable();
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    computeStudy(w, {"DURAND", "Léa", "07", "03", "1985"});
    const QString letters = orv::test::letters(w, "txtorv");
    if (fault == "read-only")
        QVERIFY(makeReadOnly(path));
    if (fault == "damaged")
        QVERIFY(damage(path));
    std::unique_ptr<FileLock> lock(fault == "locked" ? new FileLock(path) : nullptr);
    QVERIFY(!lock || lock->held());
    trigger(w, "fmnusave");

    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, message);
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 48);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("ERREUR"));
    QVERIFY(!sandbox.ended);
    QCOMPARE(text(w, "txtnom"), QString("DURAND"));
    QCOMPARE(orv::test::letters(w, "txtorv"), letters);
    QCOMPARE(QFile::exists(path), fault != "missing");
    lock.reset();
    if (fault == "read-only" || fault == "locked")
        QCOMPARE(sqlValue(path, "SELECT count(*) FROM \"études\"").toInt(), 0);
}

void AlbamStoreTest::reopenWritesDatesBeforeNumbers()
{
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    saveStudy(sandbox, {"DURAND", "Léa", "07", "03", "1985"});
    saveStudy(sandbox, {"MARTIN", "Paul", "12", "11", "1970"});

    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    w->findChild<OptionButton *>("Option1(0)")->select();
    box(w, "txtprénom(2)")->setText("Jeanne");
    click(w, "Command4");
    auto *list = Forms::find<AlbamStudyList>();
    QCOMPARE(list->data()->rowCount(), 2);
    QCOMPARE(list->grid()->model()->columnCount(), 5);
    QCOMPARE(list->grid()->model()->headerData(4, Qt::Horizontal).toString(), QString("année de naissance"));
    QCOMPARE(list->grid()->model()->index(1, 0).data().toString(), QString("MARTIN"));
    list->data()->setCurrentRow(1);
    click(list, "Command1");

    QVERIFY(!list->isVisible());
    QCOMPARE(text(w, "txtnom"), QString("MARTIN"));
    QCOMPARE(text(w, "txtprénom(0)"), QString("Paul"));
    QCOMPARE(text(w, "txtjour"), QString("12"));
    QCOMPARE(text(w, "txtmois"), QString("11"));
    QCOMPARE(text(w, "txtan"), QString("1970"));
    // The date boxes reset the numbers as they change; the stored ones come after.
    QCOMPARE(text(w, "txtnumdat"), QString("1993"));
    QCOMPARE(text(w, "txtnumnom"), QString("791"));
    QCOMPARE(text(w, "txtnumincarn"), QString("2784"));
    QCOMPARE(focusName(w), QString("Command2"));
    QVERIFY(!text(w, "txtorv1").isEmpty());
    QCOMPARE(text(w, "txtprénom(2)"), QString("Jeanne"));
    QVERIFY(!button(w, "Command1")->isEnabled());

    // The reopened study's letters are those the sphere button gives.
    const QString reopened = orv::test::letters(w, "txtorv") + orv::test::letters(w, "txtmat");
    click(w, "Command2");
    QCOMPARE(orv::test::letters(w, "txtorv") + orv::test::letters(w, "txtmat"), reopened);
}

void AlbamStoreTest::cancelKeepsTheStudyWindow()
{
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    AlbamStudyWindow *w = nullptr;
    AlbamStudyList *list = showListOfTwo(sandbox, &w);
    list->data()->setCurrentRow(1);
    click(list, "Command2");
    QVERIFY(!list->isVisible());
    QCOMPARE(text(w, "txtnom"), QString());
    click(w, "Command4");
    QCOMPARE(list->data()->currentRow(), 1);
}

void AlbamStoreTest::enterPressesFocusedButtonElseOk()
{
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    AlbamStudyWindow *w = nullptr;
    AlbamStudyList *list = showListOfTwo(sandbox, &w);
    QCOMPARE(list->focusWidget(), static_cast<QWidget *>(button(list, "Command1")));
    list->data()->setCurrentRow(1);

    // On "Annuler", Enter presses "Annuler".
    button(list, "Command2")->setFocus();
    QTest::keyClick(button(list, "Command2"), Qt::Key_Return);
    settle();
    QVERIFY(!list->isVisible());
    QCOMPARE(text(w, "txtnom"), QString());

    // In the grid, Enter presses "OK", the default button.
    click(w, "Command4");
    list->grid()->setFocus();
    QTest::keyClick(list->grid(), Qt::Key_Enter);
    settle();
    QVERIFY(!list->isVisible());
    QCOMPARE(text(w, "txtnom"), QString("MARTIN"));
    QCOMPARE(text(w, "txtnumincarn"), QString("2784"));
    QVERIFY(sandbox.dialogs.entries.isEmpty());
}

void AlbamStoreTest::deleteAsksAndRemovesTheRow()
{
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    saveStudy(sandbox, {"DURAND", "Léa", "07", "03", "1985"});
    saveStudy(sandbox, {"MARTIN", "Paul", "12", "11", "1970"});
    saveStudy(sandbox, {"PETIT", "Zoé", "01", "01", "2000"});

    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    click(w, "Command4");
    auto *list = Forms::find<AlbamStudyList>();
    list->data()->setCurrentRow(1);

    sandbox.dialogs.queueAnswer(AnswerCancel);
    click(list, "Command3");
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text,
             QString("ATTENTION!!! L'étude sélectionnée va être supprimée définitivement de votre ordinateur."));
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 49);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("Suppression de l'étude"));
    QCOMPARE(list->data()->rowCount(), 3);
    QCOMPARE(list->focusWidget(), static_cast<QWidget *>(list->grid()));

    sandbox.dialogs.queueAnswer(AnswerOk);
    click(list, "Command3");
    QCOMPARE(list->data()->rowCount(), 2);
    QCOMPARE(list->data()->currentRow(), 0);
    QCOMPARE(storedStudies(), (QStringList{"DURAND/Léa/07/03/1985", "PETIT/Zoé/01/01/2000"}));
}

void AlbamStoreTest::deleteLastStudyLeavesEmptyList()
{
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    saveStudy(sandbox, {"DURAND", "Léa", "07", "03", "1985"});

    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    click(w, "Command4");
    auto *list = Forms::find<AlbamStudyList>();
    sandbox.dialogs.queueAnswer(AnswerOk);
    click(list, "Command3");

    QCOMPARE(list->data()->rowCount(), 0);
    QCOMPARE(storedStudies(), QStringList());
    QCOMPARE(text(list, "txtnom"), QString());
    QVERIFY(list->isVisible());
    QVERIFY(!sandbox.ended);
}

// Another copy of the program deletes the study the list shows and saves
// another, which SQLite stores under the freed row id: deleting from the list
// must not remove the study the user never saw.
void AlbamStoreTest::deleteSparesAStudyStoredInTheDeletedOnesPlace()
{
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    AlbamStudyWindow *w = nullptr;
    AlbamStudyList *list = showListOfTwo(sandbox, &w);
    list->data()->setCurrentRow(1);
    QCOMPARE(text(list, "txtnom"), QString("MARTIN"));

    const QString path = sandbox.file("mirasol.mdb");
    const QString martin = sqlValue(path, "SELECT rowid FROM \"études\" WHERE nomfamille = 'MARTIN'").toString();
    QCOMPARE(makeSqlFile(path, {"DELETE FROM \"études\" WHERE nomfamille = 'MARTIN'",
                                "INSERT INTO \"études\" (nomfamille, \"prénom\", \"jour de naissance\", "
                                "\"mois de naissance\", \"année de naissance\") VALUES ('PETIT', 'Zoé', '01', '01', '2000')"}),
             QString());
    QCOMPARE(sqlValue(path, "SELECT rowid FROM \"études\" WHERE nomfamille = 'PETIT'").toString(), martin);

    sandbox.dialogs.queueAnswer(AnswerOk);
    click(list, "Command3");
    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].text, QString("L'étude sélectionnée a été supprimée ou modifiée entre-temps par un autre "
                                    "programme : elle n'a pas été supprimée. La liste montre maintenant les études "
                                    "enregistrées."));
    QCOMPARE(boxes[1].style, 48);
    QCOMPARE(boxes[1].title, QString("Suppression de l'étude"));
    QCOMPARE(storedStudies(), (QStringList{"DURAND/Léa/07/03/1985", "PETIT/Zoé/01/01/2000"}));
    QCOMPARE(list->grid()->model()->rowCount(), 2);
    QCOMPARE(list->grid()->model()->index(1, 0).data().toString(), QString("PETIT"));

    // The study the list now shows is deleted at the next request.
    list->data()->setCurrentRow(1);
    sandbox.dialogs.clear();
    sandbox.dialogs.queueAnswer(AnswerOk);
    click(list, "Command3");
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(storedStudies(), QStringList{"DURAND/Léa/07/03/1985"});
}

void AlbamStoreTest::emptyListDoesNoHarm()
{
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    computeStudy(w, {"DURAND", "Léa", "07", "03", "1985"});
    const QString letters = orv::test::letters(w, "txtorv");
    click(w, "Command4");
    auto *list = Forms::find<AlbamStudyList>();

    click(list, "Command3");
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, QString("Il n'y a aucune étude à supprimer."));

    click(list, "Command1");
    QVERIFY(!list->isVisible());
    QCOMPARE(text(w, "txtnom"), QString("DURAND"));
    QCOMPARE(text(w, "txtnumincarn"), QString("2480"));
    QCOMPARE(orv::test::letters(w, "txtorv"), letters);
}

void AlbamStoreTest::listWithoutDatabaseIsReported_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("cause");
    QTest::newRow("no database file") << "missing" << "Le fichier « mirasol.mdb » est introuvable.";
    QTest::newRow("no study table") << "no table" << "La base « mirasol.mdb » ne contient pas la table des études.";
    QTest::newRow("damaged file") << "damaged"
                                  << "Le fichier « mirasol.mdb » est endommagé ou n'est pas une base de données "
                                     "(database disk image is malformed).";
    QTest::newRow("file locked by another program")
        << "locked"
        << "Le fichier « mirasol.mdb » est utilisé par un autre programme, qui le tient verrouillé : fermez ce "
           "programme, puis recommencez (database is locked).";
}

void AlbamStoreTest::listWithoutDatabaseIsReported()
{
    QFETCH(QString, fault);
    QFETCH(QString, cause);
    Sandbox sandbox;
    if (fault != "missing")
        QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    if (fault == "no table")
        dropStudyTable();
    if (fault == "damaged")
        QVERIFY(damage(sandbox.file("mirasol.mdb")));
    std::unique_ptr<FileLock> lock(fault == "locked" ? new FileLock(sandbox.file("mirasol.mdb")) : nullptr);
    AlbamStudyWindow *w = openAlbamWindow(sandbox, false);
    lock.reset();
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text,
             "La liste des études ne peut pas être lue. " + cause
                 + " Vous pouvez continuer l'étude, mais les études enregistrées ne seront pas affichées.");
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 48);

    // The study window works on.
    sandbox.dialogs.clear();
    computeStudy(w, {"DURAND", "Léa", "07", "03", "1985"});
    QCOMPARE(text(w, "txtnumincarn"), QString("2480"));
    click(w, "Command4");
    click(Forms::find<AlbamStudyList>(), "Command1");
    QCOMPARE(text(w, "txtnom"), QString("DURAND"));
    QVERIFY(sandbox.dialogs.entries.isEmpty());
}

QTEST_MAIN(AlbamStoreTest)
#include "tst_albam_store.moc"
