/*
 * Builds a window's controls from design rows or single calls and keeps them in a table by name.
 * Designer::place() sets each control's geometry from twips and records it, and every lookup goes
 * through control(), which stops the program on a missing name, as remember() does on a repeated
 * one. Each build returns a Designed around the new widget. Its setters use qobject_cast to check
 * the widget's real kind and apply a look only where it makes sense; for any other kind they do
 * nothing.
 */
#include "platform/Designer.h"

#include "platform/CaptionButton.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/HoverCursor.h"

#include <QGroupBox>

namespace orv {

Designed &Designed::font(const QString &family, double points, bool bold, bool underline)
{
    const QFont f = designFont(family, points, bold, underline);
    // A text box takes the font for its text through setTextFont(); every other control uses the
    // widget font.
    if (auto *box = as<TextBox>())
        box->setTextFont(f);
    else
        m_control->setFont(f);
    return *this;
}

Designed &Designed::ground(const QColor &colour)
{
    // Text boxes and option buttons have their own ground setters; other controls get a palette
    // background.
    if (auto *box = as<TextBox>()) {
        box->setBackground(colour);
    } else if (auto *option = as<OptionButton>()) {
        option->setGround(colour);
    } else {
        // Both attributes are cleared, so a control made transparent earlier paints the palette
        // colour filled in below.
        m_control->setAttribute(Qt::WA_TranslucentBackground, false);
        m_control->setAttribute(Qt::WA_NoSystemBackground, false);
        QPalette p = m_control->palette();
        p.setColor(m_control->backgroundRole(), colour);
        m_control->setPalette(p);
        m_control->setAutoFillBackground(true);
    }
    return *this;
}

Designed &Designed::ink(const QColor &colour)
{
    // A text box's ink colours its inner editor's Text role, not the box's own palette.
    if (auto *box = as<TextBox>()) {
        QPalette p = box->editor()->palette();
        p.setColor(QPalette::Text, colour);
        box->editor()->setPalette(p);
        return *this;
    }
    QPalette p = m_control->palette();
    p.setColor(m_control->foregroundRole(), colour);
    m_control->setPalette(p);
    return *this;
}

Designed &Designed::align(Qt::Alignment alignment)
{
    // Only text boxes and labels take an alignment; other kinds are left as they were.
    if (auto *box = as<TextBox>())
        box->setAlignment(alignment);
    else if (auto *label = as<QLabel>())
        label->setAlignment(alignment);
    return *this;
}

Designed &Designed::readOnly(bool readOnly)
{
    if (auto *box = as<TextBox>())
        box->setReadOnly(readOnly);
    return *this;
}

Designed &Designed::maxLength(int length)
{
    if (auto *box = as<TextBox>())
        box->setMaxLength(length);
    return *this;
}

Designed &Designed::text(const QString &text)
{
    // Kinds other than boxes, labels and buttons ignore the text.
    if (auto *box = as<TextBox>())
        box->setText(text);
    else if (auto *label = as<QLabel>())
        label->setText(text);
    else if (auto *button = as<QAbstractButton>())
        button->setText(text);
    return *this;
}

Designed &Designed::transparent()
{
    m_control->setAttribute(Qt::WA_TranslucentBackground);
    return *this;
}

Designed &Designed::oneLine()
{
    if (auto *label = as<QLabel>()) {
        label->setWordWrap(false);
        // The width needed is the caption's advance plus the margin and frame on both sides. For
        // example, 80 pixels of text with margin 2 and frame 1 gives 80 + 4 + 2 = 86. The label is
        // only ever widened, and its height is left alone.
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin()
            + 2 * label->frameWidth();
        if (label->width() < needed)
            label->resize(needed, label->height());
    }
    return *this;
}

Designed &Designed::hidden()
{
    m_control->setVisible(false);
    return *this;
}

Designed &Designed::hoverCursor()
{
    installHoverCursor(m_control);
    return *this;
}

QWidget *Designer::control(const QString &name) const
{
    // A missing name is fatal, so callers never get a null control back.
    QWidget *found = m_made.value(name);
    if (!found)
        fail(QStringLiteral("the design has no control named \"%1\"").arg(name));
    return found;
}

void Designer::remember(QWidget *control)
{
    const QString name = control->objectName();
    // The check is made by object name, so two controls with empty names also collide.
    if (m_made.contains(name))
        fail(QStringLiteral("the design names two controls \"%1\"").arg(name));
    m_made.insert(name, control);
}

void Designer::fail(const QString &fault) const
{
    // With no container, the message starts with an empty window name.
    const QString window = m_container ? m_container->window()->objectName() : QString();
    qFatal("%s: %s", qPrintable(window), qPrintable(fault));
}

Designed Designer::place(QWidget *control, int left, int top, int width, int height)
{
    // The design's twips are turned into pixels by twipsRect() before the control is recorded by
    // name.
    control->setGeometry(twipsRect(left, top, width, height));
    remember(control);
    return Designed(control);
}

Designed Designer::add(const ControlDesign &d)
{
    // The parent is looked up by name, so a frame's row must come before the rows of the controls
    // inside it; an unknown parent name is fatal.
    QWidget *parent = d.parent ? control(QString::fromUtf8(d.parent)) : m_container;
    const QString name = QString::fromUtf8(d.name);
    // A null caption becomes an empty text.
    const QString caption = QString::fromUtf8(d.caption ? d.caption : "");
    QWidget *w = nullptr;
    switch (d.kind) {
    case ControlDesign::Frame: {
        auto *frame = new QGroupBox(caption, parent);
        frame->setObjectName(name);
        w = frame;
        break;
    }
    case ControlDesign::Label:
        w = makeLabel(parent, name, caption);
        break;
    case ControlDesign::Banner: {
        // A click area that paints its own ground, unlike the transparent ones.
        auto *banner = new ClickLabel(parent, name, caption);
        banner->setWordWrap(true);
        banner->setAttribute(Qt::WA_TranslucentBackground, false);
        w = banner;
        break;
    }
    case ControlDesign::Text:
    case ControlDesign::MultiText: {
        // Text and MultiText share the same build; the kind only chooses multi-line.
        auto *box = new TextBox(parent, name, d.kind == ControlDesign::MultiText);
        box->setText(caption);
        w = box;
        break;
    }
    case ControlDesign::HiddenText: {
        // A hidden value box built from a design row is still placed and recorded like the others.
        TextBox *box = TextBox::hiddenValue(parent, name);
        box->setText(caption);
        w = box;
        break;
    }
    case ControlDesign::Button:
        w = makeButton(parent, name, caption);
        break;
    case ControlDesign::WrapButton:
        w = new CaptionButton(parent, name, caption);
        break;
    case ControlDesign::Option:
        w = new OptionButton(parent, name, caption);
        break;
    case ControlDesign::List:
        w = new ListBox(parent, name);
        break;
    }
    return place(w, d.left, d.top, d.width, d.height);
}

Designed Designer::label(const QString &name, const QString &caption, int left, int top, int width, int height)
{
    return place(makeLabel(m_container, name, caption), left, top, width, height);
}

Designed Designer::textBox(const QString &name, int left, int top, int width, int height, bool multiLine)
{
    return place(new TextBox(m_container, name, multiLine), left, top, width, height);
}

Designed Designer::hiddenBox(const QString &name, const QString &text)
{
    // Unlike the others, this box is only recorded: it gets no geometry.
    TextBox *box = TextBox::hiddenValue(m_container, name);
    box->setText(text);
    remember(box);
    return Designed(box);
}

Designed Designer::wrapButton(const QString &name, const QString &caption, int left, int top, int width, int height)
{
    return place(new CaptionButton(m_container, name, caption), left, top, width, height);
}

Designed Designer::option(const QString &name, const QString &caption, int left, int top, int width, int height)
{
    return place(new OptionButton(m_container, name, caption), left, top, width, height);
}

// Goes through remember(), so a control kept this way is also checked for a repeated name.
void Designer::keep(QWidget *control)
{
    remember(control);
}

} // namespace orv
