#pragma once

#include <QString>

// The messages that both study windows show word for word, in one place.
namespace orv::study::texts {

inline const QString Information = QStringLiteral("INFORMATION");
inline const QString Instructions = QStringLiteral("INSTRUCTIONS");

// Entry checks on leaving a box.
inline const QString DayRange = QStringLiteral("vous devez entrer un jour entre 1 et 31 !");
inline const QString MonthRange = QStringLiteral("Vous devez entrer un mois entre 1 et 12 !");
inline const QString YearLength = QStringLiteral("L'année doit comporter 4 chiffres !");
inline const QString HourRange = QStringLiteral("Vous devez entrer une heure entre 0 et 24  !");
inline const QString MinuteRange = QStringLiteral("Vous devez entrer un nombre entre 0 et 60 !");

// A date that the calendar does not hold, told by the day that its month lacks.
inline const QString No31Days = QStringLiteral("Le mois indiqué ne comporte pas 31 jours, rectifiez.");
inline const QString No30Days = QStringLiteral("Le mois indiqué ne comporte pas 30 jours, rectifiez.");
inline const QString No29Days = QStringLiteral("Le mois indiqué ne comporte pas 29 jours cette année-là, rectifiez.");

// The sphere button.
inline const QString NeedIncarnation = QStringLiteral("Vous devez d'abord calculer le nombre d'incarnation!");

// Roots, save and print, which need the letters.
inline const QString NoOrvandelForRoots = QStringLiteral("Les Orvandel ne sont pas calculées!");
inline const QString NoOrvandelForSave =
    QStringLiteral("Vous devez calculer les Orvandel avant de pouvoir enregistrer l'étude!");
inline const QString NoOrvandelForPrint =
    QStringLiteral("Vous devez calculer les Orvandel avant de pouvoir enimprimer l'étude!");
inline const QString Duplicate = QStringLiteral("Cette étude existe déjà!");
inline const QString DuplicateTitle = QStringLiteral("ÉTUDE EXISTANTE");

} // namespace orv::study::texts
