/*
 * Checks that Settings keeps strings under an application, section and key, in the folder that
 * setFolder names, and gives them back exactly as saved. Each test first points the folder at a
 * fresh temporary directory, so every read starts empty. At the end it clears the folder before
 * that directory is removed.
 */
#include "platform/core/Settings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace orv;

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void absentKeyReadsEmptyAndValuesRoundTrip()
    {
        QTemporaryDir dir;
        Settings::setFolder(dir.path());
        QCOMPARE(Settings::get("Velmor", "util", "message"), QString());
        Settings::save("Velmor", "util", "message", "1");
        Settings::save("Velmor", "lieu", "table", "Belgique");
        Settings::save("Mirasole", "util", "polices", " 0");
        QCOMPARE(Settings::get("Velmor", "util", "message"), QStringLiteral("1"));
        QCOMPARE(Settings::get("Velmor", "lieu", "table"), QStringLiteral("Belgique"));
        // Blanks are kept: " 0" is not "0".
        QCOMPARE(Settings::get("Mirasole", "util", "polices"), QStringLiteral(" 0"));
        // Same key in another application or section is another setting.
        QCOMPARE(Settings::get("Mirasole", "util", "message"), QString());
        QCOMPARE(Settings::get("Velmor", "lieu", "message"), QString());
        // A value saved empty reads back the same as a key never saved: an empty QString.
        Settings::save("Velmor", "lieu", "table2", "");
        QCOMPARE(Settings::get("Velmor", "lieu", "table2"), QString());
        Settings::setFolder(QString());
    }

    void accentsAndBlanksSurvive()
    {
        QTemporaryDir dir;
        Settings::setFolder(dir.path());
        // A value of blanks only must come back whole, not trimmed to nothing.
        Settings::save("Velmor", "lieu", "table", "         ");
        Settings::save("Velmor", "lieu", "table2", "Nouveau-Mexique é");
        QCOMPARE(Settings::get("Velmor", "lieu", "table"), QStringLiteral("         "));
        QCOMPARE(Settings::get("Velmor", "lieu", "table2"), QStringLiteral("Nouveau-Mexique é"));
        Settings::setFolder(QString());
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
