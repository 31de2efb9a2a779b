/*
 * Turns a failing study database's error into one French sentence: three codes get sentences about
 * the study table and its fields, two of them naming the file, and any other code is worded by
 * databaseFailureText. saveFailed puts a fixed lead-in before that same sentence.
 */
#include "study/StudyFailureTexts.h"

#include "platform/DatabaseFailureText.h"

namespace orv::study::texts {

QString databaseFailure(const db::Error &error)
{
    switch (error.code) {
    case db::MissingTable:
        return QStringLiteral("La base « %1 » ne contient pas la table des études.").arg(error.file);
    case db::MissingField:
        return QStringLiteral("La table des études de « %1 » n'a pas toutes les colonnes attendues.").arg(error.file);
    case db::EmptyRequired:
        return QStringLiteral("Un champ obligatoire de l'étude est vide.");
    default:
        return databaseFailureText(error);
    }
}

QString saveFailed(const db::Error &error)
{
    return QStringLiteral("L'étude n'a pas été enregistrée. ") + databaseFailure(error);
}

} // namespace orv::study::texts
