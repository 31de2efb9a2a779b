/*
 * Builds the modern study's field lists from one entry list, the number columns and the letter
 * columns, and saves a row by handing the values to study::saveStudyRow with the modern database
 * and table names. The record list has 34 fields: 8 entries, 6 numbers and 20 letters. The list
 * fields insert the year's number box between the month and hour numbers, which makes 35. Both
 * lists end with the same letter fields, the tree of life before the matter tree.
 */
#include "methods/modern/ModernStudyRecord.h"

#include "methods/shared/StudyRules.h"

namespace orv::modern {

namespace {
// Names, date, time and place, as typed or chosen.
const QVector<RecordField> &entryFields()
{
    // Built once on the first call, so the returned reference stays valid for the whole run.
    static const QVector<RecordField> fields = {
        {QStringLiteral("nomfamille"), QStringLiteral("txtnom")},
        {QStringLiteral("prénom"), QStringLiteral("txtprénom(0)")},
        {QStringLiteral("jour de naissance"), QStringLiteral("txtjour")},
        {QStringLiteral("mois de naissance"), QStringLiteral("txtmois")},
        {QStringLiteral("année de naissance"), QStringLiteral("txtan")},
        {QStringLiteral("heure de naissance"), QStringLiteral("txtheur")},
        {QStringLiteral("minutes"), QStringLiteral("txtmin")},
        {QStringLiteral("lieu de naissance"), QStringLiteral("txtlieu")},
    };
    return fields;
}

void appendLetters(QVector<RecordField> &fields)
{
    // Gives columns keter..malkouth with boxes txtorv1..txtorv10, then the ten matter-tree node
    // columns with boxes txtmat1..txtmat10.
    for (int k = 1; k <= 10; ++k)
        fields.append({study::sphereName(k), QStringLiteral("txtorv%1").arg(k)});
    for (int k = 1; k <= 10; ++k)
        fields.append({study::matterNodeName(k), QStringLiteral("txtmat%1").arg(k)});
}
} // namespace

QVector<RecordField> modernStudyRecordFields()
{
    QVector<RecordField> fields = entryFields();
    fields += {
        {QStringLiteral("nombrenom"), QStringLiteral("txtnumnom")},
        {QStringLiteral("nombrejour"), QStringLiteral("txtnumjour")},
        {QStringLiteral("nombremois"), QStringLiteral("txtnummois")},
        {QStringLiteral("nombreheure"), QStringLiteral("txtnumheur")},
        {QStringLiteral("nombrelieu"), QStringLiteral("txtnumlieu")},
        {QStringLiteral("nombreincarnation"), QStringLiteral("txtnumincarn")},
    };
    appendLetters(fields);
    return fields;
}

QVector<RecordField> modernStudyListFields()
{
    QVector<RecordField> fields = entryFields();
    // The column "année de naissance" already appears among the entries. Here it is paired a
    // second time with txtnuman, so the list fills two boxes from the year. The save list leaves
    // it out, so that no column is written twice.
    fields += {
        {QStringLiteral("nombrenom"), QStringLiteral("txtnumnom")},
        {QStringLiteral("nombrejour"), QStringLiteral("txtnumjour")},
        {QStringLiteral("nombremois"), QStringLiteral("txtnummois")},
        {QStringLiteral("année de naissance"), QStringLiteral("txtnuman")},
        {QStringLiteral("nombreheure"), QStringLiteral("txtnumheur")},
        {QStringLiteral("nombrelieu"), QStringLiteral("txtnumlieu")},
        {QStringLiteral("nombreincarnation"), QStringLiteral("txtnumincarn")},
    };
    appendLetters(fields);
    return fields;
}

db::Error saveModernStudy(const QStringList &values)
{
    // The field list is rebuilt on every call, and the values are matched to it by position.
    return study::saveStudyRow(StudyDatabase, StudyTable, modernStudyRecordFields(), values);
}

} // namespace orv::modern
