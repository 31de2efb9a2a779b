// The stored design of the ALBAM study window: every control at its design
// place in twips, built from tables.
#include "study/albam/AlbamStudyWindow.h"

#include "platform/Controls.h"
#include "platform/HoverCursor.h"
#include "platform/CaptionButton.h"
#include "study/StudyBackdrop.h"
#include "study/StudyWindowParts.h"
#include "study/albam/core/AlbamRules.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QString Freehand = QStringLiteral("Freehand471 BT");
const QColor EntryYellow(0xFF, 0xFF, 0xC0);

struct LabelDesign {
    const char *name;
    const char *caption;
    int left, top, width, height;
    double points; // 0: the window's default font
    bool bold;
    bool centred;
};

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

struct ButtonDesign {
    const char *name;
    const char *caption;
    int left, top, width, height;
    bool timesNewRoman; // Times New Roman 10.5 pt, else the default font
};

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
const TreePlace TreePlaces[11] = {
    {2250, 4380, 5820, 4380}, {1530, 4770, 5100, 4770}, {2970, 4770, 6540, 4770},
    {1530, 5370, 5100, 5370}, {2970, 5370, 6540, 5370}, {2250, 5610, 5820, 5610},
    {1530, 5970, 5100, 5970}, {2970, 5970, 6540, 5970}, {2250, 6330, 5820, 6330},
    {2250, 6930, 5820, 6930}, {2250, 5040, 5820, 5010},
};

QLabel *designLabel(QWidget *parent, const LabelDesign &d)
{
    QLabel *label = makeLabel(parent, QString::fromUtf8(d.name), QString::fromUtf8(d.caption));
    label->setGeometry(twipsRect(d.left, d.top, d.width, d.height));
    if (d.points > 0)
        label->setFont(designFont(TimesNewRoman, d.points, d.bold));
    if (d.centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

TextBox *entryBox(QWidget *parent, const QString &name, int left, int top, int width, int height,
                  int maxLength = 0)
{
    auto *box = new TextBox(parent, name);
    box->setGeometry(twipsRect(left, top, width, height));
    box->setBackground(EntryYellow);
    box->setMaxLength(maxLength);
    return box;
}

TextBox *numberBox(QWidget *parent, const QString &name, const QRect &place, double points,
                   const QColor &colour, const QString &text)
{
    auto *box = new TextBox(parent, name, true);
    box->setGeometry(place);
    box->setTextFont(designFont(Freehand, points));
    box->setAlignment(Qt::AlignHCenter);
    box->setBackground(colour);
    box->setReadOnly(true);
    box->setText(text);
    return box;
}

TextBox *hiddenBox(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *box = new TextBox(parent, name);
    box->setText(text);
    box->hide();
    return box;
}

void colourOption(OptionButton *option, const QColor &colour)
{
    option->setAutoFillBackground(true);
    QPalette p = option->palette();
    p.setColor(QPalette::Window, colour);
    option->setPalette(p);
}

} // namespace

void AlbamStudyWindow::buildDesign()
{
    setWindowTitle(QStringLiteral("2"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(p);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form3#client"));
    client->setMinimumSize(twips(11880), twips(8310));
    layout->addWidget(client);

    // The parchment lies under every other control.
    m_backdrop = new StudyBackdrop(client, QStringLiteral("Image6"));
    new FramePicture(client, QStringLiteral("Image4"), twipsRect(1200, 4080, 2580, 3600));
    new FramePicture(client, QStringLiteral("Image5"), twipsRect(4740, 4080, 2568, 3600));
    new FramePicture(client, QStringLiteral("Image1"), twipsRect(4980, 60, 1995, 1215));
    new FramePicture(client, QStringLiteral("Image2"), twipsRect(8940, 540, 1932, 1332));
    new FramePicture(client, QStringLiteral("Image3"), twipsRect(1080, 2220, 4155, 660));

    buildEntryControls(client);
    buildTrees(client);
    buildWorkBoxes(client);
    buildMenus();

    // Tab order of the design: entries, the commands, then the result boxes.
    QList<QWidget *> order = {m_nom, m_prenom[0], m_prenom[1], m_prenom[2], m_prenom[3], m_jour, m_mois, m_an,
                              m_command1, m_command2, m_command3, m_command5, m_command4, m_command6,
                              m_numincarn};
    for (int k = 0; k < 10; ++k)
        order.append(m_orv[k]);
    for (int k : {1, 2, 3, 4, 5, 7, 6, 8, 9, 10})
        order.append(m_mat[k - 1]);
    order += {m_orv[10], m_mat[10], m_option[1], m_option[0], m_numnom, m_numdat};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    resize(twips(11880), twips(8310));
}

void AlbamStudyWindow::buildEntryControls(QWidget *client)
{
    for (const LabelDesign &d : Labels)
        designLabel(client, d);

    m_nom = entryBox(client, QStringLiteral("txtnom"), 1140, 240, 2988, 288);
    const int nameTops[4] = {660, 1020, 1380, 1740};
    const int labelTops[4] = {720, 1050, 1410, 1770};
    for (int i = 0; i < 4; ++i) {
        const LabelDesign d = {"", "", 240, labelTops[i], 810, 255, 9.75, true, false};
        m_prenomLabel[i] = designLabel(client, d);
        m_prenomLabel[i]->setObjectName(arrayName(QStringLiteral("Label2"), i));
        m_prenomLabel[i]->setText(QStringLiteral("Prénom %1").arg(i + 1));
        m_prenom[i] = entryBox(client, arrayName(QStringLiteral("txtprénom"), i), 1140, nameTops[i], 2985, 285);
    }

    m_option[0] = new OptionButton(client, arrayName(QStringLiteral("Option1"), 0), QStringLiteral("Oui"));
    m_option[0]->setGeometry(twipsRect(5220, 840, 735, 315));
    colourOption(m_option[0], QColor(0xC0, 0xFF, 0xC0));
    m_option[1] = new OptionButton(client, arrayName(QStringLiteral("Option1"), 1), QStringLiteral("Non"));
    m_option[1]->setGeometry(twipsRect(6060, 840, 735, 315));
    colourOption(m_option[1], QColor(0xFF, 0xC0, 0xC0));

    m_jour = entryBox(client, QStringLiteral("txtjour"), 1800, 2460, 384, 288, 2);
    m_mois = entryBox(client, QStringLiteral("txtmois"), 3090, 2430, 396, 312, 2);
    m_an = entryBox(client, QStringLiteral("txtan"), 4170, 2460, 576, 288, 4);

    const QString zeroLine = QStringLiteral("0\r\n");
    m_numnom = numberBox(client, QStringLiteral("txtnumnom"), twipsRect(9840, 780, 732, 372), 9.75,
                         QColor(0xC0, 0xFF, 0xC0), zeroLine);
    m_numdat = numberBox(client, QStringLiteral("txtnumdat"), twipsRect(9840, 1350, 732, 324), 9.75,
                         QColor(0xC0, 0xFF, 0xC0), zeroLine);
    m_numincarn = numberBox(client, QStringLiteral("txtnumincarn"), twipsRect(9720, 2340, 1032, 384), 11.25,
                            QColor(0xFF, 0xC0, 0xFF), QStringLiteral("0"));

    QPushButton **buttons[] = {&m_command1, &m_command2, &m_command3, &m_command4, &m_command5, &m_command6};
    for (int i = 0; i < 6; ++i) {
        const ButtonDesign &d = Buttons[i];
        QPushButton *b = new CaptionButton(client, QString::fromUtf8(d.name), QString::fromUtf8(d.caption));
        b->setGeometry(twipsRect(d.left, d.top, d.width, d.height));
        if (d.timesNewRoman)
            b->setFont(designFont(TimesNewRoman, 10.5));
        installHoverCursor(b);
        *buttons[i] = b;
    }
}

void AlbamStudyWindow::buildTrees(QWidget *client)
{
    for (int k = 1; k <= 11; ++k) {
        const TreePlace &place = TreePlaces[k - 1];
        // Only tifereth and daath accept typing.
        const bool typing = k == 6 || k == 11;
        m_orv[k - 1] = makeLetterBox(client, QStringLiteral("txtorv%1").arg(k), place.orvLeft, place.orvTop,
                                     QColor(0xC0, 0xFF, 0xFF), typing);
        m_mat[k - 1] = makeLetterBox(client, QStringLiteral("txtmat%1").arg(k), place.matLeft, place.matTop,
                                     QColor(0xFF, 0xE0, 0xC0), false);
    }
    for (const auto *tree : {&m_orv, &m_mat}) {
        for (const albam::Channel &c : albam::AlbamChannelTable) {
            if (c.via) {
                m_backdrop->addLine((*tree)[c.a - 1], (*tree)[c.via - 1]);
                m_backdrop->addLine((*tree)[c.via - 1], (*tree)[c.b - 1]);
            } else {
                m_backdrop->addLine((*tree)[c.a - 1], (*tree)[c.b - 1]);
            }
        }
    }
}

void AlbamStudyWindow::buildWorkBoxes(QWidget *client)
{
    const char *sums[5] = {"Text7", "Text8", "Text13", "Text17", "Text21"};
    for (int i = 0; i < 5; ++i)
        m_sums[i] = hiddenBox(client, QString::fromLatin1(sums[i]));
    const char *spare[10] = {"Text2", "Text3", "Text5", "Text6", "Text11", "Text12", "Text15", "Text16", "Text19", "Text20"};
    for (int i = 0; i < 10; ++i)
        m_spareSums[i] = hiddenBox(client, QString::fromLatin1(spare[i]));
    for (int k = 1; k <= 11; ++k) {
        m_ovd[k - 1] = hiddenBox(client, QStringLiteral("txtovd%1").arg(k));
        m_inter[k - 1] = hiddenBox(client, QStringLiteral("txtinter%1").arg(k));
        m_ma[k - 1] = hiddenBox(client, QStringLiteral("txtma%1").arg(k));
        m_matinter[k - 1] = hiddenBox(client, QStringLiteral("txtmatinter%1").arg(k));
    }
    m_inter22 = hiddenBox(client, QStringLiteral("txtinter22"), QStringLiteral("22"));
    m_matinter22 = hiddenBox(client, QStringLiteral("txtmatinter22"), QStringLiteral("22"));
}

void AlbamStudyWindow::buildMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("Form3#menu"));
    layout()->setMenuBar(bar);
    auto named = [](QAction *action, const char *name) {
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };

    QMenu *file = bar->addMenu(QStringLiteral("&Fichier"));
    file->setObjectName(QStringLiteral("mnufich"));
    named(file->menuAction(), "mnufich");
    m_save = named(file->addAction(QStringLiteral("&Enregistrer")), "fmnusave");
    named(file->addSeparator(), "fmnubar1");
    m_print = named(file->addAction(QStringLiteral("Im&primer")), "fmnuprint");
    named(file->addSeparator(), "fmnubar2");
    m_exit = named(file->addAction(QStringLiteral("&Quitter")), "fmnuexit");

    m_instructions = named(bar->addAction(QStringLiteral("&Instructions")), "mnuinstr");

    QMenu *misc = bar->addMenu(QStringLiteral("&?"));
    misc->setObjectName(QStringLiteral("mnudivers"));
    named(misc->menuAction(), "mnudivers");
    m_help = named(misc->addAction(QStringLiteral("Ai&de")), "mnuaid");
    named(misc->addSeparator(), "mnubar3");
    m_about = named(misc->addAction(QStringLiteral("&A propos")), "mnuaprop");
}

} // namespace orv
