// The program's help window, as the user closes it.

#include "platform/HelpViewer.h"

#include "TestSupport.h"

#include <QFile>
#include <QTextBrowser>
#include <QtTest>

using namespace orv;

// Takes one help window by keyboard through being shown, scrolled, closed with Escape and shown
// again.
class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void escapeClosesTheHelpWindow()
    {
        test::Sandbox box;
        QVERIFY(QFile::copy(test::runFolder() + QStringLiteral("/mirasol.hlp"), box.file(QStringLiteral("mirasol.hlp"))));
        showHelpFile(QStringLiteral("mirasol.hlp"));
        QPointer<QWidget> window = helpWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *text = window->findChild<QTextBrowser *>(QStringLiteral("helpText"));
        text->setFocus();
        // Page Down is handled by the text browser, and the window must stay open after it, so
        // only Escape closes the window.
        QTest::keyClick(text, Qt::Key_PageDown);
        QVERIFY(window->isVisible());

        QTest::keyClick(text, Qt::Key_Escape);
        // The QPointer turns null if the window is deleted, so this holds whether Escape hides or
        // deletes it; QTRY waits for a closing that happens later.
        QTRY_VERIFY(!window || !window->isVisible());
        QTRY_VERIFY(!helpWindow());
        QVERIFY(box.dialogs.boxes().isEmpty());

        // Asked for again, the file shows in a new window.
        showHelpFile(QStringLiteral("mirasol.hlp"));
        QVERIFY(helpWindow() && helpWindow()->isVisible());
        closeHelpWindow();
    }
};

QTEST_MAIN(HelpViewerTest)
#include "tst_help_viewer.moc"
