// The stored design of the ALBAM study window: every control at its design
// place in twips, built from tables.
#include "study/albam/AlbamStudyWindow.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/WindowLook.h"
#include "study/StudyBackdrop.h"

#include <QLabel>

namespace orv {

namespace {

// Labels and buttons use this face. The number boxes use Freehand.
const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QString Freehand = QStringLiteral("Freehand471 BT");

// Each picture frame, given to framePicture as left, top, width and height in twips.
const struct {
    const char *name;
    int left, top, width, height;
} Frames[] = {
    {"Image4", 1200, 4080, 2580, 3600}, {"Image5", 4740, 4080, 2568, 3600}, {"Image1", 4980, 60, 1995, 1215},
    {"Image2", 8940, 540, 1932, 1332},  {"Image3", 1080, 2220, 4155, 660},
};

// One label of the design, with its place in twips.
struct LabelDesign {
    const char *name;
    const char *caption;
    int left, top, width, height;
    double points; // 0: the window's default font
    bool bold;
    bool centred;
};

// Labels whose points are 0 keep the window's default font. The others get Times New Roman at that
// size, bold as flagged.
const LabelDesign Labels[] = {
    {"Label1", "Nom", 240, 300, 570, 255, 9.75, true, false},
    {"Label9", "Voulez-vous effectuer le calcul sur tous les prénoms ?", 5100, 180, 1815, 555, 0, false, true},
    {"Label3", "date de naissance", 240, 2340, 780, 450, 9.75, true, true},
    {"Label4", "Jour", 1380, 2460, 390, 255, 0, false, false},
    {"Label5", "Mois", 2580, 2460, 480, 255, 0, false, false},
    {"Label6", "Année", 3660, 2460, 480, 255, 0, false, false},
    {"Label10", "NOMBRES", 8940, 300, 1815, 255, 12, true, true},
    {"Label7", "Nom", 9240, 840, 495, 255, 0, false, false},
    {"Label8", "Date", 9240, 1380, 495, 255, 0, false, false},
    {"Label11", "ARBRE DE VIE", 1200, 3780, 2595, 315, 12, true, true},
    {"Label12", "ARBRE MAT", 4740, 3780, 2595, 315, 12, true, true},
};

// First names 1 to 4 and their labels.
const int FirstNameTops[4] = {660, 1020, 1380, 1740};
// Each label sits 60 twips below its first-name box for the first name (720 against 660), then 30
// below for names 2 to 4 (for example 1050 against 1020).
const int FirstNameLabelTops[4] = {720, 1050, 1410, 1770};

struct BoxDesign {
    const char *name;
    int left, top, width, height;
    int maxLength;
};
// The last field is the box's maximum length: 2 characters for day and month, 4 for the year.
const BoxDesign DateBoxes[] = {
    {"txtjour", 1800, 2460, 384, 288, 2},
    {"txtmois", 3090, 2430, 396, 312, 2},
    {"txtan", 4170, 2460, 576, 288, 4},
};

struct NumberDesign {
    const char *name;
    int left, top, width, height;
    double points;
    QRgb ground;
    const char *text;
};
// The read-only result boxes. The name and date numbers start as "0" followed by a line break, and
// the incarnation number starts as a bare "0".
const NumberDesign Numbers[] = {
    {"txtnumnom", 9840, 780, 732, 372, 9.75, 0xC0FFC0, "0\r\n"},
    {"txtnumdat", 9840, 1350, 732, 324, 9.75, 0xC0FFC0, "0\r\n"},
    {"txtnumincarn", 9720, 2340, 1032, 384, 11.25, 0xFFC0FF, "0"},
};

struct ButtonDesign {
    const char *name;
    const char *caption;
    int left, top, width, height;
    bool timesNewRoman; // Times New Roman 10.5 pt, else the default font
};

// Only the two computing buttons take Times New Roman 10.5 pt. The four command buttons keep the
// default font.
const ButtonDesign Buttons[] = {
    {"Command1", "NOMBRE D'INCARNATION", 6360, 2280, 3060, 555, true},
    {"Command2", "ORVANDEL", 8340, 3360, 1800, 690, true},
    {"Command3", "Voir les racines", 9300, 5100, 1692, 492, false},
    {"Command4", "Choisir une étude existante", 9300, 5790, 1692, 504, false},
    {"Command5", "Nouvelle étude", 9300, 6495, 1704, 516, false},
    {"Command6", "Retourner à l'accueil", 9300, 7260, 1692, 504, false},
};

// Places of the letter boxes, k = 1..11 in SphereOrder and MatterTreeOrder.
struct TreePlace {
    int orvLeft, orvTop, matLeft, matTop;
};
// Indexed by k - 1. Each matter-tree box lies 3570 twips right of its life-tree box (2250 to 5820,
// 1530 to 5100). The tops match except for node 11 (5040 against 5010).
const TreePlace TreePlaces[11] = {
    {2250, 4380, 5820, 4380}, {1530, 4770, 5100, 4770}, {2970, 4770, 6540, 4770},
    {1530, 5370, 5100, 5370}, {2970, 5370, 6540, 5370}, {2250, 5610, 5820, 5610},
    {1530, 5970, 5100, 5970}, {2970, 5970, 6540, 5970}, {2250, 6330, 5820, 6330},
    {2250, 6930, 5820, 6930}, {2250, 5040, 5820, 5010},
};

} // namespace

// The frames come first, then the entries, trees and work boxes. buildTabOrder runs last because
// it looks up by name controls that the earlier steps create. The final size is 11880 x 8310
// twips.
void AlbamStudyWindow::buildDesign()
{
    for (const auto &f : Frames)
        framePicture(QString::fromLatin1(f.name), f.left, f.top, f.width, f.height);
    buildEntryControls();
    buildTrees();
    buildWorkBoxes();
    buildTabOrder();
    resize(twips(11880), twips(8310));
}

void AlbamStudyWindow::buildEntryControls()
{
    Designer &d = design();
    // Centred labels are also aligned to the top. Uncentred labels keep the Designer's default
    // alignment.
    auto label = [&d](const LabelDesign &l) {
        Designed made = d.label(QString::fromUtf8(l.name), QString::fromUtf8(l.caption), l.left, l.top, l.width,
                                l.height);
        if (l.points > 0)
            made.font(TimesNewRoman, l.points, l.bold);
        if (l.centred)
            made.align(Qt::AlignHCenter | Qt::AlignTop);
    };
    for (const LabelDesign &l : Labels)
        label(l);

    d.textBox(QStringLiteral("txtnom"), 1140, 240, 2988, 288).ground(PaleYellow);
    // Each label reads "Prénom 1" to "Prénom 4" (i + 1). Its box is the array member txtprénom(i),
    // indexed from 0.
    for (int i = 0; i < 4; ++i) {
        d.label(arrayName(QStringLiteral("Label2"), i), QStringLiteral("Prénom %1").arg(i + 1), 240,
                FirstNameLabelTops[i], 810, 255)
            .font(TimesNewRoman, 9.75, true);
        d.textBox(arrayName(QStringLiteral("txtprénom"), i), 1140, FirstNameTops[i], 2985, 285).ground(PaleYellow);
    }

    // These are the "Oui" and "Non" option rectangles in twips, built by the shared kit, which
    // tracks which one is selected.
    buildOptions(QRect(5220, 840, 735, 315), QRect(6060, 840, 735, 315));

    for (const BoxDesign &b : DateBoxes)
        d.textBox(QString::fromLatin1(b.name), b.left, b.top, b.width, b.height).ground(PaleYellow).maxLength(b.maxLength);

    // The extra true argument makes these boxes multi-line, so the line break in their starting
    // text is kept.
    for (const NumberDesign &n : Numbers) {
        d.textBox(QString::fromLatin1(n.name), n.left, n.top, n.width, n.height, true)
            .font(Freehand, n.points)
            .align(Qt::AlignHCenter)
            .ground(QColor(n.ground))
            .readOnly()
            .text(QString::fromLatin1(n.text));
    }

    // Every button wraps its caption and shows a hover cursor. The font is the only thing that
    // differs between them.
    for (const ButtonDesign &b : Buttons) {
        Designed made = d.wrapButton(QString::fromUtf8(b.name), QString::fromUtf8(b.caption), b.left, b.top, b.width,
                                     b.height)
                            .hoverCursor();
        if (b.timesNewRoman)
            made.font(TimesNewRoman, 10.5);
    }
}

void AlbamStudyWindow::buildTrees()
{
    // Both trees get boxes 1 to 11 at their TreePlaces entry. In the life tree only k = 6 and k =
    // 11 accept typing. The matter tree keeps letterBox's read-only default.
    for (int k = 1; k <= 11; ++k) {
        const TreePlace &place = TreePlaces[k - 1];
        // Only tifereth and daath accept typing.
        const bool typing = k == 6 || k == 11;
        letterBox(QStringLiteral("txtorv%1").arg(k), place.orvLeft, place.orvTop, QColor(0xC0, 0xFF, 0xFF), HebrewFace)
            .readOnly(!typing);
        letterBox(QStringLiteral("txtmat%1").arg(k), place.matLeft, place.matTop, QColor(0xFF, 0xE0, 0xC0), HebrewFace);
    }
    // Channel lines are added only once all eleven boxes of a prefix exist, since each line joins
    // boxes prefix<k>.
    for (const QString &prefix : {QStringLiteral("txtorv"), QStringLiteral("txtmat")})
        addChannelLines(prefix);
}

void AlbamStudyWindow::buildWorkBoxes()
{
    Designer &d = design();
    // These are hidden working boxes that the window's computations read and write by name. They
    // are never shown.
    for (int n : {7, 8, 13, 17, 21, 2, 3, 5, 6, 11, 12, 15, 16, 19, 20})
        d.hiddenBox(QStringLiteral("Text%1").arg(n));
    // The value and the quotient of each sphere and node.
    for (int k = 1; k <= 11; ++k) {
        // Four hidden boxes are made per node: for k = 3 these are txtovd3, txtinter3, txtma3 and
        // txtmatinter3, which gives 44 boxes in all.
        for (const char *prefix : {"txtovd", "txtinter", "txtma", "txtmatinter"})
            d.hiddenBox(QString::fromLatin1(prefix) + QString::number(k));
    }
    // These two quotient boxes start with the text "22" rather than empty.
    d.hiddenBox(QStringLiteral("txtinter22"), QStringLiteral("22"));
    d.hiddenBox(QStringLiteral("txtmatinter22"), QStringLiteral("22"));
}

// Tab order of the design: entries, the commands, then the result boxes.
void AlbamStudyWindow::buildTabOrder()
{
    // The order is the names, the date, the commands (with Command5 before Command4) and the
    // incarnation number, then the letter boxes. txtmat7 comes before txtmat6, and "Non" comes
    // before "Oui".
    QStringList names = {QStringLiteral("txtnom")};
    for (int i = 0; i < 4; ++i)
        names << arrayName(QStringLiteral("txtprénom"), i);
    for (const char *name : {"txtjour", "txtmois", "txtan", "Command1", "Command2", "Command3", "Command5", "Command4",
                             "Command6", "txtnumincarn"})
        names << QString::fromLatin1(name);
    names += numbered(QStringLiteral("txtorv"), 10);
    for (int k : {1, 2, 3, 4, 5, 7, 6, 8, 9, 10})
        names << QStringLiteral("txtmat%1").arg(k);
    for (const char *name : {"txtorv11", "txtmat11", "Option1(1)", "Option1(0)", "txtnumnom", "txtnumdat"})
        names << QString::fromLatin1(name);
    // Each call makes names[i] follow names[i - 1], which chains the whole list in the order
    // given.
    for (int i = 1; i < names.size(); ++i)
        setTabOrder(design().control(names[i - 1]), design().control(names[i]));
}

} // namespace orv
