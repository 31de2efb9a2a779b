#pragma once

#include <QString>

// Builders of the two place databases, from the gazetteer files in dataDir
// (places.tsv and countries-fr.tsv; in fixture mode the small set under
// dataDir/fixture, for the tests).
//
// "villes.mdb": one table per country, named in French ("France", "Belgique",
// "Suisse", ...), the table "USA" (left empty: U.S. places live in "usa.mdb")
// and the user table "Utilisateur" (empty).
// "usa.mdb": one table per U.S. state, by its English name ("Alabama", ...).
//
// Every table has the text fields ville (the place name, unique within the
// table, required, never empty) and nombre (the place number, required, never
// empty). A place's number comes from its longitude through the longitude band
// tables, East for positive longitudes and West for negative ones; a place in
// no band is left out, and of several places of one name the first listed (the
// most populous) is kept.
//
// An existing file is left as it is (the user may have saved places in it) and
// counts as success. On failure nothing is left at path and *error says why.
bool createVillesDatabase(const QString &path, const QString &dataDir, bool fixture, QString *error);
bool createUsaDatabase(const QString &path, const QString &dataDir, bool fixture, QString *error);
