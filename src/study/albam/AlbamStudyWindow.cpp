/*
 * Builds the ALBAM study window on top of the shared study window. A design record gives the form
 * name, backdrop, instruction lines, date entry rules and the boxes that a new study and an unload
 * empty or zero. The constructor passes that record to the base together with the ALBAM method,
 * then builds the controls, connects the entry boxes and ties each command button to its step. The
 * remaining overrides maximise the window, load and unload the companion windows, and open the
 * list of saved ALBAM studies.
 */
#include "study/albam/AlbamStudyWindow.h"

#include "interpretation/InterpretationWindow.h"
#include "interpretation/MatterTreeTexts.h"
#include "interpretation/TreeOfLifeTexts.h"
#include "methods/albam/AlbamMethod.h"
#include "platform/AboutBox.h"
#include "platform/Pictures.h"
#include "study/StudyWindowTexts.h"
#include "study/albam/AlbamStudyList.h"

#include <QPushButton>
#include <QScreen>

namespace orv {

namespace {
// The letter boxes of both trees, for the method's letter count, are emptied by a new study and by
// an unload alike.
StudyWindowDesign albamWindowDesign()
{
    const QStringList letters = study::letterBoxes(albam::method().letterCount).both();
    StudyWindowDesign m;
    m.formName = QStringLiteral("Form3");
    m.caption = QStringLiteral("2");
    m.client = QSize(11880, 8310);
    m.backdrop = QStringLiteral("Image6");
    m.background = &Pictures::parchment;
    m.fileDividers = {QStringLiteral("fmnubar1"), QStringLiteral("fmnubar2")};
    m.instructions = {
        QStringLiteral("Le nom et le prénom peuvent être inscrits indifféremment en minuscules ou en majuscules."),
        QStringLiteral("la lettre è (minuscule ou majuscule) ne peut être utilisée."),
        QStringLiteral("L'année doit comporter quatre chiffres."),
        QStringLiteral("Pour démarrer une nouvelle étude, utilisez le bouton Nouvelle étude."),
        QStringLiteral("Pour tous détails, et pour l'interprétation, consultez l'aide."),
    };
    // Only the first five boxes of nameSums are sums. Ten more hidden boxes join them in
    // videNumNomBoxes, so that emptying the name number also clears those ten.
    m.firstNameLabels = QStringLiteral("Label2");
    m.nameSums = {QStringLiteral("Text7"), QStringLiteral("Text8"), QStringLiteral("Text13"), QStringLiteral("Text17"),
                  QStringLiteral("Text21")};
    // The sums, then boxes that are emptied with them and serve nothing else.
    m.videNumNomBoxes = m.nameSums;
    for (int n : {2, 3, 5, 6, 11, 12, 15, 16, 19, 20})
        m.videNumNomBoxes << QStringLiteral("Text%1").arg(n);
    // Any change of the date resets the date number.
    m.entryRules = {
        {"txtjour", "txtnumdat", 2, "txtmois", "txtmois"},
        {"txtmois", "txtnumdat", 2, "txtan", "txtan"},
        {"txtan", "txtnumdat", 4, "", "Command1"},
    };
    // Command1 is the incarnation button. It is also where the year's entry rule sends the focus,
    // so a complete date leads straight to the button that uses it.
    m.incarnationButton = QStringLiteral("Command1");
    m.lettersButton = QStringLiteral("Command2");
    m.rootsRefusalFocus = QStringLiteral("Command5");
    // A new study empties the family name, first name 1, the date and the letters, zeroes the
    // three numbers, and leaves first names 2 to 4 as they are. Unload also empties those three
    // first names.
    m.newStudy = emptied({QStringLiteral("txtnom"), QStringLiteral("txtprénom(0)"), QStringLiteral("txtjour"),
                          QStringLiteral("txtmois"), QStringLiteral("txtan")})
                 + zeroed({QStringLiteral("txtnumnom"), QStringLiteral("txtnumdat"), QStringLiteral("txtnumincarn")})
                 + emptied(letters);
    m.unload = emptied({QStringLiteral("txtnom"), QStringLiteral("txtprénom(0)"), QStringLiteral("txtprénom(1)"),
                        QStringLiteral("txtprénom(2)"), QStringLiteral("txtprénom(3)"), QStringLiteral("txtjour"),
                        QStringLiteral("txtmois"), QStringLiteral("txtan")})
               + zeroed({QStringLiteral("txtnumnom"), QStringLiteral("txtnumdat")}) + emptied(letters)
               + zeroed({QStringLiteral("txtnumincarn")});
    m.savedNotice = QStringLiteral("Cette étude apparaitra dans la liste dès la prochaine ouverture de "
                                   "l'application (Méthode Albam).");
    return m;
}
} // namespace

// The base receives the design before any control exists. buildDesign then has to run before
// connectEntries and before the click table, because both look up controls by name.
AlbamStudyWindow::AlbamStudyWindow()
    : StudyWindow(albam::method(), albamWindowDesign())
{
    buildDesign();
    connectEntries();
    // Each row ties a button name to a member-function pointer, so wiring another button takes one
    // more row.
    const struct {
        const char *button;
        void (AlbamStudyWindow::*step)();
    } clicks[] = {
        {"Command1", &AlbamStudyWindow::incarnationClicked}, // NOMBRE D'INCARNATION
        {"Command2", &AlbamStudyWindow::orvandelClicked},    // ORVANDEL
        {"Command3", &AlbamStudyWindow::showRoots},          // Voir les racines
        {"Command4", &AlbamStudyWindow::chooseStudy},        // Choisir une étude existante
        {"Command5", &AlbamStudyWindow::newStudy},           // Nouvelle étude
        {"Command6", &AlbamStudyWindow::returnHome},         // Retourner à l'accueil
    };
    for (const auto &c : clicks)
        connect(button(QString::fromLatin1(c.button)), &QPushButton::clicked, this, c.step);
}

void AlbamStudyWindow::placeOnScreen()
{
    // The whole work area first, so that the window fills the screen even
    // where no window manager carries out the maximised state.
    if (const QScreen *s = screen())
        setGeometry(s->availableGeometry());
    // The maximised flag is added to the current state instead of replacing it, so any other state
    // flags stay as they are.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Loads the study list, the about box and the interpretation window together with this window.
void AlbamStudyWindow::loadCompanions()
{
    Forms::load<AlbamStudyList>();
    Forms::load<AboutBox>();
    Forms::load<InterpretationWindow>();
}

// Unloads the three companions and also the two tree text windows, which loadCompanions never
// loads. This closes them as well when they were opened from elsewhere.
void AlbamStudyWindow::unloadCompanions()
{
    Forms::unload<AlbamStudyList>();
    Forms::unload<AboutBox>();
    Forms::unload<InterpretationWindow>();
    Forms::unload<TreeOfLifeTexts>();
    Forms::unload<MatterTreeTexts>();
}

// Shows the ALBAM list of saved studies.
void AlbamStudyWindow::showStudyList()
{
    Forms::get<AlbamStudyList>()->showForm();
}

} // namespace orv
