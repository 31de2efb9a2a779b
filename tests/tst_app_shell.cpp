#include "app/AboutBox.h"
#include "app/HomeScreen.h"
#include "app/MethodsNote.h"
#include "app/WordPadNotice.h"
#include "platform/Controls.h"
#include "platform/core/Settings.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QtTest>

using namespace orv;

namespace {
void setSettings(const QString &message, const QString &fonts)
{
    if (!message.isNull())
        Settings::save("Velmor", "util", "message", message);
    if (!fonts.isNull())
        Settings::save("Mirasole", "util", "polices", fonts);
}

template <class T> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}
} // namespace

class AppShellTest : public QObject {
    Q_OBJECT
private slots:
    void startUpShowsTheNoticeUnlessTheSettingIsExactlyOne_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("notice");
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("blank one") << " 1" << true;
        QTest::newRow("zero one") << "01" << true;
        QTest::newRow("one") << "1" << false;
    }
    void startUpShowsTheNoticeUnlessTheSettingIsExactlyOne()
    {
        QFETCH(QString, message);
        QFETCH(bool, notice);
        test::Sandbox sandbox;
        setSettings(message, "1");
        Forms::load<HomeScreen>();
        QVERIFY(Forms::isLoaded<MethodsNote>());
        QVERIFY(Forms::isLoaded<AboutBox>());
        QCOMPARE(Forms::isLoaded<WordPadNotice>(), notice);
        if (notice)
            QVERIFY(Forms::get<WordPadNotice>()->isVisible());
        QCOMPARE(Forms::find<HomeScreen>()->isVisible(), !notice);
        QVERIFY(!Forms::find<MethodsNote>()->isVisible());
        QVERIFY(!sandbox.ended);
    }

    void fontsTestStartsTheInstallerAndEnds_data()
    {
        QTest::addColumn<QString>("fonts");
        QTest::addColumn<bool>("ends");
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("double zero") << "00" << false;
        QTest::newRow("blank zero") << " 0" << false;
        QTest::newRow("one") << "1" << false;
    }
    void fontsTestStartsTheInstallerAndEnds()
    {
        QFETCH(QString, fonts);
        QFETCH(bool, ends);
        test::Sandbox sandbox;
        setSettings("1", fonts);
        Forms::load<HomeScreen>();
        QCOMPARE(sandbox.ended, ends);
        if (ends) {
            // Taken from the program's folder, not the current folder.
            QCOMPARE(sandbox.shell.started, QStringList({programFolder() + "/polices"}));
            QVERIFY(!Forms::find<HomeScreen>()->isVisible());
        } else {
            QVERIFY(sandbox.shell.started.isEmpty());
        }
    }

    void installerThatCannotStartIsReportedAndTheProgramStillEnds()
    {
        test::Sandbox sandbox;
        sandbox.shell.succeed = false;
        setSettings("1", "0");
        Forms::load<HomeScreen>();
        QVERIFY(sandbox.ended);
        QCOMPARE(sandbox.dialogs.boxes().size(), 1);
        QVERIFY(sandbox.dialogs.boxes().first().text.contains("polices"));
    }

    void fontsTestOnlyRunsWhenTheNoticeIsDismissed()
    {
        test::Sandbox sandbox;
        setSettings("", "0");
        Forms::load<HomeScreen>();
        QVERIFY(!sandbox.ended);
        QTest::mouseClick(child<QCheckBox>(Forms::get<WordPadNotice>(), "Check1"), Qt::LeftButton);
        QVERIFY(sandbox.ended);
    }

    void checkBoxSavesTheSettingAndShowsTheHomeScreen()
    {
        test::Sandbox sandbox;
        setSettings(QString(), "1");
        Forms::load<HomeScreen>();
        WordPadNotice *notice = Forms::get<WordPadNotice>();
        QVERIFY(QTest::qWaitForWindowActive(notice));
        test::settle();
        // The notice gives the focus to its check box; the space bar ticks it.
        auto *check = child<QCheckBox>(notice, "Check1");
        QVERIFY(check->hasFocus());
        QTest::keyClick(check, Qt::Key_Space);
        QCOMPARE(Settings::get("Velmor", "util", "message"), QStringLiteral("1"));
        QVERIFY(!notice->isVisible());
        QVERIFY(Forms::isLoaded<WordPadNotice>());
        QVERIFY(Forms::find<HomeScreen>()->isVisible());
        QCOMPARE(Forms::active(), Forms::find<HomeScreen>());
    }

    void clickOnTheCheckBoxCaptionActsAsAClickOnTheBox()
    {
        test::Sandbox sandbox;
        setSettings(QString(), "1");
        Forms::load<HomeScreen>();
        auto *caption = child<QLabel>(Forms::get<WordPadNotice>(), "Check1#caption");
        QVERIFY(caption->text().contains("n'apparaisse plus à l'avenir,ou cliquez"));
        QTest::mouseClick(caption, Qt::LeftButton);
        QCOMPARE(Settings::get("Velmor", "util", "message"), QStringLiteral("1"));
        QVERIFY(Forms::find<HomeScreen>()->isVisible());
    }

    void clickInTheTextClosesTheNoticeForThisRunOnly()
    {
        test::Sandbox sandbox;
        setSettings("0", "1");
        Forms::load<HomeScreen>();
        auto *text = child<TextBox>(Forms::get<WordPadNotice>(), "Text1");
        QCOMPARE(text->text(), WordPadNotice::noticeText());
        QVERIFY(text->text().startsWith("ATTENTION !  IMPORTANT.\r\n\r\n Le programme"));
        QVERIFY(text->text().endsWith("Ajout/suppression de programme).\r\n"));
        QTest::mouseClick(text->editor()->findChild<QWidget *>("qt_scrollarea_viewport"), Qt::LeftButton);
        test::settle();
        QVERIFY(!Forms::isLoaded<WordPadNotice>());
        QVERIFY(Forms::find<HomeScreen>()->isVisible());
        QCOMPARE(Settings::get("Velmor", "util", "message"), QStringLiteral("0"));
    }

    void closingTheNoticeAnyOtherWayShowsTheHomeScreen()
    {
        test::Sandbox sandbox;
        setSettings(QString(), "1");
        Forms::load<HomeScreen>();
        Forms::get<WordPadNotice>()->close();
        test::settle();
        QVERIFY(!Forms::isLoaded<WordPadNotice>());
        QVERIFY(Forms::find<HomeScreen>()->isVisible());
    }

    void quitQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(AnswerNo);
        QTest::newRow("yes") << int(AnswerYes);
    }
    void quitQuestion()
    {
        QFETCH(int, answer);
        test::Sandbox sandbox;
        setSettings("1", "1");
        HomeScreen *home = Forms::get<HomeScreen>();
        QTest::mouseClick(child<ClickLabel>(home, "Label4"), Qt::LeftButton);
        QVERIFY(Forms::get<MethodsNote>()->isVisible());
        sandbox.dialogs.queueAnswer(answer);
        QTest::mouseClick(child<ClickLabel>(home, "Label5"), Qt::LeftButton);
        const auto boxes = sandbox.dialogs.boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QString::fromUtf8("Voulez vous vraiment quitter ce programme\u00A0?"));
        QCOMPARE(boxes[0].title, QStringLiteral("Sortie du programme"));
        QCOMPARE(boxes[0].style, 36);
        if (answer == AnswerYes) {
            QVERIFY(sandbox.ended);
            QVERIFY(!Forms::isLoaded<MethodsNote>());
            QVERIFY(!Forms::isLoaded<AboutBox>());
        } else {
            QVERIFY(!sandbox.ended);
            QVERIFY(home->isVisible());
            QVERIFY(Forms::get<MethodsNote>()->isVisible());
        }
    }

    void returningFromTheMethodsNoteRepeatsTheFontsTest()
    {
        test::Sandbox sandbox;
        setSettings("1", "1");
        HomeScreen *home = Forms::get<HomeScreen>();
        QTest::mouseClick(child<ClickLabel>(home, "Label4"), Qt::LeftButton);
        MethodsNote *note = Forms::get<MethodsNote>();
        QCOMPARE(Forms::active(), note);
        Settings::save("Mirasole", "util", "polices", "0");
        QTest::mouseClick(child<QPushButton>(note, "Command1"), Qt::LeftButton);
        QVERIFY(!note->isVisible());
        QVERIFY(sandbox.ended);
    }

    void aboutBoxShowsTheVersionAndHidesOnAClickOnItsPicture()
    {
        test::Sandbox sandbox;
        AboutBox *about = Forms::get<AboutBox>();
        about->showForm();
        QCOMPARE(about->windowTitle(), QStringLiteral("A propos de ORVANDEL"));
        QCOMPARE(child<QLabel>(about, "Label5")->text(), QStringLiteral("Version 2.4.02"));
        const QPoint place = about->pos();
        // A click on a label does nothing; one on the picture hides the box.
        QTest::mouseClick(child<QLabel>(about, "Label5"), Qt::LeftButton);
        QTest::mouseClick(child<QLabel>(about, "Label6"), Qt::LeftButton);
        QVERIFY(about->isVisible());
        QTest::mouseClick(child<QLabel>(about, "apropo"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!about->isVisible());
        about->showForm();
        QCOMPARE(about->pos(), place);
        QCOMPARE(child<QLabel>(about, "apropo")->geometry(), about->rect());
    }
};

QTEST_MAIN(AppShellTest)
#include "tst_app_shell.moc"
