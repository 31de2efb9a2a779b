// The sphere and matter-tree letters of the study.
#include "study/albam/AlbamStudyWindow.h"

#include "methods/albam/AlbamRules.h"
#include "methods/shared/StudyRules.h"
#include "platform/Controls.h"
#include "platform/core/Numbers.h"
#include "study/StudyWindowTexts.h"

namespace orv {

void AlbamStudyWindow::orvandelClicked()
{
    TextBox *family = box(QStringLiteral("txtnom"));
    double guard = 0;
    if (!strictNumber(text(QStringLiteral("txtnumincarn")), &guard)) {
        // Only a reopened study can bring such a text, and "NOMBRE D'INCARNATION"
        // stays disabled after a reopening until "Nouvelle étude".
        refuse(QStringLiteral("Le nombre d'incarnation n'est pas un nombre : cliquez sur Nouvelle étude, "
                              "puis calculez-le de nouveau avec le bouton NOMBRE D'INCARNATION."),
               family);
        return;
    }
    if (guard == 0) {
        refuse(study::texts::NeedIncarnation, family);
        return;
    }
    const double n = leadingNumber(text(QStringLiteral("txtnumincarn")));
    albam::TreeReductions life, matter;
    if (!albam::reduceTree(n, albam::SphereMultipliers, &life)
        || !albam::reduceTree(n, albam::MatterMultipliers, &matter)) {
        refuse(QStringLiteral("Le nombre d'incarnation est trop grand pour le calcul des Orvandel "
                              "(au plus 1968362 en valeur absolue)."),
               family);
        return;
    }
    const struct {
        const albam::TreeReductions *tree;
        const char *values, *quotients;
    } trees[] = {{&life, "txtovd", "txtinter"}, {&matter, "txtma", "txtmatinter"}};
    for (const auto &t : trees) {
        for (int k = 1; k <= 11; ++k) {
            const albam::Reduction &r = (*t.tree)[size_t(k - 1)];
            const QString value = QString::fromLatin1(t.values) + QString::number(k);
            // The value box shows the product first, as the reduction goes.
            setText(value, numberText(r.product));
            setText(QString::fromLatin1(t.quotients) + QString::number(k), numberText(r.quotient));
            setText(value, numberText(r.value));
        }
    }
    // A value that is not one of "1".."22" (a negative or fractional incarnation
    // number) has no letter: its box is emptied rather than left with an earlier study's.
    for (const auto &[values, letters] : {std::pair{"txtovd", "txtorv"}, std::pair{"txtma", "txtmat"}}) {
        for (int k = 1; k <= 11; ++k)
            setText(QString::fromLatin1(letters) + QString::number(k),
                    study::keyForValueText(text(QString::fromLatin1(values) + QString::number(k))));
    }
}

} // namespace orv
