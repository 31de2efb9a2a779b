#include "platform/core/Database.h"

#include "CoreSandbox.h"
#include "SqlFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace orv;
using orv::test::FileLock;
using orv::test::makeSqlFile;
using orv::test::millisecondsTaken;
using orv::test::sqlValue;

namespace {

// A place table as the place databases have it: both fields required, names unique.
const QStringList kPlaceFixture = {
    QStringLiteral("CREATE TABLE France (ville TEXT NOT NULL CHECK (ville <> ''),"
                   " nombre TEXT NOT NULL CHECK (nombre <> ''), UNIQUE (ville))"),
    QStringLiteral("CREATE TABLE Essai (code TEXT CHECK (length(code) < 4))"),
    QStringLiteral("INSERT INTO France VALUES ('Paris', '12'), ('Lyon', '34'), ('Brest', '56')"),
    QStringLiteral("INSERT INTO Essai VALUES ('ab')"),
};

// Writes every column of the study table in one row, as the saves do: the
// names given, "1" elsewhere.
bool addStudy(const db::Database &database, const QString &name, const QString &firstName, db::Error *error)
{
    const QStringList columns = database.openTable(QStringLiteral("études"), error).fieldNames();
    QVariantList values;
    for (const QString &column : columns) {
        values << (column == QLatin1String("nomfamille") ? name
                   : column == QStringLiteral("prénom")  ? firstName
                                                         : QStringLiteral("1"));
    }
    return !columns.isEmpty() && database.insertRow(QStringLiteral("études"), columns, values, error);
}

// The statements that make the table t (a, b) with `count` rows, each the
// values given as SQL over the row's number i; others may follow.
QStringList numberedRows(int count, const QString &values)
{
    return {QStringLiteral("CREATE TABLE t (a, b)"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO t SELECT %2 FROM n")
                .arg(count)
                .arg(values)};
}

const QStringList kStudyFiles = {QStringLiteral("mirasol.mdb"), QStringLiteral("mirasol3.mdb")};

// "villes.mdb" made from kPlaceFixture in a sandbox of its own, opened, with
// one of its tables open.
struct OpenPlaces {
    test::CoreSandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    const QString made = makeSqlFile(path, kPlaceFixture);
    db::Error error;
    db::Database database = db::Database::open(QStringLiteral("villes.mdb"), &error);
    db::Recordset rows;

    explicit OpenPlaces(const QString &table = QStringLiteral("France"))
        : rows(database.openTable(table, &error))
    {
        if (!made.isEmpty() || !rows.isOpen())
            qFatal("no place fixture: %s %s", qPrintable(made), qPrintable(db::describe(error)));
    }
    int stored() const { return sqlValue(path, QStringLiteral("SELECT count(*) FROM France")).toInt(); }
};

} // namespace

class DatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void openingRefusesWhatIsNoDatabase_data();
    void openingRefusesWhatIsNoDatabase();
    void fileFailuresAreToldAsTheyAre_data();
    void fileFailuresAreToldAsTheyAre();
    void everyFailureIsLogged_data();
    void everyFailureIsLogged();
    void aFileFailingOnceOpenIsToldAsItIs_data();
    void aFileFailingOnceOpenIsToldAsItIs();
    void anActionWaitsForALockOnce();
    void namesMatchWithoutRegardToCase_data();
    void namesMatchWithoutRegardToCase();
    void foreignTableNamesAreRefused_data();
    void foreignTableNamesAreRefused();
    void savingTheSameStudyTwiceIsADuplicate();
    void anEmptyTextIsStoredAsTextNotNull();
    void refusedRowsAreToldApart_data();
    void refusedRowsAreToldApart();
    void rowByKeyFindsTheRowOfAKey();
    void rowByKeyNamesWhatIsMissing_data();
    void rowByKeyNamesWhatIsMissing();
    void deletingTheCurrentRowAndTheLastRow();
    void deletingOnlyARowThatIsAsItWasRead_data();
    void deletingOnlyARowThatIsAsItWasRead();
    void deletingComparesWhatIsStored_data();
    void deletingComparesWhatIsStored();
    void aRecordSetReadsTheFieldsItOpenedWithByName_data();
    void aRecordSetReadsTheFieldsItOpenedWithByName();
    void aFileEmptiedUnderAnOpenRecordSetIsDamaged();
    void aFileEmptiedThenRemovedIsReadAgainOnceBack_data();
    void aFileEmptiedThenRemovedIsReadAgainOnceBack();
    void engineTablesAreNeitherListedNorFound_data();
    void engineTablesAreNeitherListedNorFound();
    void twoOpeningsOfOneFileWorkTogether();
    void aClosedDatabaseKeepsItsRowsButWritesNothing();
    void setupNeverOverwritesAStudyDatabase();
};

void DatabaseTest::openingRefusesWhatIsNoDatabase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents"); // empty: no such file
    QTest::addColumn<int>("code");
    QTest::newRow("missing file") << "absent.mdb" << QByteArray() << int(db::FileNotFound);
    QTest::newRow("no name") << "" << QByteArray() << int(db::FileNotFound);
    QTest::newRow("not a database") << "texte.mdb" << QByteArray("ceci n'est pas une base, vraiment pas")
                                    << int(db::NotADatabase);
}

void DatabaseTest::openingRefusesWhatIsNoDatabase()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(int, code);
    test::CoreSandbox sandbox;
    if (!contents.isEmpty()) {
        QFile file(sandbox.file(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    db::Error error;
    db::Database database = db::Database::open(name, &error);
    QCOMPARE(error.code, code);
    QCOMPARE(error.file, name);
    QVERIFY(!database.isOpen());
    QCOMPARE(database.openTable(QStringLiteral("études"), &error).isOpen(), false);
    if (contents.isEmpty())
        QVERIFY(!QFileInfo::exists(sandbox.file(QStringLiteral("absent.mdb"))));
    else
        QCOMPARE(QFileInfo(sandbox.file(name)).size(), contents.size());
}

void DatabaseTest::fileFailuresAreToldAsTheyAre_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("afterOpening"); // the fault comes once the file is open, before a save
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("engineText");
    QTest::newRow("missing") << "missing" << false << int(db::FileNotFound) << "";
    QTest::newRow("a folder") << "folder" << false << int(db::IsFolder) << "";
    QTest::newRow("not a database") << "text" << false << int(db::NotADatabase) << "file is not a database";
    QTest::newRow("emptied") << "empty" << false << int(db::NotADatabase) << "";
    QTest::newRow("damaged") << "damaged" << false << int(db::NotADatabase) << "database disk image is malformed";
    QTest::newRow("locked") << "locked" << false << int(db::FileInUse) << "database is locked";
    QTest::newRow("read-only, on saving") << "read-only" << false << int(db::ReadOnly)
                                          << "attempt to write a readonly database";
    QTest::newRow("locked after opening, on saving") << "locked" << true << int(db::FileInUse) << "database is locked";
}

// What is wrong with the file comes back as its code, the file's name and
// the engine's words; the file is left as it was.
void DatabaseTest::fileFailuresAreToldAsTheyAre()
{
    QFETCH(QString, fault);
    QFETCH(bool, afterOpening);
    QFETCH(int, code);
    QFETCH(QString, engineText);
    test::CoreSandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    if (fault == QLatin1String("text") || fault == QLatin1String("empty")) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        if (fault == QLatin1String("text"))
            text.write("ville;nombre\nParis;12\n");
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (fault != QLatin1String("missing")) {
        QCOMPARE(makeSqlFile(path, kPlaceFixture), QString());
    }
    if (fault == QLatin1String("damaged"))
        QVERIFY(test::damage(path));
    if (fault == QLatin1String("read-only"))
        QVERIFY(test::makeReadOnly(path));

    db::Error error;
    std::unique_ptr<FileLock> lock;
    if (fault == QLatin1String("locked") && !afterOpening)
        lock = std::make_unique<FileLock>(path);
    db::Database database = db::Database::open(QStringLiteral("villes.mdb"), &error);
    if (fault == QLatin1String("locked") && afterOpening)
        lock = std::make_unique<FileLock>(path);
    QVERIFY(!lock || lock->held());
    if (database.isOpen())
        database.insertRow(QStringLiteral("France"), {QStringLiteral("ville"), QStringLiteral("nombre")},
                           {QStringLiteral("Nantes"), QStringLiteral("44")}, &error);
    QCOMPARE(error.code, code);
    QVERIFY(db::isFileFailure(error.code));
    QCOMPARE(error.file, QStringLiteral("villes.mdb"));
    QCOMPARE(error.engineText, engineText);
    database.close();
    lock.reset();
    if (fault == QLatin1String("locked") || fault == QLatin1String("read-only"))
        QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM France")).toInt(), 3);
}

void DatabaseTest::everyFailureIsLogged_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("logged");
    QTest::newRow("a missing file") << "missing" << "^absent\\.mdb: error 3024$";
    QTest::newRow("a locked file, on counting the rows")
        << "locked" << "^villes\\.mdb, table France: error 3045 \\(database is locked\\)$";
    QTest::newRow("a read-only file, on saving")
        << "read-only" << "^villes\\.mdb, table France: error 3027 \\(attempt to write a readonly database\\)$";
    QTest::newRow("a place stored already")
        << "duplicate" << "^villes\\.mdb, table France: error 3022 \\(UNIQUE constraint failed: France\\.ville\\)$";
    QTest::newRow("a missing table") << "no table" << "^villes\\.mdb, table Allemagne: error 3078$";
}

// Each failure leaves a trace on stderr, under "orvandel.db": its file, the
// table, its code and the engine's words.
void DatabaseTest::everyFailureIsLogged()
{
    QFETCH(QString, fault);
    QFETCH(QString, logged);
    test::CoreSandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    QCOMPARE(makeSqlFile(path, kPlaceFixture), QString());
    if (fault == QLatin1String("read-only"))
        QVERIFY(test::makeReadOnly(path));
    test::ShortLockWait shortWait(50);
    db::Error error;
    db::Database database = db::Database::open(QStringLiteral("villes.mdb"), &error);
    const db::Recordset rows = database.openTable(QStringLiteral("france"), &error);
    QVERIFY(rows.isOpen());
    QString seen;
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    static QString *record = nullptr;
    record = &seen;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("orvandel.db"))
            *record += message + QLatin1Char('\n');
    });
    std::unique_ptr<FileLock> lock(fault == QLatin1String("locked") ? new FileLock(path) : nullptr);
    if (fault == QLatin1String("missing"))
        db::Database::open(QStringLiteral("absent.mdb"), &error);
    else if (fault == QLatin1String("locked"))
        error = rows.recordCount() == 3 && !rows.counted() ? rows.readFailure() : db::Error();
    else
        database.insertRow(fault == QLatin1String("no table") ? QStringLiteral("Allemagne") : QStringLiteral("France"),
                           {QStringLiteral("ville"), QStringLiteral("nombre")},
                           {QStringLiteral("Lyon"), QStringLiteral("69")}, &error);
    qInstallMessageHandler(previous);
    record = nullptr;
    QVERIFY(error);
    QVERIFY2(QRegularExpression(logged).match(seen.trimmed()).hasMatch(), qPrintable(seen));
    QCOMPARE(seen.count(QLatin1Char('\n')), 1);
}

void DatabaseTest::aFileFailingOnceOpenIsToldAsItIs_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("engineText");
    QTest::newRow("locked") << "locked" << int(db::FileInUse) << "database is locked";
    QTest::newRow("overwritten") << "overwritten" << int(db::NotADatabase) << "file is not a database";
    QTest::newRow("truncated") << "truncated" << int(db::NotADatabase) << "database disk image is malformed";
    QTest::newRow("emptied") << "emptied" << int(db::NotADatabase) << "";
    QTest::newRow("a table's rows damaged") << "table damaged" << int(db::NotADatabase)
                                            << "database disk image is malformed";
}

// A file that fails once it is open is told as it is: never as a table it
// lacks, nor as a table without rows; and a locked file is waited for once.
void DatabaseTest::aFileFailingOnceOpenIsToldAsItIs()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, engineText);
    test::CoreSandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    QCOMPARE(makeSqlFile(path, kPlaceFixture), QString());
    db::Error error;
    db::Database database = db::Database::open(QStringLiteral("villes.mdb"), &error);
    QCOMPARE(database.resolveTable(QStringLiteral("france"), &error), QStringLiteral("France"));
    test::FileFault spoilt(path, fault);
    QVERIFY(spoilt.applied());

    db::Recordset rows;
    const qint64 waited = millisecondsTaken([&] { rows = database.openTable(QStringLiteral("France"), &error); });
    QVERIFY2(waited < 2 * test::LockWaitMs, qPrintable(QStringLiteral("%1 ms").arg(waited)));
    QVERIFY(!rows.isOpen());
    QCOMPARE(error.code, code);
    QCOMPARE(error.file, QStringLiteral("villes.mdb"));
    QCOMPARE(error.engineText, engineText);
    // The table list fails the same way, but for a damaged table, which the
    // list does not read (a locked file is not waited for once more here).
    if (fault != QLatin1String("table damaged") && fault != QLatin1String("locked")) {
        QVERIFY(database.tableNames(&error).isEmpty());
        QCOMPARE(error.code, code);
    }

    // Once the file is as it was, the same opening reads it again.
    QVERIFY(spoilt.mend());
    QCOMPARE(database.openTable(QStringLiteral("France"), &error).valueAt(2, QStringLiteral("ville")),
             QStringLiteral("Brest"));
    QCOMPARE(error.code, int(db::NoError));
}

// Another program holds the file locked. The first statement of an action
// that meets the lock waits for it (as long as the wait is when it runs, the
// file open or not); the action's later statements, on the open file or on
// one opened then, fail at once, yet read the file as soon as the lock is
// gone. The next action waits again.
void DatabaseTest::anActionWaitsForALockOnce()
{
    OpenPlaces places;
    test::ShortLockWait shortWait;
    auto lock = std::make_unique<FileLock>(places.path);
    QVERIFY(lock->held());
    db::Error error;
    qint64 waited = millisecondsTaken([&] { places.database.tableNames(&error); });
    QCOMPARE(error.code, int(db::FileInUse));
    QVERIFY2(shortWait.isOneWait(waited), qPrintable(QStringLiteral("%1 ms").arg(waited)));

    db::Error inserted;
    db::Error opened;
    waited = millisecondsTaken([&] {
        places.database.insertRow(QStringLiteral("France"), {QStringLiteral("ville"), QStringLiteral("nombre")},
                                  {QStringLiteral("Nantes"), QStringLiteral("44")}, &inserted);
        db::Database::open(QStringLiteral("villes.mdb"), &opened);
        places.rows.recordCount();
    });
    QVERIFY2(shortWait.isNoWait(waited), qPrintable(QStringLiteral("%1 ms").arg(waited)));
    QCOMPARE(inserted.code, int(db::FileInUse));
    QCOMPARE(opened.code, int(db::FileInUse));
    QCOMPARE(places.rows.readFailure().code, int(db::FileInUse));

    lock.reset();
    QCOMPARE(places.database.tableNames(&error), (QStringList{QStringLiteral("France"), QStringLiteral("Essai")}));
    QVERIFY(!error);

    lock = std::make_unique<FileLock>(places.path);
    QVERIFY(lock->held());
    db::beginAction();
    waited = millisecondsTaken([&] { db::Database::open(QStringLiteral("villes.mdb"), &error); });
    QCOMPARE(error.code, int(db::FileInUse));
    QVERIFY2(shortWait.isOneWait(waited), qPrintable(QStringLiteral("%1 ms").arg(waited)));
}

void DatabaseTest::namesMatchWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as created") << "études" << "nomfamille" << "DURAND";
    QTest::newRow("capital accented table") << "Études" << "NomFamille" << "DURAND";
    QTest::newRow("accented column") << "ÉTUDES" << "PRÉNOM" << "Élise";
    QTest::newRow("column with blanks") << "études" << "Jour De Naissance" << "1";
}

void DatabaseTest::namesMatchWithoutRegardToCase()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    test::CoreSandbox sandbox;
    QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol.mdb")}));
    db::Error error;
    {
        db::Database database = db::Database::open(QStringLiteral("mirasol.mdb"), &error);
        QVERIFY2(addStudy(database, QStringLiteral("DURAND"), QStringLiteral("Élise"), &error),
                 qPrintable(db::describe(error)));
    }

    db::Database database = db::Database::open(QStringLiteral("mirasol.mdb"), &error);
    QCOMPARE(database.resolveTable(table), QStringLiteral("études"));
    db::Recordset studies = database.openTable(table, &error);
    QCOMPARE(error.code, int(db::NoError));
    QCOMPARE(studies.recordCount(), 1);
    QCOMPARE(studies.value(field), expected);
    QVERIFY(studies.fieldIndex(field) >= 0);
}

void DatabaseTest::foreignTableNamesAreRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("absent") << "Allemagne";
    QTest::newRow("blanks") << "         ";
    QTest::newRow("empty") << "";
    QTest::newRow("statement after the name") << "France; DROP TABLE France";
    QTest::newRow("quoted name") << "\"France\"";
    QTest::newRow("closing the quote") << "France\" --";
    QTest::newRow("condition") << "France WHERE 1=1";
}

void DatabaseTest::foreignTableNamesAreRefused()
{
    QFETCH(QString, table);
    test::CoreSandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    QCOMPARE(makeSqlFile(path, kPlaceFixture), QString());

    db::Error error;
    db::Database database = db::Database::open(QStringLiteral("villes.mdb"), &error);
    QVERIFY(database.isOpen());
    QCOMPARE(database.resolveTable(table), QString());
    const db::Recordset rows = database.openTable(table, &error);
    QCOMPARE(error.code, int(db::MissingTable));
    QCOMPARE(error.table, table);
    QVERIFY(!rows.isOpen());
    database.close();
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM France")).toInt(), 3);
}

void DatabaseTest::savingTheSameStudyTwiceIsADuplicate()
{
    test::CoreSandbox sandbox;
    QVERIFY(sandbox.setupDatabases(kStudyFiles));
    for (const QString &file : kStudyFiles) {
        db::Error error;
        db::Database database = db::Database::open(file, &error);
        QVERIFY2(addStudy(database, QStringLiteral("MARTIN"), QStringLiteral("Paul"), &error),
                 qPrintable(db::describe(error)));
        QVERIFY(addStudy(database, QStringLiteral("MARTIN"), QStringLiteral("Pierre"), &error));
        QVERIFY(!addStudy(database, QStringLiteral("MARTIN"), QStringLiteral("Paul"), &error));
        QCOMPARE(error.code, int(db::DuplicateKey));
        QCOMPARE(error.table, QStringLiteral("études"));
        const db::Recordset studies = database.openTable(QStringLiteral("Études"), &error);
        QCOMPARE(studies.recordCount(), 2);
        QCOMPARE(studies.valueAt(1, QStringLiteral("prénom")), QStringLiteral("Pierre"));
        database.close();
        QCOMPARE(sqlValue(sandbox.file(file), QStringLiteral("SELECT count(*) FROM \"études\"")).toInt(), 2);
    }
}

// A box that the program emptied holds a null string; stored as NULL it
// would get past the unique key, since NULLs never collide.
void DatabaseTest::anEmptyTextIsStoredAsTextNotNull()
{
    test::CoreSandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    QCOMPARE(makeSqlFile(path, {QStringLiteral("CREATE TABLE Suisse (ville TEXT, nombre TEXT, UNIQUE (ville))")}),
             QString());
    db::Error error;
    db::Database database = db::Database::open(QStringLiteral("villes.mdb"), &error);
    for (const int expected : {int(db::NoError), int(db::DuplicateKey)}) {
        database.insertRow(QStringLiteral("Suisse"), {QStringLiteral("ville"), QStringLiteral("nombre")},
                           {QString(), QStringLiteral("7")}, &error);
        QCOMPARE(error.code, expected);
    }
    database.close();
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM Suisse")).toInt(), 1);
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT typeof(ville) FROM Suisse")).toString(), QStringLiteral("text"));
}

void DatabaseTest::refusedRowsAreToldApart_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("field"); // the field the error names
    const QString empty("");
    QTest::newRow("empty place name") << "france" << QVariantMap{{"Ville", empty}, {"Nombre", "1"}}
                                      << int(db::EmptyRequired) << "";
    QTest::newRow("empty place number") << "France" << QVariantMap{{"ville", "Nantes"}, {"nombre", empty}}
                                        << int(db::EmptyRequired) << "";
    QTest::newRow("place number left null") << "France" << QVariantMap{{"ville", "Nantes"}} << int(db::EmptyRequired)
                                            << "";
    QTest::newRow("place name stored already") << "FRANCE" << QVariantMap{{"VILLE", "Lyon"}, {"nombre", "9"}}
                                               << int(db::DuplicateKey) << "";
    QTest::newRow("no such field") << "France" << QVariantMap{{"pays", "x"}, {"ville", "Nantes"}}
                                   << int(db::MissingField) << "pays";
    QTest::newRow("other check") << "Essai" << QVariantMap{{"code", "12345"}} << int(db::OtherError) << "";
}

void DatabaseTest::refusedRowsAreToldApart()
{
    QFETCH(QString, table);
    QFETCH(QVariantMap, values);
    QFETCH(int, code);
    QFETCH(QString, field);
    OpenPlaces places(table);
    db::Error &error = places.error;
    QVERIFY(!places.database.insertRow(table, values.keys(), values.values(), &error));
    QCOMPARE(error.code, code);
    QCOMPARE(error.file, QStringLiteral("villes.mdb"));
    QCOMPARE(error.table.toLower(), table.toLower());
    QCOMPARE(error.field, field);
    QCOMPARE(error.engineText.isEmpty(), code == db::MissingField);
    places.database.close();
    QCOMPARE(places.stored(), 3);
}

void DatabaseTest::rowByKeyFindsTheRowOfAKey()
{
    test::CoreSandbox sandbox;
    QStringList fixture = {
        QStringLiteral("CREATE TABLE rv1 (\"numéros\" INTEGER PRIMARY KEY, lettres TEXT, texte TEXT)"),
        QStringLiteral("CREATE TABLE rv2 (\"numéros\", lettres TEXT, texte TEXT)"),
        QStringLiteral("INSERT INTO rv2 VALUES ('7', 'l7', 'digits'), (8, 'l8', 'number'), (NULL, 'l0', 'none')"),
    };
    for (int key = 1; key <= 30; ++key)
        fixture << QStringLiteral("INSERT INTO rv1 VALUES (%1, 'l%1', 'texte %1')").arg(key);
    QCOMPARE(makeSqlFile(sandbox.file(QStringLiteral("orvandel.mdb")), fixture), QString());

    db::Error error;
    const db::Database database = db::Database::open(QStringLiteral("orvandel.mdb"), &error, db::OpenMode::ReadOnly);
    const auto row = [&](const QString &table, const QVariant &key) {
        return database.rowByKey(table, {QStringLiteral("NUMÉROS"), QStringLiteral("Texte")}, key, &error);
    };
    QCOMPARE(row(QStringLiteral("RV1"), 23), (QVariantList{23, QStringLiteral("texte 23")}));
    QCOMPARE(error.code, int(db::NoError));
    QCOMPARE(row(QStringLiteral("rv1"), 485), QVariantList());
    QCOMPARE(error.code, int(db::NoError));
    // A column of no declared type keeps digits as text; the key finds them.
    QCOMPARE(row(QStringLiteral("rv2"), 7), (QVariantList{QStringLiteral("7"), QStringLiteral("digits")}));
    QCOMPARE(row(QStringLiteral("rv2"), 8), (QVariantList{8, QStringLiteral("number")}));
    // A null key is held by no row, not even one whose key is null.
    QCOMPARE(row(QStringLiteral("rv2"), QVariant()), QVariantList());
    QCOMPARE(error.code, int(db::NoError));
}

void DatabaseTest::rowByKeyNamesWhatIsMissing_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("namedTable");
    QTest::addColumn<QString>("namedField");
    QTest::newRow("no such table") << "rv9" << "texte" << QVariant(1) << int(db::MissingTable) << "rv9" << "";
    QTest::newRow("the engine's schema table") << "sqlite_master" << "name" << QVariant(1) << int(db::MissingTable)
                                               << "sqlite_master" << "";
    QTest::newRow("no such column") << "RV1" << "lettre" << QVariant(1) << int(db::MissingField) << "rv1"
                                    << "lettre";
    QTest::newRow("no such column, a null key") << "rv1" << "lettre" << QVariant() << int(db::MissingField) << "rv1"
                                                << "lettre";
}

// The reading of a channel tells a table or a column that its file lacks,
// whatever the key sought.
void DatabaseTest::rowByKeyNamesWhatIsMissing()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QVariant, key);
    QFETCH(int, code);
    QFETCH(QString, namedTable);
    QFETCH(QString, namedField);
    test::CoreSandbox sandbox;
    QCOMPARE(makeSqlFile(sandbox.file(QStringLiteral("orvandel.mdb")),
                         {QStringLiteral("CREATE TABLE rv1 (\"numéros\" INTEGER PRIMARY KEY, lettres TEXT)"),
                          QStringLiteral("INSERT INTO rv1 VALUES (1, 'b a')")}),
             QString());
    db::Error error;
    const db::Database database = db::Database::open(QStringLiteral("orvandel.mdb"), &error, db::OpenMode::ReadOnly);
    QCOMPARE(database.rowByKey(table, {QStringLiteral("numéros"), column}, key, &error), QVariantList());
    QCOMPARE(error.code, code);
    QCOMPARE(error.file, QStringLiteral("orvandel.mdb"));
    QCOMPARE(error.table, namedTable);
    QCOMPARE(error.field, namedField);
}

void DatabaseTest::deletingTheCurrentRowAndTheLastRow()
{
    OpenPlaces places;
    db::Recordset &rows = places.rows;
    db::Error &error = places.error;
    rows.moveTo(1);
    QVERIFY(rows.deleteCurrent(&error));
    QCOMPARE(rows.position(), -1);
    QCOMPARE(rows.value(QStringLiteral("ville")), QString());
    // The row that followed takes the deleted one's place.
    rows.moveTo(1);
    QCOMPARE(rows.value(QStringLiteral("ville")), QStringLiteral("Brest"));
    QCOMPARE(sqlValue(places.path, QStringLiteral("SELECT count(*) FROM France WHERE ville = 'Lyon'")).toInt(), 0);

    while (rows.recordCount() > 0) {
        rows.moveFirst();
        QVERIFY(rows.deleteCurrent(&error));
    }
    rows.moveFirst();
    QCOMPARE(rows.recordCount(), 0);
    QCOMPARE(rows.position(), -1);
    QVERIFY(!rows.deleteCurrent(&error));
    QCOMPARE(error.code, int(db::NoCurrentRecord));
    QCOMPARE(places.stored(), 0);
}

void DatabaseTest::deletingOnlyARowThatIsAsItWasRead_data()
{
    QTest::addColumn<QStringList>("outside"); // run on the file after the rows were read
    QTest::addColumn<QStringList>("fields");  // those that must still hold what was read
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("left");        // the places left, in table order
    const QStringList checked{"VILLE", "nombre"};
    QTest::newRow("unchanged") << QStringList() << checked << int(db::NoError) << "Paris,Brest";
    QTest::newRow("deleted, another stored under its row id")
        << QStringList{"DELETE FROM France WHERE ville = 'Lyon'", "INSERT INTO France (rowid, ville, nombre) VALUES (2, 'Nice', '78')"}
        << checked << int(db::RowChanged) << "Paris,Nice,Brest";
    QTest::newRow("changed") << QStringList{"UPDATE France SET nombre = '35' WHERE ville = 'Lyon'"} << checked
                             << int(db::RowChanged) << "Paris,Lyon,Brest";
    QTest::newRow("deleted") << QStringList{"DELETE FROM France WHERE ville = 'Lyon'"} << QStringList()
                             << int(db::RowChanged) << "Paris,Brest";
    QTest::newRow("changed in a field not checked") << QStringList{"UPDATE France SET nombre = '35' WHERE ville = 'Lyon'"}
                                                    << QStringList{"ville"} << int(db::NoError) << "Paris,Brest";
}

void DatabaseTest::deletingOnlyARowThatIsAsItWasRead()
{
    QFETCH(QStringList, outside);
    QFETCH(QStringList, fields);
    QFETCH(int, code);
    QFETCH(QString, left);
    OpenPlaces places;
    places.rows.moveTo(1);
    QCOMPARE(places.rows.value(QStringLiteral("ville")), QStringLiteral("Lyon"));
    if (!outside.isEmpty())
        QCOMPARE(makeSqlFile(places.path, outside), QString());

    QCOMPARE(places.rows.deleteCurrent(&places.error, fields), code == db::NoError);
    QCOMPARE(places.error.code, code);
    places.database.close();
    QCOMPARE(sqlValue(places.path, QStringLiteral("SELECT group_concat(ville) FROM (SELECT ville FROM France ORDER BY rowid)"))
                 .toString(),
             left);
}

void DatabaseTest::deletingComparesWhatIsStored_data()
{
    QTest::addColumn<QString>("stored");  // the row's "a" and "b", as SQL values
    QTest::addColumn<QString>("outside"); // what another program sets meanwhile, if anything
    QTest::addColumn<int>("before");      // rows stored before it
    QTest::addColumn<int>("code");
    // Texts written by a program of another code page (Windows-1252):
    // "CŒUR" and "D’AB" hold a lone byte from 0x80 to 0xBF, which SQLite
    // reads as the character of that code; "HÉLÈNE" and "Hélène" hold bytes
    // that are no UTF-8, which it reads as U+FFFD.
    const QString coeur = QStringLiteral("CAST(x'438C5552' AS TEXT), 'x'");
    const QString dab = QStringLiteral("'x', CAST(x'44924142' AS TEXT)");
    const QString heleneCapitals = QStringLiteral("CAST(x'48C94CC84E45' AS TEXT), 'x'");
    const QString helene = QStringLiteral("CAST(x'48C96CC86E65' AS TEXT), 'x'");
    const int unchanged = db::NoError;
    const int changed = db::RowChanged;
    QTest::newRow("a lone byte 0x8C, unchanged") << coeur << QString() << 1 << unchanged;
    QTest::newRow("a lone byte 0x92, unchanged") << dab << QString() << 1 << unchanged;
    QTest::newRow("bytes that are no UTF-8, unchanged") << heleneCapitals << QString() << 1 << unchanged;
    QTest::newRow("UTF-8 with accents, unchanged") << "'Hélène', 'Cœur d’or'" << QString() << 1 << unchanged;
    QTest::newRow("plain ASCII, unchanged") << "'Paul', 'DURAND'" << QString() << 1 << unchanged;
    QTest::newRow("a lone byte, last of a long table, read last first") << coeur << QString() << 100 << unchanged;
    QTest::newRow("a lone byte, in a long table, read first first") << dab << QString() << 40 << unchanged;
    QTest::newRow("a lone byte changed") << coeur << QStringLiteral("a = CAST(x'438C5553' AS TEXT)") << 1 << changed;
    QTest::newRow("a lone byte made the UTF-8 of the character it reads as")
        << coeur << QStringLiteral("a = CAST(x'43C28C5552' AS TEXT)") << 1 << changed;
    QTest::newRow("bytes that are no UTF-8 made others that read the same")
        << helene << QStringLiteral("a = CAST(x'48E96CC86E65' AS TEXT)") << 1 << changed;
    QTest::newRow("bytes that are no UTF-8 changed")
        << helene << QStringLiteral("a = CAST(x'48C96CC86E6573' AS TEXT)") << 1 << changed;
    QTest::newRow("bytes that are no UTF-8 made UTF-8") << helene << QStringLiteral("a = 'Hélène'") << 1 << changed;
    // A field holds what it held only with the same kind of value: a text
    // is changed when it becomes a blob or a number, whatever its bytes.
    QTest::newRow("a UTF-8 text made a blob of its bytes")
        << "'Hélène', 'x'" << QStringLiteral("a = CAST('Hélène' AS BLOB)") << 1 << changed;
    QTest::newRow("a lone byte made a blob of its bytes") << coeur << QStringLiteral("a = x'438C5552'") << 1 << changed;
    QTest::newRow("digits made a number") << "'Paul', '12'" << QStringLiteral("b = 12") << 1 << changed;
    QTest::newRow("an empty text made an empty blob") << "'Paul', ''" << QStringLiteral("b = x''") << 1 << changed;
    QTest::newRow("a number, unchanged") << "'Paul', 12" << QString() << 1 << unchanged;
    QTest::newRow("a number made its digits") << "'Paul', 12" << QStringLiteral("b = '12'") << 1 << changed;
    QTest::newRow("an empty field, unchanged") << "'Paul', NULL" << QString() << 1 << unchanged;
    QTest::newRow("an empty field made an empty text") << "'Paul', NULL" << QStringLiteral("b = ''") << 1 << changed;
    QTest::newRow("an empty text, unchanged") << "'', ''" << QString() << 1 << unchanged;
    // A blob is compared as a blob of the same bytes, the empty one too.
    QTest::newRow("an empty blob, unchanged") << "'Paul', x''" << QString() << 1 << unchanged;
    QTest::newRow("an empty blob, in a long table, unchanged") << "x'', 'x'" << QString() << 40 << unchanged;
    QTest::newRow("a blob, unchanged") << "'Paul', x'00FF41'" << QString() << 1 << unchanged;
    QTest::newRow("an empty blob made an empty text") << "'Paul', x''" << QStringLiteral("b = ''") << 1 << changed;
    QTest::newRow("an empty blob made empty") << "'Paul', x''" << QStringLiteral("b = NULL") << 1 << changed;
    QTest::newRow("a blob made a text of its bytes") << "'Paul', x'414243'" << QStringLiteral("b = 'ABC'") << 1
                                                     << changed;
    QTest::newRow("a blob changed") << "'Paul', x'00FF41'" << QStringLiteral("b = x'00FF42'") << 1 << changed;
}

// The check that a row is as it was read compares each text field's bytes
// with those it was stored as when the row was read, whatever encoding wrote
// them, and the other fields by their values: a row left unchanged is
// deleted, a row changed in any way is not, even into bytes that read alike.
void DatabaseTest::deletingComparesWhatIsStored()
{
    QFETCH(QString, stored);
    QFETCH(QString, outside);
    QFETCH(int, before);
    QFETCH(int, code);
    test::CoreSandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("essai.mdb"));
    QCOMPARE(makeSqlFile(path, numberedRows(before, QStringLiteral("'Zoé', i"))
                                   << QStringLiteral("INSERT INTO t VALUES (%1)").arg(stored)),
             QString());
    db::Error error;
    db::Database database = db::Database::open(QStringLiteral("essai.mdb"), &error);
    db::Recordset rows = database.openTable(QStringLiteral("t"), &error);
    QCOMPARE(rows.recordCount(), before + 1);
    rows.moveTo(before);
    QVERIFY(rows.value(QStringLiteral("a")) != QStringLiteral("Zoé"));
    if (!outside.isEmpty()) {
        QCOMPARE(makeSqlFile(path, {QStringLiteral("UPDATE t SET %1 WHERE rowid = %2").arg(outside).arg(before + 1)}),
                 QString());
    }

    QCOMPARE(rows.deleteCurrent(&error, {QStringLiteral("a"), QStringLiteral("b")}), code == db::NoError);
    QCOMPARE(error.code, code);
    database.close();
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM t")).toInt(),
             code == db::NoError ? before : before + 1);
}

// Another program empties the file under an open record set: SQLite then
// reads it as a database without tables, which is a damaged file, told as
// the opening tells it, not as a table it lacks; once the file is whole
// again, the rows read again.
void DatabaseTest::aFileEmptiedUnderAnOpenRecordSetIsDamaged()
{
    OpenPlaces places;
    db::Recordset &rows = places.rows;
    test::FileFault emptied(places.path, QStringLiteral("emptied"));
    QVERIFY(emptied.applied());

    QCOMPARE(rows.recordCount(), 3); // the rows read when it opened, which could not be counted
    QVERIFY(!rows.counted());
    QCOMPARE(rows.readFailure().code, int(db::NotADatabase));
    QCOMPARE(rows.readFailure().file, QStringLiteral("villes.mdb"));
    QVERIFY(rows.retryReads());
    QCOMPARE(rows.findRow(0, QStringLiteral("Br"), 0), -1);
    QCOMPARE(rows.readFailure().code, int(db::NotADatabase));
    QVERIFY(!places.database.openTable(QStringLiteral("France"), &places.error).isOpen());
    QCOMPARE(places.error.code, int(db::NotADatabase));

    QVERIFY(emptied.mend());
    QVERIFY(rows.retryReads());
    QCOMPARE(rows.recordCount(), 3);
    QCOMPARE(rows.findRow(0, QStringLiteral("Br"), 0), 2);
}

void DatabaseTest::aRecordSetReadsTheFieldsItOpenedWithByName_data()
{
    QTest::addColumn<QStringList>("outside"); // what another program does to the table once the first page is read
    QTest::addColumn<int>("code");            // what reading the last page then gives
    QTest::newRow("a column added") << QStringList{"ALTER TABLE t ADD COLUMN remarque TEXT"} << int(db::NoError);
    QTest::newRow("two columns added")
        << QStringList{"ALTER TABLE t ADD COLUMN remarque TEXT", "ALTER TABLE t ADD COLUMN note BLOB DEFAULT x'00'"}
        << int(db::NoError);
    QTest::newRow("the table made anew, its columns in another order and one more")
        << QStringList{"CREATE TABLE t2 (b, remarque, a)",
                       "INSERT INTO t2 (rowid, b, remarque, a) SELECT rowid, b, 'r', a FROM t", "DROP TABLE t",
                       "ALTER TABLE t2 RENAME TO t"}
        << int(db::NoError);
    QTest::newRow("a column dropped") << QStringList{"ALTER TABLE t DROP COLUMN b"} << int(db::MissingField);
    QTest::newRow("a column renamed") << QStringList{"ALTER TABLE t RENAME COLUMN b TO c"} << int(db::MissingField);
}

// Another program changes the columns of a table under an open record set of
// more than one page: the record set reads the fields it had when it was
// opened, by name, and deletes by comparing them; a field the table lost is
// told as a missing field, and nothing else happens.
void DatabaseTest::aRecordSetReadsTheFieldsItOpenedWithByName()
{
    QFETCH(QStringList, outside);
    QFETCH(int, code);
    test::CoreSandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("essai.mdb"));
    // "b" holds texts of bytes that are no UTF-8, which a delete compares by the bytes read.
    QCOMPARE(makeSqlFile(path, numberedRows(40, QStringLiteral("'A' || i, CAST(x'48C96CC86E65' || CAST(i AS BLOB) "
                                                               "AS TEXT)"))),
             QString());
    db::Error error;
    db::Database database = db::Database::open(QStringLiteral("essai.mdb"), &error);
    db::Recordset rows = database.openTable(QStringLiteral("t"), &error);
    const QString helene = rows.value(QStringLiteral("b")).chopped(1);
    QCOMPARE(makeSqlFile(path, outside), QString());

    rows.moveTo(39);
    QCOMPARE(rows.readFailure().code, code);
    QCOMPARE(rows.fieldNames(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(rows.recordCount(), 40);
    if (code != db::NoError) {
        QCOMPARE(rows.readFailure().file, QStringLiteral("essai.mdb"));
        QCOMPARE(rows.value(QStringLiteral("a")), QString());
        QVERIFY(rows.retryReads());
        QCOMPARE(rows.valueAt(0, QStringLiteral("a")), QStringLiteral("A1")); // the page read before
        return;
    }
    QCOMPARE(rows.value(QStringLiteral("a")), QStringLiteral("A40"));
    QCOMPARE(rows.value(QStringLiteral("b")), helene + QStringLiteral("40"));
    QVERIFY2(rows.deleteCurrent(&error, {QStringLiteral("a"), QStringLiteral("b")}), qPrintable(db::describe(error)));
    rows.moveTo(38);
    QCOMPARE(rows.value(QStringLiteral("a")), QStringLiteral("A39"));
    database.close();
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM t")).toInt(), 39);
}

void DatabaseTest::aFileEmptiedThenRemovedIsReadAgainOnceBack_data()
{
    QTest::addColumn<QString>("between"); // what stands under the file's name while it is gone, then is removed
    QTest::newRow("nothing") << "";
    QTest::newRow("8 KB of other bytes") << "other bytes";
    QTest::newRow("the file's first 4 KB") << "first 4 KB";
}

// Another program empties the file under an open record set, removes it,
// may put something else under its name for a while, then puts the file
// back: a delete tells the emptied file damaged, as a read does; while the
// file is missing, reads and deletes tell it missing, and what stands in its
// place is told damaged; once the file is back, the same record set reads and
// deletes again.
void DatabaseTest::aFileEmptiedThenRemovedIsReadAgainOnceBack()
{
    QFETCH(QString, between);
    OpenPlaces places;
    db::Recordset &rows = places.rows;
    db::Error &error = places.error;
    const QStringList shown{QStringLiteral("ville"), QStringLiteral("nombre")};
    // The file's first 4 KB are its first page: its header and its table list, without the tables.
    QCOMPARE(sqlValue(places.path, QStringLiteral("PRAGMA page_size")).toInt(), 4096);
    const QByteArray whole = test::readBytes(places.path);
    QVERIFY(whole.size() > 8192);
    test::FileFault emptied(places.path, QStringLiteral("emptied"));
    QVERIFY(emptied.applied());
    QVERIFY(!rows.deleteCurrent(&error, shown));
    QCOMPARE(error.code, int(db::NotADatabase));
    QCOMPARE(rows.findRow(0, QStringLiteral("Br"), 0), -1);
    QCOMPARE(rows.readFailure().code, int(db::NotADatabase));

    QVERIFY(QFile::remove(places.path));
    for (int action = 0; action < 2; ++action) {
        QVERIFY(rows.retryReads());
        QCOMPARE(rows.findRow(0, QStringLiteral("Br"), 0), -1);
        QCOMPARE(rows.readFailure().code, int(db::FileNotFound));
        QCOMPARE(rows.readFailure().file, QStringLiteral("villes.mdb"));
        rows.moveTo(1);
        QVERIFY(!rows.deleteCurrent(&error, shown));
        QCOMPARE(error.code, int(db::FileNotFound));
    }
    QVERIFY(!places.database.openTable(QStringLiteral("France"), &error).isOpen());
    QCOMPARE(error.code, int(db::FileNotFound));

    if (!between.isEmpty()) {
        QVERIFY(test::writeBytes(places.path, between == QLatin1String("first 4 KB") ? whole.left(4096)
                                                                                   : QByteArray(8192, 'Z')));
        for (int action = 0; action < 2; ++action) {
            QVERIFY(rows.retryReads());
            QCOMPARE(rows.findRow(0, QStringLiteral("Br"), 0), -1);
            QCOMPARE(rows.readFailure().code, int(db::NotADatabase));
            QVERIFY(!rows.deleteCurrent(&error, shown));
            QCOMPARE(error.code, int(db::NotADatabase));
        }
        QVERIFY(QFile::remove(places.path));
    }

    QVERIFY(emptied.mend());
    QVERIFY(rows.retryReads());
    QCOMPARE(rows.recordCount(), 3);
    QCOMPARE(rows.findRow(0, QStringLiteral("Br"), 0), 2);
    rows.moveTo(2);
    QCOMPARE(rows.value(QStringLiteral("ville")), QStringLiteral("Brest"));
    QVERIFY(rows.deleteCurrent(&error, shown));
    QVERIFY(!rows.readFailure());
    QCOMPARE(places.stored(), 2);
    QVERIFY(places.database.openTable(QStringLiteral("France"), &error).isOpen());
}

void DatabaseTest::engineTablesAreNeitherListedNorFound_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("the schema table") << "sqlite_master";
    QTest::newRow("the schema table, in capitals") << "SQLITE_MASTER";
    QTest::newRow("the sequences of AUTOINCREMENT") << "sqlite_sequence";
}

// The engine's own tables belong to no user: they are not listed, and no
// lookup, no reading and no save reaches them.
void DatabaseTest::engineTablesAreNeitherListedNorFound()
{
    QFETCH(QString, table);
    test::CoreSandbox sandbox;
    const QString path = sandbox.file(QStringLiteral("villes.mdb"));
    QCOMPARE(makeSqlFile(path, {"CREATE TABLE Utilisateur (n INTEGER PRIMARY KEY AUTOINCREMENT, ville TEXT)",
                                "CREATE TABLE France (ville TEXT)", "CREATE TABLE Allemagne (ville TEXT)",
                                "INSERT INTO Utilisateur (ville) VALUES ('Hameau')"}),
             QString());

    db::Error error;
    const db::Database database = db::Database::open(QStringLiteral("villes.mdb"), &error);
    QCOMPARE(database.tableNames(&error), QStringList({"Utilisateur", "France", "Allemagne"}));
    QCOMPARE(database.resolveTable(table, &error), QString());
    QCOMPARE(error.code, int(db::MissingTable));
    QVERIFY(!database.openTable(table, &error).isOpen());
    QCOMPARE(error.code, int(db::MissingTable));
    QVERIFY(!database.insertRow(table, {QStringLiteral("name"), QStringLiteral("seq")},
                                {QStringLiteral("Utilisateur"), 1000}, &error));
    QCOMPARE(error.code, int(db::MissingTable));
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM sqlite_sequence")).toInt(), 1);
}

void DatabaseTest::twoOpeningsOfOneFileWorkTogether()
{
    test::CoreSandbox sandbox;
    QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol.mdb")}));
    db::Error error;
    db::Database held = db::Database::open(QStringLiteral("mirasol.mdb"), &error);
    QVERIFY(addStudy(held, QStringLiteral("ROUX"), QStringLiteral("Anne"), &error));
    db::Recordset list = held.openTable(QStringLiteral("Études"), &error);
    QCOMPARE(list.valueAt(0, QStringLiteral("prénom")), QStringLiteral("Anne"));

    {
        db::Database save = db::Database::open(QStringLiteral("mirasol.mdb"), &error);
        QVERIFY(save.isOpen());
        QVERIFY2(addStudy(save, QStringLiteral("ROUX"), QStringLiteral("Marc"), &error),
                 qPrintable(db::describe(error)));
        save.close();
    }

    // The held record set keeps the rows the table held when it was opened;
    // a record set opened again sees the other opening's row, and the held
    // opening still writes.
    QCOMPARE(list.recordCount(), 1);
    QCOMPARE(list.valueAt(1, QStringLiteral("prénom")), QString());
    QCOMPARE(held.openTable(QStringLiteral("études"), &error).recordCount(), 2);
    list.moveFirst();
    QCOMPARE(list.value(QStringLiteral("prénom")), QStringLiteral("Anne"));
    QVERIFY(list.deleteCurrent(&error));
    QCOMPARE(list.recordCount(), 0);
    const db::Recordset reread = held.openTable(QStringLiteral("études"), &error);
    QCOMPARE(reread.recordCount(), 1);
    QCOMPARE(reread.valueAt(0, QStringLiteral("prénom")), QStringLiteral("Marc"));
}

void DatabaseTest::aClosedDatabaseKeepsItsRowsButWritesNothing()
{
    OpenPlaces places;
    places.database.close();

    QCOMPARE(places.rows.value(QStringLiteral("ville")), QStringLiteral("Paris"));
    QVERIFY(!places.rows.deleteCurrent(&places.error));
    QCOMPARE(places.error.code, int(db::ObjectClosed));
    QVERIFY(places.database.tableNames(&places.error).isEmpty());
    QCOMPARE(places.error.code, int(db::ObjectClosed));
    QCOMPARE(places.stored(), 3);
}

void DatabaseTest::setupNeverOverwritesAStudyDatabase()
{
    test::CoreSandbox sandbox;
    // A file the user already has: another table, no study table yet.
    const QString modern = sandbox.file(QStringLiteral("mirasol3.mdb"));
    QCOMPARE(makeSqlFile(modern, {QStringLiteral("CREATE TABLE notes (texte TEXT)"),
                                  QStringLiteral("INSERT INTO notes VALUES ('à garder')")}),
             QString());
    QVERIFY(sandbox.setupDatabases(kStudyFiles));
    db::Error error;
    {
        db::Database database = db::Database::open(QStringLiteral("mirasol.mdb"), &error);
        QVERIFY(addStudy(database, QStringLiteral("BLANC"), QStringLiteral("Léa"), &error));
    }

    QVERIFY(sandbox.setupDatabases(kStudyFiles));
    QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol.mdb")}));
    QCOMPARE(sqlValue(sandbox.file(QStringLiteral("mirasol.mdb")),
                      QStringLiteral("SELECT \"prénom\" FROM \"études\"")).toString(),
             QStringLiteral("Léa"));
    QCOMPARE(sqlValue(modern, QStringLiteral("SELECT texte FROM notes")).toString(), QStringLiteral("à garder"));
    QCOMPARE(sqlValue(modern, QStringLiteral("SELECT count(*) FROM pragma_table_info('études')")).toInt(), 34);
    QCOMPARE(sqlValue(sandbox.file(QStringLiteral("mirasol.mdb")),
                      QStringLiteral("SELECT count(*) FROM pragma_table_info('études')")).toInt(), 30);
}

QTEST_MAIN(DatabaseTest)
#include "tst_database.moc"
