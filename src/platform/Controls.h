#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class QLineEdit;
class QTextEdit;

namespace orv {

// A text box with the behaviour the windows are written against:
// - setText() runs changed() at once, nested, and only when the text changes;
// - the length limit stops typing only; a text written by the program is kept whole;
// - a multi-line box keeps its line breaks as CR LF ("0\r\n");
// - lostFocus() runs only when the focus moves to another control of the
//   program, not when a message box opens or the program loses activation;
// - clicked() is a mouse click in the box, told apart from focus entry.
class TextBox : public QWidget {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent, const QString &name, bool multiLine = false);
    // A hidden box that serves as a window's working value.
    static TextBox *hiddenValue(QWidget *parent, const QString &name);

    QString text() const { return m_text; }
    void setText(const QString &text);

    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    void setAlignment(Qt::Alignment alignment);
    void setBackground(const QColor &colour);
    void setTextFont(const QFont &font);
    bool isMultiLine() const { return m_multiLine; }
    void setVisible(bool visible) override;
    // The inner editor, which holds the keyboard focus for the box.
    QWidget *editor() const;

signals:
    void changed();
    void lostFocus();
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TextBox(QWidget *parent, const QString &name, bool multiLine, std::nullptr_t);
    void createEditor();
    void editorEdited();
    void showText();

    QLineEdit *m_line = nullptr;
    QTextEdit *m_multi = nullptr;
    bool m_multiLine = false;
    QString m_text;
    int m_maxLength = 0;
    bool m_pressed = false;
};

// An option button; selecting it from the program runs its click step, as a
// user's click does. A click (mouse or Space) on a selected option leaves it
// selected, even when it is the only option of its area.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget *parent, const QString &name, const QString &caption);
    void select();
    // The designed ground behind the button and its caption.
    void setGround(const QColor &colour);

signals:
    void clickStep();
    void mouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void nextCheckState() override;

private:
    void updateTabStops();
};

// A list box whose selection by the program runs its click step at once.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget *parent, const QString &name);
    void setListIndex(int index);

signals:
    void clickStep();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// A transparent label that reports clicks (the home screen's click areas, the about picture).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(QWidget *parent, const QString &name, const QString &caption = QString());

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption);
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption);

// Element k of a control array is named "name(k)".
QString arrayName(const QString &name, int index);

} // namespace orv
