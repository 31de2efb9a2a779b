#include "platform/core/Database.h"

#include "CoreSandbox.h"
#include "SqlFixture.h"

#include <QFile>
#include <QFileInfo>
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

// Writes every column of the study table, as the saves do: the names given,
// "1" elsewhere.
void addStudy(db::Recordset &studies, const QString &name, const QString &firstName, db::Error *error)
{
    studies.addNew();
    for (const QString &field : studies.fieldNames()) {
        const QString value = field == QLatin1String("nomfamille") ? name
            : field == QStringLiteral("prénom")                    ? firstName
                                                                   : QStringLiteral("1");
        studies.setValue(field, value, error);
    }
    studies.update(error);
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
            qFatal("no place fixture: %s %s", qPrintable(made), qPrintable(error.message));
    }
    int stored() const { return sqlValue(path, QStringLiteral("SELECT count(*) FROM France")).toInt(); }
};

} // namespace

class DatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void openingRefusesWhatIsNoDatabase_data();
    void openingRefusesWhatIsNoDatabase();
    void fileFailuresAreToldInFrench_data();
    void fileFailuresAreToldInFrench();
    void aFileFailingOnceOpenIsToldAsItIs_data();
    void aFileFailingOnceOpenIsToldAsItIs();
    void namesMatchWithoutRegardToCase_data();
    void namesMatchWithoutRegardToCase();
    void foreignTableNamesAreRefused_data();
    void foreignTableNamesAreRefused();
    void savingTheSameStudyTwiceIsADuplicate();
    void anEmptyTextIsStoredAsTextNotNull();
    void refusedRowsAreToldApart_data();
    void refusedRowsAreToldApart();
    void seekFindsTheRowOfAKey();
    void deletingTheCurrentRowAndTheLastRow();
    void deletingOnlyARowThatIsAsItWasRead_data();
    void deletingOnlyARowThatIsAsItWasRead();
    void engineTablesCarryTheSystemAttribute();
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
    QVERIFY(!error.message.isEmpty());
    QVERIFY(!database.isOpen());
    QCOMPARE(database.openTable(QStringLiteral("études"), &error).isOpen(), false);
    if (contents.isEmpty())
        QVERIFY(!QFileInfo::exists(sandbox.file(QStringLiteral("absent.mdb"))));
    else
        QCOMPARE(QFileInfo(sandbox.file(name)).size(), contents.size());
}

void DatabaseTest::fileFailuresAreToldInFrench_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("afterOpening"); // the fault comes once the file is open, before a save
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString file = QStringLiteral("Le fichier « villes.mdb » ");
    QTest::newRow("missing") << "missing" << false << int(db::FileNotFound) << file + "est introuvable.";
    QTest::newRow("a folder") << "folder" << false << int(db::IsFolder)
                              << QStringLiteral("Le nom « villes.mdb » désigne un dossier, et non un fichier de base "
                                                "de données.");
    QTest::newRow("not a database") << "text" << false << int(db::NotADatabase)
                                    << file + "est endommagé ou n'est pas une base de données (file is not a database).";
    QTest::newRow("emptied") << "empty" << false << int(db::NotADatabase)
                             << file + "est endommagé ou n'est pas une base de données.";
    QTest::newRow("damaged") << "damaged" << false << int(db::NotADatabase)
                             << file + "est endommagé ou n'est pas une base de données "
                                       "(database disk image is malformed).";
    QTest::newRow("locked") << "locked" << false << int(db::FileInUse)
                            << file + "est utilisé par un autre programme, qui le tient verrouillé : fermez ce "
                                      "programme, puis recommencez (database is locked).";
    QTest::newRow("read-only, on saving") << "read-only" << false << int(db::ReadOnly)
                                          << file + "est en lecture seule : rien ne peut y être enregistré "
                                                    "(attempt to write a readonly database).";
    QTest::newRow("locked after opening, on saving")
        << "locked" << true << int(db::FileInUse)
        << file + "est utilisé par un autre programme, qui le tient verrouillé : fermez ce programme, puis "
                  "recommencez (database is locked).";
}

// The user is told what is wrong with the file, in French, the engine's
// words after it; the file is left as it was.
void DatabaseTest::fileFailuresAreToldInFrench()
{
    QFETCH(QString, fault);
    QFETCH(bool, afterOpening);
    QFETCH(int, code);
    QFETCH(QString, message);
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
    QCOMPARE(error.message, message);
    const QString engineText = message.contains('(') ? message.section('(', 1).chopped(2) : QString();
    QCOMPARE(db::fileFailureText(code, QStringLiteral("villes.mdb"), engineText), message);
    database.close();
    lock.reset();
    if (fault == QLatin1String("locked") || fault == QLatin1String("read-only"))
        QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM France")).toInt(), 3);
}

void DatabaseTest::aFileFailingOnceOpenIsToldAsItIs_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString file = QStringLiteral("Le fichier « villes.mdb » ");
    const QString damaged = file + "est endommagé ou n'est pas une base de données";
    QTest::newRow("locked") << "locked" << int(db::FileInUse)
                            << file + "est utilisé par un autre programme, qui le tient verrouillé : fermez ce "
                                      "programme, puis recommencez (database is locked).";
    QTest::newRow("overwritten") << "overwritten" << int(db::NotADatabase) << damaged + " (file is not a database).";
    QTest::newRow("truncated") << "truncated" << int(db::NotADatabase)
                               << damaged + " (database disk image is malformed).";
    QTest::newRow("emptied") << "emptied" << int(db::NotADatabase) << damaged + ".";
    QTest::newRow("a table's rows damaged") << "table damaged" << int(db::NotADatabase)
                                            << damaged + " (database disk image is malformed).";
}

// A file that fails once it is open is told as it is: never as a table it
// lacks, nor as a table without rows; and a locked file is waited for once.
void DatabaseTest::aFileFailingOnceOpenIsToldAsItIs()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, message);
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
    QCOMPARE(error.message, message);
    // The table list fails the same way, but for a damaged table, which the
    // list does not read (a locked file is not waited for once more here).
    if (fault != QLatin1String("table damaged") && fault != QLatin1String("locked")) {
        QVERIFY(database.tableDefs(&error).isEmpty());
        QCOMPARE(error.code, code);
    }

    // Once the file is as it was, the same opening reads it again.
    QVERIFY(spoilt.mend());
    QCOMPARE(database.openTable(QStringLiteral("France"), &error).valueAt(2, QStringLiteral("ville")),
             QStringLiteral("Brest"));
    QCOMPARE(error.code, int(db::NoError));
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
        db::Recordset studies = database.openTable(QStringLiteral("études"), &error);
        addStudy(studies, QStringLiteral("DURAND"), QStringLiteral("Élise"), &error);
        QCOMPARE(error.code, int(db::NoError));
    }

    db::Database database = db::Database::open(QStringLiteral("mirasol.mdb"), &error);
    QCOMPARE(database.resolveTable(table), QStringLiteral("études"));
    db::Recordset studies = database.openTable(table, &error);
    QCOMPARE(error.code, int(db::NoError));
    QCOMPARE(studies.recordCount(), 1);
    QCOMPARE(studies.value(field), expected);
    QVERIFY(studies.hasField(field));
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
        db::Recordset studies = database.openTable(QStringLiteral("Études"), &error);
        QVERIFY2(studies.isOpen(), qPrintable(error.message));

        addStudy(studies, QStringLiteral("MARTIN"), QStringLiteral("Paul"), &error);
        QCOMPARE(error.code, int(db::NoError));
        addStudy(studies, QStringLiteral("MARTIN"), QStringLiteral("Pierre"), &error);
        QCOMPARE(error.code, int(db::NoError));
        addStudy(studies, QStringLiteral("MARTIN"), QStringLiteral("Paul"), &error);
        QCOMPARE(error.code, int(db::DuplicateKey));
        studies.cancelUpdate();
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
    db::Recordset rows = database.openTable(QStringLiteral("Suisse"), &error);
    for (const int expected : {int(db::NoError), int(db::DuplicateKey)}) {
        rows.addNew();
        rows.setValue(QStringLiteral("ville"), QString(), &error);
        rows.setValue(QStringLiteral("nombre"), QStringLiteral("7"), &error);
        rows.update(&error);
        QCOMPARE(error.code, expected);
        rows.cancelUpdate();
    }
    database.close();
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM Suisse")).toInt(), 1);
    QCOMPARE(sqlValue(path, QStringLiteral("SELECT typeof(ville) FROM Suisse")).toString(), QStringLiteral("text"));
}

void DatabaseTest::refusedRowsAreToldApart_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<int>("setCode");
    QTest::addColumn<int>("updateCode");
    const QString empty("");
    QTest::newRow("empty place name") << "france" << QVariantMap{{"Ville", empty}, {"Nombre", "1"}} << 0
                                      << int(db::EmptyRequired);
    QTest::newRow("empty place number") << "France" << QVariantMap{{"ville", "Nantes"}, {"nombre", empty}} << 0
                                        << int(db::EmptyRequired);
    QTest::newRow("place number left null") << "France" << QVariantMap{{"ville", "Nantes"}} << 0
                                            << int(db::EmptyRequired);
    QTest::newRow("place name stored already") << "FRANCE" << QVariantMap{{"VILLE", "Lyon"}, {"nombre", "9"}} << 0
                                               << int(db::DuplicateKey);
    QTest::newRow("no such field") << "France" << QVariantMap{{"pays", "x"}} << int(db::MissingField)
                                   << int(db::EmptyRequired);
    QTest::newRow("other check") << "Essai" << QVariantMap{{"code", "12345"}} << 0 << int(db::OtherError);
}

void DatabaseTest::refusedRowsAreToldApart()
{
    QFETCH(QString, table);
    QFETCH(QVariantMap, values);
    QFETCH(int, setCode);
    QFETCH(int, updateCode);
    OpenPlaces places(table);
    db::Recordset &rows = places.rows;
    db::Error &error = places.error;
    const int before = rows.recordCount();
    rows.addNew();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        rows.setValue(it.key(), it.value(), &error);
    QCOMPARE(error.code, setCode);
    QVERIFY(!rows.update(&error));
    QCOMPARE(error.code, updateCode);
    QVERIFY(!error.message.isEmpty());
    QCOMPARE(rows.recordCount(), before);
    QCOMPARE(rows.position(), 0);
    places.database.close();
    QCOMPARE(places.stored(), 3);
}

void DatabaseTest::seekFindsTheRowOfAKey()
{
    test::CoreSandbox sandbox;
    QStringList fixture = {
        QStringLiteral("CREATE TABLE rv1 (\"numéros\" INTEGER PRIMARY KEY, lettres TEXT, texte TEXT)"),
        QStringLiteral("CREATE TABLE villes (ville TEXT, nombre TEXT)"),
        QStringLiteral("INSERT INTO villes VALUES ('Paris', '12'), ('Évian', '7')"),
    };
    for (int key = 1; key <= 30; ++key)
        fixture << QStringLiteral("INSERT INTO rv1 VALUES (%1, 'l%1', 'texte %1')").arg(key);
    QCOMPARE(makeSqlFile(sandbox.file(QStringLiteral("orvandel.mdb")), fixture), QString());

    db::Error error;
    db::Database database = db::Database::open(QStringLiteral("orvandel.mdb"), &error);
    db::Recordset channel = database.openTable(QStringLiteral("RV1"), &error);
    QVERIFY(channel.setIndex(QStringLiteral("PrimaryKey"), &error));
    QVERIFY(channel.seek(QStringLiteral("="), QVariant::fromValue<qint16>(23)));
    QVERIFY(!channel.noMatch());
    QCOMPARE(channel.value(QStringLiteral("lettres")), QStringLiteral("l23"));
    QCOMPARE(channel.position(), 22);

    QVERIFY(!channel.seek(QStringLiteral("="), QVariant::fromValue<qint16>(485)));
    QVERIFY(channel.noMatch());
    QCOMPARE(channel.value(QStringLiteral("texte")), QStringLiteral("texte 23"));

    db::Recordset places = database.openTable(QStringLiteral("villes"), &error);
    QVERIFY(!places.setIndex(QStringLiteral("PrimaryKey"), &error));
    QCOMPARE(error.code, int(db::MissingIndex));
    QVERIFY(places.setIndex(QStringLiteral("Ville"), &error));
    QVERIFY(places.seek(QStringLiteral("="), QStringLiteral("ÉVIAN")));
    QCOMPARE(places.value(QStringLiteral("nombre")), QStringLiteral("7"));
    QVERIFY(places.setIndex(QStringLiteral("nombre"), &error));
    QVERIFY(places.seek(QStringLiteral("="), QVariant::fromValue<qint16>(12)));
    QCOMPARE(places.value(QStringLiteral("ville")), QStringLiteral("Paris"));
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
    rows.moveNext();
    QCOMPARE(rows.value(QStringLiteral("ville")), QStringLiteral("Brest"));
    QCOMPARE(sqlValue(places.path, QStringLiteral("SELECT count(*) FROM France WHERE ville = 'Lyon'")).toInt(), 0);

    while (rows.recordCount() > 0) {
        rows.moveFirst();
        QVERIFY(rows.deleteCurrent(&error));
    }
    rows.moveFirst();
    QVERIFY(rows.eof() && rows.bof());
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

void DatabaseTest::engineTablesCarryTheSystemAttribute()
{
    test::CoreSandbox sandbox;
    QCOMPARE(makeSqlFile(sandbox.file(QStringLiteral("villes.mdb")),
                         {QStringLiteral("CREATE TABLE Utilisateur (n INTEGER PRIMARY KEY AUTOINCREMENT, ville TEXT)"),
                          QStringLiteral("CREATE TABLE France (ville TEXT)"),
                          QStringLiteral("CREATE TABLE Allemagne (ville TEXT)")}),
             QString());

    db::Error error;
    const db::Database database = db::Database::open(QStringLiteral("villes.mdb"), &error);
    QStringList user;
    QStringList system;
    for (const db::TableDef &def : database.tableDefs())
        (def.attributes & db::SystemObject ? system : user) << def.name;
    QCOMPARE(user, QStringList({"Utilisateur", "France", "Allemagne"}));
    QCOMPARE(system, QStringList({"sqlite_master", "sqlite_sequence"}));
    for (const db::TableDef &def : database.tableDefs())
        QCOMPARE(def.attributes, def.name.startsWith("sqlite_") ? db::SystemObject : 0u);
}

void DatabaseTest::twoOpeningsOfOneFileWorkTogether()
{
    test::CoreSandbox sandbox;
    QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol.mdb")}));
    db::Error error;
    db::Database held = db::Database::open(QStringLiteral("mirasol.mdb"), &error);
    db::Recordset list = held.openTable(QStringLiteral("Études"), &error);
    addStudy(list, QStringLiteral("ROUX"), QStringLiteral("Anne"), &error);
    QCOMPARE(error.code, int(db::NoError));

    {
        db::Database save = db::Database::open(QStringLiteral("mirasol.mdb"), &error);
        QVERIFY(save.isOpen());
        db::Recordset studies = save.openTable(QStringLiteral("études"), &error);
        addStudy(studies, QStringLiteral("ROUX"), QStringLiteral("Marc"), &error);
        QCOMPARE(error.code, int(db::NoError));
        studies.close();
        save.close();
    }

    // The held record set reads its rows from the file as they are asked
    // for: it sees the other opening's row, and the held opening still writes.
    QCOMPARE(list.recordCount(), 2);
    list.moveFirst();
    QCOMPARE(list.value(QStringLiteral("prénom")), QStringLiteral("Anne"));
    QVERIFY(list.deleteCurrent(&error));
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
    QVERIFY(places.database.tableDefs().isEmpty());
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
        db::Recordset studies = database.openTable(QStringLiteral("études"), &error);
        addStudy(studies, QStringLiteral("BLANC"), QStringLiteral("Léa"), &error);
        QCOMPARE(error.code, int(db::NoError));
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
