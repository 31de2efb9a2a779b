// Saved modern studies: saving into "mirasol3.mdb", duplicates and failures,
// and the list that reopens and deletes them.
#include "modern_study_fixture.h"

#include "platform/core/Database.h"
#include "study/modern/ModernStudyList.h"
#include "study/modern/core/ModernStudyRecord.h"

#include <QAction>

using namespace orv;
using namespace orv::test;

namespace {
const QString Info = QStringLiteral("INFORMATION");
const QString SavedNotice = QStringLiteral(
    "Cette étude apparaitra dans la liste dès la prochaine ouverture de l'application (Méthode moderne).");

void computeStudy(ModernStudyWindow *w, const QString &name, const QString &firstName)
{
    enterStudy(w, name, firstName, QStringLiteral("14"), QStringLiteral("07"), QStringLiteral("1985"),
               QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12"), QStringLiteral("Paris"));
    click(w, QStringLiteral("Command3"));
    click(w, QStringLiteral("Command5"));
}

void save(ModernStudyWindow *w)
{
    w->findChild<QAction *>(QStringLiteral("fmnusave"))->trigger();
    settle();
}

// The rows of the study table, each as the values of the 34 columns.
QList<QStringList> storedRows()
{
    QList<QStringList> rows;
    db::Error error;
    db::Database database = db::Database::open(QStringLiteral("mirasol3.mdb"), &error);
    if (error)
        return rows;
    db::Recordset table = database.openTable(QStringLiteral("études"), &error);
    for (int r = 0; !error && r < table.recordCount(); ++r) {
        QStringList row;
        for (const modern::RecordField &f : modern::modernStudyRecordFields())
            row << table.valueAt(r, f.column);
        rows << row;
    }
    table.close();
    database.close();
    return rows;
}

QStringList windowRecord(ModernStudyWindow *w)
{
    QStringList row;
    for (const modern::RecordField &f : modern::modernStudyRecordFields())
        row << w->text(f.box);
    return row;
}
} // namespace

class ModernStudiesTest : public QObject {
    Q_OBJECT

private slots:
    void savingStoresTheStudyAsOneRow()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        sandbox.dialogs.clear();
        save(w);
        QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({box(64, Info, SavedNotice)}));
        const QList<QStringList> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first(), windowRecord(w));
        QCOMPARE(rows.first().mid(0, 14),
                 QStringList({"DUPONT", "Marie", "14", "07", "1985", "10", "30", "Paris", "829", "195", "1015", "630",
                              "12", "4666"}));
        QCOMPARE(rows.first().at(14), QStringLiteral("a"));
        QCOMPARE(rows.first().at(33), QStringLiteral("r"));
        // Nothing in the window changes.
        QCOMPARE(focusName(), QStringLiteral("Command5"));
        QCOMPARE(w->text(QStringLiteral("txtnom")), QStringLiteral("DUPONT"));
    }

    void savingTheSameStudyTwiceSaysOnlyThatItExists()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        save(w);
        sandbox.dialogs.clear();
        save(w);
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({box(48, QStringLiteral("ÉTUDE EXISTANTE"), QStringLiteral("Cette étude existe déjà!"))}));
        QCOMPARE(storedRows().size(), 1);

        // Another person is another row.
        computeStudy(w, QStringLiteral("MARTIN"), QStringLiteral("Paul"));
        save(w);
        QCOMPARE(storedRows().size(), 2);
    }

    void savingNeedsTheLetters()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        enterStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"), QStringLiteral("14"), QStringLiteral("07"),
                   QStringLiteral("1985"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12"),
                   QStringLiteral("Paris"));
        click(w, QStringLiteral("Command3"));
        sandbox.dialogs.clear();
        save(w);
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({"beep", box(48, Info,
                                          "Vous devez calculer les Orvandel avant de pouvoir enregistrer l'étude!")}));
        QCOMPARE(focusName(), QStringLiteral("txtnom"));
        QVERIFY(storedRows().isEmpty());
    }

    void onlyTheFirstSphereLetterIsTested()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({QStringLiteral("mirasol3.mdb")}));
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        w->setText(QStringLiteral("txtnom"), QString());
        save(w);
        const QList<QStringList> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().first(), QString());
    }

    void aSaveThatFailsIsReportedAndStoresNothing()
    {
        Sandbox sandbox; // no study database here
        ModernStudyWindow *w = openModernWindow(sandbox);
        computeStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"));
        sandbox.dialogs.clear();
        save(w);
        QCOMPARE(dialogRecord(sandbox.dialogs),
                 QStringList({box(48, QStringLiteral("ENREGISTREMENT"),
                                  QStringLiteral("L'étude n'a pas été enregistrée : le fichier « mirasol3.mdb » est "
                                                 "introuvable."))}));
        QVERIFY(!QFile::exists(sandbox.file(QStringLiteral("mirasol3.mdb"))));
        QCOMPARE(w->text(QStringLiteral("txtnumincarn")), QStringLiteral("4666"));
        QVERIFY(!Forms::hasEnded());
    }
};

QTEST_MAIN(ModernStudiesTest)
#include "tst_modern_studies.moc"
