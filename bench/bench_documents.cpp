// Times both interpretation documents from fresh channel texts: the 44
// channel readings from the setup tool's databases and the two files, the
// desktop's handler left out.

#include "BenchReport.h"
#include "Installed.h"
#include "ScriptedDialogs.h"
#include "ScriptedShell.h"

#include "interpretation/DocumentRequest.h"
#include "interpretation/MatterTreeTexts.h"
#include "interpretation/TreeOfLifeTexts.h"
#include "platform/Form.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

using orv::interpretation::ChannelRoots;
using orv::interpretation::Tree;

// The roots of an ALBAM study (Léa DURAND, born 7 March 1985).
const ChannelRoots LifeRoots = {"b r", "y r", "i r", "i b", "i b", "i i", "c i", "c b", "t i", "t c", "t i",
                                "n c", "y c", "r t", "y t", "r n", "d y", "n y", "r y", "d n", "d r", "l d"};
// LifeRoots and MatterRoots each hold 22 pairs, so one round reads 22 + 22 = 44 channel readings
// across the two documents.
const ChannelRoots MatterRoots = {"t t", "t t", "c t", "x t", "c t", "x c", "v x", "v t", "n c", "n v", "n x",
                                  "t v", "t v", "i n", "t n", "i t", "r t", "t t", "i t", "r t", "r i", "l r"};

// Checked against the median round, and a round is both documents written one after the other, not
// each document alone.
constexpr double TargetMs = 20.0;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QProcess setup;
    // The setup tool builds both databases into the temporary folder. If it runs longer than 60 s
    // or exits with a nonzero code, the benchmark ends with 1 before anything is timed.
    setup.start(QStringLiteral(ORV_RUN_DIR "/orvandel-setup"),
                {QStringLiteral("--into"), dir.path(), QStringLiteral("orvandel.mdb"), QStringLiteral("orvandelmat.mdb")});
    if (!setup.waitForFinished(60000) || setup.exitCode() != 0) {
        std::fprintf(stderr, "orvandel-setup failed\n");
        return 1;
    }
    // The folder holding the databases just built becomes the current folder. An empty "program"
    // subfolder of it is set as the program folder.
    QDir::setCurrent(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("program"));
    orv::setProgramFolder(dir.filePath(QStringLiteral("program")));
    const orv::test::Installed<orv::test::ScriptedShell> shell;
    const orv::test::Installed<orv::test::ScriptedDialogs> dialogs;

    const int rounds = 30;
    QVector<double> times;
    for (int round = 0; round < rounds; ++round) {
        // Fresh channel texts, as after the ALBAM window's close.
        orv::Forms::unload<orv::TreeOfLifeTexts>();
        orv::Forms::unload<orv::MatterTreeTexts>();
        QElapsedTimer timer;
        timer.start();
        orv::requestInterpretationDocument(Tree::Life, QStringLiteral("Léa  DURAND"), LifeRoots);
        orv::requestInterpretationDocument(Tree::Matter, QStringLiteral("Léa  DURAND"), MatterRoots);
        // Only the two requests are timed, in milliseconds taken from nanoseconds. Unloading the
        // texts and processing events fall outside the timed span.
        times << timer.nsecsElapsed() / 1e6;
        app.processEvents();
    }
    // Each round should open exactly two documents, so 30 rounds must give 60. Any dialog entry
    // also counts as a failure, and the first entry's text is printed.
    if (!dialogs.entries.isEmpty() || shell.opened.size() != 2 * rounds) {
        std::fprintf(stderr, "a request failed: %s\n",
                     qPrintable(dialogs.entries.isEmpty() ? QString() : dialogs.entries[0].text));
        return 1;
    }
    std::sort(times.begin(), times.end());
    orv::bench::Targets targets;
    // With 30 sorted times this reads index 15, the upper of the two middle values.
    const double median = times[rounds / 2];
    const bool met = targets.check(QStringLiteral("both documents written"), median <= TargetMs);
    orv::bench::print("both documents from fresh channel texts (44 readings, 2 files): median %.1f ms, fastest %.1f ms, "
                      "slowest %.1f ms over %d rounds; target %.0f ms: %s\n",
                      median, times.first(), times.last(), rounds, TargetMs, orv::bench::verdict(met));
    targets.printClosingLine();
    return 0;
}
