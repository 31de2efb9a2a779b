#pragma once

#include "methods/shared/StudyRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One saved ALBAM study: a row of table "études" of "mirasol.mdb", every
// column the text of one box of the study window.
namespace orv::albam {

inline const QString StudyDatabase = QStringLiteral("mirasol.mdb");
inline const QString StudyTable = QStringLiteral("études");

// The study window's box of a column ("txtprénom(0)" is first name 1).
using RecordColumn = study::RecordColumn;

// The 30 columns in the order the save fills them.
const QVector<RecordColumn> &albamRecordColumns();

// Stores one row (values in the order of albamRecordColumns()) in one short
// operation of its own: open, add, store, close. Nothing is stored on failure.
db::Error saveAlbamStudy(const QStringList &values);

} // namespace orv::albam
