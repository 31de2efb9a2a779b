#pragma once

#include "methods/shared/StudyMethod.h"
#include "methods/shared/StudyTexts.h"
#include "platform/Designer.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <array>

class QMenuBar;
class QPushButton;

namespace orv {

class OptionButton;
class StudyBackdrop;
class TextBox;

// A text that a step writes into a box.
struct BoxWrite {
    QString box;
    QString text;
};
// The boxes emptied, or set to "0", in the order given.
QVector<BoxWrite> emptied(const QStringList &boxes);
QVector<BoxWrite> zeroed(const QStringList &boxes);
// prefix1 .. prefixN ("txttet1" .. "txttet10").
QStringList numbered(const QString &prefix, int count);

// A date or time entry box: a change resets its part number and the
// incarnation number; once full, the focus moves on while `next` is empty
// (always when `next` is empty text). Leaving it checks its range.
struct EntryRule {
    const char *box;
    const char *numberBox;
    int fullLength;
    const char *next;
    const char *focusTo;
};

// A channel that a window draws one pixel wide instead of two: channel
// `channel` (1..22) of the tree whose letter boxes are named prefix<k>.
struct ThinChannel {
    QString prefix;
    int channel;
};

// What a method's window makes of the shared kit: its design names, the lists
// its steps go through, and what the user is told of a save. The method's own
// facts (letters, channels, study record, sheet, help) come with its
// descriptor; the windows differ in nothing else that the kit does.
struct StudyWindowDesign {
    QString formName;
    QString caption;
    QSize client;                   // twips, the least client area
    QString backdrop;               // the background picture's name
    QPixmap (*background)() = nullptr; // and the picture
    QStringList fileDividers;       // the two divider lines of "&Fichier"
    QStringList instructions;       // the sentences of "&Instructions"
    QString firstNameLabels;        // the label array of the first names
    QStringList nameSums;           // sum boxes of the family name and of first names 1 to 4
    QStringList videNumNomBoxes;    // what the name reset empties, in order
    QVector<EntryRule> entryRules;
    QVector<ThinChannel> thinChannels; // the channel lines one pixel wide
    QString incarnationButton;      // enabled by a new study, disabled by reopening one
    QString lettersButton;          // takes the focus once an incarnation number is there
    QString rootsRefusalFocus;      // takes the focus when the roots are asked for too early
    bool optionStepOnChangeOnly = false; // else every click of an option runs its step
    QVector<BoxWrite> newStudy;     // "Nouvelle étude"
    QVector<BoxWrite> chooseStudy;  // before the study list opens
    QVector<BoxWrite> unload;       // the unload step, before the other windows go
    // What the user is told once the study is saved.
    QString savedNotice;
};

// The study-window kit that the ALBAM and the modern windows share: the
// window frame with its parchment and menus, one table that reaches every
// control by its name, the entry checks, the name sums, the first-name
// option, the new, reopen and unload steps, the roots handed to the
// interpretation window, the save flow and the print command. Each window
// builds its own design into the kit and keeps its own computations.
class StudyWindow : public Form {
    Q_OBJECT
public:
    // Any control of the window by its name ("txtnom", "txtprénom(0)", "Text9",
    // "Command3"); a name the window does not have stops the program, naming
    // it (see Designer).
    TextBox *box(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);

    // The study as the window shows it, for the print command and the documents.
    study::StudyTexts studyTexts() const;

    void loadStep() override;
    void unloadStep() override;

    // Named procedures of both windows: the name reset, the family-name sum
    // and the sum of first name n (1..4), added to what its sum box holds.
    void videNumNom();
    void nom();
    void prenom(int n);

protected:
    StudyWindow(const study::Method &method, const StudyWindowDesign &design);

    const study::Method &method() const { return m_method; }

    // Building.
    Designer &design() { return m_design; }
    StudyBackdrop *backdrop() const { return m_backdrop; }
    void framePicture(const QString &name, int left, int top, int width, int height);
    void buildOptions(const QRect &yes, const QRect &no); // twips
    // A letter box of a tree: 492 x 492 twips, 14.25 points, centred, read-only.
    Designed letterBox(const QString &name, int left, int top, const QColor &colour, const QString &face);
    // The method's channel lines between the letter boxes prefix<k> of one
    // tree, in channel order, two pixels wide but for the design's thin
    // channels; a channel drawn through a third box is two lines.
    void addChannelLines(const QString &prefix);
    // Connects the entry boxes, the options and the incarnation box, and
    // looks up every name of the window design, so that a misspelt one
    // stops the program as the window is built; the window calls it once its
    // design is built.
    void connectEntries();

    // What the windows do their own way.
    virtual void placeOnScreen() = 0;
    virtual void loadCompanions() = 0;
    virtual void unloadCompanions() = 0;
    virtual void showStudyList() = 0;

    // Commands that both windows have.
    void newStudy();
    void chooseStudy();
    void returnHome();
    void showRoots();
    void saveStudy();
    void printStudy();

    // Beep, a message titled "INFORMATION", and the focus to a control.
    void refuse(const QString &message, QWidget *focusTo, int style = MsgWarning);
    // A refused entry is emptied, which runs its change step, and gets the focus back.
    void refuseEntry(const QString &box, const QString &message);
    // The message that refuses a date the calendar does not hold, told by the
    // day its month lacks; empty for a date that exists, and for a day, month
    // or year that is no whole number in its range, which other checks judge.
    static QString dateRefusal(double day, double month, double year);
    void giveFocus(QWidget *control);
    // The name reset, the sums of the family name and first name 1, and of
    // first names 2 to 4 under "Oui"; then the total of the five sums.
    double sumNames();

private:
    void checkDesignNames() const;
    // The guard of the commands that need the letters: only the first sphere
    // letter tells whether they were computed. True once the user was told.
    bool lettersMissing(const QString &message, int style, QWidget *focusTo);
    bool allFirstNames() const;
    QStringList texts(const QStringList &boxes) const;
    void writeAll(const QVector<BoxWrite> &writes);
    QMenuBar *buildMenus();
    void entryChanged(const EntryRule &rule);
    void entryLeft(const EntryRule &rule);
    void nameBoxClicked(const QString &box);
    void familyNameLeft();
    void optionClicked();
    void incarnationChanged();

    const study::Method &m_method;
    StudyWindowDesign m_windowDesign;
    QWidget *m_client = nullptr;
    StudyBackdrop *m_backdrop = nullptr;
    Designer m_design{nullptr};
    std::array<OptionButton *, 2> m_options{};
    int m_selectedOption = -1; // neither option is selected in the design
};

} // namespace orv
