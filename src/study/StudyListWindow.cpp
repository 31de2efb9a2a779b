#include "study/StudyListWindow.h"

#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/Dialogs.h"
#include "platform/HoverCursor.h"
#include "platform/WindowLook.h"
#include "study/StudyFailureTexts.h"

#include <QKeyEvent>

namespace orv {

namespace {
QRect designRect(const QRect &twipsDesign)
{
    return twipsRect(twipsDesign.x(), twipsDesign.y(), twipsDesign.width(), twipsDesign.height());
}
} // namespace

StudyListWindow::StudyListWindow(const Design &design)
    : Form(design.formName)
    , m_design(design)
{
    setWindowTitle(QStringLiteral("Études existantes"));
    setFixedSize(twips(design.client.width()), twips(design.client.height()));
    setWindowLook(this);

    m_data = new DataControl(this, QStringLiteral("Data1"));
    m_data->setDatabaseName(design.database);
    m_data->setRecordSource(design.recordSource);

    m_grid = new DataGrid(this, QStringLiteral("DBGrid1"), m_data, design.gridColumns);
    m_grid->setGeometry(designRect(design.grid));
    QPalette gp = m_grid->palette();
    gp.setColor(QPalette::Base, PaleYellow);
    gp.setColor(QPalette::Text, Qt::black);
    m_grid->setPalette(gp);

    m_delete = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Supprimer l'étude sélectionnée"));
    m_delete->setGeometry(designRect(design.deleteButton));
    m_cancel = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Annuler"));
    m_cancel->setGeometry(designRect(design.cancelButton));
    m_ok = makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    m_ok->setGeometry(designRect(design.okButton));
    m_ok->setDefault(true);
    for (QPushButton *b : {m_ok, m_cancel, m_delete})
        installHoverCursor(b);

    for (const Binding &b : design.bindings)
        m_data->bind(TextBox::hiddenValue(this, b.box), b.column);

    if (design.okFirstInTabOrder) {
        setTabOrder(m_ok, m_cancel);
        setTabOrder(m_cancel, m_grid);
        setTabOrder(m_grid, m_delete);
    } else {
        setTabOrder(m_grid, m_ok);
        setTabOrder(m_ok, m_cancel);
        setTabOrder(m_cancel, m_delete);
    }
    (design.okFirstInTabOrder ? static_cast<QWidget *>(m_ok) : m_grid)->setFocus();

    connect(m_ok, &QPushButton::clicked, this, &StudyListWindow::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &StudyListWindow::hideForm);
    connect(m_delete, &QPushButton::clicked, this, &StudyListWindow::deleteClicked);
    connect(m_data, &DataControl::readFailed, this, [](const db::Error &error) {
        msgBox(QStringLiteral("Des études de la liste ne peuvent pas être lues pour le moment. %1 Elles "
                              "s'afficheront dès que le fichier pourra être lu.")
                   .arg(study::texts::databaseFailure(error)),
               MsgWarning, QStringLiteral("ERREUR"));
    });
}

void StudyListWindow::loadStep()
{
    centre();
    openList();
}

void StudyListWindow::openList()
{
    db::Error error;
    if (!m_data->refresh(&error)) {
        // The list stays usable and empty; the study window goes on without it.
        msgBox(QStringLiteral("La liste des études ne peut pas être lue. %1 Vous pouvez continuer l'étude, "
                              "mais les études enregistrées ne seront pas affichées.")
                   .arg(study::texts::databaseFailure(error)),
               MsgWarning, QStringLiteral("ERREUR"));
    }
}

// "OK" is the window's default button: Enter anywhere in the list presses it,
// unless another button has the focus, which Enter then presses. Qt gives
// default buttons this behaviour in dialogs only.
void StudyListWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        Form::keyPressEvent(event);
        return;
    }
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    (focused && focused->isEnabled() ? focused : m_ok)->click();
}

void StudyListWindow::okClicked()
{
    // A study the file would not give (the user was told why) is not copied as empty boxes.
    if (m_data->currentRowUnread())
        return;
    // On an empty list there is no study to copy: the list only hides.
    if (m_data->currentRow() >= 0) {
        // Every box is found before any is written: a study is copied whole or not at all.
        Form *owner = m_design.owner();
        QVector<QPair<TextBox *, TextBox *>> copies;
        for (const Binding &b : m_design.bindings) {
            auto *from = findChild<TextBox *>(b.box);
            auto *to = owner->findChild<TextBox *>(b.ownerBox);
            if (!from || !to) {
                msgBox(QStringLiteral("L'étude sélectionnée ne peut pas être recopiée : la case « %1 » de la "
                                      "colonne « %2 » est introuvable.")
                           .arg(from ? b.ownerBox : b.box, b.column),
                       MsgWarning, QStringLiteral("ERREUR"));
                return;
            }
            copies.append(qMakePair(from, to));
        }
        for (const auto &copy : copies)
            copy.second->setText(copy.first->text());
    }
    hideForm();
}

void StudyListWindow::deleteClicked()
{
    if (m_data->currentRow() < 0) {
        msgBox(QStringLiteral("Il n'y a aucune étude à supprimer."), MsgInformation,
               QStringLiteral("Suppression de l'étude"));
        return;
    }
    const int answer = msgBox(QStringLiteral("ATTENTION!!! L'étude sélectionnée va être supprimée définitivement "
                                             "de votre ordinateur."),
                              MsgWarningOkCancel, QStringLiteral("Suppression de l'étude"));
    if (answer != AnswerOk) {
        m_grid->setFocus();
        return;
    }
    // Only the study the list shows is deleted: another copy of the program
    // may have deleted it and stored another in its place meanwhile.
    QStringList shown;
    for (const GridColumn &column : m_design.gridColumns)
        shown << column.field;
    db::Error error;
    if (m_data->deleteCurrent(&error, shown))
        return;
    if (error.code == db::RowChanged) {
        msgBox(QStringLiteral("L'étude sélectionnée a été supprimée ou modifiée entre-temps par un autre programme : "
                              "elle n'a pas été supprimée. La liste montre maintenant les études enregistrées."),
               MsgWarning, QStringLiteral("Suppression de l'étude"));
        m_data->refresh(&error);
        return;
    }
    QString failure = QStringLiteral("L'étude n'a pas pu être supprimée de la base « %1 ». %2")
                          .arg(m_design.database, study::texts::databaseFailure(error));
    // The list still reads the file it opened, which is no longer the one
    // under that name: it opens the file now there.
    if (error.code == db::FileReplaced)
        failure += QStringLiteral(" La liste doit donc être ouverte de nouveau : elle montre maintenant les études de "
                                  "ce fichier.");
    msgBox(failure, MsgWarning, QStringLiteral("ERREUR"));
    if (error.code == db::FileReplaced) {
        m_data->close();
        openList();
    }
}

} // namespace orv
