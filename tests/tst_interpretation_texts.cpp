// The channel readings of both trees: the pair keys, the store that keeps the
// channel texts between document requests, its failures, and the
// interpretation databases that the setup tool makes, measured as the
// documents would show them.

#include "CoreSandbox.h"
#include "SqlFixture.h"
#include "interpretation_fixture.h"

#include "interpretation/core/ChannelPairKeys.h"
#include "interpretation/core/ChannelTexts.h"
#include "methods/shared/StudyRules.h"
#include "platform/core/Database.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>

using namespace orv;
using namespace orv::interpretation;
using namespace orv::test;

namespace {

// Every key of every table has a record naming its table and pair, and a
// record numbered 0 stands ready to catch a root that should find nothing.
FixtureRecord fullRecord(Tree tree, int channel, int key, const QString &version = QStringLiteral("v1"))
{
    // The table's name goes into each text, so a reading that lands on another channel's table, or
    // on the other tree's file, shows a different text; for example Life, channel 5, key 1,
    // version v1 gives "v1 rv5 b a".
    const QString table = QString::fromUtf8(channelBinding(tree, channel).table);
    // The key-0 record's letters are no pair, so a reading that looked up key 0 for a root with no
    // pair would return this text instead of the empty texts those tests expect.
    if (key == 0)
        return {QStringLiteral("zéro"), QStringLiteral("texte du numéro 0")};
    return {channelPair(key), QStringLiteral("%1 %2 %3").arg(version, table, channelPair(key))};
}

QString makeFullFile(const QString &path, Tree tree, const QString &version = QStringLiteral("v1"),
                     const QStringList &extra = {})
{
    // Removing the file first means each call builds at an empty path, so rewriting it with
    // version v2 or v3 leaves no record of the earlier version behind.
    QFile::remove(path);
    // The result is the fixture's failure message, and an empty string means the file was made;
    // callers compare it with QString() so that any message is shown.
    return makeChannelFile(path, tree, [&](int channel, int key, FixtureRecord *record) {
        *record = fullRecord(tree, channel, key, version);
        // Returning true keeps every key, 0 to 484, in every table.
        return true;
    }, extra);
}

ChannelRoots sameRoot(const QString &root)
{
    ChannelRoots roots;
    roots.fill(root);
    return roots;
}

// Roots that differ from channel to channel: "b a", "g a", "d a", ...
ChannelRoots studyRoots()
{
    ChannelRoots roots;
    // Channel c reads key c * 21: channel 1 gets key 21 and channel 22 gets key 462. All 22 keys
    // lie within 1..484 and are distinct, so a text read from a neighbouring channel or a wrong
    // key shows at once.
    for (int channel = 1; channel <= 22; ++channel)
        roots[channel - 1] = channelPair(channel * 21);
    return roots;
}

// The texts of one tree as the setup tool made them in the current folder:
// [channel - 1][key - 1].
using TreeTexts = std::array<QStringList, 22>;

QString readTexts(Tree tree, TreeTexts *texts)
{
    // Both trees keep all 22 channels in one file, so the file named for channel 1 serves every
    // channel of the tree.
    const QString file = QString::fromUtf8(channelBinding(tree, 1).database);
    for (int channel = 1; channel <= 22; ++channel) {
        QStringList &table = (*texts)[channel - 1];
        // Ordering by key puts the text of key k at index k - 1; lookups by channelPairKey(root) -
        // 1 rely on this.
        for (const QVariantList &row : sqlRows(file, QString("SELECT \"texte\" FROM \"%1\" ORDER BY \"numéros\"")
                                                         .arg(QString::fromUtf8(channelBinding(tree, channel).table))))
            table << row.at(0).toString();
        // A table with more or fewer than PairKeyCount records would shift every index, so it
        // stops the read with a message naming the count and the channel.
        if (table.size() != PairKeyCount)
            return QString("%1 records in channel %2").arg(table.size()).arg(channel);
    }
    // An empty result means all 22 tables were read in full; initTestCase compares against this.
    return QString();
}

// A text with every number masked: the channel's number, were it written,
// would tell two texts apart that say the same thing.
QString masked(QString text)
{
    // Static, so the pattern is compiled once; "rv5 a 12" becomes "rv# a #".
    static const QRegularExpression number(QStringLiteral("\\d+"));
    return text.replace(number, QStringLiteral("#"));
}

// The clauses of a text, as this test counts them: the pieces between the
// marks . ; : ! ? with their blanks trimmed and every run of blanks made one
// blank, numbers masked; an empty piece is no clause.
QStringList clausesOf(const QString &text)
{
    static const QRegularExpression marks(QStringLiteral("[.;:!?]"));
    QStringList clauses;
    // Worked example: "Un texte. Deux ; trois 4 !" gives the clauses "Un texte", "Deux" and "trois
    // #"; the empty piece after "!" is dropped.
    for (const QString &piece : masked(text).split(marks)) {
        const QString clause = piece.simplified();
        if (!clause.isEmpty())
            clauses << clause;
    }
    return clauses;
}

QString root(int first, int second)
{
    // Joins the keys of the two values with one blank, the first value first.
    return study::keyForValue(first) + QLatin1Char(' ') + study::keyForValue(second);
}

// Documents by their roots, channel 1 first; each holds a kind of study that
// tempts a text maker to repeat itself.
QVector<ChannelRoots> documents(const QString &kind)
{
    QVector<ChannelRoots> result;
    // The same array is reused from study to study; each branch below overwrites all 22 entries
    // before it appends, so nothing carries over from the last study.
    ChannelRoots roots;
    if (kind == "same root in every channel") {
        // 484 documents, one per pair, each putting that pair in all 22 channels.
        for (int key = 1; key <= PairKeyCount; ++key)
            result << sameRoot(channelPair(key));
    } else if (kind == "a doubled letter in every channel") {
        // 22 documents, each putting one doubled root in all channels.
        for (int letter = 1; letter <= 22; ++letter)
            result << sameRoot(root(letter, letter));
    } else if (kind == "every doubled letter once") {
        for (int channel = 1; channel <= 22; ++channel)
            roots[channel - 1] = root(channel, channel);
        result << roots;
    } else if (kind == "roots sharing a letter") {
        // One letter first, or second, or by turns, beside each other letter;
        // and two letters that swap places from channel to channel.
        for (int shared = 1; shared <= 22; ++shared) {
            // Turn 0 puts the shared letter first in every channel, turn 1 puts it second, and
            // turn 2 puts it first in odd channels and second in even ones; with the 21 swaps
            // below that makes 24 documents per letter, 528 in all.
            for (int turn = 0; turn < 3; ++turn) {
                for (int channel = 1; channel <= 22; ++channel) {
                    const bool first = turn == 0 || (turn == 2 && channel % 2);
                    roots[channel - 1] = first ? root(shared, channel) : root(channel, shared);
                }
                result << roots;
            }
            for (int other = 1; other <= 22; ++other) {
                if (other == shared)
                    continue;
                for (int channel = 1; channel <= 22; ++channel)
                    roots[channel - 1] = channel % 2 ? root(shared, other) : root(other, shared);
                result << roots;
            }
        }
    } else if (kind == "random studies") {
        // A fixed seed gives the same 5000 studies on every run, so a failure can be repeated.
        QRandomGenerator random(15);
        for (int n = 0; n < 5000; ++n) {
            for (QString &r : roots)
                r = channelPair(random.bounded(1, PairKeyCount + 1));
            result << roots;
        }
    }
    // An unknown kind gives an empty list, which documentsSayNothingTwice refuses rather than
    // passing with nothing measured.
    return result;
}

} // namespace

// QtTest runs the slots in the order declared, so initTestCase fills m_texts before the measure
// tests that read it; the store tests build their own files in a fresh sandbox each time.
class InterpretationTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pairKeys_data();
    void pairKeys();
    void textsThatAreNoPair_data();
    void textsThatAreNoPair();
    void pairTableIsOneToOne();
    void bindingsNameEachChannelOnce();

    void readingFindsTheRecordOfEachRoot_data();
    void readingFindsTheRecordOfEachRoot();
    void rootThatIsNoPairGivesEmptyTexts_data();
    void rootThatIsNoPairGivesEmptyTexts();
    void keyWithoutRecordGivesEmptyTexts();
    void keyStoredAsNumberOrDigits_data();
    void keyStoredAsNumberOrDigits();
    void freshStoreHoldsEmptyTexts();
    void onlyChangedRootsAreRead();
    void failingReadingStopsAndForgetsItsRoot_data();
    void failingReadingStopsAndForgetsItsRoot();
    void readOnlyOpeningRefusesWrites();

    void setupMakesEveryTextOfBothTrees();
    void documentsSayNothingTwice_data();
    void documentsSayNothingTwice();
    void noClauseOfAChannelRecursInAnother_data();
    void noClauseOfAChannelRecursInAnother();
    void noTwoChannelsGiveARootTheSameText_data();
    void noTwoChannelsGiveARootTheSameText();
    void mendedPhrases_data();
    void mendedPhrases();
    void textsHaveNoTemplateFault_data();
    void textsHaveNoTemplateFault();
    void setupLeavesAnExistingFileAsItIs();

private:
    // The setup tool's texts of each tree, made once for the measures.
    const TreeTexts &texts(Tree tree) const { return m_texts[tree == Tree::Life ? 0 : 1]; }
    // Index 0 holds the tree of life and 1 the matter tree, the same order that texts() and
    // initTestCase use.
    std::array<TreeTexts, 2> m_texts;
};

void InterpretationTextsTest::initTestCase()
{
    // readTexts opens the files by bare name, so it relies on the sandbox making them in the
    // current folder.
    CoreSandbox sandbox;
    // If setup fails, initTestCase fails and QtTest runs none of the other slots, so no measure
    // runs on empty texts.
    QVERIFY(sandbox.setupDatabases({"orvandel.mdb", "orvandelmat.mdb"}));
    // The texts are read once here and kept, so each measure test opens no file.
    QCOMPARE(readTexts(Tree::Life, &m_texts[0]), QString());
    QCOMPARE(readTexts(Tree::Matter, &m_texts[1]), QString());
}

void InterpretationTextsTest::pairKeys_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("key");
    // Each root with its key; every row is checked in both directions below.
    const QList<QPair<const char *, int>> examples = {
        {"b a", 1},   {"d a", 2},   {"g a", 3},   {"h a", 4},   {"v a", 5},   {"t a", 21},  {"a a", 22},
        {"a b", 23},  {"g b", 24},  {"d b", 25},  {"t b", 43},  {"b b", 44},  {"a g", 45},  {"g g", 66},
        {"q s", 326}, {"r s", 327}, {"w s", 328}, {"s s", 330}, {"a t", 463}, {"w t", 483}, {"t t", 484},
    };
    for (const auto &[root, key] : examples)
        QTest::newRow(root) << QString::fromLatin1(root) << key;
}

void InterpretationTextsTest::pairKeys()
{
    QFETCH(QString, root);
    QFETCH(int, key);
    // Root to key and key back to root, so the two tables must agree on each example.
    QCOMPARE(channelPairKey(root), key);
    QCOMPARE(channelPair(key), root);
}

void InterpretationTextsTest::textsThatAreNoPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("a single blank") << " ";
    QTest::newRow("capitals") << "B A";
    QTest::newRow("one capital") << "b A";
    QTest::newRow("blank before") << " b a";
    QTest::newRow("blank after") << "b a ";
    QTest::newRow("two blanks") << "b  a";
    QTest::newRow("no blank") << "ba";
    QTest::newRow("hyphen for the blank") << "b-a";
    QTest::newRow("a letter that is no key") << "j a";
    QTest::newRow("an accented letter") << "b \u00e1";
    QTest::newRow("a blank and a letter") << " a";
    QTest::newRow("a no-break space") << "b\u00a0a";
}

void InterpretationTextsTest::textsThatAreNoPair()
{
    QFETCH(QString, text);
    // 0 is the answer for any text that is not exactly one of the pairs, whether empty, badly
    // spaced, in capitals or using an unknown letter.
    QCOMPARE(channelPairKey(text), 0);
}

void InterpretationTextsTest::pairTableIsOneToOne()
{
    QSet<QString> pairs;
    for (int key = 1; key <= PairKeyCount; ++key) {
        const QString pair = channelPair(key);
        // Each pair is letter, blank, letter.
        QCOMPARE(pair.size(), 3);
        QCOMPARE(channelPairKey(pair), key);
        pairs.insert(pair);
    }
    // 484 distinct pairs for keys 1..484, so no two keys share a pair and the mapping runs both
    // ways.
    QCOMPARE(pairs.size(), 484);
    // Keys just outside the range, 0 and 485, give an empty string rather than a pair.
    QCOMPARE(channelPair(0), QString());
    QCOMPARE(channelPair(485), QString());
}

void InterpretationTextsTest::bindingsNameEachChannelOnce()
{
    QSet<QString> seen;
    for (const ChannelBinding &b : ChannelBindings) {
        const bool life = b.tree == Tree::Life;
        QCOMPARE(QString::fromUtf8(b.database), life ? QString("orvandel.mdb") : QString("orvandelmat.mdb"));
        QCOMPARE(QString::fromUtf8(b.table), (life ? QString("rv%1") : QString("rm%1")).arg(b.channel));
        // channelBinding must return the very entry of ChannelBindings, not a copy, so the
        // addresses are compared.
        QCOMPARE(&channelBinding(b.tree, b.channel), &b);
        seen.insert(QString::fromUtf8(b.table));
    }
    // 44 distinct table names, 22 channels times 2 trees, so no table is named twice.
    QCOMPARE(seen.size(), 44);
}

void InterpretationTextsTest::readingFindsTheRecordOfEachRoot_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::newRow("tree of life") << Tree::Life;
    QTest::newRow("matter tree") << Tree::Matter;
}

void InterpretationTextsTest::readingFindsTheRecordOfEachRoot()
{
    QFETCH(Tree, tree);
    CoreSandbox sandbox;
    // Both files, so that a tree reading the other's file would show.
    QCOMPARE(makeFullFile(sandbox.file("orvandel.mdb"), Tree::Life), QString());
    // Both files hold complete tables.
    QCOMPARE(makeFullFile(sandbox.file("orvandelmat.mdb"), Tree::Matter), QString());

    // The store is built for one tree and reads only that tree's file and tables.
    ChannelTexts texts(tree);
    db::Error error;
    // writeRoots reports success as its result and fills the error only on failure.
    QVERIFY(texts.writeRoots(studyRoots(), &error));
    const QString prefix = tree == Tree::Life ? "rv" : "rm";
    for (int channel = 1; channel <= 22; ++channel) {
        const QString root = studyRoots()[channel - 1];
        QCOMPARE(texts.root(channel), root);
        QCOMPARE(texts.texts(channel).lettres, root);
        // For Life, channel 3 expects "v1 rv3 " followed by its root; the table's name proves the
        // right file and channel were read.
        QCOMPARE(texts.texts(channel).texte, QString("v1 %1%2 %3").arg(prefix).arg(channel).arg(root));
        // Each key is shown as plain digits: channel 2 read key 42, so the texts show "42".
        QCOMPARE(texts.texts(channel).numeros, QString::number(channel * 21));
    }
}

void InterpretationTextsTest::rootThatIsNoPairGivesEmptyTexts_data()
{
    // The same bad texts as the pair-key test, now given to the store as roots.
    textsThatAreNoPair_data();
}

void InterpretationTextsTest::rootThatIsNoPairGivesEmptyTexts()
{
    QFETCH(QString, text);
    CoreSandbox sandbox;
    QCOMPARE(makeFullFile(sandbox.file("orvandel.mdb"), Tree::Life), QString());
    ChannelTexts texts(Tree::Life);
    db::Error error;
    QVERIFY(texts.writeRoots(sameRoot("b a"), &error));
    ChannelRoots roots = sameRoot("b a");
    // Index 4 is channel 5; channels 4 and 6 keep "b a" so the test can show that only channel 5
    // is cleared.
    roots[4] = text;
    // A text equal to the fresh store's empty root would run no reading; the
    // root "b a" before it makes every text here a change.
    QVERIFY(texts.writeRoots(roots, &error));
    // A root with no pair clears all three fields; it does not keep "b a" nor fall back to the
    // key-0 record.
    QCOMPARE(texts.texts(5).lettres, QString());
    QCOMPARE(texts.texts(5).texte, QString());
    QCOMPARE(texts.texts(5).numeros, QString());
    QCOMPARE(texts.texts(4).texte, QString("v1 rv4 b a"));
    QCOMPARE(texts.texts(6).texte, QString("v1 rv6 b a"));
}

void InterpretationTextsTest::keyWithoutRecordGivesEmptyTexts()
{
    CoreSandbox sandbox;
    // Table rv3 lacks key 3 ("g a"); table rv4 has keys 2 and 3 with their own texts.
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life,
                             [](int channel, int key, FixtureRecord *record) {
                                 // Returning false leaves the record out of the table.
                                 if (channel == 3 && key == 3)
                                     return false;
                                 *record = fullRecord(Tree::Life, channel, key);
                                 return true;
                             }),
             QString());
    ChannelTexts texts(Tree::Life);
    db::Error error;
    // Reading "b a" first gives channel 3 texts, so the later empty result shows they were
    // cleared, not left unread.
    QVERIFY(texts.writeRoots(sameRoot("b a"), &error));
    QVERIFY(texts.writeRoots(sameRoot("g a"), &error));
    // A valid pair with no record empties the channel rather than keeping the texts of the earlier
    // root.
    QCOMPARE(texts.texts(3).lettres, QString());
    QCOMPARE(texts.texts(3).texte, QString());
    QCOMPARE(texts.texts(4).texte, QString("v1 rv4 g a"));
    QVERIFY(texts.writeRoots(sameRoot("d a"), &error));
    // The same table still serves the keys it does have.
    QCOMPARE(texts.texts(3).texte, QString("v1 rv3 d a"));
    // "d a" is key 2, shown as the digits "2".
    QCOMPARE(texts.texts(4).numeros, QString("2"));
}

void InterpretationTextsTest::keyStoredAsNumberOrDigits_data()
{
    // How a file of the user's own declares the key column of rv5, and what
    // it stores there for the key.
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("numeros"); // as the reading shows it, %1 the key
    // Each row rebuilds rv5 under a new declaration and stores the key in another form, such as
    // zero-led digits, a real number, or digits with a leading blank.
    QTest::newRow("no type, digits") << "\"numéros\"" << "CAST(\"numéros\" AS TEXT)" << "%1";
    QTest::newRow("no type, digits, primary key") << "\"numéros\" PRIMARY KEY" << "CAST(\"numéros\" AS TEXT)" << "%1";
    QTest::newRow("no type, digits led by zeros") << "\"numéros\"" << "printf('%05d', \"numéros\")" << "0000%1";
    QTest::newRow("no type, a whole number") << "\"numéros\"" << "\"numéros\"" << "%1";
    QTest::newRow("no type, a real number") << "\"numéros\"" << "\"numéros\" + 0.0" << "%1";
    QTest::newRow("TEXT column") << "\"numéros\" TEXT" << "\"numéros\"" << "%1";
    QTest::newRow("TEXT column, a blank before") << "\"numéros\" TEXT" << "' ' || \"numéros\"" << " %1";
    QTest::newRow("REAL column") << "\"numéros\" REAL" << "\"numéros\"" << "%1";
    QTest::newRow("INTEGER column, digits") << "\"numéros\" INTEGER" << "CAST(\"numéros\" AS TEXT)" << "%1";
}

void InterpretationTextsTest::keyStoredAsNumberOrDigits()
{
    QFETCH(QString, declaration);
    QFETCH(QString, stored);
    QFETCH(QString, numeros);
    CoreSandbox sandbox;
    // The extra statements copy rv5 into t5 with the key in the row's form, leaving out key 0,
    // then put t5 in the place of rv5.
    QCOMPARE(makeFullFile(sandbox.file("orvandel.mdb"), Tree::Life, "v1",
                          {QString("CREATE TABLE \"t5\" (%1, \"lettres\" TEXT, \"texte\" TEXT)").arg(declaration),
                           QString("INSERT INTO \"t5\" SELECT %1, \"lettres\", \"texte\" FROM \"rv5\" "
                                   "WHERE \"numéros\" > 0").arg(stored),
                           "DROP TABLE \"rv5\"", "ALTER TABLE \"t5\" RENAME TO \"rv5\""}),
             QString());
    ChannelTexts texts(Tree::Life);
    db::Error error;
    for (const QString &root : QStringList{"b a", "t t", "k l"}) {
        // On failure the message shows db::describe of the error, naming what the reading could
        // not handle.
        QVERIFY2(texts.writeRoots(sameRoot(root), &error), qPrintable(db::describe(error)));
        QCOMPARE(texts.texts(5).lettres, root);
        QCOMPARE(texts.texts(5).texte, QString("v1 rv5 %1").arg(root));
        // Compared as a number, so any textual form of the key passes as long as it names the same
        // value.
        QCOMPARE(texts.texts(5).numeros.toDouble(), double(channelPairKey(root)));
        if (root == "b a")
            QCOMPARE(texts.texts(5).numeros, numeros.arg(1));
    }
}

void InterpretationTextsTest::freshStoreHoldsEmptyTexts()
{
    CoreSandbox sandbox;
    // No database at all: empty roots into a fresh store read nothing.
    ChannelTexts texts(Tree::Matter);
    db::Error error;
    // All-empty roots equal those of a fresh store, so no channel counts as changed and the call
    // succeeds without looking for a file.
    QVERIFY(texts.writeRoots(ChannelRoots{}, &error));
    for (int channel = 1; channel <= 22; ++channel) {
        // A fresh store holds empty strings, not the key-0 record nor any other text.
        QCOMPARE(texts.texts(channel).lettres, QString());
        QCOMPARE(texts.texts(channel).texte, QString());
    }
}

void InterpretationTextsTest::onlyChangedRootsAreRead()
{
    CoreSandbox sandbox;
    const QString file = sandbox.file("orvandelmat.mdb");
    QCOMPARE(makeFullFile(file, Tree::Matter), QString());
    ChannelTexts texts(Tree::Matter);
    db::Error error;
    QVERIFY(texts.writeRoots(studyRoots(), &error));

    // New texts in the file: the same roots read none of them.
    QCOMPARE(makeFullFile(file, Tree::Matter, "v2"), QString());
    // The store compares roots, not file contents, so unchanged roots keep the v1 texts.
    QVERIFY(texts.writeRoots(studyRoots(), &error));
    for (int channel = 1; channel <= 22; ++channel)
        QVERIFY(texts.texts(channel).texte.startsWith("v1 "));

    // Only the root that changed is read again.
    ChannelRoots roots = studyRoots();
    // Index 6 is channel 7, the only channel whose root changes.
    roots[6] = "k l";
    QVERIFY(texts.writeRoots(roots, &error));
    for (int channel = 1; channel <= 22; ++channel) {
        const QString version = channel == 7 ? "v2 " : "v1 ";
        // On failure the message shows the channel's actual text.
        QVERIFY2(texts.texts(channel).texte.startsWith(version), qPrintable(texts.texts(channel).texte));
    }
    QCOMPARE(texts.texts(7).texte, QString("v2 rm7 k l"));

    // With unchanged roots the file is not even opened.
    QVERIFY(QFile::remove(file));
    QVERIFY(texts.writeRoots(roots, &error));
    QCOMPARE(texts.texts(7).texte, QString("v2 rm7 k l"));
}

void InterpretationTextsTest::failingReadingStopsAndForgetsItsRoot_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("code");
    // Table and field stay empty for failures of the file as a whole.
    QTest::addColumn<QString>("table"); // and the field, that the failure names
    QTest::addColumn<QString>("field");
    QTest::newRow("file missing") << "missing" << int(db::FileNotFound) << "" << "";
    QTest::newRow("a folder") << "folder" << int(db::IsFolder) << "" << "";
    QTest::newRow("not a database") << "garbage" << int(db::NotADatabase) << "" << "";
    QTest::newRow("locked") << "locked" << int(db::FileInUse) << "" << "";
    QTest::newRow("table missing") << "DROP TABLE \"rv9\"" << int(db::MissingTable) << "rv9" << "";
    QTest::newRow("column missing") << "ALTER TABLE \"rv9\" DROP COLUMN \"texte\"" << int(db::MissingField) << "rv9"
                                    << "texte";
}

void InterpretationTextsTest::failingReadingStopsAndForgetsItsRoot()
{
    QFETCH(QString, damage);
    QFETCH(int, code);
    QFETCH(QString, table);
    QFETCH(QString, field);
    CoreSandbox sandbox;
    const QString file = sandbox.file("orvandel.mdb");
    QCOMPARE(makeFullFile(file, Tree::Life), QString());
    ChannelTexts texts(Tree::Life);
    db::Error why;
    QVERIFY(texts.writeRoots(sameRoot("b a"), &why));
    // Declared outside the branches so the lock lasts through the failing writeRoots and is
    // released before the repair writes the file again.
    std::unique_ptr<FileLock> lock; // another program writing the file

    // Channels 8 and 9 get new roots; the file is damaged meanwhile.
    ChannelRoots roots = sameRoot("b a");
    // Indexes 7, 8 and 10 are channels 8, 9 and 11; channel 10 keeps "b a", so it does not count
    // as changed.
    roots[7] = roots[8] = roots[10] = "t t";
    QFile::remove(file);
    if (damage == "garbage") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' give a file that exists but is no database.
        f.write(QByteArray(4096, 'x'));
    } else if (damage == "folder") {
        // A folder at the file's path must be told apart from a missing file.
        QVERIFY(QDir().mkdir(file));
    } else if (damage == "locked") {
        // A valid v2 file, so the lock alone causes the failure.
        QCOMPARE(makeFullFile(file, Tree::Life, "v2"), QString());
        lock = std::make_unique<FileLock>(file);
        QVERIFY(lock->held());
    } else if (damage != "missing") {
        // The damage statement runs on a valid v2 file, so the file opens and only table rv9 is
        // broken.
        QCOMPARE(makeFullFile(file, Tree::Life, "v2", {damage}), QString());
    }
    // The write fails and the error carries the failure's code, the file's bare name, and the
    // table and field where they apply.
    QVERIFY(!texts.writeRoots(roots, &why));
    lock.reset();
    QCOMPARE(why.code, code);
    QCOMPARE(why.file, QStringLiteral("orvandel.mdb"));
    QCOMPARE(why.table, table);
    QCOMPARE(why.field, field);
    // With the file whole, channel 8 comes before the broken rv9 and is read; the file-level rows
    // make no claim about channel 8.
    if (damage.startsWith("DROP") || damage.startsWith("ALTER")) {
        // Channel 8 was read before channel 9 failed.
        QCOMPARE(texts.texts(8).texte, QString("v2 rv8 t t"));
    }
    // Channel 9 keeps its old texts, channel 11 after it its old root.
    QCOMPARE(texts.texts(9).texte, QString("v1 rv9 b a"));
    // Because channel 11's new root was not recorded, the next write with the same roots still
    // counts it as changed.
    QCOMPARE(texts.root(11), QString("b a"));

    // Repaired, the same roots read channel 9 again, and channel 11.
    QDir().rmdir(file);
    QCOMPARE(makeFullFile(file, Tree::Life, "v3"), QString());
    // The same roots now read channels 9 and 11, since neither new root was recorded by the failed
    // write.
    QVERIFY(texts.writeRoots(roots, &why));
    QCOMPARE(texts.texts(9).texte, QString("v3 rv9 t t"));
    QCOMPARE(texts.texts(11).texte, QString("v3 rv11 t t"));
    // Channel 10's root never changed, so the store does not read it and it keeps its v1 text.
    QCOMPARE(texts.texts(10).texte, QString("v1 rv10 b a"));
}

void InterpretationTextsTest::readOnlyOpeningRefusesWrites()
{
    CoreSandbox sandbox;
    QCOMPARE(makeFullFile(sandbox.file("orvandel.mdb"), Tree::Life), QString());
    db::Error error;
    // Opened by bare name in the sandbox's folder; the read-only mode is what the insert below
    // runs into.
    db::Database database = db::Database::open("orvandel.mdb", &error, db::OpenMode::ReadOnly);
    QVERIFY(!error);
    // The insert is refused with the ReadOnly code, not some general failure.
    QVERIFY(!database.insertRow("rv1", {"numéros", "lettres", "texte"}, {999, "x", "y"}, &error));
    QCOMPARE(error.code, int(db::ReadOnly));
    // 485 records: keys 1..484 plus the key-0 record that fullRecord adds.
    QCOMPARE(database.openTable("rv1", &error).recordCount(), 485);
    // Key 22 is "a a", so its text in rv1 is "v1 rv1 a a".
    QCOMPARE(database.rowByKey("rv1", {"numéros", "texte"}, 22, &error), (QVariantList{22, "v1 rv1 a a"}));

    // Another reader, and a writer, still get at the file meanwhile.
    ChannelTexts texts(Tree::Life);
    // The store reads the file while the read-only handle is still open.
    QVERIFY(texts.writeRoots(sameRoot("a b"), &error));
    QCOMPARE(texts.texts(1).texte, QString("v1 rv1 a b"));
    // A write through plain SQL also succeeds while the read-only handle is held; RETURNING 1
    // shows a row was updated.
    QCOMPARE(sqlValue(sandbox.file("orvandel.mdb"), "UPDATE \"rv1\" SET \"texte\" = 'x' RETURNING 1"), QVariant(1));
}

void InterpretationTextsTest::setupMakesEveryTextOfBothTrees()
{
    CoreSandbox sandbox;
    QVERIFY(sandbox.setupDatabases({"orvandel.mdb", "orvandelmat.mdb"}));
    for (Tree tree : {Tree::Life, Tree::Matter}) {
        const QString file = QString::fromUtf8(channelBinding(tree, 1).database);
        QSet<QString> texts;
        for (int channel = 1; channel <= 22; ++channel) {
            const QString table = QString::fromUtf8(channelBinding(tree, channel).table);
            int key = 0;
            // Column 1 is the key; counting up from 1 alongside the rows requires keys exactly
            // 1..n with no gap, no duplicate and no key 0.
            const QString select = QString("SELECT \"numéros\", \"lettres\", \"texte\" FROM \"%1\" ORDER BY 1");
            for (const QVariantList &row : sqlRows(file, select.arg(table))) {
                ++key;
                QCOMPARE(row.at(0).toInt(), key);
                const QString pair = channelPair(key);
                const QString lettres = row.at(1).toString();
                const QString texte = row.at(2).toString();
                // "Beth - Aleph": the two names in the root's order.
                const QStringList names = lettres.split(" - ");
                QCOMPARE(names.size(), 2);
                QVERIFY(!names[0].isEmpty() && !names[1].isEmpty());
                // The two names are equal exactly when the pair's two letters, at indexes 0 and 2
                // around the blank, are equal.
                QCOMPARE(names[0] == names[1], pair[0] == pair[2]);
                // The text names its root's letters, the first one first.
                QVERIFY2(!texte.isEmpty(), qPrintable(table));
                // The name is put between word boundaries as it stands, and the Unicode option
                // lets the boundaries see accented letters as word characters.
                const auto word = [](const QString &name) {
                    return QRegularExpression("\\b" + name + "\\b", QRegularExpression::UseUnicodePropertiesOption);
                };
                const qsizetype first = texte.indexOf(word(names[0]));
                const qsizetype second = texte.indexOf(word(names[1]));
                // If the second name is missing its index is -1 and the check fails; for a doubled
                // letter the two indexes are equal and pass.
                QVERIFY2(first >= 0 && first <= second, qPrintable(lettres + ": " + texte));
                // The documents show them as they are: composed, with no control character.
                for (const QString &field : {lettres, texte}) {
                    // Each field must already be in composed form and contain no control
                    // character.
                    QVERIFY2(field == field.normalized(QString::NormalizationForm_C), qPrintable(field));
                    QVERIFY2(std::none_of(field.begin(), field.end(),
                                          [](QChar c) { return c.category() == QChar::Other_Control; }),
                             qPrintable(field));
                }
                texts.insert(texte);
            }
            // Every table of both trees ends at key 484.
            QCOMPARE(key, 484);
        }
        // Each channel and each root speaks for itself.
        QCOMPARE(texts.size(), 22 * 484);
    }
    // The two letters' names stand in the order of the root.
    QStringList names;
    // Six keys of rv1 whose names are checked in the order of the root.
    for (const QVariantList &row : sqlRows("orvandel.mdb", "SELECT \"lettres\" FROM \"rv1\" "
                                                           "WHERE \"numéros\" IN (1, 2, 3, 22, 23, 484) "
                                                           "ORDER BY \"numéros\""))
        names << row.at(0).toString();
    QCOMPARE(names, QStringList({"Beth - Aleph", "Daleth - Aleph", "Guimel - Aleph", "Aleph - Aleph",
                                 "Aleph - Beth", "Tav - Tav"}));
}

void InterpretationTextsTest::documentsSayNothingTwice_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"same root in every channel", "a doubled letter in every channel",
                             "every doubled letter once", "roots sharing a letter", "random studies"}) {
        // Each kind of study is run once per tree.
        QTest::addRow("tree of life, %s", kind) << Tree::Life << QString(kind);
        QTest::addRow("matter tree, %s", kind) << Tree::Matter << QString(kind);
    }
}

// Within one document (the 22 channel texts of one tree for one study) at
// least 90 % of the clauses are distinct.
void InterpretationTextsTest::documentsSayNothingTwice()
{
    QFETCH(Tree, tree);
    QFETCH(QString, kind);
    const TreeTexts &treeTexts = texts(tree);
    // Per channel, the clauses of each key's text, at index key - 1.
    std::array<QVector<QStringList>, 22> clauses;
    for (int channel = 1; channel <= 22; ++channel) {
        for (const QString &text : treeTexts[channel - 1]) {
            clauses[channel - 1] << clausesOf(text);
            // A text of one clause would make the measure idle.
            QVERIFY2(clauses[channel - 1].last().size() >= 3, qPrintable(text));
        }
    }

    const QVector<ChannelRoots> studies = documents(kind);
    // An unknown kind gives no studies and would pass without measuring anything.
    QVERIFY(!studies.isEmpty());
    double worst = 1;
    ChannelRoots worstRoots;
    for (const ChannelRoots &roots : studies) {
        QStringList all;
        for (int channel = 1; channel <= 22; ++channel)
            all << clauses[channel - 1][channelPairKey(roots[channel - 1]) - 1];
        // Distinct share of all clauses in the document: with 66 clauses, 60 distinct gives 0.909
        // and passes, while 59 gives 0.894 and fails.
        const double distinct = double(QSet<QString>(all.begin(), all.end()).size()) / all.size();
        // Only the worst study is kept, so the failure message names the roots that gave it.
        if (distinct < worst) {
            worst = distinct;
            worstRoots = roots;
        }
    }
    // The message shows the share with one decimal, followed by the 22 roots of the worst
    // document.
    QVERIFY2(worst >= 0.9, qPrintable(QString("%1 % distinct with the roots %2")
                                          .arg(100 * worst, 0, 'f', 1)
                                          .arg(QStringList(worstRoots.begin(), worstRoots.end()).join(", "))));
}

void InterpretationTextsTest::noClauseOfAChannelRecursInAnother_data()
{
    readingFindsTheRecordOfEachRoot_data();
}

// No clause of a channel's texts is found in another channel of the same
// tree: whatever the roots, no document says a thing twice.
void InterpretationTextsTest::noClauseOfAChannelRecursInAnother()
{
    QFETCH(Tree, tree);
    const TreeTexts &treeTexts = texts(tree);
    QHash<QString, int> channelOf;
    for (int channel = 1; channel <= 22; ++channel) {
        for (const QString &text : treeTexts[channel - 1]) {
            const QStringList clauses = clausesOf(text);
            // Inside one text no clause appears twice.
            QCOMPARE(QSet<QString>(clauses.begin(), clauses.end()).size(), clauses.size());
            for (const QString &clause : clauses) {
                // An unseen clause defaults to the current channel, so it passes; a clause may
                // recur across keys of the same channel but not in another channel.
                const int seen = channelOf.value(clause, channel);
                QVERIFY2(seen == channel,
                         qPrintable(QString("channels %1 and %2: %3").arg(seen).arg(channel).arg(clause)));
                // The clause is recorded with the channel that first used it.
                channelOf.insert(clause, channel);
            }
        }
    }
}

void InterpretationTextsTest::noTwoChannelsGiveARootTheSameText_data()
{
    readingFindsTheRecordOfEachRoot_data();
}

void InterpretationTextsTest::noTwoChannelsGiveARootTheSameText()
{
    QFETCH(Tree, tree);
    const TreeTexts &treeTexts = texts(tree);
    for (int key = 1; key <= PairKeyCount; ++key) {
        QSet<QString> seen;
        for (int channel = 1; channel <= 22; ++channel)
            seen.insert(masked(treeTexts[channel - 1][key - 1]));
        // All 22 channels give different texts for each root.
        QVERIFY2(seen.size() == 22, qPrintable(QString("%1 texts for %2").arg(seen.size()).arg(channelPair(key))));
    }
}

void InterpretationTextsTest::mendedPhrases_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("right");
    // The h of "hameçon" is mute: "mordre à l'hameçon".
    QTest::newRow("hameçon, tree of life") << Tree::Life << "le hameçon" << "l'hameçon";
    QTest::newRow("hameçon, matter tree") << Tree::Matter << "le hameçon" << "l'hameçon";
    // After "à" or "de", each infinitive of a pair takes its own.
    QTest::newRow("limites, à") << Tree::Matter << "à poser des limites claires et les faire respecter"
                                << "à poser des limites claires et à les faire respecter";
    QTest::newRow("limites, de") << Tree::Matter << "de poser des limites claires et les faire respecter"
                                 << "de poser des limites claires et de les faire respecter";
    QTest::newRow("voie, à") << Tree::Matter << "à choisir sa voie et la défendre"
                             << "à choisir sa voie et à la défendre";
    QTest::newRow("voie, de") << Tree::Matter << "de choisir sa voie et la défendre"
                              << "de choisir sa voie et de la défendre";
    QTest::newRow("savoir, à") << Tree::Matter << "à transmettre un savoir et se former"
                               << "à transmettre un savoir et à se former";
    QTest::newRow("savoir, de") << Tree::Matter << "de transmettre un savoir et se former"
                                << "de transmettre un savoir et de se former";
}

void InterpretationTextsTest::mendedPhrases()
{
    QFETCH(Tree, tree);
    QFETCH(QString, wrong);
    QFETCH(QString, right);
    const TreeTexts &treeTexts = texts(tree);
    int wrongs = 0;
    int rights = 0;
    for (const QStringList &table : treeTexts) {
        for (const QString &text : table) {
            // Each term adds 1 for a text holding the phrase, so the counts are of texts, not
            // occurrences.
            wrongs += text.contains(wrong);
            rights += text.contains(right);
        }
    }
    QCOMPARE(wrongs, 0);
    // At least one text must use the mended phrase, so the zero above does not simply mean the
    // phrase is absent.
    QVERIFY(rights > 0);
}

void InterpretationTextsTest::textsHaveNoTemplateFault_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("de, que, le, la unelided before a vowel")
        << "(?i)\\b(de|que|le|la|ne|se|me|te|je) [aeiouéèêëàâîïôûœ]";
    QTest::newRow("de or à before du, des, au, aux") << "\\b(de|à) (du|des|au|aux)\\b";
    // The back-reference catches one word written twice, separated by a blank.
    QTest::newRow("a word said twice in a row") << "(?i)\\b(\\w+) \\1\\b";
    QTest::newRow("a sentence begun in lower case") << "[.!?] \\p{Ll}";
    QTest::newRow("a blank doubled or before a comma or full stop") << "  | [,.]";
    QTest::newRow("a comma with no blank after it") << ",(?! )";
    QTest::newRow("a mark of a pattern left in the text") << "[{}~%]";
    // The last character of every text must be a full stop.
    QTest::newRow("a text that does not end with its full stop") << "[^.]$";
}

void InterpretationTextsTest::textsHaveNoTemplateFault()
{
    QFETCH(QString, fault);
    // With Unicode properties, \w, \b and \p{Ll} also cover accented letters.
    const QRegularExpression pattern(fault, QRegularExpression::UseUnicodePropertiesOption);
    // An invalid pattern would match nothing and pass, so validity is checked first.
    QVERIFY(pattern.isValid());
    for (Tree tree : {Tree::Life, Tree::Matter}) {
        for (const QStringList &table : texts(tree)) {
            for (const QString &text : table)
                QVERIFY2(!pattern.match(text).hasMatch(), qPrintable(pattern.match(text).captured() + " in: " + text));
        }
    }
}

void InterpretationTextsTest::setupLeavesAnExistingFileAsItIs()
{
    CoreSandbox sandbox;
    const QString file = sandbox.file("orvandelmat.mdb");
    QCOMPARE(makeChannelFile(file, Tree::Matter, [](int, int key, FixtureRecord *record) {
                 *record = {QStringLiteral("mes lettres"), QStringLiteral("mon texte %1").arg(key)};
                 // Only key 7 is kept in each table, a file the setup tool would never make
                 // itself.
                 return key == 7;
             }),
             QString());
    QFile before(file);
    QVERIFY(before.open(QIODevice::ReadOnly));
    // The file's exact bytes before setup, compared below after setup has run.
    const QByteArray bytes = before.readAll();
    before.close();
    QVERIFY(sandbox.setupDatabases({"orvandelmat.mdb"}));
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Identical bytes show that setup neither rewrote nor added to an existing file.
    QCOMPARE(after.readAll(), bytes);
}

// Runs without a GUI application; the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_GUILESS_MAIN(InterpretationTextsTest)
#include "tst_interpretation_texts.moc"
