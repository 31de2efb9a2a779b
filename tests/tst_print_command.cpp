// The print command of both study windows through their "Im&primer" menu:
// the sheet written as a PDF file through the printer dialog and read back
// with poppler's tools; the guard, the cancel, a failing dialog, a failure
// retried into a fresh document, a second failure, a full disk, a file that
// may not be replaced, the mode and access list of the file printed, the
// partial files that killed prints left, the job's name, and the real dialog.
#include "AlbamTestHelpers.h"
#include "SmallDisk.h"
#include "StudyMethods.h"
#include "modern_study_fixture.h"

#include "methods/albam/AlbamMethod.h"
#include "methods/modern/ModernMethod.h"
#include "platform/WindowLook.h"
#include "printing/SheetPainter.h"
#include "printing/StudyPrint.h"
#include "printing/core/FileAccess.h"
#include "printing/core/PartialPdf.h"
#include "printing/core/PdfFile.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orv;
using namespace orv::test;

namespace {

const QString PrintTitle = QStringLiteral("IMPRESSION");
const QString SheetFailedText =
    QStringLiteral("L'étude n'a pas pu être imprimée : l'impression a échoué deux fois. Rien n'a été imprimé.");
const QString DiskFullText = QStringLiteral("L'étude n'a pas pu être imprimée : le disque où se trouve le fichier "
                                            "« %1 » est plein. Rien n'a été imprimé.");

struct Word {
    QString text;
    QPointF topLeft; // points from the page's top-left corner
};

// A tool from a Debian package that a test needs: where one is missing, the
// test fails and says which, rather than fail on an empty reading somewhere
// later, or pass on one.
QString missingTool(const QStringList &tools, const char *package, const char *use)
{
    for (const QString &tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 is missing (Debian package %2): %3").arg(tool, QLatin1String(package),
                                                                              QLatin1String(use));
    }
    return QString();
}

QString missingPdfTool()
{
    return missingTool({QStringLiteral("pdftotext"), QStringLiteral("pdfinfo"), QStringLiteral("pdffonts")},
                       "poppler-utils", "this test reads the printed PDF file back with it");
}

QString missingAclTool()
{
    return missingTool({QStringLiteral("getfacl"), QStringLiteral("setfacl")}, "acl",
                       "this test sets and reads files' access control lists with it");
}

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of the first page in the order they were drawn.
QList<Word> pdfWords(const QString &file)
{
    QList<Word> words;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-bbox"), file,
                                                          QStringLiteral("-")});
    for (const QRegularExpressionMatch &m : word.globalMatch(html))
        words.append({m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble())});
    return words;
}

QString pdfInfo(const QString &file, const QString &key)
{
    const QStringList lines = run(QStringLiteral("pdfinfo"), {file}).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

// "Olva yes" for each embedded face: the name and its "emb" column.
QStringList pdfFonts(const QString &file)
{
    QStringList out;
    const QStringList lines = run(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(2)) {
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        if (cols.size() >= 7)
            out << cols.first() + QLatin1Char(' ') + cols[cols.size() - 5];
    }
    return out;
}

// PDF files and leftovers of a print in the folder.
QStringList printedFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf"), QStringLiteral(".*.pdf")}, QDir::Files | QDir::Hidden);
}

// The boxes of a study for a sheet printed without a window: letters alone.
study::StudyTexts sampleTexts()
{
    study::StudyTexts texts;
    texts.lifeLetters = QStringList(11, QStringLiteral("a"));
    texts.matterLetters = QStringList(11, QStringLiteral("b"));
    return texts;
}

// Prints an ALBAM sheet of the sample letters to the PDF file, without a window.
printing::PrintOutcome printSample(ScriptedPrinter &printer, const QString &file)
{
    setProgramFolder(runFolder());
    printer.queueConfirm(file);
    return printing::printStudySheet(albam::method(), sampleTexts(), printing::windowTextMeasure(windowFont()),
                                     nullptr);
}

// The permission bits of a file, in octal, as ls and chmod write them.
QString modeOf(const QString &file)
{
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? QString::number(st.st_mode & 0777, 8)
                                                                   : QStringLiteral("missing");
}

// A file's access control list as getfacl writes it, one entry a line,
// without the header and the effective rights.
QString aclOf(const QString &file)
{
    return run(QStringLiteral("getfacl"), {QStringLiteral("--omit-header"), QStringLiteral("--no-effective"),
                                           QStringLiteral("--absolute-names"), file})
        .trimmed();
}

// Changes a file's or a folder's access control list as setfacl's -m does;
// entries starting with "d:" go to a folder's default list.
bool setAcl(const QString &path, const QString &entries)
{
    return QProcess::execute(QStringLiteral("setfacl"), {QStringLiteral("-m"), entries, path}) == 0;
}

study::StudyTexts windowTexts(QWidget *w, Method method)
{
    const auto t = [w](const QString &name) { return w->findChild<TextBox *>(name)->text(); };
    study::StudyTexts s;
    s.familyName = t(QStringLiteral("txtnom"));
    s.firstName = t(QStringLiteral("txtprénom(0)"));
    s.day = t(QStringLiteral("txtjour"));
    s.month = t(QStringLiteral("txtmois"));
    s.year = t(QStringLiteral("txtan"));
    if (method == Method::Modern) {
        s.hour = t(QStringLiteral("txtheur"));
        s.minutes = t(QStringLiteral("txtmin"));
        s.place = t(QStringLiteral("txtlieu"));
    }
    for (int k = 1; k <= (method == Method::Albam ? 11 : 10); ++k) {
        s.lifeLetters << t(QStringLiteral("txtorv%1").arg(k));
        s.matterLetters << t(QStringLiteral("txtmat%1").arg(k));
    }
    return s;
}

// Every box of the window with its text, to show that a print writes none.
QStringList allBoxes(QWidget *w)
{
    QStringList out;
    for (TextBox *b : w->findChildren<TextBox *>())
        out << b->objectName() + QLatin1Char('=') + b->text();
    return out;
}

// A window of the method with a computed study; the letters' face comes from
// the run folder, as the program has it.
QWidget *computedStudy(Sandbox &sandbox, Method method)
{
    setProgramFolder(runFolder());
    if (method == Method::Albam) {
        AlbamStudyWindow *w = openAlbamWindow(sandbox);
        computeNumbers(w, {QStringLiteral("DURAND"), QStringLiteral("Léa"), QStringLiteral("07"),
                           QStringLiteral("03"), QStringLiteral("1985")});
        click(w, QStringLiteral("Command2"));
        sandbox.dialogs.clear();
        return w;
    }
    ModernStudyWindow *w = openModernWindow(sandbox);
    enterStudy(w, QStringLiteral("DUPONT"), QStringLiteral("Marie"), QStringLiteral("14"), QStringLiteral("07"),
               QStringLiteral("1985"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12"),
               QStringLiteral("Paris"));
    click(w, QStringLiteral("Command3"));
    click(w, QStringLiteral("Command5"));
    sandbox.dialogs.clear();
    return w;
}

void print(QWidget *w)
{
    QAction *menu = w->findChild<QAction *>(QStringLiteral("fmnuprint"));
    QVERIFY(menu);
    QCOMPARE(menu->text(), QStringLiteral("Im&primer"));
    menu->trigger();
    settle();
}

// Checks that the PDF page carries the sheet's texts, word by word in drawing
// order, each text's first word where the sheet puts it.
void compareWithSheet(const QString &file, const printing::Sheet &sheet, const QPageLayout &layout)
{
    const QPointF origin = layout.paintRect(QPageLayout::Point).topLeft();
    const QList<Word> words = pdfWords(file);
    int at = 0;
    for (const printing::SheetItem &item : sheet) {
        if (item.kind != printing::SheetItem::Text)
            continue;
        const QStringList expected = item.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 0; i < expected.size(); ++i, ++at) {
            const QByteArray where = printing::describe(item).toUtf8();
            QVERIFY2(at < words.size(), where.constData());
            // The letters' face draws each key letter; the file names it by a key letter of either case.
            QVERIFY2(words[at].text.compare(expected[i], Qt::CaseInsensitive) == 0,
                     (where + " read " + words[at].text.toUtf8()).constData());
            if (i == 0) {
                const QPointF twips = (words[at].topLeft - origin) * 20;
                QVERIFY2(qAbs(twips.x() - item.x) <= 10 && qAbs(twips.y() - item.y) <= 10,
                         (where + QStringLiteral(" found at (%1, %2)").arg(twips.x()).arg(twips.y()).toUtf8())
                             .constData());
            }
        }
    }
    QCOMPARE(at, words.size()); // nothing more, nothing twice
}

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT
private slots:
    void printsTheSheetOnOnePortraitPage_data();
    void printsTheSheetOnOnePortraitPage();
    void guardRefusesUncomputedLetters_data();
    void guardRefusesUncomputedLetters();
    void cancelPrintsNothing_data();
    void cancelPrintsNothing();
    void failingDialogIsReported_data();
    void failingDialogIsReported();
    void firstFailureIsRetriedIntoAFreshDocument_data();
    void firstFailureIsRetriedIntoAFreshDocument();
    void secondFailureLeavesNoPage_data();
    void secondFailureLeavesNoPage();
    void nonFinitePositionIsAFailure();
    void fullDiskKeepsTheOlderFile_data();
    void fullDiskKeepsTheOlderFile();
    void printedFileKeepsTheModeItReplaces_data();
    void printedFileKeepsTheModeItReplaces();
    void printedFileKeepsTheAccessListItReplaces_data();
    void printedFileKeepsTheAccessListItReplaces();
    void accessWithoutAListKeepsTheGroupOut_data();
    void accessWithoutAListKeepsTheGroupOut();
    void stalePartialFilesAreRemoved_data();
    void stalePartialFilesAreRemoved();
    void aPrintInProgressIsNotTakenForStale();
    void damagedPdfIsNotWhole_data();
    void damagedPdfIsNotWhole();
    void fileThatMayNotBeReplacedIsTold_data();
    void fileThatMayNotBeReplacedIsTold();
    void realDialogPrintsToAPdfFile();
    void realDialogProposesAFileNamedAfterTheStudy();
};

namespace {
void methodRows()
{
    QTest::addColumn<int>("method");
    QTest::newRow("ALBAM") << int(Method::Albam);
    QTest::newRow("modern") << int(Method::Modern);
}
} // namespace

void PrintCommandTest::printsTheSheetOnOnePortraitPage_data()
{
    methodRows();
}

void PrintCommandTest::printsTheSheetOnOnePortraitPage()
{
    QVERIFY2(missingPdfTool().isEmpty(), qPrintable(missingPdfTool()));
    QFETCH(int, method);
    Sandbox sandbox;
    QWidget *w = computedStudy(sandbox, Method(method));
    const QStringList boxesBefore = allBoxes(w);
    const QString file = sandbox.file(QStringLiteral("étude.pdf"));
    // Whatever the user picked, the sheet is laid out for a portrait page.
    sandbox.printer.queueConfirm(file, QPageLayout::Landscape);
    print(w);

    QVERIFY(sandbox.dialogs.entries.isEmpty());
    QCOMPARE(sandbox.printer.dialogsShown, 1);
    QCOMPARE(sandbox.printer.documentsBegun, 1);
    QCOMPARE(sandbox.printer.documentsEnded, 1);
    QCOMPARE(printedFiles(sandbox.path()), QStringList({QStringLiteral("étude.pdf")}));
    QCOMPARE(pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));
    // The job goes by the study's name: first name, two blanks, family name.
    QCOMPARE(pdfInfo(file, QStringLiteral("Title")), Method(method) == Method::Albam
                                                         ? QStringLiteral("ORVANDEL - Léa  DURAND")
                                                         : QStringLiteral("ORVANDEL - Marie  DUPONT"));
    const QStringList size = pdfInfo(file, QStringLiteral("Page size")).split(QLatin1Char(' '));
    QVERIFY2(size.size() > 2 && size[0].toDouble() < size[2].toDouble(), qPrintable(size.join(' ')));
    QVERIFY(pdfFonts(file).contains(QStringLiteral("Olva yes")));
    QCOMPARE(allBoxes(w), boxesBefore);

    // The page against the sheet built from the window's boxes with its own measures.
    const study::StudyTexts texts = windowTexts(w, Method(method));
    printing::Sheet sheet;
    QVERIFY(printing::buildSheet(descriptor(Method(method)), texts, printing::windowTextMeasure(w->font()), &sheet));
    compareWithSheet(file, sheet, sandbox.printer.lastLayout);

    // A few places read straight off the page.
    const QPointF origin = sandbox.printer.lastLayout.paintRect(QPageLayout::Point).topLeft();
    const QList<Word> words = pdfWords(file);
    const auto twipsOf = [&](int i) { return (words[i].topLeft - origin) * 20; };
    const auto near = [](QPointF a, QPointF b) { return qAbs(a.x() - b.x()) <= 10 && qAbs(a.y() - b.y()) <= 10; };
    QCOMPARE(words[0].text, QStringLiteral("ARQUELINE"));
    QVERIFY(near(twipsOf(0), {1700, 400}));
    int canal = 0;
    for (const Word &word : words)
        canal += word.text == QLatin1String("Canal");
    QCOMPARE(canal, 44);
    // The last item: matter-tree channel 22, ALBAM node 10 then 9, modern node 10 then 7.
    const QString last = texts.matterLetters[9];
    const QString before = texts.matterLetters[Method(method) == Method::Albam ? 8 : 6];
    QCOMPARE(words.last().text.toLower(), before);
    QCOMPARE(words[words.size() - 2].text.toLower(), last);
    QVERIFY(near(twipsOf(words.size() - 2), {9850, 13780}));
}

void PrintCommandTest::guardRefusesUncomputedLetters_data()
{
    methodRows();
}

void PrintCommandTest::guardRefusesUncomputedLetters()
{
    QFETCH(int, method);
    Sandbox sandbox;
    QWidget *w = computedStudy(sandbox, Method(method));
    // Every other letter is there; only the first sphere's is tested.
    w->findChild<TextBox *>(QStringLiteral("txtorv1"))->setText(QString());
    w->findChild<TextBox *>(QStringLiteral("txtjour"))->setFocus();
    settle();
    sandbox.printer.queueConfirm(sandbox.file(QStringLiteral("refusé.pdf")));
    print(w);
    QCOMPARE(dialogRecord(sandbox.dialogs),
             QStringList({QStringLiteral("beep"),
                          box(48, QStringLiteral("INFORMATION"),
                              QStringLiteral("Vous devez calculer les Orvandel avant de pouvoir enimprimer l'étude!"))}));
    QCOMPARE(focusName(w), QStringLiteral("txtnom"));
    QCOMPARE(sandbox.printer.dialogsShown, 0);
    QVERIFY(printedFiles(sandbox.path()).isEmpty());

    // A blank is a letter as far as the guard goes.
    sandbox.dialogs.clear();
    w->findChild<TextBox *>(QStringLiteral("txtorv1"))->setText(QStringLiteral(" "));
    print(w);
    QVERIFY(sandbox.dialogs.entries.isEmpty());
    QCOMPARE(sandbox.printer.dialogsShown, 1);
    QCOMPARE(printedFiles(sandbox.path()), QStringList({QStringLiteral("refusé.pdf")}));
}

void PrintCommandTest::cancelPrintsNothing_data()
{
    methodRows();
}

void PrintCommandTest::cancelPrintsNothing()
{
    QFETCH(int, method);
    Sandbox sandbox;
    QWidget *w = computedStudy(sandbox, Method(method));
    const QStringList boxesBefore = allBoxes(w);
    w->findChild<TextBox *>(QStringLiteral("txtan"))->setFocus();
    settle();
    sandbox.printer.queueCancel();
    print(w);
    QCOMPARE(dialogRecord(sandbox.dialogs),
             QStringList({box(48, QStringLiteral("ANNULATION"), QStringLiteral("Vous avez annulé l'impression!"))}));
    QCOMPARE(sandbox.printer.documentsBegun, 0);
    QVERIFY(printedFiles(sandbox.path()).isEmpty());
    QCOMPARE(focusName(w), QStringLiteral("txtan"));
    QCOMPARE(allBoxes(w), boxesBefore);

    // The command runs again at once.
    sandbox.dialogs.clear();
    sandbox.printer.queueConfirm(sandbox.file(QStringLiteral("ensuite.pdf")));
    print(w);
    QVERIFY(sandbox.dialogs.entries.isEmpty());
    QCOMPARE(printedFiles(sandbox.path()), QStringList({QStringLiteral("ensuite.pdf")}));
}

void PrintCommandTest::failingDialogIsReported_data()
{
    methodRows();
}

void PrintCommandTest::failingDialogIsReported()
{
    QFETCH(int, method);
    Sandbox sandbox;
    QWidget *w = computedStudy(sandbox, Method(method));
    sandbox.printer.queueFailure();
    print(w);
    QCOMPARE(dialogRecord(sandbox.dialogs),
             QStringList({box(48, PrintTitle,
                              QStringLiteral("Le choix de l'imprimante a échoué. L'étude n'a pas été imprimée."))}));
    QCOMPARE(sandbox.printer.documentsBegun, 0);
    QVERIFY(printedFiles(sandbox.path()).isEmpty());
    QVERIFY(!sandbox.ended);
}

void PrintCommandTest::firstFailureIsRetriedIntoAFreshDocument_data()
{
    methodRows();
}

void PrintCommandTest::firstFailureIsRetriedIntoAFreshDocument()
{
    QVERIFY2(missingPdfTool().isEmpty(), qPrintable(missingPdfTool()));
    QFETCH(int, method);
    Sandbox sandbox;
    QWidget *w = computedStudy(sandbox, Method(method));
    const QString file = sandbox.file(QStringLiteral("reprise.pdf"));
    sandbox.printer.queueConfirm(file);
    sandbox.printer.failingDocuments = 1;
    print(w);

    // Nothing tells the user; the sheet went out whole, once.
    QVERIFY(sandbox.dialogs.entries.isEmpty());
    QCOMPARE(sandbox.printer.dialogsShown, 1);
    QCOMPARE(sandbox.printer.documentsBegun, 2);
    QCOMPARE(sandbox.printer.documentsEnded, 1);
    QCOMPARE(printedFiles(sandbox.path()), QStringList({QStringLiteral("reprise.pdf")}));
    QCOMPARE(pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));
    printing::Sheet sheet;
    QVERIFY(printing::buildSheet(descriptor(Method(method)), windowTexts(w, Method(method)),
                                 printing::windowTextMeasure(w->font()), &sheet));
    compareWithSheet(file, sheet, sandbox.printer.lastLayout);
}

void PrintCommandTest::secondFailureLeavesNoPage_data()
{
    methodRows();
}

void PrintCommandTest::secondFailureLeavesNoPage()
{
    QFETCH(int, method);
    Sandbox sandbox;
    QWidget *w = computedStudy(sandbox, Method(method));
    const QStringList boxesBefore = allBoxes(w);
    // A file of that name from before stays as it was.
    const QString file = sandbox.file(QStringLiteral("ancienne.pdf"));
    QVERIFY(writeBytes(file, "older"));
    sandbox.printer.queueConfirm(file);
    sandbox.printer.failingDocuments = 2;
    print(w);

    QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({box(48, PrintTitle, SheetFailedText)}));
    QCOMPARE(sandbox.printer.documentsBegun, 2);
    QCOMPARE(sandbox.printer.documentsEnded, 0);
    QCOMPARE(printedFiles(sandbox.path()), QStringList({QStringLiteral("ancienne.pdf")}));
    QCOMPARE(readBytes(file), QByteArray("older"));
    QVERIFY(!sandbox.ended);
    QVERIFY(w->isVisible());
    QCOMPARE(allBoxes(w), boxesBefore);
}

void PrintCommandTest::nonFinitePositionIsAFailure()
{
    QVERIFY2(missingPdfTool().isEmpty(), qPrintable(missingPdfTool()));
    Sandbox sandbox;
    setProgramFolder(runFolder());
    const study::StudyTexts texts = sampleTexts();
    const printing::TextMeasure window = printing::windowTextMeasure(windowFont());
    int measures = 0;
    const printing::TextMeasure nanOnce = [&](const QString &text) {
        return measures++ == 0 ? QSizeF(std::numeric_limits<double>::quiet_NaN(), 195) : window(text);
    };
    const printing::TextMeasure nanAlways = [](const QString &) {
        return QSizeF(std::numeric_limits<double>::quiet_NaN(), 195);
    };

    // The first sheet fails before it reaches the printer; the second is printed.
    const QString once = sandbox.file(QStringLiteral("une.pdf"));
    sandbox.printer.queueConfirm(once);
    QCOMPARE(int(printing::printStudySheet(albam::method(), texts, nanOnce, nullptr)),
             int(printing::PrintOutcome::Printed));
    QVERIFY(sandbox.dialogs.entries.isEmpty());
    QCOMPARE(sandbox.printer.documentsBegun, 1);
    QCOMPARE(pdfInfo(once, QStringLiteral("Pages")), QStringLiteral("1"));

    sandbox.printer.queueConfirm(sandbox.file(QStringLiteral("jamais.pdf")));
    QCOMPARE(int(printing::printStudySheet(modern::method(), texts, nanAlways, nullptr)),
             int(printing::PrintOutcome::Failed));
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, PrintTitle);
    QCOMPARE(sandbox.printer.documentsBegun, 1);
    QCOMPARE(printedFiles(sandbox.path()), QStringList({QStringLiteral("une.pdf")}));
}

void PrintCommandTest::fullDiskKeepsTheOlderFile_data()
{
    // A PDF that an earlier print left under that name, or none; the room
    // left on the disk, less than the sheet takes (some 23 KB); -1: bytes to
    // spare but no new file can be made.
    QTest::addColumn<QByteArray>("older");
    QTest::addColumn<int>("leftKilobytes");
    const QByteArray pdf("%PDF-1.4 older\n%%EOF\n");
    QTest::newRow("older PDF kept") << pdf << 0;
    QTest::newRow("no file left") << QByteArray() << 0;
    for (int left : {4, 8, 12, 16})
        QTest::addRow("%d KB left, older PDF kept", left) << pdf << left;
    QTest::newRow("8 KB left, no file left") << QByteArray() << 8;
    QTest::newRow("no free file entry, older PDF kept") << pdf << -1;
    QTest::newRow("no free file entry, no file left") << QByteArray() << -1;
}

void PrintCommandTest::fullDiskKeepsTheOlderFile()
{
    QFETCH(QByteArray, older);
    QFETCH(int, leftKilobytes);
    Sandbox sandbox;
    QWidget *w = computedStudy(sandbox, Method::Albam);
    SmallDisk disk(256, 64);
    if (!disk.mounted())
        QSKIP("a small filesystem cannot be mounted here");
    const QString folder = disk.path();
    const QString file = folder + QStringLiteral("/étude.pdf");
    if (!older.isEmpty())
        QVERIFY(writeBytes(file, older));
    QVERIFY(leftKilobytes < 0 ? disk.fillFiles() : disk.fill(leftKilobytes));

    sandbox.printer.queueConfirm(file);
    print(w);

    // The engine reports no error; the file written is found wanting, twice
    // (a partial file that cannot be made, at once).
    QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({box(48, PrintTitle, DiskFullText.arg(file))}));
    QCOMPARE(sandbox.printer.documentsBegun, leftKilobytes < 0 ? 0 : 2);
    QCOMPARE(printedFiles(folder), older.isEmpty() ? QStringList() : QStringList({QStringLiteral("étude.pdf")}));
    QCOMPARE(readBytes(file), older);
    QVERIFY(!sandbox.ended);
}

void PrintCommandTest::printedFileKeepsTheModeItReplaces_data()
{
    // The mode of the file printed over (none: a new file), the user's umask,
    // and the mode of the file printed.
    QTest::addColumn<int>("older");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("mode");
    QTest::newRow("over a file of mode 600") << 0600 << 022 << QStringLiteral("600");
    QTest::newRow("over a file of mode 644") << 0644 << 022 << QStringLiteral("644");
    QTest::newRow("over a file of mode 640") << 0640 << 022 << QStringLiteral("640");
    QTest::newRow("over a file of mode 664, umask 077") << 0664 << 077 << QStringLiteral("664");
    QTest::newRow("new file, umask 077") << -1 << 077 << QStringLiteral("600");
    QTest::newRow("new file, umask 022") << -1 << 022 << QStringLiteral("644");
}

void PrintCommandTest::printedFileKeepsTheModeItReplaces()
{
    QFETCH(int, older);
    QFETCH(int, mask);
    QFETCH(QString, mode);
    Sandbox sandbox;
    const QString file = sandbox.file(QStringLiteral("droits.pdf"));
    if (older >= 0) {
        QVERIFY(writeBytes(file, "older"));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(older)), 0);
    }
    const mode_t previous = ::umask(mode_t(mask));
    const auto restore = qScopeGuard([previous] { ::umask(previous); });
    // No other user may open the partial file while the sheet is written into it.
    QStringList partialModes;
    sandbox.printer.whileDrawing = [&] {
        for (const QString &name : printedFiles(sandbox.path())) {
            if (name.startsWith(QStringLiteral(".orvandel-")))
                partialModes << modeOf(sandbox.file(name));
        }
    };

    QCOMPARE(int(printSample(sandbox.printer, file)), int(printing::PrintOutcome::Printed));
    QCOMPARE(partialModes, QStringList({QStringLiteral("600")}));
    QVERIFY(printing::isWholePdf(readBytes(file)));
    QCOMPARE(modeOf(file), mode);
}

void PrintCommandTest::printedFileKeepsTheAccessListItReplaces_data()
{
    // The list of the file printed over, as setfacl -m takes it, over mode
    // 600 (none: a new file); the list of the folder it is printed into; the
    // user's umask.
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("mask");
    QTest::newRow("a named user may read") << QStringLiteral("u:nobody:r") << QString() << 022;
    QTest::newRow("a named group may read and write, not the file's group")
        << QStringLiteral("g:nogroup:rw,g::-") << QString() << 022;
    QTest::newRow("the group may read, a named user may write")
        << QStringLiteral("g::r,u:nobody:rw") << QString() << 077;
    QTest::newRow("new file, a folder with a default list") << QString() << QStringLiteral("d:u:nobody:r") << 022;
    QTest::newRow("new file, a default list with execute rights, umask 077")
        << QString() << QStringLiteral("d:u:nobody:rwx,d:g::rx,d:o:rx") << 077;
}

// The file printed keeps who may read and write it, as the file it replaces
// had it; a new one gets what a file the user makes there gets.
void PrintCommandTest::printedFileKeepsTheAccessListItReplaces()
{
    QVERIFY2(missingAclTool().isEmpty(), qPrintable(missingAclTool()));
    QFETCH(QString, older);
    QFETCH(QString, folder);
    QFETCH(int, mask);
    Sandbox sandbox;
    const QString place = sandbox.file(QStringLiteral("partagé"));
    QVERIFY(QDir().mkpath(place));
    if (!folder.isEmpty())
        QVERIFY(setAcl(place, folder));
    const QString file = place + QStringLiteral("/droits.pdf");
    const mode_t previous = ::umask(mode_t(mask));
    const auto restore = qScopeGuard([previous] { ::umask(previous); });
    QString expected;
    if (older.isEmpty()) {
        // A file the user makes in that folder.
        const QString made = place + QStringLiteral("/fait.pdf");
        QVERIFY(writeBytes(made, "made"));
        expected = aclOf(made);
        QVERIFY(QFile::remove(made));
    } else {
        QVERIFY(writeBytes(file, "older"));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0600), 0);
        QVERIFY(setAcl(file, older));
        expected = aclOf(file);
    }
    QVERIFY2(expected.contains(QStringLiteral("user:nobody:")) || expected.contains(QStringLiteral("group:nogroup:")),
             qPrintable(expected));

    QCOMPARE(int(printSample(sandbox.printer, file)), int(printing::PrintOutcome::Printed));
    QVERIFY(printing::isWholePdf(readBytes(file)));
    QCOMPARE(aclOf(file), expected);
}

void PrintCommandTest::accessWithoutAListKeepsTheGroupOut_data()
{
    // The list of the file replaced, as setfacl -m takes it, over its mode;
    // the mode the file that replaces it gets where it can have no list.
    QTest::addColumn<int>("older");
    QTest::addColumn<QString>("acl");
    QTest::addColumn<QString>("mode");
    QTest::newRow("a named user may read, mode 600") << 0600 << QStringLiteral("u:nobody:r") << QStringLiteral("600");
    QTest::newRow("the group may read, a named user may write")
        << 0640 << QStringLiteral("u:nobody:rw") << QStringLiteral("640");
    QTest::newRow("the group may not read, a named group may")
        << 0664 << QStringLiteral("g::-,g:nogroup:r") << QStringLiteral("604");
    QTest::newRow("the group's rights within the mask")
        << 0660 << QStringLiteral("g::rw,u:nobody:r,m::r") << QStringLiteral("640");
    QTest::newRow("no list") << 0754 << QString() << QStringLiteral("754");
}

// Where the file system of the new file keeps no list, the group of the file
// never gains what the group entry of the file it replaces did not grant.
void PrintCommandTest::accessWithoutAListKeepsTheGroupOut()
{
    QVERIFY2(missingAclTool().isEmpty(), qPrintable(missingAclTool()));
    QFETCH(int, older);
    QFETCH(QString, acl);
    QFETCH(QString, mode);
    Sandbox sandbox;
    const QString replaced = sandbox.file(QStringLiteral("remplacé.pdf"));
    QVERIFY(writeBytes(replaced, "older"));
    QCOMPARE(::chmod(QFile::encodeName(replaced).constData(), mode_t(older)), 0);
    if (!acl.isEmpty())
        QVERIFY(setAcl(replaced, acl));
    SmallDisk disk{SmallDisk::WithoutAccessLists()};
    if (!disk.mounted())
        QSKIP("a filesystem without access lists cannot be mounted here");
    const QString written = disk.path() + QStringLiteral("/écrit.pdf");
    const int fd = ::open(QFile::encodeName(written).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    const auto close = qScopeGuard([fd] { ::close(fd); });
    QVERIFY(!setAcl(written, QStringLiteral("u:nobody:r")));

    QVERIFY(printing::takeAccessOf(replaced, fd));
    QCOMPARE(modeOf(written), mode);
}

namespace {
// What stands under a partial file's name: a file, a file that a print in
// progress holds locked, a symbolic link to a file elsewhere, or a folder.
enum Kind { File, Held, Link, Folder };
} // namespace

void PrintCommandTest::stalePartialFilesAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("kept");
    QTest::newRow("left by a killed print") << QStringLiteral(".orvandel-Ab12Cd.pdf") << int(File) << false;
    QTest::newRow("left by a killed print, digits") << QStringLiteral(".orvandel-907163.pdf") << int(File) << false;
    QTest::newRow("held by a print in progress") << QStringLiteral(".orvandel-EnCour.pdf") << int(Held) << true;
    QTest::newRow("symbolic link") << QStringLiteral(".orvandel-LienXY.pdf") << int(Link) << true;
    QTest::newRow("folder") << QStringLiteral(".orvandel-Dossie.pdf") << int(Folder) << true;
    QTest::newRow("three letters") << QStringLiteral(".orvandel-abc.pdf") << int(File) << true;
    QTest::newRow("seven letters") << QStringLiteral(".orvandel-ABCDEFG.pdf") << int(File) << true;
    QTest::newRow("not hidden") << QStringLiteral("orvandel-ABCDEF.pdf") << int(File) << true;
    QTest::newRow("accented letter") << QStringLiteral(".orvandel-ABCDÉF.pdf") << int(File) << true;
    QTest::newRow("other extension") << QStringLiteral(".orvandel-ABCDEF.pdf~") << int(File) << true;
}

void PrintCommandTest::stalePartialFilesAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(bool, kept);
    Sandbox sandbox;
    const QString folder = sandbox.file(QStringLiteral("études"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + name;
    const QString linked = sandbox.file(QStringLiteral("ailleurs.pdf"));
    QVERIFY(writeBytes(linked, "elsewhere"));
    int held = -1;
    const auto release = qScopeGuard([&held] {
        if (held >= 0)
            ::close(held);
    });
    switch (Kind(kind)) {
    case File:
        QVERIFY(writeBytes(path, "partial"));
        break;
    case Held:
        QVERIFY(writeBytes(path, "partial"));
        held = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        break;
    case Link:
        QVERIFY(QFile::link(linked, path));
        break;
    case Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    }

    const QString file = folder + QStringLiteral("/étude.pdf");
    QCOMPARE(int(printSample(sandbox.printer, file)), int(printing::PrintOutcome::Printed));
    QVERIFY(printing::isWholePdf(readBytes(file)));
    QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), kept);
    if (kept && kind != Folder)
        QCOMPARE(readBytes(path), Kind(kind) == Link ? QByteArray("elsewhere") : QByteArray("partial"));
    QCOMPARE(readBytes(linked), QByteArray("elsewhere"));
    // Nothing else is left beside the sheet.
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList expected = {QStringLiteral("étude.pdf")};
    if (kept)
        expected.append(name);
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
}

void PrintCommandTest::aPrintInProgressIsNotTakenForStale()
{
    Sandbox sandbox;
    // Another copy of the program starts a print to the same folder while
    // this one draws its sheet.
    QStringList whileDrawing;
    sandbox.printer.whileDrawing = [&] {
        printing::removeStalePartialPdfs(sandbox.path());
        whileDrawing = printedFiles(sandbox.path());
    };
    const QString file = sandbox.file(QStringLiteral("étude.pdf"));
    QCOMPARE(int(printSample(sandbox.printer, file)), int(printing::PrintOutcome::Printed));

    QCOMPARE(whileDrawing.size(), 1);
    QVERIFY2(whileDrawing[0].startsWith(QStringLiteral(".orvandel-")), qPrintable(whileDrawing[0]));
    QCOMPARE(sandbox.printer.documentsBegun, 1);
    QVERIFY(printing::isWholePdf(readBytes(file)));
    QCOMPARE(printedFiles(sandbox.path()), QStringList({QStringLiteral("étude.pdf")}));
}

void PrintCommandTest::damagedPdfIsNotWhole_data()
{
    // The bytes a failed write lost: from where (counted from the end when
    // negative) and how many (all that follow when past the end).
    QTest::addColumn<int>("lostFrom");
    QTest::addColumn<int>("lostBytes");
    QTest::addColumn<bool>("whole");
    const int rest = std::numeric_limits<int>::max();
    QTest::newRow("as written") << 0 << 0 << true;
    QTest::newRow("empty") << 0 << rest << false;
    QTest::newRow("cut in the middle") << 8192 << rest << false;
    QTest::newRow("end-of-file marker lost") << -6 << 6 << false;
    QTest::newRow("block lost before the cross-references") << 4096 << 512 << false;
    QTest::newRow("block lost in the cross-references") << -600 << 512 << false;
}

void PrintCommandTest::damagedPdfIsNotWhole()
{
    QFETCH(int, lostFrom);
    QFETCH(int, lostBytes);
    QFETCH(bool, whole);
    Sandbox sandbox;
    const QString file = sandbox.file(QStringLiteral("entière.pdf"));
    QCOMPARE(int(printSample(sandbox.printer, file)), int(printing::PrintOutcome::Printed));
    QByteArray pdf = readBytes(file);
    QVERIFY(pdf.size() > 10000);
    pdf.remove(lostFrom < 0 ? pdf.size() + lostFrom : lostFrom, lostBytes);
    QCOMPARE(printing::isWholePdf(pdf), whole);
}

void PrintCommandTest::fileThatMayNotBeReplacedIsTold_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("text");
    QTest::newRow("read-only file")
        << false << QStringLiteral("Le fichier « %1 » est en lecture seule : il n'a pas été remplacé. "
                                   "L'étude n'a pas été imprimée.");
    QTest::newRow("folder") << true
                            << QStringLiteral("« %1 » est un dossier, pas un fichier : indiquez le nom du fichier "
                                              "PDF à écrire. L'étude n'a pas été imprimée.");
}

void PrintCommandTest::fileThatMayNotBeReplacedIsTold()
{
    QFETCH(bool, folder);
    QFETCH(QString, text);
    Sandbox sandbox;
    QWidget *w = computedStudy(sandbox, Method::Modern);
    const QString target = sandbox.file(QStringLiteral("protégé.pdf"));
    if (folder) {
        QVERIFY(QDir().mkpath(target));
    } else {
        // Read-only by its permission bits, which the superuser's own writes ignore.
        QVERIFY(writeBytes(target, "older"));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther));
    }
    sandbox.printer.queueConfirm(target);
    print(w);

    QCOMPARE(dialogRecord(sandbox.dialogs), QStringList({box(48, PrintTitle, text.arg(target))}));
    QCOMPARE(sandbox.printer.documentsBegun, 0);
    QCOMPARE(printedFiles(sandbox.path()), folder ? QStringList() : QStringList({QStringLiteral("protégé.pdf")}));
    if (folder)
        QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    else
        QCOMPARE(readBytes(target), QByteArray("older"));
}

void PrintCommandTest::realDialogPrintsToAPdfFile()
{
    QVERIFY2(missingPdfTool().isEmpty(), qPrintable(missingPdfTool()));
    Sandbox sandbox;
    QWidget *w = computedStudy(sandbox, Method::Albam);
    const RealService<PrinterService> printDialog; // Qt's own
    const QString file = sandbox.file(QStringLiteral("dialogue.pdf"));
    QStringList offered;
    bool accept = true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        offered.clear();
        for (int i = 0; printers && i < printers->count(); ++i)
            offered << printers->itemText(i);
        if (!accept) {
            dialog->reject();
            return;
        }
        // Printing to a file is offered even with no printer at all: the last choice.
        printers->setCurrentIndex(printers->count() - 1);
        dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(file);
        dialog->accept();
    });
    poll.start(50);
    print(w);
    QVERIFY2(offered.contains(QStringLiteral("Print to File (PDF)")), qPrintable(offered.join(QLatin1Char('|'))));
    QVERIFY(sandbox.dialogs.entries.isEmpty());
    QCOMPARE(pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));

    accept = false;
    print(w);
    poll.stop();
    QCOMPARE(dialogRecord(sandbox.dialogs),
             QStringList({box(48, QStringLiteral("ANNULATION"), QStringLiteral("Vous avez annulé l'impression!"))}));
    QCOMPARE(printedFiles(sandbox.path()), QStringList({QStringLiteral("dialogue.pdf")}));
}

void PrintCommandTest::realDialogProposesAFileNamedAfterTheStudy()
{
    QVERIFY2(missingPdfTool().isEmpty(), qPrintable(missingPdfTool()));
    Sandbox sandbox;
    QWidget *w = computedStudy(sandbox, Method::Albam);
    const RealService<PrinterService> printDialog; // Qt's own
    // The user's folder, where the file is proposed, is the sandbox here.
    const QByteArray home = qgetenv("HOME");
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", home); });
    qputenv("HOME", QFile::encodeName(sandbox.path()));
    QString proposed;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        proposed = dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->text();
        // Printing to a file, under the name proposed.
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->count() - 1);
        dialog->accept();
    });
    poll.start(50);
    print(w);
    poll.stop();

    const QString file = sandbox.file(QStringLiteral("ORVANDEL - Léa  DURAND.pdf"));
    QCOMPARE(proposed, file);
    QVERIFY(sandbox.dialogs.entries.isEmpty());
    QCOMPARE(pdfInfo(file, QStringLiteral("Title")), QStringLiteral("ORVANDEL - Léa  DURAND"));
    QCOMPARE(pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));
}

QTEST_MAIN(PrintCommandTest)
#include "tst_print_command.moc"
