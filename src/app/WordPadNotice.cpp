/*
 * Shows a start-up notice that the program needs Windows WordPad, with a check box that stops the
 * notice for good. The constructor sets only the title, icon, fixed size and look; buildControls
 * makes the controls on the first show or activation. Ticking the box saves "1" as
 * Velmor/util/message, hides the notice and shows the home screen. A click in the text hides and
 * unloads it and shows the home screen. A close by the title bar also shows the home screen.
 */
#include "app/WordPadNotice.h"

#include "app/HomeScreen.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/HoverCursor.h"
#include "platform/Pictures.h"
#include "platform/WindowLook.h"
#include "platform/core/Settings.h"

#include <QCheckBox>

namespace orv {

// Each line gets a CR-LF after it, the last one included, so the empty entry puts a blank line
// between the heading and the text.
QString WordPadNotice::noticeText()
{
    static const char *const lines[] = {
        "ATTENTION !  IMPORTANT.",
        "",
        " Le programme Orvandel utilise le Wordpad de Windows, qui est normalement ",
        "installé automatiquement lors de l'installation de Windows.",
        "Vous pouvez le vérifier en ouvrant le menu \"démarrer\", \"rechercher fichier\", et en ",
        "tapant Wordpad.exe.",
        "S'il n'a pas été installé sur votre ordinateur, vous devrez l'installer ( par le panneau ",
        "de configuration de Windows, Ajout/suppression de programme).",
    };
    QString text;
    for (const char *line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

WordPadNotice::WordPadNotice()
    : Form(QStringLiteral("Form24"))
{
    setWindowTitle(QStringLiteral("INFORMATION"));
    setWindowIcon(Pictures::windowIcon());
    setFixedSize(twips(7470), twips(3120));
    setWindowLook(this);
}

void WordPadNotice::buildControls()
{
    // A later call finds the text box already made and returns, so show and activation can both
    // call this and the controls are built once.
    if (m_text1)
        return;
    m_text1 = new TextBox(this, QStringLiteral("Text1"), true);
    m_text1->setGeometry(twipsRect(0, 0, 7455, 2175));
    m_text1->setBackground(WindowGrey);
    m_text1->setTextFont(designFont(WindowFace, 9.75));
    m_text1->setReadOnly(true);
    m_text1->setText(noticeText());
    installHoverCursor(m_text1->editor());
    if (auto *inner = m_text1->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport")))
        installHoverCursor(inner);

    // A check box caption does not wrap in Qt; the caption is a label beside
    // the box, and a click on it acts as a click on the box.
    const QRect checkArea = twipsRect(600, 2520, 6372, 372);
    // The box itself is twenty pixels wide; the caption starts twenty pixels further right and
    // reaches four pixels above and below the area.
    m_check1 = new QCheckBox(this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setGeometry(checkArea.left(), checkArea.top(), 20, checkArea.height());
    auto *caption = new ClickLabel(this, QStringLiteral("Check1#caption"),
                                   QStringLiteral("Cochez cette case si vous souhaitez que ce message n'apparaisse "
                                                  "plus à l'avenir,ou cliquez dans le texte pour faire disparaitre "
                                                  "le message."));
    caption->setWordWrap(true);
    caption->setGeometry(checkArea.adjusted(20, -4, 0, 4));
    connect(caption, &ClickLabel::clicked, m_check1, &QCheckBox::click);

    m_text2 = new TextBox(this, QStringLiteral("Text2"));
    m_text2->setGeometry(twipsRect(120, 2520, 168, 288));
    m_text2->hide();

    // The text takes focus only from a click on its editor, and Tab moves from the text to the
    // check box.
    m_text1->setFocusPolicy(Qt::NoFocus);
    m_text1->editor()->setFocusPolicy(Qt::ClickFocus);
    setTabOrder(m_text1, m_check1);

    connect(m_check1, &QCheckBox::clicked, this, [this] {
        m_text2->setText(QStringLiteral("1"));
        Settings::save(QStringLiteral("Velmor"), QStringLiteral("util"), QStringLiteral("message"), m_text2->text());
        hideForm();
        Forms::get<HomeScreen>()->showForm();
    });
    connect(m_text1, &TextBox::clicked, this, [this] {
        hideForm();
        Forms::unload(this);
        Forms::get<HomeScreen>()->showForm();
    });
}

// Building before Qt shows the form means a show that comes before any activation still has its
// controls.
void WordPadNotice::setVisible(bool visible)
{
    if (visible)
        buildControls();
    Form::setVisible(visible);
}

void WordPadNotice::loadStep()
{
    centre();
}

void WordPadNotice::activateStep()
{
    buildControls();
    m_check1->setFocus();
}

bool WordPadNotice::queryUnloadStep()
{
    // Closed by its title bar: the home screen must not stay hidden.
    hideForm();
    Forms::get<HomeScreen>()->showForm();
    return true;
}

} // namespace orv
