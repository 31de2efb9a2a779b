#pragma once

#include "study/StudyWindow.h"

#include <functional>

namespace orv {

class PlaceChooser;

// The modern study window: names, birth date, time and place, the six part
// numbers and the incarnation number, the tetrakys and the letters of both
// trees. Every working value lives as text in one of its boxes, which other
// windows read and write by name.
class ModernStudyWindow : public StudyWindow {
    Q_OBJECT
public:
    ModernStudyWindow();

    // The boxes of the chosen place: its number, then its name.
    TextBox *txtnumlieu() const;
    TextBox *txtlieu() const;

    void activateStep() override;

    // Named procedure of the window: the refusal of a day that the month
    // lacks (31 April, 30 February, 29 February of a common year), in the words given.
    void mess(const QString &message);

protected:
    void placeOnScreen() override;
    void loadCompanions() override;
    void unloadCompanions() override;
    void showStudyList() override;

private:
    // Building, from the design tables (ModernStudyLayout.cpp).
    void buildControls();
    void buildNamePanel();
    void buildDateRow();
    void buildNumbersPanel();
    void buildButtons();
    void buildTrees();
    void buildTetrakys();
    void buildHiddenBoxes();
    void buildTabOrder();

    // The place: the button, the chooser and the place it hands back (ModernStudyPlace.cpp).
    void choosePlace();
    std::function<void(const QString &, const QString &)> placeReceiver();
    PlaceChooser *placeChooser();
    void receivePlace(const QString &number, const QString &name);
    void placeNameChanged();

    // Numbers, tetrakys and letters (ModernStudyCompute.cpp).
    void computeIncarnation();
    bool checkEntries();
    bool readEntries(int *day, int *month, int *year, int *hour, int *minutes, qint64 *place);
    void computeLetters();

    bool m_frameFitted = false;
};

} // namespace orv
