#include "places/StatePlaceChooser.h"

#include "places/PlaceChooser.h"
#include "places/PlaceTexts.h"
#include "platform/Controls.h"
#include "platform/DataControl.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace orv {

namespace texts = places::texts;

namespace {

const QString Caption = QStringLiteral("U.S.A");
const QString StatesFile = QStringLiteral("usa.mdb");
const QString PlacesFile = QStringLiteral("villes.mdb");
const QString UserTable = QStringLiteral("Utilisateur");
const QString FirstState = QStringLiteral("Alabama");

// The window opens this much lower than centred, so that the top of the
// country chooser stays in view.
constexpr int BelowCountriesTwips = 330;

// The state chooser's own lines of the design (twips); the shared ones come
// between them, in creation order.
const ControlDesign Lists[] = {
    {ControlDesign::List, "List1", nullptr, nullptr, 480, 840, 2055, 2010},
    {ControlDesign::Banner, "Label6", nullptr, "Cliquez ici pour voir les autres états", 480, 960, 2055, 735},
    {ControlDesign::List, "List2", nullptr, nullptr, 480, 1800, 2055, 255},
};
const ControlDesign Commands[] = {
    {ControlDesign::Button, "Command1", nullptr, "OK", 5040, 3480, 1095, 495},
    {ControlDesign::Button, "Command2", nullptr, "Créer un lieu", 240, 3600, 1815, 375},
    {ControlDesign::Button, "Command3", nullptr, "Retour aux Pays", 2760, 3600, 1695, 375},
    {ControlDesign::HiddenText, "Text7", nullptr, "Text7", 120, 2520, 150, 285},
    {ControlDesign::HiddenText, "Text8", nullptr, "Text8", 120, 2880, 150, 285},
};
const ControlDesign Panel[] = {
    {ControlDesign::Frame, "Frame3", "Frame2", "Orientation", 4440, 240, 1335, 615},
    {ControlDesign::Option, "Option2", "Frame3", "Ouest", 240, 240, 735, 255},
    {ControlDesign::Label, "Label5", "Frame2", "Nombre du lieu", 3480, 1080, 1215, 255},
    {ControlDesign::Text, "Text2", "Frame2", "", 4680, 1080, 855, 285},
    {ControlDesign::Button, "Command6", "Frame2", "Calcul du nombre", 1560, 1200, 1575, 375},
    {ControlDesign::WrapButton, "Command4", "Frame2", "Retour au calcul Sans enregistrer", 4560, 1560, 1575, 735},
};
const ControlDesign PanelEnd[] = {
    {ControlDesign::HiddenText, "Text6", "Frame2", "", 120, 1080, 150, 285},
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
    : PlaceChooserBase(QStringLiteral("Form8"), {Caption, StatesFile, 6615, 3120, texts::AddToState},
                       {Information, Lists, PlaceBoxes, Commands, PanelEntries, Panel, PanelCommands, PanelEnd})
{
    m_design.get<OptionButton>(QStringLiteral("Option2"))->setChecked(true);
    setWindowIcon(flagIcon());
    for (size_t i = 1; i < std::size(TabOrder); ++i)
        setTabOrder(m_design.control(QString::fromUtf8(TabOrder[i - 1])),
                    m_design.control(QString::fromUtf8(TabOrder[i])));
    connect(m_design.get<QPushButton>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            &StatePlaceChooser::backToCountries);
}

void StatePlaceChooser::withdraw()
{
    // Back to the country chooser as it stands: its activation would show
    // this window again on "USA".
    partner<PlaceChooser>()->keepTableDuring([this] { hideForm(); });
}

bool StatePlaceChooser::readOrientation(places::Orientation *orientation)
{
    *orientation = places::Orientation::West;
    return true;
}

void StatePlaceChooser::activateStep()
{
    restore(BelowCountriesTwips);
    if (!databaseReady())
        return;
    QString state = m_text7->text();
    db::Error error = showTable(state);
    // No state remembered yet (or one that is gone): the first state. A file
    // that fails is told as it is, and not read again in this step.
    if (error.code == db::MissingTable) {
        state = FirstState;
        error = showTable(state);
    }
    m_list2->clear();
    m_list2->addItem(state);
    m_text8->setText(state);
    showOneEntryView();
    if (error)
        tellTableFailure(state, error);
}

void StatePlaceChooser::deactivateStep()
{
    m_list2->clear();
}

void StatePlaceChooser::chooseTable()
{
    const int row = m_list1->currentRow();
    if (row < 0)
        return;
    const QString state = m_list1->item(row)->text();
    if (const db::Error error = showTable(state)) {
        tellTableFailure(state, error);
        return;
    }
    setWindowTitle(texts::captionFor(Caption, state));
    m_text8->setText(state);
}

void StatePlaceChooser::handOverCurrent()
{
    handOver(m_txtnum->text(), m_txtlieu->text());
    partner<PlaceChooser>()->Text9()->setText(m_text8->text());
    // The country chooser goes first, so that hiding this window does not
    // bring it back (its activation would show this window again on "USA").
    Forms::unload<PlaceChooser>();
    hideForm();
}

void StatePlaceChooser::leaveAfterHandOver()
{
    Forms::unload<PlaceChooser>();
    hideForm();
}

void StatePlaceChooser::backToCountries()
{
    auto *countries = partner<PlaceChooser>();
    countries->Text11()->setText(QStringLiteral("1"));
    countries->showForm();
    hideForm();
}

void StatePlaceChooser::enreg()
{
    const QString state = m_text8->text();
    if (!storePlace(StatesFile, state))
        return;
    db::Error error;
    m_data->refresh(&error);
    m_grid->rebind();
    if (error)
        tellTableFailure(state, error);
}

void StatePlaceChooser::util()
{
    auto *countries = partner<PlaceChooser>();
    if (storePlace(PlacesFile, UserTable))
        countries->selectTable(UserTable);
    // Back at the country chooser, with the user table after a save, or with
    // the table it showed before.
    countries->keepTableDuring([this] { hideForm(); });
}

} // namespace orv
