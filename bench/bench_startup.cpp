// Time from process start to the home screen shown, as a ratio to a bare Qt
// Widgets window shown in the same run. Each sample is a fresh process; the
// two kinds alternate, and the medians are compared.
#include "BenchReport.h"

#include "app/Application.h"
#include "platform/Form.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The home screen may take half as long again as a bare window.
constexpr double TargetRatio = 1.5;

// Reports the first time a top-level window named `name` (any window when
// empty) paints itself on screen, then quits.
class ShownProbe : public QObject {
public:
    explicit ShownProbe(QString name) : m_name(std::move(name)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *w = qobject_cast<QWidget *>(watched);
            if (w && w->isWindow() && (m_name.isEmpty() || w->objectName() == m_name)) {
                std::printf("shown\n");
                std::fflush(stdout);
                std::_Exit(0);
            }
        }
        return false;
    }

private:
    QString m_name;
};

int child(int argc, char **argv, bool bare)
{
    QApplication app(argc, argv);
    if (bare) {
        ShownProbe probe{QString()};
        app.installEventFilter(&probe);
        QWidget w;
        w.resize(510, 421);
        w.show();
        return app.exec();
    }
    ShownProbe probe{QStringLiteral("Form1")};
    app.installEventFilter(&probe);
    // As installed: the program's folder is the run folder.
    orv::setProgramFolder(QStringLiteral(ORV_RUN_DIR));
    orv::Forms::setEndHandler([] { std::_Exit(2); });
    if (!orv::startUp())
        return 2;
    return app.exec();
}

double sample(const QString &mode)
{
    QProcess p;
    QElapsedTimer timer;
    timer.start();
    p.start(QCoreApplication::applicationFilePath(), {mode});
    if (!p.waitForFinished(30000) || !p.readAllStandardOutput().contains("shown"))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && (qstrcmp(argv[1], "bare") == 0 || qstrcmp(argv[1], "orvandel") == 0))
        return child(argc, argv, qstrcmp(argv[1], "bare") == 0);

    QCoreApplication app(argc, argv);
    // The program starts as on a machine where the notice was dismissed for
    // good and the fonts are installed; its settings live in a scratch folder.
    QTemporaryDir settings;
    qputenv("ORVANDEL_SETTINGS_DIR", settings.path().toLocal8Bit());
    QFile velmor(settings.filePath("Velmor.ini"));
    velmor.open(QIODevice::WriteOnly);
    velmor.write("[util]\nmessage=1\n");
    velmor.close();
    QFile mirasole(settings.filePath("Mirasole.ini"));
    mirasole.open(QIODevice::WriteOnly);
    mirasole.write("[util]\npolices=1\n");
    mirasole.close();

    const int runs = argc > 1 ? QString(argv[1]).toInt() : 9;
    QList<double> bare, program;
    for (int i = 0; i < runs + 1; ++i) {
        const double b = sample("bare");
        const double o = sample("orvandel");
        if (b < 0 || o < 0) {
            std::fprintf(stderr, "a sample did not show its window\n");
            return 1;
        }
        if (i == 0)
            continue; // the first pair warms the caches
        bare << b;
        program << o;
    }
    const double mb = median(bare), mo = median(program);
    orv::bench::Targets targets;
    const bool met = targets.check(QStringLiteral("start-up ratio"), mo / mb <= TargetRatio);
    orv::bench::print("bare Qt window shown:     %.1f ms (median of %d)\n", mb, runs);
    orv::bench::print("home screen shown:        %.1f ms (median of %d)\n", mo, runs);
    orv::bench::print("start-up ratio:           %.2f; target at most %.1f: %s\n", mo / mb, TargetRatio,
                      orv::bench::verdict(met));
    targets.printClosingLine();
    return 0;
}
