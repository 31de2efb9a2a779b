#pragma once

#include "study/StudyWindow.h"

namespace orv {

// The ALBAM study window: a family name, one to four first names and a birth
// date become the name, date and incarnation numbers, then the letters of the
// eleven spheres of the tree of life and of the eleven nodes of the matter
// tree, then the channel roots; the study is saved, listed, reopened and
// printed from here. Every working value is the text of a box, hidden boxes
// serving as variables.
class AlbamStudyWindow : public StudyWindow {
    Q_OBJECT
public:
    AlbamStudyWindow();

protected:
    void placeOnScreen() override;
    void loadCompanions() override;
    void unloadCompanions() override;
    void showStudyList() override;

private:
    // The stored design (AlbamStudyDesign.cpp).
    void buildDesign();
    void buildEntryControls();
    void buildTrees();
    void buildWorkBoxes();
    void buildTabOrder();

    // The study numbers (AlbamStudyNumbers.cpp).
    void incarnationClicked();

    // Sphere and matter-tree letters (AlbamStudyLetters.cpp).
    void orvandelClicked();
};

} // namespace orv
