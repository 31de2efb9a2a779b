// What a benchmark prints (bench/BenchReport.h): the closing line that names
// the targets missed, and numbers written with a decimal point on a French
// desktop, where its parent reads back the figures a child measure printed.

#include "BenchReport.h"

#include <QTemporaryFile>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <unistd.h>

using namespace orv::bench;

namespace {

// A target checked: what it is about (none, or a method), its name, whether it was met.
struct Check {
    QString subject;
    QString name;
    bool met;
};
using Checks = QList<Check>;

const QString Note = QStringLiteral(" (measured figures: a target not met is reported, never a failure of the run)");

// What `write` prints on stdout.
template <class Write> QByteArray printed(Write write)
{
    QTemporaryFile file;
    if (!file.open())
        return "cannot open a temporary file";
    std::fflush(stdout);
    const int stdoutCopy = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    write();
    std::fflush(stdout);
    ::dup2(stdoutCopy, STDOUT_FILENO);
    ::close(stdoutCopy);
    file.seek(0);
    return file.readAll();
}

} // namespace

Q_DECLARE_METATYPE(Checks)

class BenchReportTest : public QObject {
    Q_OBJECT

private slots:
    void closingLineNamesTheTargetsMissed_data();
    void closingLineNamesTheTargetsMissed();
    void numbersTakeADecimalPointOnAFrenchDesktop_data();
    void numbersTakeADecimalPointOnAFrenchDesktop();
};

void BenchReportTest::closingLineNamesTheTargetsMissed_data()
{
    QTest::addColumn<Checks>("checks");
    QTest::addColumn<QString>("line");
    const QString key = QStringLiteral("typing a family name");
    const QString end = QStringLiteral("Ctrl+End to the last study painted");
    const QString save = QStringLiteral("one save");
    QTest::newRow("every target met") << Checks{{{}, end, true}, {{}, save, true}} << "all targets met" + Note;
    QTest::newRow("one missed of several") << Checks{{{}, end, true}, {{}, key, false}, {{}, save, true}}
                                           << "targets NOT met: typing a family name" + Note;
    QTest::newRow("missed in both methods, each named with its method, in the order checked")
        << Checks{{QStringLiteral("ALBAM"), end, true},
                  {QStringLiteral("ALBAM"), key, false},
                  {QStringLiteral("moderne"), end, false},
                  {QStringLiteral("moderne"), save, false}}
        << "targets NOT met: typing a family name (ALBAM), Ctrl+End to the last study painted (moderne), "
           "one save (moderne)"
               + Note;
}

void BenchReportTest::closingLineNamesTheTargetsMissed()
{
    QFETCH(Checks, checks);
    QFETCH(QString, line);
    Targets targets;
    for (const Check &check : checks) {
        targets.setSubject(check.subject);
        QCOMPARE(targets.check(check.name, check.met), check.met);
    }
    QCOMPARE(targets.closingLine(), line);
    QCOMPARE(printed([&] { targets.printClosingLine(); }), "\n" + line.toUtf8() + "\n");
}

void BenchReportTest::numbersTakeADecimalPointOnAFrenchDesktop_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("a child's figure, read back by its parent") << QByteArray("open %.3f\n") << 33.9
                                                                << QByteArray("open 33.900\n");
    QTest::newRow("a time in a line of figures") << QByteArray("  one save: %.2f ms\n") << 1.234
                                                 << QByteArray("  one save: 1.23 ms\n");
    QTest::newRow("a whole number") << QByteArray("%.0f studies\n") << 1000.0 << QByteArray("1000 studies\n");
}

void BenchReportTest::numbersTakeADecimalPointOnAFrenchDesktop()
{
    QFETCH(QByteArray, format);
    QFETCH(double, value);
    QFETCH(QByteArray, line);
    // QCoreApplication took the desktop's locale; a French one is taken here
    // where the C library has it (the entry tst_bench_report_on_french_desktop
    // makes it for the test).
    const QByteArray desktop = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        QSKIP("the C library has no French locale here");
    char french[32];
    std::snprintf(french, sizeof french, "%.1f", 2.5);
    const QByteArray written = printed([&] { print(format.constData(), value); });
    // The program's own locale stays French for what follows.
    char after[32];
    std::snprintf(after, sizeof after, "%.1f", 2.5);
    std::setlocale(LC_NUMERIC, desktop.constData());
    QCOMPARE(QByteArray(french), QByteArray("2,5"));
    QCOMPARE(written, line);
    QCOMPARE(QByteArray(after), QByteArray("2,5"));
}

QTEST_MAIN(BenchReportTest)
#include "tst_bench_report.moc"
