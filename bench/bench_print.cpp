// Times the print command writing each method's study sheet to a PDF file,
// the printer dialog answered at once: the sheet built, drawn and the file written.

#include "BenchReport.h"
#include "Installed.h"
#include "ScriptedDialogs.h"
#include "ScriptedPrinter.h"

#include "methods/albam/AlbamMethod.h"
#include "methods/modern/ModernMethod.h"
#include "platform/Fonts.h"
#include "platform/WindowLook.h"
#include "platform/Shell.h"
#include "printing/SheetPainter.h"
#include "printing/StudyPrint.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace orv;

namespace {

// Compared with the best of the five rounds that follow the first, not with their median.
constexpr double TargetMs = 200.0;

// The identity fields are fixed. Each tree gets `spheres` one-letter strings from the 22-letter
// key string, at index k*3 mod 22 for life and (k*5+2) mod 22 for matter. For k = 8 that is index
// 2, "g", and index 20, "w".
study::StudyTexts sampleStudy(int spheres)
{
    study::StudyTexts t;
    t.familyName = QStringLiteral("DUPONT");
    t.firstName = QStringLiteral("Marie");
    t.day = QStringLiteral("14");
    t.month = QStringLiteral("07");
    t.year = QStringLiteral("1985");
    t.hour = QStringLiteral("10");
    t.minutes = QStringLiteral("30");
    t.place = QStringLiteral("Paris");
    const QString keys = QStringLiteral("abgdhvzceyklmnsipxqrwt");
    for (int k = 0; k < spheres; ++k) {
        t.lifeLetters.append(keys.mid(k * 3 % 22, 1));
        t.matterLetters.append(keys.mid((k * 5 + 2) % 22, 1));
    }
    return t;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setProgramFolder(QStringLiteral(ORV_RUN_DIR));
    installFontSubstitutes();
    registerOlva();
    const test::Installed<test::ScriptedDialogs> dialogs;
    // Not const, since queueConfirm is called on it before every print.
    test::Installed<test::ScriptedPrinter> printer;
    // The sheets are written into the folder named on the command line, to look
    // at; into a temporary folder otherwise.
    QTemporaryDir temporary;
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path());
    // Built once outside the timed loop, so its cost falls in no round.
    const printing::TextMeasure measure = printing::windowTextMeasure(windowFont());

    const struct {
        const char *name;
        const study::Method &method;
    } sheets[] = {{"ALBAM", albam::method()}, {"modern", modern::method()}};
    bool ok = true;
    bench::Targets targets;
    for (const auto &sheet : sheets) {
        // Each method's letterCount sets how many letters the sample gets for each tree.
        const study::StudyTexts texts = sampleStudy(sheet.method.letterCount);
        const QString file = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(sheet.name)));
        QList<double> times;
        // The first round loads the fonts; the best of the others is the figure.
        for (int round = 0; round < 6; ++round) {
            // One answer is queued per print, naming the same file, so each round overwrites the
            // previous PDF.
            printer.queueConfirm(file);
            QElapsedTimer timer;
            timer.start();
            // `&& ok` comes after the call so the sheet is still printed and timed when an earlier
            // round has already failed.
            ok = printing::printStudySheet(sheet.method, texts, measure, nullptr) == printing::PrintOutcome::Printed
                 && ok;
            times.append(timer.nsecsElapsed() / 1e6);
        }
        // The first round is taken out. The five left are sorted, so times.first() is the best and
        // times[2] their median.
        const double first = times.takeFirst();
        std::sort(times.begin(), times.end());
        // A missed target is then listed as "a sheet to PDF (ALBAM)" or "a sheet to PDF (modern)".
        targets.setSubject(QLatin1String(sheet.name));
        const bool met = targets.check(QStringLiteral("a sheet to PDF"), times.first() <= TargetMs);
        bench::print("%s sheet to PDF (%lld bytes): %.1f ms (median %.1f ms, first %.1f ms); target %.0f ms: %s\n",
                     sheet.name, QFile(file).size(), times.first(), times[times.size() / 2], first, TargetMs,
                     bench::verdict(met));
    }
    // Checked only after both sheets. A failure ends with 1 and no closing line.
    if (!ok || !dialogs.entries.isEmpty()) {
        std::fprintf(stderr, "a print failed: %s\n",
                     qPrintable(dialogs.entries.isEmpty() ? QString() : dialogs.entries[0].text));
        return 1;
    }
    targets.printClosingLine();
    return 0;
}
