// The sphere and matter-tree letters of the study, and the channel roots
// handed to the interpretation window.
#include "study/albam/AlbamStudyWindow.h"

#include "interpretation/InterpretationWindow.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/core/Numbers.h"
#include "study/albam/core/AlbamRules.h"
#include "study/core/StudyRules.h"

namespace orv {

namespace {
const QString Information = QStringLiteral("INFORMATION");

void writeReductions(const albam::TreeReductions &tree, const std::array<TextBox *, 11> &values,
                     const std::array<TextBox *, 11> &quotients)
{
    for (int k = 0; k < 11; ++k) {
        // The value box shows the product first, as the reduction goes.
        values[k]->setText(numberText(tree[k].product));
        quotients[k]->setText(numberText(tree[k].quotient));
        values[k]->setText(numberText(tree[k].value));
    }
}

// A value that is not one of "1".."22" (a negative or fractional incarnation
// number) has no letter: its box is emptied rather than left with an earlier study's.
void writeLetters(const std::array<TextBox *, 11> &values, const std::array<TextBox *, 11> &letters)
{
    for (int k = 0; k < 11; ++k)
        letters[k]->setText(study::keyForValueText(values[k]->text()));
}
} // namespace

void AlbamStudyWindow::orvandelClicked()
{
    double guard = 0;
    if (!strictNumber(m_numincarn->text(), &guard)) {
        // Only a reopened study can bring such a text, and "NOMBRE D'INCARNATION"
        // stays disabled after a reopening until "Nouvelle étude".
        refuse(QStringLiteral("Le nombre d'incarnation n'est pas un nombre : cliquez sur Nouvelle étude, "
                              "puis calculez-le de nouveau avec le bouton NOMBRE D'INCARNATION."),
               m_nom);
        return;
    }
    if (guard == 0) {
        refuse(QStringLiteral("Vous devez d'abord calculer le nombre d'incarnation!"), m_nom);
        return;
    }
    const double n = leadingNumber(m_numincarn->text());
    albam::TreeReductions life, matter;
    if (!albam::reduceTree(n, albam::SphereMultipliers, &life)
        || !albam::reduceTree(n, albam::MatterMultipliers, &matter)) {
        refuse(QStringLiteral("Le nombre d'incarnation est trop grand pour le calcul des Orvandel "
                              "(au plus 1968362 en valeur absolue)."),
               m_nom);
        return;
    }
    writeReductions(life, m_ovd, m_inter);
    writeReductions(matter, m_ma, m_matinter);
    writeLetters(m_ovd, m_orv);
    writeLetters(m_ma, m_mat);
}

void AlbamStudyWindow::rootsClicked()
{
    if (m_orv[0]->text().isEmpty()) {
        beep();
        msgBox(QStringLiteral("Les Orvandel ne sont pas calculées!"), MsgOkOnly, Information);
        m_command5->setFocus();
        return;
    }
    InterpretationWindow *roots = Forms::get<InterpretationWindow>();
    roots->txtnom3()->setText(study::studyNameLine(m_prenom[0]->text(), m_nom->text()));
    for (int n = 1; n <= 22; ++n) {
        const albam::Channel &c = albam::AlbamChannelTable[n - 1];
        roots->txtcanv(n)->setText(study::channelRoot(m_orv[c.a - 1]->text(), m_orv[c.b - 1]->text()));
    }
    for (int n = 1; n <= 22; ++n) {
        const albam::Channel &c = albam::AlbamChannelTable[n - 1];
        roots->txtcanm(n)->setText(study::channelRoot(m_mat[c.a - 1]->text(), m_mat[c.b - 1]->text()));
    }
    roots->showForm();
}

} // namespace orv
