#include "places/PlaceChooser.h"

#include "places/PlaceTexts.h"
#include "places/StatePlaceChooser.h"
#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/Dialogs.h"
#include "platform/core/Settings.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace orv {

namespace texts = places::texts;

namespace {

const QString Caption = QStringLiteral("LIEU DE NAISSANCE");
const QString PlacesFile = QStringLiteral("villes.mdb");
const QString France = QStringLiteral("France");
const QString Usa = QStringLiteral("USA");
const QString UserTable = QStringLiteral("Utilisateur");
const QString Application = QStringLiteral("Velmor");
const QString Section = QStringLiteral("lieu");

// The country chooser's own lines of the design (twips); the shared ones
// come between them, in creation order.
const ControlDesign Lists[] = {
    {ControlDesign::List, "List1", nullptr, nullptr, 480, 840, 2175, 2010},
    {ControlDesign::Banner, "Label6", nullptr, "Cliquez ici pour voir les autres pays", 480, 960, 2175, 735},
    {ControlDesign::List, "List2", nullptr, nullptr, 480, 1800, 2175, 255},
};
const ControlDesign Commands[] = {
    {ControlDesign::Button, "Command2", nullptr, "Créer un lieu", 240, 3600, 1815, 375},
    {ControlDesign::Button, "Command1", nullptr, "OK", 5160, 3480, 1095, 495},
    {ControlDesign::HiddenText, "Text7", nullptr, "         ", 120, 2520, 150, 285},
    {ControlDesign::HiddenText, "Text8", nullptr, "", 120, 2880, 150, 285},
    {ControlDesign::HiddenText, "Text9", nullptr, "", 120, 3240, 150, 285},
    {ControlDesign::HiddenText, "Text11", nullptr, "0", 120, 3600, 150, 285},
};
const ControlDesign Panel[] = {
    {ControlDesign::Frame, "Frame3", "Frame2", "Orientation", 3960, 240, 2175, 615},
    {ControlDesign::Option, "Option1", "Frame3", "Est", 240, 240, 735, 255},
    {ControlDesign::Option, "Option2", "Frame3", "Ouest", 1080, 240, 855, 255},
    {ControlDesign::Button, "Command6", "Frame2", "Calcul du nombre", 1560, 1200, 1575, 375},
    {ControlDesign::Label, "Label5", "Frame2", "Nombre du lieu", 3480, 1080, 1215, 255},
    {ControlDesign::Text, "Text2", "Frame2", "", 4680, 1080, 855, 285},
    {ControlDesign::HiddenText, "Text6", "Frame2", "Text6", 120, 1080, 150, 285},
    {ControlDesign::WrapButton, "Command4", "Frame2", "         OK            Retour au calcul", 4560, 1560, 1575, 615},
};

} // namespace

PlaceChooser::PlaceChooser()
    : PlaceChooserBase(QStringLiteral("Form26"), {Caption, PlacesFile, 6645, 3240, texts::AddToCountry},
                       {Information, Lists, PlaceBoxes, Commands, PanelEntries, Panel, PanelCommands})
{
    m_text9 = m_design.get<TextBox>(QStringLiteral("Text9"));
    m_text11 = m_design.get<TextBox>(QStringLiteral("Text11"));
    // While a place is made, the boxes under the grid show its name and number.
    connect(m_panel.name, &TextBox::changed, this, [this] { m_txtlieu->setText(m_panel.name->text()); });
    connect(m_panel.number, &TextBox::changed, this, [this] { m_txtnum->setText(m_panel.number->text()); });
    for (const char *name : {"Command1", "Command2", "Command4", "Command5", "Command6"})
        m_design.look(QString::fromLatin1(name)).hoverCursor();
}

void PlaceChooser::refreshIcon()
{
    const QPixmap picture(QStringLiteral("mirasol4.ico"));
    if (!picture.isNull())
        setWindowIcon(QIcon(picture));
}

void PlaceChooser::withdraw()
{
    hideForm();
}

void PlaceChooser::keepTableDuring(const std::function<void()> &step)
{
    const bool before = m_keepTable;
    m_keepTable = true;
    step();
    m_keepTable = before;
}

// The one-entry view of a table, which becomes the current table.
void PlaceChooser::showOnly(const QString &table)
{
    m_list2->clear();
    showOneEntryView();
    m_list2->addItem(table);
}

void PlaceChooser::activateStep()
{
    if (m_keepTable)
        return;
    restore();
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
        partner<StatePlaceChooser>()->Text7()->setText(m_text9->text());
        const QString table = m_text7->text();
        showOnly(table);
        if (table == Usa)
            partner<StatePlaceChooser>()->showForm();
        if (const db::Error error = showTable(table)) {
            tableFailed(error, table);
            return;
        }
        m_text8->setText(m_text7->text());
    } else if (mode == QLatin1String("1")) {
        showOnly(France);
        m_text7->setText(France);
        m_text8->setText(m_text7->text());
        if (const db::Error error = showTable(France))
            tableFailed(error, France);
    }
}

void PlaceChooser::tableFailed(const db::Error &cause, const QString &table)
{
    // A file that fails is told as it is, once: France would fail the same
    // way, after another wait were the file locked. The window stays as it
    // is, and the next activation or list click reads the file again.
    if (db::isFileFailure(cause.code)) {
        tellTableFailure(table, cause);
        return;
    }
    m_text7->setText(France);
    showOnly(France);
    m_text8->setText(m_text7->text());
    if (const db::Error error = showTable(France)) {
        tellTableFailure(France, error);
        return;
    }
    // A remembered table that is no longer there is replaced without a word;
    // any other failure is told.
    if (cause.code != db::MissingTable)
        tellTableFailure(table, cause, France);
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
        tellTableFailure(table, error);
        return;
    }
    m_text7->setText(table);
    m_text8->setText(m_text7->text());
    setWindowTitle(texts::captionFor(Caption, table));
    if (table == Usa) {
        auto *states = partner<StatePlaceChooser>();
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

void PlaceChooser::handOverCurrent()
{
    if (m_text8->text() != Usa) {
        handOver(m_txtnum->text(), m_txtlieu->text());
        Forms::unload(this);
        return;
    }
    auto *states = partner<StatePlaceChooser>();
    states->Text7()->setText(m_text9->text());
    states->showForm();
}

void PlaceChooser::leaveAfterHandOver()
{
    hideForm();
}

void PlaceChooser::afterSave()
{
    // The boxes under the grid mirrored the panel; with a failing file they
    // go back to the first of the rows already read, without reading it.
    if (fileFailedDuringSave()) {
        m_data->moveFirst();
        return;
    }
    db::Error error;
    m_data->refresh(&error);
    m_grid->rebind();
    if (error.code == db::EmptyRequired)
        msgBox(texts::FillAllFields, MsgWarning, texts::Erreur);
    else if (error)
        tellTableFailure(m_data->recordSource(), error);
}

void PlaceChooser::enreg()
{
    storePlace(PlacesFile, m_text7->text());
}

void PlaceChooser::util()
{
    // The user table is found by its name, wherever it stands in the list.
    if (storePlace(PlacesFile, UserTable))
        selectTable(UserTable);
}

} // namespace orv
