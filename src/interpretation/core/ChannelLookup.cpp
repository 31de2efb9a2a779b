/*
 * Reads one record per call from the channel's table of its tree's database. The key comes from
 * the root's letter pair. The database opens on the first call and is reused by later calls on the
 * same object.
 */
#include "interpretation/core/ChannelLookup.h"

#include "interpretation/core/ChannelPairKeys.h"

namespace orv::interpretation {

ChannelLookup::ChannelLookup(Tree tree)
    : m_tree(tree)
{
}

bool ChannelLookup::read(int channel, const QString &root, ChannelRecordTexts *texts, db::Error *error)
{
    const ChannelBinding &binding = channelBinding(m_tree, channel);
    db::Error why;
    // Opening happens only while the database is closed, so the first read of a request pays for
    // it.
    if (!m_database.isOpen())
        m_database = db::Database::open(QString::fromUtf8(binding.database), &why, db::OpenMode::ReadOnly);
    // A text that is no root is sought nowhere: no record, not even one
    // numbered 0, may lend it its text.
    const int key = channelPairKey(root);
    QVariantList record;
    // The table is read only when opening raised no error, and its failure lands in the same
    // error.
    if (!why)
        record = m_database.rowByKey(QString::fromUtf8(binding.table),
                                     {QStringLiteral("numéros"), QStringLiteral("lettres"), QStringLiteral("texte")},
                                     key ? QVariant(key) : QVariant(), &why);
    // The error is copied out on success too, so the caller's error is overwritten with the empty
    // one.
    if (error)
        *error = why;
    if (why)
        return false;
    ChannelRecordTexts found;
    // No record, including the case of key 0, leaves all three texts empty while still counting as
    // a successful read.
    if (!record.isEmpty()) {
        found.numeros = record.at(0).toString();
        found.lettres = record.at(1).toString();
        found.texte = record.at(2).toString();
    }
    *texts = found;
    return true;
}

} // namespace orv::interpretation
