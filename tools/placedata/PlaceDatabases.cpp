/*
 * Builds the SQLite place databases from tab-separated data files: one with a table for each
 * country name, plus "USA" and "Utilisateur", and one with a table for each U.S. state. Each
 * public function hands build a collector lambda that reads countries-fr.tsv and places.tsv into
 * table names and places. build skips the work if the target file already exists, otherwise it
 * writes everything into a ".part" file through writeDatabase and then renames it into place.
 * readPlaces turns each longitude into a place number with the longitude band table.
 */
#include "PlaceDatabases.h"

#include "places/core/LongitudeBands.h"
#include "platform/core/SqlNames.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

#include <algorithm>
#include <functional>

using orv::places::LongitudeBandTable::placeNumber;
using orv::places::Orientation;

namespace {

// Listed among the villes tables, but places.tsv never feeds it, so it is created empty unless a
// country in countries-fr.tsv has the same name.
const QString UserTable = QStringLiteral("Utilisateur");
// The code US maps here, but the villes collector leaves out every US line, so this table is
// created empty.
const QString UsaTable = QStringLiteral("USA");

struct Place {
    QString name;
    QString number;
};

// Table name -> its places, in the order they are stored.
using Tables = QHash<QString, QVector<Place>>;

// With fixture set, every data file is read from the "fixture" subfolder of dataDir instead.
QString dataFolder(const QString &dataDir, bool fixture)
{
    return fixture ? QDir(dataDir).filePath(QStringLiteral("fixture")) : dataDir;
}

// Calls each for every non-empty line of a UTF-8 tab-separated file.
bool readTsv(const QString &fileName, const std::function<void(const QStringList &)> &each, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    // Trimming the line and each field also drops a trailing "\r", so "FR\tFrance\r" yields the
    // fields "FR" and "France".
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        QStringList fields;
        for (const QStringView f : line.split(QLatin1Char('\t')))
            fields.append(f.trimmed().toString());
        each(fields);
    }
    return true;
}

// Example: 2.35 gives placeNumber(2.35, East) and -73.9 gives placeNumber(73.9, West); exactly 0
// gives the empty text, and the caller then skips the line without counting it as malformed.
QString numberForLongitude(double longitude)
{
    if (longitude > 0)
        return placeNumber(longitude, Orientation::East);
    if (longitude < 0)
        return placeNumber(-longitude, Orientation::West);
    return QString();
}

// Reads places.tsv; tableOf names the table of a line (country code, U.S.
// state, name, longitude), or gives the empty text to leave the line out.
// Of several places of one name in a table only the first is kept: the data
// file lists the most populous first, and the database refuses the others.
bool readPlaces(const QString &folder, const std::function<QString(const QStringList &)> &tableOf,
                Tables *tables, QString *error)
{
    // Lowercased names already kept, one set per table.
    QHash<QString, QSet<QString>> seen;
    // Counts lines with fewer than four fields, a non-numeric longitude or an empty name; reading
    // goes on to the end, then any count fails the whole read.
    int bad = 0;
    const bool ok = readTsv(QDir(folder).filePath(QStringLiteral("places.tsv")),
        [&](const QStringList &f) {
            if (f.size() < 4) {
                ++bad;
                return;
            }
            const QString table = tableOf(f);
            if (table.isEmpty())
                return;
            bool isNumber = false;
            const double longitude = f[3].toDouble(&isNumber);
            const QString name = f[2];
            if (!isNumber || name.isEmpty()) {
                ++bad;
                return;
            }
            const QString number = numberForLongitude(longitude);
            if (number.isEmpty())
                return;
            // The table's unique key ignores letter case, so the check here does too.
            if (!seen[table].contains(name.toLower())) {
                seen[table].insert(name.toLower());
                (*tables)[table].append({name, number});
            }
        },
        error);
    if (ok && bad > 0) {
        *error = QStringLiteral("places.tsv: %1 malformed lines").arg(bad);
        return false;
    }
    return ok;
}

QString sqlFailure(const QString &what, const QSqlError &e)
{
    return QStringLiteral("%1: %2").arg(what, e.text());
}

// Writes the tables into a new SQLite file: tables created in the French
// alphabetical order of their names (the order the choosers list them in),
// places stored in the French alphabetical order of their names.
bool writeDatabase(const QString &fileName, QStringList tableNames, Tables tables, QString *error)
{
    // One French, case-insensitive collator orders both the table names and the places inside each
    // table.
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto byCollation = [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; };
    std::sort(tableNames.begin(), tableNames.end(), byCollation);

    // A fresh connection name on each call keeps a later build from colliding with a connection of
    // the same name that Qt still has registered.
    static int serial = 0;
    const QString connectionName = QStringLiteral("orv-placedata-%1").arg(++serial);
    bool ok = true;
    {
        // db and q live in this inner block so both are destroyed before removeDatabase below,
        // which expects no live handle on the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(fileName);
        if (!db.open()) {
            *error = sqlFailure(fileName, db.lastError());
            ok = false;
        }
        QSqlQuery q(db);
        // The file is built aside and renamed into place once whole: it needs no journal.
        for (const QString &setting :
             {QStringLiteral("PRAGMA journal_mode = OFF"), QStringLiteral("PRAGMA synchronous = OFF")}) {
            if (ok && !q.exec(setting)) {
                *error = sqlFailure(fileName, q.lastError());
                ok = false;
            }
        }
        if (ok && !db.transaction()) {
            *error = sqlFailure(fileName, db.lastError());
            ok = false;
        }
        // Every step is guarded by ok, so the first failure stops the build and its message is the
        // one left in error.
        for (const QString &table : std::as_const(tableNames)) {
            if (!ok)
                break;
            const QString create = QStringLiteral(
                "CREATE TABLE %1 (ville TEXT NOT NULL COLLATE NOCASE UNIQUE CHECK (ville <> ''), "
                "nombre TEXT NOT NULL CHECK (nombre <> ''))").arg(orv::db::quotedName(table));
            if (!q.exec(create)) {
                *error = sqlFailure(table, q.lastError());
                ok = false;
                break;
            }
            // operator[] inserts an empty list for a table with no places, such as Utilisateur, so
            // the table is still created, with no rows.
            QVector<Place> &places = tables[table];
            // Stable, so names that collate as equal keep their order from places.tsv.
            std::stable_sort(places.begin(), places.end(),
                             [&](const Place &a, const Place &b) { return byCollation(a.name, b.name); });
            // Prepared once per table; each row then binds its two values and runs the statement
            // again.
            if (!q.prepare(QStringLiteral("INSERT INTO %1 (ville, nombre) VALUES (?, ?)").arg(orv::db::quotedName(table)))) {
                *error = sqlFailure(table, q.lastError());
                ok = false;
                break;
            }
            for (const Place &p : std::as_const(places)) {
                q.addBindValue(p.name);
                q.addBindValue(p.number);
                // A row breaking the UNIQUE or CHECK rules fails here, and the message names both
                // the table and the place.
                if (!q.exec()) {
                    *error = sqlFailure(table + QStringLiteral(" / ") + p.name, q.lastError());
                    ok = false;
                    break;
                }
            }
        }
        // Committed only when every table and row went in; on failure build removes the part file.
        if (ok && !db.commit()) {
            *error = sqlFailure(fileName, db.lastError());
            ok = false;
        }
        // Releases the statement before the connection is closed.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

// Builds into a side file and renames it into place, so that a failed build
// leaves no half-made database behind.
bool build(const QString &path, QString *error, const std::function<bool(QStringList *, Tables *, QString *)> &collect)
{
    // Lets callers pass a null error pointer.
    QString dummy;
    if (!error)
        error = &dummy;
    // An existing file counts as success and is never rebuilt, even when the data files have
    // changed.
    if (QFileInfo::exists(path))
        return true;
    QStringList tableNames;
    Tables tables;
    if (!collect(&tableNames, &tables, error))
        return false;
    const QString part = path + QStringLiteral(".part");
    // Clears a part file left behind by an earlier run.
    QFile::remove(part);
    if (!writeDatabase(part, tableNames, tables, error) || !QFile::rename(part, path)) {
        // A failed rename sets no message, so a generic one is supplied.
        if (error->isEmpty())
            *error = QStringLiteral("%1: cannot be written").arg(path);
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

bool createVillesDatabase(const QString &path, const QString &dataDir, bool fixture, QString *error)
{
    return build(path, error, [&](QStringList *tableNames, Tables *tables, QString *err) {
        const QString folder = dataFolder(dataDir, fixture);
        QHash<QString, QString> countries;
        if (!readTsv(QDir(folder).filePath(QStringLiteral("countries-fr.tsv")),
                     [&](const QStringList &f) {
                         // Needs a code and a non-empty name; a code listed twice keeps its last
                         // name.
                         if (f.size() >= 2 && !f[1].isEmpty())
                             countries.insert(f[0], f[1]);
                     },
                     err))
            return false;
        // U.S. places live in usa.mdb; the table "USA" only leads the user there.
        countries.insert(QStringLiteral("US"), UsaTable);
        // Holds the last code seen with no country name; the read still finishes before this fails
        // the build.
        QString unknown;
        const bool ok = readPlaces(folder,
            [&](const QStringList &f) {
                // U.S. places are left out here, as they go into the separate U.S. database.
                if (f[0] == QLatin1String("US"))
                    return QString();
                const QString table = countries.value(f[0]);
                if (table.isEmpty())
                    unknown = f[0];
                return table;
            },
            tables, err);
        if (!ok)
            return false;
        if (!unknown.isEmpty()) {
            *err = QStringLiteral("countries-fr.tsv: no name for the country code %1").arg(unknown);
            return false;
        }
        // Built from the names, not the codes, so codes sharing one name give a single table.
        QSet<QString> names(countries.cbegin(), countries.cend());
        names.insert(UserTable);
        for (const QString &name : std::as_const(names))
            tableNames->append(name);
        // The check is made only after the table names have been appended.
        if (!names.contains(QStringLiteral("France"))) {
            *err = QStringLiteral("countries-fr.tsv: the table France is missing");
            return false;
        }
        return true;
    });
}

bool createUsaDatabase(const QString &path, const QString &dataDir, bool fixture, QString *error)
{
    return build(path, error, [&](QStringList *tableNames, Tables *tables, QString *err) {
        const QString folder = dataFolder(dataDir, fixture);
        if (!readPlaces(folder,
                        [](const QStringList &f) {
                            // The table is the state in the second field; lines of other countries
                            // are left out.
                            return f[0] == QLatin1String("US") ? f[1] : QString();
                        },
                        tables, err))
            return false;
        *tableNames = tables->keys();
        // Keys exist only for states that kept at least one place, so an empty list means no
        // usable U.S. line at all.
        if (tableNames->isEmpty()) {
            *err = QStringLiteral("places.tsv: no U.S. state");
            return false;
        }
        return true;
    });
}
