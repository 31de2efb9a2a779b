/*
 * Tests the program's shell: start-up under its two settings, the word-processor notice, the home
 * screen and its click areas, the about box, the face and ground of every window, and the way out.
 * Each test builds a test::Sandbox, writes the notice setting (Velmor/util/message) and the fonts
 * setting (Mirasole/util/polices) through setSettings, then loads HomeScreen or calls startUp().
 * It then reads the outcome from the sandbox: the message boxes it recorded, the programs its
 * shell was asked to start, and whether the run ended. The fonts test can end the run by starting
 * the installer "polices"; it is checked again after a study window closes or the methods note is
 * left. window() reaches any window by its design name, so the data tables can name controls as
 * "FormN/control".
 */
#include "app/Application.h"
#include "platform/AboutBox.h"
#include "app/HomeScreen.h"
#include "app/MethodsNote.h"
#include "app/WordProcessorNotice.h"
#include "interpretation/InterpretationWindow.h"
#include "places/PlaceChooser.h"
#include "places/StatePlaceChooser.h"
#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/Pictures.h"
#include "study/albam/AlbamStudyList.h"
#include "study/albam/AlbamStudyWindow.h"
#include "study/modern/ModernStudyList.h"
#include "study/modern/ModernStudyWindow.h"
#include "platform/core/Settings.h"
#include "ControlDriving.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

using namespace orv;
using orv::test::child;

namespace {
// A null string leaves that setting unwritten, which the "absent" rows use, while an empty string
// is saved as empty, which the "empty" rows use.
void setSettings(const QString &message, const QString &fonts)
{
    if (!message.isNull())
        Settings::save("Velmor", "util", "message", message);
    if (!fonts.isNull())
        Settings::save("Mirasole", "util", "polices", fonts);
}

// Adapts Forms::get<T> into a plain function pointer, so that window() can keep one entry per form
// type.
template <class T> Form *loaded()
{
    return Forms::get<T>();
}

// Every window of the program by its design name, loaded.
Form *window(const QString &name)
{
    // Built once and holds the ten design names the data tables use; value() picks the loader and
    // the call loads the form.
    static const QHash<QString, Form *(*)()> windows = {
        {"Form2", &loaded<MethodsNote>},        {"Form3", &loaded<AlbamStudyWindow>},
        {"Form4", &loaded<AlbamStudyList>},     {"Form5", &loaded<AboutBox>},
        {"Form7", &loaded<ModernStudyWindow>},  {"Form8", &loaded<StatePlaceChooser>},
        {"Form9", &loaded<ModernStudyList>},    {"Form22", &loaded<InterpretationWindow>},
        {"Form24", &loaded<WordProcessorNotice>},     {"Form26", &loaded<PlaceChooser>},
    };
    return windows.value(name)();
}

// Moves the mouse over a control and gives back the cursor it then shows.
Qt::CursorShape hover(QWidget *control)
{
    // Sends a move with no button held at (5, 5) inside the control; sendEvent delivers it at
    // once, so the cursor can be read right after.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
    // Reads the shape set on the control itself; a cursor made from an image reads as
    // Qt::BitmapCursor.
    return control->cursor().shape();
}
} // namespace

// Each test starts from a fresh test::Sandbox, so the settings, loaded forms and recorded dialogs
// of one test do not reach the next.
class AppShellTest : public QObject {
    Q_OBJECT
private slots:
    // Only the exact text "1" silences the notice; " 1" and "01" still show it, so the setting is
    // compared as text and not as a number.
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
    // Fonts set to "1" pass the fonts test, so the notice alone decides. The methods note and the
    // about box are loaded either way, and the home screen shows only when the notice does not.
    void startUpShowsTheNoticeUnlessTheSettingIsExactlyOne()
    {
        QFETCH(QString, message);
        QFETCH(bool, notice);
        test::Sandbox sandbox;
        setSettings(message, "1");
        Forms::load<HomeScreen>();
        QVERIFY(Forms::isLoaded<MethodsNote>());
        QVERIFY(Forms::isLoaded<AboutBox>());
        QCOMPARE(Forms::isLoaded<WordProcessorNotice>(), notice);
        if (notice)
            QVERIFY(Forms::get<WordProcessorNotice>()->isVisible());
        QCOMPARE(Forms::find<HomeScreen>()->isVisible(), !notice);
        QVERIFY(!Forms::find<MethodsNote>()->isVisible());
        QVERIFY(!sandbox.ended);
    }

    // After startUp, Qt's own print dialog strings come back in French, so a translation for the
    // QPrintDialog context is installed.
    void qtDialogsSpeakFrench()
    {
        test::Sandbox sandbox;
        setSettings("1", "1");
        QVERIFY(startUp());
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimer"));
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"),
                 QStringLiteral("Imprimer dans un fichier (PDF)"));
    }

    // Qt appends the application's display name, when one is set, to the title
    // of every window on X11 ("INFORMATION — ORVANDEL"); the program sets none,
    // so the display name keeps following the application name.
    void startUpLeavesTheWindowTitlesAlone()
    {
        test::Sandbox sandbox;
        setSettings("1", "1");
        QVERIFY(startUp());
        QVERIFY(Forms::find<HomeScreen>()->isVisible());
        const QString name = QCoreApplication::applicationName();
        // The name is set to a probe and restored before the comparison, so a failing comparison
        // does not leave the application renamed.
        QCoreApplication::setApplicationName(QStringLiteral("sonde"));
        const QString shown = QGuiApplication::applicationDisplayName();
        QCoreApplication::setApplicationName(name);
        QCOMPARE(shown, QStringLiteral("sonde"));
    }

    // Only absent, empty or "0" fail the fonts test; "00" and " 0" pass like "1", so this setting
    // too is compared as text.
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
    // When the run ends, the installer from the program's folder is the only program started and
    // the home screen stays hidden; otherwise nothing is started.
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

    // With the shell made to fail, one box naming "polices" reports it, and the run still ends.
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

    // With the notice showing and fonts at "0", the run goes on until the check box is clicked:
    // dismissing the notice is what runs the fonts test.
    void fontsTestOnlyRunsWhenTheNoticeIsDismissed()
    {
        test::Sandbox sandbox;
        setSettings("", "0");
        Forms::load<HomeScreen>();
        QVERIFY(!sandbox.ended);
        QTest::mouseClick(child<QCheckBox>(Forms::get<WordProcessorNotice>(), "Check1"), Qt::LeftButton);
        QVERIFY(sandbox.ended);
    }

    // Ticking the box saves "1", hides the notice but keeps it loaded, and makes the home screen
    // the active form.
    void checkBoxSavesTheSettingAndShowsTheHomeScreen()
    {
        test::Sandbox sandbox;
        setSettings(QString(), "1");
        Forms::load<HomeScreen>();
        WordProcessorNotice *notice = Forms::get<WordProcessorNotice>();
        // Waits for activation so that the check on the focus of the box means something.
        QVERIFY(QTest::qWaitForWindowActive(notice));
        test::settle();
        // The notice gives the focus to its check box; the space bar ticks it.
        auto *check = child<QCheckBox>(notice, "Check1");
        QVERIFY(check->hasFocus());
        QTest::keyClick(check, Qt::Key_Space);
        QCOMPARE(Settings::get("Velmor", "util", "message"), QStringLiteral("1"));
        QVERIFY(!notice->isVisible());
        QVERIFY(Forms::isLoaded<WordProcessorNotice>());
        QVERIFY(Forms::find<HomeScreen>()->isVisible());
        QCOMPARE(Forms::active(), Forms::find<HomeScreen>());
    }

    // The caption is a separate label, "Check1#caption"; a click on it must tick the box as a
    // direct click would and save "1".
    void clickOnTheCheckBoxCaptionActsAsAClickOnTheBox()
    {
        test::Sandbox sandbox;
        setSettings(QString(), "1");
        Forms::load<HomeScreen>();
        auto *caption = child<QLabel>(Forms::get<WordProcessorNotice>(), "Check1#caption");
        QVERIFY(caption->text().contains("n'apparaisse plus à l'avenir,ou cliquez"));
        QTest::mouseClick(caption, Qt::LeftButton);
        QCOMPARE(Settings::get("Velmor", "util", "message"), QStringLiteral("1"));
        QVERIFY(Forms::find<HomeScreen>()->isVisible());
    }

    // A click in the text unloads the notice and shows the home screen, but the setting stays "0",
    // so the notice comes back on the next run.
    void clickInTheTextClosesTheNoticeForThisRunOnly()
    {
        test::Sandbox sandbox;
        setSettings("0", "1");
        Forms::load<HomeScreen>();
        auto *text = child<TextBox>(Forms::get<WordProcessorNotice>(), "Text1");
        QCOMPARE(text->text(), WordProcessorNotice::noticeText());
        QVERIFY(text->text().startsWith("ATTENTION !  IMPORTANT.\r\n\r\n"));
        QVERIFY(text->text().endsWith(".\r\n"));
        // Clicks the editor's viewport, which is the widget that takes mouse input inside a scroll
        // area.
        QTest::mouseClick(text->editor()->findChild<QWidget *>("qt_scrollarea_viewport"), Qt::LeftButton);
        test::settle();
        QVERIFY(!Forms::isLoaded<WordProcessorNotice>());
        QVERIFY(Forms::find<HomeScreen>()->isVisible());
        QCOMPARE(Settings::get("Velmor", "util", "message"), QStringLiteral("0"));
    }

    // Closing the window itself also unloads the notice and shows the home screen.
    void closingTheNoticeAnyOtherWayShowsTheHomeScreen()
    {
        test::Sandbox sandbox;
        setSettings(QString(), "1");
        Forms::load<HomeScreen>();
        Forms::get<WordProcessorNotice>()->close();
        test::settle();
        QVERIFY(!Forms::isLoaded<WordProcessorNotice>());
        QVERIFY(Forms::find<HomeScreen>()->isVisible());
    }

    // The notice keeps the window of its design, centred, and its whole text
    // shows in its box, wrapped within the width, with no line cut off below.
    void noticeKeepsItsDesignAndShowsItsWholeText()
    {
        test::Sandbox sandbox;
        setSettings(QString(), "1");
        Forms::load<HomeScreen>();
        WordProcessorNotice *notice = Forms::get<WordProcessorNotice>();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->windowTitle(), QStringLiteral("INFORMATION"));
        // The client size of the design.
        QCOMPARE(notice->size(), QSize(498, 208));
        // Centred from its client size, before its frame was known.
        QVERIFY((notice->frameGeometry().center() - notice->screen()->geometry().center()).manhattanLength() <= 4);
        auto *text = child<TextBox>(notice, "Text1");
        QCOMPARE(text->geometry(), QRect(0, 0, 497, 145));
        QCOMPARE(child<QCheckBox>(notice, "Check1")->geometry().topLeft(), QPoint(40, 168));
        auto *editor = static_cast<QTextEdit *>(text->editor());
        test::settle();
        // The document size is read after settling, once layout has run; it must fit inside the
        // viewport in both height and width.
        const QSizeF shown = editor->document()->size();
        QVERIFY2(shown.height() <= editor->viewport()->height(),
                 qPrintable(QStringLiteral("%1 pixels of text in a box of %2").arg(shown.height()).arg(
                     editor->viewport()->height())));
        QVERIFY(shown.width() <= editor->viewport()->width());
        // The package to install, which a wrap does not split from its guillemets.
        QVERIFY(text->text().contains(QStringLiteral("«\u00A0libreoffice-writer\u00A0»")));
    }

    // Nothing the user reads about the program speaks of another system's
    // word processor, menus or programs.
    void noWordOfAnotherSystemWhereTheUserReads_data()
    {
        QTest::addColumn<QString>("source"); // the notice, or a help file of the run folder
        QTest::newRow("notice") << "notice";
        QTest::newRow("ALBAM help") << "mirasol.hlp";
        QTest::newRow("modern help") << "mirasol3.hlp";
    }
    // The notice text comes from a load in its own sandbox, and a help file comes from the folder
    // named by ORV_RUN_DIR. Each pattern is matched case-insensitively, and a failure quotes the
    // text that matched.
    void noWordOfAnotherSystemWhereTheUserReads()
    {
        QFETCH(QString, source);
        QString read;
        if (source == QLatin1String("notice")) {
            test::Sandbox sandbox;
            setSettings(QString(), "1");
            Forms::load<HomeScreen>();
            read = child<TextBox>(Forms::get<WordProcessorNotice>(), "Text1")->text();
        } else {
            QFile file(QDir(qEnvironmentVariable("ORV_RUN_DIR")).filePath(source));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            read = QString::fromUtf8(file.readAll());
        }
        QVERIFY(!read.isEmpty());
        for (const char *pattern : {"windows", "word ?pad", "menu \"?démarrer", "panneau de configuration",
                                    "ajout ?/ ?suppression", "\\.exe\\b", "\\b[a-z]:\\\\"}) {
            const QRegularExpression word(QString::fromUtf8(pattern), QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch found = word.match(read);
            QVERIFY2(!found.hasMatch(), qPrintable(QStringLiteral("« %1 »").arg(found.captured())));
        }
    }

    // Rectangles are in pixels of the 520×420 picture, measured from its top-left corner.
    void clickAreasLieOverTheirPartsOfThePicture_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("left tree") << "Label1" << QRect(24, 96, 133, 253);
        QTest::newRow("right tree") << "Label2" << QRect(360, 112, 137, 241);
        QTest::newRow("Méthodes") << "Label4" << QRect(208, 264, 112, 62);
        QTest::newRow("Quitter") << "Label5" << QRect(216, 344, 97, 57);
    }
    // The picture frame sits at x = -8, and its image at (-6, 2) in window coordinates. Each
    // label's offset is measured from that image corner: Label1 at window (18, 98) gives (24, 96).
    void clickAreasLieOverTheirPartsOfThePicture()
    {
        QFETCH(QString, area);
        QFETCH(QRect, pixels);
        test::Sandbox sandbox;
        setSettings("1", "1");
        HomeScreen *home = Forms::get<HomeScreen>();
        QCOMPARE(home->size(), QSize(510, 421));
        // The framed picture overflows the window on the left, the right and the bottom.
        auto *picture = child<QWidget>(home, "Picture1");
        QCOMPARE(picture->geometry(), QRect(-8, 0, 524, 424));
        auto *image = child<QLabel>(home, "Picture1#image");
        QCOMPARE(image->size(), QSize(520, 420));
        QCOMPARE(image->mapTo(home, QPoint(0, 0)), QPoint(-6, 2));
        auto *label = child<ClickLabel>(home, area);
        const QPoint fromImage = label->mapTo(home, QPoint(0, 0)) - image->mapTo(home, QPoint(0, 0));
        QCOMPARE(QRect(fromImage, label->size()), pixels);
        // The labels carry no text, so only the picture shows through them.
        QVERIFY(label->text().isEmpty());
    }

    void shellWindowsUseTheirDesignFaces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("points");
        QTest::newRow("methods note text") << "Form2/Label2" << 8.25;
        QTest::newRow("methods note button") << "Form2/Command1" << 8.25;
        QTest::newRow("about box version") << "Form5/Label5" << 8.25;
        QTest::newRow("notice text") << "Form24/Text1#editor" << 9.75;
        QTest::newRow("notice check box caption") << "Form24/Check1#caption" << 8.25;
    }
    // section('/', 0, 0) gives the window's design name and section('/', 1) the control, which may
    // name an inner part after '#'.
    void shellWindowsUseTheirDesignFaces()
    {
        QFETCH(QString, control);
        QFETCH(double, points);
        test::Sandbox sandbox;
        setSettings(QString(), "1");
        Forms::load<HomeScreen>();
        QWidget *form = window(control.section('/', 0, 0));
        const QFont font = child<QWidget>(form, control.section('/', 1))->font();
        QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(font.pointSizeF(), points);
        QVERIFY(!font.bold());
    }

    // Every window takes the designs' face at its design size, and the grey
    // or yellow ground of its design, as do the boxes and lists set apart by
    // their own ground.
    void windowsShowTheFaceAndGroundOfTheirDesign_data()
    {
        QTest::addColumn<QString>("control"); // a window, or window/control
        QTest::addColumn<QColor>("ground");   // invalid: the platform's own
        const QColor grey(0xE0, 0xE0, 0xE0), yellow(0xFF, 0xFF, 0xC0);
        QTest::newRow("methods note") << "Form2" << yellow;
        QTest::newRow("ALBAM study window") << "Form3" << grey;
        QTest::newRow("ALBAM study list") << "Form4" << grey;
        QTest::newRow("about box") << "Form5" << QColor();
        QTest::newRow("modern study window") << "Form7" << grey;
        QTest::newRow("state chooser") << "Form8" << QColor();
        QTest::newRow("modern study list") << "Form9" << grey;
        QTest::newRow("roots window") << "Form22" << grey;
        QTest::newRow("notice") << "Form24" << grey;
        QTest::newRow("country chooser") << "Form26" << QColor();
        QTest::newRow("ALBAM family name") << "Form3/txtnom" << yellow;
        QTest::newRow("modern family name") << "Form7/txtnom" << yellow;
        QTest::newRow("modern place, chosen only") << "Form7/txtlieu" << grey;
        QTest::newRow("notice text") << "Form24/Text1" << grey;
        QTest::newRow("place number of a created place") << "Form26/Text2" << yellow;
        QTest::newRow("ALBAM study list grid") << "Form4/DBGrid1" << yellow;
        QTest::newRow("modern study list grid") << "Form9/DBGrid1" << yellow;
    }
    // For a "window/control" row, only the control's Base colour is checked, with a TextBox's
    // editor standing in for it. For a window, its face and size are checked, and
    // autoFillBackground is set only when the design gives a ground of its own.
    void windowsShowTheFaceAndGroundOfTheirDesign()
    {
        QFETCH(QString, control);
        QFETCH(QColor, ground);
        test::Sandbox sandbox;
        setSettings("1", "1");
        Form *form = window(control.section('/', 0, 0));
        if (control.contains('/')) {
            // As the user sees it: the notice builds its text when it first shows.
            form->showForm();
            QWidget *inside = child<QWidget>(form, control.section('/', 1));
            if (auto *box = qobject_cast<TextBox *>(inside))
                inside = box->editor();
            QCOMPARE(inside->palette().color(QPalette::Base), ground);
            return;
        }
        QCOMPARE(form->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form->font().pointSizeF(), 8.25);
        QVERIFY(!form->font().bold());
        QCOMPARE(form->autoFillBackground(), ground.isValid());
        if (ground.isValid())
            QCOMPARE(form->palette().color(QPalette::Window), ground);
    }

    // The cursor file is saved only after the forms are loaded, so a bitmap cursor on hover shows
    // that the file is looked for when the mouse moves, not at load. The check box and the about
    // picture keep the arrow.
    void hoverCursorOnTheClickAreasTheOkButtonAndTheNoticeText()
    {
        test::Sandbox sandbox;
        setSettings(QString(), "1");
        Forms::load<HomeScreen>();
        HomeScreen *home = Forms::find<HomeScreen>();
        WordProcessorNotice *notice = Forms::get<WordProcessorNotice>();
        auto *text = child<TextBox>(notice, "Text1");
        QWidget *textArea = static_cast<QTextEdit *>(text->editor())->viewport();
        // Without "main.ico" in the current folder the standard cursor stays.
        QVERIFY(hover(child<ClickLabel>(home, "Label1")) != Qt::BitmapCursor);
        QVERIFY(Pictures::cursorImage().save(sandbox.file("main.ico"), "PNG"));
        for (const char *area : {"Label1", "Label2", "Label4", "Label5"})
            QCOMPARE(hover(child<ClickLabel>(home, area)), Qt::BitmapCursor);
        QCOMPARE(hover(child<QPushButton>(Forms::get<MethodsNote>(), "Command1")), Qt::BitmapCursor);
        QCOMPARE(hover(textArea), Qt::BitmapCursor);
        QCOMPARE(hover(child<QCheckBox>(notice, "Check1")), Qt::ArrowCursor);
        QCOMPARE(hover(child<QLabel>(Forms::get<AboutBox>(), "apropo")), Qt::ArrowCursor);
    }

    // Label1 opens the ALBAM study and hides the home screen. Fonts are switched to "0" while the
    // study is open, so closing it must run the fonts test again and end the run.
    void closingAStudyWindowRepeatsTheFontsTest()
    {
        test::Sandbox sandbox;
        setSettings("1", "1");
        HomeScreen *home = Forms::get<HomeScreen>();
        QTest::mouseClick(child<ClickLabel>(home, "Label1"), Qt::LeftButton);
        AlbamStudyWindow *study = Forms::find<AlbamStudyWindow>();
        QVERIFY(study && study->isVisible());
        QVERIFY(!home->isVisible());
        QVERIFY(!sandbox.ended);
        Settings::save("Mirasole", "util", "polices", "0");
        study->close();
        test::settle();
        QVERIFY(sandbox.ended);
        QCOMPARE(sandbox.shell.started, QStringList({programFolder() + "/polices"}));
    }

    // A shell script records its working directory; the test's current folder is then moved to
    // "elsewhere" and the script is started through DesktopShell, which must run it there and not
    // in the script's own folder.
    void installerStartsInTheProgramsCurrentFolder()
    {
        test::Sandbox sandbox;
        // A stand-in installer that notes the folder it was started in.
        const QString installer = sandbox.file("program/polices");
        const QString note = sandbox.file("started-in");
        QFile script(installer);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\npwd > '%1'\n").arg(note).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        QDir(sandbox.path()).mkpath("elsewhere");
        QDir::setCurrent(sandbox.file("elsewhere"));
        DesktopShell shell;
        QVERIFY(shell.startProgram(installer));
        // Polls because the script runs apart from the test; a size above zero waits until pwd has
        // written its line.
        QTRY_VERIFY(QFile::exists(note) && QFile(note).size() > 0);
        QFile written(note);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Both sides are made canonical, so links in the sandbox path cannot make the same folder
        // compare unequal.
        QCOMPARE(QDir(QString::fromLocal8Bit(written.readAll().trimmed())).canonicalPath(),
                 QDir(sandbox.file("elsewhere")).canonicalPath());
    }

    void quitQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(AnswerNo);
        QTest::newRow("yes") << int(AnswerYes);
    }
    // Label4 shows the methods note, then Label5 asks once whether to quit. The answer is queued
    // before the click because the question is asked during it; "yes" ends the run and unloads the
    // note and the about box, and "no" leaves everything shown.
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

    // Leaving the methods note by its button runs the fonts test again; with "0" it ends the run.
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

    // The about box shows its title and version, paints its ground, lets its frame show through
    // the version label, hides only on a click on its picture, and on each showing empties Label6
    // and keeps its place.
    void aboutBoxShowsTheVersionAndHidesOnAClickOnItsPicture()
    {
        test::Sandbox sandbox;
        AboutBox *about = Forms::get<AboutBox>();
        about->showForm();
        QCOMPARE(about->windowTitle(), QStringLiteral("A propos de ORVANDEL"));
        QCOMPARE(child<QLabel>(about, "Label5")->text(), QStringLiteral("Version 2.4.02"));
        // The picture box paints its grey ground around the drawing.
        const QImage shown = about->grab().toImage();
        // The corner pixel, 10 pixels in from the bottom right, must show the picture label's
        // Window colour.
        QCOMPARE(shown.pixelColor(about->width() - 10, about->height() - 10),
                 child<QLabel>(about, "apropo")->palette().color(QPalette::Window));
        // The version label is transparent: the picture's frame, which it
        // crosses, shows under it as it does beside it.
        const QRect version = child<QLabel>(about, "Label5")->geometry();
        const int frameRow = 156;
        // The chosen row must cross the version label, so that the loop below tests transparency
        // over the frame.
        QVERIFY(version.top() < frameRow && version.bottom() > frameRow);
        const QColor frame = shown.pixelColor(200, frameRow);
        // Red above 120 and green below 60 make sure the sampled pixel belongs to the frame and
        // not to the grey ground.
        QVERIFY2(frame.red() > 120 && frame.green() < 60, qPrintable(frame.name()));
        for (int x = version.left(); x <= version.right(); ++x)
            QCOMPARE(shown.pixelColor(x, frameRow), frame);
        const QPoint place = about->pos();
        // A click on a label does nothing; one on the picture hides the box.
        QTest::mouseClick(child<QLabel>(about, "Label5"), Qt::LeftButton);
        QTest::mouseClick(child<QLabel>(about, "Label6"), Qt::LeftButton);
        QVERIFY(about->isVisible());
        // Clicked at (5, 5), inside the picture label, which covers the whole box.
        QTest::mouseClick(child<QLabel>(about, "apropo"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!about->isVisible());
        // Each activation empties the second label.
        child<QLabel>(about, "Label6")->setText("texte");
        about->showForm();
        QCOMPARE(child<QLabel>(about, "Label6")->text(), QString());
        QCOMPARE(about->pos(), place);
        QCOMPARE(child<QLabel>(about, "apropo")->geometry(), about->rect());
    }
};

QTEST_MAIN(AppShellTest)
#include "tst_app_shell.moc"
