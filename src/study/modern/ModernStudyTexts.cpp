/*
 * Supplies the modern study window's instruction lines, building a new list on each call.
 */
#include "study/modern/ModernStudyTexts.h"

#include <QStringList>

namespace orv::modern::texts {

QStringList instructions()
{
    // Each string is one instruction line, in the order it is shown.
    return {
        QStringLiteral("Le nom et le prénom peuvent être inscrits indifféremment en minuscules ou en majuscules."),
        QStringLiteral("la lettre è (minuscule ou majuscule) ne peut être utilisée."),
        QStringLiteral("L'année doit comporter quatre chiffres."),
        QStringLiteral("Le lieu de naissance sera choisi dans la liste."),
        QStringLiteral("Pour démarrer une nouvelle étude, utilisez le bouton Nouvelle étude."),
        QStringLiteral("Pour tous détails, et pour l'interprétation, consultez l'aide."),
    };
}

} // namespace orv::modern::texts
