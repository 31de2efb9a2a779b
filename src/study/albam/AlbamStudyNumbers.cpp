// Entry checks and the study numbers: name number, date number, incarnation number.
#include "study/albam/AlbamStudyWindow.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/core/Numbers.h"
#include "study/core/StudyRules.h"

namespace orv {

namespace {
const QString Information = QStringLiteral("INFORMATION");
const QString DayMessage = QStringLiteral("vous devez entrer un jour entre 1 et 31 !");
const QString MonthMessage = QStringLiteral("Vous devez entrer un mois entre 1 et 12 !");
const QString YearMessage = QStringLiteral("L'année doit comporter 4 chiffres !");
} // namespace

void AlbamStudyWindow::refuse(const QString &message, QWidget *focusTo)
{
    beep();
    msgBox(message, MsgWarning, Information);
    focusTo->setFocus();
}

// The family name's sum: every character of the text as typed counts, blanks 0.
void AlbamStudyWindow::nom()
{
    m_sums[0]->setText(numberText(study::nameSum(m_nom->text())));
}

// A first name's sum is added to what its sum box holds (emptied just before).
void AlbamStudyWindow::prenom(int index)
{
    TextBox *sum = m_sums[index + 1];
    sum->setText(numberText(leadingNumber(sum->text()) + study::nameSum(m_prenom[index]->text())));
}

void AlbamStudyWindow::videNumNom()
{
    m_numnom->setText(QStringLiteral("0"));
    m_numincarn->setText(QStringLiteral("0"));
    for (TextBox *box : m_sums)
        box->setText(QString());
    for (TextBox *box : m_spareSums)
        box->setText(QString());
}

void AlbamStudyWindow::incarnationClicked()
{
    const struct {
        TextBox *box;
        const char *message;
    } required[] = {
        {m_nom, "Vous devez entrer un nom !"},
        {m_prenom[0], "Vous devez entrer un prénom!"},
        {m_jour, "Vous devez entrer un jour!"},
        {m_mois, "Vous devez entrer un mois!"},
        {m_an, "Vous devez entrer une année!"},
    };
    for (const auto &r : required) {
        if (r.box->text().isEmpty()) {
            refuse(QString::fromUtf8(r.message), r.box);
            return;
        }
    }
    // The month and the year are read strictly; a text that is no number is
    // refused like a month or year out of range, before anything changes.
    double month = 0, year = 0;
    if (!strictNumber(m_mois->text(), &month)) {
        refuseDate(m_mois, MonthMessage);
        return;
    }
    if (!strictNumber(m_an->text(), &year)) {
        refuseDate(m_an, YearMessage);
        return;
    }

    videNumNom();
    nom();
    prenom(0);
    if (m_option[0]->isChecked()) {
        prenom(1);
        prenom(2);
        prenom(3);
    }
    double names = 0;
    for (TextBox *sum : m_sums)
        names += leadingNumber(sum->text());
    m_numnom->setText(numberText(names));
    m_numdat->setText(numberText(leadingNumber(m_jour->text()) + month + year));
    double date = 0;
    strictNumber(m_numdat->text(), &date); // written just above, always a number
    m_numincarn->setText(numberText(leadingNumber(m_numnom->text()) + date));
}

void AlbamStudyWindow::optionClicked()
{
    const bool all = m_option[0]->isChecked();
    videNumNom();
    for (int i = 1; i < 4; ++i) {
        m_prenomLabel[i]->setVisible(all);
        m_prenom[i]->setVisible(all);
    }
}

void AlbamStudyWindow::dateChanged(TextBox *box)
{
    m_numdat->setText(QStringLiteral("0"));
    m_numincarn->setText(QStringLiteral("0"));
    const int length = box->text().size();
    if (box == m_jour && length == 2 && m_mois->text().isEmpty())
        m_mois->setFocus();
    else if (box == m_mois && length == 2 && m_an->text().isEmpty())
        m_an->setFocus();
    else if (box == m_an && length == 4 && m_command1->isEnabled())
        m_command1->setFocus();
}

void AlbamStudyWindow::dateLostFocus(TextBox *box)
{
    const QString text = box->text();
    if (text.isEmpty())
        return;
    QString message;
    if (box == m_jour) {
        const double day = leadingNumber(text);
        if (day < 1 || day > 31)
            message = DayMessage;
    } else if (box == m_mois) {
        const double month = leadingNumber(text);
        if (month < 1 || month > 12)
            message = MonthMessage;
    } else if (text.size() < 4) {
        message = YearMessage;
    }
    if (!message.isEmpty())
        refuseDate(box, message);
}

// A refused date entry is emptied (which runs its change step) and gets the focus back.
void AlbamStudyWindow::refuseDate(TextBox *box, const QString &message)
{
    beep();
    msgBox(message, MsgWarning, Information);
    box->setText(QString());
    box->setFocus();
}

void AlbamStudyWindow::nameBoxClicked(TextBox *box)
{
    box->setText(QString());
    videNumNom();
}

void AlbamStudyWindow::familyNameLostFocus()
{
    m_nom->setText(study::upperCaseFamilyName(m_nom->text()));
}

void AlbamStudyWindow::incarnationChanged()
{
    if (m_numincarn->text() != QLatin1String("0"))
        m_command2->setFocus();
}

} // namespace orv
