#include "study/modern/ModernStudyTexts.h"

#include "platform/core/Database.h"

#include <QStringList>

namespace orv::modern::texts {

QStringList instructions()
{
    return {
        QStringLiteral("Le nom et le prénom peuvent être inscrits indifféremment en minuscules ou en majuscules."),
        QStringLiteral("la lettre è (minuscule ou majuscule) ne peut être utilisée."),
        QStringLiteral("L'année doit comporter quatre chiffres."),
        QStringLiteral("Le lieu de naissance sera choisi dans la liste."),
        QStringLiteral("Pour démarrer une nouvelle étude, utilisez le bouton Nouvelle étude."),
        QStringLiteral("Pour tous détails, et pour l'interprétation, consultez l'aide."),
    };
}

QString saveFailed(int code, const QString &reason)
{
    QString why;
    switch (code) {
    case db::FileNotFound:
        why = QStringLiteral("le fichier « mirasol3.mdb » est introuvable.");
        break;
    case db::MissingTable:
        why = QStringLiteral("la table des études est absente du fichier « mirasol3.mdb ».");
        break;
    case db::EmptyRequired:
        why = QStringLiteral("un champ obligatoire de l'étude est vide.");
        break;
    default:
        // The layer's message tells what is wrong with the file, in a sentence of its own.
        if (db::isFileFailure(code))
            return QStringLiteral("L'étude n'a pas été enregistrée. %1").arg(reason);
        why = reason.isEmpty() ? QStringLiteral("erreur de la base de données.") : reason;
        break;
    }
    return QStringLiteral("L'étude n'a pas été enregistrée : %1").arg(why);
}

} // namespace orv::modern::texts
