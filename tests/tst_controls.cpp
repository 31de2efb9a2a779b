/*
 * Drives the program's controls (TextBox, OptionButton, ListBox) and its message-box service
 * through real widgets and QtTest input, checking when each emits its changed, clicked, lostFocus
 * and clickStep signals. Message-box tests queue a zero-delay timer before the blocking call; the
 * timer runs inside the box's modal loop, records what the active QMessageBox shows, then presses
 * a button or Escape. Tests that touch focus, activation or the services open a test::Sandbox and
 * call test::settle so that queued events are handled before the counts are read. The service test
 * installs scripted doubles for one scope and checks that the sandbox's doubles answer once that
 * scope ends.
 */
#include "platform/Controls.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace orv;

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    // a's changed handler calls b.setText itself, so the expected log order a:x, b:x!, a-after-b
    // holds only if b's change step runs nested inside a's, before a's handler resumes.
    void writingRunsTheChangeStepNestedAndOnlyOnChange()
    {
        QWidget w;
        TextBox a(&w, "a"), b(&w, "b");
        QStringList log;
        connect(&a, &TextBox::changed, [&] {
            log << "a:" + a.text();
            b.setText(a.text() + "!");
            log << "a-after-b";
        });
        connect(&b, &TextBox::changed, [&] { log << "b:" + b.text(); });
        a.setText("x");
        QCOMPARE(log, QStringList({"a:x", "b:x!", "a-after-b"}));
        log.clear();
        // Setting the text it already holds is no change, so neither handler runs and the log
        // stays empty.
        a.setText("x");
        QVERIFY(log.isEmpty());
        // Going from "x" to "" is a change; only the first entry is checked, since a's handler
        // also sets b again.
        a.setText("");
        QCOMPARE(log.first(), QStringLiteral("a:"));
    }

    // The limit applies to typing only: of the keys "1234" just "1" and "2" are taken, one change
    // each, while setText from the program keeps all five characters of "31122".
    void lengthLimitStopsTypingButNotTheProgram()
    {
        QWidget w;
        TextBox day(&w, "txtjour");
        day.setMaxLength(2);
        // The window is shown and exposed before the editor takes focus, so that the key clicks
        // reach a visible editor.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        int changes = 0;
        connect(&day, &TextBox::changed, [&] { ++changes; });
        day.editor()->setFocus();
        QTest::keyClicks(day.editor(), "1234");
        QCOMPARE(day.text(), QStringLiteral("12"));
        QCOMPARE(changes, 2);
        day.setText("31122");
        QCOMPARE(day.text(), QStringLiteral("31122"));
    }

    // The third argument makes the box multi-line; "\r\n" must come back byte for byte, and the
    // same text set again must give no change.
    void multiLineKeepsCarriageReturnLineFeed()
    {
        QWidget w;
        TextBox number(&w, "txtnumdat", true);
        number.setText("0\r\n");
        QCOMPARE(number.text(), QStringLiteral("0\r\n"));
        int changes = 0;
        connect(&number, &TextBox::changed, [&] { ++changes; });
        number.setText("0\r\n");
        QCOMPARE(changes, 0);
        number.setText("0");
        QCOMPARE(changes, 1);
    }

    // lostFocus counts only a focus move to another control: activating a second window and coming
    // back leaves it at 0, and a Tab to the sibling box raises it to 1.
    void lostFocusOnlyWhenFocusMovesToAnotherControl()
    {
        test::Sandbox sandbox;
        QWidget w;
        TextBox first(&w, "first"), second(&w, "second");
        first.move(0, 0);
        second.move(0, 40);
        int lost = 0;
        connect(&first, &TextBox::lostFocus, [&] { ++lost; });
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        first.setFocus();
        test::settle();

        // Another window of the program taking the activation (as a message box does).
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        test::settle();
        // The window lost its activation, yet no lostFocus was emitted.
        QCOMPARE(lost, 0);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        test::settle();
        QCOMPARE(lost, 0);

        // Tab from first's editor moves the focus to second inside the same window, which is the
        // one move that counts.
        QTest::keyClick(first.editor(), Qt::Key_Tab);
        test::settle();
        QCOMPARE(lost, 1);
        QVERIFY(second.hasFocus());
    }

    // Focus that arrives by Tab must not count as a click; only the mouse click on second's editor
    // raises clicked to 1.
    void clickIsToldApartFromFocusEntry()
    {
        test::Sandbox sandbox;
        QWidget w;
        TextBox first(&w, "first"), second(&w, "second");
        second.move(0, 40);
        int clicks = 0;
        connect(&second, &TextBox::clicked, [&] { ++clicks; });
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        first.setFocus();
        QTest::keyClick(first.editor(), Qt::Key_Tab);
        test::settle();
        QVERIFY(second.hasFocus());
        QCOMPARE(clicks, 0);
        QTest::mouseClick(second.editor(), Qt::LeftButton);
        test::settle();
        QCOMPARE(clicks, 1);
    }

    // hiddenValue makes a box with no editor at first: it still holds text and emits changed once
    // per real change, and its editor, named "Text20#editor", is made only when the box is shown,
    // starting with the text held.
    void hiddenValueBoxKeepsTheSemanticsAndGetsAnEditorWhenShown()
    {
        QWidget w;
        TextBox *value = TextBox::hiddenValue(&w, "Text20");
        int changes = 0;
        connect(value, &TextBox::changed, [&] { ++changes; });
        value->setText("0");
        value->setText("0");
        QCOMPARE(changes, 1);
        QVERIFY(!value->isVisible() && !value->isReadOnly());
        // No editor exists before show, so the lookup by that object name finds nothing.
        QVERIFY(!w.findChild<QLineEdit *>("Text20#editor"));
        value->show();
        auto *editor = w.findChild<QLineEdit *>("Text20#editor");
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("0"));
        // End, then "1", appends to the "0" already there, giving "01" and a second change.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, "1");
        QCOMPARE(value->text(), QStringLiteral("01"));
        QCOMPARE(changes, 2);
    }

    void messageBoxesShowTheIconAndButtonsOfTheirStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("icon");
        // Each button with the answer it gives; the first is the default one.
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("escapeAnswer");
        QTest::newRow("0 OK") << 0 << int(QMessageBox::NoIcon) << QStringList{"OK"} << QList<int>{AnswerOk}
                              << int(AnswerOk);
        QTest::newRow("36 question Yes No") << 36 << int(QMessageBox::Question) << QStringList{"Oui", "Non"}
                                            << QList<int>{AnswerYes, AnswerNo} << int(AnswerNo);
        QTest::newRow("48 warning OK") << 48 << int(QMessageBox::Warning) << QStringList{"OK"}
                                       << QList<int>{AnswerOk} << int(AnswerOk);
        QTest::newRow("49 warning OK Cancel") << 49 << int(QMessageBox::Warning) << QStringList{"OK", "Annuler"}
                                              << QList<int>{AnswerOk, AnswerCancel} << int(AnswerCancel);
        QTest::newRow("64 information OK") << 64 << int(QMessageBox::Information) << QStringList{"OK"}
                                           << QList<int>{AnswerOk} << int(AnswerOk);
        QTest::newRow("67 information Yes No Cancel")
            << 67 << int(QMessageBox::Information) << QStringList{"Oui", "Non", "Annuler"}
            << QList<int>{AnswerYes, AnswerNo, AnswerCancel} << int(AnswerCancel);
    }
    void messageBoxesShowTheIconAndButtonsOfTheirStyle()
    {
        QFETCH(int, style);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        QFETCH(QList<int>, answers);
        QFETCH(int, escapeAnswer);
        WidgetDialogs dialogs;
        // Each button in turn, then the Escape key.
        for (int press = 0; press <= buttons.size(); ++press) {
            int shownIcon = -1;
            QStringList shownButtons;
            QString title, text, defaultButton;
            // Queued before messageBox blocks, the timer fires inside the box's own event loop;
            // with no modal QMessageBox it returns without pressing anything, and the comparisons
            // below fail.
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                shownIcon = box->icon();
                title = box->windowTitle();
                text = box->text();
                QAbstractButton *toPress = nullptr;
                for (QAbstractButton *b : box->buttons()) {
                    shownButtons << b->text();
                    // Only a pass below buttons.size() picks a button by its text; otherwise
                    // toPress stays null and Escape is sent.
                    if (press < buttons.size() && b->text() == buttons.at(press))
                        toPress = b;
                }
                // The default button is read before any press, since the box closes once a button
                // is pressed.
                if (box->defaultButton())
                    defaultButton = box->defaultButton()->text();
                if (toPress)
                    toPress->click();
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            });
            const int answer = dialogs.messageBox(QStringLiteral("Texte\u00A0?"), style, QStringLiteral("Titre"));
            QCOMPARE(shownIcon, icon);
            // Both lists are sorted before comparing, so the order in which the box lists its
            // buttons does not matter; the default is checked on its own below.
            shownButtons.sort();
            QStringList expected = buttons;
            expected.sort();
            QCOMPARE(shownButtons, expected);
            QCOMPARE(defaultButton, buttons.first());
            QCOMPARE(title, QStringLiteral("Titre"));
            // The text carries a no-break space before the question mark, which must reach the box
            // unchanged.
            QCOMPARE(text, QStringLiteral("Texte\u00A0?"));
            QCOMPARE(answer, press < buttons.size() ? answers.at(press) : escapeAnswer);
        }
    }

    // Nothing hands the activation back when a box closes where no window
    // manager runs; the window that opened the box gets it back all the same,
    // with the focus where it was, so that typing goes on in it.
    void closingAMessageBoxReactivatesTheWindowThatOpenedIt_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("escape");
        QTest::newRow("warning, OK") << int(MsgWarning) << false;
        QTest::newRow("question, Escape") << int(MsgWarningOkCancel) << true;
    }
    // The focus is put in the second box, not the first, so a return of the focus to the window's
    // first control would fail the last comparison.
    void closingAMessageBoxReactivatesTheWindowThatOpenedIt()
    {
        QFETCH(int, style);
        QFETCH(bool, escape);
        QWidget window;
        TextBox name(&window, "txtnom"), firstName(&window, "txtprénom");
        name.setGeometry(10, 10, 100, 24);
        firstName.setGeometry(10, 40, 100, 24);
        window.resize(200, 100);
        window.show();
        window.activateWindow(); // on an X server without a window manager nothing else does
        QVERIFY(QTest::qWaitForWindowActive(&window));
        firstName.setFocus();
        // Focus given to a TextBox lands on its editor child, which is what the focus widget
        // reports.
        QCOMPARE(window.focusWidget(), firstName.editor());

        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->isVisible();
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->buttons().first()->click();
        });
        WidgetDialogs().messageBox(QStringLiteral("Vous devez entrer un jour!"), style, QStringLiteral("INFORMATION"));
        QVERIFY(shown);
        // QTRY_COMPARE polls, since the window may be activated again only once later events have
        // been handled.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), firstName.editor());
    }

    // A double put in place over another stands in for its service while it
    // lives; once it goes, the one it replaced answers again, not the real
    // boxes, desktop or print dialog.
    void aDoubleGivesBackTheServiceItReplaced()
    {
        // The sandbox holds its own dialogs, shell and printer doubles; the QPrinter is shared by
        // both calls to choosePrinter.
        test::Sandbox sandbox;
        QPrinter printer;
        {
            test::Installed<test::ScriptedDialogs> dialogs;
            test::Installed<test::ScriptedShell> shell;
            test::Installed<test::ScriptedPrinter> printDialog;
            msgBox(QStringLiteral("dedans"), MsgWarning, QStringLiteral("INFORMATION"));
            openDocument(QStringLiteral("dedans.wri"), [] {});
            choosePrinter(&printer, nullptr);
            QCOMPARE(dialogs.boxes().size(), 1);
            QCOMPARE(shell.opened, QStringList{QStringLiteral("dedans.wri")});
            QCOMPARE(printDialog.dialogsShown, 1);
        }
        // Outside the scope the calls reach the sandbox's doubles, which must hold only the
        // "dehors" calls and none made inside the scope.
        msgBox(QStringLiteral("dehors"), MsgWarning, QStringLiteral("INFORMATION"));
        openDocument(QStringLiteral("dehors.wri"), [] {});
        choosePrinter(&printer, nullptr);
        QCOMPARE(sandbox.dialogs.boxes().size(), 1);
        QCOMPARE(sandbox.dialogs.boxes().first().text, QStringLiteral("dehors"));
        QCOMPARE(sandbox.shell.opened, QStringList{QStringLiteral("dehors.wri")});
        QCOMPARE(sandbox.printer.dialogsShown, 1);
    }

    void clickingSelectedOptionKeepsItSelected_data()
    {
        QTest::addColumn<int>("options"); // how many options share the area
        QTest::addColumn<bool>("byKey");  // Space rather than the mouse
        QTest::newRow("lone option, mouse") << 1 << false;
        QTest::newRow("lone option, Space") << 1 << true;
        QTest::newRow("one of two, mouse") << 2 << false;
        QTest::newRow("one of two, Space") << 2 << true;
    }

    // Clicking an option selects it, and clicking it again leaves it
    // selected, even alone in its area; each click runs its click step.
    void clickingSelectedOptionKeepsItSelected()
    {
        QFETCH(int, options);
        QFETCH(bool, byKey);
        QWidget w;
        // The second option is made only for two-option rows, through unique_ptr, so a lone-option
        // row has no sibling under the same parent.
        OptionButton first(&w, "Option2", "Ouest");
        std::unique_ptr<OptionButton> second;
        if (options == 2)
            second = std::make_unique<OptionButton>(&w, "Option1", "Est");
        first.move(0, 40);
        w.show();
        int clicks = 0;
        connect(&first, &OptionButton::clickStep, [&] { ++clicks; });
        // A press either focuses the option and sends Space, or clicks it with the left button,
        // according to the row.
        const auto press = [&] {
            if (byKey) {
                first.setFocus();
                QTest::keyClick(&first, Qt::Key_Space);
            } else {
                QTest::mouseClick(&first, Qt::LeftButton);
            }
        };
        press();
        QVERIFY(first.isChecked());
        // A second press on the option already selected must leave it checked, even when it is
        // alone, and must still run clickStep, making 2.
        press();
        QVERIFY(first.isChecked());
        QCOMPARE(clicks, 2);
        if (second)
            QVERIFY(!second->isChecked());
    }

    // Selecting from the program runs the click step as a user click would: select() and
    // setListIndex each emit clickStep once.
    void programSelectionRunsClickSteps()
    {
        QWidget w;
        OptionButton yes(&w, arrayName("Option1", 0), "Oui"), no(&w, arrayName("Option1", 1), "Non");
        // arrayName appends the index in parentheses to the name, as in Option1(1).
        QCOMPARE(no.objectName(), QStringLiteral("Option1(1)"));
        int yesClicks = 0, noClicks = 0;
        connect(&yes, &OptionButton::clickStep, [&] { ++yesClicks; });
        connect(&no, &OptionButton::clickStep, [&] { ++noClicks; });
        no.select();
        QVERIFY(no.isChecked());
        QCOMPARE(noClicks, 1);
        // Selecting yes must uncheck no, its sibling, while no's click count stays at 1.
        yes.select();
        QVERIFY(yes.isChecked() && !no.isChecked());
        QCOMPARE(yesClicks, 1);

        ListBox list(&w, "List1");
        list.addItems({"France", "Belgique", "Utilisateur"});
        int listClicks = 0;
        connect(&list, &ListBox::clickStep, [&] { ++listClicks; });
        // Index 2 is the third item, "Utilisateur", which becomes the current item.
        list.setListIndex(2);
        QCOMPARE(listClicks, 1);
        QCOMPARE(list.currentItem()->text(), QStringLiteral("Utilisateur"));
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
