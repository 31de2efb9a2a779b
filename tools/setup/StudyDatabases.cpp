#include "StudyDatabases.h"

#include "SetupFile.h"

#include <QStringList>

namespace {

const QString kStudyTable = QStringLiteral("études");

// Column order is the order in which the study windows save a study.
const QStringList kAlbamColumns = {
    QStringLiteral("nomfamille"), QStringLiteral("prénom"),
    QStringLiteral("jour de naissance"), QStringLiteral("mois de naissance"), QStringLiteral("année de naissance"),
    QStringLiteral("nombrenom"), QStringLiteral("nombredate"),
    QStringLiteral("keter"), QStringLiteral("binah"), QStringLiteral("hockmah"), QStringLiteral("gvourah"),
    QStringLiteral("hessed"), QStringLiteral("tifereth"), QStringLiteral("hod"), QStringLiteral("netsah"),
    QStringLiteral("yessod"), QStringLiteral("malkouth"), QStringLiteral("daath"),
    QStringLiteral("teketh"), QStringLiteral("mishga"), QStringLiteral("kathboe"), QStringLiteral("koubta"),
    QStringLiteral("qedess"), QStringLiteral("kisholtek"), QStringLiteral("apess"), QStringLiteral("guezaq"),
    QStringLiteral("shedposs"), QStringLiteral("harata"), QStringLiteral("sahak"),
    QStringLiteral("nombre incarnation"),
};

// What the user types for an ALBAM study: one person, one birth date.
const QStringList kAlbamKey = {
    QStringLiteral("nomfamille"), QStringLiteral("prénom"),
    QStringLiteral("jour de naissance"), QStringLiteral("mois de naissance"), QStringLiteral("année de naissance"),
};

const QStringList kModernColumns = {
    QStringLiteral("nomfamille"), QStringLiteral("prénom"),
    QStringLiteral("jour de naissance"), QStringLiteral("mois de naissance"), QStringLiteral("année de naissance"),
    QStringLiteral("heure de naissance"), QStringLiteral("minutes"), QStringLiteral("lieu de naissance"),
    QStringLiteral("nombrenom"), QStringLiteral("nombrejour"), QStringLiteral("nombremois"),
    QStringLiteral("nombreheure"), QStringLiteral("nombrelieu"), QStringLiteral("nombreincarnation"),
    QStringLiteral("keter"), QStringLiteral("binah"), QStringLiteral("hockmah"), QStringLiteral("gvourah"),
    QStringLiteral("hessed"), QStringLiteral("tifereth"), QStringLiteral("hod"), QStringLiteral("netsah"),
    QStringLiteral("yessod"), QStringLiteral("malkouth"),
    QStringLiteral("teketh"), QStringLiteral("mishga"), QStringLiteral("kathboe"), QStringLiteral("koubta"),
    QStringLiteral("qedess"), QStringLiteral("kisholtek"), QStringLiteral("apess"), QStringLiteral("guezaq"),
    QStringLiteral("shedposs"), QStringLiteral("harata"),
};

// The modern study adds the birth time and place to the person and date.
const QStringList kModernKey = {
    QStringLiteral("nomfamille"), QStringLiteral("prénom"),
    QStringLiteral("jour de naissance"), QStringLiteral("mois de naissance"), QStringLiteral("année de naissance"),
    QStringLiteral("heure de naissance"), QStringLiteral("minutes"), QStringLiteral("lieu de naissance"),
};

QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << quotedName(name);
    return quoted.join(QStringLiteral(", "));
}

// Text columns that accept null and the empty text, and a primary key over the entries.
QString studyTableDefinition(const QStringList &columns, const QStringList &key)
{
    QStringList parts;
    for (const QString &column : columns)
        parts << quotedName(column) + QStringLiteral(" TEXT");
    parts << QStringLiteral("PRIMARY KEY (%1)").arg(quotedList(key));
    return parts.join(QStringLiteral(", "));
}

} // namespace

bool buildAlbamStudies(SetupFile &file)
{
    return file.addTable(kStudyTable, studyTableDefinition(kAlbamColumns, kAlbamKey));
}

bool buildModernStudies(SetupFile &file)
{
    return file.addTable(kStudyTable, studyTableDefinition(kModernColumns, kModernKey));
}
