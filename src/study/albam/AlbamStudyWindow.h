#pragma once

#include "platform/Form.h"

#include <array>

class QAction;
class QLabel;
class QPushButton;

namespace orv {

class OptionButton;
class StudyBackdrop;
class TextBox;

// The ALBAM study window: a family name, one to four first names and a birth
// date become the name, date and incarnation numbers, then the letters of the
// spheres of the tree of life and of the nodes of the matter tree, then the
// channel roots; the study is saved, listed, reopened and printed from here.
// Every working value is the text of a box, hidden boxes serving as variables.
class AlbamStudyWindow : public Form {
    Q_OBJECT
public:
    AlbamStudyWindow();

    void loadStep() override;
    void unloadStep() override;

    // Boxes that the study list and the print command read and write.
    TextBox *txtnom() const { return m_nom; }
    TextBox *txtprenom(int index) const { return m_prenom[index]; } // 0..3
    TextBox *txtjour() const { return m_jour; }
    TextBox *txtmois() const { return m_mois; }
    TextBox *txtan() const { return m_an; }
    TextBox *txtnumnom() const { return m_numnom; }
    TextBox *txtnumdat() const { return m_numdat; }
    TextBox *txtnumincarn() const { return m_numincarn; }
    TextBox *txtorv(int k) const { return m_orv[k - 1]; } // 1..11, SphereOrder
    TextBox *txtmat(int k) const { return m_mat[k - 1]; } // 1..11, MatterTreeOrder

private:
    // The stored design (AlbamStudyDesign.cpp).
    void buildDesign();
    void buildEntryControls(QWidget *client);
    void buildTrees(QWidget *client);
    void buildWorkBoxes(QWidget *client);
    void buildMenus();
    void connectHandlers();

    // Entry checks and study numbers (AlbamStudyNumbers.cpp).
    void nom();
    void prenom(int index);
    void videNumNom();
    void refuse(const QString &message, QWidget *focusTo);
    void incarnationClicked();
    void optionClicked();
    void dateChanged(TextBox *box);
    void dateLostFocus(TextBox *box);
    void refuseDate(TextBox *box, const QString &message);
    void nameBoxClicked(TextBox *box);
    void familyNameLostFocus();
    void incarnationChanged();

    // Sphere and matter-tree letters, channel roots (AlbamStudyLetters.cpp).
    void orvandelClicked();
    void rootsClicked();

    // Save and print (AlbamStudySave.cpp).
    void saveClicked();
    void printClicked();

    // Window commands.
    void chooseStudyClicked();
    void newStudyClicked();
    void instructionsClicked();
    void helpClicked();
    void aboutClicked();
    void emptyLetters();

    StudyBackdrop *m_backdrop = nullptr;
    TextBox *m_nom = nullptr;
    std::array<TextBox *, 4> m_prenom{};
    std::array<QLabel *, 4> m_prenomLabel{};
    std::array<OptionButton *, 2> m_option{};
    TextBox *m_jour = nullptr;
    TextBox *m_mois = nullptr;
    TextBox *m_an = nullptr;
    TextBox *m_numnom = nullptr;
    TextBox *m_numdat = nullptr;
    TextBox *m_numincarn = nullptr;
    QPushButton *m_command1 = nullptr; // NOMBRE D'INCARNATION
    QPushButton *m_command2 = nullptr; // ORVANDEL
    QPushButton *m_command3 = nullptr; // Voir les racines
    QPushButton *m_command4 = nullptr; // Choisir une étude existante
    QPushButton *m_command5 = nullptr; // Nouvelle étude
    QPushButton *m_command6 = nullptr; // Retourner à l'accueil
    QAction *m_save = nullptr;
    QAction *m_print = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_instructions = nullptr;
    QAction *m_help = nullptr;
    QAction *m_about = nullptr;
    // Sum boxes of the family name and of first names 1 to 4.
    std::array<TextBox *, 5> m_sums{};
    // Boxes that are emptied with the sums and serve nothing else.
    std::array<TextBox *, 10> m_spareSums{};
    std::array<TextBox *, 11> m_orv{};
    std::array<TextBox *, 11> m_mat{};
    // Work boxes of the letters: value and quotient of each sphere and node.
    std::array<TextBox *, 11> m_ovd{};
    std::array<TextBox *, 11> m_inter{};
    std::array<TextBox *, 11> m_ma{};
    std::array<TextBox *, 11> m_matinter{};
    TextBox *m_inter22 = nullptr;
    TextBox *m_matinter22 = nullptr;
};

} // namespace orv
