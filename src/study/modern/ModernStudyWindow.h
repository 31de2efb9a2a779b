#pragma once

#include "platform/Form.h"

#include <QHash>

class QAction;
class QLabel;
class QPushButton;

namespace orv {

class OptionButton;
class StudyBackdrop;
class TextBox;

// The modern study window: names, birth date, time and place, the six part
// numbers and the incarnation number, the tetrakys and the letters of both
// trees. Every working value lives as text in one of its boxes, which other
// windows read and write by name.
class ModernStudyWindow : public Form {
    Q_OBJECT
public:
    ModernStudyWindow();

    // The place choosers write the place number first, then the place name.
    TextBox *txtnumlieu() const;
    TextBox *txtlieu() const;
    // Any box of the window by its name ("txtnom", "txtprénom(0)", "txtorv1", "Text9").
    TextBox *box(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);

    void loadStep() override;
    void activateStep() override;
    void unloadStep() override;

    // Named procedures of the window.
    void videNumNom();
    void mess();
    void nom();
    void prenom(int index); // 1..4

private:
    // Building, from the design tables.
    void buildControls();
    void buildNamePanel();
    void buildOptionPanel();
    void buildDateRow();
    void buildPlaceRow();
    void buildNumbersPanel();
    void buildTrees();
    void buildTetrakys();
    void buildButtons();
    void buildHiddenBoxes();
    void buildMenus();
    void buildTabOrder();
    void fitToScreen();
    void connectHandlers();
    TextBox *addBox(const QString &name, const QRect &place, bool multiLine = false);
    QLabel *addLabel(const QString &name, const QString &caption, const QRect &place);

    // Window steps.
    void newStudy();          // "Nouvelle  étude"
    void returnHome();        // " Retourner à l'accueil" and Escape
    void quitMenu();          // "&Quitter"
    void showHelp();          // "Ai&de"
    void showAbout();         // "&A propos"
    void showInstructions();  // "&Instructions"
    void optionClick();
    void clearEntries();

    // Entry boxes and the place button.
    void dateBoxChanged(const QString &box);
    void dateBoxLeft(const QString &box);
    void refuseEntry(const QString &box, const QString &message);
    void familyNameLeft();
    void nameBoxClicked(const QString &box);
    void placeNameChanged();
    void incarnationChanged();
    void choosePlace();

    // Numbers, letters and roots.
    void computeIncarnation();
    bool checkEntries();
    bool readEntries(int *day, int *month, int *year, int *hour, int *minutes, qint64 *place);
    void computeLetters();
    void showRoots();

    // Saved studies and the printed sheet.
    void saveStudy();
    void printStudy();
    void chooseExistingStudy();

    bool lettersMissing(const QString &message, int style, QWidget *focus);
    void giveFocus(QWidget *control);

    QWidget *m_client = nullptr;
    QHash<QString, TextBox *> m_boxes;
    QHash<QString, QPushButton *> m_buttons;
    QHash<QString, QLabel *> m_labels;
    OptionButton *m_optionYes = nullptr;
    OptionButton *m_optionNo = nullptr;
    StudyBackdrop *m_backdrop = nullptr;
    int m_selectedOption = -1; // neither option is selected in the design
    bool m_frameFitted = false;
};

} // namespace orv
