#pragma once

// What the benchmarks of long lists share: the memory of the process, the
// runs of a measure in a process of its own, and the measures of a grid over
// a long table (Ctrl+End, the memory as it is moved about, typing a name).

#include "BenchReport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QProcess>
#include <QScrollBar>
#include <QTableView>

#include "platform/Form.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace orv::bench {

inline double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A measure run in a process of its own (this program, with the arguments
// given, in the folder given), so that memory figures are taken alike. The
// child prints one "name value" pair a line (printFigure), the value with a
// decimal point; empty when it failed.
using Figures = QMap<QString, double>;

inline Figures runChild(const QString &self, const QStringList &arguments, const QString &folder)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(self, arguments);
    Figures figures;
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return figures;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> pair = line.simplified().split(' ');
        if (pair.size() == 2)
            figures.insert(QString::fromLatin1(pair.at(0)), pair.at(1).toDouble());
    }
    return figures;
}

inline void printFigure(const char *name, double value)
{
    print("%s %.3f\n", name, value);
}

inline double figure(const Figures &figures, const char *name)
{
    return figures.value(QString::fromLatin1(name));
}

// The targets for a long list: its window opened, Ctrl+End to its last row
// painted, and the memory it takes above an empty list wherever it is shown.
constexpr double OpenTargetMs = 150;
constexpr double EndTargetMs = 100;
constexpr double MemoryTargetMb = 30;
constexpr double KeyTargetMs = 50;

// Prints the figures "firstOpen", "open", "firstEnd", "end" and "peak" of a
// long list and of an empty one against the targets, which `targets` checks.
// `opened` says what was opened, `row` names a row, `empty` the empty list.
// A list opened hidden and shown afterwards has its show timed too, as
// "firstShow" and "show", which `shown` then names.
inline void printListFigures(const Figures &with, const Figures &without, int samples, Targets &targets,
                             const char *opened, const char *row, const char *empty, const char *shown = nullptr)
{
    // The first time in a fresh process, then the median of the next ones, against the open target.
    const auto timed = [&](const char *what, const char *first, const char *then) {
        const bool met = targets.check(QString::fromUtf8(what),
                                       figure(with, then) <= OpenTargetMs && figure(with, first) <= OpenTargetMs);
        print("  %s: first %.1f ms, then %.1f ms (median of %d); with an empty %s %.1f ms, then %.1f ms;"
              " target %.0f ms: %s\n",
              what, figure(with, first), figure(with, then), samples, empty, figure(without, first),
              figure(without, then), OpenTargetMs, verdict(met));
    };
    const double extraMb = figure(with, "peak") - figure(without, "peak");
    timed(opened, "firstOpen", "open");
    if (shown)
        timed(shown, "firstShow", "show");
    const bool endMet = targets.check(QStringLiteral("Ctrl+End to the last %1 painted").arg(QString::fromUtf8(row)),
                                      figure(with, "end") <= EndTargetMs && figure(with, "firstEnd") <= EndTargetMs);
    print("  Ctrl+End to the last %s painted: first %.1f ms, then %.1f ms (median of %d); target %.0f ms: %s\n", row,
          figure(with, "firstEnd"), figure(with, "end"), samples, EndTargetMs, verdict(endMet));
    const bool memoryMet = targets.check(QStringLiteral("memory with the %1 shown").arg(QString::fromUtf8(empty)),
                                         extraMb <= MemoryTargetMb);
    print("  memory with the %s shown anywhere from its first to its last %s: %.1f MB above the empty %s"
          " (%.1f MB against %.1f MB resident at most); target %.0f MB: %s\n",
          empty, row, extraMb, empty, figure(with, "peak"), figure(without, "peak"), MemoryTargetMb,
          verdict(memoryMet));
}

inline int lastRowShown(QTableView *grid)
{
    return grid->rowAt(grid->viewport()->height() - 1);
}

// Ctrl+End on the grid, from the key to the last row painted, in milliseconds.
inline double ctrlEnd(QTableView *grid)
{
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(grid, &press);
    grid->viewport()->repaint();
    const double ms = timer.nsecsElapsed() / 1e6;
    const int last = grid->model()->rowCount() - 1;
    if (last >= 0 && (lastRowShown(grid) != last || grid->model()->index(last, 0).data().toString().isEmpty()))
        std::fprintf(stderr, "Ctrl+End did not show the last row\n");
    return ms;
}

// The list opened anew, each time after every window was unloaded and let
// go, as between two user actions: the medians of the time to open it (as
// `open` measures it, returning the list's grid) and of Ctrl+End at once.
// Gives back the grid of the last opening, still shown, at its last row.
template <class Open> QTableView *reopen(int samples, Open open, double *openMs, double *endMs)
{
    std::vector<double> opens;
    std::vector<double> ends;
    QTableView *grid = nullptr;
    for (int i = 0; i < samples; ++i) {
        Forms::unloadAll();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        double ms = 0;
        grid = open(&ms);
        opens.push_back(ms);
        ends.push_back(ctrlEnd(grid));
    }
    *openMs = median(opens);
    *endMs = median(ends);
    return grid;
}

// The grid shown at positions all over the table, as the scroll bar dragged
// there and ten pages turned from each; the highest resident memory meanwhile.
inline double peakMbWhileMoving(QTableView *grid)
{
    QScrollBar *bar = grid->verticalScrollBar();
    double peak = residentMb();
    for (int step = 0; step <= 20; ++step) {
        bar->setValue(int(qint64(bar->maximum()) * step / 20));
        grid->viewport()->repaint();
        for (int page = 0; page < 10; ++page) {
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            grid->viewport()->repaint();
        }
        peak = std::max(peak, residentMb());
    }
    return peak;
}

// Each text typed into the grid key after key, from its first row; the
// slowest key, in milliseconds, from the key to the row selected and shown.
// The texts found are checked; the absent one starts no row.
inline double slowestKey(QTableView *grid, const QStringList &found, const QString &absent)
{
    const int interval = QApplication::keyboardInputInterval();
    double slowest = 0;
    for (const QString &text : found + QStringList{absent}) {
        grid->setCurrentIndex(grid->model()->index(0, 0));
        // A long pause first: the text starts a search of its own.
        QApplication::setKeyboardInputInterval(0);
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 2) {
        }
        for (int i = 0; i < text.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, 1));
            QApplication::sendEvent(grid, &key);
            grid->viewport()->repaint();
            slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
            QApplication::setKeyboardInputInterval(60000);
        }
        const QString selected = grid->currentIndex().data().toString();
        if (text != absent && !selected.startsWith(text, Qt::CaseInsensitive))
            std::fprintf(stderr, "typing \"%s\" selected \"%s\"\n", qPrintable(text), qPrintable(selected));
    }
    QApplication::setKeyboardInputInterval(interval);
    return slowest;
}

} // namespace orv::bench
