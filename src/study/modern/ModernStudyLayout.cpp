// The controls of the modern study window, built from the design tables.
#include "study/modern/ModernStudyWindow.h"

#include "platform/Controls.h"
#include "platform/HoverCursor.h"
#include "platform/CaptionButton.h"
#include "study/StudyBackdrop.h"
#include "study/StudyPictures.h"
#include "study/StudyWindowParts.h"
#include "study/modern/core/ModernChannelTable.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace orv {

namespace {
const QColor EntryColour(255, 255, 192);
const QColor NumberColour(192, 255, 192);

QFont labelFont() { return designFont(QStringLiteral("Times New Roman"), 9.75, true); }
QFont headingFont() { return designFont(QStringLiteral("Times New Roman"), 12, true); }

struct Place {
    int x, y, w, h;
};

struct DateBox {
    const char *box;
    const char *label;
    const char *caption;
    int labelX;
    Place place;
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

struct NumberBox {
    const char *box;
    const char *label;
    const char *caption;
    int x, y, height;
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
const QPoint MatterTreeBoxes[10] = {{5040, 4380}, {4320, 4710}, {5760, 4710}, {4320, 5310}, {5760, 5310},
                                    {5040, 5550}, {4320, 5910}, {5760, 5910}, {5040, 6270}, {5040, 6870}};

// Tetrakys cell n at index n - 1.
const QPoint TetrakysCellsAt[10] = {{7545, 6390}, {8025, 6390}, {8505, 6390}, {8985, 6390}, {7785, 6030},
                                    {8265, 6030}, {8745, 6030}, {8025, 5670}, {8505, 5670}, {8265, 5310}};
// The triangle's outline, the line 8-9, then the centre cell to each of the others.
const QPair<int, int> TetrakysLines[19] = {{10, 8}, {8, 5}, {5, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 7},
                                           {7, 9},  {9, 10}, {8, 9}, {6, 1}, {6, 2}, {6, 3}, {6, 4},
                                           {6, 5},  {6, 7}, {6, 8}, {6, 9}, {6, 10}};

struct ButtonDesign {
    const char *name;
    const char *caption;
    Place place;
    bool largeFont;
};

const ButtonDesign Buttons[] = {
    {"Command8", "   Sélectionner            un lieu ", {1365, 2880, 1332, 468}, false},
    {"Command3", "      NOMBRE D'INCARNATION", {7620, 2520, 2076, 636}, true},
    {"Command5", "ORVANDEL", {7380, 3480, 2070, 675}, true},
    {"Command4", "Voir les racines", {10140, 4020, 1485, 495}, false},
    {"Command7", "Choisir une étude  existante", {10140, 4620, 1485, 690}, false},
    {"Command2", "Nouvelle  étude", {10140, 5415, 1470, 552}, false},
    {"Command6", " Retourner à l'accueil", {10140, 6180, 1464, 624}, false},
};

QRect rectOf(const Place &p) { return twipsRect(p.x, p.y, p.w, p.h); }
} // namespace

TextBox *ModernStudyWindow::addBox(const QString &name, const QRect &place, bool multiLine)
{
    auto *box = new TextBox(m_client, name, multiLine);
    box->setGeometry(place);
    m_boxes.insert(name, box);
    return box;
}

QLabel *ModernStudyWindow::addLabel(const QString &name, const QString &caption, const QRect &place)
{
    QLabel *label = makeLabel(m_client, name, caption);
    label->setGeometry(place);
    label->setAttribute(Qt::WA_TranslucentBackground);
    m_labels.insert(name, label);
    return label;
}

void ModernStudyWindow::buildControls()
{
    setWindowTitle(QStringLiteral("ORVANDEL - Méthode Moderne"));
    setWindowIcon(QIcon(modernStudyIcon()));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setMinimumSize(twips(11745), twips(7995));
    layout->addWidget(m_client);
    buildMenus();
    layout->setMenuBar(findChild<QMenuBar *>(QStringLiteral("menu")));

    // Image1, the parchment, lies behind every other control with the drawn
    // lines of the trees and the tetrakys on it.
    m_backdrop = new StudyBackdrop(m_client, QStringLiteral("Image1"));
    const struct {
        const char *name;
        Place place;
    } frames[] = {
        {"Image2", {7680, 720, 3375, 1455}}, {"Image3", {5040, 120, 2175, 1335}},
        {"Image4", {1080, 1920, 5292, 540}}, {"Image5", {1140, 2700, 4575, 840}},
        {"Image6", {540, 4080, 2700, 3600}}, {"Image7", {3960, 4080, 2628, 3600}},
        {"Image8", {7260, 4980, 2295, 2025}},
    };
    for (const auto &f : frames)
        new FramePicture(m_client, QString::fromLatin1(f.name), rectOf(f.place));

    buildNamePanel();
    buildOptionPanel();
    buildDateRow();
    buildPlaceRow();
    buildNumbersPanel();
    buildButtons();
    buildTrees();
    buildTetrakys();
    buildHiddenBoxes();
    buildTabOrder();
}

void ModernStudyWindow::buildNamePanel()
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("Nom "), twipsRect(555, 120, 495, 255))->setFont(labelFont());
    addBox(QStringLiteral("txtnom"), twipsRect(1260, 120, 3636, 288))->setBackground(EntryColour);
    const int rows[4] = {540, 900, 1200, 1500};
    for (int i = 0; i < 4; ++i) {
        QLabel *label = addLabel(arrayName(QStringLiteral("label3"), i), QStringLiteral("Prénom %1").arg(i + 1),
                                 twipsRect(420, rows[i], i == 1 ? 795 : 855, 255));
        label->setFont(labelFont());
        addBox(arrayName(QStringLiteral("txtprénom"), i), twipsRect(1260, rows[i], 3612, 288))
            ->setBackground(EntryColour);
    }
}

void ModernStudyWindow::buildOptionPanel()
{
    addLabel(QStringLiteral("Label8"), QStringLiteral("Voulez-vous effectuer le calcul sur tous les prénoms ?"),
             twipsRect(5400, 240, 1575, 675))
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_optionYes = new OptionButton(m_client, arrayName(QStringLiteral("Option1"), 0), QStringLiteral("Oui"));
    m_optionYes->setGeometry(twipsRect(5400, 1020, 735, 255));
    m_optionNo = new OptionButton(m_client, arrayName(QStringLiteral("Option1"), 1), QStringLiteral("Non"));
    m_optionNo->setGeometry(twipsRect(6240, 1020, 735, 255));
    const QColor colours[2] = {QColor(192, 255, 192), QColor(255, 192, 192)};
    OptionButton *options[2] = {m_optionYes, m_optionNo};
    for (int i = 0; i < 2; ++i) {
        QPalette p = options[i]->palette();
        p.setColor(QPalette::Window, colours[i]);
        options[i]->setPalette(p);
        options[i]->setAutoFillBackground(true);
    }
}

void ModernStudyWindow::buildDateRow()
{
    QLabel *heading = addLabel(QStringLiteral("Label4"), QStringLiteral("Date de naissance"),
                               twipsRect(180, 2040, 855, 495));
    heading->setFont(labelFont());
    heading->setAlignment(Qt::AlignCenter);
    for (const DateBox &d : DateRow) {
        addLabel(QString::fromLatin1(d.label), QString::fromUtf8(d.caption),
                 twipsRect(d.labelX, 2160, d.place.x - d.labelX, 255));
        TextBox *box = addBox(QString::fromLatin1(d.box), rectOf(d.place));
        box->setBackground(EntryColour);
        box->setMaxLength(d.maxLength);
    }
}

void ModernStudyWindow::buildPlaceRow()
{
    addLabel(QStringLiteral("Label2"), QStringLiteral("   Lieu de naissance"), twipsRect(240, 2940, 855, 495))
        ->setFont(labelFont());
    TextBox *place = addBox(QStringLiteral("txtlieu"), twipsRect(2805, 3015, 2688, 288));
    place->setBackground(QColor(224, 224, 224));
    place->setReadOnly(true);
    place->setEnabled(false);
}

void ModernStudyWindow::buildNumbersPanel()
{
    QLabel *heading = addLabel(QStringLiteral("Label20"), QStringLiteral("NOMBRES"), twipsRect(7680, 420, 3375, 315));
    heading->setFont(headingFont());
    heading->setAlignment(Qt::AlignCenter);
    const QFont numberFont = designFont(QStringLiteral("Freehand471 BT"), 9.75);
    for (const NumberBox &n : NumberPanel) {
        addLabel(QString::fromLatin1(n.label), QString::fromUtf8(n.caption), twipsRect(n.x - 600, n.y + 60, 600, 255));
        TextBox *box = addBox(QString::fromLatin1(n.box), twipsRect(n.x, n.y, 612, n.height), true);
        box->setTextFont(numberFont);
        box->setBackground(NumberColour);
        box->setAlignment(Qt::AlignCenter);
        box->setReadOnly(true);
        box->setText(QString::fromLatin1(n.initial));
    }
    TextBox *incarnation = addBox(QStringLiteral("txtnumincarn"), twipsRect(10080, 2580, 972, 390), true);
    incarnation->setTextFont(designFont(QStringLiteral("Freehand471 BT"), 11.25));
    incarnation->setBackground(QColor(192, 192, 255));
    incarnation->setAlignment(Qt::AlignCenter);
    incarnation->setReadOnly(true);
    incarnation->setText(QStringLiteral("0\r\n"));
}

void ModernStudyWindow::buildButtons()
{
    const QFont large = designFont(QStringLiteral("Times New Roman"), 10.5);
    for (const ButtonDesign &b : Buttons) {
        auto *button = new CaptionButton(m_client, QString::fromLatin1(b.name), QString::fromUtf8(b.caption));
        button->setGeometry(rectOf(b.place));
        if (b.largeFont)
            button->setFont(large);
        installHoverCursor(button);
        m_buttons.insert(button->objectName(), button);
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
    const Tree trees[2] = {
        {"Label17", "ARBRE DE VIE", {600, 3780, 2535, 315}, "txtorv", TreeOfLifeBoxes, QColor(192, 255, 255)},
        {"Label18", "ARBRE MAT", {4020, 3780, 2595, 315}, "txtmat", MatterTreeBoxes, QColor(255, 224, 192)},
    };
    const QFont letterFont = designFont(QStringLiteral("Times New Roman"), 14.25);
    for (int t = 0; t < 2; ++t) {
        const Tree &tree = trees[t];
        QLabel *heading = addLabel(QString::fromLatin1(tree.heading), QString::fromLatin1(tree.caption),
                                   rectOf(tree.headingPlace));
        heading->setFont(headingFont());
        heading->setAlignment(Qt::AlignCenter);
        QVector<TextBox *> letters;
        for (int k = 1; k <= 10; ++k) {
            const QPoint at = tree.at[k - 1];
            TextBox *box = makeLetterBox(m_client, QStringLiteral("%1%2").arg(QString::fromLatin1(tree.prefix)).arg(k),
                                         at.x(), at.y(), tree.colour, false);
            // Designed in a Latin face; the load step switches the letters to the Hebrew face.
            box->setTextFont(letterFont);
            m_boxes.insert(box->objectName(), box);
            letters.append(box);
        }
        for (int n = 1; n <= 22; ++n) {
            const modern::Channel &c = modern::ModernChannelTable[size_t(n - 1)];
            const bool lifeTree = t == 0;
            const int width = (!lifeTree && c.first == 10 && c.second == 9) ? 1 : 2;
            m_backdrop->addLine(letters[c.first - 1], letters[c.second - 1], width);
        }
    }
}

void ModernStudyWindow::buildTetrakys()
{
    QLabel *heading = addLabel(QStringLiteral("Label19"), QStringLiteral("TETRAKYS"), twipsRect(7260, 4680, 2295, 315));
    heading->setFont(headingFont());
    heading->setAlignment(Qt::AlignCenter);
    QVector<TextBox *> cells;
    for (int n = 1; n <= 10; ++n) {
        const QPoint at = TetrakysCellsAt[n - 1];
        TextBox *cell = addBox(QStringLiteral("txttet%1").arg(n), twipsRect(at.x(), at.y(), 252, 288), true);
        cell->setBackground(NumberColour);
        cell->setAlignment(Qt::AlignCenter);
        cell->setReadOnly(true);
        QPalette p = cell->editor()->palette();
        p.setColor(QPalette::Text, n <= 2 ? QColor(0, 0, 0) : QColor(0, 0, 192));
        cell->editor()->setPalette(p);
        cells.append(cell);
    }
    for (int i = 0; i < 19; ++i) {
        const auto &l = TetrakysLines[i];
        m_backdrop->addLine(cells[l.first - 1], cells[l.second - 1], 1);
    }
}

void ModernStudyWindow::buildHiddenBoxes()
{
    QStringList names;
    for (int n = 1; n <= 23; ++n) {
        if (n != 11)
            names << QStringLiteral("Text%1").arg(n);
    }
    for (int k = 1; k <= 11; ++k)
        names << QStringLiteral("txtovd%1").arg(k) << QStringLiteral("txtma%1").arg(k);
    for (int k = 1; k <= 10; ++k)
        names << QStringLiteral("txtinter%1").arg(k) << QStringLiteral("txtmatinter%1").arg(k);
    names << QStringLiteral("txtinter22") << QStringLiteral("txtmatinter22");
    for (const QString &name : names) {
        TextBox *box = addBox(name, QRect(0, 0, 10, 10));
        box->setVisible(false);
    }
    // The value that the reduction to 1..22 puts in place of a remainder of 0.
    box(QStringLiteral("txtinter22"))->setText(QStringLiteral("22"));
    box(QStringLiteral("txtmatinter22"))->setText(QStringLiteral("22"));
}

void ModernStudyWindow::buildMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menu"));
    auto action = [this](QWidget *menu, const QString &name, const QString &caption, void (ModernStudyWindow::*step)()) {
        auto *a = new QAction(caption, menu);
        a->setObjectName(name);
        menu->addAction(a);
        connect(a, &QAction::triggered, this, step);
        return a;
    };
    auto divider = [](QMenu *menu, const QString &name) { menu->addSeparator()->setObjectName(name); };

    QMenu *file = bar->addMenu(QStringLiteral("&Fichier"));
    file->setObjectName(QStringLiteral("mnufich"));
    action(file, QStringLiteral("fmnusave"), QStringLiteral("&Enregistrer"), &ModernStudyWindow::saveStudy);
    divider(file, QStringLiteral("mnubar1"));
    action(file, QStringLiteral("fmnuprint"), QStringLiteral("Im&primer"), &ModernStudyWindow::printStudy);
    divider(file, QStringLiteral("mnubar2"));
    action(file, QStringLiteral("fmnuexit"), QStringLiteral("&Quitter"), &ModernStudyWindow::quitMenu);
    action(bar, QStringLiteral("mnuinstr"), QStringLiteral("&Instructions"), &ModernStudyWindow::showInstructions);
    QMenu *various = bar->addMenu(QStringLiteral("&?"));
    various->setObjectName(QStringLiteral("mnudivers"));
    action(various, QStringLiteral("mnuaid"), QStringLiteral("Ai&de"), &ModernStudyWindow::showHelp);
    divider(various, QStringLiteral("mnubar3"));
    action(various, QStringLiteral("mnuaprop"), QStringLiteral("&A propos"), &ModernStudyWindow::showAbout);
}

void ModernStudyWindow::buildTabOrder()
{
    QList<QWidget *> chain = {box(QStringLiteral("txtnom"))};
    for (int i = 0; i < 4; ++i)
        chain << box(arrayName(QStringLiteral("txtprénom"), i));
    for (const char *name : {"txtjour", "txtmois", "txtan", "txtheur", "txtmin"})
        chain << box(QString::fromLatin1(name));
    for (const char *name : {"Command8", "Command3", "Command5", "Command4", "Command2", "Command7", "Command6"})
        chain << button(QString::fromLatin1(name));
    chain << box(QStringLiteral("txtlieu"));
    for (int k = 1; k <= 10; ++k)
        chain << box(QStringLiteral("txtorv%1").arg(k));
    for (int k = 1; k <= 10; ++k)
        chain << box(QStringLiteral("txtmat%1").arg(k));
    for (int n = 1; n <= 10; ++n)
        chain << box(QStringLiteral("txttet%1").arg(n));
    chain << box(QStringLiteral("txtnumincarn"));
    for (const NumberBox &n : NumberPanel)
        chain << box(QString::fromLatin1(n.box));
    chain << m_optionYes << m_optionNo;
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace orv
