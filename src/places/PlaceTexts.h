#pragma once

#include "platform/core/DatabaseError.h"

#include <QString>

// The messages of the two place choosers, in one place.
namespace orv::places::texts {

inline const QString Information = QStringLiteral("Information");
inline const QString Erreur = QStringLiteral("Erreur");
inline const QString Attention = QStringLiteral("Attention !");

inline const QString NeedLongitude = QStringLiteral(
    "Pour créer un lieu Utilisateur, vous devez en connaître la longitude "
    "(vous pourrez la trouver sur un atlas par exemple).");
inline const QString EnterPlace = QStringLiteral("Vous devez entrer le lieu.");
inline const QString ComputeNumber = QStringLiteral("Vous devez calculer le nombre du lieu.");
inline const QString NoOrientation = QStringLiteral("Vous n'avez pas entré l'orientation !");
inline const QString Above180 = QStringLiteral("Vous ne pouvez pas entrer une valeur supérieure à 180°");
inline const QString PlaceExists = QStringLiteral("Cette ville existe déjà");
inline const QString FieldEmpty = QStringLiteral("Un champ n'a pas été rempli");
inline const QString FillAllFields = QStringLiteral("Vous devez remplir tous les champs de saisie.");
inline const QString AddToCountry = QStringLiteral(
    "Attention, cette ville va être ajoutée dans le pays sélectionné. Voulez vous continuer?");
inline const QString AddToState = QStringLiteral(
    "Attention, cette ville va être ajoutée dans l'état sélectionné. Voulez vous continuer? "
    "(Si vous répondez NON, cette elle sera ajoutée à la liste Utilisateur)");

// A window caption for a table: "LIEU DE NAISSANCE  -  France".
QString captionFor(const QString &base, const QString &table);

// The failures of the place database: what could not be done, then why, in
// a paragraph of its own, from the failure's code, file, table or field and
// the engine's words.

// A save refused for another reason than a duplicate or an empty field.
QString saveFailed(const QString &table, const db::Error &error);
// The place database cannot be opened, so nothing can be chosen for now.
QString databaseUnavailable(const QString &file, const db::Error &error);
// A table could not be shown; fallback names the table shown instead, if any.
QString tableUnavailable(const QString &table, const db::Error &error, const QString &fallback = QString());
// Places of the table shown could not be read as the grid showed them.
QString placesUnreadable(const QString &table, const db::Error &error);

} // namespace orv::places::texts
