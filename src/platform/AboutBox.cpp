/*
 * Builds the about window: a fixed-size window whose whole area is one picture label, where a
 * click on an uncovered part hides the window. Two labels sit on the picture. One is a blue
 * version line; the other, Label6, is emptied at each activation. The window is centred when
 * loaded, and each resize stretches the picture over the window again.
 */
#include "platform/AboutBox.h"

#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/WindowLook.h"

#include <QResizeEvent>

namespace orv {

AboutBox::AboutBox()
    : Form(QStringLiteral("Form5"))
{
    setWindowTitle(QStringLiteral("A propos de ORVANDEL"));
    setWindowIcon(Pictures::windowIcon());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(twips(7350), twips(4110));
    setFont(windowFont());

    m_picture = new ClickLabel(this, QStringLiteral("apropo"));
    // Unlike the click labels it is made from, the picture box paints its own
    // grey ground around the drawing.
    m_picture->setAttribute(Qt::WA_TranslucentBackground, false);
    m_picture->setAttribute(Qt::WA_NoSystemBackground, false);
    m_picture->setAutoFillBackground(true);
    m_picture->setPixmap(Pictures::aboutPicture());
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The labels on top accept their own presses and releases, so clicking them does not hide the
    // window.
    connect(m_picture, &ClickLabel::clicked, this, [this] { hideForm(); });

    auto *version = new ClickLabel(m_picture, QStringLiteral("Label5"), QStringLiteral("Version 2.4.02"));
    version->setGeometry(twipsRect(600, 2310, 1215, 255));
    QPalette p = version->palette();
    p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    version->setPalette(p);
    // Created empty; activateStep clears it again at each showing.
    m_label6 = new ClickLabel(m_picture, QStringLiteral("Label6"));
    m_label6->setGeometry(twipsRect(2295, 2280, 3690, 255));
}

void AboutBox::loadStep()
{
    centre();
}

void AboutBox::activateStep()
{
    m_label6->setText(QString());
}

void AboutBox::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    m_picture->setGeometry(0, 0, width(), height());
}

} // namespace orv
