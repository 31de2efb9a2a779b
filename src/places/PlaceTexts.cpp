#include "places/PlaceTexts.h"

namespace orv::places::texts {

namespace {
QString withDetail(QString text, const QString &detail)
{
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    return text;
}
} // namespace

QString captionFor(const QString &base, const QString &table)
{
    return base + QStringLiteral("  -  ") + table;
}

QString saveFailed(const QString &table, const QString &detail)
{
    return withDetail(QStringLiteral("Le lieu n'a pas pu être enregistré dans la liste « %1 ».").arg(table), detail);
}

QString databaseUnavailable(const QString &file, const QString &detail)
{
    return withDetail(QStringLiteral("Le fichier des lieux « %1 » ne peut pas être ouvert : "
                                     "aucun lieu ne peut être choisi pour le moment.").arg(file),
                      detail);
}

QString tableUnavailable(const QString &table, const QString &detail, const QString &fallback)
{
    QString text = QStringLiteral("La liste « %1 » n'a pas pu être ouverte.").arg(table);
    if (!fallback.isEmpty())
        text += QStringLiteral(" La liste « %1 » est affichée à la place.").arg(fallback);
    return withDetail(text, detail);
}

QString placesUnreadable(const QString &table, const QString &detail)
{
    return withDetail(QStringLiteral("Des lieux de la liste « %1 » ne peuvent pas être lus pour le moment : ils "
                                     "s'afficheront dès que le fichier pourra être lu.")
                          .arg(table),
                      detail);
}

} // namespace orv::places::texts
