#include "platform/Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

QString arrayName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

TextBox::TextBox(QWidget *parent, const QString &name, bool multiLine)
    : TextBox(parent, name, multiLine, nullptr)
{
    createEditor();
}

TextBox *TextBox::hiddenValue(QWidget *parent, const QString &name)
{
    // No editor until the box is ever shown: the first text editor of a run
    // loads the font database, which a window whose visible parts show no
    // text need not wait for.
    auto *box = new TextBox(parent, name, false, nullptr);
    box->hide();
    return box;
}

TextBox::TextBox(QWidget *parent, const QString &name, bool multiLine, std::nullptr_t)
    : QWidget(parent)
    , m_multiLine(multiLine)
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::StrongFocus);
}

void TextBox::createEditor()
{
    QWidget *inner = nullptr;
    if (m_multiLine) {
        m_multi = new QTextEdit(this);
        m_multi->setAcceptRichText(false);
        m_multi->setTabChangesFocus(true);
        m_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_multi->document()->setDocumentMargin(1);
        connect(m_multi, &QTextEdit::textChanged, this, &TextBox::editorEdited);
        m_multi->viewport()->installEventFilter(this);
        inner = m_multi;
    } else {
        m_line = new QLineEdit(this);
        m_line->setFrame(true);
        connect(m_line, &QLineEdit::textChanged, this, &TextBox::editorEdited);
        inner = m_line;
    }
    inner->setObjectName(objectName() + QStringLiteral("#editor"));
    inner->installEventFilter(this);
    layout()->addWidget(inner);
    setFocusProxy(inner);
    if (!m_text.isEmpty())
        showText();
}

void TextBox::setVisible(bool visible)
{
    if (visible && !m_line && !m_multi)
        createEditor();
    QWidget::setVisible(visible);
}

QWidget *TextBox::editor() const
{
    if (!m_line && !m_multi)
        const_cast<TextBox *>(this)->createEditor();
    return m_line ? static_cast<QWidget *>(m_line) : static_cast<QWidget *>(m_multi);
}

void TextBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    showText();
    emit changed();
}

void TextBox::showText()
{
    if (!m_line && !m_multi)
        return;
    const QSignalBlocker block(editor());
    if (m_line) {
        m_line->setText(m_text);
        m_line->setCursorPosition(0);
    } else {
        QString shown = m_text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const Qt::Alignment align = m_multi->alignment();
        m_multi->setPlainText(shown);
        m_multi->selectAll();
        m_multi->setAlignment(align);
        QTextCursor c = m_multi->textCursor();
        c.movePosition(QTextCursor::Start);
        m_multi->setTextCursor(c);
    }
}

void TextBox::editorEdited()
{
    QString now;
    if (m_line) {
        now = m_line->text();
    } else {
        now = m_multi->toPlainText();
        now.replace(QChar('\n'), QStringLiteral("\r\n"));
    }
    if (m_maxLength > 0 && now.size() > m_maxLength && now.size() > m_text.size()) {
        // Pasted text beyond the limit: keep what was there.
        showText();
        return;
    }
    if (now == m_text)
        return;
    m_text = now;
    emit changed();
}

void TextBox::setReadOnly(bool readOnly)
{
    editor(); // a hidden value box gets its editor when its look is set
    if (m_line)
        m_line->setReadOnly(readOnly);
    else
        m_multi->setReadOnly(readOnly);
}

bool TextBox::isReadOnly() const
{
    if (!m_line && !m_multi)
        return false;
    return m_line ? m_line->isReadOnly() : m_multi->isReadOnly();
}

void TextBox::setAlignment(Qt::Alignment alignment)
{
    editor();
    if (m_line) {
        m_line->setAlignment(alignment);
    } else {
        const QSignalBlocker block(m_multi);
        m_multi->selectAll();
        m_multi->setAlignment(alignment);
        QTextCursor c = m_multi->textCursor();
        c.clearSelection();
        m_multi->setTextCursor(c);
        QTextOption option = m_multi->document()->defaultTextOption();
        option.setAlignment(alignment);
        m_multi->document()->setDefaultTextOption(option);
    }
}

void TextBox::setBackground(const QColor &colour)
{
    QPalette p = editor()->palette();
    p.setColor(QPalette::Base, colour);
    editor()->setPalette(p);
}

void TextBox::setTextFont(const QFont &font)
{
    setFont(font);
    editor()->setFont(font);
}

bool TextBox::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_maxLength > 0 && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            const int selected = m_line ? m_line->selectedText().size()
                                        : m_multi->textCursor().selectedText().size();
            if (m_text.size() - selected + key->text().size() > m_maxLength)
                return true; // typing stops at the limit
        }
        break;
    }
    case QEvent::FocusOut: {
        if (watched != editor())
            break;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A message box, a menu or another program taking the activation is not
        // a move to another control.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // The step runs as its own event, after the focus has reached the new control.
        QTimer::singleShot(0, this, [this] { emit lostFocus(); });
        break;
    }
    case QEvent::MouseButtonPress:
        m_pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease:
        if (m_pressed && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_pressed = false;
            // Let the editor place its caret first, then report the click.
            QTimer::singleShot(0, this, [this] { emit clicked(); });
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

OptionButton::OptionButton(QWidget *parent, const QString &name, const QString &caption)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    connect(this, &QAbstractButton::clicked, this, &OptionButton::clickStep);
    connect(this, &QAbstractButton::toggled, this, &OptionButton::updateTabStops);
}

// The options of one window area are one stop of the tab order, as in the
// windowing system the designs were made for: Tab enters the group on its
// selected option and the next Tab leaves it; the arrow keys move within it.
// With nothing selected each option is a stop of its own.
void OptionButton::updateTabStops()
{
    if (!parentWidget())
        return;
    const QList<OptionButton *> group =
        parentWidget()->findChildren<OptionButton *>(QString(), Qt::FindDirectChildrenOnly);
    const bool anySelected = std::any_of(group.begin(), group.end(), [](OptionButton *o) { return o->isChecked(); });
    for (OptionButton *option : group)
        option->setFocusPolicy(option->isChecked() || !anySelected ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionButton::select()
{
    setChecked(true);
    emit clickStep();
}

void OptionButton::setGround(const QColor &colour)
{
    // A button fills its background with the button colour, not the window
    // colour that other controls fill with: both are set, so any style paints it.
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void OptionButton::mouseReleaseEvent(QMouseEvent *event)
{
    QRadioButton::mouseReleaseEvent(event);
    emit mouseUp();
}

// Qt keeps a clicked option selected only when it has a sibling option to
// hold the group: a lone one would toggle off.
void OptionButton::nextCheckState()
{
    if (!isChecked())
        QRadioButton::nextCheckState();
}

ListBox::ListBox(QWidget *parent, const QString &name)
    : QListWidget(parent)
{
    setObjectName(name);
    // A change of selection by mouse or keyboard is the list's click.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) { emit clickStep(); });
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    // A click on the entry that is selected already is a click all the same,
    // though the selection does not change.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at.isValid() && at.row() == before && currentRow() == before)
        emit clickStep();
}

void ListBox::setListIndex(int index)
{
    {
        const QSignalBlocker block(this);
        setCurrentRow(index);
    }
    emit clickStep();
}

ClickLabel::ClickLabel(QWidget *parent, const QString &name, const QString &caption)
    : QLabel(caption, parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Taken here, so a click on a label never reaches the picture beneath it.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter presses the button that has the focus, as Space does; Qt does that
    // by itself only inside dialogs.
    b->setAutoDefault(true);
    return b;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

} // namespace orv
