#include "interpretation/InterpretationWindow.h"

#include "interpretation/InterpretationDocuments.h"

#include "platform/Controls.h"
#include "platform/HoverCursor.h"
#include "study/StudyWindowParts.h"

#include <QGroupBox>

#include <functional>

namespace orv {

namespace {
const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QColor Grey(224, 224, 224);

// The columns of roots, left to right: tree of life 1..11 and 12..22, matter
// tree 1..11 and 12..22, with the left edge of their labels and boxes.
struct RootColumn {
    bool treeOfLife;
    const char *box;
    int firstChannel;
    int firstLabel;
    int labelLeft;
    int boxLeft;
};
const RootColumn RootColumns[4] = {
    {true, "txtcanv", 1, 2, 240, 1200},
    {true, "txtcanv", 12, 13, 2280, 3360},
    {false, "txtcanm", 1, 24, 5160, 6120},
    {false, "txtcanm", 12, 35, 7080, 8040},
};

// The roots of one tree as its 22 boxes hold them, typed by hand or not.
interpretation::ChannelRoots rootTexts(const std::function<TextBox *(int)> &rootBox)
{
    interpretation::ChannelRoots roots;
    for (int channel = 1; channel <= 22; ++channel)
        roots[channel - 1] = rootBox(channel)->text();
    return roots;
}

// Labels whose caption begins with a lower-case letter.
bool lowerCaseLabel(int label)
{
    return label == 7 || label == 9 || label == 23 || label == 25;
}

TextBox *plainBox(QWidget *parent, const QString &name, const QRect &place, const QFont &font)
{
    auto *box = new TextBox(parent, name);
    box->setGeometry(place);
    box->setTextFont(font);
    box->setBackground(Grey);
    return box;
}
} // namespace

InterpretationWindow::InterpretationWindow()
    : Form(QStringLiteral("Form22"))
{
    setWindowTitle(QStringLiteral("RACINES et INTERPRÉTATION"));
    setFixedSize(twips(8730), twips(6690));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Grey);
    setPalette(p);

    const QFont times12 = designFont(TimesNewRoman, 12);
    auto *header = plainBox(this, QStringLiteral("Text1"), twipsRect(1440, 12, 5292, 372),
                            designFont(TimesNewRoman, 12, false, true));
    header->setText(QStringLiteral("ORVANDEL  - ÉTUDE"));
    QLabel *rootsOf = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("RACINES de :"));
    rootsOf->setGeometry(twipsRect(1440, 480, 1452, 252));
    rootsOf->setFont(times12);
    m_nom3 = plainBox(this, QStringLiteral("txtnom3"), twipsRect(3000, 504, 3732, 285), times12);

    auto *frame1 = new QGroupBox(QStringLiteral("         ARBRE DE VIE            "), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twipsRect(480, 960, 3132, 372));
    frame1->setFont(times12);
    auto *frame2 = new QGroupBox(QStringLiteral("           ARBRE  MAT             "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twipsRect(5400, 960, 3132, 372));
    frame2->setFont(times12);

    const QFont labelFont = designFont(QStringLiteral("MS Sans Serif"), 9.75);
    for (const RootColumn &column : RootColumns) {
        for (int k = 1; k <= 11; ++k) {
            const int channel = column.firstChannel + k - 1;
            const int label = column.firstLabel + k - 1;
            int labelLeft = column.labelLeft;
            int labelTop = 1680 + 360 * (k - 1);
            if (column.treeOfLife && column.firstChannel == 1) {
                if (channel >= 2 && channel <= 4)
                    labelLeft = 252;
                if (channel <= 4)
                    labelTop = 1620 + 360 * (k - 1);
            }
            const QString caption = (lowerCaseLabel(label) ? QStringLiteral("canal %1") : QStringLiteral("Canal %1"))
                                        .arg(channel);
            QLabel *l = makeLabel(this, QStringLiteral("Label%1").arg(label), caption);
            // Wider for two digits, and wider again in the columns of channels 12 to 22.
            const int labelWidth = channel < 10 ? 732 : channel < 12 ? 852 : 972;
            l->setGeometry(twipsRect(labelLeft, labelTop, labelWidth, 252));
            l->setFont(labelFont);
            l->setWordWrap(false); // a caption too wide for its place is cut, never pushed below


            const int boxTop = (column.treeOfLife && channel == 12) ? 1572 : 1560 + 360 * (k - 1);
            // One line: a root is two letters and a blank, never wrapped.
            auto *box = new TextBox(this, QStringLiteral("%1%2").arg(QString::fromLatin1(column.box)).arg(channel));
            box->setGeometry(twipsRect(column.boxLeft, boxTop, 492, 480));
            box->setTextFont(designFont(HebrewFace, 14.25));
            box->setAlignment(Qt::AlignCenter);
            box->setBackground(Grey);
            (column.treeOfLife ? m_canv : m_canm)[channel - 1] = box;
        }
    }

    auto *frame3 = new QGroupBox(QStringLiteral("INTERPRÉTATION"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(twipsRect(720, 5640, 4692, 852));
    m_treeOfLife = makeButton(frame3, QStringLiteral("Command6"), QStringLiteral("Arbre de Vie"));
    m_treeOfLife->setGeometry(twipsRect(480, 240, 1452, 492));
    m_matterTree = makeButton(frame3, QStringLiteral("Command7"), QStringLiteral("Arbre Mat"));
    m_matterTree->setGeometry(twipsRect(2760, 240, 1332, 492));
    m_retour = makeButton(this, QStringLiteral("Command2"), QStringLiteral("retour"));
    m_retour->setGeometry(twipsRect(6480, 6000, 1452, 492));
    for (QPushButton *b : {m_retour, m_treeOfLife, m_matterTree})
        installHoverCursor(b);

    QList<QWidget *> order = {m_retour, m_treeOfLife, m_matterTree, header, m_nom3};
    for (int n = 1; n <= 22; ++n) {
        if (n != 11)
            order.append(m_canv[n - 1]);
    }
    order.append(m_canv[10]);
    for (TextBox *box : m_canm)
        order.append(box);
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_retour->setFocus();

    connect(m_retour, &QPushButton::clicked, this, &InterpretationWindow::hideForm);
    connect(m_treeOfLife, &QPushButton::clicked, this, &InterpretationWindow::treeOfLifeClicked);
    connect(m_matterTree, &QPushButton::clicked, this, &InterpretationWindow::matterTreeClicked);
}

void InterpretationWindow::loadStep()
{
    centre();
    police();
}

void InterpretationWindow::police()
{
    for (TextBox *box : m_canv)
        setHebrewFace(box);
    for (TextBox *box : m_canm)
        setHebrewFace(box);
}

void InterpretationWindow::treeOfLifeClicked()
{
    requestInterpretationDocument(interpretation::Tree::Life, m_nom3->text(),
                                  rootTexts([this](int channel) { return txtcanv(channel); }));
}

void InterpretationWindow::matterTreeClicked()
{
    requestInterpretationDocument(interpretation::Tree::Matter, m_nom3->text(),
                                  rootTexts([this](int channel) { return txtcanm(channel); }));
}

TextBox *InterpretationWindow::txtnom3() const { return m_nom3; }
TextBox *InterpretationWindow::txtcanv(int channel) const { return m_canv.at(channel - 1); }
TextBox *InterpretationWindow::txtcanm(int channel) const { return m_canm.at(channel - 1); }

} // namespace orv
