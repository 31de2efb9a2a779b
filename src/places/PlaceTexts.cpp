/*
 * Builds the French messages shown when the place database fails. Each public function writes what
 * could not be done, then withCause adds the reason in a paragraph of its own. A missing table or
 * a missing field gets its own sentence here, which names the table and the file or field. Any
 * other error code goes to the shared database wording.
 */
#include "places/PlaceTexts.h"

#include "platform/DatabaseFailureText.h"

namespace orv::places::texts {

namespace {
// Why the place database failed, told after what could not be done.
QString cause(const db::Error &error)
{
    switch (error.code) {
    case db::MissingTable:
        return QStringLiteral("La table « %1 » n'existe pas dans « %2 ».").arg(error.table, error.file);
    case db::MissingField:
        return QStringLiteral("Le champ « %1 » est introuvable dans la table « %2 ».").arg(error.field, error.table);
    // Any other code takes the platform's general database wording.
    default:
        return databaseFailureText(error);
    }
}

QString withCause(QString text, const db::Error &error)
{
    // The empty line sets the cause apart: saveFailed("France", error) gives the save sentence, a
    // blank line, then the cause.
    return text + QStringLiteral("\n\n") + cause(error);
}
} // namespace

QString captionFor(const QString &base, const QString &table)
{
    return base + QStringLiteral("  -  ") + table;
}

QString saveFailed(const QString &table, const db::Error &error)
{
    return withCause(QStringLiteral("Le lieu n'a pas pu être enregistré dans la liste « %1 ».").arg(table), error);
}

QString databaseUnavailable(const QString &file, const db::Error &error)
{
    return withCause(QStringLiteral("Le fichier des lieux « %1 » ne peut pas être ouvert : "
                                    "aucun lieu ne peut être choisi pour le moment.").arg(file),
                     error);
}

QString tableUnavailable(const QString &table, const db::Error &error, const QString &fallback)
{
    QString text = QStringLiteral("La liste « %1 » n'a pas pu être ouverte.").arg(table);
    // With an empty fallback the message stops after the first sentence; with "Utilisateur" a
    // second sentence names that list as shown instead.
    if (!fallback.isEmpty())
        text += QStringLiteral(" La liste « %1 » est affichée à la place.").arg(fallback);
    return withCause(text, error);
}

QString placesUnreadable(const QString &table, const db::Error &error)
{
    return withCause(QStringLiteral("Des lieux de la liste « %1 » ne peuvent pas être lus pour le moment : ils "
                                    "s'afficheront dès que le fichier pourra être lu.")
                         .arg(table),
                     error);
}

} // namespace orv::places::texts
