#pragma once

// What every window test does with controls: find them by their design name,
// type and click as a user does, and tell which control holds the focus.

#include "TestSupport.h"

#include "platform/Controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace orv::test {

// A control of the window by its name; a missing one ends the test program at
// once, naming it, rather than failing later on a null pointer.
template <class T> T *child(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline TextBox *box(QWidget *window, const QString &name) { return child<TextBox>(window, name); }
inline QString text(QWidget *window, const QString &name) { return box(window, name)->text(); }
inline QPushButton *button(QWidget *window, const QString &name) { return child<QPushButton>(window, name); }

// A mouse click on a button or an option, then the steps it queued.
inline void click(QWidget *window, const QString &name)
{
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
    settle();
}

inline void clickLabel(QWidget *window, const QString &name)
{
    QTest::mouseClick(child<QLabel>(window, name), Qt::LeftButton);
    settle();
}

// Chooses a menu entry.
inline void trigger(QWidget *window, const QString &actionName)
{
    auto *action = window->findChild<QAction *>(actionName);
    if (!action)
        qFatal("no menu entry %s", qPrintable(actionName));
    action->trigger();
    settle();
}

// Types into a box as a user does: the focus goes there first, and the keys
// go after what the box holds.
inline void typeInto(QWidget *window, const QString &name, const QString &keys)
{
    TextBox *b = box(window, name);
    b->setFocus(Qt::OtherFocusReason);
    settle();
    QTest::keyClick(b->editor(), Qt::Key_End);
    QTest::keyClicks(b->editor(), keys);
    settle();
}

// Moves the focus to another control, which runs the lost-focus step of the box left.
inline void focusOn(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
    settle();
}

// The design name of a control (a text box is named for its inner editor).
inline QString designName(QWidget *control)
{
    while (control && (control->objectName().isEmpty()
                       || control->objectName() == QLatin1String("qt_scrollarea_viewport")))
        control = control->parentWidget();
    return control ? control->objectName().section(QLatin1Char('#'), 0, 0) : QStringLiteral("<none>");
}

// The control of the window that holds the focus, whether the window is active or not.
inline QString focusName(QWidget *window)
{
    QWidget *focused = window->focusWidget();
    return focused ? designName(focused) : QString();
}

// The control of the program that holds the keyboard focus.
inline QString focusName()
{
    return designName(QApplication::focusWidget());
}

} // namespace orv::test
