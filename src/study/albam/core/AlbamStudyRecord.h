#pragma once

#include "platform/core/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One saved ALBAM study: a row of table "études" of "mirasol.mdb", every
// column the text of one box of the study window.
namespace orv::albam {

inline const QString StudyDatabase = QStringLiteral("mirasol.mdb");
inline const QString StudyTable = QStringLiteral("études");

struct RecordColumn {
    QString column; // as the save names it; the list names it in other cases
    QString box;    // the study window's box ("txtprénom(0)" is first name 1)
};

// The 30 columns in the order the save fills them.
const QVector<RecordColumn> &albamRecordColumns();

// Stores one row (values in the order of albamRecordColumns()) in one short
// operation of its own: open, add, store, close. Nothing is stored on failure.
db::Error saveAlbamStudy(const QStringList &values);

} // namespace orv::albam
