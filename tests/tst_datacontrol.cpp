/*
 * Builds small database files from SQL statements in a test sandbox, then drives a DataControl
 * whose record source is a table of that file. PlaceView sets up the usual window: the control,
 * two TextBoxes bound to fields, and a DataGrid over the same control. Most tests move the current
 * row from one side, through the recordset, the control, grid clicks, keys or typed text, and
 * check that the boxes, the grid's current index and its selection agree. Other tests check that
 * the grid never edits, how its columns are chosen, how large tables are paged, and how
 * databaseFailureText words each failure. kPlaces supplies the small cases; largeTable and
 * namedPlaces supply thousands of rows whose nombre equals their row index.
 */
#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/DatabaseFailureText.h"

#include "SqlFixture.h"
#include "TestSupport.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

using namespace orv;
using orv::test::makeSqlFile;
using orv::test::sqlValue;

namespace {

// Shared small fixture: France holds Paris, Lyon and Brest in that order with nombre 12, 34 and
// 56, so rows 0 to 2 map to known texts. Suisse has one row and an extra canton column, and Vide
// has none. Tests open these tables as "france" or "SUISSE" and bind "Ville" and "NOMBRE", so they
// rely on table and field names matching whatever their case.
const QStringList kPlaces = {
    QStringLiteral("CREATE TABLE France (ville TEXT NOT NULL, nombre TEXT NOT NULL, UNIQUE (ville))"),
    QStringLiteral("CREATE TABLE Suisse (ville TEXT, nombre TEXT, canton TEXT)"),
    QStringLiteral("CREATE TABLE Vide (ville TEXT, nombre TEXT)"),
    QStringLiteral("INSERT INTO France VALUES ('Paris', '12'), ('Lyon', '34'), ('Brest', '56')"),
    QStringLiteral("INSERT INTO Suisse VALUES ('Genève', '7', 'GE')"),
};

// A window with a data control on a table of villes.mdb, two bound boxes and a
// grid; shown at once, or left hidden as a window that loads a list hidden.
enum class Shown { AtOnce, Later };
// Members are built in declaration order, so the window exists before the children parented to it,
// and Qt deletes those children with it.
struct PlaceView {
    QWidget window;
    DataControl *data = new DataControl(&window, QStringLiteral("Data1"));
    TextBox *place = new TextBox(&window, QStringLiteral("txtlieu"));
    TextBox *number = new TextBox(&window, QStringLiteral("txtnum"));
    // Stays null until the constructor has refreshed the control and bound the boxes; the grid is
    // built last, over the control.
    DataGrid *grid = nullptr;
    // Counts changed signals from the place box once the constructor connects it. The bind that
    // first writes Paris runs before the connection, so a later move to row 1 leaves the count at
    // 1.
    int placeChanges = 0;

    explicit PlaceView(const QString &table, const QStringList &columns = {}, Shown shown = Shown::AtOnce)
    {
        data->setDatabaseName(QStringLiteral("villes.mdb"));
        data->setRecordSource(table);
        db::Error error;
        // The error is not checked here; tests that expect a failed refresh set a new source and
        // check the code themselves.
        data->refresh(&error);
        data->bind(place, QStringLiteral("Ville"));
        data->bind(number, QStringLiteral("NOMBRE"));
        QObject::connect(place, &TextBox::changed, place, [this] { ++placeChanges; });
        grid = new DataGrid(&window, QStringLiteral("DBGrid1"), data, columns);
        // The fixed 400 by 300 grid area sets how many rows fit in the viewport, which the
        // scrolling tests measure with rowAt and rowHeight.
        grid->setGeometry(0, 60, 400, 300);
        window.resize(400, 400);
        // Shown::Later keeps the window hidden, so the grid is loaded without being shown until
        // the test shows it.
        if (shown == Shown::AtOnce)
            window.show();
    }

    // Clicks the centre of the row's first cell, as a user would. The row must be laid out inside
    // the viewport for the click to land on it, which holds for each row the callers pass.
    void clickRow(int row)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// A country table of `count` places, "Lieu 0000", "Lieu 0001", ... in order
// (as many digits as given).
QStringList largeTable(int count, int digits = 4)
{
    // Two statements: the table as in kPlaces, then a recursive count from 0 to count − 1 inserted
    // as name and number. The second arg builds the printf format: count 100 with 4 digits gives
    // "WHERE i < 99" and 'Lieu %04d', so rows 0 to 99 read Lieu 0000 to Lieu 0099, each nombre
    // equal to its row index.
    QStringList sql = {QStringLiteral("CREATE TABLE France (ville TEXT NOT NULL, nombre TEXT NOT NULL, UNIQUE (ville))"),
                       QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                      "INSERT INTO France SELECT printf('Lieu %2', i), i FROM n")
                           .arg(count - 1)
                           .arg(QStringLiteral("%0") + QString::number(digits) + QLatin1Char('d'))};
    return sql;
}

// 3,000 hamlets, then the names the typing cases look for; one more near the top.
QStringList namedPlaces()
{
    // Only the CREATE statement of largeTable is kept; its insert is replaced just below, so the
    // count passed here does not matter.
    QStringList sql = largeTable(0);
    // Rows 0 to 2999 are Hameau 0000 onward, except row 5, Abbaretz, the only name starting with
    // Ab among these three thousand; nombre again equals the row index.
    sql[1] = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
                            "INSERT INTO France SELECT CASE i WHEN 5 THEN 'Abbaretz' ELSE printf('Hameau %04d', i) END, "
                            "i FROM n");
    // Appended in order as rows 3000 to 3006, each nombre equal to its row. The mix of case,
    // accents and shared prefixes (Ab, Ly, ét) is what the typing cases tell apart.
    sql << QStringLiteral("INSERT INTO France VALUES ('Ablis', '3000'), ('Lyon', '3001'), ('lyons-la-Forêt', '3002'), "
                          "('Étampes', '3003'), ('étang-sur-Arroux', '3004'), ('Evian', '3005'), ('Abbeville', '3006')");
    return sql;
}

// Types into a widget as a user does, key after key, accented letters too.
void typeText(QWidget *widget, const QString &text)
{
    // Each character is sent as its own key press with Key_unknown and the character as the event
    // text. The grid's keyboard search reads that text, so accented letters reach it unchanged.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// QtTest runs the private slots in declaration order, and each _data slot feeds its rows to the
// slot of the same name without the suffix. Every test builds its own sandbox and files, so no
// test depends on what another left behind.
class DataControlTest : public QObject {
    Q_OBJECT

private slots:
    void boundBoxesFollowTheCurrentRow();
    void boundBoxesAreEmptyWithoutARow_data();
    void boundBoxesAreEmptyWithoutARow();
    void gridSelectionAndCurrentRowFollowEachOther();
    void gridIsReadOnly();
    void gridColumnsAsGivenOrOnePerField();
    void deletingFromTheGridDownToTheLastRow();
    void boxesFollowAHandedOverRecordsetAndKeepTheirTexts();
    void everyRowIsWithinReach();
    void aGridLoadedHiddenCountsTheRowsWhenShown();
    void typingFindsARowAnywhereInTheTable_data();
    void typingFindsARowAnywhereInTheTable();
    void rowsReadInAnyOrderAreTheTableRows();
    void fileFailuresAreToldInFrench_data();
    void fileFailuresAreToldInFrench();
};

void DataControlTest::boundBoxesFollowTheCurrentRow()
{
    test::Sandbox sandbox;
    // An empty result means the file was built; any other text fails the comparison.
    QCOMPARE(makeSqlFile(sandbox.file(QStringLiteral("villes.mdb")), kPlaces), QString());
    PlaceView view(QStringLiteral("france"));
    QCOMPARE(view.place->text(), QStringLiteral("Paris"));
    QCOMPARE(view.number->text(), QStringLiteral("12"));

    // Three ways to move: the recordset itself, the control's setCurrentRow, and moveFirst; each
    // one must reach the bound boxes. The moves from row 0 to 1 and then to 2 each emit one
    // changed signal on the place box, making the count 1 and then 2.
    view.data->recordset().moveTo(1);
    QCOMPARE(view.place->text(), QStringLiteral("Lyon"));
    QCOMPARE(view.placeChanges, 1);
    view.data->setCurrentRow(2);
    QCOMPARE(view.number->text(), QStringLiteral("56"));
    QCOMPARE(view.placeChanges, 2);
    view.data->moveFirst();
    QCOMPARE(view.place->text(), QStringLiteral("Paris"));

    // Another table through the same control.
    view.data->setRecordSource(QStringLiteral("SUISSE"));
    db::Error error;
    // The refresh after the new source fills the same boxes from Suisse's fields by name, with no
    // second bind.
    QVERIFY(view.data->refresh(&error));
    QCOMPARE(view.place->text(), QStringLiteral("Genève"));
    QCOMPARE(view.number->text(), QStringLiteral("7"));
}

void DataControlTest::boundBoxesAreEmptyWithoutARow_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("code");
    // One refresh succeeds on an empty table and two fail, on a blank name and on an absent file;
    // each must leave the view with no row.
    QTest::newRow("table without rows") << "villes.mdb" << "Vide" << int(db::NoError);
    // A name made only of blanks is expected to report MissingTable.
    QTest::newRow("no such table") << "villes.mdb" << "         " << int(db::MissingTable);
    QTest::newRow("no such file") << "absent.mdb" << "France" << int(db::FileNotFound);
}

void DataControlTest::boundBoxesAreEmptyWithoutARow()
{
    QFETCH(QString, database);
    QFETCH(QString, table);
    QFETCH(int, code);
    test::Sandbox sandbox;
    QCOMPARE(makeSqlFile(sandbox.file(QStringLiteral("villes.mdb")), kPlaces), QString());
    // Loaded from France first so the boxes hold Paris; the checks below show that this old row
    // does not linger after the new source.
    PlaceView view(QStringLiteral("France"));
    QCOMPARE(view.place->text(), QStringLiteral("Paris"));

    view.data->setDatabaseName(database);
    view.data->setRecordSource(table);
    db::Error error;
    // refresh returns true only for the empty table. In every case the boxes are emptied, the
    // current row is −1, and the grid has neither rows nor a selection.
    QCOMPARE(view.data->refresh(&error), code == db::NoError);
    QCOMPARE(error.code, code);
    QCOMPARE(view.place->text(), QString());
    QCOMPARE(view.number->text(), QString());
    QCOMPARE(view.data->currentRow(), -1);
    QCOMPARE(view.grid->model()->rowCount(), 0);
    QVERIFY(!view.grid->selectionModel()->hasSelection());
}

void DataControlTest::gridSelectionAndCurrentRowFollowEachOther()
{
    test::Sandbox sandbox;
    QCOMPARE(makeSqlFile(sandbox.file(QStringLiteral("villes.mdb")), kPlaces), QString());
    PlaceView view(QStringLiteral("France"));
    // The grid starts on row 0, the same row as the control.
    QCOMPARE(view.grid->currentIndex().row(), 0);

    // From grid to control: a click on row 2 makes Brest current, and Up from there gives row 1,
    // whose nombre is 34.
    view.clickRow(2);
    QCOMPARE(view.data->currentRow(), 2);
    QCOMPARE(view.place->text(), QStringLiteral("Brest"));

    QTest::keyClick(view.grid, Qt::Key_Up);
    QCOMPARE(view.data->currentRow(), 1);
    QCOMPARE(view.number->text(), QStringLiteral("34"));

    // From control to grid: moveFirst moves the grid's current index and leaves exactly one
    // selected row, row 0, so selection is by whole row and does not pile up.
    view.data->moveFirst();
    QCOMPARE(view.grid->currentIndex().row(), 0);
    const QModelIndexList selected = view.grid->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 0);
}

void DataControlTest::gridIsReadOnly()
{
    test::Sandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    QCOMPARE(makeSqlFile(path, kPlaces), QString());
    PlaceView view(QStringLiteral("France"));

    // Every usual way to edit or delete a cell is tried on row 1: double-click, F2, typing then
    // Return, and Delete.
    const QRect cell = view.grid->visualRect(view.grid->model()->index(1, 0));
    QTest::mouseDClick(view.grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClick(view.grid, Qt::Key_F2);
    QTest::keyClicks(view.grid, QStringLiteral("Nice"));
    QTest::keyClick(view.grid, Qt::Key_Return);
    QTest::keyClick(view.grid, Qt::Key_Delete);
    // Anything those keys queued has run before the checks.
    test::settle();

    // No line editor ever opened inside the grid, the row count and Lyon are unchanged, and one
    // row is still selected.
    QCOMPARE(view.grid->findChild<QLineEdit *>(), nullptr);
    QCOMPARE(view.grid->model()->rowCount(), 3);
    QCOMPARE(view.grid->model()->index(1, 0).data().toString(), QStringLiteral("Lyon"));
    QCOMPARE(view.grid->selectionModel()->selectedRows().size(), 1);
    // The control is closed, then the file is read directly in rowid order to show that nothing
    // was written to it either.
    view.data->close();
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT group_concat(ville) FROM (SELECT ville FROM France ORDER BY rowid)")).toString(),
             QStringLiteral("Paris,Lyon,Brest"));
}

void DataControlTest::gridColumnsAsGivenOrOnePerField()
{
    test::Sandbox sandbox;
    // setupDatabases places mirasol3.mdb in the sandbox, and makeSqlFile then runs the INSERT
    // against that existing file; an empty result means it succeeded.
    QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
    QVERIFY(makeSqlFile(sandbox.file(QStringLiteral("mirasol3.mdb")),
                        {QStringLiteral("INSERT INTO \"études\" (nomfamille, \"prénom\", \"jour de naissance\") "
                                        "VALUES ('DURAND', 'Élise', '3')")})
                .isEmpty());
    QWidget window;
    auto *data = new DataControl(&window, QStringLiteral("Data1"));
    data->setDatabaseName(QStringLiteral("mirasol3.mdb"));
    // The record source is Études with a capital É while the table is études, so the name must
    // match across accented case.
    data->setRecordSource(QStringLiteral("Études"));
    db::Error error;
    QVERIFY2(data->refresh(&error), qPrintable(db::describe(error)));

    // Captions differ from the fields they show, and keep their trailing blanks.
    DataGrid grid(&window, QStringLiteral("DBGrid1"), data,
                  QVector<GridColumn>{{QStringLiteral("Nom"), QStringLiteral("NomFamille")},
                                      {QStringLiteral("Prénom"), QStringLiteral("PRÉNOM")},
                                      {QStringLiteral("jour "), QStringLiteral("Jour de naissance")}});
    window.show();
    // Each GridColumn pairs a caption with a field. PRÉNOM finds the prénom field, and the caption
    // "jour " comes back with its trailing blank.
    QCOMPARE(grid.model()->columnCount(), 3);
    QCOMPARE(grid.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("jour "));
    QCOMPARE(grid.model()->index(0, 0).data().toString(), QStringLiteral("DURAND"));
    QCOMPARE(grid.model()->index(0, 1).data().toString(), QStringLiteral("Élise"));
    QCOMPARE(grid.model()->index(0, 2).data().toString(), QStringLiteral("3"));

    // rebind with a list of field names uses those names as written for the captions, here
    // NomFamille rather than the file's nomfamille.
    grid.rebind({QStringLiteral("NomFamille"), QStringLiteral("Prénom")});
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("NomFamille"));
    QCOMPARE(grid.model()->index(0, 1).data().toString(), QStringLiteral("Élise"));

    // rebind with no argument gives one column per field of the table, 34 here, the last headed
    // harata.
    grid.rebind();
    QCOMPARE(grid.model()->columnCount(), 34);
    QCOMPARE(grid.model()->headerData(33, Qt::Horizontal).toString(), QStringLiteral("harata"));

    // A new record source, then a rebind: one column per field of the new table.
    QVERIFY(makeSqlFile(sandbox.file(QStringLiteral("villes.mdb")), kPlaces).isEmpty());
    data->setDatabaseName(QStringLiteral("villes.mdb"));
    data->setRecordSource(QStringLiteral("Suisse"));
    QVERIFY(data->refresh(&error));
    // After the refresh on Suisse, rebind takes the new table's fields, headed in the lower case
    // the table declares, and the canton column shows GE.
    grid.rebind();
    QStringList headings;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        headings << grid.model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headings, QStringList({"ville", "nombre", "canton"}));
    QCOMPARE(grid.model()->index(0, 2).data().toString(), QStringLiteral("GE"));
}

void DataControlTest::deletingFromTheGridDownToTheLastRow()
{
    test::Sandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    QCOMPARE(makeSqlFile(path, kPlaces), QString());
    PlaceView view(QStringLiteral("France"));

    // Row 1, Lyon, is deleted; the current row then becomes 0, Paris, and Brest moves up to row 1.
    view.clickRow(1);
    db::Error error;
    QVERIFY(view.data->deleteCurrent(&error));
    QCOMPARE(view.grid->model()->rowCount(), 2);
    QCOMPARE(view.data->currentRow(), 0);
    QCOMPARE(view.grid->currentIndex().row(), 0);
    QCOMPARE(view.place->text(), QStringLiteral("Paris"));
    QCOMPARE(view.grid->model()->index(1, 0).data().toString(), QStringLiteral("Brest"));

    // Two more deletes empty the table; with no row left, the current row is −1 and both boxes are
    // blank.
    QVERIFY(view.data->deleteCurrent(&error));
    QVERIFY(view.data->deleteCurrent(&error));
    QCOMPARE(view.grid->model()->rowCount(), 0);
    QCOMPARE(view.data->currentRow(), -1);
    QCOMPARE(view.place->text(), QString());
    QCOMPARE(view.number->text(), QString());

    // A delete with no current row returns false and reports NoCurrentRecord.
    QVERIFY(!view.data->deleteCurrent(&error));
    QCOMPARE(error.code, int(db::NoCurrentRecord));
    view.data->close();
    // Each delete reached the file, which now holds no France rows.
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM France")).toInt(), 0);
}

void DataControlTest::boxesFollowAHandedOverRecordsetAndKeepTheirTexts()
{
    test::Sandbox sandbox;
    QStringList fixture = {QStringLiteral(
        "CREATE TABLE rv1 (\"numéros\" INTEGER PRIMARY KEY, lettres TEXT, texte TEXT)")};
    // Keys 1 to 30 are inserted in order, so key k sits at row k − 1, with lettres lk and texte
    // "texte k".
    for (int key = 1; key <= 30; ++key)
        fixture << QStringLiteral("INSERT INTO rv1 VALUES (%1, 'l%1', 'texte %1')").arg(key);
    QCOMPARE(makeSqlFile(sandbox.file(QStringLiteral("orvandel.mdb")), fixture), QString());

    // The window's own opening of the file stays open meanwhile.
    QWidget window;
    auto *data = new DataControl(&window, QStringLiteral("Data1"));
    data->setDatabaseName(QStringLiteral("orvandel.mdb"));
    data->setRecordSource(QStringLiteral("rv1"));
    db::Error error;
    QVERIFY(data->refresh(&error));
    auto *letters = new TextBox(&window, QStringLiteral("Text3"));
    auto *text = new TextBox(&window, QStringLiteral("Text4"));
    data->bind(letters, QStringLiteral("lettres"));
    data->bind(text, QStringLiteral("texte"));
    // Binding shows row 0 at once: key 1, so l1.
    QCOMPARE(letters->text(), QStringLiteral("l1"));

    // Each pass hands the control a recordset from a second opening of the file. Key 23 moves to
    // row 22 and key 7 to row 6, and the boxes must show lk and texte k.
    for (const int key : {23, 7}) {
        db::Database database = db::Database::open(QStringLiteral("orvandel.mdb"), &error);
        db::Recordset channel = database.openTable(QStringLiteral("rv1"), &error);
        data->setRecordset(channel);
        // Moved through its own copy, the record set moves the boxes too.
        channel.moveTo(key - 1);
        // Closing that second opening after the move does not clear or change the texts already
        // shown.
        database.close();
        QCOMPARE(letters->text(), QStringLiteral("l%1").arg(key));
        QCOMPARE(text->text(), QStringLiteral("texte %1").arg(key));
    }
}

// A long list is not read whole, yet every row is within reach from the
// first paint: the scroll bar spans the whole table, and the keys and the
// scroll bar land on the row they point at.
void DataControlTest::everyRowIsWithinReach()
{
    test::Sandbox sandbox;
    constexpr int Rows = 20000;
    // 20,000 rows with five digits: Lieu 00000 to Lieu 19999.
    QCOMPARE(makeSqlFile(sandbox.file(QStringLiteral("villes.mdb")), largeTable(Rows, 5)), QString());
    PlaceView view(QStringLiteral("France"));
    test::settle();
    DataGrid *grid = view.grid;
    QScrollBar *bar = grid->verticalScrollBar();
    const auto place = [](int row) { return QStringLiteral("Lieu %1").arg(row, 5, 10, QLatin1Char('0')); };
    // lastShown is the row under the viewport's bottom pixel. screenful is how many rows of row
    // 0's height fit in the viewport, and the paging checks below allow for a partly hidden row.
    const auto lastShown = [grid] { return grid->rowAt(grid->viewport()->height() - 1); };
    const int screenful = grid->viewport()->height() / grid->rowHeight(0);
    // rowCount is the whole table from the start, so the scroll range covers every row.
    QCOMPARE(grid->model()->rowCount(), Rows);
    QCOMPARE(view.place->text(), place(0));

    // The scroll bar dragged to its end, then to its middle, shows the rows
    // there; a click selects the row it shows.
    bar->setValue(bar->maximum());
    QCOMPARE(lastShown(), Rows - 1);
    QCOMPARE(grid->model()->index(Rows - 1, 0).data().toString(), place(Rows - 1));
    bar->setValue(bar->maximum() / 2);
    const int top = grid->rowAt(0);
    // The middle of the scroll range must show a row in the middle third of the table: between
    // 6666 and 13333 for 20,000 rows.
    QVERIFY2(top > Rows / 3 && top < 2 * Rows / 3, qPrintable(QString::number(top)));
    // top + 1 rather than top, so the clicked row lies wholly inside the viewport.
    view.clickRow(top + 1);
    QCOMPARE(view.data->currentRow(), top + 1);
    QCOMPARE(view.place->text(), place(top + 1));

    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view.data->currentRow(), Rows - 1);
    QCOMPARE(view.place->text(), place(Rows - 1));
    QCOMPARE(lastShown(), Rows - 1);
    QTest::keyClick(grid, Qt::Key_PageUp);
    const int up = view.data->currentRow();
    // PageUp from row 19999 moves up by about a screenful. The bounds allow one row either way:
    // below 19999 and no lower than 19998 minus screenful.
    QVERIFY2(up < Rows - 1 && up >= Rows - 2 - screenful, qPrintable(QString::number(up)));
    QCOMPARE(view.place->text(), place(up));
    QCOMPARE(view.number->text(), QString::number(up));
    // The new row is scrolled into view, and the number box shows the row index because nombre
    // holds it.
    QVERIFY(grid->rowAt(0) <= up && up <= lastShown());
    QTest::keyClick(grid, Qt::Key_PageDown);
    QCOMPARE(view.data->currentRow(), Rows - 1);

    // Home and End move along the row; with Ctrl, to the first or the last row.
    QTest::keyClick(grid, Qt::Key_Home);
    // With two columns, Home goes to column 0 and End to column 1 while the row stays at 19999.
    QCOMPARE(grid->currentIndex().column(), 0);
    QTest::keyClick(grid, Qt::Key_End);
    QCOMPARE(grid->currentIndex().column(), 1);
    QCOMPARE(view.data->currentRow(), Rows - 1);
    // Ctrl+Home goes back to row 0 and scrolls to the top.
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view.data->currentRow(), 0);
    QCOMPARE(grid->rowAt(0), 0);
    QCOMPARE(view.place->text(), place(0));

    // The data control moving to a row shows it in the grid.
    view.data->setCurrentRow(12345);
    // setCurrentRow far into the middle of the table moves the grid there and brings the row into
    // view; Down then puts row 12346 in the boxes.
    QCOMPARE(grid->currentIndex().row(), 12345);
    QVERIFY(grid->rowAt(0) <= 12345 && 12345 <= lastShown());
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(view.data->currentRow(), 12346);
    QCOMPARE(view.number->text(), QStringLiteral("12346"));
}

// A window that loads its grid hidden, as a study window loads its study
// list, has the first row current and in its boxes at once, and counts the
// rows only when the grid is first shown: the rows the table held when it was
// opened, every one within reach, and none that another program stored
// meanwhile.
void DataControlTest::aGridLoadedHiddenCountsTheRowsWhenShown()
{
    test::Sandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    // A hundred rows, Lieu 0000 to Lieu 0099.
    QCOMPARE(makeSqlFile(path, largeTable(100)), QString());
    PlaceView view(QStringLiteral("France"), {}, Shown::Later);
    // Row 0 is current and in the place box while the window is still hidden.
    QCOMPARE(view.data->currentRow(), 0);
    QCOMPARE(view.place->text(), QStringLiteral("Lieu 0000"));

    // Two more rows are written to the file while the view holds it open but before the grid is
    // shown.
    QCOMPARE(makeSqlFile(path, {QStringLiteral("INSERT INTO France VALUES ('Zoug', '100'), ('Zurich', '101')")}),
             QString());
    view.window.show();
    test::settle();
    DataGrid *grid = view.grid;
    // The count taken at first show is 100, not 102: the rows as they stood when the table was
    // opened.
    QCOMPARE(grid->model()->rowCount(), 100);
    QCOMPARE(grid->currentIndex().row(), 0);
    // Ctrl+End lands on row 99 with its values, and row 99 is the last one visible.
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view.place->text(), QStringLiteral("Lieu 0099"));
    QCOMPARE(view.number->text(), QStringLiteral("99"));
    QCOMPARE(grid->rowAt(grid->viewport()->height() - 1), 99);
    QCOMPARE(grid->model()->index(99, 0).data().toString(), QStringLiteral("Lieu 0099"));
}

void DataControlTest::typingFindsARowAnywhereInTheTable_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("typed"); // bursts of keys, a pause between two
    QTest::addColumn<int>("row");
    // Rows refer to namedPlaces: 5 Abbaretz, 3000 Ablis, 3001 Lyon, 3002 lyons-la-Forêt, 3003
    // Étampes, 3004 étang-sur-Arroux, 3005 Evian, 3006 Abbeville.
    QTest::newRow("a name far down") << 0 << QStringList{"Lyon"} << 3001;
    QTest::newRow("without regard to case") << 0 << QStringList{"LYONS"} << 3002;
    QTest::newRow("an accented capital") << 0 << QStringList{"ét"} << 3003;
    QTest::newRow("each key extends the text") << 0 << QStringList{"étan"} << 3004;
    // e finds Evian, not Étampes, though Étampes comes first at 3003, because é does not match e.
    QTest::newRow("accents count") << 0 << QStringList{"e"} << 3005;
    QTest::newRow("the next row after the current one") << 0 << QStringList{"Ab"} << 5;
    // From row 6 the search starts past Abbaretz and finds Ablis at 3000.
    QTest::newRow("on from the current row") << 6 << QStringList{"Ab"} << 3000;
    // From 3004, no later row starts with Abl, so the search wraps round to Ablis.
    QTest::newRow("round to the first rows") << 3004 << QStringList{"Abl"} << 3000;
    // Repeating one letter steps through its matches: a gives 5, the second a 3000, the third 3006
    // Abbeville.
    QTest::newRow("the same key again steps on") << 0 << QStringList{"aaa"} << 3006;
    // After Ly finds Lyon, a pause lets É start a new search, which finds Étampes.
    QTest::newRow("a pause starts a new search") << 0 << QStringList{"Ly", "É"} << 3003;
    // Without the pause, LyÉ matches no row, so Lyon stays current.
    QTest::newRow("without a pause, one text") << 0 << QStringList{"LyÉ"} << 3001;
    // Zurich matches no row, so row 7 stays current.
    QTest::newRow("nothing starts so") << 7 << QStringList{"Zurich"} << 7;
}

// Typing in the grid selects the next row of the whole table whose cell
// starts with what was typed, as an item view's keyboard search matches,
// not only among the rows read so far.
void DataControlTest::typingFindsARowAnywhereInTheTable()
{
    QFETCH(int, from);
    QFETCH(QStringList, typed);
    QFETCH(int, row);
    test::Sandbox sandbox;
    QCOMPARE(makeSqlFile(sandbox.file(QStringLiteral("villes.mdb")), namedPlaces()), QString());
    PlaceView view(QStringLiteral("France"));
    test::settle();
    view.data->setCurrentRow(from);
    // The keyboard input interval is application-wide, so its value is saved here and restored
    // after the bursts.
    const int interval = QApplication::keyboardInputInterval();
    // A 60-second interval keeps each burst a single search however slowly the test types.
    QApplication::setKeyboardInputInterval(60000);
    for (int burst = 0; burst < typed.size(); ++burst) {
        QString keys = typed.at(burst);
        // Between bursts the interval drops to 1 ms and 20 ms pass, so the first key of the next
        // burst starts a new search. The interval then goes back up for the rest of that burst.
        if (burst > 0) {
            QApplication::setKeyboardInputInterval(1);
            QTest::qWait(20);
            typeText(view.grid, keys.left(1));
            QApplication::setKeyboardInputInterval(60000);
            keys.remove(0, 1);
        }
        typeText(view.grid, keys);
    }
    QApplication::setKeyboardInputInterval(interval);
    // The match must be the control's current row, the grid's current row and the number box's
    // value, and it must be visible.
    QCOMPARE(view.data->currentRow(), row);
    QCOMPARE(view.grid->currentIndex().row(), row);
    QCOMPARE(view.number->text(), QString::number(row));
    QVERIFY(view.grid->rowAt(0) <= row && row <= view.grid->rowAt(view.grid->viewport()->height() - 1));
}

// Rows are read a page at a time and only the pages used last are kept: rows
// asked for in any order, again and again, are the table's rows in its order.
void DataControlTest::rowsReadInAnyOrderAreTheTableRows()
{
    test::Sandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    QCOMPARE(makeSqlFile(path, largeTable(5000)), QString());
    db::Error error;
    db::Database database = db::Database::open(QStringLiteral("villes.mdb"), &error);
    db::Recordset rows = database.openTable(QStringLiteral("France"), &error);
    QCOMPARE(rows.recordCount(), 5000);
    // A fixed seed and a linear congruential step give the same pseudo-random rows on every run.
    // quint32 arithmetic wraps modulo 2^32, and the shift drops the low bits, whose period is
    // short, before % 5000 picks a row from 0 to 4999.
    quint32 state = 12345;
    for (int i = 0; i < 3000; ++i) {
        state = state * 1103515245u + 12345u;
        const int row = int((state >> 8) % 5000);
        QCOMPARE(rows.valueAt(row, QStringLiteral("ville")), QStringLiteral("Lieu %1").arg(row, 4, 10, QChar('0')));
    }
    // A backward walk by 7, from 4999 down to 1, reads the pages in reverse order.
    for (int row = 4999; row >= 0; row -= 7)
        QCOMPARE(rows.valueAt(row, QStringLiteral("nombre")), QString::number(row));
    // Reading a row past the end gives an empty string.
    QCOMPARE(rows.valueAt(5000, QStringLiteral("ville")), QString());

    // After a delete the rows that follow move up by one.
    rows.moveTo(4000);
    // Row 4000 holds Lieu 4000 before the delete.
    QVERIFY(rows.deleteCurrent(&error));
    QCOMPARE(rows.recordCount(), 4999);
    // The same index now reads the next row: row 4000 is Lieu 4001, the last row, 4998, is Lieu
    // 4999, and rows before the deleted one keep their places.
    rows.moveTo(4000);
    QCOMPARE(rows.value(QStringLiteral("ville")), QStringLiteral("Lieu 4001"));
    QCOMPARE(rows.valueAt(4998, QStringLiteral("ville")), QStringLiteral("Lieu 4999"));
    QCOMPARE(rows.valueAt(3999, QStringLiteral("ville")), QStringLiteral("Lieu 3999"));
    // Closed, then the file is queried directly to show that the delete was stored.
    database.close();
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM France WHERE ville = 'Lieu 4000'")).toInt(), 0);
}

void DataControlTest::fileFailuresAreToldInFrench_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("engineText");
    QTest::addColumn<QString>("told");
    // Start shared by the file sentences; it ends in a space so each row can append the rest.
    const QString file = QStringLiteral("Le fichier « villes.mdb » ");
    // For a file failure the sentence never includes the engine's words, whether they are present,
    // as here, or empty, as for a folder.
    QTest::newRow("missing") << int(db::FileNotFound) << "unable to open database file" << file + "est introuvable.";
    QTest::newRow("a folder") << int(db::IsFolder) << ""
                              << "Le nom « villes.mdb » désigne un dossier, et non un fichier de base de données.";
    QTest::newRow("locked") << int(db::FileInUse) << "database is locked"
                            << file + "est utilisé par un autre programme, qui le tient verrouillé : fermez ce "
                                      "programme, puis recommencez.";
    QTest::newRow("read-only") << int(db::ReadOnly) << "attempt to write a readonly database"
                               << file + "est en lecture seule : rien ne peut y être enregistré.";
    // Same engine text as read-only but a different code, and the sentence differs, so the code
    // chooses the sentence.
    QTest::newRow("replaced") << int(db::FileReplaced) << "attempt to write a readonly database"
                              << file + "a été remplacé par un autre depuis qu'il a été ouvert : rien ne peut y être "
                                        "enregistré avant qu'il soit ouvert de nouveau.";
    QTest::newRow("damaged") << int(db::NotADatabase) << "database disk image is malformed"
                             << file + "est endommagé ou n'est pas une base de données.";
    // Damaged with no engine text gives the same sentence as with it.
    QTest::newRow("emptied") << int(db::NotADatabase) << ""
                             << file + "est endommagé ou n'est pas une base de données.";
    QTest::newRow("refused") << int(db::AccessDenied) << "unable to open database file"
                             << file + "ne peut pas être ouvert : l'accès en est refusé.";
    // For disk full the sentence is about the disk, not the file.
    QTest::newRow("disk full") << int(db::DiskFull) << "database or disk is full"
                               << "Le disque où se trouve le fichier « villes.mdb » est plein.";
    QTest::newRow("disk failing") << int(db::DiskError) << "disk I/O error"
                                  << file + "n'a pas pu être lu ou écrit sur le disque.";
    // Refusals quote the engine text in parentheses after the French sentence, whatever its
    // language.
    QTest::newRow("a duplicate") << int(db::DuplicateKey) << "UNIQUE constraint failed: France.ville"
                                 << "La base « villes.mdb » a refusé l'opération (UNIQUE constraint failed: "
                                    "France.ville).";
    QTest::newRow("refused by the table") << int(db::OtherError) << "aucun lieu de plus"
                                          << "La base « villes.mdb » a refusé l'opération (aucun lieu de plus).";
    // With no engine text, the refusal sentence ends without empty parentheses.
    QTest::newRow("the table closed") << int(db::ObjectClosed) << "" << "La base « villes.mdb » a refusé l'opération.";
}

// Why a database failed is told in one French sentence that names its file:
// what is wrong with the file, told in French alone, else that the database
// refused, followed by the engine's words, the only clue to why.
void DataControlTest::fileFailuresAreToldInFrench()
{
    QFETCH(int, code);
    QFETCH(QString, engineText);
    QFETCH(QString, told);
    // Built directly from the row's code and engine text for villes.mdb and its France table,
    // without touching any file.
    const db::Error error(code, QStringLiteral("villes.mdb"), QStringLiteral("France"), QString(), engineText);
    QCOMPARE(databaseFailureText(error), told);
    // isFileFailure must be true exactly for the codes whose sentence lacks "a refusé"; among
    // these rows, DuplicateKey, OtherError and ObjectClosed are the ones that are not file
    // failures.
    QCOMPARE(db::isFileFailure(code), !told.contains(QStringLiteral("a refusé")));
}

// Creates the application object that widget tests need, then runs every private slot of
// DataControlTest.
QTEST_MAIN(DataControlTest)
#include "tst_datacontrol.moc"
