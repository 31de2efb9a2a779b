#include "study/modern/ModernStudyWindow.h"

#include "app/AboutBox.h"
#include "app/HomeScreen.h"
#include "interpretation/InterpretationWindow.h"
#include "places/PlaceChooser.h"
#include "places/StatePlaceChooser.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "study/StudyBackdrop.h"
#include "study/StudyWindowParts.h"
#include "study/modern/ModernStudyList.h"
#include "study/modern/ModernStudyTexts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace orv {

namespace {
// The boxes that the new study and the window's close empty, in this order.
const char *const EntryBoxes[] = {"txtnom", "txtprénom(0)", "txtprénom(1)", "txtprénom(2)", "txtprénom(3)",
                                  "txtjour", "txtmois", "txtan", "txtheur", "txtmin", "txtlieu"};
const char *const PartNumberBoxes[] = {"txtnumnom", "txtnumjour", "txtnummois", "txtnuman", "txtnumheur",
                                       "txtnumlieu"};
} // namespace

ModernStudyWindow::ModernStudyWindow()
    : Form(QStringLiteral("Form7"))
{
    buildControls();
    connectHandlers();
    // The window's cancel button: Escape presses " Retourner à l'accueil".
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, button(QStringLiteral("Command6")), &QPushButton::click);
}

TextBox *ModernStudyWindow::txtnumlieu() const { return box(QStringLiteral("txtnumlieu")); }
TextBox *ModernStudyWindow::txtlieu() const { return box(QStringLiteral("txtlieu")); }

TextBox *ModernStudyWindow::box(const QString &name) const
{
    return m_boxes.value(name);
}

QPushButton *ModernStudyWindow::button(const QString &name) const
{
    return m_buttons.value(name);
}

QString ModernStudyWindow::text(const QString &name) const
{
    return box(name)->text();
}

void ModernStudyWindow::setText(const QString &name, const QString &text)
{
    box(name)->setText(text);
}

void ModernStudyWindow::giveFocus(QWidget *control)
{
    control->setFocus(Qt::OtherFocusReason);
}

void ModernStudyWindow::connectHandlers()
{
    const struct {
        const char *button;
        void (ModernStudyWindow::*step)();
    } clicks[] = {
        {"Command2", &ModernStudyWindow::newStudy},         // "Nouvelle  étude"
        {"Command3", &ModernStudyWindow::computeIncarnation}, // "NOMBRE D'INCARNATION"
        {"Command4", &ModernStudyWindow::showRoots},        // "Voir les racines"
        {"Command5", &ModernStudyWindow::computeLetters},   // "ORVANDEL"
        {"Command6", &ModernStudyWindow::returnHome},       // " Retourner à l'accueil"
        {"Command7", &ModernStudyWindow::chooseExistingStudy},
        {"Command8", &ModernStudyWindow::choosePlace},
    };
    for (const auto &c : clicks)
        connect(button(QString::fromLatin1(c.button)), &QPushButton::clicked, this, c.step);

    for (const char *name : {"txtjour", "txtmois", "txtan", "txtheur", "txtmin"}) {
        const QString boxName = QString::fromLatin1(name);
        TextBox *b = box(boxName);
        connect(b, &TextBox::changed, this, [this, boxName] { dateBoxChanged(boxName); });
        connect(b, &TextBox::lostFocus, this, [this, boxName] { dateBoxLeft(boxName); });
    }
    connect(box(QStringLiteral("txtnom")), &TextBox::lostFocus, this, &ModernStudyWindow::familyNameLeft);
    connect(box(QStringLiteral("txtnom")), &TextBox::clicked, this,
            [this] { nameBoxClicked(QStringLiteral("txtnom")); });
    for (int i = 0; i < 4; ++i) {
        const QString boxName = arrayName(QStringLiteral("txtprénom"), i);
        connect(box(boxName), &TextBox::clicked, this, [this, boxName] { nameBoxClicked(boxName); });
    }
    connect(box(QStringLiteral("txtlieu")), &TextBox::changed, this, &ModernStudyWindow::placeNameChanged);
    connect(box(QStringLiteral("txtnumincarn")), &TextBox::changed, this, &ModernStudyWindow::incarnationChanged);

    for (OptionButton *option : {m_optionYes, m_optionNo}) {
        connect(option, &OptionButton::clickStep, this, &ModernStudyWindow::optionClick);
        connect(option, &OptionButton::mouseUp, this, [this] { giveFocus(box(QStringLiteral("txtnom"))); });
    }
}

void ModernStudyWindow::loadStep()
{
    fitToScreen();
    m_backdrop->setGeometry(m_client->rect());

    m_optionNo->select();

    Forms::load<ModernStudyList>();
    Forms::load<AboutBox>();
    Forms::load<InterpretationWindow>();
    Forms::load<PlaceChooser>();
    Forms::load<StatePlaceChooser>();

    for (const char *prefix : {"txtorv", "txtmat"}) {
        for (int k = 1; k <= 10; ++k)
            setHebrewFace(box(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(k)));
    }
    giveFocus(box(QStringLiteral("txtnom")));
}

void ModernStudyWindow::fitToScreen()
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
    fitToScreen();
}

void ModernStudyWindow::clearEntries()
{
    for (const char *name : EntryBoxes)
        setText(QString::fromUtf8(name), QString());
    for (const char *name : PartNumberBoxes)
        setText(QString::fromLatin1(name), QStringLiteral("0"));
}

void ModernStudyWindow::newStudy()
{
    clearEntries();
    setText(QStringLiteral("txtnumincarn"), QStringLiteral("0"));
    for (const char *prefix : {"txttet", "txtovd", "txtorv", "txtmat"}) {
        for (int k = 1; k <= 10; ++k)
            setText(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(k), QString());
    }
    button(QStringLiteral("Command3"))->setEnabled(true);
    giveFocus(box(QStringLiteral("txtnom")));
}

void ModernStudyWindow::unloadStep()
{
    clearEntries();
    for (const char *prefix : {"txtorv", "txtmat"}) {
        for (int k = 1; k <= 10; ++k)
            setText(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(k), QString());
    }
    setText(QStringLiteral("txtnumincarn"), QStringLiteral("0"));
    Forms::unload<AboutBox>();
    Forms::unload<InterpretationWindow>();
    Forms::unload<ModernStudyList>();
    Forms::unload<StatePlaceChooser>();
    Forms::unload<PlaceChooser>();
    Forms::get<HomeScreen>()->showForm();
}

void ModernStudyWindow::returnHome()
{
    Forms::unload(this);
}

void ModernStudyWindow::quitMenu()
{
    Forms::unload(this);
    Forms::get<HomeScreen>()->showForm();
}

void ModernStudyWindow::showHelp()
{
    showHelpFile(modern::texts::HelpFile);
}

void ModernStudyWindow::showAbout()
{
    Forms::get<AboutBox>()->showForm();
}

void ModernStudyWindow::showInstructions()
{
    orv::showInstructions(modern::texts::instructions());
}

void ModernStudyWindow::optionClick()
{
    // The step runs when an option becomes selected, not on a click that
    // leaves the selection as it was.
    const int selected = m_optionYes->isChecked() ? 0 : m_optionNo->isChecked() ? 1 : -1;
    if (selected < 0 || selected == m_selectedOption)
        return;
    m_selectedOption = selected;
    const bool all = selected == 0;
    videNumNom();
    for (int i = 1; i <= 3; ++i)
        m_labels.value(arrayName(QStringLiteral("label3"), i))->setVisible(all);
    for (int i = 1; i <= 3; ++i)
        box(arrayName(QStringLiteral("txtprénom"), i))->setVisible(all);
}

void ModernStudyWindow::videNumNom()
{
    setText(QStringLiteral("txtnumnom"), QStringLiteral("0"));
    setText(QStringLiteral("txtnumincarn"), QStringLiteral("0"));
    for (int n : {2, 3, 9, 5, 6, 10, 13, 14, 15, 17, 18, 19, 21, 22, 23})
        setText(QStringLiteral("Text%1").arg(n), QString());
}

} // namespace orv
