// Name sums, shared by both study methods.

#include "study/core/StudyRules.h"

#include <QtTest>

using namespace orv;

class StudyRulesTest : public QObject {
    Q_OBJECT
private slots:
    void nameSumOfAVeryLongText_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("sum");
        QTest::newRow("just below 2^31") << QChar('z') << 2684354 << qint64(2147483200);
        QTest::newRow("2.7 million z") << QChar('z') << 2700000 << qint64(2160000000);
        QTest::newRow("2.7 million é") << QChar(0x00E9) << 2700000 << qint64(13500000);
        QTest::newRow("six million Z") << QChar('Z') << 6000000 << qint64(4800000000);
    }
    // A pasted text of millions of letters sums past 32 bits without wrapping.
    void nameSumOfAVeryLongText()
    {
        QFETCH(QChar, letter);
        QFETCH(int, count);
        QFETCH(qint64, sum);
        QCOMPARE(qint64(study::nameSum(QString(count, letter))), sum);
        QCOMPARE(qint64(study::nameSum(QString(count, letter) + QStringLiteral("a"))), sum + 1);
    }
};

QTEST_GUILESS_MAIN(StudyRulesTest)
#include "tst_study_rules.moc"
