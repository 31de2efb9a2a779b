#include "places/PlaceChooser.h"

#include "places/PlaceLayout.h"
#include "places/PlaceTexts.h"
#include "places/StatePlaceChooser.h"
#include "places/core/PlaceStore.h"
#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/Dialogs.h"
#include "platform/HoverCursor.h"
#include "platform/core/Settings.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>

namespace orv {

using places::ControlSpec;
using places::control;
namespace texts = places::texts;

namespace {

const QString Caption = QStringLiteral("LIEU DE NAISSANCE");
const QString PlacesFile = QStringLiteral("villes.mdb");
const QString France = QStringLiteral("France");
const QString Usa = QStringLiteral("USA");
const QString UserTable = QStringLiteral("Utilisateur");
const QString Application = QStringLiteral("Velmor");
const QString Section = QStringLiteral("lieu");

constexpr int ClientWidth = 6645;
constexpr int CollapsedHeight = 4440;
constexpr int OpenHeight = 7005;

// The window's design (twips), in creation order: frames before their contents.
const ControlSpec Design[] = {
    {ControlSpec::Frame, "Frame1", nullptr, "Information", 120, 120, 6375, 615},
    {ControlSpec::Label, "Label3", "Frame1",
     "Si le lieu souhaité ne figure pas dans la liste, activez le bouton \"Créer un lieu\".", 240, 240, 5895, 255},
    {ControlSpec::List, "List1", nullptr, nullptr, 480, 840, 2175, 2010},
    {ControlSpec::Banner, "Label6", nullptr, "Cliquez ici pour voir les autres pays", 480, 960, 2175, 735},
    {ControlSpec::List, "List2", nullptr, nullptr, 480, 1800, 2175, 255},
    {ControlSpec::Label, "Label1", nullptr, "Ville", 600, 3120, 375, 255},
    {ControlSpec::Text, "txtlieu", nullptr, "", 1080, 3120, 2655, 285},
    {ControlSpec::Label, "Label2", nullptr, "Nombre", 4200, 3120, 735, 255},
    {ControlSpec::Text, "txtnum", nullptr, "", 4800, 3120, 855, 285},
    {ControlSpec::Button, "Command2", nullptr, "Créer un lieu", 240, 3600, 1815, 375},
    {ControlSpec::Button, "Command1", nullptr, "OK", 5160, 3480, 1095, 495},
    {ControlSpec::HiddenText, "Text7", nullptr, "         ", 120, 2520, 150, 285},
    {ControlSpec::HiddenText, "Text8", nullptr, "", 120, 2880, 150, 285},
    {ControlSpec::HiddenText, "Text9", nullptr, "", 120, 3240, 150, 285},
    {ControlSpec::HiddenText, "Text11", nullptr, "0", 120, 3600, 150, 285},
    {ControlSpec::Frame, "Frame2", nullptr, "Lieu de naissance - Création d'un lieu utilisateur", 120, 4080, 6375, 2415},
    {ControlSpec::Label, "Label4", "Frame2", "Lieu de naissance", 120, 360, 1455, 255},
    {ControlSpec::Text, "Text1", "Frame2", "", 1560, 360, 2175, 285},
    {ControlSpec::Label, "Label7", "Frame2", "Longitude", 120, 840, 855, 255},
    {ControlSpec::Text, "Text3", "Frame2", "", 1200, 840, 495, 285},
    {ControlSpec::Label, "Label8", "Frame2", "degrés", 1800, 840, 615, 255},
    {ControlSpec::Text, "Text4", "Frame2", "", 2640, 840, 375, 285},
    {ControlSpec::Label, "Label9", "Frame2", "minutes", 3120, 840, 615, 255},
    {ControlSpec::Frame, "Frame3", "Frame2", "Orientation", 3960, 240, 2175, 615},
    {ControlSpec::Option, "Option1", "Frame3", "Est", 240, 240, 735, 255},
    {ControlSpec::Option, "Option2", "Frame3", "Ouest", 1080, 240, 855, 255},
    {ControlSpec::Button, "Command6", "Frame2", "Calcul du nombre", 1560, 1200, 1575, 375},
    {ControlSpec::Label, "Label5", "Frame2", "Nombre du lieu", 3480, 1080, 1215, 255},
    {ControlSpec::Text, "Text2", "Frame2", "", 4680, 1080, 855, 285},
    {ControlSpec::HiddenText, "Text6", "Frame2", "Text6", 120, 1080, 150, 285},
    {ControlSpec::WrapButton, "Command4", "Frame2", "         OK            Retour au calcul", 4560, 1560, 1575, 615},
    {ControlSpec::Button, "Command5", "Frame2", "Annuler", 240, 1920, 1335, 375},
    {ControlSpec::Button, "Command7", "Frame2", "Enregistrer ce lieu", 2040, 1920, 1935, 375},
};

} // namespace

PlaceChooser::PlaceChooser()
    : Form(QStringLiteral("Form26"))
{
    buildWindow();
}

void PlaceChooser::buildWindow()
{
    const auto made = places::buildControls(this, Design, int(std::size(Design)));
    m_list1 = control<ListBox>(made, "List1");
    m_list2 = control<ListBox>(made, "List2");
    m_label6 = control<QLabel>(made, "Label6");
    m_txtlieu = control<TextBox>(made, "txtlieu");
    m_txtnum = control<TextBox>(made, "txtnum");
    m_text7 = control<TextBox>(made, "Text7");
    m_text8 = control<TextBox>(made, "Text8");
    m_text9 = control<TextBox>(made, "Text9");
    m_text11 = control<TextBox>(made, "Text11");
    m_frame2 = control<QGroupBox>(made, "Frame2");
    m_east = control<OptionButton>(made, "Option1");
    m_west = control<OptionButton>(made, "Option2");
    m_returnButton = control<QPushButton>(made, "Command4");
    m_panel.name = control<TextBox>(made, "Text1");
    m_panel.number = control<TextBox>(made, "Text2");
    m_panel.degrees = control<TextBox>(made, "Text3");
    m_panel.minutes = control<TextBox>(made, "Text4");
    m_panel.decimal = control<TextBox>(made, "Text6");

    control<QLabel>(made, "Label3")->setAlignment(Qt::AlignCenter);
    control<QLabel>(made, "Label3")->setStyleSheet(QStringLiteral("color: #808080;"));
    m_list2->setVisible(false);
    m_label6->setVisible(false);
    m_txtlieu->setReadOnly(true);
    m_txtnum->setReadOnly(true);
    m_panel.degrees->setAlignment(Qt::AlignRight);
    m_panel.minutes->setAlignment(Qt::AlignRight);
    m_panel.number->setAlignment(Qt::AlignCenter);
    m_panel.number->setBackground(QColor(0xFF, 0xFF, 0xC0));

    m_data = new DataControl(this, QStringLiteral("Data1"));
    m_grid = new DataGrid(this, QStringLiteral("DBGrid1"), m_data);
    m_grid->setGeometry(twipsRect(3240, 840, 3015, 2055));
    m_grid->verticalHeader()->setDefaultSectionSize(twips(255));
    m_data->bind(m_txtlieu, QStringLiteral("Ville"));
    m_data->bind(m_txtnum, QStringLiteral("Nombre"));

    connect(m_list1, &ListBox::clickStep, this, &PlaceChooser::chooseTable);
    connect(static_cast<ClickLabel *>(m_label6), &ClickLabel::clicked, this, &PlaceChooser::showFullList);
    connect(control<QPushButton>(made, "Command1"), &QPushButton::clicked, this, &PlaceChooser::handOverCurrent);
    connect(control<QPushButton>(made, "Command2"), &QPushButton::clicked, this, &PlaceChooser::openPanel);
    connect(control<QPushButton>(made, "Command5"), &QPushButton::clicked, this, &PlaceChooser::closePanel);
    connect(m_returnButton, &QPushButton::clicked, this, &PlaceChooser::handOverCreated);
    connect(control<QPushButton>(made, "Command6"), &QPushButton::clicked, this, &PlaceChooser::computeNumber);
    connect(control<QPushButton>(made, "Command7"), &QPushButton::clicked, this, &PlaceChooser::savePlace);
    // While a place is made, the boxes under the grid show its name and number.
    connect(m_panel.name, &TextBox::changed, this, [this] { m_txtlieu->setText(m_panel.name->text()); });
    connect(m_panel.number, &TextBox::changed, this, [this] { m_txtnum->setText(m_panel.number->text()); });

    for (const char *name : {"Command1", "Command2", "Command4", "Command5", "Command6"})
        installHoverCursor(made.value(QString::fromUtf8(name)));
}

void PlaceChooser::loadIcon()
{
    const QPixmap picture(QStringLiteral("mirasol4.ico"));
    if (!picture.isNull())
        setWindowIcon(QIcon(picture));
}

void PlaceChooser::collapse()
{
    places::setOuterHeight(this, CollapsedHeight, ClientWidth);
    m_frame2->setVisible(false);
}

void PlaceChooser::loadStep()
{
    collapse();
    centre();
    setWindowTitle(Caption);
    loadIcon();
    m_data->setDatabaseName(PlacesFile);
    // A missing place database is told when the chooser is asked for, so the
    // modern study window that loads this one stays usable.
    db::Error error;
    places::openPlaceDatabase(m_data, m_list1, &error);
}

bool PlaceChooser::databaseReady()
{
    if (m_data->database().isOpen())
        return true;
    db::Error error;
    if (places::openPlaceDatabase(m_data, m_list1, &error))
        return true;
    msgBox(texts::databaseUnavailable(PlacesFile, error.message), MsgWarning, texts::Erreur);
    hideForm();
    return false;
}

void PlaceChooser::showOneEntryView()
{
    m_list1->setVisible(false);
    m_list2->setVisible(true);
    m_label6->setVisible(true);
}

db::Error PlaceChooser::showTable(const QString &table)
{
    return places::showPlaceTable(m_data, m_grid, table);
}

void PlaceChooser::keepTableDuring(const std::function<void()> &step)
{
    const bool before = m_keepTable;
    m_keepTable = true;
    step();
    m_keepTable = before;
}

void PlaceChooser::activateStep()
{
    if (m_keepTable)
        return;
    collapse();
    setWindowTitle(Caption);
    loadIcon();
    places::recentreVertically(this);
    // Without its database the window read nothing, so its boxes still hold
    // their design texts, which must not replace the remembered ones.
    if (!databaseReady())
        return;
    m_activated = true;

    const QString mode = m_text11->text();
    if (mode == QLatin1String("0")) {
        m_text7->setText(Settings::get(Application, Section, QStringLiteral("table")));
        m_text9->setText(Settings::get(Application, Section, QStringLiteral("table2")));
        if (m_text7->text().isEmpty())
            m_text7->setText(France);
        Forms::get<StatePlaceChooser>()->Text7()->setText(m_text9->text());
        const QString table = m_text7->text();
        m_list2->clear();
        m_list2->addItem(table);
        showOneEntryView();
        if (table == Usa)
            Forms::get<StatePlaceChooser>()->showForm();
        if (const db::Error error = showTable(table)) {
            fallBackToFrance(error, table);
            return;
        }
        m_text8->setText(m_text7->text());
    } else if (mode == QLatin1String("1")) {
        m_list2->clear();
        showOneEntryView();
        m_list2->addItem(France);
        m_text7->setText(France);
        m_text8->setText(m_text7->text());
        if (const db::Error error = showTable(France))
            fallBackToFrance(error, France);
    }
}

void PlaceChooser::fallBackToFrance(const db::Error &cause, const QString &table)
{
    m_text7->setText(France);
    m_list2->clear();
    showOneEntryView();
    m_list2->addItem(France);
    m_text8->setText(m_text7->text());
    if (const db::Error error = showTable(France)) {
        msgBox(texts::tableUnavailable(France, error.message), MsgWarning, texts::Erreur);
        return;
    }
    // A remembered table that is no longer there is replaced without a word;
    // any other failure is told.
    if (cause.code != db::MissingTable)
        msgBox(texts::tableUnavailable(table, cause.message, France), MsgWarning, texts::Erreur);
}

void PlaceChooser::unloadStep()
{
    m_list2->clear();
    if (m_activated)
        Settings::save(Application, Section, QStringLiteral("table"), m_text7->text());
    // The state chooser may hand a state over to a window that was loaded
    // again after the user closed it; that state is remembered all the same.
    if (m_activated || !m_text9->text().isEmpty())
        Settings::save(Application, Section, QStringLiteral("table2"), m_text9->text());
}

void PlaceChooser::chooseTable()
{
    const int row = m_list1->currentRow();
    if (row < 0)
        return;
    const QString table = m_list1->item(row)->text();
    if (const db::Error error = showTable(table)) {
        msgBox(texts::tableUnavailable(table, error.message), MsgWarning, texts::Erreur);
        return;
    }
    m_text7->setText(table);
    m_text8->setText(m_text7->text());
    setWindowTitle(texts::captionFor(Caption, table));
    if (table == Usa) {
        auto *states = Forms::get<StatePlaceChooser>();
        states->Text7()->setText(QStringLiteral("Alabama"));
        states->showForm();
    }
}

bool PlaceChooser::selectTable(const QString &name)
{
    for (int row = 0; row < m_list1->count(); ++row) {
        if (m_list1->item(row)->text() == name) {
            m_list1->setListIndex(row);
            return true;
        }
    }
    return false;
}

void PlaceChooser::showFullList()
{
    m_list2->setVisible(false);
    m_list1->setVisible(true);
    m_label6->setVisible(false);
}

void PlaceChooser::handOverCurrent()
{
    if (m_text8->text() != Usa) {
        places::handOverPlace(m_txtnum->text(), m_txtlieu->text());
        Forms::unload(this);
        return;
    }
    auto *states = Forms::get<StatePlaceChooser>();
    states->Text7()->setText(m_text9->text());
    states->showForm();
}

void PlaceChooser::openPanel()
{
    msgBox(texts::NeedLongitude, MsgInformation, texts::Information);
    places::setOuterHeight(this, OpenHeight, ClientWidth);
    setWindowTitle(texts::captionFor(Caption, UserTable));
    places::recentreVertically(this);
    m_frame2->setVisible(true);
    m_panel.name->setFocus();
}

void PlaceChooser::closePanel()
{
    collapse();
    setWindowTitle(Caption);
    loadIcon();
    places::recentreVertically(this);
}

void PlaceChooser::handOverCreated()
{
    if (!m_panel.readyToHandOver())
        return;
    places::handOverPlace(m_panel.number->text(), m_panel.name->text());
    hideForm();
}

void PlaceChooser::computeNumber()
{
    m_panel.writeDecimal();
    if (!m_east->isChecked() && !m_west->isChecked()) {
        msgBox(texts::NoOrientation, MsgWarning, texts::Erreur);
        m_east->setFocus();
        return;
    }
    if (!m_panel.withinLimit(m_panel.decimalValue()))
        return;
    if (m_east->isChecked())
        nombre11();
    else
        nombre22();
}

void PlaceChooser::message()
{
    m_panel.refuseAbove180();
}

void PlaceChooser::nombre11()
{
    m_panel.writeNumber(m_panel.decimalValue(), places::Orientation::East);
}

void PlaceChooser::nombre22()
{
    m_panel.writeNumber(m_panel.decimalValue(), places::Orientation::West);
}

void PlaceChooser::savePlace()
{
    const int answer = msgBox(texts::AddToCountry, MsgInformationYesNoCancel, texts::Attention);
    if (answer == AnswerYes)
        enreg();
    else if (answer == AnswerNo)
        util();
    else
        m_returnButton->setFocus();
    places::setOuterHeight(this, CollapsedHeight, ClientWidth);
    m_frame2->setVisible(false);
    places::recentreVertically(this);
    db::Error error;
    m_data->refresh(&error);
    m_grid->rebind();
    if (error.code == db::EmptyRequired)
        msgBox(texts::FillAllFields, MsgWarning, texts::Erreur);
    else if (error)
        msgBox(texts::tableUnavailable(m_data->recordSource(), error.message), MsgWarning, texts::Erreur);
}

void PlaceChooser::enreg()
{
    const QString table = m_text7->text();
    if (const db::Error error = places::addPlace(PlacesFile, table, m_panel.name->text(), m_panel.number->text()))
        m_panel.reportSaveFailure(error, table);
}

void PlaceChooser::util()
{
    if (const db::Error error = places::addPlace(PlacesFile, UserTable, m_panel.name->text(), m_panel.number->text())) {
        m_panel.reportSaveFailure(error, UserTable);
        return;
    }
    // The user table is found by its name, wherever it stands in the list.
    selectTable(UserTable);
}

} // namespace orv
