#pragma once

#include <QString>
#include <QStringList>

// The captions and messages of the modern study window that are its own; the
// ones both study windows show are in study/StudyWindowTexts.h.
namespace orv::modern::texts {

inline const QString Caption = QStringLiteral("ORVANDEL - Méthode Moderne");

// The place button.
inline const QString DateIncomplete = QStringLiteral("vous devez entrer une date complète !");
inline const QString ErrorTitle = QStringLiteral("Erreur");

// The incarnation-number button.
inline const QString NeedName = QStringLiteral("Vous devez entrer un nom !");
inline const QString NeedFirstName = QStringLiteral("Vous devez entrer un prénom !");
inline const QString NeedDay = QStringLiteral("Vous devez entrer un jour !");
inline const QString NeedMonth = QStringLiteral("Vous devez entrer un mois !");
inline const QString NeedYear = QStringLiteral("Vous devez entrer une année !");
inline const QString NeedHour = QStringLiteral("Vous devez entrer une heure (ou 0) !");
inline const QString NeedMinutes = QStringLiteral("Vous devez entrer des minutes (ou 0) !");
inline const QString NeedPlace = QStringLiteral("Vous devez sélectionner un lieu !");

// The sphere button.
inline const QString IncarnationTooLarge =
    QStringLiteral("Le nombre d'incarnation est trop grand pour être calculé !");

// Save and print.
inline const QString Saved = QStringLiteral(
    "Cette étude apparaitra dans la liste dès la prochaine ouverture de l'application (Méthode moderne).");

// Menus and instructions.
QStringList instructions();

} // namespace orv::modern::texts
