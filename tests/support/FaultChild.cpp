#include "FaultChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace orv::test {

namespace {
const char ChildVariable[] = "ORV_FAULT_CHILD";
} // namespace

bool inFaultChild()
{
    return qEnvironmentVariableIsSet(ChildVariable);
}

ChildEnd runRowInChild()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    // The stop is expected: no stack trace, no core file.
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
    // The fault stops the child before its sandbox is removed: what it made
    // in the temporary folder goes with this one when the child has ended.
    QTemporaryDir childTemp;
    if (childTemp.isValid())
        environment.insert(QStringLiteral("TMPDIR"), childTemp.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QString row = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        row += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    child.start(QCoreApplication::applicationFilePath(), {row});
    ChildEnd end;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    end.stopped = child.exitStatus() == QProcess::CrashExit;
    end.passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    end.output = QString::fromLocal8Bit(child.readAll());
    return end;
}

} // namespace orv::test
