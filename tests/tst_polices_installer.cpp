/*
 * Tests that polices::installFonts copies the fonts of a source folder into a target folder and
 * records success in the "polices" setting. Each case runs in its own CoreSandbox, builds the
 * folders and files it needs, calls installFonts, then checks the result's ok flag, installed
 * paths and error text against the setting that was written.
 */
#include "Installer.h"

#include "CoreSandbox.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QtTest>

using namespace orv;

namespace {

// Reads the setting that installFonts writes: "1" after a success, while a failure leaves the
// earlier value.
QString fontsSetting()
{
    return Settings::get(QStringLiteral("Mirasole"), QStringLiteral("util"), QStringLiteral("polices"));
}

} // namespace

class PolicesInstallerTest : public QObject {
    Q_OBJECT
private slots:
    void fontsLandAndSettingIsWritten();
    void failureLeavesSettingUnwritten_data();
    void failureLeavesSettingUnwritten();
};

void PolicesInstallerTest::fontsLandAndSettingIsWritten()
{
    test::CoreSandbox box;
    QDir(box.path()).mkpath(QStringLiteral("program/fonts"));
    QVERIFY(test::writeBytes(box.file(QStringLiteral("program/fonts/Olva.ttf")), "new Olva"));
    // An older copy in the target folder is replaced.
    const QString target = box.file(QStringLiteral("home/fonts/orvandel"));
    QVERIFY(QDir().mkpath(target));
    // The older copy is longer than the new one, so the byte compare below shows a full
    // replacement rather than a partial overwrite.
    QVERIFY(test::writeBytes(target + QStringLiteral("/Olva.ttf"), "old Olva, longer than the new one"));

    const auto result = polices::installFonts(box.file(QStringLiteral("program/fonts")), target, false);

    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.installed, QStringList{target + QStringLiteral("/Olva.ttf")});
    QCOMPARE(test::readBytes(target + QStringLiteral("/Olva.ttf")), QByteArray("new Olva"));
    // Only the font is left in the target: no temporary or backup file beside it.
    QCOMPARE(QDir(target).entryList(QDir::Files), QStringList{QStringLiteral("Olva.ttf")});
    QCOMPARE(fontsSetting(), QStringLiteral("1"));
}

void PolicesInstallerTest::failureLeavesSettingUnwritten_data()
{
    QTest::addColumn<bool>("hasFonts");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("errorPart");
    // Rows: no source folder; a target under the regular file "blocker", so its folder cannot be
    // made; a target where a folder already holds the font's name.
    QTest::newRow("no fonts folder") << false << "home/fonts" << "Aucune police à installer";
    QTest::newRow("target folder under a file") << true << "blocker/fonts" << "n'a pas pu être créé";
    QTest::newRow("target font name taken by a folder") << true << "taken" << "n'a pas pu être copiée";
}

void PolicesInstallerTest::failureLeavesSettingUnwritten()
{
    QFETCH(bool, hasFonts);
    QFETCH(QString, target);
    QFETCH(QString, errorPart);
    test::CoreSandbox box;
    // Seeding "0" shows that a failure leaves the old value rather than merely writing nothing.
    Settings::save(QStringLiteral("Mirasole"), QStringLiteral("util"), QStringLiteral("polices"),
                   QStringLiteral("0"));
    if (hasFonts) {
        QDir(box.path()).mkpath(QStringLiteral("program/fonts"));
        QVERIFY(test::writeBytes(box.file(QStringLiteral("program/fonts/Olva.ttf")), "Olva"));
    }
    // Both obstacles exist in every row; only the row's target runs into one.
    QVERIFY(test::writeBytes(box.file(QStringLiteral("blocker")), "a file, not a folder"));
    QVERIFY(QDir(box.path()).mkpath(QStringLiteral("taken/Olva.ttf/inside")));

    const auto result = polices::installFonts(box.file(QStringLiteral("program/fonts")), box.file(target), false);

    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(errorPart), qPrintable(result.error));
    QCOMPARE(fontsSetting(), QStringLiteral("0"));
}

QTEST_MAIN(PolicesInstallerTest)
#include "tst_polices_installer.moc"
