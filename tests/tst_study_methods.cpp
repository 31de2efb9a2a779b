// The descriptor of every study method, checked for what the window kit, the
// study list, the printed sheet and the setup tool take on trust: channels
// that join spheres of the tree, a study record that holds every letter and
// the key, a list that brings every saved box back with the entries first,
// and a sheet that draws every sphere once.
#include "methods/MethodList.h"
#include "methods/albam/AlbamMethod.h"
#include "methods/modern/ModernMethod.h"

#include <QSet>
#include <QtTest>

#include <algorithm>

using namespace orv;

Q_DECLARE_METATYPE(const study::Method *)

namespace {

void everyMethod()
{
    QTest::addColumn<const study::Method *>("method");
    for (const study::Method *method : study::allMethods())
        QTest::addRow("%s", qPrintable(method->record.database)) << method;
}

// Column names as SQLite and the lists compare them: without case.
QString folded(const QString &column)
{
    return column.toCaseFolded();
}

int indexOf(const QVector<study::RecordColumn> &columns, const QString &column)
{
    for (int i = 0; i < columns.size(); ++i) {
        if (folded(columns[i].column) == folded(column))
            return i;
    }
    return -1;
}

} // namespace

class StudyMethodsTest : public QObject {
    Q_OBJECT
private slots:
    // Each method keeps its studies and its help in files of its own.
    void methodsAreListedOnceEach()
    {
        const QVector<const study::Method *> &methods = study::allMethods();
        QCOMPARE(methods, (QVector<const study::Method *>{&albam::method(), &modern::method()}));
        QSet<QString> databases, helpFiles;
        for (const study::Method *method : methods) {
            databases.insert(method->record.database);
            helpFiles.insert(method->helpFile);
        }
        QCOMPARE(databases.size(), methods.size());
        QCOMPARE(helpFiles.size(), methods.size());
    }

    void channelsJoinSpheresOfTheTree_data() { everyMethod(); }
    void channelsJoinSpheresOfTheTree()
    {
        QFETCH(const study::Method *, method);
        const auto isSphere = [method](int k) { return k >= 1 && k <= method->letterCount; };
        QSet<QPair<int, int>> pairs;
        QSet<int> reached;
        for (const study::Channel &c : method->channels) {
            QVERIFY2(isSphere(c.first) && isSphere(c.second) && c.first != c.second,
                     qPrintable(QStringLiteral("%1-%2").arg(c.first).arg(c.second)));
            QVERIFY(c.via == 0 || (isSphere(c.via) && c.via != c.first && c.via != c.second));
            pairs.insert(qMakePair(std::min(c.first, c.second), std::max(c.first, c.second)));
            reached << c.first << c.second;
        }
        QCOMPARE(pairs.size(), int(method->channels.size()));
        QCOMPARE(reached.size(), method->letterCount);
    }

    void recordHoldsTheLettersAndTheKey_data() { everyMethod(); }
    void recordHoldsTheLettersAndTheKey()
    {
        QFETCH(const study::Method *, method);
        const QVector<study::RecordColumn> &columns = method->record.columns;
        QSet<QString> names, boxes;
        for (const study::RecordColumn &c : columns) {
            names.insert(folded(c.column));
            boxes.insert(c.box);
        }
        QCOMPARE(names.size(), columns.size());
        QCOMPARE(boxes.size(), columns.size());
        // The letters are saved under the names of their spheres and nodes, and no more of them.
        for (int k = 1; k <= method->letterCount; ++k) {
            QCOMPARE(columns.value(indexOf(columns, study::sphereName(k))).box, QStringLiteral("txtorv%1").arg(k));
            QCOMPARE(columns.value(indexOf(columns, study::matterNodeName(k))).box, QStringLiteral("txtmat%1").arg(k));
        }
        QVERIFY(!boxes.contains(QStringLiteral("txtorv%1").arg(method->letterCount + 1)));
        QVERIFY(!method->record.key.isEmpty());
        for (const QString &column : method->record.key)
            QVERIFY2(indexOf(columns, column) >= 0, qPrintable(column));
    }

    // "OK" of the list writes the window's boxes in this order: a saved box
    // missing here would keep the study shown before, and an entry written
    // after a number would reset it.
    void listBringsEverySavedBoxBackEntriesFirst_data() { everyMethod(); }
    void listBringsEverySavedBoxBackEntriesFirst()
    {
        QFETCH(const study::Method *, method);
        const study::StudyRecord &record = method->record;
        for (const study::RecordColumn &c : record.columns) {
            bool copied = false;
            for (const study::RecordColumn &l : record.listColumns)
                copied = copied || (folded(l.column) == folded(c.column) && l.box == c.box);
            QVERIFY2(copied, qPrintable(c.column));
        }
        // The entries are the boxes that the key columns come from.
        QSet<QString> entries;
        for (const QString &column : record.key)
            entries.insert(record.columns.value(indexOf(record.columns, column)).box);
        QSet<QString> written;
        bool numbersBegun = false;
        for (const study::RecordColumn &l : record.listColumns) {
            QVERIFY2(indexOf(record.columns, l.column) >= 0, qPrintable(l.column));
            QVERIFY2(!written.contains(l.box), qPrintable(l.box));
            written.insert(l.box);
            const bool entry = entries.contains(l.box);
            QVERIFY2(!(entry && numbersBegun), qPrintable(l.box));
            numbersBegun = numbersBegun || !entry;
        }
    }

    void sheetDrawsEverySphereOnce_data() { everyMethod(); }
    void sheetDrawsEverySphereOnce()
    {
        QFETCH(const study::Method *, method);
        const study::SheetFigure &sheet = method->sheet;
        QVERIFY(method->letterCount <= int(study::SphereCentres.size()));
        QList<int> circles;
        for (const std::vector<int> &row : sheet.circleRows)
            circles.append(QList<int>(row.cbegin(), row.cend()));
        std::sort(circles.begin(), circles.end());
        QList<int> spheres;
        for (int k = 1; k <= method->letterCount; ++k)
            spheres << k;
        QCOMPARE(circles, spheres);
        QVERIFY(!sheet.title.isEmpty());
        // The page rules are drawn once; every other run on both trees.
        int pageRules = 0;
        for (const study::LineRun &run : sheet.lines) {
            QVERIFY(!run.segments.empty());
            pageRules += !run.bothTrees;
        }
        QCOMPARE(pageRules, 1);
    }
};

QTEST_GUILESS_MAIN(StudyMethodsTest)
#include "tst_study_methods.moc"
