#pragma once

// Study tables of many studies, for the tests of the study lists: studies
// named N0000001, N0000002, ... in the table's order, written past the
// program. The columns are those both methods' tables share.

#include "SqlFixture.h"

namespace orv::test {

// The family name of the numbered study.
inline QString numbered(int study)
{
    return QStringLiteral("N%1").arg(study, 7, 10, QLatin1Char('0'));
}

// Stores `count` numbered studies into the study table of the file; returns
// the failure's text, empty on success.
inline QString storeNumberedStudies(const QString &file, int count)
{
    if (count <= 0)
        return QString();
    return makeSqlFile(file, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                             "i < %1) INSERT INTO \"études\" (nomfamille, \"prénom\", \"jour de "
                                             "naissance\", \"mois de naissance\", \"année de naissance\") SELECT "
                                             "printf('N%07d', i), 'Anne', '1', '2', '1980' FROM n")
                                  .arg(count)});
}

} // namespace orv::test
