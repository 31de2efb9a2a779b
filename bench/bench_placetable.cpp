// A country of 100,000 places in "villes.mdb", shown in the country place
// chooser. It prints the time from asking for the chooser to its grid
// painted, the time of Ctrl+End in the grid to its last place painted, the
// memory that the table takes above an empty one wherever the grid shows it,
// and the slowest key when a place name is typed into the grid.
//
//   bench_placetable [places]   (default 100000)
//
// Each measure runs in a process of its own, so that the memory figures of
// the full and of the empty table are taken alike.

#include "BenchSupport.h"
#include "Installed.h"
#include "PlaceDatabases.h"
#include "ScriptedDialogs.h"
#include "SqlFixture.h"

#include "places/PlaceChooser.h"
#include "platform/Form.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace orv;
using namespace orv::bench;

namespace {

constexpr int Samples = 5;

// A place name as a country's are: one to four syllables, some accented; the
// syllables are the digits of i in base 24, so that each name is its own.
QString placeName(int i)
{
    static const char *const syllables[] = {"bar", "ville", "mont", "lo",  "ré",  "sur", "ri", "champ",
                                            "bois", "mar",  "gny",  "court", "la", "vé",  "neuf", "san",
                                            "tiè",  "ber",  "don",  "fort", "vi",  "ac",  "ès",  "pont"};
    constexpr int Base = int(std::size(syllables));
    QString name;
    for (int v = i;; v /= Base) {
        name += QString::fromUtf8(syllables[v % Base]);
        if (v < Base)
            break;
    }
    name[0] = name[0].toUpper();
    return name;
}

bool fillFrance(const QString &path, int count)
{
    const QString connection = QStringLiteral("bench-places");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open() && db.transaction();
        QSqlQuery query(db);
        ok = ok && query.prepare(QStringLiteral("INSERT INTO France (ville, nombre) VALUES (?, ?)"));
        for (int i = 0; ok && i < count; ++i) {
            query.addBindValue(placeName(i));
            query.addBindValue(QString::number(100 + i % 900));
            ok = query.exec();
        }
        query.finish();
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Asks for the country chooser, as the study window's place button does, and
// waits for its grid painted; the chooser's grid, and the time taken.
QTableView *showChooser(double *ms)
{
    QElapsedTimer timer;
    timer.start();
    auto *chooser = Forms::get<PlaceChooser>();
    chooser->showForm();
    auto *grid = chooser->findChild<QTableView *>(QStringLiteral("DBGrid1"));
    QApplication::processEvents();
    grid->viewport()->repaint();
    *ms = timer.nsecsElapsed() / 1e6;
    return grid;
}

int child(int places)
{
    QTemporaryDir settings;
    Settings::setFolder(settings.path());
    const test::Installed<test::ScriptedDialogs> dialogs;
    Forms::setEndHandler([] {});
    const double before = residentMb();
    double first = 0;
    QTableView *grid = showChooser(&first);
    const int rows = grid->model()->rowCount();
    const double firstEnd = ctrlEnd(grid);
    double open = 0;
    double end = 0;
    grid = reopen(Samples, showChooser, &open, &end);
    const double peak = peakMbWhileMoving(grid);
    // A name near the middle, the last one, and one that no place bears.
    const double key = rows > 0 ? slowestKey(grid, {placeName(places / 2), placeName(places - 1)}, QStringLiteral("Zurich"))
                                : 0;
    Forms::unloadAll();
    if (!dialogs.boxes().isEmpty())
        std::fprintf(stderr, "note: %s\n", qPrintable(dialogs.boxes().first().text));
    printFigure("rows", rows);
    printFigure("firstOpen", first);
    printFigure("open", open);
    printFigure("before", before);
    printFigure("firstEnd", firstEnd);
    printFigure("end", end);
    printFigure("peak", peak);
    printFigure("key", key);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int places = args.size() > 2 && args.at(1) == QLatin1String("--child") ? args.at(2).toInt()
                       : args.size() > 1                                         ? args.at(1).toInt()
                                                                                 : 100000;
    if (args.size() > 2 && args.at(1) == QLatin1String("--child"))
        return child(places);

    const QString dataDir = QDir(QStringLiteral(ORV_SOURCE_DIR)).filePath(QStringLiteral("data/places"));
    QTemporaryDir empty, full;
    for (const QTemporaryDir *dir : {&empty, &full}) {
        QString error;
        if (!createVillesDatabase(dir->filePath(QStringLiteral("villes.mdb")), dataDir, true, &error)
            || !createUsaDatabase(dir->filePath(QStringLiteral("usa.mdb")), dataDir, true, &error)) {
            std::fprintf(stderr, "cannot build the place databases: %s\n", qPrintable(error));
            return 1;
        }
    }
    QElapsedTimer fill;
    fill.start();
    const QString emptied = test::makeSqlFile(empty.filePath(QStringLiteral("villes.mdb")),
                                              {QStringLiteral("DELETE FROM France")});
    if (!emptied.isEmpty()) {
        std::fprintf(stderr, "cannot empty the table France: %s\n", qPrintable(emptied));
        return 1;
    }
    if (!fillFrance(full.filePath(QStringLiteral("villes.mdb")), places)) {
        std::fprintf(stderr, "cannot fill the table France\n");
        return 1;
    }
    print("villes.mdb: %d places written into France in %lld ms\n", places, fill.elapsed());

    const QStringList child{QStringLiteral("--child"), QString::number(places)};
    const Figures without = runChild(app.applicationFilePath(), child, empty.path());
    const Figures with = runChild(app.applicationFilePath(), child, full.path());
    if (without.value(QStringLiteral("rows"), -1) != 0 || with.value(QStringLiteral("rows"), -1) < places) {
        std::fprintf(stderr, "the measures failed\n");
        return 1;
    }
    print("\nCountry place chooser, France with %.0f places:\n", figure(with, "rows"));
    Targets targets;
    printListFigures(with, without, Samples, targets, "chooser shown with its grid painted", "place", "table");
    const bool keyMet = targets.check(QStringLiteral("typing a place name"), figure(with, "key") <= KeyTargetMs);
    print("  typing a place name, slowest key to the place selected and painted: %.1f ms; target %.0f ms: %s\n",
          figure(with, "key"), KeyTargetMs, verdict(keyMet));
    targets.printClosingLine();
    return 0;
}
