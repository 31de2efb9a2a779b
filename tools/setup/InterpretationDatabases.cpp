/*
 * Fills a newly created interpretation database with one table per channel of the given tree, each
 * holding one generated text per pair key. buildTexts writes nothing into a file that already
 * existed and reports success. It returns false at the first table creation or insert that fails.
 */
#include "InterpretationDatabases.h"

#include "InterpretationTexts.h"
#include "SetupFile.h"
#include "interpretation/core/ChannelPairKeys.h"
#include "platform/core/SqlNames.h"

bool buildTexts(SetupFile &file, orv::interpretation::Tree tree)
{
    if (!file.isNew())
        return true;
    for (int channel = 1; channel <= 22; ++channel) {
        const QString table = QString::fromUtf8(orv::interpretation::channelBinding(tree, channel).table);
        if (!file.addTable(table, QStringLiteral("\"numéros\" INTEGER PRIMARY KEY, \"lettres\" TEXT NOT NULL, "
                                                 "\"texte\" TEXT NOT NULL")))
            return false;
        QVector<QVariantList> rows;
        rows.reserve(orv::interpretation::PairKeyCount);
        for (int key = 1; key <= orv::interpretation::PairKeyCount; ++key) {
            const QString root = orv::interpretation::channelPair(key);
            // Each row holds the pair key, the names of its root's two letters and the text
            // generated for this tree and channel.
            rows.append({key, rootLetters(root), rootText(tree, channel, root)});
        }
        if (!file.execRows(QStringLiteral("INSERT INTO %1 (\"numéros\", \"lettres\", \"texte\") VALUES (?, ?, ?)")
                               .arg(orv::db::quotedName(table)),
                           rows))
            return false;
    }
    return true;
}
