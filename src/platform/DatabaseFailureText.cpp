/*
 * Turns a db::Error into one French sentence that names its file. A fixed table matches the error
 * codes about the file itself. Any other code gets a generic refusal sentence, with the engine's
 * text added when there is some.
 */
#include "platform/DatabaseFailureText.h"

namespace orv {

QString databaseFailureText(const db::Error &error)
{
    // Each text has one %1, which is filled with the error's file name.
    static const struct {
        int code;
        const char *text;
    } causes[] = {
        {db::FileNotFound, "Le fichier « %1 » est introuvable"},
        {db::IsFolder, "Le nom « %1 » désigne un dossier, et non un fichier de base de données"},
        {db::FileInUse, "Le fichier « %1 » est utilisé par un autre programme, qui le tient verrouillé : "
                        "fermez ce programme, puis recommencez"},
        {db::ReadOnly, "Le fichier « %1 » est en lecture seule : rien ne peut y être enregistré"},
        {db::FileReplaced, "Le fichier « %1 » a été remplacé par un autre depuis qu'il a été ouvert : rien ne peut "
                           "y être enregistré avant qu'il soit ouvert de nouveau"},
        {db::NotADatabase, "Le fichier « %1 » est endommagé ou n'est pas une base de données"},
        {db::AccessDenied, "Le fichier « %1 » ne peut pas être ouvert : l'accès en est refusé"},
        {db::DiskFull, "Le disque où se trouve le fichier « %1 » est plein"},
        {db::DiskError, "Le fichier « %1 » n'a pas pu être lu ou écrit sur le disque"},
    };
    // The first entry with the same code wins, and a full stop is added after the filled-in text.
    for (const auto &cause : causes)
        if (cause.code == error.code)
            return QString::fromUtf8(cause.text).arg(error.file) + QLatin1Char('.');
    // The engine's words are the only clue to what it refused.
    QString sentence = QStringLiteral("La base « %1 » a refusé l'opération").arg(error.file);
    // An empty engine text leaves the sentence with no brackets.
    if (!error.engineText.isEmpty())
        sentence += QStringLiteral(" (%1)").arg(error.engineText);
    return sentence + QLatin1Char('.');
}

} // namespace orv
