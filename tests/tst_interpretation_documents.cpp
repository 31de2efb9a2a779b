// The two document commands of the interpretation window, through the real
// windows: the documents' exact bytes, the channel texts kept between
// requests and across the two study windows, and each failure.

#include "AlbamTestHelpers.h"
#include "FaultChild.h"
#include "interpretation_fixture.h"
#include "modern_study_fixture.h"
#include "OrdinaryUser.h"
#include "SmallDisk.h"
#include "SqlFixture.h"

#include "app/Application.h"
#include "interpretation/InterpretationWindow.h"
#include "interpretation/MatterTreeTexts.h"
#include "interpretation/TreeOfLifeTexts.h"
#include "interpretation/core/ChannelPairKeys.h"
#include "interpretation/core/DocumentFile.h"
#include "interpretation/core/WordProcessorLock.h"
#include "platform/Shell.h"
#include "platform/core/Settings.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orv;
using namespace orv::interpretation;
using namespace orv::test;

namespace {

// The documents of the fixture study below, byte for byte, in UTF-8 without a byte-order mark.
const QByteArray LifeDocument =
    "Interprétation pour: Léa  DURAND\n"
    "\n"
    "NOTA : Ces interprétations données à titre indicatif, doivent être adaptées à leur position dans l'arbre.\n"
    "Pour les racines comportant deux fois la même lettre, veuillez vous reporter à la symbolique générale de la lettre.\n"
    "\n"
    "ARBRE DE VIE\n"
    "\n"
    "- canal 1 Beth - Aleph\n"
    "Texte du canal 1.\n"
    "\n"
    "- canal 2 \n"
    "\n"
    "\n"
    "- canal 3 \n"
    "\n"
    "\n"
    "- canal 4 Daleth - Aleph\n"
    "La porte.\n"
    "\n"
    "- canal 5 \n"
    "Sans lettres.\n"
    "\n"
    "- canal 6 Beth - Aleph\n"
    "\n"
    "\n"
    "- canal 7 Beth - Aleph\n"
    "Première ligne\r\n"
    "Seconde ligne\n"
    "\n"
    "- canal 8 Zaïn - Hé\n"
    // Hebrew letters, a letter of Esperanto and a face, none of which Windows-1252 has.
    "Œuvre « à cœur » — 5 € … ’ \xd7\x90\xd7\x91 \xc5\x9d \xf0\x9f\x98\x80\n"
    "\n"
    "- canal 9 Beth - Aleph\n"
    "Texte du canal 9.\n"
    "\n"
    "- canal 10 Beth - Aleph\n"
    "Texte du canal 10.\n"
    "\n"
    "\r\n"
    "- canal 11 Beth - Aleph\n"
    "Texte du canal 11.\n"
    "\n"
    "- canal 12 Beth - Aleph\n"
    "Texte du canal 12.\n"
    "\n"
    "- canal 13 Beth - Aleph\n"
    "Texte du canal 13.\n"
    "\n"
    "- canal 14 Beth - Aleph\n"
    "Texte du canal 14.\n"
    "\n"
    "- canal 15 Beth - Aleph\n"
    "Texte du canal 15.\n"
    "\n"
    "- canal 16 Beth - Aleph\n"
    "Texte du canal 16.\n"
    "\n"
    "- canal 17 Beth - Aleph\n"
    "Texte du canal 17.\n"
    "\n"
    "- canal 18 Beth - Aleph\n"
    "Texte du canal 18.\n"
    "\n"
    "- canal 19 Beth - Aleph\n"
    "Texte du canal 19.\n"
    "\n"
    "- canal 20 Beth - Aleph\n"
    "Texte du canal 20.\n"
    "\n"
    "- canal 21 Beth - Aleph\n"
    "Texte du canal 21.\n"
    "\n"
    "- canal 22 Beth - Aleph\n"
    "Texte du canal 22.\r\n"
    ;
const QByteArray MatterDocument =
    "Interprétation pour: Léa  DURAND\n"
    "\n"
    "NOTA : Ces interprétations données à titre indicatif, doivent être adaptées à leur position dans l'arbre.\n"
    "Pour les racines comportant deux fois la même lettre, veuillez vous reporter à la symbolique générale de la lettre.\n"
    "\n"
    "ARBRE MAT\n"
    "\n"
    "- canal 1 Beth - Aleph\n"
    "Texte mat 1.\n"
    "\n"
    "- canal 2 Beth - Aleph\n"
    "Texte mat 2.\n"
    "\n"
    "- canal 3 Beth - Aleph\n"
    "Texte mat 3.\n"
    "\n"
    "- canal 4 Beth - Aleph\n"
    "Texte mat 4.\n"
    "\n"
    "- canal 5 Beth - Aleph\n"
    "Texte mat 5.\n"
    "\n"
    "- canal 6 Beth - Aleph\n"
    "Texte mat 6.\n"
    "\n"
    "- canal 7 Beth - Aleph\n"
    "Texte mat 7.\n"
    "\n"
    "- canal 8 Beth - Aleph\n"
    "Texte mat 8.\n"
    "\n"
    "- canal 9 Beth - Aleph\n"
    "Texte mat 9.\n"
    "\n"
    "- canal 10 Beth - Aleph\n"
    "Texte mat 10.\n"
    "\n"
    "- canal 11 Beth - Aleph\n"
    "Texte mat 11.\n"
    "\n"
    "\r\n"
    "- canal 12 \n"
    "\n"
    "\n"
    "- canal 13 Beth - Aleph\n"
    "Texte mat 13.\n"
    "\n"
    "- canal 14 Beth - Aleph\n"
    "Texte mat 14.\n"
    "\n"
    "- canal 15 Beth - Aleph\n"
    "Texte mat 15.\n"
    "\n"
    "- canal 16 Beth - Aleph\n"
    "Texte mat 16.\n"
    "\n"
    "- canal 17 Beth - Aleph\n"
    "Texte mat 17.\n"
    "\n"
    "- canal 18 Beth - Aleph\n"
    "Texte mat 18.\n"
    "\n"
    "- canal 19 Beth - Aleph\n"
    "Texte mat 19.\n"
    "\n"
    "- canal 20 Beth - Aleph\n"
    "Texte mat 20.\n"
    "\n"
    "- canal 21 Beth - Aleph\n"
    "Texte mat 21.\n"
    "\n"
    "- canal 22 Beth - Aleph\n"
    "Texte mat 22."
    ;

// Records of the fixture above: key 1 ("b a") in every table, a few others,
// and a record numbered 0 that no root may ever reach.
bool lifeRecord(int channel, int key, FixtureRecord *record)
{
    if (key == 0) {
        *record = {"FAUX", "FAUX"};
        return true;
    }
    if (channel == 4 && key == 2)
        *record = {"Daleth - Aleph", "La porte."};
    else if (channel == 4 && key == 3)
        *record = {"Guimel - Aleph", "Le chameau."};
    else if (channel == 8 && key == channelPairKey("z h"))
        *record = {"Za\u00efn - H\u00e9", "\u0152uvre \u00ab \u00e0 c\u0153ur \u00bb \u2014 5 \u20ac \u2026 \u2019 \u05d0\u05d1 \u015d \U0001F600"};
    else if (key != 1)
        return false;
    else if (channel == 5)
        *record = {"", "Sans lettres."};
    else if (channel == 6)
        *record = {"Beth - Aleph", ""};
    else if (channel == 7)
        *record = {"Beth - Aleph", "Premi\u00e8re ligne\r\nSeconde ligne"};
    else
        *record = {"Beth - Aleph", QString("Texte du canal %1.").arg(channel)};
    return true;
}

bool matterRecord(int channel, int key, FixtureRecord *record)
{
    if (key == 0)
        *record = {"FAUX", "FAUX"};
    else if (key == 1)
        *record = {"Beth - Aleph", QString("Texte mat %1.").arg(channel)};
    else
        return false;
    return true;
}

// Every root of every table: lettres the root itself, texte the version, the
// table and the root, so that a document tells which record each channel read.
QString makeVersionFile(const QString &path, Tree tree, const QString &version, const QStringList &extra = {})
{
    QFile::remove(path);
    return makeChannelFile(path, tree, [&](int channel, int key, FixtureRecord *record) {
        if (key == 0)
            return false;
        const QString table = QString::fromUtf8(channelBinding(tree, channel).table);
        *record = {channelPair(key), QString("%1 %2 %3").arg(version, table, channelPair(key))};
        return true;
    }, extra);
}

QString lifePath()
{
    return QDir(programFolder()).filePath(QString::fromUtf8("interprétationv.wri"));
}

QString matterPath()
{
    return QDir(programFolder()).filePath(QString::fromUtf8("interprétationm.wri"));
}

// A document that cannot be read reads as a text no document holds.
QByteArray fileBytes(const QString &path)
{
    return readBytes(path, "<no file>");
}

// The interpretation window as a study window leaves it: loaded, shown,
// with a name line and the roots of both trees.
InterpretationWindow *rootsWindow(const QString &name, const ChannelRoots &life, const ChannelRoots &matter)
{
    auto *w = Forms::get<InterpretationWindow>();
    w->txtnom3()->setText(name);
    for (int channel = 1; channel <= 22; ++channel) {
        w->txtcanv(channel)->setText(life[channel - 1]);
        w->txtcanm(channel)->setText(matter[channel - 1]);
    }
    w->showForm();
    settle();
    return w;
}

ChannelRoots sameRoot(const QString &root)
{
    ChannelRoots roots;
    roots.fill(root);
    return roots;
}

// The roots a window shows for one tree.
ChannelRoots shownRoots(InterpretationWindow *w, Tree tree)
{
    ChannelRoots roots;
    for (int channel = 1; channel <= 22; ++channel)
        roots[channel - 1] = (tree == Tree::Life ? w->txtcanv(channel) : w->txtcanm(channel))->text();
    return roots;
}

// Checks that the document holds, for each channel, the record of its root
// in the file version given for that channel.
void expectVersions(const QByteArray &document, Tree tree, const ChannelRoots &roots, const QStringList &versions)
{
    const QString text = QString::fromLatin1(document);
    for (int channel = 1; channel <= 22; ++channel) {
        const QString root = roots[channel - 1];
        const QString table = QString::fromUtf8(channelBinding(tree, channel).table);
        const QString entry = QString("- canal %1 %2\n%3 %4 %2").arg(channel).arg(root, versions[channel - 1], table);
        QVERIFY2(text.contains(entry), qPrintable(entry));
    }
}

QStringList versions(const QString &all)
{
    return QStringList(22, all);
}

// What the tree-of-life document's request tells when it cannot write the
// document, %1 the program's folder.
const QString FullDiskText = QString::fromUtf8(
    "Le document « interprétationv.wri » ne peut être écrit dans le dossier « %1 » : le disque où se trouve ce "
    "dossier est plein.\nFaites de la place sur ce disque, puis recommencez.");
const QString RefusedText = QString::fromUtf8(
    "Le document « interprétationv.wri » ne peut être écrit dans le dossier « %1 ».\nVérifiez que ce dossier "
    "accepte l'écriture et que le document n'est pas ouvert dans un autre programme.");

// What a request tells when a word processor holds its document open, %1 the
// document, %2 the button of its tree.
const QString HeldOpenText = QString::fromUtf8(
    "Le document « %1 » a été écrit, mais il est déjà ouvert dans votre traitement de texte, qui montre "
    "encore l'étude précédente.\nPour voir la nouvelle étude, fermez ce document dans votre traitement de "
    "texte, puis cliquez de nouveau sur « %2 ».");
// What the tree-of-life document's request tells when no program could open
// the document, %1 the program's folder.
const QString OpeningFailedText = QString::fromUtf8(
    "Le document « interprétationv.wri » a été écrit dans le dossier « %1 », mais aucun programme n'a pu "
    "l'ouvrir.\nOuvrez-le avec votre traitement de texte.");

// Texts that make a tree-of-life document of more than 20,000 bytes.
bool longRecord(int channel, int key, FixtureRecord *record)
{
    *record = {"Beth - Aleph", QString("Texte long du canal %1. ").arg(channel).repeated(40)};
    return key == 1;
}

// The size up to which this process may write a file, for as long as the
// object lives (none when negative): a write past it sends the process
// SIGXFSZ, which ends it unless it ignores the signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        if (bytes < 0 || ::getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
            return;
        struct rlimit limited = m_saved;
        limited.rlim_cur = rlim_t(bytes);
        m_set = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_set)
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    struct rlimit m_saved {};
    bool m_set = false;
};

// For as long as the object lives, the last step of writing a document over
// in place, bringing it to the disk, fails with the error given (0: never).
class FailingSync {
public:
    explicit FailingSync(int error)
    {
        s_error = error;
        if (error != 0)
            setDiskSync([](int) {
                errno = s_error;
                return -1;
            });
    }
    ~FailingSync() { setDiskSync(nullptr); }
    FailingSync(const FailingSync &) = delete;
    FailingSync &operator=(const FailingSync &) = delete;

private:
    static inline int s_error = 0;
};

// A FIFO whose reader, were it waiting to open it, gets the line from a
// writer that steps in as soon as one waits: a window that would wait for a
// writer then goes on, and the test sees that it waited.
class FifoFeeder {
public:
    FifoFeeder(const QString &path, const QByteArray &line)
        : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_thread = std::thread([this, line] {
            while (!m_stop) {
                // Opening for writing without blocking succeeds only while a reader holds it.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_fed = ::write(fd, line.constData(), size_t(line.size())) == line.size();
                    ::close(fd);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~FifoFeeder()
    {
        m_stop = true;
        m_thread.join();
    }
    FifoFeeder(const FifoFeeder &) = delete;
    FifoFeeder &operator=(const FifoFeeder &) = delete;

    bool made() const { return m_made; }
    bool fed() const { return m_fed; }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_fed{false};
    std::thread m_thread;
};

// Records the cursor that is shown while the desktop is asked to open a document.
class CursorProbeShell : public ScriptedShell {
public:
    void openDocument(const QString &path, std::function<void()> onFailure) override
    {
        cursors.append(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1);
        ScriptedShell::openDocument(path, std::move(onFailure));
    }
    QList<int> cursors;
};

// A stand-in for the desktop's opener, first on PATH while it lives: it notes
// the file it was given (the note takes its name once whole), waits until the
// test releases it, then ends as the test chose (an exit status, or killed).
// An empty ending puts no opener on PATH at all.
class StandInOpener {
public:
    explicit StandInOpener(const QString &ending)
        : m_path(qgetenv("PATH"))
    {
        const QString bin = m_dir.filePath("bin");
        QDir().mkpath(bin);
        if (!ending.isEmpty()) {
            QFile script(QDir(bin).filePath("xdg-open"));
            script.open(QIODevice::WriteOnly);
            script.write(QString("#!/bin/sh\n"
                                 "printf '%s' \"$1\" > '%1/given.part' && mv '%1/given.part' '%1/given'\n"
                                 "i=0\n"
                                 "while [ ! -e '%1/release' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n"
                                 "touch '%1/ended'\n"
                                 "%2\n")
                             .arg(m_dir.path(), ending)
                             .toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        // Without an opener, nothing but the empty folder is searched.
        qputenv("PATH", (ending.isEmpty() ? bin : bin + ":/usr/bin:/bin").toLocal8Bit());
    }
    ~StandInOpener()
    {
        release();
        qputenv("PATH", m_path);
    }

    bool given() const { return QFile::exists(m_dir.filePath("given")); }
    QString file() const { return QString::fromUtf8(fileBytes(m_dir.filePath("given"))); }
    bool ended() const { return QFile::exists(m_dir.filePath("ended")); }
    void release() const { QFile(m_dir.filePath("release")).open(QIODevice::WriteOnly); }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

// The processes that run while it lives, as the program reads them: one
// folder each, named by its number, with its status file. Each is given as
// "user name state", the user "me" (this test's) or "other".
class RunningProcesses {
public:
    explicit RunningProcesses(const QStringList &processes)
    {
        const uint me = ::getuid();
        for (int i = 0; i < processes.size(); ++i) {
            const QStringList process = processes[i].split(' ');
            const uint user = process[0] == "me" ? me : me + 1;
            const QString folder = m_dir.filePath(QString::number(4000 + i));
            QDir().mkpath(folder);
            writeBytes(folder + "/status", QString("Name:\t%1\nUmask:\t0022\nState:\t%2 (%3)\nTgid:\t%4\nPid:\t%4\n"
                                                   "PPid:\t1\nUid:\t%5\t%5\t%5\t%5\nGid:\t%5\t%5\t%5\t%5\n")
                                               .arg(process[1], process[2],
                                                    process[2] == "Z" ? "zombie" : "sleeping")
                                               .arg(4000 + i)
                                               .arg(user)
                                               .toUtf8());
        }
        setProcessFolder(m_dir.path());
    }
    ~RunningProcesses() { setProcessFolder(QString()); }

private:
    QTemporaryDir m_dir;
};

// A lock's line for this user and machine: %1 the user's login, %2 this
// machine's name, %3 its other form (the full name of a short one, the short
// name of a full one).
QString lockLine(const QString &line)
{
    const QString machine = QSysInfo::machineHostName();
    const QString otherForm = machine.contains('.') ? machine.section('.', 0, 0) : machine + ".localdomain";
    return QString(line)
        .replace("%1", QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name))
        .replace("%2", machine)
        .replace("%3", otherForm);
}

} // namespace

class InterpretationDocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void bothDocumentsByteForByte();
    void textsAsWritten_data();
    void textsAsWritten();
    void emptyTextOfTheLastChannel_data();
    void emptyTextOfTheLastChannel();
    void sameRequestAgainReadsNothing();
    void textsLiveUntilTheAlbamWindowCloses();
    void failuresAreToldAndChangeNothing_data();
    void failuresAreToldAndChangeNothing();
    void fullDiskKeepsThePreviousDocument();
    void noFreeFileEntry_data();
    void noFreeFileEntry();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void documentHeldOpenIsTold_data();
    void documentHeldOpenIsTold();
    void lockThatCannotBeReadHolds_data();
    void lockThatCannotBeReadHolds();
    void openerFailureAfterHeldOpenIsLogged_data();
    void openerFailureAfterHeldOpenIsLogged();
    void runningWordProcessorIsFound();
    void longRunOfMarksIsWritten();
    void openerThatFailsIsTold_data();
    void openerThatFailsIsTold();
    void openerOutlivesTheProgram();
    void openerKeepsTheFileSizeActionFound();
};

void InterpretationDocumentsTest::bothDocumentsByteForByte()
{
    Sandbox sandbox;
    Installed<CursorProbeShell> shell;
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, lifeRecord), QString());
    QCOMPARE(makeChannelFile(sandbox.file("orvandelmat.mdb"), Tree::Matter, matterRecord), QString());
    // An earlier, longer document, which the new one replaces whole.
    {
        QFile old(lifePath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(65536, 'x'));
    }

    ChannelRoots life = sameRoot("b a");
    life[1] = "B A"; // no root: no text
    life[2] = "g a"; // a key its table lacks
    life[3] = "";    // typed by hand below
    life[7] = "z h";
    ChannelRoots matter = sameRoot("b a");
    matter[11] = ""; // the first request's empty root: no reading, empty texts
    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), life, matter);
    typeInto(w, "txtcanv4", "d a");
    QCOMPARE(w->txtcanv(4)->text(), QString("d a"));

    click(w, "Command6");
    click(w, "Command7");
    QCOMPARE(fileBytes(lifePath()), LifeDocument);
    QCOMPARE(fileBytes(matterPath()), MatterDocument);
    QCOMPARE(shell.opened, QStringList({lifePath(), matterPath()}));
    QCOMPARE(shell.cursors, QList<int>({Qt::WaitCursor, Qt::WaitCursor}));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(sandbox.dialogs.entries.isEmpty());

    // The hidden windows hold the texts and are never shown.
    QVERIFY(Forms::isLoaded<TreeOfLifeTexts>() && !Forms::find<TreeOfLifeTexts>()->isVisible());
    QVERIFY(Forms::isLoaded<MatterTreeTexts>() && !Forms::find<MatterTreeTexts>()->isVisible());
    QCOMPARE(Forms::find<TreeOfLifeTexts>()->texts().root(4), QString("d a"));
    QCOMPARE(Forms::find<TreeOfLifeTexts>()->texts().texts(4).numeros, QString("2"));
    QCOMPARE(Forms::find<MatterTreeTexts>()->texts().root(1), QString("b a"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->txtnom3()->text(), QString::fromUtf8("Léa  DURAND"));
}

void InterpretationDocumentsTest::textsAsWritten_data()
{
    // The name line, and the letters and text of channel 1's record, as the
    // window and the database hold them, and as the document must show them.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("writtenName");
    QTest::addColumn<QByteArray>("writtenText");
    const QString name = QString::fromUtf8("Léa  DURAND");
    const QChar acute(0x0301);
    QTest::newRow("a NUL") << name << QString(QString("un") + QChar(0) + "deux") << QByteArray("Léa  DURAND")
                           << QByteArray("undeux");
    QTest::newRow("other control characters")
        << name << QString(QString("a") + QChar(0x01) + QChar(0x1b) + QChar(0x7f) + "b" + QChar(0x85) + QChar(0x9f) + "c")
        << QByteArray("Léa  DURAND") << QByteArray("abc");
    QTest::newRow("TAB, CR and LF") << name << QString("a\tb\r\nc\rd\ne") << QByteArray("Léa  DURAND")
                                    << QByteArray("a\tb\r\nc\rd\ne");
    QTest::newRow("decomposed accents") << QString(QString("Le") + acute + "a  DURAND") << QString(QString("e") + acute + "te" + acute)
                                        << QByteArray("Léa  DURAND") << QByteArray("été");
    QTest::newRow("a control between a letter and its accent")
        << name << QString(QString("e") + QChar(0x07) + acute) << QByteArray("Léa  DURAND") << QByteArray("é");
    QTest::newRow("letters of other scripts")
        << QString::fromUtf8("Ŝimon ŁUKASZ") << QString::fromUtf8("שלום, Ἀλέξανδρος, 東京 🌳")
        << QByteArray("Ŝimon ŁUKASZ") << QByteArray("שלום, Ἀλέξανδρος, 東京 🌳");
    QTest::newRow("French accents")
        << name << QString::fromUtf8("Où êtes-vous, Noël ? À l'été, ça ira.") << QByteArray("Léa  DURAND")
        << QByteArray("Où êtes-vous, Noël ? À l'été, ça ira.");
    // The points of a letter are sorted by their combining class: a dagesh
    // typed before a sheva is written after it.
    QTest::newRow("Hebrew points")
        << name << QString::fromUtf8("\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd \u05d1\u05bc\u05b0")
        << QByteArray("Léa  DURAND") << QByteArray("\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd \u05d1\u05b0\u05bc");

    // Runs of combining marks: a combining grapheme joiner (U+034F) after
    // every 30 marks in a row, those of a precomposed letter counted.
    const QString marks29(29, acute);
    const QByteArray written29 = marks29.toUtf8();
    const QByteArray joiner = "\xcd\x8f";
    const QByteArray writtenAcute = "\xcc\x81";
    QTest::newRow("30 marks") << name << QString("x" + marks29 + acute) << QByteArray("Léa  DURAND")
                              << QByteArray("x" + written29 + writtenAcute);
    QTest::newRow("31 marks: a joiner after the 30th")
        << name << QString("x" + marks29 + acute + acute) << QByteArray("Léa  DURAND")
        << QByteArray("x" + written29 + writtenAcute + joiner + writtenAcute);
    QTest::newRow("é and 30 marks: its own mark counts")
        << name << QString(QString::fromUtf8("é") + marks29 + acute) << QByteArray("Léa  DURAND")
        << QByteArray("é" + written29 + joiner + writtenAcute);
    QTest::newRow("e, its accent and 30 marks")
        << name << QString("e" + marks29 + acute + acute) << QByteArray("Léa  DURAND")
        << QByteArray("é" + written29 + joiner + writtenAcute);
    QTest::newRow("a mark that stands for two")
        << name << QString("x" + marks29 + QChar(0x0344)) << QByteArray("Léa  DURAND")
        << QByteArray("x" + written29 + joiner + "\xcc\x88" + writtenAcute);
    QTest::newRow("each run sorted on its own")
        << name << QString("x" + QString(QString(acute) + QChar(0x0323)).repeated(16)) << QByteArray("Léa  DURAND")
        << QByteArray("x" + QByteArray("\xcc\xa3").repeated(15) + writtenAcute.repeated(15) + joiner + "\xcc\xa3"
                      + writtenAcute);
    QTest::newRow("a letter begins a new run")
        << name << QString("x" + marks29.left(20) + "q" + marks29.left(20)) << QByteArray("Léa  DURAND")
        << QByteArray("x" + written29.left(40) + "q" + written29.left(40));
    QTest::newRow("in the name line")
        << QString("x" + marks29 + acute + acute + "  DURAND") << QString("x")
        << QByteArray("x" + written29 + writtenAcute + joiner + writtenAcute + "  DURAND") << QByteArray("x");
}

void InterpretationDocumentsTest::textsAsWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QByteArray, writtenName);
    QFETCH(QByteArray, writtenText);
    Sandbox sandbox;
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, [&](int channel, int key, FixtureRecord *record) {
                 *record = {channel == 1 ? text : "Beth - Aleph", channel == 1 ? text : "Texte."};
                 return key == 1;
             }),
             QString());
    InterpretationWindow *w = rootsWindow(name, sameRoot("b a"), sameRoot("b a"));
    click(w, "Command6");
    QVERIFY(sandbox.dialogs.boxes().isEmpty());
    const QByteArray document = fileBytes(lifePath());
    const QByteArray start = "Interprétation pour: " + writtenName + "\n\n";
    QVERIFY2(document.startsWith(start), document.left(80).constData());
    const QByteArray channel = "\nARBRE DE VIE\n\n- canal 1 " + writtenText + "\n" + writtenText + "\n\n- canal 2 Beth";
    QVERIFY2(document.contains(channel), document.left(400).constData());
}

void InterpretationDocumentsTest::emptyTextOfTheLastChannel_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QByteArray>("ending");
    QTest::newRow("tree of life: LF, CR LF") << Tree::Life << QByteArray("Texte 21.\n\n- canal 22 Tav - Tav\n\r\n");
    QTest::newRow("matter tree: LF") << Tree::Matter << QByteArray("Texte 21.\n\n- canal 22 Tav - Tav\n");
}

void InterpretationDocumentsTest::emptyTextOfTheLastChannel()
{
    QFETCH(Tree, tree);
    QFETCH(QByteArray, ending);
    Sandbox sandbox;
    const QString file = QString::fromUtf8(channelBinding(tree, 1).database);
    QCOMPARE(makeChannelFile(sandbox.file(file), tree, [](int channel, int key, FixtureRecord *record) {
                 *record = {"Tav - Tav", channel == 22 ? QString() : QString("Texte %1.").arg(channel)};
                 return key == 484;
             }),
             QString());
    InterpretationWindow *w = rootsWindow("X", sameRoot("t t"), sameRoot("t t"));
    click(w, tree == Tree::Life ? "Command6" : "Command7");
    const QByteArray document = fileBytes(tree == Tree::Life ? lifePath() : matterPath());
    QVERIFY2(document.endsWith(ending), document.right(60).constData());
}

void InterpretationDocumentsTest::sameRequestAgainReadsNothing()
{
    Sandbox sandbox;
    QCOMPARE(makeChannelFile(sandbox.file("orvandelmat.mdb"), Tree::Matter, matterRecord), QString());
    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), sameRoot("b a"), sameRoot("b a"));
    w->txtcanm(12)->setText(QString());
    click(w, "Command7");
    QCOMPARE(fileBytes(matterPath()), MatterDocument);
    // With the roots unchanged, the database is not even opened.
    QVERIFY(QFile::remove(sandbox.file("orvandelmat.mdb")));
    click(w, "Command7");
    QCOMPARE(fileBytes(matterPath()), MatterDocument);
    QCOMPARE(sandbox.shell.opened, QStringList({matterPath(), matterPath()}));
    QVERIFY(sandbox.dialogs.entries.isEmpty());
}

void InterpretationDocumentsTest::textsLiveUntilTheAlbamWindowCloses()
{
    Sandbox sandbox;
    makePlaceDatabases(sandbox);
    const QString lifeFile = sandbox.file("orvandel.mdb");
    const QString matterFile = sandbox.file("orvandelmat.mdb");
    QCOMPARE(makeVersionFile(lifeFile, Tree::Life, "v1"), QString());
    QCOMPARE(makeVersionFile(matterFile, Tree::Matter, "v1"), QString());

    AlbamStudyWindow *albam = openAlbamWindow(sandbox);
    computeNumbers(albam, {"DURAND", "Léa", "07", "03", "1985"});
    click(albam, "Command2");
    click(albam, "Command3");
    InterpretationWindow *roots = Forms::find<InterpretationWindow>();
    QVERIFY(roots && roots->isVisible());
    const ChannelRoots albamLife = shownRoots(roots, Tree::Life);
    click(roots, "Command6");
    click(roots, "Command7");
    expectVersions(fileBytes(lifePath()), Tree::Life, albamLife, versions("v1"));
    expectVersions(fileBytes(matterPath()), Tree::Matter, shownRoots(roots, Tree::Matter), versions("v1"));

    // New texts in the file: the same roots read none of them; a root typed
    // over one of them reads that channel alone.
    QCOMPARE(makeVersionFile(lifeFile, Tree::Life, "v2"), QString());
    click(roots, "Command6");
    expectVersions(fileBytes(lifePath()), Tree::Life, albamLife, versions("v1"));
    roots->txtcanv(7)->setText("k l");
    ChannelRoots typed = albamLife;
    typed[6] = "k l";
    click(roots, "Command6");
    QStringList mixed = versions("v1");
    mixed[6] = "v2";
    expectVersions(fileBytes(lifePath()), Tree::Life, typed, mixed);

    // Closing the ALBAM window forgets every text.
    click(albam, "Command6");
    QVERIFY(!Forms::isLoaded<AlbamStudyWindow>());
    QVERIFY(!Forms::isLoaded<TreeOfLifeTexts>());
    QVERIFY(!Forms::isLoaded<MatterTreeTexts>());

    ModernStudyWindow *modern = openModernWindow(sandbox);
    enterStudy(modern, "DUPONT", "Marie", "14", "07", "1985", "10", "30", "12", "Paris");
    click(modern, QStringLiteral("Command3"));
    click(modern, QStringLiteral("Command5"));
    click(modern, QStringLiteral("Command4"));
    roots = Forms::find<InterpretationWindow>();
    QVERIFY(roots && roots->isVisible());
    const ChannelRoots modernLife = shownRoots(roots, Tree::Life);
    QVERIFY(modernLife != albamLife);
    click(roots, "Command6");
    expectVersions(fileBytes(lifePath()), Tree::Life, modernLife, versions("v2"));

    // Closing the modern window keeps them: the same study again reads nothing.
    QCOMPARE(makeVersionFile(lifeFile, Tree::Life, "v3"), QString());
    click(modern, QStringLiteral("Command6"));
    QVERIFY(!Forms::isLoaded<ModernStudyWindow>());
    QVERIFY(Forms::isLoaded<TreeOfLifeTexts>());
    modern = openModernWindow(sandbox);
    enterStudy(modern, "DUPONT", "Marie", "14", "07", "1985", "10", "30", "12", "Paris");
    click(modern, QStringLiteral("Command3"));
    click(modern, QStringLiteral("Command5"));
    click(modern, QStringLiteral("Command4"));
    roots = Forms::find<InterpretationWindow>();
    QCOMPARE(shownRoots(roots, Tree::Life), modernLife);
    click(roots, "Command6");
    expectVersions(fileBytes(lifePath()), Tree::Life, modernLife, versions("v2"));
    QVERIFY(sandbox.dialogs.boxes().isEmpty());
}

void InterpretationDocumentsTest::failuresAreToldAndChangeNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // %1 the current folder, %2 the program's folder
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("readBefore"); // channels read before the failing one

    const QString readingFailed = QString::fromUtf8(
        "Les textes d'interprétation ne peuvent être lus. %3\nLe document « interprétationv.wri » n'a pas été écrit.");
    QTest::newRow("database missing")
        << "missing" << 48 << "Erreur"
        << readingFailed.arg(QString::fromUtf8("Le fichier « orvandel.mdb » est introuvable dans le dossier « %1 »."))
        << false << 0;
    QTest::newRow("database is a folder")
        << "folder" << 48 << "Erreur"
        << readingFailed.arg(QString::fromUtf8("Le dossier « %1 » contient un dossier nommé « orvandel.mdb » à la "
                                               "place du fichier de ce nom."))
        << false << 0;
    QTest::newRow("not a database")
        << "garbage" << 48 << "Erreur"
        << readingFailed.arg(QString::fromUtf8("Le fichier « orvandel.mdb » est endommagé ou n'est pas une base de "
                                               "données."))
        << false << 0;
    QTest::newRow("database locked")
        << "locked" << 48 << "Erreur"
        << readingFailed.arg(QString::fromUtf8("Le fichier « orvandel.mdb » est utilisé par un autre programme, qui "
                                               "le tient verrouillé : fermez ce programme, puis recommencez."))
        << false << 0;
    QTest::newRow("access to the database refused")
        << "refused" << 48 << "Erreur"
        << readingFailed.arg(QString::fromUtf8("Le fichier « orvandel.mdb » ne peut pas être ouvert : l'accès en est "
                                               "refusé."))
        << false << 0;
    QTest::newRow("table missing")
        << "DROP TABLE \"rv9\"" << 48 << "Erreur"
        << readingFailed.arg(QString::fromUtf8("La table « rv9 » est absente du fichier « orvandel.mdb »."))
        << false << 8;
    QTest::newRow("column missing")
        << "ALTER TABLE \"rv9\" DROP COLUMN \"lettres\"" << 48 << "Erreur"
        << readingFailed.arg(
               QString::fromUtf8("Le champ « lettres » manque à la table « rv9 » du fichier « orvandel.mdb »."))
        << false << 8;
    QTest::newRow("a folder where the document goes")
        << "blocked" << 48 << "Erreur"
        << QString::fromUtf8("Le document « interprétationv.wri » ne peut être écrit dans le dossier « %2 » : un "
                             "dossier porte déjà ce nom.\nRenommez ou déplacez ce dossier, puis recommencez.")
        << false << 22;
    QTest::newRow("program folder gone") << "no folder" << 48 << "Erreur" << RefusedText.arg("%2") << false << 22;
    QTest::newRow("no program opens it")
        << "no handler" << 64 << "Information" << OpeningFailedText.arg("%2") << true << 22;
}

void InterpretationDocumentsTest::failuresAreToldAndChangeNothing()
{
    QFETCH(QString, damage);
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, written);
    QFETCH(int, readBefore);

    ShortLockWait shortWait;
    Sandbox sandbox;
    Installed<CursorProbeShell> shell;
    const QString file = sandbox.file("orvandel.mdb");
    std::unique_ptr<FileFault> fault; // befalls the file once made
    if (damage == "garbage") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    } else if (damage == "folder") {
        QVERIFY(QDir().mkdir(file));
    } else if (damage != "missing") {
        const bool inFile = damage.startsWith("DROP") || damage.startsWith("ALTER");
        QCOMPARE(makeVersionFile(file, Tree::Life, "v1", inFile ? QStringList{damage} : QStringList{}), QString());
    }
    if (damage == "locked" || damage == "refused") {
        fault = std::make_unique<FileFault>(file, damage);
        QVERIFY(fault->applied());
    }
    if (damage == "blocked")
        QVERIFY(QDir(programFolder()).mkdir(QString::fromUtf8("interprétationv.wri")));
    if (damage == "no folder")
        QVERIFY(QDir(programFolder()).removeRecursively());
    shell.succeed = damage != "no handler";

    ChannelRoots life;
    for (int channel = 1; channel <= 22; ++channel)
        life[channel - 1] = channelPair(channel * 20);
    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), life, sameRoot("a a"));
    bool cursorDuringBox = true;
    sandbox.dialogs.onNextBox([&] { cursorDuringBox = QApplication::overrideCursor() != nullptr; });
    const qint64 waited = millisecondsTaken([w] { click(w, "Command6"); });

    if (damage == "locked")
        QVERIFY2(shortWait.isOneWait(waited), qPrintable(QString("%1 ms").arg(waited)));
    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].style, style);
    QCOMPARE(boxes[0].title, title);
    QCOMPARE(boxes[0].text, QString(text).replace("%1", QDir::toNativeSeparators(sandbox.path()))
                                .replace("%2", QDir::toNativeSeparators(programFolder())));
    QVERIFY(!cursorDuringBox);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(QFileInfo(lifePath()).isFile(), written);
    QCOMPARE(shell.opened, written ? QStringList{lifePath()} : QStringList{});
    QVERIFY(w->isVisible());
    QCOMPARE(w->txtnom3()->text(), QString::fromUtf8("Léa  DURAND"));
    QCOMPARE(shownRoots(w, Tree::Life), life);

    // Once repaired, the request goes through; the channel that failed is
    // read again, those read before it keep their texts.
    sandbox.dialogs.clear();
    if (fault)
        QVERIFY(fault->mend());
    if (damage == "blocked")
        QVERIFY(QDir(programFolder()).rmdir(QString::fromUtf8("interprétationv.wri")));
    else if (damage == "no folder")
        QVERIFY(QDir().mkpath(programFolder()));
    else if (damage == "folder")
        QVERIFY(QDir().rmdir(file));
    if (damage != "blocked" && damage != "no handler")
        QCOMPARE(makeVersionFile(file, Tree::Life, "v2"), QString());
    shell.succeed = true;
    click(w, "Command6");
    QVERIFY(sandbox.dialogs.boxes().isEmpty());
    QStringList expected = versions("v2");
    for (int channel = 1; channel <= readBefore; ++channel)
        expected[channel - 1] = "v1";
    expectVersions(fileBytes(lifePath()), Tree::Life, life, expected);
}

void InterpretationDocumentsTest::fullDiskKeepsThePreviousDocument()
{
    Sandbox sandbox;
    SmallDisk disk(64);
    if (!disk.mounted())
        QSKIP("No small filesystem can be mounted here: the test needs the rights of root.");
    setProgramFolder(disk.path());
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, lifeRecord), QString());
    const QByteArray previous = "Le document d'avant.\r\n";
    QVERIFY(writeBytes(lifePath(), previous));
    QVERIFY(disk.fill());

    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), sameRoot("b a"), sameRoot("b a"));
    click(w, "Command6");
    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].style, 48);
    QCOMPARE(boxes[0].title, QString("Erreur"));
    QCOMPARE(boxes[0].text, FullDiskText.arg(QDir::toNativeSeparators(disk.path())));
    QCOMPARE(fileBytes(lifePath()), previous);
    QVERIFY(sandbox.shell.opened.isEmpty());
    // No unfinished copy is left beside it.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"filler", QString::fromUtf8("interprétationv.wri")}));

    // With room again the document is written and opened.
    sandbox.dialogs.clear();
    QVERIFY(QFile::remove(QDir(disk.path()).filePath("filler")));
    click(w, "Command6");
    QVERIFY(sandbox.dialogs.boxes().isEmpty());
    QVERIFY(fileBytes(lifePath()).endsWith("Texte du canal 22.\r\n"));
    QCOMPARE(sandbox.shell.opened, QStringList{lifePath()});
}

void InterpretationDocumentsTest::noFreeFileEntry_data()
{
    QTest::addColumn<bool>("earlier"); // an earlier document on the disk
    QTest::newRow("no earlier document: a full disk") << false;
    QTest::newRow("an earlier document is written over") << true;
}

// A disk with bytes to spare but no entry left for a new file: a new
// document is told as one that a full disk refuses; an earlier document is
// written over in its own file, as in a folder that takes no new file.
void InterpretationDocumentsTest::noFreeFileEntry()
{
    QFETCH(bool, earlier);
    Sandbox sandbox;
    SmallDisk disk(256, 64);
    if (!disk.mounted())
        QSKIP("No small filesystem can be mounted here: the test needs the rights of root.");
    setProgramFolder(disk.path());
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, lifeRecord), QString());
    if (earlier)
        QVERIFY(writeBytes(lifePath(), "Le document d'avant.\r\n"));
    QVERIFY(disk.fillFiles());

    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), sameRoot("b a"), sameRoot("b a"));
    click(w, "Command6");
    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), earlier ? 0 : 1);
    if (earlier) {
        QVERIFY(fileBytes(lifePath()).endsWith("Texte du canal 22.\r\n"));
        QCOMPARE(sandbox.shell.opened, QStringList{lifePath()});
    } else {
        QCOMPARE(boxes[0].style, 48);
        QCOMPARE(boxes[0].title, QString("Erreur"));
        QCOMPARE(boxes[0].text, FullDiskText.arg(QDir::toNativeSeparators(disk.path())));
        QVERIFY(!QFileInfo::exists(lifePath()));
        QVERIFY(sandbox.shell.opened.isEmpty());
    }
}

void InterpretationDocumentsTest::readOnlyFolder_data()
{
    QTest::addColumn<int>("earlier");  // the size of the earlier document; 0: none
    QTest::addColumn<bool>("sparse");  // the earlier document's middle a hole, which takes no room
    // The disk's: "room", "full", "room for the new end", "8 KB size limit", or
    // "failing" or "full at the last step" (when the new document is brought to it).
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("told"); // the box's text, %1 the folder; empty: written, no box
    QTest::newRow("a longer document on a full disk") << 10000 << false << "full" << FullDiskText;
    QTest::newRow("a shorter document on a full disk") << 40000 << false << "full" << QString();
    QTest::newRow("a longer document with room enough") << 10000 << false << "room" << QString();
    QTest::newRow("no earlier document") << 0 << false << "room" << RefusedText;
    // Writing over the hole takes room that a full disk lacks.
    QTest::newRow("a shorter document over a sparse one on a full disk") << 40000 << true << "full" << FullDiskText;
    QTest::newRow("a longer document over a sparse one, room for its new end only")
        << 16000 << true << "room for the new end" << FullDiskText;
    // The overwrite stops at the size a process may write up to.
    QTest::newRow("a shorter document past the file size limit")
        << 40000 << false << "8 KB size limit" << RefusedText;
    // The new document is whole but does not reach the disk: the earlier one
    // is put back, the tail that the shorter one cut off included.
    QTest::newRow("a shorter document on a disk failing at the last step")
        << 40000 << false << "failing" << RefusedText;
    QTest::newRow("a shorter document on a disk full at the last step")
        << 40000 << false << "full at the last step" << FullDiskText;
}

// A program folder that takes no new file (mode 0555, which binds the
// superuser too once it gives up its override) holding an earlier document
// that may be written: the new document is written over it when the disk
// has room for it; else the earlier document stays byte for byte, or is put
// back so when writing over it failed, and the cause is told.
void InterpretationDocumentsTest::readOnlyFolder()
{
    QFETCH(int, earlier);
    QFETCH(bool, sparse);
    QFETCH(QString, room);
    QFETCH(QString, told);
    Sandbox sandbox;
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, longRecord), QString());
    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), sameRoot("b a"), sameRoot("b a"));
    // The document as a folder that takes new files has it.
    click(w, "Command6");
    const QByteArray document = fileBytes(lifePath());
    QVERIFY(document.size() > 20000);
    sandbox.shell.opened.clear();

    SmallDisk disk(64);
    if (!disk.mounted())
        QSKIP("No small filesystem can be mounted here: the test needs the rights of root.");
    if (room == "8 KB size limit") {
        // Past the limit the system ends a process (SIGXFSZ) that does not
        // ignore the signal, as none does that a user's shell starts: the row
        // runs in a child process, which starts up as the program does.
        if (!inFaultChild()) {
            const ChildEnd end = runRowInChild();
            QVERIFY2(end.passed, qPrintable(end.output));
            return;
        }
        ::signal(SIGXFSZ, SIG_DFL);
        Settings::save("Velmor", "util", "message", "1");
        Settings::save("Mirasole", "util", "polices", "1");
        QVERIFY(startUp());
    }
    const QString folder = QDir(disk.path()).filePath("programme");
    QVERIFY(QDir().mkdir(folder));
    setProgramFolder(folder);
    const QByteArray line = "Le document d'avant.\r\n";
    if (sparse) {
        // Its first and last lines written, the bytes between them never.
        QFile file(lifePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(line) == line.size() && file.seek(earlier - line.size()) && file.write(line) == line.size());
    } else if (earlier > 0) {
        QVERIFY(writeBytes(lifePath(), line.repeated(earlier / line.size() + 1).left(earlier)));
    }
    const QByteArray previous = fileBytes(lifePath());
    const auto pages = [](qint64 bytes) { return int((bytes + 4095) / 4096); };
    if (room == "full")
        QVERIFY(disk.fill());
    else if (room == "room for the new end")
        QVERIFY(disk.fill(4 * (pages(document.size()) - pages(earlier))));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther));
    {
        OrdinaryUser user;
        QVERIFY(user.lowered());
        QVERIFY(!QFile(QDir(folder).filePath("essai")).open(QIODevice::WriteOnly));
        FileSizeLimit limit(room == "8 KB size limit" ? 8192 : -1);
        FailingSync sync(room == "failing" ? EIO : room == "full at the last step" ? ENOSPC : 0);
        click(w, "Command6");
    }

    const bool written = told.isEmpty();
    QCOMPARE(fileBytes(lifePath()), written ? document : earlier > 0 ? previous : QByteArray("<no file>"));
    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), written ? 0 : 1);
    if (!written) {
        QCOMPARE(boxes[0].style, 48);
        QCOMPARE(boxes[0].title, QString("Erreur"));
        QCOMPARE(boxes[0].text, told.arg(QDir::toNativeSeparators(folder)));
    }
    QCOMPARE(sandbox.shell.opened, written ? QStringList{lifePath()} : QStringList{});
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             written || earlier > 0 ? QStringList{QString::fromUtf8("interprétationv.wri")} : QStringList{});
}

void InterpretationDocumentsTest::documentHeldOpenIsTold_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("lock"); // the lock file beside the documents; empty: none
    // Its line, %1 the user's login, %2 this machine's name, %3 its other
    // form (the full name of a short one, or the short name of a full one).
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("processes"); // running: "user name state", user "me" or "other"
    QTest::addColumn<QString>("told"); // empty: no box
    const QString &text = HeldOpenText;
    const QString life = QString::fromUtf8("interprétationv.wri");
    const QString matter = QString::fromUtf8("interprétationm.wri");
    const QString heldLife = text.arg(life, "Arbre de Vie");
    // The lock's name as LibreOffice Writer 7.4 makes it, and its line: full
    // name (empty when the user gave none), login, machine, time, profile.
    const QString lifeLock = QString::fromUtf8(".~lock.interprétationv.wri#");
    const QString matterLock = QString::fromUtf8(".~lock.interprétationm.wri#");
    const QString mine = ",%1,%2,17.12.2026 10:59,file:///root/.config/libreoffice/4;";
    const QString otherMachine = ",%1,poste-%2,17.12.2026 10:59,file:///root/.config/libreoffice/4;";
    const QStringList none;
    QTest::newRow("tree of life held on another machine") << Tree::Life << lifeLock << otherMachine << none
                                                          << heldLife;
    QTest::newRow("matter tree held on another machine") << Tree::Matter << matterLock << otherMachine << none
                                                         << text.arg(matter, "Arbre Mat");
    QTest::newRow("the other document held open") << Tree::Life << matterLock << mine << QStringList{"me soffice.bin S"}
                                                  << QString();
    QTest::newRow("nothing held open") << Tree::Matter << QString() << mine << none << QString();
    QTest::newRow("held by another user of this machine")
        << Tree::Life << lifeLock << ",Marie,%1-marie,%2,17.12.2026 10:59,file:///home/marie/.config/libreoffice/4;"
        << none << heldLife;
    QTest::newRow("held by this user's word processor") << Tree::Life << lifeLock << mine
                                                        << QStringList{"other bash S", "me soffice.bin S"} << heldLife;
    QTest::newRow("held by this user's word processor as it starts") << Tree::Life << lifeLock << mine
                                                                     << QStringList{"me oosplash S"} << heldLife;
    QTest::newRow("a lock being written") << Tree::Life << lifeLock << ",%1,%2,17.12" << none << heldLife;
    QTest::newRow("left behind, no word processor runs") << Tree::Life << lifeLock << mine
                                                         << QStringList{"me bash S", "me sleep S"} << QString();
    QTest::newRow("left behind, another user's word processor runs")
        << Tree::Life << lifeLock << mine << QStringList{"other soffice.bin S"} << QString();
    QTest::newRow("left behind, the word processor ended unreaped")
        << Tree::Life << lifeLock << mine << QStringList{"me soffice.bin Z"} << QString();
    QTest::newRow("left behind, the machine named in its other form")
        << Tree::Life << lifeLock << ",%1,%3,17.12.2026 10:59,file:///root/.config/libreoffice/4;" << none
        << QString();
    QTest::newRow("left behind, a comma in the full name")
        << Tree::Matter << matterLock << "Durand\\, Léa,%1,%2,17.12.2026 10:59,file:///root/.config/libreoffice/4;"
        << none << QString();
}

// A word processor of the LibreOffice kin that shows a document leaves a
// lock file beside it, and only brings its window forward when asked to open
// the document again: the new document is written and opened all the same,
// and the user is told first how to see it. A lock of this user on this
// machine, while no such word processor of this user runs, was left behind
// by one that was killed: nothing is told.
void InterpretationDocumentsTest::documentHeldOpenIsTold()
{
    QFETCH(Tree, tree);
    QFETCH(QString, lock);
    QFETCH(QString, line);
    QFETCH(QStringList, processes);
    QFETCH(QString, told);
    Sandbox sandbox;
    RunningProcesses running(processes);
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, lifeRecord), QString());
    QCOMPARE(makeChannelFile(sandbox.file("orvandelmat.mdb"), Tree::Matter, matterRecord), QString());
    const QString path = tree == Tree::Life ? lifePath() : matterPath();
    QVERIFY(writeBytes(path, "Le document de l'étude d'avant.\r\n"));
    if (!lock.isEmpty())
        QVERIFY(writeBytes(QDir(programFolder()).filePath(lock), lockLine(line).toUtf8()));

    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), sameRoot("b a"), sameRoot("b a"));
    QStringList openedDuringBox{"<no box>"};
    bool cursorDuringBox = true;
    sandbox.dialogs.onNextBox([&] {
        openedDuringBox = sandbox.shell.opened;
        cursorDuringBox = QApplication::overrideCursor() != nullptr;
    });
    click(w, tree == Tree::Life ? "Command6" : "Command7");

    QVERIFY(fileBytes(path).endsWith(tree == Tree::Life ? "Texte du canal 22.\r\n" : "Texte mat 22."));
    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty()) {
        QCOMPARE(boxes[0].style, 64);
        QCOMPARE(boxes[0].title, QString("Information"));
        QCOMPARE(boxes[0].text, told);
        // Told before the desktop is asked to open the document, the wait cursor lifted.
        QCOMPARE(openedDuringBox, QStringList{});
        QVERIFY(!cursorDuringBox);
    }
    QCOMPARE(sandbox.shell.opened, QStringList{path});
    QVERIFY(!QApplication::overrideCursor());
}

void InterpretationDocumentsTest::lockThatCannotBeReadHolds_data()
{
    QTest::addColumn<QString>("entry"); // under the lock's name: "FIFO", "folder", "device", "nothing" or "long file"
    QTest::addColumn<bool>("linked"); // a link to it bears the lock's name
    QTest::newRow("a FIFO") << "FIFO" << false;
    QTest::newRow("a link to a FIFO") << "FIFO" << true;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a link to a folder") << "folder" << true;
    QTest::newRow("a link to a device") << "device" << true;
    QTest::newRow("a link that leads nowhere") << "nothing" << true;
    QTest::newRow("a file too long to be a lock") << "long file" << false;
}

// Whatever bears the lock's name and is no lock that can be read holds the
// document, as an unreadable lock does, even when what it would give to read
// names a lock left behind: it is told at once, without waiting for a writer
// of a FIFO or reading more than a lock's length.
void InterpretationDocumentsTest::lockThatCannotBeReadHolds()
{
    QFETCH(QString, entry);
    QFETCH(bool, linked);
    Sandbox sandbox;
    RunningProcesses running({});
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, lifeRecord), QString());
    const QString lock = QDir(programFolder()).filePath(QString::fromUtf8(".~lock.interprétationv.wri#"));
    const QString target = linked ? QDir(programFolder()).filePath("cible") : lock;
    const QByteArray leftBehind = lockLine(",%1,%2,17.12.2026 10:59,file:///root/.config/libreoffice/4;").toUtf8();
    std::unique_ptr<FifoFeeder> fifo;
    if (entry == "FIFO") {
        fifo = std::make_unique<FifoFeeder>(target, leftBehind + "\n");
        QVERIFY(fifo->made());
    } else if (entry == "folder") {
        QVERIFY(QDir().mkdir(target));
    } else if (entry == "long file") {
        QVERIFY(writeBytes(target, leftBehind + "\n" + QByteArray(64 * 1024, ' ')));
    }
    if (linked)
        QVERIFY(QFile::link(entry == "device" ? "/dev/null" : target, lock));

    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), sameRoot("b a"), sameRoot("b a"));
    click(w, "Command6");

    if (fifo)
        QVERIFY2(!fifo->fed(), "the window waited for a writer of the FIFO");
    QVERIFY(fileBytes(lifePath()).endsWith("Texte du canal 22.\r\n"));
    const auto boxes = sandbox.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, HeldOpenText.arg(QString::fromUtf8("interprétationv.wri"), "Arbre de Vie"));
    QCOMPARE(sandbox.shell.opened, QStringList{lifePath()});
}

void InterpretationDocumentsTest::openerFailureAfterHeldOpenIsLogged_data()
{
    QTest::addColumn<QString>("line"); // the lock's, as in documentHeldOpenIsTold
    QTest::addColumn<bool>("held");
    QTest::newRow("held open on another machine")
        << ",%1,poste-%2,17.12.2026 10:59,file:///root/.config/libreoffice/4;" << true;
    QTest::newRow("left behind") << ",%1,%2,17.12.2026 10:59,file:///root/.config/libreoffice/4;" << false;
}

// An opener that fails on a document the user was told a running word
// processor holds open (a word processor busy with a dialog of its own, which
// shows the document later) is logged, not told: telling that no program
// could open it would belie the message just read. Without that message the
// failure is told.
void InterpretationDocumentsTest::openerFailureAfterHeldOpenIsLogged()
{
    QFETCH(QString, line);
    QFETCH(bool, held);
    Sandbox sandbox;
    RunningProcesses running({});
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, lifeRecord), QString());
    QVERIFY(writeBytes(QDir(programFolder()).filePath(QString::fromUtf8(".~lock.interprétationv.wri#")),
                       lockLine(line).toUtf8()));
    sandbox.shell.succeed = false;
    if (held)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QDir::toNativeSeparators(lifePath())
                                        + ": the desktop's opener failed on a document held open by a word "
                                          "processor."));

    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), sameRoot("b a"), sameRoot("b a"));
    click(w, "Command6");
    QCOMPARE(sandbox.shell.opened, QStringList{lifePath()});
    QStringList told;
    for (const auto &box : sandbox.dialogs.boxes())
        told.append(box.text);
    QCOMPARE(told, QStringList{held ? HeldOpenText.arg(QString::fromUtf8("interprétationv.wri"), "Arbre de Vie")
                                    : OpeningFailedText.arg(QDir::toNativeSeparators(programFolder()))});
}

// The running processes are read from the system itself: this user's own
// word processor, running, holds the document.
void InterpretationDocumentsTest::runningWordProcessorIsFound()
{
    Sandbox sandbox;
    QTemporaryDir programs;
    const QString wordProcessor = programs.filePath("soffice.bin");
    QVERIFY(QFile::copy(QStandardPaths::findExecutable("sleep"), wordProcessor));
    QProcess running;
    running.start(wordProcessor, {"30"});
    QVERIFY(running.waitForStarted());
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, lifeRecord), QString());
    QVERIFY(writeBytes(QDir(programFolder()).filePath(QString::fromUtf8(".~lock.interprétationv.wri#")),
                       lockLine(",%1,%2,17.12.2026 10:59,file:///root/.config/libreoffice/4;").toUtf8()));
    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), sameRoot("b a"), sameRoot("b a"));
    click(w, "Command6");
    running.kill();
    running.waitForFinished();
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QVERIFY(sandbox.dialogs.boxes().first().text.contains(QString::fromUtf8("déjà ouvert")));
    QCOMPARE(sandbox.shell.opened, QStringList{lifePath()});
}

// Marks of two combining classes in one long run, which normalizing sorts:
// the document is written, with a joiner after every 30 marks and each mark
// kept.
void InterpretationDocumentsTest::longRunOfMarksIsWritten()
{
    const int marks = 60000;
    QString text("x");
    for (int i = 0; i < marks; ++i)
        text += QChar(i % 2 ? 0x0301 : 0x0323);
    Sandbox sandbox;
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, [&](int channel, int key, FixtureRecord *record) {
                 *record = {"Beth - Aleph", channel == 1 ? text : "Texte."};
                 return key == 1;
             }),
             QString());
    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), sameRoot("b a"), sameRoot("b a"));
    click(w, "Command6");
    QVERIFY(sandbox.dialogs.boxes().isEmpty());

    const QString document = QString::fromUtf8(fileBytes(lifePath()));
    QCOMPARE(document.count(QChar(0x034F)), marks / 30 - 1);
    QCOMPARE(document.count(QChar(0x0323)), marks / 2);
    QCOMPARE(document.count(QChar(0x0301)), marks / 2);
    const QString firstRun = "\nx" + QString(15, QChar(0x0323)) + QString(15, QChar(0x0301)) + QChar(0x034F);
    QVERIFY(document.contains(firstRun));
}

void InterpretationDocumentsTest::openerThatFailsIsTold_data()
{
    QTest::addColumn<QString>("ending"); // of the stand-in opener; empty: none on PATH
    QTest::addColumn<bool>("late"); // the opener ends past its starting time
    QTest::addColumn<bool>("told");
    QTest::newRow("no program handles the file (3)") << "exit 3" << false << true;
    QTest::newRow("the program failed (4)") << "exit 4" << false << true;
    QTest::newRow("any other failure") << "exit 1" << false << true;
    QTest::newRow("opener killed") << "kill -9 $$" << false << true;
    QTest::newRow("no opener at all") << "" << false << true;
    QTest::newRow("opened") << "exit 0" << false << false;
    // The opener holds the word processor in the foreground, as xdg-open
    // does without a desktop session, and ends with it: 4 when it fails.
    QTest::newRow("word processor killed after it showed the document")
        << "sh -c 'kill -9 $$' || exit 4" << true << false;
    QTest::newRow("word processor ended in failure after it showed the document")
        << "sh -c 'exit 1' || exit 4" << true << false;
    QTest::newRow("opener killed after it started the word processor") << "kill -9 $$" << true << false;
    QTest::newRow("word processor closed") << "exit 0" << true << false;
}

void InterpretationDocumentsTest::openerThatFailsIsTold()
{
    QFETCH(QString, ending);
    QFETCH(bool, late);
    QFETCH(bool, told);
    Sandbox sandbox;
    // The desktop with the stand-in opener. A starting time far beyond the
    // opener's run when it ends at once, and one that the opener outlives
    // for certain when it ends late, released only once that time is over.
    const std::chrono::milliseconds startingTime(late ? 200 : 60000);
    Installed<DesktopShell> desktop(startingTime);
    StandInOpener opener(ending);
    QCOMPARE(makeChannelFile(sandbox.file("orvandel.mdb"), Tree::Life, lifeRecord), QString());
    InterpretationWindow *w = rootsWindow(QString::fromUtf8("Léa  DURAND"), sameRoot("b a"), sameRoot("b a"));
    click(w, "Command6");
    QVERIFY(fileBytes(lifePath()).endsWith("Texte du canal 22.\r\n"));
    QVERIFY(!QApplication::overrideCursor());
    if (!ending.isEmpty()) {
        // The request is over while the opener still runs: it is not waited for.
        QTRY_VERIFY(opener.given());
        QCOMPARE(opener.file(), lifePath());
        QVERIFY(!opener.ended());
        QVERIFY(sandbox.dialogs.boxes().isEmpty());
        if (late)
            QTest::qWait(2 * startingTime.count());
        opener.release();
        QTRY_VERIFY(opener.ended());
    }
    if (told) {
        QTRY_COMPARE(sandbox.dialogs.boxes().size(), 1);
        const auto box = sandbox.dialogs.boxes().first();
        QCOMPARE(box.style, 64);
        QCOMPARE(box.title, QString("Information"));
        QCOMPARE(box.text, OpeningFailedText.arg(QDir::toNativeSeparators(programFolder())));
    }
    // Long enough for the opener's end to reach the program, were it told.
    QTest::qWait(300);
    QCOMPARE(sandbox.dialogs.boxes().size(), told ? 1 : 0);
    QVERIFY(w->isVisible());
}

// The program that asked for a document ends at once, as the quit question
// ends it, while the opener still runs (on some desktops the opener holds the
// word processor in the foreground): the opener is neither waited for nor
// killed, and goes on to its end.
void InterpretationDocumentsTest::openerOutlivesTheProgram()
{
    StandInOpener opener("exit 0");
    QTemporaryDir dir;
    const QString document = dir.filePath(QString::fromUtf8("interprétationv.wri"));
    QFile(document).open(QIODevice::WriteOnly);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORV_OPEN_AND_END", document);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QTRY_VERIFY(opener.given());
    QCOMPARE(opener.file(), document);
    QVERIFY(!opener.ended());
    opener.release();
    QTRY_VERIFY(opener.ended());
}

// The program ignores SIGXFSZ, so that a write past the file size limit is
// an error it tells; the desktop's opener, and the word processor it starts,
// get the signal's action as the program found it: its default here.
void InterpretationDocumentsTest::openerKeepsTheFileSizeActionFound()
{
    const auto before = ::signal(SIGXFSZ, SIG_DFL);
    ignoreFileSizeSignal();
    struct sigaction now {};
    ::sigaction(SIGXFSZ, nullptr, &now);
    QVERIFY(now.sa_handler == SIG_IGN);
    QTemporaryDir dir;
    const QString ignored = dir.filePath("ignored");
    Installed<DesktopShell> desktop;
    StandInOpener opener(QString("grep '^SigIgn:' /proc/$$/status > '%1.part' && mv '%1.part' '%1'").arg(ignored));
    const QString document = dir.filePath(QString::fromUtf8("interprétationv.wri"));
    QFile(document).open(QIODevice::WriteOnly);
    openDocument(document, [] {});
    QTRY_VERIFY(opener.given());
    opener.release();
    QTRY_VERIFY(QFile::exists(ignored));
    ::signal(SIGXFSZ, before);
    bool ok = false;
    const quint64 mask = fileBytes(ignored).mid(7).trimmed().toULongLong(&ok, 16);
    QVERIFY(ok);
    QCOMPARE(mask & (quint64(1) << (SIGXFSZ - 1)), quint64(0));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program of openerOutlivesTheProgram: asks the desktop to open the
    // document, then ends the way the program ends.
    const QString document = qEnvironmentVariable("ORV_OPEN_AND_END");
    if (!document.isEmpty()) {
        Forms::setEndHandler([] { QCoreApplication::exit(0); });
        openDocument(document, [] { QCoreApplication::exit(1); });
        QTimer::singleShot(0, [] { Forms::endProgram(); });
        return app.exec();
    }
    InterpretationDocumentsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_interpretation_documents.moc"
