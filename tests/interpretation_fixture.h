#pragma once

// Small interpretation databases for the tests: the 22 channel tables of one
// tree, each with the records a test chooses.

#include "interpretation/core/ChannelBindings.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <functional>

namespace orv::test {

struct FixtureRecord {
    QString lettres;
    QString texte;
};

// Decides whether table `channel` holds a record for `key` (0..484), and its texts.
using FixtureTexts = std::function<bool(int channel, int key, FixtureRecord *record)>;

// Writes the file with the tree's 22 tables filled by texts, then runs the
// extra statements (a table dropped, a column dropped). Returns the first
// failure's text, empty on success.
inline QString makeChannelFile(const QString &path, interpretation::Tree tree, const FixtureTexts &texts,
                               const QStringList &extra = {})
{
    const QString connection = QStringLiteral("channels:") + path;
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            failure = db.lastError().text();
        QSqlQuery query(db);
        const auto run = [&](const QString &sql, const QVariantList &values = {}) {
            if (!failure.isEmpty())
                return;
            query.prepare(sql);
            for (int i = 0; i < values.size(); ++i)
                query.bindValue(i, values[i]);
            if (!query.exec())
                failure = sql + QStringLiteral(": ") + query.lastError().text();
        };
        run(QStringLiteral("BEGIN"));
        for (int channel = 1; channel <= 22; ++channel) {
            const QString table = QString::fromUtf8(interpretation::channelBinding(tree, channel).table);
            run(QStringLiteral("CREATE TABLE \"%1\" (\"numéros\" INTEGER PRIMARY KEY, \"lettres\" TEXT, \"texte\" TEXT)")
                    .arg(table));
            for (int key = 0; key <= 484; ++key) {
                FixtureRecord record;
                if (texts(channel, key, &record))
                    run(QStringLiteral("INSERT INTO \"%1\" VALUES (?, ?, ?)").arg(table),
                        {key, record.lettres, record.texte});
            }
        }
        run(QStringLiteral("COMMIT"));
        for (const QString &sql : extra)
            run(sql);
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return failure;
}

} // namespace orv::test
