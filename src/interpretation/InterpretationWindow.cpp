/*
 * Lays out a fixed window with the study's name line, 22 root boxes for each tree and three
 * command buttons, and turns a click on either tree button into one document request. The
 * constructor builds every control from the design tables below, then picks the controls out by
 * name. setRoots fills the boxes from a study. loadStep centres the window and reapplies the
 * Hebrew face to the roots. Each tree button reads the boxes at click time, so roots typed by hand
 * since setRoots go into the document.
 */
#include "interpretation/InterpretationWindow.h"

#include "interpretation/DocumentRequest.h"

#include "platform/Controls.h"
#include "platform/Designer.h"
#include "platform/Fonts.h"
#include "platform/WindowLook.h"

namespace orv {

namespace {
const QString TimesNewRoman = QStringLiteral("Times New Roman");

// Title, name line and the captions of the two tree frames; the constructor fetches txtnom3 from
// the Designer by this name after adding the table.
const ControlDesign Heading[] = {
    {ControlDesign::Text, "Text1", nullptr, "ORVANDEL  - ÉTUDE", 1440, 12, 5292, 372},
    {ControlDesign::Label, "Label1", nullptr, "RACINES de :", 1440, 480, 1452, 252},
    {ControlDesign::Text, "txtnom3", nullptr, "", 3000, 504, 3732, 285},
    {ControlDesign::Frame, "Frame1", nullptr, "         ARBRE DE VIE            ", 480, 960, 3132, 372},
    {ControlDesign::Frame, "Frame2", nullptr, "           ARBRE  MAT             ", 5400, 960, 3132, 372},
};

// The label of each channel and the box of its root, tree of life 1..22 then
// matter tree 1..22. Four captions begin with a lower-case letter; the labels
// of channels 2 to 4 stand a little right of the others, and the column of
// tree-of-life channels 1 to 4 a little higher.
struct RootRow {
    // Object name of the channel's label, separate from the caption shown.
    const char *label;
    const char *caption;
    int labelLeft, labelTop, labelWidth;
    // Object name of the root box; the constructor stores each box by table position, not by this
    // name.
    const char *box;
    int boxLeft, boxTop;
};
// Order matters: rows 0 to 21 go to m_canv and rows 22 to 43 to m_canm, so row 22 ("txtcanm1")
// becomes the matter tree's channel 1.
const RootRow RootRows[44] = {
    {"Label2", "Canal 1", 240, 1620, 732, "txtcanv1", 1200, 1560},
    {"Label3", "Canal 2", 252, 1980, 732, "txtcanv2", 1200, 1920},
    {"Label4", "Canal 3", 252, 2340, 732, "txtcanv3", 1200, 2280},
    {"Label5", "Canal 4", 252, 2700, 732, "txtcanv4", 1200, 2640},
    {"Label6", "Canal 5", 240, 3120, 732, "txtcanv5", 1200, 3000},
    {"Label7", "canal 6", 240, 3480, 732, "txtcanv6", 1200, 3360},
    {"Label8", "Canal 7", 240, 3840, 732, "txtcanv7", 1200, 3720},
    {"Label9", "canal 8", 240, 4200, 732, "txtcanv8", 1200, 4080},
    {"Label10", "Canal 9", 240, 4560, 732, "txtcanv9", 1200, 4440},
    {"Label11", "Canal 10", 240, 4920, 852, "txtcanv10", 1200, 4800},
    {"Label12", "Canal 11", 240, 5280, 852, "txtcanv11", 1200, 5160},
    {"Label13", "Canal 12", 2280, 1680, 972, "txtcanv12", 3360, 1572},
    {"Label14", "Canal 13", 2280, 2040, 972, "txtcanv13", 3360, 1920},
    {"Label15", "Canal 14", 2280, 2400, 972, "txtcanv14", 3360, 2280},
    {"Label16", "Canal 15", 2280, 2760, 972, "txtcanv15", 3360, 2640},
    {"Label17", "Canal 16", 2280, 3120, 972, "txtcanv16", 3360, 3000},
    {"Label18", "Canal 17", 2280, 3480, 972, "txtcanv17", 3360, 3360},
    {"Label19", "Canal 18", 2280, 3840, 972, "txtcanv18", 3360, 3720},
    {"Label20", "Canal 19", 2280, 4200, 972, "txtcanv19", 3360, 4080},
    {"Label21", "Canal 20", 2280, 4560, 972, "txtcanv20", 3360, 4440},
    {"Label22", "Canal 21", 2280, 4920, 972, "txtcanv21", 3360, 4800},
    {"Label23", "canal 22", 2280, 5280, 972, "txtcanv22", 3360, 5160},
    {"Label24", "Canal 1", 5160, 1680, 732, "txtcanm1", 6120, 1560},
    {"Label25", "canal 2", 5160, 2040, 732, "txtcanm2", 6120, 1920},
    {"Label26", "Canal 3", 5160, 2400, 732, "txtcanm3", 6120, 2280},
    {"Label27", "Canal 4", 5160, 2760, 732, "txtcanm4", 6120, 2640},
    {"Label28", "Canal 5", 5160, 3120, 732, "txtcanm5", 6120, 3000},
    {"Label29", "Canal 6", 5160, 3480, 732, "txtcanm6", 6120, 3360},
    {"Label30", "Canal 7", 5160, 3840, 732, "txtcanm7", 6120, 3720},
    {"Label31", "Canal 8", 5160, 4200, 732, "txtcanm8", 6120, 4080},
    {"Label32", "Canal 9", 5160, 4560, 732, "txtcanm9", 6120, 4440},
    {"Label33", "Canal 10", 5160, 4920, 852, "txtcanm10", 6120, 4800},
    {"Label34", "Canal 11", 5160, 5280, 852, "txtcanm11", 6120, 5160},
    {"Label35", "Canal 12", 7080, 1680, 972, "txtcanm12", 8040, 1560},
    {"Label36", "Canal 13", 7080, 2040, 972, "txtcanm13", 8040, 1920},
    {"Label37", "Canal 14", 7080, 2400, 972, "txtcanm14", 8040, 2280},
    {"Label38", "Canal 15", 7080, 2760, 972, "txtcanm15", 8040, 2640},
    {"Label39", "Canal 16", 7080, 3120, 972, "txtcanm16", 8040, 3000},
    {"Label40", "Canal 17", 7080, 3480, 972, "txtcanm17", 8040, 3360},
    {"Label41", "Canal 18", 7080, 3840, 972, "txtcanm18", 8040, 3720},
    {"Label42", "Canal 19", 7080, 4200, 972, "txtcanm19", 8040, 4080},
    {"Label43", "Canal 20", 7080, 4560, 972, "txtcanm20", 8040, 4440},
    {"Label44", "Canal 21", 7080, 4920, 972, "txtcanm21", 8040, 4800},
    {"Label45", "Canal 22", 7080, 5280, 972, "txtcanm22", 8040, 5160},
};

// The two tree buttons name Frame3 in the parent field; Command2 stands outside any frame.
const ControlDesign Commands[] = {
    {ControlDesign::Frame, "Frame3", nullptr, "INTERPRÉTATION", 720, 5640, 4692, 852},
    {ControlDesign::Button, "Command6", "Frame3", "Arbre de Vie", 480, 240, 1452, 492},
    {ControlDesign::Button, "Command7", "Frame3", "Arbre Mat", 2760, 240, 1332, 492},
    {ControlDesign::Button, "Command2", nullptr, "retour", 6480, 6000, 1452, 492},
};
} // namespace

InterpretationWindow::InterpretationWindow()
    : Form(QStringLiteral("Form22"))
{
    setWindowTitle(QStringLiteral("RACINES et INTERPRÉTATION"));
    // The size cannot change, because every control below has a fixed place laid out for this
    // window.
    setFixedSize(twips(8730), twips(6690));
    setWindowLook(this);

    Designer design(this);
    design.addAll(Heading);
    // Only Text1 and txtnom3 get the grey ground among the heading controls; the other three get
    // the font alone.
    design.look(QStringLiteral("Text1")).font(TimesNewRoman, 12, false, true).ground(WindowGrey);
    design.look(QStringLiteral("txtnom3")).font(TimesNewRoman, 12).ground(WindowGrey);
    for (const char *name : {"Label1", "Frame1", "Frame2"})
        design.look(QString::fromLatin1(name)).font(TimesNewRoman, 12);

    // Each pass makes one label that is 252 high and one 492 by 480 box, then files the box under
    // its tree and channel; for example, i = 25 gives m_canm[3], matter channel 4.
    for (int i = 0; i < 44; ++i) {
        const RootRow &r = RootRows[i];
        QLabel *label = design
                            .label(QString::fromLatin1(r.label), QString::fromLatin1(r.caption), r.labelLeft,
                                   r.labelTop, r.labelWidth, 252)
                            .font(WindowFace, 9.75)
                            .as<QLabel>();
        label->setWordWrap(false); // a caption too wide for its place is cut, never pushed below
        // One line: a root is two letters and a blank, never wrapped.
        auto *box = design.textBox(QString::fromLatin1(r.box), r.boxLeft, r.boxTop, 492, 480)
                        .font(HebrewFace, 14.25)
                        .align(Qt::AlignCenter)
                        .ground(WindowGrey)
                        .as<TextBox>();
        (i < 22 ? m_canv[i] : m_canm[i - 22]) = box;
    }

    design.addAll(Commands);
    // These names must match the design tables exactly, or the lookup by name cannot find the
    // control.
    m_nom3 = design.get<TextBox>(QStringLiteral("txtnom3"));
    m_treeOfLife = design.get<QPushButton>(QStringLiteral("Command6"));
    m_matterTree = design.get<QPushButton>(QStringLiteral("Command7"));
    m_retour = design.get<QPushButton>(QStringLiteral("Command2"));
    for (const char *name : {"Command2", "Command6", "Command7"})
        design.look(QString::fromLatin1(name)).hoverCursor();

    // Tab order runs from retour through both tree buttons, the title and the name line, then
    // tree-of-life channels 1 to 10 and 12 to 22.
    QList<QWidget *> order = {m_retour, m_treeOfLife, m_matterTree, design.control(QStringLiteral("Text1")), m_nom3};
    for (int n = 1; n <= 22; ++n) {
        // Channel 11 is skipped here, so after txtcanv10 the tab goes to txtcanv12.
        if (n != 11)
            order.append(m_canv[n - 1]);
    }
    // Channel 11 (m_canv[10]) comes after channel 22, just before matter channel 1.
    order.append(m_canv[10]);
    for (TextBox *box : m_canm)
        order.append(box);
    // Chains each control to the next in the list, so the list's order is the whole tab order.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Focus starts on retour, the first control in the tab chain.
    m_retour->setFocus();

    connect(m_retour, &QPushButton::clicked, this, &InterpretationWindow::hideForm);
    // Each tree button sends only its own tree's 22 boxes, with the shared name line.
    connect(m_treeOfLife, &QPushButton::clicked, this, &InterpretationWindow::treeOfLifeClicked);
    connect(m_matterTree, &QPushButton::clicked, this, &InterpretationWindow::matterTreeClicked);
}

void InterpretationWindow::loadStep()
{
    // Centring comes before the face change; both run on each load, not just once at construction.
    centre();
    police();
}

// Passes each of the 44 root boxes to setHebrewFace, on top of the HebrewFace that construction
// already set on them.
void InterpretationWindow::police()
{
    for (TextBox *box : m_canv)
        setHebrewFace(box);
    for (TextBox *box : m_canm)
        setHebrewFace(box);
}

// Missing list entries clear their boxes, because QStringList::value gives an empty string past
// the end; entries past 22 are ignored. For example, 20 life roots leave channels 21 and 22 blank.
void InterpretationWindow::setRoots(const QString &nameLine, const QStringList &lifeRoots,
                                    const QStringList &matterRoots)
{
    m_nom3->setText(nameLine);
    for (int n = 1; n <= 22; ++n)
        m_canv[n - 1]->setText(lifeRoots.value(n - 1));
    for (int n = 1; n <= 22; ++n)
        m_canm[n - 1]->setText(matterRoots.value(n - 1));
}

// The roots of one tree as its 22 boxes hold them, typed by hand or not.
static interpretation::ChannelRoots rootTexts(const std::array<TextBox *, 22> &boxes)
{
    interpretation::ChannelRoots roots;
    // Box i becomes channel i + 1 and is taken untrimmed. " b a" has 4 characters and therefore
    // finds no key, so that channel gets three empty texts.
    for (int channel = 0; channel < 22; ++channel)
        roots[channel] = boxes[channel]->text();
    return roots;
}

// Command6 sends the tree-of-life boxes.
void InterpretationWindow::treeOfLifeClicked()
{
    requestInterpretationDocument(interpretation::Tree::Life, m_nom3->text(), rootTexts(m_canv));
}

// Command7 sends the matter-tree boxes.
void InterpretationWindow::matterTreeClicked()
{
    requestInterpretationDocument(interpretation::Tree::Matter, m_nom3->text(), rootTexts(m_canm));
}

TextBox *InterpretationWindow::txtnom3() const { return m_nom3; }
// The channel counts from 1; std::array::at throws std::out_of_range for 0 or 23.
TextBox *InterpretationWindow::txtcanv(int channel) const { return m_canv.at(channel - 1); }
TextBox *InterpretationWindow::txtcanm(int channel) const { return m_canm.at(channel - 1); }

} // namespace orv
