#include "study/modern/ModernStudyWindow.h"

#include "interpretation/InterpretationWindow.h"
#include "methods/modern/ModernMethod.h"
#include "places/PlaceChooser.h"
#include "places/StatePlaceChooser.h"
#include "platform/AboutBox.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "study/StudyPictures.h"
#include "study/modern/ModernStudyList.h"
#include "study/modern/ModernStudyTexts.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace orv {

namespace {
StudyWindowDesign modernWindowDesign()
{
    // The entries that a new study and the window's close empty, in this order.
    const QStringList entries = {QStringLiteral("txtnom"),       QStringLiteral("txtprénom(0)"),
                                 QStringLiteral("txtprénom(1)"), QStringLiteral("txtprénom(2)"),
                                 QStringLiteral("txtprénom(3)"), QStringLiteral("txtjour"),
                                 QStringLiteral("txtmois"),      QStringLiteral("txtan"),
                                 QStringLiteral("txtheur"),      QStringLiteral("txtmin"),
                                 QStringLiteral("txtlieu")};
    const QStringList partNumbers = {QStringLiteral("txtnumnom"),  QStringLiteral("txtnumjour"),
                                     QStringLiteral("txtnummois"), QStringLiteral("txtnuman"),
                                     QStringLiteral("txtnumheur"), QStringLiteral("txtnumlieu")};
    const QStringList letters = study::letterBoxes(modern::method().letterCount).both();
    const QStringList computed = numbered(QStringLiteral("txttet"), 10) + numbered(QStringLiteral("txtovd"), 10)
                                 + letters;
    const QVector<BoxWrite> resetIncarnation = zeroed({QStringLiteral("txtnumincarn")});

    StudyWindowDesign m;
    m.formName = QStringLiteral("Form7");
    m.caption = modern::texts::Caption;
    m.client = QSize(11745, 7995);
    m.backdrop = QStringLiteral("Image1");
    m.background = &Pictures::candelabrumParchment;
    m.fileDividers = {QStringLiteral("mnubar1"), QStringLiteral("mnubar2")};
    m.instructions = modern::texts::instructions();
    m.firstNameLabels = QStringLiteral("label3");
    m.nameSums = {QStringLiteral("Text9"), QStringLiteral("Text10"), QStringLiteral("Text15"), QStringLiteral("Text19"),
                  QStringLiteral("Text23")};
    for (int n : {2, 3, 9, 5, 6, 10, 13, 14, 15, 17, 18, 19, 21, 22, 23})
        m.videNumNomBoxes << QStringLiteral("Text%1").arg(n);
    // The minutes always hand over to the place button.
    m.entryRules = {
        {"txtjour", "txtnumjour", 2, "txtmois", "txtmois"},
        {"txtmois", "txtnummois", 2, "txtan", "txtan"},
        {"txtan", "txtnuman", 4, "txtheur", "txtheur"},
        {"txtheur", "txtnumheur", 2, "txtmin", "txtmin"},
        {"txtmin", "txtnumheur", 2, "", "Command8"},
    };
    // The matter tree's line from malkuth to yesod.
    m.thinChannels = {{QStringLiteral("txtmat"), 20}};
    m.incarnationButton = QStringLiteral("Command3");
    m.lettersButton = QStringLiteral("Command5");
    m.rootsRefusalFocus = QStringLiteral("Command5");
    // The step runs when an option becomes selected, not on a click that
    // leaves the selection as it was.
    m.optionStepOnChangeOnly = true;
    m.newStudy = emptied(entries) + zeroed(partNumbers) + resetIncarnation + emptied(computed);
    m.chooseStudy = emptied({QStringLiteral("txtnom"), QStringLiteral("txtprénom(0)"), QStringLiteral("txtjour"),
                             QStringLiteral("txtmois"), QStringLiteral("txtan"), QStringLiteral("txtheur"),
                             QStringLiteral("txtmin"), QStringLiteral("txtlieu")})
                    + zeroed(partNumbers) + resetIncarnation + emptied(computed);
    m.unload = emptied(entries) + zeroed(partNumbers) + emptied(letters) + resetIncarnation;
    m.savedNotice = modern::texts::Saved;
    return m;
}
} // namespace

ModernStudyWindow::ModernStudyWindow()
    : StudyWindow(modern::method(), modernWindowDesign())
{
    setWindowIcon(QIcon(modernStudyIcon()));
    buildControls();
    connectEntries();
    const struct {
        const char *button;
        void (ModernStudyWindow::*step)();
    } clicks[] = {
        {"Command2", &ModernStudyWindow::newStudy},           // "Nouvelle  étude"
        {"Command3", &ModernStudyWindow::computeIncarnation}, // "NOMBRE D'INCARNATION"
        {"Command4", &ModernStudyWindow::showRoots},          // "Voir les racines"
        {"Command5", &ModernStudyWindow::computeLetters},     // "ORVANDEL"
        {"Command6", &ModernStudyWindow::returnHome},         // " Retourner à l'accueil"
        {"Command7", &ModernStudyWindow::chooseStudy},        // "Choisir une étude  existante"
        {"Command8", &ModernStudyWindow::choosePlace},        // "   Sélectionner            un lieu "
    };
    for (const auto &c : clicks)
        connect(button(QString::fromLatin1(c.button)), &QPushButton::clicked, this, c.step);
    connect(txtlieu(), &TextBox::changed, this, &ModernStudyWindow::placeNameChanged);
    // The window's cancel button: Escape presses " Retourner à l'accueil".
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, button(QStringLiteral("Command6")), &QPushButton::click);
}

TextBox *ModernStudyWindow::txtnumlieu() const { return box(QStringLiteral("txtnumlieu")); }
TextBox *ModernStudyWindow::txtlieu() const { return box(QStringLiteral("txtlieu")); }

void ModernStudyWindow::placeOnScreen()
{
    // The window stands at the top left, the screen's width wide and 200 twips
    // less high than the screen, its frame included. Before the window is first
    // on screen its frame is not known and the inner size stands in.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = frameGeometry().size() - size();
    move(area.topLeft());
    resize(area.width() - frame.width(), area.height() - twips(200) - frame.height());
}

void ModernStudyWindow::activateStep()
{
    // The frame is known once the window is on screen: the outer size is set
    // then, once; afterwards the window keeps whatever size the user gives it.
    if (m_frameFitted || frameGeometry().size() == size())
        return;
    m_frameFitted = true;
    placeOnScreen();
}

void ModernStudyWindow::loadCompanions()
{
    Forms::load<ModernStudyList>();
    Forms::load<AboutBox>();
    Forms::load<InterpretationWindow>();
    placeChooser();
    Forms::get<StatePlaceChooser>()->setPlaceReceiver(placeReceiver());
}

void ModernStudyWindow::unloadCompanions()
{
    Forms::unload<AboutBox>();
    Forms::unload<InterpretationWindow>();
    Forms::unload<ModernStudyList>();
    Forms::unload<StatePlaceChooser>();
    Forms::unload<PlaceChooser>();
}

void ModernStudyWindow::showStudyList()
{
    Forms::get<ModernStudyList>()->showForm();
}

} // namespace orv
