#pragma once

#include "platform/core/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What both study databases share: a saved study is one row whose every
// column is the text of one box of its study window.
namespace orv::study {

struct RecordColumn {
    QString column; // as the save names it; the lists may name it in other cases
    QString box;    // the study window's box
};

// Stores one row in `table` of `database` (opened by bare name), the values
// following `columns`, in one short operation of its own: open, one INSERT,
// close; nothing of the table is read. Either the whole row is stored or
// nothing is; the error says why (DuplicateKey when the study is there already).
db::Error saveStudyRow(const QString &database, const QString &table, const QVector<RecordColumn> &columns,
                       const QStringList &values);

} // namespace orv::study
