#pragma once

#include "methods/shared/StudyRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace orv::modern {

// The modern study database and its table, opened by bare name from the current folder.
inline const QString StudyDatabase = QStringLiteral("mirasol3.mdb");
inline const QString StudyTable = QStringLiteral("études");

// A column of a saved study and the box of the modern study window it comes from.
using RecordField = study::RecordColumn;

// The 34 columns of a saved modern study, in the order the save writes them.
QVector<RecordField> modernStudyRecordFields();

// The boxes that the study list fills from the selected row, in the order it
// copies them back: the date, time and place before the numbers, whose boxes
// the date and time boxes reset when they change. The year feeds two boxes.
QVector<RecordField> modernStudyListFields();

// Stores one study as a new row; `values` follow modernStudyRecordFields().
// Either the whole row is stored or nothing is; the error says why.
db::Error saveModernStudy(const QStringList &values);

} // namespace orv::modern
