/*
 * Builds and runs a study window for one method from a StudyWindowDesign: a client area sized in
 * twips under a menu bar, a backdrop picture beneath every control carrying the channel lines, and
 * option and letter boxes placed through a Designer. Controls are reached by name through box and
 * button, and the text helpers read and write them by name. loadStep places the window, selects
 * option "Non", loads the companion windows, gives the letter boxes their Hebrew face and focuses
 * the family name, while unloadStep empties boxes before unloading the companions. Save, print and
 * roots all refuse while the first letter box is empty.
 */
#include "study/StudyWindow.h"

#include "interpretation/InterpretationWindow.h"
#include "methods/shared/StudyRules.h"
#include "platform/AboutBox.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/HelpViewer.h"
#include "platform/WindowLook.h"
#include "printing/SheetPainter.h"
#include "printing/StudyPrint.h"
#include "study/StudyBackdrop.h"
#include "study/StudyFailureTexts.h"
#include "study/StudyWindowTexts.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {
// One write per box, in the order the boxes are given.
QVector<BoxWrite> writing(const QStringList &boxes, const QString &text)
{
    QVector<BoxWrite> writes;
    for (const QString &box : boxes)
        writes.append({box, text});
    return writes;
}
} // namespace

QVector<BoxWrite> emptied(const QStringList &boxes)
{
    return writing(boxes, QString());
}

QVector<BoxWrite> zeroed(const QStringList &boxes)
{
    return writing(boxes, QStringLiteral("0"));
}

// Example: numbered("txtorv", 3) gives "txtorv1", "txtorv2" and "txtorv3"; a count of 0 or less
// gives an empty list.
QStringList numbered(const QString &prefix, int count)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << prefix + QString::number(k);
    return names;
}

StudyWindow::StudyWindow(const study::Method &method, const StudyWindowDesign &design)
    : Form(design.formName)
    , m_method(method)
    , m_windowDesign(design)
{
    setWindowTitle(design.caption);
    setWindowLook(this);

    // Zero margins and spacing let the client area fill all of the window below the menu bar.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_client = new QWidget(this);
    m_client->setObjectName(design.formName + QStringLiteral("#client"));
    // The design's twips become a minimum size, so the window cannot shrink below its design.
    m_client->setMinimumSize(twips(design.client.width()), twips(design.client.height()));
    layout->addWidget(m_client);
    // The Designer works on the client area, so every designed control is a child of it.
    m_design = Designer(m_client);
    layout->setMenuBar(buildMenus());

    // The parchment lies under every other control, with the tree lines on it.
    m_backdrop = new StudyBackdrop(m_client, design.backdrop, design.background());
}

QMenuBar *StudyWindow::buildMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(objectName() + QStringLiteral("#menu"));
    // step may be a member function or a lambda, since the helper takes it as auto and connects it
    // directly to the action's trigger.
    auto action = [this](QWidget *menu, const char *name, const QString &caption, auto step) {
        auto *a = new QAction(caption, menu);
        a->setObjectName(QString::fromLatin1(name));
        menu->addAction(a);
        connect(a, &QAction::triggered, this, step);
    };
    // Separators take their names from the design; value(i) gives an empty name when the design
    // lists fewer than i+1.
    auto divider = [](QMenu *menu, const QString &name) { menu->addSeparator()->setObjectName(name); };

    QMenu *file = bar->addMenu(QStringLiteral("&Fichier"));
    file->setObjectName(QStringLiteral("mnufich"));
    file->menuAction()->setObjectName(QStringLiteral("mnufich"));
    action(file, "fmnusave", QStringLiteral("&Enregistrer"), &StudyWindow::saveStudy);
    divider(file, m_windowDesign.fileDividers.value(0));
    action(file, "fmnuprint", QStringLiteral("Im&primer"), &StudyWindow::printStudy);
    divider(file, m_windowDesign.fileDividers.value(1));
    action(file, "fmnuexit", QStringLiteral("&Quitter"), &StudyWindow::returnHome);
    // This action sits on the bar itself, not in a menu, and joins the design's instruction
    // paragraphs into a single message.
    action(bar, "mnuinstr", QStringLiteral("&Instructions"), [this] {
        msgBox(m_windowDesign.instructions.join(QStringLiteral("\n\r\n\r")), MsgInformation, study::texts::Instructions);
    });
    QMenu *misc = bar->addMenu(QStringLiteral("&?"));
    misc->setObjectName(QStringLiteral("mnudivers"));
    misc->menuAction()->setObjectName(QStringLiteral("mnudivers"));
    action(misc, "mnuaid", QStringLiteral("Ai&de"), [this] { showHelpFile(m_method.helpFile); });
    divider(misc, QStringLiteral("mnubar3"));
    action(misc, "mnuaprop", QStringLiteral("&A propos"), [] { Forms::get<AboutBox>()->showForm(); });
    return bar;
}

void StudyWindow::framePicture(const QString &name, int left, int top, int width, int height)
{
    // The frame is parented to the client area, which owns it; no pointer to it is kept.
    new FramePicture(m_client, name, twipsRect(left, top, width, height));
}

void StudyWindow::buildOptions(const QRect &yes, const QRect &no)
{
    const struct {
        const char *caption;
        QRect place;
        QColor ground;
    } options[2] = {{"Oui", yes, QColor(0xC0, 0xFF, 0xC0)}, {"Non", no, QColor(0xFF, 0xC0, 0xC0)}};
    for (int i = 0; i < 2; ++i) {
        const QRect &r = options[i].place;
        m_options[size_t(i)] = m_design
                                   .option(arrayName(QStringLiteral("Option1"), i),
                                           QString::fromLatin1(options[i].caption), r.x(), r.y(), r.width(),
                                           r.height())
                                   .ground(options[i].ground)
                                   .as<OptionButton>();
    }
}

Designed StudyWindow::letterBox(const QString &name, int left, int top, const QColor &colour, const QString &face)
{
    // Each letter box is 492 x 492 twips, read-only, with centred text in the given face at 14.25
    // points.
    return m_design.textBox(name, left, top, 492, 492, true)
        .font(face, 14.25)
        .align(Qt::AlignHCenter)
        .ground(colour)
        .readOnly();
}

void StudyWindow::addChannelLines(const QString &prefix)
{
    // sphere(k) is the box named by the prefix followed by k.
    auto sphere = [this, &prefix](int k) { return box(prefix + QString::number(k)); };
    for (int n = 1; n <= int(m_method.channels.size()); ++n) {
        const study::Channel &c = m_method.channels[size_t(n - 1)];
        // A channel that thinChannels lists for this prefix is drawn one pixel wide, every other
        // channel two.
        const bool thin = std::any_of(m_windowDesign.thinChannels.cbegin(), m_windowDesign.thinChannels.cend(),
                                      [&](const ThinChannel &t) { return t.prefix == prefix && t.channel == n; });
        const int width = thin ? 1 : 2;
        if (c.via) {
            m_backdrop->addLine(sphere(c.first), sphere(c.via), width);
            m_backdrop->addLine(sphere(c.via), sphere(c.second), width);
        } else {
            m_backdrop->addLine(sphere(c.first), sphere(c.second), width);
        }
    }
}

TextBox *StudyWindow::box(const QString &name) const
{
    return m_design.get<TextBox>(name);
}

QPushButton *StudyWindow::button(const QString &name) const
{
    return m_design.get<QPushButton>(name);
}

QString StudyWindow::text(const QString &name) const
{
    return box(name)->text();
}

void StudyWindow::setText(const QString &name, const QString &text)
{
    box(name)->setText(text);
}

void StudyWindow::giveFocus(QWidget *control)
{
    control->setFocus(Qt::OtherFocusReason);
}

void StudyWindow::writeAll(const QVector<BoxWrite> &writes)
{
    // The writes are made in order, so a box listed twice ends with its last text.
    for (const BoxWrite &w : writes)
        setText(w.box, w.text);
}

QStringList StudyWindow::texts(const QStringList &boxes) const
{
    QStringList held;
    for (const QString &name : boxes)
        held << text(name);
    return held;
}

study::StudyTexts StudyWindow::studyTexts() const
{
    // The ALBAM window has no time and no place: those stay empty.
    auto held = [this](const char *name) {
        // Unlike box, find tolerates a missing control, which reads as an empty text.
        const TextBox *b = m_design.find<TextBox>(QString::fromUtf8(name));
        return b ? b->text() : QString();
    };
    study::StudyTexts t;
    t.familyName = held("txtnom");
    t.firstName = held("txtprénom(0)");
    t.day = held("txtjour");
    t.month = held("txtmois");
    t.year = held("txtan");
    t.hour = held("txtheur");
    t.minutes = held("txtmin");
    t.place = held("txtlieu");
    // The life and matter letters are read in the order that letterBoxes gives for the method's
    // letter count.
    const study::LetterBoxes letters = study::letterBoxes(m_method.letterCount);
    t.lifeLetters = texts(letters.life);
    t.matterLetters = texts(letters.matter);
    return t;
}

void StudyWindow::loadStep()
{
    placeOnScreen();
    // The backdrop is set again to the client's area as it stands after placeOnScreen.
    m_backdrop->setGeometry(m_client->rect());
    // Option 1, "Non", is selected on every load.
    m_options[1]->select();
    loadCompanions();
    for (const QString &name : study::letterBoxes(m_method.letterCount).both())
        setHebrewFace(box(name));
    giveFocus(box(QStringLiteral("txtnom")));
}

void StudyWindow::unloadStep()
{
    // The boxes are emptied while the windows loaded with this one are still there.
    writeAll(m_windowDesign.unload);
    unloadCompanions();
}

void StudyWindow::newStudy()
{
    writeAll(m_windowDesign.newStudy);
    // A new study enables the incarnation button, while chooseStudy disables it.
    button(m_windowDesign.incarnationButton)->setEnabled(true);
    giveFocus(box(QStringLiteral("txtnom")));
}

void StudyWindow::chooseStudy()
{
    writeAll(m_windowDesign.chooseStudy);
    button(m_windowDesign.incarnationButton)->setEnabled(false);
    showStudyList();
}

void StudyWindow::returnHome()
{
    // The home screen comes back by itself once this window has gone.
    Forms::unload(this);
}

void StudyWindow::refuse(const QString &message, QWidget *focusTo, int style)
{
    beep();
    msgBox(message, style, study::texts::Information);
    if (focusTo)
        giveFocus(focusTo);
}

bool StudyWindow::lettersMissing(const QString &message, int style, QWidget *focusTo)
{
    // Only the first letter box is tested: an empty "txtorv1" counts as no letters at all.
    if (!text(QStringLiteral("txtorv1")).isEmpty())
        return false;
    // A null focusTo leaves the focus where it is.
    refuse(message, focusTo, style);
    return true;
}

void StudyWindow::showRoots()
{
    if (lettersMissing(study::texts::NoOrvandelForRoots, MsgOkOnly, button(m_windowDesign.rootsRefusalFocus)))
        return;
    const study::LetterBoxes letters = study::letterBoxes(m_method.letterCount);
    auto *roots = Forms::get<InterpretationWindow>();
    // The roots of the life letters and of the matter letters are each built with the method's
    // channel table, under a line made from the first first name and the family name.
    roots->setRoots(study::studyNameLine(text(QStringLiteral("txtprénom(0)")), text(QStringLiteral("txtnom"))),
                    study::channelRoots(m_method.channels, texts(letters.life)),
                    study::channelRoots(m_method.channels, texts(letters.matter)));
    roots->showForm();
}

void StudyWindow::saveStudy()
{
    if (lettersMissing(study::texts::NoOrvandelForSave, MsgWarning, box(QStringLiteral("txtnom"))))
        return;
    QStringList values;
    // The values follow the order of record.columns, and saveStudy receives them with the record.
    for (const study::RecordColumn &column : m_method.record.columns)
        values << text(column.box);
    const db::Error error = study::saveStudy(m_method.record, values);
    // A duplicate key gets its own message and title before the general failure test, which relies
    // on a failing Error testing true.
    if (error.code == db::DuplicateKey) {
        msgBox(study::texts::Duplicate, MsgWarning, study::texts::DuplicateTitle);
        return;
    }
    if (error) {
        msgBox(study::texts::saveFailed(error), MsgWarning, study::texts::SaveFailedTitle);
        return;
    }
    msgBox(m_windowDesign.savedNotice, MsgInformation, study::texts::Information);
}

// The print command of both windows.
void StudyWindow::printStudy()
{
    if (lettersMissing(study::texts::NoOrvandelForPrint, MsgWarning, box(QStringLiteral("txtnom"))))
        return;
    // Text is measured with the window's own font, so the sheet's layout does not depend on the
    // printer.
    printing::printStudySheet(m_method, studyTexts(), printing::windowTextMeasure(font()), this);
}

} // namespace orv
