// The controls of the modern study window, built from the design tables.
#include "study/modern/ModernStudyWindow.h"

#include "platform/Controls.h"
#include "platform/WindowLook.h"
#include "study/StudyBackdrop.h"

#include <QLabel>

namespace orv {

namespace {
// Face names handed to the designer: Times New Roman for labels and captions, Freehand for the
// number boxes.
const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QString Freehand = QStringLiteral("Freehand471 BT");
// The pale green ground shared by the number panel boxes and the tetrakys cells.
const QColor NumberColour(192, 255, 192);

// A rectangle in design units (the twips named below), given as left, top, width and height.
struct Place {
    int x, y, w, h;
};

// The framed panels behind the controls; each entry becomes one frame picture at its place.
const struct {
    const char *name;
    Place place;
} Frames[] = {
    {"Image2", {7680, 720, 3375, 1455}}, {"Image3", {5040, 120, 2175, 1335}}, {"Image4", {1080, 1920, 5292, 540}},
    {"Image5", {1140, 2700, 4575, 840}}, {"Image6", {540, 4080, 2700, 3600}}, {"Image7", {3960, 4080, 2628, 3600}},
    {"Image8", {7260, 4980, 2295, 2025}},
};

// First names 1 to 4; the label of the second is narrower.
const int FirstNameRows[4] = {540, 900, 1200, 1500};

// labelX is the left edge of a small caption. The caption's width is not stored; it runs from
// labelX up to the box's left edge.
struct DateBox {
    const char *box;
    const char *label;
    const char *caption;
    int labelX;
    Place place;
    // The longest text the box accepts: two digits, or four for the year.
    int maxLength;
};

// The date and time row; the small labels stand at y 2160.
const DateBox DateRow[] = {
    {"txtjour", "Label5", "Jour", 1245, {1620, 2085, 372, 288}, 2},
    {"txtmois", "Label6", "Mois", 2100, {2520, 2085, 372, 288}, 2},
    {"txtan", "Label7", "Année", 3000, {3540, 2100, 555, 285}, 4},
    {"txtheur", "Label9", "heure", 4200, {4680, 2115, 372, 288}, 2},
    {"txtmin", "Label10", "minutes", 5100, {5700, 2115, 372, 288}, 2},
};

// Every number box is 612 wide, so only the position and the height vary.
struct NumberBox {
    const char *box;
    const char *label;
    const char *caption;
    int x, y, height;
    // The text the box shows before any computation.
    const char *initial;
};

// The "NOMBRES" panel; each label stands 600 twips left of its box, 60 below its top.
const NumberBox NumberPanel[] = {
    {"txtnumnom", "Label11", "Nom", 8640, 960, 315, "0"},
    {"txtnumjour", "Label12", "Jour", 8640, 1320, 288, "0\r\n"},
    {"txtnummois", "Label13", "Mois", 8640, 1680, 288, "0"},
    {"txtnuman", "Label14", "Année", 10080, 960, 288, "0"},
    {"txtnumheur", "Label15", "Heure", 10080, 1320, 288, "0"},
    {"txtnumlieu", "Label16", "Lieu", 10080, 1680, 288, "0"},
};

// Letter box k of each tree (top-left corners).
const QPoint TreeOfLifeBoxes[10] = {{1620, 4365}, {900, 4725}, {2340, 4725}, {900, 5325}, {2340, 5325},
                                    {1620, 5565}, {900, 5925}, {2340, 5925}, {1620, 6285}, {1620, 6885}};
// The matter tree repeats the tree of life shifted 3420 to the right, for example 1620 becomes
// 5040, with slightly different heights.
const QPoint MatterTreeBoxes[10] = {{5040, 4380}, {4320, 4710}, {5760, 4710}, {4320, 5310}, {5760, 5310},
                                    {5040, 5550}, {4320, 5910}, {5760, 5910}, {5040, 6270}, {5040, 6870}};

// Tetrakys cell n at index n - 1.
const QPoint TetrakysCellsAt[10] = {{7545, 6390}, {8025, 6390}, {8505, 6390}, {8985, 6390}, {7785, 6030},
                                    {8265, 6030}, {8745, 6030}, {8025, 5670}, {8505, 5670}, {8265, 5310}};
// The triangle's outline, the line 8-9, then the centre cell to each of the others.
const QPair<int, int> TetrakysLines[19] = {{10, 8}, {8, 5}, {5, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 7},
                                           {7, 9},  {9, 10}, {8, 9}, {6, 1}, {6, 2}, {6, 3}, {6, 4},
                                           {6, 5},  {6, 7}, {6, 8}, {6, 9}, {6, 10}};

// largeFont sets the caption in Times New Roman 10.5; the other buttons keep the designer's
// default face.
struct ButtonDesign {
    const char *name;
    const char *caption;
    Place place;
    bool largeFont;
};

// Command8 is the place button. Command3 and Command5 are the two large calculation buttons that
// the entry steps hand the focus to.
const ButtonDesign Buttons[] = {
    {"Command8", "   Sélectionner            un lieu ", {1365, 2880, 1332, 468}, false},
    {"Command3", "      NOMBRE D'INCARNATION", {7620, 2520, 2076, 636}, true},
    {"Command5", "ORVANDEL", {7380, 3480, 2070, 675}, true},
    {"Command4", "Voir les racines", {10140, 4020, 1485, 495}, false},
    {"Command7", "Choisir une étude  existante", {10140, 4620, 1485, 690}, false},
    {"Command2", "Nouvelle  étude", {10140, 5415, 1470, 552}, false},
    {"Command6", " Retourner à l'accueil", {10140, 6180, 1464, 624}, false},
};

// The labels of this window are drawn over the parchment.
Designed label(Designer &d, const QString &name, const QString &caption, const Place &p)
{
    // Transparent, so the parchment shows through behind each caption.
    return d.label(name, caption, p.x, p.y, p.w, p.h).transparent();
}
} // namespace

// The frames are made first, before the controls that stand on them. The tab order comes last
// because it looks up every control built before it by name.
void ModernStudyWindow::buildControls()
{
    for (const auto &f : Frames)
        framePicture(QString::fromLatin1(f.name), f.place.x, f.place.y, f.place.w, f.place.h);
    buildNamePanel();
    buildDateRow();
    buildNumbersPanel();
    buildButtons();
    buildTrees();
    buildTetrakys();
    buildHiddenBoxes();
    buildTabOrder();
}

void ModernStudyWindow::buildNamePanel()
{
    Designer &d = design();
    // The family name shares the top row at y 120; the four first names follow at the rows of
    // FirstNameRows.
    label(d, QStringLiteral("Label1"), QStringLiteral("Nom "), {555, 120, 495, 255}).font(TimesNewRoman, 9.75, true);
    d.textBox(QStringLiteral("txtnom"), 1260, 120, 3636, 288).ground(PaleYellow);
    for (int i = 0; i < 4; ++i) {
        // "Prénom 2" is designed narrower than the others, too narrow for its caption.
        label(d, arrayName(QStringLiteral("label3"), i), QStringLiteral("Prénom %1").arg(i + 1),
              {420, FirstNameRows[i], i == 1 ? 795 : 855, 255})
            .font(TimesNewRoman, 9.75, true)
            .oneLine();
        // Box i holds first name i + 1.
        d.textBox(arrayName(QStringLiteral("txtprénom"), i), 1260, FirstNameRows[i], 3612, 288).ground(PaleYellow);
    }
    label(d, QStringLiteral("Label8"), QStringLiteral("Voulez-vous effectuer le calcul sur tous les prénoms ?"),
          {5400, 240, 1575, 675})
        .align(Qt::AlignHCenter | Qt::AlignTop);
    // Two side-by-side rectangles for the answers to the question of Label8.
    buildOptions(QRect(5400, 1020, 735, 255), QRect(6240, 1020, 735, 255));
}

void ModernStudyWindow::buildDateRow()
{
    Designer &d = design();
    label(d, QStringLiteral("Label4"), QStringLiteral("Date de naissance"), {180, 2040, 855, 495})
        .font(TimesNewRoman, 9.75, true)
        .align(Qt::AlignCenter);
    for (const DateBox &b : DateRow) {
        // The caption fills the gap up to its box. For the day: from 1245 to the box at 1620, a
        // width of 375.
        label(d, QString::fromLatin1(b.label), QString::fromUtf8(b.caption), {b.labelX, 2160, b.place.x - b.labelX, 255});
        d.textBox(QString::fromLatin1(b.box), b.place.x, b.place.y, b.place.w, b.place.h)
            .ground(PaleYellow)
            .maxLength(b.maxLength);
    }
    label(d, QStringLiteral("Label2"), QStringLiteral("   Lieu de naissance"), {240, 2940, 855, 495})
        .font(TimesNewRoman, 9.75, true);
    // The place chooser alone writes the place.
    d.textBox(QStringLiteral("txtlieu"), 2805, 3015, 2688, 288).ground(WindowGrey).readOnly();
    // Disabled as well as read-only, so the box takes neither typing nor the focus.
    txtlieu()->setEnabled(false);
}

void ModernStudyWindow::buildNumbersPanel()
{
    Designer &d = design();
    label(d, QStringLiteral("Label20"), QStringLiteral("NOMBRES"), {7680, 420, 3375, 315})
        .font(TimesNewRoman, 12, true)
        .align(Qt::AlignCenter);
    for (const NumberBox &n : NumberPanel) {
        // Each label stands 600 wide to the left of its box and 60 lower. For txtnumnom at (8640,
        // 960), the label spans 8040 to 8640 at y 1020.
        label(d, QString::fromLatin1(n.label), QString::fromUtf8(n.caption), {n.x - 600, n.y + 60, 600, 255});
        d.textBox(QString::fromLatin1(n.box), n.x, n.y, 612, n.height, true)
            .font(Freehand, 9.75)
            .ground(NumberColour)
            .align(Qt::AlignCenter)
            .readOnly()
            .text(QString::fromLatin1(n.initial));
    }
    // The incarnation box is wider and taller than the six part numbers, with a larger face and a
    // lavender ground.
    d.textBox(QStringLiteral("txtnumincarn"), 10080, 2580, 972, 390, true)
        .font(Freehand, 11.25)
        .ground(QColor(192, 192, 255))
        .align(Qt::AlignCenter)
        .readOnly()
        .text(QStringLiteral("0\r\n"));
}

void ModernStudyWindow::buildButtons()
{
    for (const ButtonDesign &b : Buttons) {
        Designed made = design()
                            .wrapButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), b.place.x,
                                        b.place.y, b.place.w, b.place.h)
                            .hoverCursor();
        // The larger face is applied after creation, on the handle the designer returns; only
        // Command3 and Command5 have largeFont set.
        if (b.largeFont)
            made.font(TimesNewRoman, 10.5);
    }
}

void ModernStudyWindow::buildTrees()
{
    struct Tree {
        const char *heading, *caption;
        Place headingPlace;
        const char *prefix;
        const QPoint *at;
        QColor colour;
    };
    // Each tree has its heading, its box prefix, its table of positions and its own ground colour,
    // cyan or peach.
    const Tree trees[2] = {
        {"Label17", "ARBRE DE VIE", {600, 3780, 2535, 315}, "txtorv", TreeOfLifeBoxes, QColor(192, 255, 255)},
        {"Label18", "ARBRE MAT", {4020, 3780, 2595, 315}, "txtmat", MatterTreeBoxes, QColor(255, 224, 192)},
    };
    for (const Tree &tree : trees) {
        label(design(), QString::fromLatin1(tree.heading), QString::fromLatin1(tree.caption), tree.headingPlace)
            .font(TimesNewRoman, 12, true)
            .align(Qt::AlignCenter);
        for (int k = 1; k <= 10; ++k) {
            // The position tables are zero-based, so box k takes entry k - 1.
            const QPoint at = tree.at[k - 1];
            // Designed in a Latin face; the load step switches the letters to the Hebrew face.
            letterBox(QString::fromLatin1(tree.prefix) + QString::number(k), at.x(), at.y(), tree.colour,
                      TimesNewRoman);
        }
        // Called once all ten letter boxes of this tree exist.
        addChannelLines(QString::fromLatin1(tree.prefix));
    }
}

void ModernStudyWindow::buildTetrakys()
{
    label(design(), QStringLiteral("Label19"), QStringLiteral("TETRAKYS"), {7260, 4680, 2295, 315})
        .font(TimesNewRoman, 12, true)
        .align(Qt::AlignCenter);
    // The cells are kept in order, so a TetrakysLines pair (a, b) joins cells[a - 1] and cells[b -
    // 1]. For example, {10, 8} joins the top cell at (8265, 5310) to cell 8 at (8025, 5670).
    QVector<TextBox *> cells;
    for (int n = 1; n <= 10; ++n) {
        const QPoint at = TetrakysCellsAt[n - 1];
        // Cells 1 and 2 are inked black and the other eight dark blue.
        cells.append(design()
                         .textBox(QStringLiteral("txttet%1").arg(n), at.x(), at.y(), 252, 288, true)
                         .ground(NumberColour)
                         .align(Qt::AlignCenter)
                         .readOnly()
                         .ink(n <= 2 ? QColor(0, 0, 0) : QColor(0, 0, 192))
                         .as<TextBox>());
    }
    // All 19 lines go on the backdrop, each 1 wide.
    for (const auto &l : TetrakysLines)
        backdrop()->addLine(cells[l.first - 1], cells[l.second - 1], 1);
}

void ModernStudyWindow::buildHiddenBoxes()
{
    // Text1 to Text23 without Text11: 22 hidden boxes that serve as working variables.
    for (int n = 1; n <= 23; ++n) {
        if (n != 11)
            design().hiddenBox(QStringLiteral("Text%1").arg(n));
    }
    // The value boxes run to 11 and the quotient boxes to 10. The letter computation fills indexes
    // 1 to 10 of each.
    for (int k = 1; k <= 11; ++k) {
        design().hiddenBox(QStringLiteral("txtovd%1").arg(k));
        design().hiddenBox(QStringLiteral("txtma%1").arg(k));
    }
    for (int k = 1; k <= 10; ++k) {
        design().hiddenBox(QStringLiteral("txtinter%1").arg(k));
        design().hiddenBox(QStringLiteral("txtmatinter%1").arg(k));
    }
    // The value that the reduction to 1..22 puts in place of a remainder of 0.
    design().hiddenBox(QStringLiteral("txtinter22"), QStringLiteral("22"));
    design().hiddenBox(QStringLiteral("txtmatinter22"), QStringLiteral("22"));
}

void ModernStudyWindow::buildTabOrder()
{
    // After the entries and buttons, the chain runs through txtlieu, the letter boxes of both
    // trees, the ten tetrakys cells, the incarnation, the six part numbers and the two options.
    QStringList chain = {QStringLiteral("txtnom")};
    for (int i = 0; i < 4; ++i)
        chain << arrayName(QStringLiteral("txtprénom"), i);
    for (const char *name : {"txtjour", "txtmois", "txtan", "txtheur", "txtmin", "Command8", "Command3", "Command5",
                             "Command4", "Command2", "Command7", "Command6", "txtlieu"})
        chain << QString::fromLatin1(name);
    chain += study::letterBoxes(method().letterCount).both() + numbered(QStringLiteral("txttet"), 10);
    chain << QStringLiteral("txtnumincarn");
    for (const NumberBox &n : NumberPanel)
        chain << QString::fromLatin1(n.box);
    chain << QStringLiteral("Option1(0)") << QStringLiteral("Option1(1)");
    // Consecutive pairs build the whole chain: each call places the second control directly after
    // the first.
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(design().control(chain[i - 1]), design().control(chain[i]));
}

} // namespace orv
