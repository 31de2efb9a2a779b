#include "platform/Controls.h"
#include "platform/Designer.h"
#include "platform/Form.h"
#include "FaultChild.h"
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

// A small design: a frame holding a text box, and a button.
const ControlDesign SmallDesign[] = {
    {ControlDesign::Frame, "Frame1", nullptr, "Cadre", 120, 120, 3000, 1200},
    {ControlDesign::Text, "Text1", "Frame1", "", 120, 240, 1200, 285},
    {ControlDesign::Button, "Command1", nullptr, "OK", 120, 1440, 1200, 375},
};

// The faults a design or a lookup in it can hold, and the words that name
// each as it stops the program.
const struct {
    const char *row;
    void (*commit)(Designer &design);
    const char *told;
} DesignFaults[] = {
    {"a misspelt name", [](Designer &d) { d.control("Txt1"); },
     "FormX: the design has no control named \"Txt1\""},
    {"a misspelt name, for a text box", [](Designer &d) { d.get<TextBox>("Text2"); },
     "FormX: the design has no control named \"Text2\""},
    {"the looks of a misspelt name", [](Designer &d) { d.look("Comand1").hidden(); },
     "FormX: the design has no control named \"Comand1\""},
    {"a parent the design lacks",
     [](Designer &d) { d.add({ControlDesign::Label, "Label1", "Frame2", "Lieu", 0, 0, 600, 255}); },
     "FormX: the design has no control named \"Frame2\""},
    {"a control of another kind", [](Designer &d) { d.get<TextBox>("Command1"); },
     "FormX: control \"Command1\" is a QPushButton, not a orv::TextBox"},
    {"a table line named twice", [](Designer &d) { d.add(SmallDesign[1]); },
     "FormX: the design names two controls \"Text1\""},
    {"a hidden box named as a control", [](Designer &d) { d.hiddenBox("Command1"); },
     "FormX: the design names two controls \"Command1\""},
    {"a control kept under a name taken",
     [](Designer &d) { d.keep(makeLabel(d.control("Frame1"), "Frame1", "Cadre")); },
     "FormX: the design names two controls \"Frame1\""},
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

    // A name the design does not hold, or holds twice, stops the program with
    // the window's and the control's names, rather than a crash on an empty
    // control later; the faults run in a child process, which they stop.
    void aFaultyNameStopsTheProgramNamingIt_data()
    {
        QTest::addColumn<int>("fault");
        for (int i = 0; i < int(std::size(DesignFaults)); ++i)
            QTest::newRow(DesignFaults[i].row) << i;
    }
    void aFaultyNameStopsTheProgramNamingIt()
    {
        QFETCH(int, fault);
        Form window(QStringLiteral("FormX"));
        Designer design(&window);
        design.addAll(SmallDesign);
        if (test::inFaultChild()) {
            DesignFaults[fault].commit(design);
            return;
        }
        // The sound lookups find their controls, and a control that the
        // design may lack is looked for without a stop.
        QCOMPARE(design.get<TextBox>(QStringLiteral("Text1"))->parentWidget(), design.control(QStringLiteral("Frame1")));
        QCOMPARE(design.find<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("OK"));
        QVERIFY(!design.find(QStringLiteral("Option1")));
        QVERIFY(!design.find<TextBox>(QStringLiteral("Command1")));
        const test::ChildEnd end = test::runRowInChild();
        QVERIFY2(end.stopped, qPrintable(end.output));
        QVERIFY2(end.output.contains(QString::fromUtf8(DesignFaults[fault].told)), qPrintable(end.output));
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
