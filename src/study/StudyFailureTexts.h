#pragma once

#include "platform/core/DatabaseError.h"

#include <QString>

// What the study windows and the study lists tell of a failing study
// database, written from the failure's code, file and the engine's words.
namespace orv::study::texts {

// Why the study database failed, in one sentence.
QString databaseFailure(const db::Error &error);

// A save that failed, in both study windows: what happened, then why.
QString saveFailed(const db::Error &error);
inline const QString SaveFailedTitle = QStringLiteral("ENREGISTREMENT");

} // namespace orv::study::texts
