#pragma once

#include "platform/DataControl.h"
#include "platform/Form.h"

#include <QRect>
#include <QSize>
#include <QVector>

#include <functional>

class QPushButton;

namespace orv {

class TextBox;

// The list of the saved studies of one method: a read-only grid over the
// study table, hidden boxes bound to the record's columns, and three commands.
// "OK" copies the selected study into the study window, "Annuler" hides the
// list, "Supprimer l'étude sélectionnée" deletes the selected study once the
// user agrees.
class StudyListWindow : public Form {
    Q_OBJECT
public:
    // A hidden box bound to a column, and the study window's box it refills.
    struct Binding {
        QString box;
        QString column;
        QString ownerBox;
    };
    struct Design {
        QString formName;
        QSize client;                      // twips
        QRect grid, deleteButton, cancelButton, okButton; // twips
        QString database;
        QString recordSource;
        QVector<GridColumn> gridColumns;   // heading and field of each grid column
        QVector<Binding> bindings;         // in the order "OK" writes them
        bool okFirstInTabOrder = true;     // else the grid comes first
        std::function<Form *()> owner;     // the study window
    };

    explicit StudyListWindow(const Design &design);

    void loadStep() override;

    DataControl *data() const { return m_data; }
    // The columns that "OK" copies, each with its box here and in the study window.
    const QVector<Binding> &bindings() const { return m_design.bindings; }
    DataGrid *grid() const { return m_grid; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Reads the study table; when it cannot, the list stays empty and says why.
    void openList();
    void okClicked();
    void deleteClicked();

    Design m_design;
    DataControl *m_data = nullptr;
    DataGrid *m_grid = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_delete = nullptr;
};

} // namespace orv
