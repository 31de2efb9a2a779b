// A practitioner's study databases after years of use: 100,000 studies in
// "mirasol.mdb" and as many in "mirasol3.mdb". For each method it prints the
// time to open the study window with its study list ready, the memory that the
// list of 100,000 studies takes above an empty list, and the time of one save.
//
//   bench_study_list [studies]   (default 100000)
//
// Each measure runs in a process of its own, so that the memory figures of
// the full and of the empty list are taken alike.

#include "app/HomeScreen.h"
#include "platform/DataControl.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Shell.h"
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
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orv;

namespace {

constexpr double OpenTargetMs = 150;
constexpr double MemoryTargetMb = 30;
constexpr double SaveTargetMs = 5;
constexpr int OpenSamples = 5;
constexpr int SaveSamples = 25;

struct Method {
    const char *key;
    const char *label;
    QString file;
    QStringList columns;
    int keyColumns; // the leading columns that make a study unique
};

Method albamMethod()
{
    Method m{"albam", "ALBAM", albam::method().record.database, {}, 5};
    for (const study::RecordColumn &c : albam::method().record.columns)
        m.columns << c.column;
    return m;
}

Method modernMethod()
{
    Method m{"modern", "moderne", modern::method().record.database, {}, 8};
    for (const study::RecordColumn &f : modern::method().record.columns)
        m.columns << f.column;
    return m;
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

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Opens the study window as the home screen does and waits for it to be shown
// with its study list read and its first rows in the list's grid.
template <class Window, class List> double openWindow()
{
    QElapsedTimer timer;
    timer.start();
    Window *window = Forms::get<Window>();
    window->showForm();
    QApplication::processEvents();
    auto *list = Forms::get<List>();
    const QAbstractItemModel *rows = list->grid()->model();
    if (rows->rowCount() > 0 && rows->index(0, 0).data().toString().isEmpty())
        std::fprintf(stderr, "the list shows no first study\n");
    return timer.nsecsElapsed() / 1e6;
}

template <class Window, class List> int child(const Method &method)
{
    // Closing a study window shows the home screen, whose fonts test would
    // start the font installer: the fonts are taken as installed, and nothing
    // is started whatever happens.
    Settings::save(QStringLiteral("Mirasole"), QStringLiteral("util"), QStringLiteral("polices"), QStringLiteral("1"));
    Settings::save(QStringLiteral("Velmor"), QStringLiteral("util"), QStringLiteral("message"), QStringLiteral("1"));
    RecordingShell shell;
    setShellService(&shell);
    ScriptedDialogs dialogs;
    setDialogService(&dialogs);
    Forms::setEndHandler([] {});
    // The program shows its home screen first; the study window opens from it.
    Forms::get<HomeScreen>()->showForm();
    QApplication::processEvents();
    const double before = residentMb();
    const double first = openWindow<Window, List>();
    const double rss = residentMb();
    const int rows = Forms::get<List>()->data()->rowCount();
    std::vector<double> opens;
    for (int i = 0; i < OpenSamples; ++i) {
        Forms::unloadAll();
        QApplication::processEvents();
        opens.push_back(openWindow<Window, List>());
    }
    Forms::unloadAll();

    std::vector<double> saves;
    for (int i = 0; i < SaveSamples; ++i) {
        const QStringList values = studyRow(method, i, QStringLiteral("NOUVEAU"));
        QElapsedTimer timer;
        timer.start();
        const db::Error error = study::saveStudy((method.keyColumns > 5 ? modern::method() : albam::method()).record, values);
        saves.push_back(timer.nsecsElapsed() / 1e6);
        if (error) {
            std::fprintf(stderr, "save refused: %s\n", qPrintable(error.message));
            return 1;
        }
    }
    if (!dialogs.boxes().isEmpty())
        std::fprintf(stderr, "note: %s\n", qPrintable(dialogs.boxes().first().text));
    if (!shell.started.isEmpty())
        std::fprintf(stderr, "note: would have started %s\n", qPrintable(shell.started.first()));
    setDialogService(nullptr);
    setShellService(nullptr);
    // rows, first open, median open, memory before, memory after the first open, median save
    std::printf("%d %.2f %.2f %.2f %.2f %.3f\n", rows, first, median(opens), before, rss, median(saves));
    return 0;
}

struct Figures {
    int rows = -1;
    double firstMs = 0, openMs = 0, beforeMb = 0, afterMb = 0, saveMs = 0;
};

Figures measure(const QString &self, const Method &method, const QString &folder)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(self, {QStringLiteral("--child"), QString::fromLatin1(method.key)});
    Figures f;
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return f;
    QTextStream out(p.readAllStandardOutput());
    out >> f.rows >> f.firstMs >> f.openMs >> f.beforeMb >> f.afterMb >> f.saveMs;
    return f;
}

const char *verdict(bool met)
{
    return met ? "met" : "NOT met";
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

    const int studies = args.size() > 1 ? args.at(1).toInt() : 100000;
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
        std::printf("%s: %d studies written in %lld ms (%.1f MB)\n", qPrintable(method.file), studies, fill.elapsed(),
                    QFileInfo(full.filePath(method.file)).size() / 1048576.0);
    }

    bool allMet = true;
    for (const Method &method : {albamMethod(), modernMethod()}) {
        const Figures without = measure(app.applicationFilePath(), method, empty.path());
        const Figures with = measure(app.applicationFilePath(), method, full.path());
        if (without.rows != 0 || with.rows < 0) {
            std::fprintf(stderr, "the %s measures failed\n", method.label);
            return 1;
        }
        const double extraMb = with.afterMb - without.afterMb;
        const bool openMet = with.openMs <= OpenTargetMs && with.firstMs <= OpenTargetMs;
        const bool memoryMet = extraMb <= MemoryTargetMb;
        const bool saveMet = with.saveMs <= SaveTargetMs;
        allMet = allMet && openMet && memoryMet && saveMet;
        std::printf("\nMethod %s, %s with %d studies:\n", method.label, qPrintable(method.file), with.rows);
        std::printf("  study window open with its list ready: first %.1f ms, then %.1f ms (median of %d);"
                    " with an empty list %.1f ms, then %.1f ms; target %.0f ms: %s\n",
                    with.firstMs, with.openMs, OpenSamples, without.firstMs, without.openMs, OpenTargetMs,
                    verdict(openMet));
        std::printf("  memory: %.1f MB above the empty list (%.1f MB against %.1f MB resident); target %.0f MB: %s\n",
                    extraMb, with.afterMb, without.afterMb, MemoryTargetMb, verdict(memoryMet));
        std::printf("  one save: %.2f ms (median of %d) against %.2f ms into an empty table; target %.0f ms: %s\n",
                    with.saveMs, SaveSamples, without.saveMs, SaveTargetMs, verdict(saveMet));
    }
    std::printf("\nall targets %s\n", allMet ? "met" : "NOT met");
    return 0;
}
