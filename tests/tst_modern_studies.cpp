// Saved modern studies: saving into "mirasol3.mdb", duplicates and failures,
// and the list that reopens and deletes them.
#include "modern_study_fixture.h"
#include "SqlFixture.h"

#include "methods/modern/ModernMethod.h"
#include "platform/core/Database.h"
#include "study/modern/ModernStudyList.h"

#include "platform/DataControl.h"

#include <QAction>
#include <QHeaderView>

using namespace orv;
using namespace orv::test;
using orv::test::sqlValue;

namespace {
// Title of every information box the window shows.
const QString Info = QStringLiteral("INFORMATION");
// The one box a successful save shows. The study reaches the list only when the window is opened
// again.
const QString SavedNotice = QStringLiteral(
    "Cette étude apparaitra dans la liste dès la prochaine ouverture de l'application (Méthode moderne).");

// Enters the worked example with the given names: 14/07/1985, 10 h 30, place number 12, Paris. It
// then presses the incarnation button and the sphere button, in that order, so the letters exist
// before a save.
void computeStudy(ModernStudyWindow *w, const QString &name, const QString &firstName)
{
    enterStudy(w, name, firstName, QStringLiteral("14"), QStringLiteral("07"), QStringLiteral("1985"),
               QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12"), QStringLiteral("Paris"));
    click(w, QStringLiteral("Command3"));
    click(w, QStringLiteral("Command5"));
}

// Triggers the save menu action, then lets the event loop run so that dialogs and the database
// write have finished before the test reads them.
void save(ModernStudyWindow *w)
{
    w->findChild<QAction *>(QStringLiteral("fmnusave"))->trigger();
    settle();
}

// The rows of the study table, each as the values of the 34 columns.
QList<QStringList> storedRows()
{
    QList<QStringList> rows;
    db::Error error;
    // The relative name opens the file in the current folder, which the sandbox provides. If the
    // open fails, the list comes back empty.
    db::Database database = db::Database::open(QStringLiteral("mirasol3.mdb"), &error);
    if (error)
        return rows;
    db::Recordset table = database.openTable(QStringLiteral("études"), &error);
    // Stops at the first error. Each row's values follow `modern::method().record.columns`, so a
    // row compares directly with `windowRecord()`.
    for (int r = 0; !error && r < table.recordCount(); ++r) {
        QStringList row;
        for (const study::RecordColumn &f : modern::method().record.columns)
            row << table.valueAt(r, f.column);
        rows << row;
    }
    // Closed after each read, so later saves by the window see no open handle from the test.
    database.close();
    return rows;
}

// Closes the window and opens it again, as a user does to see newly saved studies.
ModernStudyWindow *reopen(Sandbox &sandbox, ModernStudyWindow *w)
{
    // Command6 closes the study window. Opening a new one reloads the study list, which is filled
    // only at opening.
    click(w, QStringLiteral("Command6"));
    return openModernWindow(sandbox);
}

// Clicks a button of the study list by object name and settles, so the list's handling has run
// when the test continues.
void listButton(const QString &name)
{
    QTest::mouseClick(Forms::get<ModernStudyList>()->findChild<QPushButton *>(name), Qt::LeftButton);
    settle();
}

// Header captions of the list's grid, read from its model.
QStringList gridCaptions()
{
    const QAbstractItemModel *model = Forms::get<ModernStudyList>()->grid()->model();
    QStringList captions;
    for (int c = 0; c < model->columnCount(); ++c)
        captions << model->headerData(c, Qt::Horizontal).toString();
    return captions;
}

// Column 0 of every grid row, which holds the family name.
QStringList gridNames()
{
    const QAbstractItemModel *model = Forms::get<ModernStudyList>()->grid()->model();
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 0).data().toString();
    return names;
}

// The window's box texts in record-column order: what a save should store and what the list's OK
// should restore.
QStringList windowRecord(ModernStudyWindow *w)
{
    QStringList row;
    for (const study::RecordColumn &f : modern::method().record.columns)
        row << w->text(f.box);
    return row;
}
} // namespace

// Saving studies into the study database, refusing duplicates and reporting failures. Also the
// study list that reopens and deletes saved studies.
class ModernStudiesTest : public QObject {
    Q_OBJECT

private slots:
    void savingStoresTheStudyAsOneRow()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        sandbox.dialogs.clear();
        save(w);
        // A good save shows exactly one box, the saved notice, and no beep.
        QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({box(64, Info, SavedNotice)}));
        const QList<QStringList> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        // Every stored column equals the text of its box in the window.
        QCOMPARE(rows.first(), windowRecord(w));
        // Names, date, time and place, then the part numbers of name (829), day (195), month
        // (1015), hour (630) and place (12), then the incarnation number. 829+195+1015+1985+630+12
        // = 4666, with the year counting as itself.
        QCOMPARE(rows.first().mid(0, 14),
                 QStringList({"DUPONT", "Marie", "14", "07", "1985", "10", "30", "Paris", "829", "195", "1015", "630",
                              "12", "4666"}));
        // Column 14 is the first tree-of-life letter and column 33 the tenth matter letter.
        // Columns 14 to 33 therefore hold the twenty letters.
        QCOMPARE(rows.first().at(14), QStringLiteral("a"));
        QCOMPARE(rows.first().at(33), QStringLiteral("r"));
        // Nothing in the window changes.
        QCOMPARE(focusName(), QStringLiteral("Command5"));
        QCOMPARE(w->text(QStringLiteral("txtnom")), QStringLiteral("DUPONT"));
    }

    void savingTheSameStudyTwiceSaysOnlyThatItExists()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        save(w);
        sandbox.dialogs.clear();
        // The second save of an unchanged study shows only the duplicate box, and the row count
        // stays at one.
        save(w);
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({box(48, QStringLiteral("ÉTUDE EXISTANTE"), QStringLiteral("Cette étude existe déjà!"))}));
        QCOMPARE(storedRows().size(), 1);

        // Another person is another row.
        computeStudy(w, QStringLiteral("MARTIN"), QStringLiteral("Paul"));
        save(w);
        QCOMPARE(storedRows().size(), 2);
    }

    // An emptied family name is stored as the empty text, so the unique key
    // refuses the same study a second time.
    void emptiedNameIsRefusedTheSecondTime()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        save(w);
        // A click in the family-name box empties it, as the window tests show. The letters stay,
        // so saving remains allowed.
        QTest::mouseClick(w->box(QStringLiteral("txtnom"))->editor(), Qt::LeftButton);
        settle();
        QCOMPARE(w->text(QStringLiteral("txtnom")), QString());
        sandbox.dialogs.clear();
        // The first of the three saves stores a row with an empty family name. The next two hit
        // that row's key and each shows the duplicate box.
        save(w);
        save(w);
        save(w);
        const QString duplicate = box(48, QStringLiteral("ÉTUDE EXISTANTE"), QStringLiteral("Cette étude existe déjà!"));
        QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({box(64, Info, SavedNotice), duplicate, duplicate}));
        QCOMPARE(storedRows().size(), 2);
        // Exactly one row has an empty or null family name.
        QCOMPARE(sqlValue(sandbox.file(QStringLiteral("mirasol3.mdb")),
                          QStringLiteral("SELECT count(*) FROM \"études\" WHERE nomfamille IS NULL OR nomfamille = ''"))
                     .toInt(),
                 1);
        // No row is null. The name is stored as the empty text, and SQL unique keys never treat
        // two nulls as equal; only a non-null empty name lets the second save collide.
        QCOMPARE(sqlValue(sandbox.file(QStringLiteral("mirasol3.mdb")),
                          QStringLiteral("SELECT count(*) FROM \"études\" WHERE nomfamille IS NULL")).toInt(),
                 0);
    }

    void savingNeedsTheLetters()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        enterStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"), QStringLiteral("14"), QStringLiteral("07"),
                   QStringLiteral("1985"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12"),
                   QStringLiteral("Paris"));
        // Only the incarnation button is pressed, so the sphere letters are still empty.
        click(w, QStringLiteral("Command3"));
        sandbox.dialogs.clear();
        save(w);
        // Without letters the save beeps and explains, and the focus goes back to the family name.
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({"beep", box(48, Info,
                                          "Vous devez calculer les Orvandel avant de pouvoir enregistrer l'étude!")}));
        QCOMPARE(focusName(), QStringLiteral("txtnom"));
        // Nothing is written to the database.
        QVERIFY(storedRows().isEmpty());
    }

    void onlyTheFirstSphereLetterIsTested()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        // Empties the family name after the letters are computed. The save still goes through, so
        // the name is not what the save checks.
        w->setText(QStringLiteral("txtnom"), QString());
        save(w);
        const QList<QStringList> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        // The stored family name is the empty text.
        QCOMPARE(rows.first().first(), QString());
    }

    void theListPutsASavedStudyBackWithoutComputing()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        const QStringList saved = windowRecord(w);
        save(w);
        // The saved study appears in the list only after the window is reopened.
        w = reopen(sandbox, w);
        // Selects "Oui" and types a second first name, to show what the list's copy leaves alone.
        w->findChild<OptionButton *>(QStringLiteral("Option1(0)"))->select();
        w->setText(QStringLiteral("txtprénom(1)"), QStringLiteral("Anne"));

        // Opening the list clears the window first. The family name is empty, the incarnation
        // number is "0" and the incarnation button is disabled.
        click(w, QStringLiteral("Command7"));
        auto *list = Forms::get<ModernStudyList>();
        QVERIFY(list->isVisible());
        QVERIFY(!w->button(QStringLiteral("Command3"))->isEnabled());
        QCOMPARE(w->text(QStringLiteral("txtnom")), QString());
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("0"));
        // The captions keep the trailing blanks they were designed with.
        QCOMPARE(gridCaptions(), QStringList({"Nom", "Prénom", "jour ", "mois ", "année ", "heure ", "minutes",
                                              "lieu "}));
        QCOMPARE(gridNames(), QStringList({"DUPONT"}));
        const QHeaderView *headings = list->grid()->horizontalHeader();
        // The header must have room for two text lines.
        QVERIFY2(headings->height() >= 2 * headings->fontMetrics().lineSpacing(), "headings two lines high");

        // OK copies the selected row into the window and hides the list.
        listButton(QStringLiteral("Command1"));
        QVERIFY(!list->isVisible());
        // The numbers stay as stored: the date, time and place were written before them.
        QCOMPARE(windowRecord(w), saved);
        QCOMPARE(w->text(QStringLiteral("txtnuman")), QStringLiteral("1985"));
        // Tetrakys cells are not part of the record and stay empty.
        QCOMPARE(w->text(QStringLiteral("txttet1")), QString());
        // Neither the clearing nor the copy touched the second first name.
        QCOMPARE(w->text(QStringLiteral("txtprénom(1)")), QStringLiteral("Anne"));
        // The list has hidden itself; the study window's focus is on the sphere button.
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->button(QStringLiteral("Command5"))));
        // The incarnation button stays disabled after the copy.
        QVERIFY(!w->button(QStringLiteral("Command3"))->isEnabled());
        QVERIFY(sandbox.dialogs.entries.isEmpty());

        // Reopened, the study saves as a duplicate.
        save(w);
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({box(48, QStringLiteral("ÉTUDE EXISTANTE"), QStringLiteral("Cette étude existe déjà!"))}));
    }

    void cancellingTheListLeavesTheWindowCleared()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        // Command7 opens the list, and that clears the window; Command2 on the list then cancels.
        click(w, QStringLiteral("Command7"));
        listButton(QStringLiteral("Command2"));
        QVERIFY(!Forms::get<ModernStudyList>()->isVisible());
        // After the cancel, text, letter and tetrakys boxes stay empty.
        for (const char *name : {"txtnom", "txtjour", "txtlieu", "txtorv1", "txtmat10", "txttet10"})
            QCOMPARE(w->text(QString::fromLatin1(name)), QString());
        // After the cancel, the number boxes stay at "0".
        for (const char *name : {"txtnumnom", "txtnumjour", "txtnumlieu", "txtnumincarn"})
            QCOMPARE(w->text(QString::fromLatin1(name)), QStringLiteral("0"));
        QVERIFY(!w->button(QStringLiteral("Command3"))->isEnabled());
    }

    void deletingStudiesDownToAnEmptyList()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        save(w);
        computeStudy(w, QStringLiteral("MARTIN"), QStringLiteral("Paul"));
        save(w);
        // Reopened so the list holds both saved studies, in the grid's order DUPONT then MARTIN.
        w = reopen(sandbox, w);
        click(w, QStringLiteral("Command7"));
        QCOMPARE(gridNames(), QStringList({"DUPONT", "MARTIN"}));
        const QString question = box(49, QStringLiteral("Suppression de l'étude"),
                                     QStringLiteral("ATTENTION!!! L'étude sélectionnée va être supprimée "
                                                    "définitivement de votre ordinateur."));

        // The first deletion question gets Cancel from the script. Both rows remain and the focus
        // returns to the grid.
        sandbox.dialogs.queueAnswer(AnswerCancel);
        listButton(QStringLiteral("Command3"));
        QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({question}));
        QCOMPARE(storedRows().size(), 2);
        QCOMPARE(focusName(), QStringLiteral("DBGrid1"));

        // With no answer queued, the question is accepted. The selected first row, DUPONT, is
        // deleted from the grid and the file.
        sandbox.dialogs.clear();
        listButton(QStringLiteral("Command3"));
        QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({question}));
        QCOMPARE(gridNames(), QStringList({"MARTIN"}));
        QCOMPARE(storedRows().size(), 1);
        // "OK" at once copies the study that is now first.
        listButton(QStringLiteral("Command1"));
        QCOMPARE(w->text(QStringLiteral("txtnom")), QStringLiteral("MARTIN"));

        click(w, QStringLiteral("Command7"));
        // Reopening the list and deleting again empties it. The list stays visible after its last
        // row is gone.
        listButton(QStringLiteral("Command3"));
        QCOMPARE(gridNames(), QStringList());
        QVERIFY(storedRows().isEmpty());
        QVERIFY(Forms::get<ModernStudyList>()->isVisible());

        // On the empty list, delete has nothing to delete and "OK" copies nothing.
        sandbox.dialogs.clear();
        // Delete on the empty list shows one information box and no deletion question.
        listButton(QStringLiteral("Command3"));
        QCOMPARE(sandbox.dialogs.boxes().size(), 1);
        QCOMPARE(sandbox.dialogs.boxes().first().style, int(MsgInformation));
        // OK on the empty list hides it and copies nothing, so the window keeps the cleared
        // values.
        listButton(QStringLiteral("Command1"));
        QVERIFY(!Forms::get<ModernStudyList>()->isVisible());
        QCOMPARE(w->text(QStringLiteral("txtnom")), QString());
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("0"));
        // None of these steps ends the application.
        QVERIFY(!sandbox.ended);
    }

    void withoutTheStudyDatabaseTheWindowStaysUsable()
    {
        Sandbox sandbox;
        QList<ScriptedDialogs::Entry> loadRecord;
        // `loadRecord` collects the dialogs shown while the window loads. One of them must name
        // the study database.
        ModernStudyWindow *w = openModernWindow(sandbox, &loadRecord);
        bool reported = false;
        for (const ScriptedDialogs::Entry &e : loadRecord)
            reported = reported || e.text.contains(QStringLiteral("mirasol3.mdb"));
        QVERIFY(reported);
        // Without the file the list opens empty, and OK returns to a window that can still
        // compute.
        click(w, QStringLiteral("Command7"));
        QCOMPARE(gridNames(), QStringList());
        listButton(QStringLiteral("Command1"));
        click(w, QStringLiteral("Command2"));
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        // The letters are still computed after that; the first tree-of-life letter is "a".
        QCOMPARE(w->text(QStringLiteral("txtorv1")), QStringLiteral("a"));
    }

    void aSaveThatFailsIsReportedAndStoresNothing()
    {
        // The sandbox has no study database here, so the save has no file to write to.
        Sandbox sandbox; // no study database here
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        sandbox.dialogs.clear();
        save(w);
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({box(48, QStringLiteral("ENREGISTREMENT"),
                                  QStringLiteral("L'étude n'a pas été enregistrée. Le fichier « mirasol3.mdb » est "
                                                 "introuvable."))}));
        // The failed save does not create the file.
        QVERIFY(!QFile::exists(sandbox.file(QStringLiteral("mirasol3.mdb"))));
        // The computed numbers stay in the window after the failure.
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("4666"));
        QVERIFY(!Forms::hasEnded());
    }

    // Two ways a present file can refuse a save. Each has its own sentence after the common
    // opening of the error box.
    void aSaveIntoAFileThatCannotTakeItSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only") << "read-only"
                                   << "Le fichier « mirasol3.mdb » est en lecture seule : rien ne peut y être "
                                      "enregistré.";
        QTest::newRow("damaged") << "damaged"
                                 << "Le fichier « mirasol3.mdb » est endommagé ou n'est pas une base de données.";
    }
    void aSaveIntoAFileThatCannotTakeItSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        const QString path = sandbox.file(QStringLiteral("mirasol3.mdb"));
        // The file is spoiled after the window has opened, so only the save meets the fault.
        QVERIFY(fault == QLatin1String("read-only") ? makeReadOnly(path) : damage(path));
        sandbox.dialogs.clear();
        save(w);
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({box(48, QStringLiteral("ENREGISTREMENT"), "L'étude n'a pas été enregistrée. " + cause)}));
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("4666"));
        QVERIFY(!Forms::hasEnded());
    }
};

// Runs the slots under a `QApplication`, since the windows are real widgets.
QTEST_MAIN(ModernStudiesTest)
#include "tst_modern_studies.moc"
