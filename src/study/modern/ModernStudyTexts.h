#pragma once

#include <QString>
#include <QStringList>

// The captions and messages of the modern study window, in one place.
namespace orv::modern::texts {

inline const QString Caption = QStringLiteral("ORVANDEL - Méthode Moderne");
inline const QString Information = QStringLiteral("INFORMATION");

// Entry checks on leaving a box.
inline const QString DayRange = QStringLiteral("vous devez entrer un jour entre 1 et 31 !");
inline const QString MonthRange = QStringLiteral("Vous devez entrer un mois entre 1 et 12 !");
inline const QString YearLength = QStringLiteral("L'année doit comporter 4 chiffres !");
inline const QString HourRange = QStringLiteral("Vous devez entrer une heure entre 0 et 24  !");
inline const QString MinuteRange = QStringLiteral("Vous devez entrer un nombre entre 0 et 60 !");

// The place button.
inline const QString DateIncomplete = QStringLiteral("vous devez entrer une date complète !");
inline const QString No31Days = QStringLiteral("Le mois indiqué ne comporte pas 31 jours, rectifiez.");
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
inline const QString NeedIncarnation = QStringLiteral("Vous devez d'abord calculer le nombre d'incarnation!");
inline const QString IncarnationTooLarge =
    QStringLiteral("Le nombre d'incarnation est trop grand pour être calculé !");

// Roots, save and print.
inline const QString NoOrvandelForRoots = QStringLiteral("Les Orvandel ne sont pas calculées!");
inline const QString NoOrvandelForSave =
    QStringLiteral("Vous devez calculer les Orvandel avant de pouvoir enregistrer l'étude!");
inline const QString NoOrvandelForPrint =
    QStringLiteral("Vous devez calculer les Orvandel avant de pouvoir enimprimer l'étude!");
inline const QString Saved = QStringLiteral(
    "Cette étude apparaitra dans la liste dès la prochaine ouverture de l'application (Méthode moderne).");
inline const QString Duplicate = QStringLiteral("Cette étude existe déjà!");
inline const QString DuplicateTitle = QStringLiteral("ÉTUDE EXISTANTE");
inline const QString SaveFailedTitle = QStringLiteral("ENREGISTREMENT");
QString saveFailed(int code, const QString &reason);

// Menus and instructions.
QStringList instructions();
inline const QString HelpFile = QStringLiteral("mirasol3.hlp");

} // namespace orv::modern::texts
