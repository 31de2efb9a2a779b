#include "study/albam/AlbamStudyWindow.h"

#include "app/AboutBox.h"
#include "app/HomeScreen.h"
#include "interpretation/InterpretationWindow.h"
#include "interpretation/MatterTreeTexts.h"
#include "interpretation/TreeOfLifeTexts.h"
#include "platform/Controls.h"
#include "study/StudyWindowParts.h"
#include "platform/HelpViewer.h"

#include <QScreen>
#include "study/albam/AlbamStudyList.h"

#include <QAction>

namespace orv {

AlbamStudyWindow::AlbamStudyWindow()
    : Form(QStringLiteral("Form3"))
{
    buildDesign();
    connectHandlers();
}

void AlbamStudyWindow::connectHandlers()
{
    connect(m_command1, &QPushButton::clicked, this, &AlbamStudyWindow::incarnationClicked);
    connect(m_command2, &QPushButton::clicked, this, &AlbamStudyWindow::orvandelClicked);
    connect(m_command3, &QPushButton::clicked, this, &AlbamStudyWindow::rootsClicked);
    connect(m_command4, &QPushButton::clicked, this, &AlbamStudyWindow::chooseStudyClicked);
    connect(m_command5, &QPushButton::clicked, this, &AlbamStudyWindow::newStudyClicked);
    connect(m_command6, &QPushButton::clicked, this, [this] { Forms::unload(this); });

    connect(m_save, &QAction::triggered, this, &AlbamStudyWindow::saveClicked);
    connect(m_print, &QAction::triggered, this, &AlbamStudyWindow::printClicked);
    connect(m_exit, &QAction::triggered, this, [this] { Forms::unload(this); });
    connect(m_instructions, &QAction::triggered, this, &AlbamStudyWindow::instructionsClicked);
    connect(m_help, &QAction::triggered, this, &AlbamStudyWindow::helpClicked);
    connect(m_about, &QAction::triggered, this, &AlbamStudyWindow::aboutClicked);

    for (OptionButton *option : m_option) {
        connect(option, &OptionButton::clickStep, this, &AlbamStudyWindow::optionClicked);
        connect(option, &OptionButton::mouseUp, this, [this] { m_nom->setFocus(); });
    }
    connect(m_nom, &TextBox::clicked, this, [this] { nameBoxClicked(m_nom); });
    connect(m_nom, &TextBox::lostFocus, this, &AlbamStudyWindow::familyNameLostFocus);
    for (TextBox *box : m_prenom)
        connect(box, &TextBox::clicked, this, [this, box] { nameBoxClicked(box); });
    for (TextBox *box : {m_jour, m_mois, m_an}) {
        connect(box, &TextBox::changed, this, [this, box] { dateChanged(box); });
        connect(box, &TextBox::lostFocus, this, [this, box] { dateLostFocus(box); });
    }
    connect(m_numincarn, &TextBox::changed, this, &AlbamStudyWindow::incarnationChanged);
}

void AlbamStudyWindow::loadStep()
{
    // The whole work area first, so that the window fills the screen even
    // where no window manager carries out the maximised state.
    if (const QScreen *s = screen())
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    Forms::load<AlbamStudyList>();
    Forms::load<AboutBox>();
    Forms::load<InterpretationWindow>();
    m_option[1]->select();
    for (TextBox *box : m_orv)
        setHebrewFace(box);
    for (TextBox *box : m_mat)
        setHebrewFace(box);
    m_nom->setFocus();
}

void AlbamStudyWindow::unloadStep()
{
    for (TextBox *box : {m_nom, m_prenom[0], m_prenom[1], m_prenom[2], m_prenom[3], m_jour, m_mois, m_an})
        box->setText(QString());
    m_numnom->setText(QStringLiteral("0"));
    m_numdat->setText(QStringLiteral("0"));
    emptyLetters();
    m_numincarn->setText(QStringLiteral("0"));
    Forms::unload<AlbamStudyList>();
    Forms::unload<AboutBox>();
    Forms::unload<InterpretationWindow>();
    Forms::unload<TreeOfLifeTexts>();
    Forms::unload<MatterTreeTexts>();
    Forms::get<HomeScreen>()->showForm();
}

void AlbamStudyWindow::emptyLetters()
{
    for (TextBox *box : m_orv)
        box->setText(QString());
    for (TextBox *box : m_mat)
        box->setText(QString());
}

void AlbamStudyWindow::chooseStudyClicked()
{
    m_command1->setEnabled(false);
    Forms::get<AlbamStudyList>()->showForm();
}

void AlbamStudyWindow::newStudyClicked()
{
    for (TextBox *box : {m_nom, m_prenom[0], m_jour, m_mois, m_an})
        box->setText(QString());
    m_numnom->setText(QStringLiteral("0"));
    m_numdat->setText(QStringLiteral("0"));
    m_numincarn->setText(QStringLiteral("0"));
    emptyLetters();
    m_command1->setEnabled(true);
    m_nom->setFocus();
}

void AlbamStudyWindow::instructionsClicked()
{
    showInstructions({
        QStringLiteral("Le nom et le prénom peuvent être inscrits indifféremment en minuscules ou en majuscules."),
        QStringLiteral("la lettre è (minuscule ou majuscule) ne peut être utilisée."),
        QStringLiteral("L'année doit comporter quatre chiffres."),
        QStringLiteral("Pour démarrer une nouvelle étude, utilisez le bouton Nouvelle étude."),
        QStringLiteral("Pour tous détails, et pour l'interprétation, consultez l'aide."),
    });
}

void AlbamStudyWindow::helpClicked()
{
    showHelpFile(QStringLiteral("mirasol.hlp"));
}

void AlbamStudyWindow::aboutClicked()
{
    Forms::get<AboutBox>()->showForm();
}

} // namespace orv
