/*
 * Checks the program's fonts, pictures and help viewer against the files that ship in the test run
 * folder and the faces installed on the system. Slots that need files make a test::Sandbox, copy
 * the shipped files into it, then call the platform functions and inspect what comes back:
 * families known to the font database, glyph indexes and outlines, pixmap sizes and pixels, the
 * help window, and the message boxes the sandbox records. Each data-driven slot takes its rows
 * from the _data slot of the same name.
 */
#include "TestSupport.h"
#include "methods/shared/StudyRules.h"
#include "platform/Fonts.h"
#include "platform/HelpViewer.h"
#include "platform/Pictures.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QTextBrowser>
#include <QtTest>

using namespace orv;

namespace {

// The installed font whose Hebrew glyphs the Olva face must reproduce; the glyph test needs this
// file to exist on the test machine.
const QString CulmusSource = QStringLiteral("/usr/share/fonts/truetype/culmus/FrankRuehlCLM-Medium.ttf");

// The Hebrew letters of the values 1..22, non-final forms, written out here
// apart from the font script so that a slip in either shows.
const char16_t HebrewLetters[22] = {0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7,
                                    0x05D8, 0x05D9, 0x05DB, 0x05DC, 0x05DE, 0x05E0, 0x05E1, 0x05E2,
                                    0x05E4, 0x05E6, 0x05E7, 0x05E8, 0x05E9, 0x05EA};

// The shipped Olva face under the run folder; tests read it there directly or copy it into a
// sandbox's program/fonts folder.
QString olvaFile()
{
    return test::runFolder() + QStringLiteral("/fonts/Olva.ttf");
}

// Glyph index the font gives a single character, or 0 when the string maps to no glyph or to
// several, so callers can treat 0 as absent.
quint32 glyphOf(const QRawFont &font, QChar c)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(c));
    return glyphs.size() == 1 ? glyphs.first() : 0;
}

} // namespace

class FontsPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void registerOlvaMakesTheFaceKnown();
    void olvaDrawsTheHebrewLetterOfEachKeyLetter();
    void designFacesResolveToInstalledFaces_data();
    void designFacesResolveToInstalledFaces();
    void picturesHaveTheirSizes_data();
    void picturesHaveTheirSizes();
    void crimsonFrameIsHollow();
    void candelabrumLiesFaintlyOnTheParchment();
    void iconFilesLoadBack_data();
    void iconFilesLoadBack();
    void helpViewerShowsAFileInOneWindow();
    void helpViewerReportsAMissingFile();
};

// Before the face is copied into the sandbox's program folder, registration must add nothing;
// after the copy, both the database and a resolved design font must report Olva. The skip stops a
// system-wide install from making the first check prove nothing.
void FontsPicturesTest::registerOlvaMakesTheFaceKnown()
{
    if (QFontDatabase::families().contains(QStringLiteral("Olva")))
        QSKIP("Olva is installed on this system, so registering it changes nothing");
    test::Sandbox box;
    registerOlva(); // no font in the program folder yet: nothing happens
    QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Olva")));

    // registerOlva is expected to find the face under program/fonts inside the sandbox folder.
    QVERIFY(QDir(box.path()).mkpath(QStringLiteral("program/fonts")));
    QVERIFY(QFile::copy(olvaFile(), box.file(QStringLiteral("program/fonts/Olva.ttf"))));
    registerOlva();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Olva")));
    // QFontInfo reports the face actually matched rather than the name asked for, so this shows
    // the font system picked Olva.
    QCOMPARE(QFontInfo(designFont(QStringLiteral("Olva"), 14.25)).family(), QStringLiteral("Olva"));
}

void FontsPicturesTest::olvaDrawsTheHebrewLetterOfEachKeyLetter()
{
    QVERIFY2(QFile::exists(olvaFile()), qPrintable(olvaFile()));
    const QRawFont olva(olvaFile(), 48);
    const QRawFont source(CulmusSource, 48);
    QVERIFY(olva.isValid());
    QVERIFY(source.isValid());
    QCOMPARE(olva.familyName(), QStringLiteral("Olva"));
    // Index i stands for value i + 1: i = 0 pairs the first key letter with value 1 and the first
    // entry of HebrewLetters.
    for (int i = 0; i < 22; ++i) {
        const QChar key = study::HebrewLetterKey[size_t(i)];
        const quint32 hebrew = glyphOf(source, QChar(HebrewLetters[i]));
        // Without this check, a glyph missing from the source font would give 0, and a glyph
        // missing from Olva would also give 0 and pass the equality below.
        QVERIFY(hebrew != 0);
        const QByteArray where = QStringLiteral("key %1 (value %2)").arg(key).arg(i + 1).toUtf8();
        QVERIFY2(glyphOf(olva, key) == hebrew, where.constData());
        // Upper-case key letters must reach the same Hebrew glyph as lower-case ones.
        QVERIFY2(glyphOf(olva, key.toUpper()) == hebrew, where.constData());
        // Equal indexes could still be different drawings, so the 48-pixel outlines are compared
        // too.
        QVERIFY2(olva.pathForGlyph(glyphOf(olva, key)) == source.pathForGlyph(hebrew), where.constData());
    }
}

void FontsPicturesTest::designFacesResolveToInstalledFaces_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("expected");
    QTest::newRow("labels") << "Times New Roman" << "Liberation Serif";
    QTest::newRow("default") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("numbers and headings") << "Freehand471 BT" << "Z003";
}

void FontsPicturesTest::designFacesResolveToInstalledFaces()
{
    QFETCH(QString, design);
    QFETCH(QString, expected);
    // The substitutes are installed first so that the lookup below can resolve a design face to an
    // installed one.
    installFontSubstitutes();
    const QString family = QFontInfo(designFont(design, 12, true)).family();
    // The resolved name must be a family actually installed, not just a name the lookup returned.
    QVERIFY(QFontDatabase::families().contains(family));
    // A face that two foundries provide is named with its foundry: "Z003 [urw]".
    QCOMPARE(family.section(QStringLiteral(" ["), 0, 0), expected);
}

void FontsPicturesTest::picturesHaveTheirSizes_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("home screen") << Pictures::homeScreen() << QSize(520, 420);
    QTest::newRow("about box") << Pictures::aboutPicture() << QSize(359, 159);
    QTest::newRow("parchment") << Pictures::parchment() << QSize(500, 400);
    QTest::newRow("modern background") << Pictures::candelabrumParchment() << QSize(800, 600);
    // The frame takes its size from its argument, so two rows with different sizes check that the
    // argument is used.
    QTest::newRow("tree frame") << Pictures::crimsonFrame(QSize(175, 240)) << QSize(175, 240);
    QTest::newRow("date frame") << Pictures::crimsonFrame(QSize(305, 40)) << QSize(305, 40);
    QTest::newRow("window icon") << Pictures::windowIcon() << QSize(32, 32);
    QTest::newRow("cursor") << Pictures::cursorImage() << QSize(32, 32);
}

void FontsPicturesTest::picturesHaveTheirSizes()
{
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    QCOMPARE(picture.size(), size);
}

void FontsPicturesTest::crimsonFrameIsHollow()
{
    // In a 121 by 81 frame the centre pixel is (60, 40) and must be fully transparent, while (1,
    // 40) on the left edge must be opaque, with red more than twice green and more than twice
    // blue.
    const QImage frame = Pictures::crimsonFrame(QSize(121, 81)).toImage();
    QCOMPARE(qAlpha(frame.pixel(60, 40)), 0);
    const QColor edge = frame.pixelColor(1, 40);
    QCOMPARE(edge.alpha(), 255);
    QVERIFY(edge.red() > 2 * edge.green() && edge.red() > 2 * edge.blue());
}

// The modern window's background against the parchment of the ALBAM window
// stretched to its size: alike except where the candelabrum is, which is
// darker there by little, so that what is written over it stays legible,
// and which has seven branches: some rows cross it at seven separate places.
void FontsPicturesTest::candelabrumLiesFaintlyOnTheParchment()
{
    // Both images are converted to RGB32 so that equal colours compare equal whatever format each
    // pixmap had, and the parchment is smoothly stretched to the modern background's size.
    const QImage modern = Pictures::candelabrumParchment().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage plain = Pictures::parchment()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .scaled(modern.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // changed counts differing pixels, deepest is the largest darkening of any channel,
    // sevenFoldRows counts rows with exactly seven separate runs of differences, and drawn grows
    // to bound every differing pixel.
    qint64 changed = 0;
    int deepest = 0, sevenFoldRows = 0;
    QRect drawn;
    for (int y = 0; y < modern.height(); ++y) {
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < modern.width(); ++x) {
            const QRgb a = modern.pixel(x, y), b = plain.pixel(x, y);
            const bool differs = a != b;
            if (differs) {
                ++changed;
                drawn |= QRect(x, y, 1, 1);
                // Each drop is how far a channel darkened, and it must lie in 0..32: the
                // candelabrum never lightens the parchment and never darkens a channel by more
                // than 32.
                const int drops[3] = {qRed(b) - qRed(a), qGreen(b) - qGreen(a), qBlue(b) - qBlue(a)};
                for (int drop : drops) {
                    QVERIFY2(drop >= 0 && drop <= 32, qPrintable(QStringLiteral("%1 at %2, %3").arg(drop).arg(x).arg(y)));
                    deepest = std::max(deepest, drop);
                }
            }
            // A run starts at a differing pixel that follows a matching pixel or the row start:
            // the row pattern same, diff, diff, same, diff counts 2 runs.
            runs += differs && !inRun;
            inRun = differs;
        }
        sevenFoldRows += runs == 7;
    }
    const qint64 all = qint64(modern.width()) * modern.height();
    // For 800 by 600 = 480000 pixels, the changed count must fall strictly between 24000 and
    // 160000.
    QVERIFY2(changed > all / 20 && changed < all / 3, qPrintable(QString::number(double(changed) / all)));
    QVERIFY(deepest >= 12);
    QVERIFY2(sevenFoldRows >= 50, qPrintable(QString::number(sevenFoldRows)));
    // It stands in the middle, the edges of the parchment left plain.
    QVERIFY2(QRect(80, 20, 640, 560).contains(drawn), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                     .arg(drawn.x()).arg(drawn.y())
                                                                     .arg(drawn.width()).arg(drawn.height())));
    // The horizontal centre of the drawn area must lie within 2 pixels of half the width, column
    // 400 at 800 pixels.
    QVERIFY(std::abs(drawn.center().x() - modern.width() / 2) <= 2);
}

void FontsPicturesTest::iconFilesLoadBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("cursor") << "main.ico";
    QTest::newRow("window icon") << "mirasol4.ico";
}

void FontsPicturesTest::iconFilesLoadBack()
{
    QFETCH(QString, name);
    test::Sandbox box;
    // This copy only serves the bare-name load on the next line if the sandbox folder is the
    // current folder.
    QVERIFY(QFile::copy(test::runFolder() + QLatin1Char('/') + name, box.file(name)));
    const QPixmap icon(name); // by bare name from the current folder, as the windows load it
    QCOMPARE(icon.size(), QSize(32, 32));
    // The cursor's hot spot is its top-left corner: its tip must be drawn there.
    if (name == QLatin1String("main.ico"))
        QVERIFY(qAlpha(icon.toImage().pixel(2, 3)) > 128);
}

// A second request for the same file and a switch to the other file must reuse the first window,
// changing its title and text, with no message box; closing must leave no help window.
void FontsPicturesTest::helpViewerShowsAFileInOneWindow()
{
    test::Sandbox box;
    for (const QString &name : {QStringLiteral("mirasol.hlp"), QStringLiteral("mirasol3.hlp")})
        QVERIFY(QFile::copy(test::runFolder() + QLatin1Char('/') + name, box.file(name)));

    showHelpFile(QStringLiteral("mirasol.hlp"));
    QWidget *window = helpWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Aide d'ORVANDEL - Méthode Albam"));
    // The browser is looked up once and read again after the switch, so the switch must update
    // this same widget.
    auto *text = window->findChild<QTextBrowser *>(QStringLiteral("helpText"));
    QVERIFY(text->toPlainText().contains(QStringLiteral("NOMBRE D'INCARNATION")));

    showHelpFile(QStringLiteral("mirasol.hlp"));
    showHelpFile(QStringLiteral("mirasol3.hlp"));
    QCOMPARE(helpWindow(), window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Aide d'ORVANDEL - Méthode Moderne"));
    QVERIFY(text->toPlainText().contains(QStringLiteral("Sélectionner un lieu")));
    QVERIFY(box.dialogs.boxes().isEmpty());
    closeHelpWindow();
    QVERIFY(!helpWindow());
}

// With no help file in the sandbox, no window opens and exactly one warning box is recorded,
// naming the file and the current folder.
void FontsPicturesTest::helpViewerReportsAMissingFile()
{
    test::Sandbox box;
    showHelpFile(QStringLiteral("mirasol.hlp"));
    QVERIFY(!helpWindow());
    const auto boxes = box.dialogs.boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].style, int(MsgWarning));
    QCOMPARE(boxes[0].title, QStringLiteral("Aide"));
    QCOMPARE(boxes[0].text, QStringLiteral("Le fichier d'aide « mirasol.hlp » est introuvable ou illisible "
                                           "dans le dossier %1.")
                                .arg(QDir::currentPath()));
}

QTEST_MAIN(FontsPicturesTest)
#include "tst_fonts_pictures.moc"
