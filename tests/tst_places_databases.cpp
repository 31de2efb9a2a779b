// The place databases made by the setup builders: tables, fields and
// constraints, numbers from longitudes, and a file the user has written to
// left alone; the full gazetteer as well as the test fixture.

#include "CoreSandbox.h"
#include "PlaceDatabases.h"

#include "places/core/PlaceStore.h"
#include "platform/core/Database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using namespace orv;
using namespace orv::test;

namespace {
QString dataFolder()
{
    // The folder comes from the ORV_SOURCE_DIR environment variable, so every test that builds
    // from it needs that variable set to the source tree.
    return QDir(qEnvironmentVariable("ORV_SOURCE_DIR")).filePath(QStringLiteral("data/places"));
}

// Opens the file afresh on each call and returns one field's values in recordset order, so tests
// can compare whole lists, order included. The error out-parameters are filled but never read
// here.
QStringList column(const QString &file, const QString &table, const QString &field)
{
    db::Error error;
    db::Database database = db::Database::open(file, &error);
    db::Recordset rows = database.openTable(table, &error);
    QStringList values;
    for (int row = 0; row < rows.recordCount(); ++row)
        values << rows.valueAt(row, field);
    return values;
}

// Finds the row of the first "ville" equal to place, then reads "nombre" at that same index. This
// relies on two separate reads giving the same row order. "(absent)" makes a failed QCOMPARE print
// a readable value rather than calling at(-1).
QString numberOf(const QString &file, const QString &table, const QString &place)
{
    const int row = column(file, table, QStringLiteral("ville")).indexOf(place);
    return row < 0 ? QStringLiteral("(absent)") : column(file, table, QStringLiteral("nombre")).at(row);
}

// Callers compare the result as a list, so the order of the table names matters as well as their
// presence.
QStringList tables(const QString &file)
{
    db::Error error;
    return db::Database::open(file, &error).tableNames();
}
} // namespace

// Each slot builds its databases inside its own CoreSandbox, and later opens them by bare names
// such as "villes.mdb". Those names must reach the files that sandbox.file() named.
class PlaceDatabasesTest : public QObject {
    Q_OBJECT

private slots:
    void fixtureTablesAndPlaces();
    void fieldsRefuseDuplicatesAndEmptyTexts_data();
    void fieldsRefuseDuplicatesAndEmptyTexts();
    void existingFileIsLeftAsItIs();
    void missingDataFailsAndLeavesNoFile();
    void fullGazetteer();
};

// Passing true builds from the small fixture, whose exact places and numbers can be listed.
// fullGazetteer passes false and checks only bounds.
void PlaceDatabasesTest::fixtureTablesAndPlaces()
{
    CoreSandbox sandbox;
    QString error;
    QVERIFY2(createVillesDatabase(sandbox.file("villes.mdb"), dataFolder(), true, &error), qPrintable(error));
    QVERIFY2(createUsaDatabase(sandbox.file("usa.mdb"), dataFolder(), true, &error), qPrintable(error));
    // After a successful build, no villes.mdb.part file may remain beside the finished database.
    QVERIFY(!QFile::exists(sandbox.file("villes.mdb.part")));

    QCOMPARE(tables("villes.mdb"), (QStringList{"Belgique", "France", "Suisse", "USA", "Utilisateur"}));
    QCOMPARE(tables("usa.mdb"), (QStringList{"Alabama", "Alaska", "New York"}));
    // In French alphabetical order; of the two Valence the first listed is kept
    // (4.9° East, band 1); a place on the meridian has no band and is left out.
    QCOMPARE(column("villes.mdb", "France", "ville"),
             (QStringList{"Bordeaux", "Brest", "Lyon", "Marseille", "Paris", "Valence"}));
    QCOMPARE(numberOf("villes.mdb", "France", "Valence"), QStringLiteral("17"));
    QCOMPARE(numberOf("villes.mdb", "France", "Brest"), QStringLiteral("86"));   // 4.5° West, band 1
    QCOMPARE(numberOf("villes.mdb", "Belgique", "Liège"), QStringLiteral("50")); // 5.6° East, band 2
    QCOMPARE(numberOf("usa.mdb", "Alaska", "Anchorage"), QStringLiteral("42"));  // 149.9° West, band 30
    QCOMPARE(numberOf("usa.mdb", "New York", "Buffalo"), QStringLiteral("130")); // 78.9° West, band 16
    QVERIFY(column("villes.mdb", "USA", "ville").isEmpty());
    QVERIFY(column("villes.mdb", "Utilisateur", "ville").isEmpty());
}

// Each row is one addPlace call against a freshly built fixture. The expected db error code is
// stored as an int so it can be compared with result.code.
void PlaceDatabasesTest::fieldsRefuseDuplicatesAndEmptyTexts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("code");
    QTest::newRow("new place") << "France" << "Hameau" << "17" << int(db::NoError);
    QTest::newRow("duplicate name") << "France" << "Paris" << "17" << int(db::DuplicateKey);
    // The duplicate check ignores case, so "paris" clashes with the existing "Paris".
    QTest::newRow("duplicate name in another case") << "France" << "paris" << "17" << int(db::DuplicateKey);
    QTest::newRow("empty name") << "Utilisateur" << "" << "17" << int(db::EmptyRequired);
    QTest::newRow("empty number") << "Utilisateur" << "Hameau" << "" << int(db::EmptyRequired);
    // The last three rows require that a table name match one of the file's own place tables. The
    // engine's schema table and a name carrying quotes and a second statement must both give
    // MissingTable.
    QTest::newRow("a table the file does not hold") << "Atlantide" << "Hameau" << "17" << int(db::MissingTable);
    QTest::newRow("the engine's schema table") << "sqlite_master" << "Hameau" << "17" << int(db::MissingTable);
    QTest::newRow("a name that is no table") << "France\"; DROP TABLE \"France" << "Hameau" << "17"
                                             << int(db::MissingTable);
}

void PlaceDatabasesTest::fieldsRefuseDuplicatesAndEmptyTexts()
{
    QFETCH(QString, table);
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(int, code);
    CoreSandbox sandbox;
    QString error;
    QVERIFY(createVillesDatabase(sandbox.file("villes.mdb"), dataFolder(), true, &error));
    const db::Error result = places::addPlace(QStringLiteral("villes.mdb"), table, name, number);
    QCOMPARE(result.code, code);
    // Only the "new place" row writes to France, so 7 rows are expected there and 6 otherwise. A
    // refused name must also leave France's fixture rows intact.
    QCOMPARE(column("villes.mdb", "France", "ville").size(), code == db::NoError ? 7 : 6);
}

void PlaceDatabasesTest::existingFileIsLeftAsItIs()
{
    CoreSandbox sandbox;
    QString error;
    QVERIFY(createVillesDatabase(sandbox.file("villes.mdb"), dataFolder(), true, &error));
    // The check expects the returned error to test false, meaning the user's place was stored.
    QVERIFY(!places::addPlace(QStringLiteral("villes.mdb"), QStringLiteral("Utilisateur"), QStringLiteral("Hameau"),
                              QStringLiteral("17")));
    // Rebuilding with false over an existing file must keep it. The user row survives, and France
    // keeps the fixture's 6 places instead of the full gazetteer's thousands.
    QVERIFY(createVillesDatabase(sandbox.file("villes.mdb"), dataFolder(), false, &error));
    QCOMPARE(column("villes.mdb", "Utilisateur", "ville"), QStringList{"Hameau"});
    QCOMPARE(column("villes.mdb", "France", "ville").size(), 6);
}

void PlaceDatabasesTest::missingDataFailsAndLeavesNoFile()
{
    CoreSandbox sandbox;
    QString error;
    // The sandbox holds no input data, so both builders must fail and name the file they lacked.
    // The error string is overwritten by the second call.
    QVERIFY(!createVillesDatabase(sandbox.file("villes.mdb"), sandbox.path(), false, &error));
    QVERIFY(error.contains(QStringLiteral("countries-fr.tsv")));
    QVERIFY(!createUsaDatabase(sandbox.file("usa.mdb"), sandbox.path(), false, &error));
    QVERIFY(error.contains(QStringLiteral("places.tsv")));
    // The "*.mdb*" pattern covers both finished databases and leftover .part files.
    QVERIFY(QDir(sandbox.path()).entryList({"*.mdb*"}, QDir::Files).isEmpty());
}

// Builds from the full data, so only lower bounds and a few known places are checked. The elapsed
// time is logged, not asserted.
void PlaceDatabasesTest::fullGazetteer()
{
    CoreSandbox sandbox;
    QString error;
    QElapsedTimer timer;
    timer.start();
    QVERIFY2(createVillesDatabase(sandbox.file("villes.mdb"), dataFolder(), false, &error), qPrintable(error));
    QVERIFY2(createUsaDatabase(sandbox.file("usa.mdb"), dataFolder(), false, &error), qPrintable(error));
    qInfo("full place databases built in %lld ms", timer.elapsed());

    const QStringList countries = tables("villes.mdb");
    for (const char *name : {"France", "Belgique", "Suisse", "Canada", "Allemagne", "USA", "Utilisateur"})
        QVERIFY2(countries.contains(QString::fromUtf8(name)), name);
    QVERIFY(countries.size() > 200);
    QVERIFY(column("villes.mdb", "France", "ville").size() > 8000);
    QCOMPARE(numberOf("villes.mdb", "France", "Paris"), QStringLiteral("17"));
    QCOMPARE(numberOf("villes.mdb", "Canada", "Montréal"), QStringLiteral("50")); // 73.6° West, band 15
    QVERIFY(column("villes.mdb", "USA", "ville").isEmpty());

    const QStringList states = tables("usa.mdb");
    QCOMPARE(states.size(), 51);
    QCOMPARE(states.first(), QStringLiteral("Alabama"));
    QVERIFY(states.contains(QStringLiteral("District of Columbia")));
    QVERIFY(column("usa.mdb", "California", "ville").contains(QStringLiteral("Los Angeles")));
}

QTEST_MAIN(PlaceDatabasesTest)
#include "tst_places_databases.moc"
