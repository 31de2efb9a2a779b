/*
 * Shows the start-up notice that interpretation documents open in the desktop's word processor,
 * with a check box that stops the notice for good. The constructor sets only the title, icon,
 * fixed size and look; buildControls makes the text box, check box and hidden value on the first
 * show or activation, whichever comes first. Ticking the box saves "1" as Velmor/util/message,
 * which the home screen's load step reads to skip the notice. It then hides the notice and shows
 * the home screen. A click in the text hides and unloads it and shows the home screen, and a close
 * by the title bar shows the home screen too.
 */
#include "app/WordProcessorNotice.h"

#include "app/HomeScreen.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/HoverCursor.h"
#include "platform/Pictures.h"
#include "platform/WindowLook.h"
#include "platform/core/Settings.h"

#include <QCheckBox>

namespace orv {

QString WordProcessorNotice::noticeText()
{
    // One line a paragraph: the box wraps each within its width. The blanks
    // inside the guillemets do not break, so that a wrap never parts them
    // from the name.
    static const char *const lines[] = {
        "ATTENTION !  IMPORTANT.",
        "",
        "Orvandel ouvre ses documents d'interprétation avec le traitement de texte que votre bureau leur "
        "associe, le plus souvent LibreOffice Writer.",
        "Pour vous assurer qu'il y en a un, installez par exemple le paquet Debian «\u00A0libreoffice-writer\u00A0» "
        "(sudo apt install libreoffice-writer).",
        "S'il n'y en a aucun, le document est tout de même écrit, et un message indique le dossier où il se "
        "trouve.",
    };
    // CR-LF goes after every line, the empty one too, so a blank line parts the heading from the
    // text.
    QString text;
    for (const char *line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

WordProcessorNotice::WordProcessorNotice()
    : Form(QStringLiteral("Form24"))
{
    setWindowTitle(QStringLiteral("INFORMATION"));
    setWindowIcon(Pictures::windowIcon());
    setFixedSize(twips(7470), twips(3120));
    setWindowLook(this);
}

void WordProcessorNotice::buildControls()
{
    // A later call finds the text box already made and returns, so the controls are built once.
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
    m_check1 = new QCheckBox(this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    // The box is twenty pixels wide; the caption starts twenty pixels further right and reaches
    // four pixels above and below the area.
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

// The controls are built before Qt shows the form, so a show that comes before any activation
// still finds them.
void WordProcessorNotice::setVisible(bool visible)
{
    if (visible)
        buildControls();
    Form::setVisible(visible);
}

void WordProcessorNotice::loadStep()
{
    centre();
}

void WordProcessorNotice::activateStep()
{
    buildControls();
    m_check1->setFocus();
}

// Returns true so the close goes ahead, unlike the home screen's step, which returns false on both
// of its paths.
bool WordProcessorNotice::queryUnloadStep()
{
    // Closed by its title bar: the home screen must not stay hidden.
    hideForm();
    Forms::get<HomeScreen>()->showForm();
    return true;
}

} // namespace orv
