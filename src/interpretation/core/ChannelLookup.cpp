#include "interpretation/core/ChannelLookup.h"

#include "interpretation/core/ChannelPairKeys.h"
#include "platform/core/SqlNames.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace orv::interpretation {

namespace {

const char *const RecordFields[3] = {"numéros", "lettres", "texte"};

// What is wrong with the file, as the middle of a sentence.
QString fileCause(const db::Error &error, const QString &file)
{
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    if (error.code == db::FileNotFound)
        return QStringLiteral("le fichier « %1 » est introuvable dans le dossier « %2 »").arg(file, folder);
    if (error.code == db::IsFolder)
        return QStringLiteral("le dossier « %1 » contient un dossier nommé « %2 » à la place du fichier de ce nom")
            .arg(folder, file);
    QString cause = db::fileFailureText(error.code, file);
    if (cause.isEmpty())
        return QStringLiteral("le fichier « %1 » ne peut être lu").arg(file);
    cause[0] = cause[0].toLower();
    cause.chop(1); // its full stop: the sentence goes on
    return cause;
}

QString ownName(const QStringList &names, const QString &wanted)
{
    for (const QString &name : names)
        if (db::sameName(name, wanted))
            return name;
    return QString();
}

} // namespace

ChannelLookup::ChannelLookup(Tree tree)
    : m_tree(tree)
{
}

bool ChannelLookup::openDatabase(QString *reason)
{
    if (m_database.isOpen())
        return true;
    const QString file = QString::fromUtf8(channelBinding(m_tree, 1).database);
    db::Error error;
    m_database = db::Database::open(file, &error, db::OpenMode::ReadOnly);
    if (!error)
        m_tables = m_database.tableDefs(&error);
    if (error) {
        *reason = fileCause(error, file);
        m_database.close();
        m_database = db::Database();
        return false;
    }
    return true;
}

bool ChannelLookup::read(int channel, const QString &root, ChannelRecordTexts *texts, QString *reason)
{
    if (!openDatabase(reason))
        return false;
    const ChannelBinding &binding = channelBinding(m_tree, channel);
    const QString file = QString::fromUtf8(binding.database);
    const QString wantedTable = QString::fromUtf8(binding.table);

    QString table;
    for (const db::TableDef &def : m_tables)
        if (!(def.attributes & db::SystemObject) && db::sameName(def.name, wantedTable))
            table = def.name;
    if (table.isEmpty()) {
        *reason = QStringLiteral("la table « %1 » est absente du fichier « %2 »").arg(wantedTable, file);
        return false;
    }
    QStringList columns;
    const QSqlRecord record = m_database.connection().record(table);
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    QStringList fields;
    for (const char *wanted : RecordFields) {
        const QString name = ownName(columns, QString::fromUtf8(wanted));
        if (name.isEmpty()) {
            *reason = QStringLiteral("le champ « %1 » manque à la table « %2 » du fichier « %3 »")
                          .arg(QString::fromUtf8(wanted), table, file);
            return false;
        }
        fields << db::quotedName(name);
    }

    const QString select = QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(fields[0], fields[1], fields[2],
                                                                            db::quotedName(table));
    QSqlQuery query(m_database.connection());
    query.setForwardOnly(true);
    bool ok = query.prepare(select + QStringLiteral(" WHERE %1 = ? LIMIT 1").arg(fields[0]));
    // A text that is no root is sought nowhere: no record, not even one
    // numbered 0, may lend it its text.
    const int key = channelPairKey(root);
    bool hit = false;
    if (ok && key) {
        query.addBindValue(key);
        ok = query.exec();
        hit = ok && query.next();
        // The index finds a key stored as a number, or as digits that the
        // column's type turns into one; a column of no declared type keeps
        // digits as text, which only the key comparison of a seek finds.
        if (ok && !hit) {
            ok = query.exec(select + QStringLiteral(" WHERE typeof(%1) = 'text'").arg(fields[0]));
            while (ok && !hit && query.next())
                hit = db::sameKey(query.value(0), key);
        }
    }
    if (!ok || query.lastError().isValid()) {
        *reason = QStringLiteral("la table « %1 » du fichier « %2 » ne peut être lue").arg(table, file);
        return false;
    }
    ChannelRecordTexts found;
    if (hit) {
        found.numeros = query.value(0).toString();
        found.lettres = query.value(1).toString();
        found.texte = query.value(2).toString();
    }
    *texts = found;
    return true;
}

} // namespace orv::interpretation
