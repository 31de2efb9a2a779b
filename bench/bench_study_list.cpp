// A practitioner's study databases after years of use: a million studies in
// "mirasol.mdb" and as many in "mirasol3.mdb". For each method it prints the
// time to open the study window with its study list loaded, the time to show
// the list from the window, the time of Ctrl+End in the list to its last row
// painted, the memory that the list takes above an empty list wherever it is
// shown, the slowest key when a family name is typed into the list, and the
// time of one save.
//
//   bench_study_list [studies]   (default 1000000)
//
// Each measure runs in a process of its own, so that the memory figures of
// the full and of the empty list are taken alike.

#include "BenchSupport.h"
#include "Installed.h"
#include "ScriptedDialogs.h"
#include "ScriptedShell.h"

#include "app/HomeScreen.h"
#include "platform/DataControl.h"
#include "platform/Form.h"
#include "platform/core/Settings.h"
#include "study/StudyListWindow.h"
#include "study/albam/AlbamStudyList.h"
#include "study/albam/AlbamStudyWindow.h"
#include "methods/albam/AlbamMethod.h"
#include "study/modern/ModernStudyList.h"
#include "study/modern/ModernStudyWindow.h"
#include "methods/modern/ModernMethod.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace orv;
using namespace orv::bench;

namespace {

// The typing target is set for a table of this many rows: a name typed is
// sought through the rows themselves, so a longer list takes longer.
constexpr int KeyTargetRows = 100000;
constexpr double SaveTargetMs = 5;
constexpr int OpenSamples = 5;
constexpr int SaveSamples = 25;

struct Method {
    const char *key;
    const char *label;
    const study::Method *descriptor;
    QString file;
    QStringList columns;
    int keyColumns; // the leading columns that make a study unique
};

Method benchMethod(const char *key, const char *label, const study::Method &descriptor)
{
    const study::StudyRecord &record = descriptor.record;
    return {key, label, &descriptor, record.database, study::columnNames(record.columns), int(record.key.size())};
}

Method albamMethod()
{
    return benchMethod("albam", "ALBAM", albam::method());
}

Method modernMethod()
{
    return benchMethod("modern", "moderne", modern::method());
}

// A plausible row for study number i: the entry columns differ from study to
// study; the numbers and letters look like computed ones.
QStringList studyRow(const Method &method, int i, const QString &prefix)
{
    static const char *const firstNames[] = {"Marie", "Jean", "Léa", "Paul", "Anne", "Louis", "Zoé", "Hélène",
                                             "François", "Claire", "Marc", "Inès"};
    QString family = prefix;
    for (int n = i; n > 0 || family == prefix; n /= 26)
        family += QChar('A' + n % 26);
    QStringList row;
    for (int c = 0; c < method.columns.size(); ++c) {
        switch (c) {
        case 0: row << family; break;
        case 1: row << QString::fromUtf8(firstNames[i % 12]); break;
        case 2: row << QString::number(1 + i % 28); break;
        case 3: row << QString::number(1 + i % 12); break;
        case 4: row << QString::number(1920 + i % 90); break;
        case 5: row << (method.keyColumns > 5 ? QString::number(i % 24) : QString::number(300 + i % 500)); break;
        case 6: row << (method.keyColumns > 5 ? QString::number(i % 60) : QString::number(1900 + i % 120)); break;
        case 7: row << (method.keyColumns > 5 ? QStringLiteral("Paris") : QString::number(2300 + i % 700)); break;
        default: row << QString(QChar('a' + (i + c) % 22)); break;
        }
    }
    return row;
}

bool fillStudies(const QString &path, const Method &method, int count)
{
    const QString connection = QStringLiteral("bench-fill");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open() && db.transaction();
        QStringList quoted, marks;
        for (const QString &c : method.columns) {
            quoted << QLatin1Char('"') + c + QLatin1Char('"');
            marks << QStringLiteral("?");
        }
        QSqlQuery insert(db);
        ok = ok && insert.prepare(QStringLiteral("INSERT INTO \"études\" (%1) VALUES (%2)")
                                      .arg(quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (int i = 0; ok && i < count; ++i) {
            for (const QString &value : studyRow(method, i, QStringLiteral("FAMILLE")))
                insert.addBindValue(value);
            ok = insert.exec();
        }
        insert.finish();
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Opens the study window as the home screen does and waits for it to be shown
// with its study list loaded, hidden as the window's load leaves it.
template <class Window, class List> double openWindow()
{
    QElapsedTimer timer;
    timer.start();
    Window *window = Forms::get<Window>();
    window->showForm();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// Shows the study list as its study window's button does and waits for its
// grid to be painted with its first rows; the time taken goes into `ms`.
template <class List> QTableView *showList(double *ms)
{
    QElapsedTimer timer;
    timer.start();
    List *list = Forms::get<List>();
    list->showForm();
    QApplication::processEvents();
    *ms = timer.nsecsElapsed() / 1e6;
    const QAbstractItemModel *rows = list->grid()->model();
    if (rows->rowCount() > 0 && rows->index(0, 0).data().toString().isEmpty())
        std::fprintf(stderr, "the list shows no first study\n");
    return list->grid();
}

template <class Window, class List> int child(const Method &method)
{
    // Closing a study window shows the home screen, whose fonts test would
    // start the font installer: the fonts are taken as installed, and nothing
    // is started whatever happens.
    Settings::save(QStringLiteral("Mirasole"), QStringLiteral("util"), QStringLiteral("polices"), QStringLiteral("1"));
    Settings::save(QStringLiteral("Velmor"), QStringLiteral("util"), QStringLiteral("message"), QStringLiteral("1"));
    const test::Installed<test::ScriptedShell> shell;
    const test::Installed<test::ScriptedDialogs> dialogs;
    Forms::setEndHandler([] {});
    // The program shows its home screen first; the study window opens from it.
    Forms::get<HomeScreen>()->showForm();
    QApplication::processEvents();
    const double before = residentMb();
    const double first = openWindow<Window, List>();
    const double rss = residentMb();
    // The list shown, as its study window's button shows it; Ctrl+End at once.
    double firstShow = 0;
    const double firstEnd = ctrlEnd(showList<List>(&firstShow));
    const int rows = Forms::get<List>()->data()->rowCount();
    double open = 0;
    double end = 0;
    std::vector<double> shows;
    QTableView *grid = reopen(OpenSamples, [&shows](double *ms) {
        *ms = openWindow<Window, List>();
        double shown = 0;
        QTableView *grid = showList<List>(&shown);
        shows.push_back(shown);
        return grid;
    }, &open, &end);
    const double peak = peakMbWhileMoving(grid);
    // A name near the middle, the last one, and one that no study bears.
    const double key = rows > 0 ? slowestKey(grid,
                                             {studyRow(method, rows / 2, QStringLiteral("FAMILLE")).first(),
                                              studyRow(method, rows - 1, QStringLiteral("FAMILLE")).first()},
                                             QStringLiteral("FAMILLEQQQQQQ"))
                                : 0;
    Forms::unloadAll();

    std::vector<double> saves;
    for (int i = 0; i < SaveSamples; ++i) {
        const QStringList values = studyRow(method, i, QStringLiteral("NOUVEAU"));
        QElapsedTimer timer;
        timer.start();
        const db::Error error = study::saveStudy(method.descriptor->record, values);
        saves.push_back(timer.nsecsElapsed() / 1e6);
        if (error) {
            std::fprintf(stderr, "save refused: %s\n", qPrintable(db::describe(error)));
            return 1;
        }
    }
    if (!dialogs.boxes().isEmpty())
        std::fprintf(stderr, "note: %s\n", qPrintable(dialogs.boxes().first().text));
    if (!shell.started.isEmpty())
        std::fprintf(stderr, "note: would have started %s\n", qPrintable(shell.started.first()));
    printFigure("rows", rows);
    printFigure("firstOpen", first);
    printFigure("open", open);
    printFigure("firstShow", firstShow);
    printFigure("show", median(shows));
    printFigure("before", before);
    printFigure("afterOpen", rss);
    printFigure("firstEnd", firstEnd);
    printFigure("end", end);
    printFigure("peak", peak);
    printFigure("key", key);
    printFigure("save", median(saves));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();

    if (args.size() > 2 && args.at(1) == QLatin1String("--child")) {
        QTemporaryDir settings;
        Settings::setFolder(settings.path());
        setProgramFolder(QStringLiteral(ORV_RUN_DIR));
        if (args.at(2) == QLatin1String("albam"))
            return child<AlbamStudyWindow, AlbamStudyList>(albamMethod());
        return child<ModernStudyWindow, ModernStudyList>(modernMethod());
    }

    const int studies = args.size() > 1 ? args.at(1).toInt() : 1000000;
    QTemporaryDir empty, full;
    for (const QTemporaryDir *dir : {&empty, &full}) {
        QProcess setup;
        setup.start(QStringLiteral(ORV_RUN_DIR "/orvandel-setup"), {QStringLiteral("--into"), dir->path(),
                                                                    QStringLiteral("--fixture")});
        if (!setup.waitForFinished(120000) || setup.exitCode() != 0) {
            std::fprintf(stderr, "orvandel-setup failed in %s\n", qPrintable(dir->path()));
            return 1;
        }
    }
    for (const Method &method : {albamMethod(), modernMethod()}) {
        QElapsedTimer fill;
        fill.start();
        if (!fillStudies(full.filePath(method.file), method, studies)) {
            std::fprintf(stderr, "cannot fill %s\n", qPrintable(method.file));
            return 1;
        }
        print("%s: %d studies written in %lld ms (%.1f MB)\n", qPrintable(method.file), studies, fill.elapsed(),
              QFileInfo(full.filePath(method.file)).size() / 1048576.0);
    }

    Targets targets;
    for (const Method &method : {albamMethod(), modernMethod()}) {
        const QStringList child{QStringLiteral("--child"), QString::fromLatin1(method.key)};
        const Figures without = runChild(app.applicationFilePath(), child, empty.path());
        const Figures with = runChild(app.applicationFilePath(), child, full.path());
        if (without.value(QStringLiteral("rows"), -1) != 0 || with.value(QStringLiteral("rows"), -1) < 0) {
            std::fprintf(stderr, "the %s measures failed\n", method.label);
            return 1;
        }
        print("\nMethod %s, %s with %.0f studies:\n", method.label, qPrintable(method.file), figure(with, "rows"));
        targets.setSubject(QString::fromUtf8(method.label));
        // The list counts its studies when it is first shown.
        printListFigures(with, without, OpenSamples, targets, "study window open with its list loaded", "study",
                         "list", "study list shown from its window");
        const bool keyTargetApplies = figure(with, "rows") <= KeyTargetRows;
        const bool keyMet = targets.check(QStringLiteral("typing a family name"),
                                          !keyTargetApplies || figure(with, "key") <= KeyTargetMs);
        const bool saveMet = targets.check(QStringLiteral("one save"), figure(with, "save") <= SaveTargetMs);
        if (keyTargetApplies)
            print("  typing a family name, slowest key to the study selected and painted: %.1f ms;"
                  " target %.0f ms: %s\n",
                  figure(with, "key"), KeyTargetMs, verdict(keyMet));
        else
            print("  typing a family name, slowest key to the study selected and painted: %.1f ms (the"
                  " target, %.0f ms, is set for %d rows: run it with that many studies)\n",
                  figure(with, "key"), KeyTargetMs, KeyTargetRows);
        print("  one save: %.2f ms (median of %d) against %.2f ms into an empty table; target %.0f ms: %s\n",
              figure(with, "save"), SaveSamples, figure(without, "save"), SaveTargetMs, verdict(saveMet));
    }
    targets.printClosingLine();
    return 0;
}
