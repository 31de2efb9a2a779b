#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

#include <cstddef>

namespace orv {

// One control of a window's design, as a table holds it: what it is, its name,
// its caption (a text box's design text) and its place in twips inside its
// parent, the container or a frame of the same design named by `parent`.
struct ControlDesign {
    enum Kind { Frame, Label, Banner, Text, MultiText, HiddenText, Button, WrapButton, Option, List };
    Kind kind;
    const char *name;
    const char *parent; // nullptr: the container
    const char *caption;
    int left, top, width, height;
};

// The looks of one control just built; each setter returns the control
// again, so that a design line reads as one statement.
class Designed {
public:
    explicit Designed(QWidget *control) : m_control(control) {}

    Designed &font(const QString &family, double points, bool bold = false, bool underline = false);
    // The ground: a text box's inside, a label's or an option button's background.
    Designed &ground(const QColor &colour);
    Designed &ink(const QColor &colour);
    Designed &align(Qt::Alignment alignment);
    Designed &readOnly(bool readOnly = true);
    // Typing stops at this many characters (text boxes).
    Designed &maxLength(int length);
    // The design text of a box or the caption of a control.
    Designed &text(const QString &text);
    // A label drawn over what lies beneath it.
    Designed &transparent();
    // A label's caption on one line, whole: the label keeps its place and is
    // widened to the caption, in its font as set so far, where the design
    // made it too narrow.
    Designed &oneLine();
    Designed &hidden();
    Designed &hoverCursor();

    template <class T> T *as() const { return qobject_cast<T *>(m_control); }

private:
    QWidget *m_control;
};

// Builds the designed controls of a window into a container and keeps them
// by name: the window reaches every control through this one table.
//
// A name is the program's own, written in a design: a lookup of a name the
// design does not hold (a parent too), a control of another kind than the
// one asked for, or a name given to two controls is a fault of the program,
// never of the user. It stops the program at once with a message that names
// the window and the control (qFatal), rather than crashing later on an
// empty control. The designs are fixed when the program is built and each
// window looks up its controls as it is built, so a test that builds every
// window finds such a fault before any user could.
class Designer {
public:
    explicit Designer(QWidget *container) : m_container(container) {}

    // Builds one control, named and placed as designed.
    Designed add(const ControlDesign &design);
    template <std::size_t N> void addAll(const ControlDesign (&designs)[N])
    {
        for (const ControlDesign &d : designs)
            add(d);
    }

    Designed label(const QString &name, const QString &caption, int left, int top, int width, int height);
    Designed textBox(const QString &name, int left, int top, int width, int height, bool multiLine = false);
    // A box that is never shown and serves as a working value.
    Designed hiddenBox(const QString &name, const QString &text = QString());
    // A button whose caption wraps over several lines when it does not fit on one.
    Designed wrapButton(const QString &name, const QString &caption, int left, int top, int width, int height);
    Designed option(const QString &name, const QString &caption, int left, int top, int width, int height);

    // A control built by other means, kept in the table under its name.
    void keep(QWidget *control);

    // The looks of a control already built, to set them after its table line.
    Designed look(const QString &name) const { return Designed(control(name)); }

    // The control of that name, of that kind; a name not in the design stops the program.
    QWidget *control(const QString &name) const;
    template <class T> T *get(const QString &name) const
    {
        QWidget *found = control(name);
        T *typed = qobject_cast<T *>(found);
        if (!typed)
            fail(QStringLiteral("control \"%1\" is a %2, not a %3")
                     .arg(name, QLatin1String(found->metaObject()->className()),
                          QLatin1String(T::staticMetaObject.className())));
        return typed;
    }
    // A control that some designs have and others not; nullptr when this one has none.
    QWidget *find(const QString &name) const { return m_made.value(name); }
    template <class T> T *find(const QString &name) const { return qobject_cast<T *>(find(name)); }

private:
    Designed place(QWidget *control, int left, int top, int width, int height);
    // Keeps a control under its name, which no other control of the design may have.
    void remember(QWidget *control);
    [[noreturn]] void fail(const QString &fault) const;

    QWidget *m_container;
    QHash<QString, QWidget *> m_made;
};

} // namespace orv
