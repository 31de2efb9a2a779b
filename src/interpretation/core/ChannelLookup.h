#pragma once

#include "interpretation/core/ChannelBindings.h"
#include "platform/core/Database.h"

#include <QString>

namespace orv::interpretation {

// The three fields of a channel record, as text.
struct ChannelRecordTexts {
    QString numeros;
    QString lettres;
    QString texte;
};

// The reading of channel records from one tree's interpretation database.
// The database is opened read-only on the first reading and stays open for
// the readings that follow, until this object goes.
class ChannelLookup {
public:
    explicit ChannelLookup(Tree tree);

    // Reads the record of root in the channel's table, whose key may be
    // stored as a number or as digits. A root that is no pair of letters, or
    // whose key has no record, gives three empty texts. False when the
    // database, the table or one of its three fields cannot be read, the
    // error telling which and why; *texts is then left as it was.
    bool read(int channel, const QString &root, ChannelRecordTexts *texts, db::Error *error);

private:
    Tree m_tree;
    db::Database m_database;
};

} // namespace orv::interpretation
