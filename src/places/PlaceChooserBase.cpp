/*
 * Builds a place chooser window from design tables and carries the steps that both choosers share.
 * The constructor adds the lines of each design run in the order given, fetches the controls by
 * name, styles them, binds the data control to the grid and to the two boxes under it, and wires
 * the buttons to the steps below. Several of these steps call back into the chooser's own
 * overrides (chooseTable, handOverCurrent, enreg, util, afterSave, withdraw). loadStep collapses
 * the window and tries the place database, and databaseReady opens it again later when needed.
 * savePlace clears m_fileFailed, noteFailure sets it on any file failure, and afterSave reads it
 * through fileFailedDuringSave.
 */
#include "places/PlaceChooserBase.h"

#include "places/PlaceLayout.h"
#include "places/PlaceTexts.h"
#include "places/core/PlaceStore.h"
#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/Dialogs.h"
#include "platform/WindowLook.h"

#include <QGroupBox>
#include <QHeaderView>

namespace orv {

namespace texts = places::texts;

namespace {
const QString UserTable = QStringLiteral("Utilisateur");
// Outer heights of the designs, in twips.
constexpr int CollapsedHeight = 4440;
// The collapsed client height is 4440 - 405 = 4035 twips, which is less than Frame2's top of 4080,
// so the panel is clipped. Open, it is 7005 - 405 = 6600, which holds Frame2 down to 4080 + 2415 =
// 6495.
constexpr int OpenHeight = 7005;
} // namespace

const ControlDesign PlaceChooserBase::Information[2] = {
    {ControlDesign::Frame, "Frame1", nullptr, "Information", 120, 120, 6375, 615},
    {ControlDesign::Label, "Label3", "Frame1",
     "Si le lieu souhaité ne figure pas dans la liste, activez le bouton \"Créer un lieu\".", 240, 240, 5895, 255},
};

const ControlDesign PlaceChooserBase::PlaceBoxes[4] = {
    {ControlDesign::Label, "Label1", nullptr, "Ville", 600, 3120, 375, 255},
    {ControlDesign::Text, "txtlieu", nullptr, "", 1080, 3120, 2655, 285},
    {ControlDesign::Label, "Label2", nullptr, "Nombre", 4200, 3120, 735, 255},
    {ControlDesign::Text, "txtnum", nullptr, "", 4800, 3120, 855, 285},
};

// Frame2 is made in this run; the chooser's own Panel run places its lines in Frame2, and
// PlaceChooser passes that run after this one.
const ControlDesign PlaceChooserBase::PanelEntries[8] = {
    {ControlDesign::Frame, "Frame2", nullptr, "Lieu de naissance - Création d'un lieu utilisateur", 120, 4080, 6375, 2415},
    {ControlDesign::Label, "Label4", "Frame2", "Lieu de naissance", 120, 360, 1455, 255},
    {ControlDesign::Text, "Text1", "Frame2", "", 1560, 360, 2175, 285},
    {ControlDesign::Label, "Label7", "Frame2", "Longitude", 120, 840, 855, 255},
    {ControlDesign::Text, "Text3", "Frame2", "", 1200, 840, 495, 285},
    {ControlDesign::Label, "Label8", "Frame2", "degrés", 1800, 840, 615, 255},
    {ControlDesign::Text, "Text4", "Frame2", "", 2640, 840, 375, 285},
    {ControlDesign::Label, "Label9", "Frame2", "minutes", 3120, 840, 615, 255},
};

const ControlDesign PlaceChooserBase::PanelCommands[2] = {
    {ControlDesign::Button, "Command5", "Frame2", "Annuler", 240, 1920, 1335, 375},
    {ControlDesign::Button, "Command7", "Frame2", "Enregistrer ce lieu", 2040, 1920, 1935, 375},
};

// The runs are added exactly in the initializer-list order, which is the creation order of the
// controls.
PlaceChooserBase::PlaceChooserBase(const QString &formName, const Setting &setting,
                                   std::initializer_list<DesignRun> design)
    : Form(formName)
    , m_setting(setting)
{
    setFont(windowFont());
    m_design = Designer(this);
    for (const DesignRun &run : design) {
        for (int i = 0; i < run.count; ++i)
            m_design.add(run.lines[i]);
    }

    // Some names are found only in the chooser's own tables, not in the shared ones: List1, List2,
    // Label6, Text7, Text8, Command4, Text2 and Text6.
    m_list1 = m_design.get<ListBox>(QStringLiteral("List1"));
    m_list2 = m_design.get<ListBox>(QStringLiteral("List2"));
    m_label6 = m_design.get<QLabel>(QStringLiteral("Label6"));
    m_txtlieu = m_design.get<TextBox>(QStringLiteral("txtlieu"));
    m_txtnum = m_design.get<TextBox>(QStringLiteral("txtnum"));
    m_text7 = m_design.get<TextBox>(QStringLiteral("Text7"));
    m_text8 = m_design.get<TextBox>(QStringLiteral("Text8"));
    m_frame2 = m_design.get<QGroupBox>(QStringLiteral("Frame2"));
    m_returnButton = m_design.get<QPushButton>(QStringLiteral("Command4"));
    m_panel.name = m_design.get<TextBox>(QStringLiteral("Text1"));
    m_panel.number = m_design.get<TextBox>(QStringLiteral("Text2"));
    m_panel.degrees = m_design.get<TextBox>(QStringLiteral("Text3"));
    m_panel.minutes = m_design.get<TextBox>(QStringLiteral("Text4"));
    m_panel.decimal = m_design.get<TextBox>(QStringLiteral("Text6"));

    m_design.look(QStringLiteral("Label3")).align(Qt::AlignCenter);
    m_design.control(QStringLiteral("Label3"))->setStyleSheet(QStringLiteral("color: #808080;"));
    // The banner starts hidden, so the full table list shows until showOneEntryView switches to
    // the one-entry view.
    m_design.look(QStringLiteral("Label6"))
        .align(Qt::AlignCenter)
        .ground(QColor(0x00, 0x00, 0xFF))
        .ink(QColor(0xFF, 0xFF, 0x00))
        .hidden();
    QFont bold = m_label6->font();
    bold.setBold(true);
    m_label6->setFont(bold);
    // List2 holds only the current table, and it stays hidden until the one-entry view is shown.
    m_list2->setVisible(false);
    m_design.look(QStringLiteral("txtlieu")).readOnly();
    m_design.look(QStringLiteral("txtnum")).readOnly();
    m_design.look(QStringLiteral("Text3")).align(Qt::AlignRight);
    m_design.look(QStringLiteral("Text4")).align(Qt::AlignRight);
    m_design.look(QStringLiteral("Text2")).align(Qt::AlignCenter).ground(PaleYellow);

    // The data control and the grid are made outside the design tables and handed to the designer
    // with keep. The grid's top of 840 twips is List1's top in the country design.
    m_data = new DataControl(this, QStringLiteral("Data1"));
    m_grid = new DataGrid(this, QStringLiteral("DBGrid1"), m_data);
    m_grid->setGeometry(twipsRect(setting.gridLeft, 840, 3015, 2055));
    m_grid->verticalHeader()->setDefaultSectionSize(twips(255));
    m_design.keep(m_grid);
    // The boxes under the grid show the Ville and Nombre fields of the current row, and the
    // country chooser's OK hands these over.
    m_data->bind(m_txtlieu, QStringLiteral("Ville"));
    m_data->bind(m_txtnum, QStringLiteral("Nombre"));
    connect(m_data, &DataControl::readFailed, this, [this](const db::Error &error) {
        msgBox(texts::placesUnreadable(m_data->recordSource(), error), MsgWarning, texts::Erreur);
    });

    // Connects the named design button to one of this class's member steps.
    auto clicked = [this](const char *name, void (PlaceChooserBase::*step)()) {
        connect(m_design.get<QPushButton>(QString::fromLatin1(name)), &QPushButton::clicked, this, step);
    };
    connect(m_list1, &ListBox::clickStep, this, &PlaceChooserBase::chooseTable);
    connect(static_cast<ClickLabel *>(m_label6), &ClickLabel::clicked, this, &PlaceChooserBase::showFullList);
    // A place the file would not give (the user was told why) is not handed over as empty boxes.
    connect(m_design.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] {
        if (!m_data->currentRowUnread())
            handOverCurrent();
    });
    clicked("Command2", &PlaceChooserBase::openPanel);
    clicked("Command4", &PlaceChooserBase::handOverCreated);
    clicked("Command6", &PlaceChooserBase::computeNumber);
    clicked("Command7", &PlaceChooserBase::savePlace);
    // "Annuler" closes the creation panel; what it holds stays for the next opening.
    connect(m_design.get<QPushButton>(QStringLiteral("Command5")), &QPushButton::clicked, this, [this] { restore(); });
}

void PlaceChooserBase::loadStep()
{
    // The window starts collapsed, with the creation panel hidden.
    collapse();
    centre();
    setWindowTitle(m_setting.caption);
    refreshIcon();
    m_data->setDatabaseName(m_setting.file);
    // A missing place database is told when the chooser is asked for, so the
    // window that loads this one stays usable.
    db::Error error;
    // On success the table list is filled. The error is dropped here, and databaseReady reports it
    // on the next activation.
    places::openPlaceDatabase(m_data, m_list1, &error);
}

void PlaceChooserBase::collapse()
{
    // The width is the same in both states; only the height changes between collapsed and open.
    places::setOuterHeight(this, CollapsedHeight, m_setting.clientWidth);
    m_frame2->setVisible(false);
}

void PlaceChooserBase::restore(int offsetTwips)
{
    collapse();
    setWindowTitle(m_setting.caption);
    refreshIcon();
    places::recentreVertically(this, offsetTwips);
}

bool PlaceChooserBase::databaseReady()
{
    // An open database returns at once. Otherwise the open is tried again, which also refills the
    // table list.
    if (m_data->database().isOpen())
        return true;
    db::Error error;
    if (places::openPlaceDatabase(m_data, m_list1, &error))
        return true;
    // The user is told first, then the chooser withdraws (the country chooser hides itself), and
    // the caller must stop.
    msgBox(texts::databaseUnavailable(m_setting.file, error), MsgWarning, texts::Erreur);
    withdraw();
    return false;
}

db::Error PlaceChooserBase::showTable(const QString &table)
{
    return places::showPlaceTable(m_data, m_grid, table);
}

void PlaceChooserBase::tellTableFailure(const QString &table, const db::Error &error, const QString &fallback)
{
    // The failure is noted before the message, so a file that fails during a save is not touched
    // again by afterSave.
    noteFailure(error);
    msgBox(texts::tableUnavailable(table, error, fallback), MsgWarning, texts::Erreur);
}

void PlaceChooserBase::noteFailure(const db::Error &error)
{
    if (db::isFileFailure(error.code))
        m_fileFailed = true;
}

void PlaceChooserBase::showOneEntryView()
{
    m_list1->setVisible(false);
    m_list2->setVisible(true);
    m_label6->setVisible(true);
}

void PlaceChooserBase::showFullList()
{
    m_list2->setVisible(false);
    m_list1->setVisible(true);
    m_label6->setVisible(false);
}

// With no receiver set, the chosen place goes nowhere and nothing is reported.
void PlaceChooserBase::handOver(const QString &number, const QString &name)
{
    if (m_receiver)
        m_receiver(number, name);
}

void PlaceChooserBase::openPanel()
{
    // The longitude message comes before the resize. The height goes to 7005 (client 6600), and
    // the caption names the user table.
    msgBox(texts::NeedLongitude, MsgInformation, texts::Information);
    places::setOuterHeight(this, OpenHeight, m_setting.clientWidth);
    setWindowTitle(texts::captionFor(m_setting.caption, UserTable));
    places::recentreVertically(this);
    m_frame2->setVisible(true);
    m_panel.name->setFocus();
}

void PlaceChooserBase::handOverCreated()
{
    // The check fails when the name or the number is empty. The number is empty until "Calcul du
    // nombre" fills it.
    if (!m_panel.readyToHandOver())
        return;
    handOver(m_panel.number->text(), m_panel.name->text());
    leaveAfterHandOver();
}

bool PlaceChooserBase::readOrientation(places::Orientation *orientation)
{
    auto *east = m_design.get<OptionButton>(QStringLiteral("Option1"));
    auto *west = m_design.get<OptionButton>(QStringLiteral("Option2"));
    // When neither option is chosen, orientation is left unwritten and the focus moves to "Est".
    if (!east->isChecked() && !west->isChecked()) {
        msgBox(texts::NoOrientation, MsgWarning, texts::Erreur);
        east->setFocus();
        return false;
    }
    *orientation = east->isChecked() ? places::Orientation::East : places::Orientation::West;
    return true;
}

void PlaceChooserBase::computeNumber()
{
    // The decimal is written first, so decimalValue reads the longitude just typed and not an
    // earlier one.
    m_panel.writeDecimal();
    // West is only an initial value; readOrientation overwrites it before it is used.
    places::Orientation orientation = places::Orientation::West;
    if (!readOrientation(&orientation))
        return;
    // For example, 200 degrees is refused here and the boxes are emptied. A non-numeric decimal is
    // refused too, because a NaN fails the limit comparison.
    if (!m_panel.withinLimit(m_panel.decimalValue()))
        return;
    m_panel.writeNumber(m_panel.decimalValue(), orientation);
}

void PlaceChooserBase::savePlace()
{
    // The flag is cleared so that only failures of this save reach afterSave.
    m_fileFailed = false;
    const int answer = msgBox(m_setting.addQuestion, MsgInformationYesNoCancel, texts::Attention);
    // Yes saves into the chooser's current table through enreg, and No saves into the user table
    // through util. Cancel saves nothing and moves the focus to the return button.
    if (answer == AnswerYes)
        enreg();
    else if (answer == AnswerNo)
        util();
    else
        m_returnButton->setFocus();
    // Whatever the answer, the panel closes and afterSave runs.
    collapse();
    places::recentreVertically(this);
    afterSave();
}

bool PlaceChooserBase::storePlace(const QString &file, const QString &table)
{
    const db::Error error = places::addPlace(file, table, m_panel.name->text(), m_panel.number->text());
    // The failure is noted before it is told, so fileFailedDuringSave reflects it.
    if (error) {
        noteFailure(error);
        m_panel.reportSaveFailure(error, table);
    }
    return !error;
}

} // namespace orv
