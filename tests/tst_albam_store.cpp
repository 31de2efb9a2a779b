// Saving ALBAM studies into "mirasol.mdb", listing, reopening and deleting
// them, against a real database file made by the setup tool.

#include "AlbamTestHelpers.h"
#include "NumberedStudies.h"
#include "SqlFixture.h"

#include "platform/DataControl.h"
#include "platform/core/Database.h"
#include "study/albam/AlbamStudyList.h"
#include "methods/shared/StudyRules.h"

#include <QFile>
#include <QScrollBar>

#include <cstdio>
#include <memory>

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
        return {"cannot open: " + db::describe(error)};
    db::Recordset rows = database.openTable("études", &error);
    QStringList out;
    for (int i = 0; i < rows.recordCount(); ++i) {
        QStringList fields;
        for (const char *c : {"nomfamille", "prénom", "jour de naissance", "mois de naissance", "année de naissance"})
            fields << rows.valueAt(i, QString::fromUtf8(c));
        out << fields.join('/');
    }
    database.close();
    return out;
}

// Leaves "mirasol.mdb" without its study table.
void dropStudyTable()
{
    QCOMPARE(makeSqlFile("mirasol.mdb", {"DROP TABLE \"études\""}), QString());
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
// Selects the row and deletes its study, answering the question with OK;
// only the boxes shown from then on are kept.
void deleteRow(Sandbox &sandbox, AlbamStudyList *list, int row)
{
    list->data()->setCurrentRow(row);
    sandbox.dialogs.clear();
    sandbox.dialogs.queueAnswer(AnswerOk);
    click(list, "Command3");
}

// The study window opened on `count` numbered studies in a new "mirasol.mdb";
// null when the studies could not be stored, the failure recorded.
AlbamStudyWindow *openOnNumberedStudies(Sandbox &sandbox, int count)
{
    AlbamStudyWindow *w = nullptr;
    [&] {
        QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
        QCOMPARE(storeNumberedStudies(sandbox.file("mirasol.mdb"), count), QString());
        w = openAlbamWindow(sandbox);
    }();
    return w;
}

// The study window opened on a list of 3,000 numbered studies, the list shown.
AlbamStudyList *showLongList(Sandbox &sandbox, AlbamStudyWindow **window = nullptr)
{
    AlbamStudyWindow *w = openOnNumberedStudies(sandbox, 3000);
    if (!w)
        qFatal("cannot make the list of 3,000 studies");
    if (window)
        *window = w;
    click(w, "Command4");
    return Forms::find<AlbamStudyList>();
}

// The grid scrolled a screenful at a time to its end, each screenful painted.
void scrollThrough(QAbstractItemView *grid)
{
    QScrollBar *bar = grid->verticalScrollBar();
    for (int before = -1; bar->value() != before;) {
        before = bar->value();
        bar->setValue(before + bar->pageStep());
        grid->viewport()->repaint();
        settle();
    }
}

// The first name shown in the grid's row.
QString shownName(QAbstractItemView *grid, int row)
{
    return grid->model()->index(row, 0).data().toString();
}

// What the list says when studies cannot be read for the cause given.
QString cannotBeRead(const QString &cause)
{
    return "Des études de la liste ne peuvent pas être lues pour le moment. " + cause
           + " Elles s'afficheront dès que le fichier pourra être lu.";
}

// What the list says when a study cannot be deleted for the cause given.
QString notDeleted(const QString &cause)
{
    return "L'étude n'a pas pu être supprimée de la base « mirasol.mdb ». " + cause;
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
    void theStudyDeletedOrCopiedIsTheOneSelected_data();
    void theStudyDeletedOrCopiedIsTheOneSelected();
    void typingFindsAStudyAnywhereInTheList();
    void aLockedFileCostsOneWaitPerActionAndIsTold();
    void aListShownWhileTheFileIsLockedReachesEveryStudyOnceReleased();
    void aReplacedFileDeletesNothingAndIsOpenedAgain();
    void aStudyIsDeletedOnlyAsItWasShownWhateverItsBytes_data();
    void aStudyIsDeletedOnlyAsItWasShownWhateverItsBytes();
    void aFileEmptiedUnderTheListIsToldAsDamaged();
    void aFileEmptiedRemovedThenPutBackIsReadWithoutReopeningTheList_data();
    void aFileEmptiedRemovedThenPutBackIsReadWithoutReopeningTheList();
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
    const QString notSaved = "L'étude n'a pas été enregistrée. ";
    QTest::newRow("no database file") << "missing" << notSaved + "Le fichier « mirasol.mdb » est introuvable.";
    QTest::newRow("no study table") << "no table"
                                    << notSaved + "La base « mirasol.mdb » ne contient pas la table des études.";
    QTest::newRow("read-only file") << "read-only"
                                    << notSaved + "Le fichier « mirasol.mdb » est en lecture seule : rien ne peut y "
                                                  "être enregistré.";
    QTest::newRow("file locked by another program")
        << "locked"
        << notSaved + "Le fichier « mirasol.mdb » est utilisé par un autre programme, qui le tient verrouillé : fermez "
                      "ce programme, puis recommencez.";
    QTest::newRow("damaged file") << "damaged"
                                  << notSaved + "Le fichier « mirasol.mdb » est endommagé ou n'est pas une base de "
                                                "données.";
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
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("ENREGISTREMENT"));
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
    deleteRow(sandbox, list, 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(storedStudies(), QStringList{"DURAND/Léa/07/03/1985"});
}

void AlbamStoreTest::theStudyDeletedOrCopiedIsTheOneSelected_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("firstGone"); // the studies another program deletes meanwhile
    QTest::addColumn<int>("lastGone");
    QTest::addColumn<bool>("toldChanged");
    QTest::addColumn<QString>("deleted"); // the study the list deletes, if any
    QTest::addColumn<QString>("copied");  // the family name "OK" copies, if any
    QTest::newRow("delete, earlier studies deleted meanwhile")
        << "Command3" << 1 << 10 << false << numbered(21) << QString();
    QTest::newRow("delete, the selected study deleted meanwhile")
        << "Command3" << 11 << 21 << true << QString() << QString();
    QTest::newRow("OK, earlier studies deleted meanwhile")
        << "Command1" << 1 << 10 << false << QString() << numbered(21);
}

// A study selected, then the list scrolled to its end (the page of the
// selected row leaves memory), and another program deletes studies: the list
// deletes or copies the study selected, by what it held when it was selected,
// never the study that now stands at its place; and when that study is gone,
// it says so and deletes nothing.
void AlbamStoreTest::theStudyDeletedOrCopiedIsTheOneSelected()
{
    QFETCH(QString, button);
    QFETCH(int, firstGone);
    QFETCH(int, lastGone);
    QFETCH(bool, toldChanged);
    QFETCH(QString, deleted);
    QFETCH(QString, copied);
    Sandbox sandbox;
    AlbamStudyWindow *w = nullptr;
    AlbamStudyList *list = showLongList(sandbox, &w);
    DataGrid *grid = list->grid();
    grid->setCurrentIndex(grid->model()->index(20, 0));
    QCOMPARE(text(list, "txtnom"), numbered(21));
    scrollThrough(grid);
    QCOMPARE(shownName(grid, 2999), numbered(3000));

    const QString path = sandbox.file("mirasol.mdb");
    QCOMPARE(makeSqlFile(path, {QString("DELETE FROM \"études\" WHERE nomfamille BETWEEN '%1' AND '%2'")
                                    .arg(numbered(firstGone), numbered(lastGone))}),
             QString());
    const int left = 3000 - (lastGone - firstGone + 1);
    sandbox.dialogs.queueAnswer(AnswerOk);
    click(list, button);

    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), (button == "Command3" ? 1 : 0) + (toldChanged ? 1 : 0));
    if (toldChanged)
        QCOMPARE(boxes.last().text, QString("L'étude sélectionnée a été supprimée ou modifiée entre-temps par un autre "
                                            "programme : elle n'a pas été supprimée. La liste montre maintenant les "
                                            "études enregistrées."));
    QCOMPARE(sqlValue(path, "SELECT count(*) FROM \"études\"").toInt(), left - (deleted.isEmpty() ? 0 : 1));
    const auto stored = [&path](const QString &name) {
        return sqlValue(path, QString("SELECT count(*) FROM \"études\" WHERE nomfamille = '%1'").arg(name)).toInt();
    };
    if (!deleted.isEmpty())
        QCOMPARE(stored(deleted), 0);
    // The study that now stands where the selected one stood is kept.
    QCOMPARE(stored(numbered(21 + 3000 - left)), 1);
    if (!copied.isEmpty())
        QCOMPARE(text(w, "txtnom"), copied);
}

// Typing the start of a family name selects the first study of the whole
// list that bears it, not only among the studies read so far.
void AlbamStoreTest::typingFindsAStudyAnywhereInTheList()
{
    Sandbox sandbox;
    AlbamStudyList *list = showLongList(sandbox);
    DataGrid *grid = list->grid();
    grid->setFocus();
    QTest::keyClicks(grid, "n00025");
    QCOMPARE(list->data()->currentRow(), 2499);
    QCOMPARE(text(list, "txtnom"), numbered(2500));
    QCOMPARE(grid->currentIndex().row(), 2499);
}

// Another program holds the study file locked while the user scrolls: each
// action waits once for the lock, however many rows it shows, and tells why
// once, after the event (never from inside a paint); the rows come back at
// the first action once the lock is released.
void AlbamStoreTest::aLockedFileCostsOneWaitPerActionAndIsTold()
{
    ShortLockWait shortWait;
    Sandbox sandbox;
    AlbamStudyWindow *w = nullptr;
    AlbamStudyList *list = showLongList(sandbox, &w);
    DataGrid *grid = list->grid();
    QScrollBar *bar = grid->verticalScrollBar();
    // The list shows the rows from 1504 on, the first of them selected: a
    // page of their own, read before the lock.
    list->data()->setCurrentRow(1520);
    bar->setValue(1504);
    grid->viewport()->repaint();
    QCOMPARE(grid->rowAt(0), 1504);
    grid->setCurrentIndex(grid->model()->index(1504, 0));
    QCOMPARE(text(list, "txtnom"), numbered(1505));
    auto lock = std::make_unique<FileLock>(sandbox.file("mirasol.mdb"));
    QVERIFY(lock->held());
    const QString told = "Des études de la liste ne peuvent pas être lues pour le moment. Le fichier « mirasol.mdb » "
                         "est utilisé par un autre programme, qui le tient verrouillé : fermez ce programme, puis "
                         "recommencez. Elles s'afficheront dès que le fichier pourra être lu.";

    // A click in the scroll bar above its handle shows the rows before, which are read as they are painted.
    int boxesInPaint = -1;
    qint64 waited = millisecondsTaken([&] {
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 3));
        grid->viewport()->repaint();
        boxesInPaint = sandbox.dialogs.boxes().size();
        settle();
    });
    QCOMPARE(boxesInPaint, 0);
    QVERIFY2(shortWait.isOneWait(waited), qPrintable(QString("%1 ms").arg(waited)));
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, told);
    QCOMPARE(sandbox.dialogs.boxes()[0].style, int(MsgWarning));
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("ERREUR"));
    const int top = grid->rowAt(0);
    QVERIFY2(top < 1504, qPrintable(QString::number(top)));
    QCOMPARE(shownName(grid, top), QString());
    grid->viewport()->repaint();
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);

    // A key moves the selection onto rows not read: one more wait, told once more.
    waited = millisecondsTaken([&] {
        QTest::keyClick(grid, Qt::Key_PageUp);
        grid->viewport()->repaint();
        settle();
    });
    QVERIFY2(shortWait.isOneWait(waited), qPrintable(QString("%1 ms").arg(waited)));
    QCOMPARE(sandbox.dialogs.boxes().size(), 2);
    QCOMPARE(sandbox.dialogs.boxes()[1].text, told);
    QVERIFY(list->data()->currentRow() < 1504);

    // "OK" copies nothing it could not read: the study window keeps its boxes.
    box(w, "txtnom")->setText("DURAND");
    click(list, "Command1");
    QCOMPARE(sandbox.dialogs.boxes().size(), 3);
    QCOMPARE(text(w, "txtnom"), QString("DURAND"));
    QVERIFY(list->isVisible());

    lock.reset();
    QTest::keyClick(grid, Qt::Key_PageUp);
    grid->viewport()->repaint();
    settle();
    QCOMPARE(sandbox.dialogs.boxes().size(), 3);
    const int row = list->data()->currentRow();
    QCOMPARE(text(list, "txtnom"), numbered(row + 1));
    QCOMPARE(shownName(grid, grid->rowAt(0)), numbered(grid->rowAt(0) + 1));
    QCOMPARE(shownName(grid, top), numbered(top + 1));
}

// The list counts its studies when it is first shown. Another program that
// holds the file locked then costs one wait, told once; the study read when
// the window opened stays selected, and the first action once the lock is
// released brings every study within reach.
void AlbamStoreTest::aListShownWhileTheFileIsLockedReachesEveryStudyOnceReleased()
{
    ShortLockWait shortWait;
    Sandbox sandbox;
    AlbamStudyWindow *w = openOnNumberedStudies(sandbox, 3000);
    QVERIFY(w);
    auto lock = std::make_unique<FileLock>(sandbox.file("mirasol.mdb"));
    QVERIFY(lock->held());

    const qint64 waited = millisecondsTaken([&] { click(w, "Command4"); });
    QVERIFY2(shortWait.isOneWait(waited), qPrintable(QString("%1 ms").arg(waited)));
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text,
             "Des études de la liste ne peuvent pas être lues pour le moment. Le fichier « mirasol.mdb » est utilisé "
             "par un autre programme, qui le tient verrouillé : fermez ce programme, puis recommencez. Elles "
             "s'afficheront dès que le fichier pourra être lu.");
    auto *list = Forms::find<AlbamStudyList>();
    QVERIFY(list->isVisible());
    DataGrid *grid = list->grid();
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(shownName(grid, 0), numbered(1));
    QCOMPARE(text(list, "txtnom"), numbered(1));

    lock.reset();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    grid->viewport()->repaint();
    settle();
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(grid->model()->rowCount(), 3000);
    QCOMPARE(list->data()->currentRow(), 2999);
    QCOMPARE(text(list, "txtnom"), numbered(3000));
    QCOMPARE(shownName(grid, grid->rowAt(grid->viewport()->height() - 1)), numbered(3000));
}

// Another program replaces the study file while the list is open (SQLite then
// refuses to write the file it holds): a delete tells why, deletes nothing,
// and the list is opened again on the file now there.
void AlbamStoreTest::aReplacedFileDeletesNothingAndIsOpenedAgain()
{
    Sandbox sandbox;
    const QString path = sandbox.file("mirasol.mdb");
    AlbamStudyWindow *w = openOnNumberedStudies(sandbox, 3);
    QVERIFY(w);
    click(w, "Command4");
    auto *list = Forms::find<AlbamStudyList>();
    list->data()->setCurrentRow(1);

    const QString copy = sandbox.file("copie.mdb");
    QVERIFY(QFile::copy(path, copy));
    QCOMPARE(makeSqlFile(copy, {"UPDATE \"études\" SET \"prénom\" = 'Copie'"}), QString());
    QCOMPARE(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()), 0);

    sandbox.dialogs.queueAnswer(AnswerOk);
    click(list, "Command3");
    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].text, QString("L'étude n'a pas pu être supprimée de la base « mirasol.mdb ». Le fichier "
                                    "« mirasol.mdb » a été remplacé par un autre depuis qu'il a été ouvert : rien ne "
                                    "peut y être enregistré avant qu'il soit ouvert de nouveau. La liste doit donc "
                                    "être ouverte de nouveau : elle montre maintenant les études de ce fichier."));
    QCOMPARE(boxes[1].title, QString("ERREUR"));
    QCOMPARE(storedStudies(), (QStringList{"N0000001/Copie/1/2/1980", "N0000002/Copie/1/2/1980",
                                           "N0000003/Copie/1/2/1980"}));
    QCOMPARE(list->grid()->model()->index(1, 1).data().toString(), QString("Copie"));

    // The list opened again deletes from the file now there.
    deleteRow(sandbox, list, 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(storedStudies(), (QStringList{"N0000001/Copie/1/2/1980", "N0000003/Copie/1/2/1980"}));
}

void AlbamStoreTest::aStudyIsDeletedOnlyAsItWasShownWhateverItsBytes_data()
{
    QTest::addColumn<QString>("names");   // the family name and first name stored, as SQL values
    QTest::addColumn<QString>("outside"); // what another program sets once the list shows it, if anything
    QTest::addColumn<bool>("deleted");
    // Names written by a program of another code page (Windows-1252), which
    // are no UTF-8: "CŒUR", "D’AB" (a lone byte from 0x80 to 0xBF, read as
    // the character of that code), "HÉLÈNE", "Hélène" (read with U+FFFD).
    QTest::newRow("CŒUR in Windows-1252") << "CAST(x'438C5552' AS TEXT), 'Anne'" << QString() << true;
    QTest::newRow("D’AB in Windows-1252") << "CAST(x'44924142' AS TEXT), 'Anne'" << QString() << true;
    QTest::newRow("HÉLÈNE and Hélène in Windows-1252")
        << "CAST(x'48C94CC84E45' AS TEXT), CAST(x'48C96CC86E65' AS TEXT)" << QString() << true;
    QTest::newRow("accented letters in UTF-8") << "'CŒUR', 'Hélène'" << QString() << true;
    QTest::newRow("plain ASCII") << "'DURAND', 'Anne'" << QString() << true;
    QTest::newRow("rewritten in other bytes that read the same")
        << "'DURAND', CAST(x'48C96CC86E65' AS TEXT)"
        << "\"prénom\" = CAST(x'48E96CC86E65' AS TEXT)" << false;
    QTest::newRow("a lone byte rewritten as the UTF-8 of what it reads as")
        << "CAST(x'438C5552' AS TEXT), 'Anne'" << "nomfamille = CAST(x'43C28C5552' AS TEXT)" << false;
    QTest::newRow("an empty blob as first name") << "'DURAND', x''" << QString() << true;
    QTest::newRow("an empty blob made an empty text") << "'DURAND', x''" << "\"prénom\" = ''" << false;
}

// A study is deleted from the list whatever bytes its names are stored as,
// another program's code page included, only while it holds the bytes it
// held when the list showed it: one that another program rewrote is
// refused, even in bytes that read the same.
void AlbamStoreTest::aStudyIsDeletedOnlyAsItWasShownWhateverItsBytes()
{
    QFETCH(QString, names);
    QFETCH(QString, outside);
    QFETCH(bool, deleted);
    Sandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"mirasol.mdb"}));
    const QString path = sandbox.file("mirasol.mdb");
    QCOMPARE(makeSqlFile(path, {"INSERT INTO \"études\" (nomfamille, \"prénom\", \"jour de naissance\", "
                                "\"mois de naissance\", \"année de naissance\") VALUES (" + names + ", '1', '2', "
                                "'1980')"}),
             QString());
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    click(w, "Command4");
    auto *list = Forms::find<AlbamStudyList>();
    QCOMPARE(list->data()->rowCount(), 1);
    if (!outside.isEmpty())
        QCOMPARE(makeSqlFile(path, {"UPDATE \"études\" SET " + outside}), QString());

    deleteRow(sandbox, list, 0);
    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), deleted ? 1 : 2);
    QCOMPARE(boxes[0].title, QString("Suppression de l'étude"));
    if (!deleted) {
        QCOMPARE(boxes[1].text, QString("L'étude sélectionnée a été supprimée ou modifiée entre-temps par un autre "
                                        "programme : elle n'a pas été supprimée. La liste montre maintenant les "
                                        "études enregistrées."));
        QCOMPARE(boxes[1].title, QString("Suppression de l'étude"));
    }
    QCOMPARE(list->data()->rowCount(), deleted ? 0 : 1);
    QCOMPARE(sqlValue(path, "SELECT count(*) FROM \"études\"").toInt(), deleted ? 0 : 1);
}

// Another program empties the study file while the list is open: typing in
// the list tells the file damaged, as opening the list tells it, never as a
// file without a study table; once the file is whole, typing finds again.
void AlbamStoreTest::aFileEmptiedUnderTheListIsToldAsDamaged()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openOnNumberedStudies(sandbox, 3);
    QVERIFY(w);
    click(w, "Command4");
    auto *list = Forms::find<AlbamStudyList>();
    DataGrid *grid = list->grid();
    FileFault emptied(sandbox.file("mirasol.mdb"), "emptied", "études");
    QVERIFY(emptied.applied());
    const QString damaged = "Le fichier « mirasol.mdb » est endommagé ou n'est pas une base de données.";

    grid->setFocus();
    QTest::keyClicks(grid, "n3");
    settle();
    QVERIFY(!sandbox.dialogs.boxes().isEmpty());
    for (const auto &told : sandbox.dialogs.boxes())
        QCOMPARE(told.text, cannotBeRead(damaged));

    // A delete tells it in the same words, and deletes nothing.
    deleteRow(sandbox, list, 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 2);
    QCOMPARE(sandbox.dialogs.boxes()[1].text, notDeleted(damaged));
    QCOMPARE(sandbox.dialogs.boxes()[1].title, QString("ERREUR"));

    // The window opened again tells it in the same words.
    Forms::unload(w);
    settle();
    sandbox.dialogs.clear();
    w = openAlbamWindow(sandbox, false);
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, "La liste des études ne peut pas être lue. " + damaged
                                                  + " Vous pouvez continuer l'étude, mais les études enregistrées ne "
                                                    "seront pas affichées.");

    QVERIFY(emptied.mend());
    Forms::unload(w);
    settle();
    sandbox.dialogs.clear();
    w = openAlbamWindow(sandbox);
    click(w, "Command4");
    list = Forms::find<AlbamStudyList>();
    list->grid()->setFocus();
    QTest::keyClicks(list->grid(), "n0000003");
    QCOMPARE(text(list, "txtnom"), numbered(3));
    QVERIFY(sandbox.dialogs.boxes().isEmpty());
}

void AlbamStoreTest::aFileEmptiedRemovedThenPutBackIsReadWithoutReopeningTheList_data()
{
    QTest::addColumn<QString>("between"); // what stands under the file's name for a while once it is removed
    QTest::newRow("nothing") << "";
    QTest::newRow("8 KB of other bytes") << "other bytes";
    QTest::newRow("the file's first 4 KB") << "first 4 KB";
}

// Another program empties the study file while the list is open, removes it,
// may put something else under its name for a while, then puts the file
// back: while it is missing the list says so at each action, and what stands
// in its place is told damaged; once it is back, the next key reads it
// again, in the same list, and a delete goes through.
void AlbamStoreTest::aFileEmptiedRemovedThenPutBackIsReadWithoutReopeningTheList()
{
    QFETCH(QString, between);
    Sandbox sandbox;
    const QString path = sandbox.file("mirasol.mdb");
    AlbamStudyList *list = showLongList(sandbox);
    DataGrid *grid = list->grid();
    grid->setFocus();
    const QByteArray whole = readBytes(path);
    FileFault emptied(path, "emptied", "études");
    QVERIFY(emptied.applied());
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    settle();
    QVERIFY(QFile::remove(path));
    sandbox.dialogs.clear();

    const QString missing = "Le fichier « mirasol.mdb » est introuvable.";
    for (int key = 0; key < 2; ++key) {
        QTest::keyClick(grid, Qt::Key_PageUp);
        grid->viewport()->repaint();
        settle();
        QCOMPARE(sandbox.dialogs.boxes().size(), key + 1);
        QCOMPARE(sandbox.dialogs.boxes()[key].text, cannotBeRead(missing));
    }
    deleteRow(sandbox, list, 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 2);
    QCOMPARE(sandbox.dialogs.boxes()[1].text, notDeleted(missing));

    if (!between.isEmpty()) {
        QVERIFY(writeBytes(path, between == "first 4 KB" ? whole.left(4096) : QByteArray(8192, 'Z')));
        const QString damaged = "Le fichier « mirasol.mdb » est endommagé ou n'est pas une base de données.";
        sandbox.dialogs.clear();
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        grid->viewport()->repaint();
        settle();
        QCOMPARE(sandbox.dialogs.boxes().size(), 1);
        QCOMPARE(sandbox.dialogs.boxes()[0].text, cannotBeRead(damaged));
        deleteRow(sandbox, list, 1);
        QCOMPARE(sandbox.dialogs.boxes().size(), 2);
        QCOMPARE(sandbox.dialogs.boxes()[1].text, notDeleted(damaged));
        QVERIFY(QFile::remove(path));
    }

    QVERIFY(emptied.mend());
    sandbox.dialogs.clear();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    grid->viewport()->repaint();
    settle();
    QVERIFY(sandbox.dialogs.boxes().isEmpty());
    QCOMPARE(list->data()->currentRow(), 2999);
    QCOMPARE(text(list, "txtnom"), numbered(3000));
    QCOMPARE(shownName(grid, grid->rowAt(grid->viewport()->height() - 1)), numbered(3000));
    QTest::keyClick(grid, Qt::Key_PageUp);
    grid->viewport()->repaint();
    settle();
    QCOMPARE(shownName(grid, grid->rowAt(0)), numbered(grid->rowAt(0) + 1));

    deleteRow(sandbox, list, 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("Suppression de l'étude"));
    QCOMPARE(sqlValue(path, "SELECT count(*) FROM \"études\"").toInt(), 2999);
    QCOMPARE(sqlValue(path, "SELECT count(*) FROM \"études\" WHERE nomfamille = 'N0000002'").toInt(), 0);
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
                                  << "Le fichier « mirasol.mdb » est endommagé ou n'est pas une base de données.";
    QTest::newRow("file locked by another program")
        << "locked"
        << "Le fichier « mirasol.mdb » est utilisé par un autre programme, qui le tient verrouillé : fermez ce "
           "programme, puis recommencez.";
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
