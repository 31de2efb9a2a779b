#include "places/StatePlaceChooser.h"

#include "places/PlaceChooser.h"
#include "places/PlaceLayout.h"
#include "places/PlaceTexts.h"
#include "places/core/PlaceStore.h"
#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/Dialogs.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace orv {

using places::ControlSpec;
using places::control;
namespace texts = places::texts;

namespace {

const QString Caption = QStringLiteral("U.S.A");
const QString StatesFile = QStringLiteral("usa.mdb");
const QString PlacesFile = QStringLiteral("villes.mdb");
const QString UserTable = QStringLiteral("Utilisateur");
const QString FirstState = QStringLiteral("Alabama");

constexpr int ClientWidth = 6615;
constexpr int CollapsedHeight = 4440;
constexpr int OpenHeight = 7005;
// The window opens this much lower than centred, so that the top of the
// country chooser stays in view.
constexpr int BelowCountriesTwips = 330;

// The window's design (twips), in creation order: frames before their contents.
const ControlSpec Design[] = {
    {ControlSpec::Frame, "Frame1", nullptr, "Information", 120, 120, 6375, 615},
    {ControlSpec::Label, "Label3", "Frame1",
     "Si le lieu souhaité ne figure pas dans la liste, activez le bouton \"Créer un lieu\".", 240, 240, 5895, 255},
    {ControlSpec::List, "List1", nullptr, nullptr, 480, 840, 2055, 2010},
    {ControlSpec::Banner, "Label6", nullptr, "Cliquez ici pour voir les autres états", 480, 960, 2055, 735},
    {ControlSpec::List, "List2", nullptr, nullptr, 480, 1800, 2055, 255},
    {ControlSpec::Label, "Label1", nullptr, "Ville", 600, 3120, 375, 255},
    {ControlSpec::Text, "txtlieu", nullptr, "", 1080, 3120, 2655, 285},
    {ControlSpec::Label, "Label2", nullptr, "Nombre", 4200, 3120, 735, 255},
    {ControlSpec::Text, "txtnum", nullptr, "", 4800, 3120, 855, 285},
    {ControlSpec::Button, "Command1", nullptr, "OK", 5040, 3480, 1095, 495},
    {ControlSpec::Button, "Command2", nullptr, "Créer un lieu", 240, 3600, 1815, 375},
    {ControlSpec::Button, "Command3", nullptr, "Retour aux Pays", 2760, 3600, 1695, 375},
    {ControlSpec::HiddenText, "Text7", nullptr, "Text7", 120, 2520, 150, 285},
    {ControlSpec::HiddenText, "Text8", nullptr, "Text8", 120, 2880, 150, 285},
    {ControlSpec::Frame, "Frame2", nullptr, "Lieu de naissance - Création d'un lieu utilisateur", 120, 4080, 6375, 2415},
    {ControlSpec::Label, "Label4", "Frame2", "Lieu de naissance", 120, 360, 1455, 255},
    {ControlSpec::Text, "Text1", "Frame2", "", 1560, 360, 2175, 285},
    {ControlSpec::Label, "Label7", "Frame2", "Longitude", 120, 840, 855, 255},
    {ControlSpec::Text, "Text3", "Frame2", "", 1200, 840, 495, 285},
    {ControlSpec::Label, "Label8", "Frame2", "degrés", 1800, 840, 615, 255},
    {ControlSpec::Text, "Text4", "Frame2", "", 2640, 840, 375, 285},
    {ControlSpec::Label, "Label9", "Frame2", "minutes", 3120, 840, 615, 255},
    {ControlSpec::Frame, "Frame3", "Frame2", "Orientation", 4440, 240, 1335, 615},
    {ControlSpec::Option, "Option2", "Frame3", "Ouest", 240, 240, 735, 255},
    {ControlSpec::Label, "Label5", "Frame2", "Nombre du lieu", 3480, 1080, 1215, 255},
    {ControlSpec::Text, "Text2", "Frame2", "", 4680, 1080, 855, 285},
    {ControlSpec::Button, "Command6", "Frame2", "Calcul du nombre", 1560, 1200, 1575, 375},
    {ControlSpec::WrapButton, "Command4", "Frame2", "Retour au calcul Sans enregistrer", 4560, 1560, 1575, 735},
    {ControlSpec::Button, "Command5", "Frame2", "Annuler", 240, 1920, 1335, 375},
    {ControlSpec::Button, "Command7", "Frame2", "Enregistrer ce lieu", 2040, 1920, 1935, 375},
    {ControlSpec::HiddenText, "Text6", "Frame2", "", 120, 1080, 150, 285},
};

const char *const TabOrder[] = {"List1", "Command1", "Command2", "Text1", "Text3", "Text4", "Command6",
                                "Command7", "Command4", "Command5", "Option2", "Text2", "txtnum", "txtlieu",
                                "DBGrid1", "Command3", "List2"};

// The window's own icon: a small U.S. flag, stripes and a starred blue field.
QIcon flagIcon()
{
    QPixmap flag(32, 32);
    flag.fill(Qt::transparent);
    QPainter p(&flag);
    const QRect field(0, 5, 32, 22);
    for (int stripe = 0; stripe < 13; ++stripe) {
        const int top = field.top() + stripe * field.height() / 13;
        const int bottom = field.top() + (stripe + 1) * field.height() / 13;
        p.fillRect(QRect(0, top, 32, bottom - top), stripe % 2 == 0 ? QColor(0xC0, 0x00, 0x00) : Qt::white);
    }
    const QRect canton(0, field.top(), 14, 12);
    p.fillRect(canton, QColor(0x00, 0x00, 0x80));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            p.fillRect(QRect(canton.left() + 1 + col * 3 + (row % 2), canton.top() + 1 + row * 3, 1, 1), Qt::white);
    return QIcon(flag);
}

} // namespace

StatePlaceChooser::StatePlaceChooser()
    : Form(QStringLiteral("Form8"))
{
    buildWindow();
}

void StatePlaceChooser::buildWindow()
{
    auto made = places::buildControls(this, Design, int(std::size(Design)));
    m_list1 = control<ListBox>(made, "List1");
    m_list2 = control<ListBox>(made, "List2");
    m_label6 = control<QLabel>(made, "Label6");
    m_txtlieu = control<TextBox>(made, "txtlieu");
    m_txtnum = control<TextBox>(made, "txtnum");
    m_text7 = control<TextBox>(made, "Text7");
    m_text8 = control<TextBox>(made, "Text8");
    m_frame2 = control<QGroupBox>(made, "Frame2");
    m_returnButton = control<QPushButton>(made, "Command4");
    m_panel.name = control<TextBox>(made, "Text1");
    m_panel.number = control<TextBox>(made, "Text2");
    m_panel.degrees = control<TextBox>(made, "Text3");
    m_panel.minutes = control<TextBox>(made, "Text4");
    m_panel.decimal = control<TextBox>(made, "Text6");

    control<QLabel>(made, "Label3")->setAlignment(Qt::AlignCenter);
    control<QLabel>(made, "Label3")->setStyleSheet(QStringLiteral("color: #808080;"));
    control<OptionButton>(made, "Option2")->setChecked(true);
    m_list2->setVisible(false);
    m_label6->setVisible(false);
    m_txtlieu->setReadOnly(true);
    m_txtnum->setReadOnly(true);
    m_panel.degrees->setAlignment(Qt::AlignRight);
    m_panel.minutes->setAlignment(Qt::AlignRight);
    m_panel.number->setAlignment(Qt::AlignCenter);
    m_panel.number->setBackground(QColor(0xFF, 0xFF, 0xC0));
    setWindowIcon(flagIcon());

    m_data = new DataControl(this, QStringLiteral("Data1"));
    m_grid = new DataGrid(this, QStringLiteral("DBGrid1"), m_data);
    m_grid->setGeometry(twipsRect(3120, 840, 3015, 2055));
    m_grid->verticalHeader()->setDefaultSectionSize(twips(255));
    made.insert(QStringLiteral("DBGrid1"), m_grid);
    m_data->bind(m_txtlieu, QStringLiteral("Ville"));
    m_data->bind(m_txtnum, QStringLiteral("Nombre"));

    for (size_t i = 1; i < std::size(TabOrder); ++i)
        setTabOrder(made.value(QString::fromUtf8(TabOrder[i - 1])), made.value(QString::fromUtf8(TabOrder[i])));

    connect(m_list1, &ListBox::clickStep, this, &StatePlaceChooser::chooseState);
    connect(static_cast<ClickLabel *>(m_label6), &ClickLabel::clicked, this, &StatePlaceChooser::showFullList);
    connect(control<QPushButton>(made, "Command1"), &QPushButton::clicked, this, &StatePlaceChooser::handOverCurrent);
    connect(control<QPushButton>(made, "Command2"), &QPushButton::clicked, this, &StatePlaceChooser::openPanel);
    connect(control<QPushButton>(made, "Command3"), &QPushButton::clicked, this, &StatePlaceChooser::backToCountries);
    connect(control<QPushButton>(made, "Command5"), &QPushButton::clicked, this, &StatePlaceChooser::closePanel);
    connect(m_returnButton, &QPushButton::clicked, this, &StatePlaceChooser::handOverCreated);
    connect(control<QPushButton>(made, "Command6"), &QPushButton::clicked, this, &StatePlaceChooser::computeNumber);
    connect(control<QPushButton>(made, "Command7"), &QPushButton::clicked, this, &StatePlaceChooser::savePlace);
}

void StatePlaceChooser::collapse()
{
    places::setOuterHeight(this, CollapsedHeight, ClientWidth);
    m_frame2->setVisible(false);
}

void StatePlaceChooser::loadStep()
{
    collapse();
    centre();
    setWindowTitle(Caption);
    m_data->setDatabaseName(StatesFile);
    // A missing database is told when the window is shown, not here.
    db::Error error;
    places::openPlaceDatabase(m_data, m_list1, &error);
}

bool StatePlaceChooser::databaseReady()
{
    if (m_data->database().isOpen())
        return true;
    db::Error error;
    if (places::openPlaceDatabase(m_data, m_list1, &error))
        return true;
    msgBox(texts::databaseUnavailable(StatesFile, error.message), MsgWarning, texts::Erreur);
    // Back to the country chooser as it stands: its activation would show
    // this window again on "USA".
    Forms::get<PlaceChooser>()->keepTableDuring([this] { hideForm(); });
    return false;
}

db::Error StatePlaceChooser::showState(const QString &state)
{
    return places::showPlaceTable(m_data, m_grid, state);
}

void StatePlaceChooser::activateStep()
{
    collapse();
    setWindowTitle(Caption);
    places::recentreVertically(this, BelowCountriesTwips);
    if (!databaseReady())
        return;
    QString state = m_text7->text();
    // No state remembered yet (or one that is gone): the first state.
    if (places::resolvePlaceTable(m_data->database(), state).isEmpty())
        state = FirstState;
    m_list2->clear();
    m_list2->addItem(state);
    m_text8->setText(state);
    m_list1->setVisible(false);
    m_list2->setVisible(true);
    m_label6->setVisible(true);
    if (const db::Error error = showState(state))
        msgBox(texts::tableUnavailable(state, error.message), MsgWarning, texts::Erreur);
}

void StatePlaceChooser::deactivateStep()
{
    m_list2->clear();
}

void StatePlaceChooser::chooseState()
{
    const int row = m_list1->currentRow();
    if (row < 0)
        return;
    const QString state = m_list1->item(row)->text();
    if (const db::Error error = showState(state)) {
        msgBox(texts::tableUnavailable(state, error.message), MsgWarning, texts::Erreur);
        return;
    }
    setWindowTitle(texts::captionFor(Caption, state));
    m_text8->setText(state);
}

void StatePlaceChooser::showFullList()
{
    m_list2->setVisible(false);
    m_list1->setVisible(true);
    m_label6->setVisible(false);
}

void StatePlaceChooser::handOverCurrent()
{
    places::handOverPlace(m_txtnum->text(), m_txtlieu->text());
    Forms::get<PlaceChooser>()->Text9()->setText(m_text8->text());
    // The country chooser goes first, so that hiding this window does not
    // bring it back (its activation would show this window again on "USA").
    Forms::unload<PlaceChooser>();
    hideForm();
}

void StatePlaceChooser::backToCountries()
{
    auto *countries = Forms::get<PlaceChooser>();
    countries->Text11()->setText(QStringLiteral("1"));
    countries->showForm();
    hideForm();
}

void StatePlaceChooser::openPanel()
{
    msgBox(texts::NeedLongitude, MsgInformation, texts::Information);
    places::setOuterHeight(this, OpenHeight, ClientWidth);
    setWindowTitle(texts::captionFor(Caption, UserTable));
    places::recentreVertically(this);
    m_frame2->setVisible(true);
    m_panel.name->setFocus();
}

void StatePlaceChooser::closePanel()
{
    collapse();
    setWindowTitle(Caption);
    places::recentreVertically(this);
}

void StatePlaceChooser::handOverCreated()
{
    if (!m_panel.readyToHandOver())
        return;
    places::handOverPlace(m_panel.number->text(), m_panel.name->text());
    Forms::unload<PlaceChooser>();
    hideForm();
}

void StatePlaceChooser::computeNumber()
{
    m_panel.writeDecimal();
    if (!m_panel.withinLimit(m_panel.decimalValue()))
        return;
    nombre22();
}

void StatePlaceChooser::message()
{
    m_panel.refuseAbove180();
}

void StatePlaceChooser::nombre22()
{
    m_panel.writeNumber(m_panel.decimalValue(), places::Orientation::West);
}

void StatePlaceChooser::savePlace()
{
    const int answer = msgBox(texts::AddToState, MsgInformationYesNoCancel, texts::Attention);
    if (answer == AnswerYes)
        enreg();
    else if (answer == AnswerNo)
        util();
    else
        m_returnButton->setFocus();
    collapse();
    places::recentreVertically(this);
}

void StatePlaceChooser::enreg()
{
    const QString state = m_text8->text();
    if (const db::Error error = places::addPlace(StatesFile, state, m_panel.name->text(), m_panel.number->text())) {
        m_panel.reportSaveFailure(error, state);
        return;
    }
    db::Error error;
    m_data->refresh(&error);
    m_grid->rebind();
    if (error)
        msgBox(texts::tableUnavailable(state, error.message), MsgWarning, texts::Erreur);
}

void StatePlaceChooser::util()
{
    auto *countries = Forms::get<PlaceChooser>();
    if (const db::Error error = places::addPlace(PlacesFile, UserTable, m_panel.name->text(), m_panel.number->text()))
        m_panel.reportSaveFailure(error, UserTable);
    else
        countries->selectTable(UserTable);
    // Back at the country chooser, with the user table after a save, or with
    // the table it showed before.
    countries->keepTableDuring([this] { hideForm(); });
}

} // namespace orv
