// Time from asking for the place chooser (the study window's place button
// shows it) to its grid painted with the places: on the largest country table
// of the full "villes.mdb", and on "USA" through to the largest state of
// "usa.mdb". Databases are built from the gazetteer in a temporary folder.
//
//   bench_place_chooser [source folder]   (default: ORV_SOURCE_DIR, else the source tree it was built from)

#include "BenchReport.h"
#include "Installed.h"
#include "PlaceDatabases.h"
#include "ScriptedDialogs.h"

#include "places/PlaceChooser.h"
#include "places/StatePlaceChooser.h"
#include "platform/DataControl.h"
#include "platform/Form.h"
#include "platform/core/Database.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orv;

namespace {

constexpr int Samples = 7;

// Notes when a grid's viewport has painted.
class PaintProbe : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The table of a place database with the most places.
QString largestTable(const QString &file, int *rows)
{
    db::Error error;
    db::Database database = db::Database::open(file, &error);
    QString best;
    *rows = -1;
    for (const QString &table : database.tableNames()) {
        const int count = database.openTable(table, &error).recordCount();
        if (count > *rows) {
            *rows = count;
            best = table;
        }
    }
    return best;
}

// Shows the country chooser and waits until the grid of `window` has painted;
// returns the elapsed milliseconds.
template <class Window> double timeToGrid()
{
    auto *countries = Forms::get<PlaceChooser>();
    PaintProbe probe;
    QElapsedTimer timer;
    timer.start();
    countries->showForm();
    auto *grid = Forms::get<Window>()->template findChild<QTableView *>(QStringLiteral("DBGrid1"));
    grid->viewport()->installEventFilter(&probe);
    while (!probe.painted && timer.elapsed() < 10000)
        QApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    grid->viewport()->removeEventFilter(&probe);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class Window> double run(const QString &table, const QString &state)
{
    std::vector<double> samples;
    for (int i = 0; i < Samples; ++i) {
        Settings::save(QStringLiteral("Velmor"), QStringLiteral("lieu"), QStringLiteral("table"), table);
        Settings::save(QStringLiteral("Velmor"), QStringLiteral("lieu"), QStringLiteral("table2"), state);
        Forms::unloadAll();
        Forms::get<StatePlaceChooser>();
        Forms::get<PlaceChooser>();
        samples.push_back(timeToGrid<Window>());
    }
    Forms::unloadAll();
    return median(samples);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString source = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("ORV_SOURCE_DIR");
    if (source.isEmpty())
        source = QStringLiteral(ORV_SOURCE_DIR);
    const QString dataDir = QDir(source).filePath(QStringLiteral("data/places"));

    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("settings"));
    Settings::setFolder(folder.filePath(QStringLiteral("settings")));
    QDir::setCurrent(folder.path());
    const test::Installed<test::ScriptedDialogs> dialogs;
    Forms::setEndHandler([] {});

    QString error;
    QElapsedTimer build;
    build.start();
    if (!createVillesDatabase(folder.filePath(QStringLiteral("villes.mdb")), dataDir, false, &error)
        || !createUsaDatabase(folder.filePath(QStringLiteral("usa.mdb")), dataDir, false, &error)) {
        std::fprintf(stderr, "cannot build the place databases: %s\n", qPrintable(error));
        return 1;
    }
    bench::print("place databases built in %lld ms\n", build.elapsed());

    int countryRows = 0;
    int stateRows = 0;
    const QString country = largestTable(QStringLiteral("villes.mdb"), &countryRows);
    const QString state = largestTable(QStringLiteral("usa.mdb"), &stateRows);

    const double countryMs = run<PlaceChooser>(country, QString());
    const double stateMs = run<StatePlaceChooser>(QStringLiteral("USA"), state);
    bench::print("country chooser, table \"%s\" (%d places): %.1f ms to the grid shown (median of %d)\n",
                 qPrintable(country), countryRows, countryMs, Samples);
    bench::print("USA -> state chooser, \"%s\" (%d places): %.1f ms to the grid shown (median of %d)\n",
                 qPrintable(state), stateRows, stateMs, Samples);
    bench::Targets targets;
    const bool met = targets.check(QStringLiteral("the largest country table shown"), countryMs < 100.0);
    bench::print("target: under 100 ms for the largest table: %s\n", bench::verdict(met));
    if (!dialogs.boxes().isEmpty())
        bench::print("note: %d message boxes were shown, first: %s\n", int(dialogs.boxes().size()),
                     qPrintable(dialogs.boxes().first().text));
    targets.printClosingLine();
    return 0;
}
