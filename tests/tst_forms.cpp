#include "platform/Controls.h"
#include "platform/Form.h"
#include "TestSupport.h"

#include <QScreen>
#include <QtTest>

using namespace orv;

namespace {
QStringList g_log;

template <int N> class Window : public Form {
public:
    Window() : Form(QStringLiteral("Form%1").arg(N)) { resize(200, 100); }
    void loadStep() override { g_log << QStringLiteral("load%1").arg(N); }
    void activateStep() override { g_log << QStringLiteral("activate%1").arg(N); }
    void deactivateStep() override { g_log << QStringLiteral("deactivate%1").arg(N); }
    void unloadStep() override { g_log << QStringLiteral("unload%1").arg(N); }
};
using A = Window<1>;
using B = Window<2>;

class Huge : public Form {
public:
    Huge() : Form("Huge") {}
};
} // namespace

class FormsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { g_log.clear(); }

    void oneInstanceLoadedOnFirstUseAndUnloadedOnRequest()
    {
        test::Sandbox sandbox;
        A *a = Forms::get<A>();
        QCOMPARE(Forms::get<A>(), a);
        QCOMPARE(g_log, QStringList({"load1"}));
        Forms::unload<B>(); // not loaded: nothing happens
        Forms::unload<A>();
        QCOMPARE(g_log, QStringList({"load1", "unload1"}));
        QVERIFY(!Forms::isLoaded<A>());
        Forms::unload<A>();
        QCOMPARE(g_log.size(), 2);
        Forms::get<A>();
        QCOMPARE(g_log.last(), QStringLiteral("load1"));
    }

    void unloadIsSignalledAfterTheUnloadStepWhileTheWindowIsShown()
    {
        test::Sandbox sandbox;
        A *a = Forms::get<A>();
        Forms::get<B>()->showForm();
        a->showForm();
        g_log.clear();
        // A listener that shows another window takes over from the one going.
        QObject::connect(a, &Form::unloaded, a, [a] {
            g_log << QStringLiteral("unloaded shown=%1").arg(a->isVisible());
            Forms::get<B>()->showForm();
        });
        Forms::unload<A>();
        QCOMPARE(g_log, QStringList({"unload1", "unloaded shown=1", "deactivate1", "activate2"}));
        QCOMPARE(Forms::active(), Forms::find<B>());
    }

    void activationFollowsTheProgramsWindows()
    {
        test::Sandbox sandbox;
        Forms::get<A>()->showForm();
        Forms::get<B>()->showForm();
        QCOMPARE(g_log, QStringList({"load1", "activate1", "load2", "deactivate1", "activate2"}));
        g_log.clear();
        // Showing the active window again raises no activation.
        Forms::get<B>()->showForm();
        QVERIFY(g_log.isEmpty());
        // Hiding the active window hands activation back to the one used before.
        Forms::get<B>()->hideForm();
        QCOMPARE(g_log, QStringList({"deactivate2", "activate1"}));
        g_log.clear();
        // Late reports from the windowing system change nothing.
        test::settle();
        QVERIFY(g_log.isEmpty());
    }

    void unloadingTheActiveWindowActivatesTheOneUsedBefore()
    {
        test::Sandbox sandbox;
        Forms::get<A>()->showForm();
        Forms::get<B>()->showForm();
        g_log.clear();
        Forms::unload<B>();
        // The unloaded window gets no deactivation step.
        QCOMPARE(g_log, QStringList({"unload2", "activate1"}));
        QCOMPARE(Forms::active(), Forms::find<A>());
        g_log.clear();
        // Unloading a window that is not the active one changes nothing else.
        Forms::get<B>();
        g_log.clear();
        Forms::unload<B>();
        QCOMPARE(g_log, QStringList({"unload2"}));
    }

    void messageBoxesAndOtherProgramsDoNotActivate()
    {
        test::Sandbox sandbox;
        A *a = Forms::get<A>();
        a->showForm();
        QVERIFY(QTest::qWaitForWindowActive(a));
        test::settle();
        g_log.clear();
        // A window that is not one of the program's windows (a message box) comes and goes.
        {
            QWidget box;
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            test::settle();
        }
        a->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a));
        test::settle();
        QVERIFY(g_log.isEmpty());
    }

    void userComingBackRunsTheActivationStep()
    {
        test::Sandbox sandbox;
        A *a = Forms::get<A>();
        a->showForm();
        B *b = Forms::get<B>();
        b->showForm();
        QVERIFY(QTest::qWaitForWindowActive(b));
        test::settle();
        g_log.clear();
        // The user clicks the first window.
        a->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a));
        test::settle();
        QCOMPARE(g_log, QStringList({"deactivate2", "activate1"}));
    }

    void centringIsNotClamped()
    {
        test::Sandbox sandbox;
        Huge *h = Forms::get<Huge>();
        const QRect screen = h->screen()->geometry();
        h->resize(screen.width() + 200, screen.height() + 100);
        h->centre();
        QCOMPARE(h->pos(), QPoint(screen.left() - 100, screen.top() - 50));
    }

    void endingHidesEveryWindowAndStopsActivations()
    {
        test::Sandbox sandbox;
        Forms::get<A>()->showForm();
        Forms::endProgram();
        QVERIFY(sandbox.ended);
        QVERIFY(!Forms::get<A>()->isVisible());
        g_log.clear();
        Forms::get<B>()->showForm();
        QVERIFY(!g_log.contains("activate2"));
    }
};

QTEST_MAIN(FormsTest)
#include "tst_forms.moc"
