// The printed study sheets item by item: the figures, the texts and their
// order for both methods, box texts printed as they stand, the failures of a
// non-finite measure, and the drawing of the items on a print device; and the
// wholeness check of a PDF file against crafted cross-reference counts.
#include "StudyMethods.h"
#include "TestSupport.h"

#include "platform/Fonts.h"
#include "printing/SheetPainter.h"
#include "printing/core/PdfFile.h"
#include "printing/core/StudySheet.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace orv;
using namespace orv::printing;
using orv::test::descriptor;
using orv::test::Method;

namespace {

// A point on the sheet, in the same twips as the sheet's items.
struct Xy {
    double x;
    double y;
};
// A line from (x1, y1) to (x2, y2), compared with the line items in that order, so a line stored
// from its other end does not match.
struct Seg {
    double x1, y1, x2, y2;
};

// Circle centres in drawing order.
const QList<Xy> AlbamCircles = {
    {3120, 3100}, {8790, 3100}, {1990, 3525}, {4250, 3525}, {7660, 3525}, {9920, 3525},
    {3120, 3950}, {8790, 3950}, {1990, 4375}, {4250, 4375}, {7660, 4375}, {9920, 4375},
    {3120, 4800}, {8790, 4800}, {1990, 5225}, {4250, 5225}, {7660, 5225}, {9920, 5225},
    {3120, 5650}, {8790, 5650}, {3120, 6500}, {8790, 6500},
};
// The modern sheet has two circles fewer: the ALBAM entries at y 3950, the eleventh sphere of each
// tree, are absent, which leaves 20.
const QList<Xy> ModernCircles = {
    {3120, 3100}, {8790, 3100}, {1990, 3525}, {4250, 3525}, {7660, 3525}, {9920, 3525},
    {1990, 4375}, {4250, 4375}, {7660, 4375}, {9920, 4375}, {3120, 4800}, {8790, 4800},
    {1990, 5225}, {4250, 5225}, {7660, 5225}, {9920, 5225}, {3120, 5650}, {8790, 5650},
    {3120, 6500}, {8790, 6500},
};

// Lines in drawing order, a step written out as its end point.
const QList<Seg> AlbamLines = {
    {2273, 3440, 2811, 3180}, {2273, 3610, 2811, 3870}, {3967, 3440, 3429, 3180}, {3967, 3610, 3429, 3870},
    {7943, 3440, 8481, 3180}, {7943, 3610, 8481, 3870}, {9637, 3440, 9099, 3180}, {9637, 3610, 9099, 3870},
    {2273, 4290, 2811, 4030}, {2273, 4460, 2811, 4720}, {3967, 4290, 3429, 4030}, {3967, 4460, 3429, 4720},
    {7943, 4290, 8481, 4030}, {7943, 4460, 8481, 4720}, {9637, 4290, 9099, 4030}, {9637, 4460, 9099, 4720},
    {2273, 5140, 2811, 4880}, {2273, 5310, 2811, 5570}, {3967, 5140, 3429, 4880}, {3967, 5310, 3429, 5570},
    {7943, 5140, 8481, 4880}, {7943, 5310, 8481, 5570}, {9637, 5140, 9099, 4880}, {9637, 5310, 9099, 5570},
    {1990, 3825, 1990, 4075}, {1990, 4675, 1990, 4925}, {4250, 3825, 4250, 4075}, {4250, 4675, 4250, 4925},
    {7660, 3825, 7660, 4075}, {7660, 4675, 7660, 4925}, {9920, 3825, 9920, 4075}, {9920, 4675, 9920, 4925},
    {3120, 3400, 3120, 3650}, {3120, 4250, 3120, 4500}, {3120, 5100, 3120, 5350}, {3120, 5950, 3120, 6200},
    {8790, 3400, 8790, 3650}, {8790, 4250, 8790, 4500}, {8790, 5100, 8790, 5350}, {8790, 5950, 8790, 6200},
    {2290, 3525, 3950, 3525}, {2290, 4375, 3950, 4375}, {2290, 5225, 3950, 5225},
    {7960, 3525, 9620, 3525}, {7960, 4375, 9620, 4375}, {7960, 5225, 9620, 5225},
    {5960, 7900, 5960, 14000}, {4460, 2600, 7460, 2600}, {5960, 2600, 5960, 6600},
};
// Without the eleventh sphere, the vertical at x 3120 (and at 8790) runs in one piece from 3400 to
// 4500. Several short links of the ALBAM list are absent, and eight diagonals close the list,
// giving 47 lines against ALBAM's 49.
const QList<Seg> ModernLines = {
    {2273, 3440, 2811, 3180}, {3967, 3440, 3429, 3180}, {7943, 3440, 8481, 3180}, {9637, 3440, 9099, 3180},
    {2273, 4460, 2811, 4720}, {3967, 4460, 3429, 4720}, {7943, 4460, 8481, 4720}, {9637, 4460, 9099, 4720},
    {2273, 5140, 2811, 4880}, {2273, 5310, 2811, 5570}, {3967, 5140, 3429, 4880}, {3967, 5310, 3429, 5570},
    {7943, 5140, 8481, 4880}, {7943, 5310, 8481, 5570}, {9637, 5140, 9099, 4880}, {9637, 5310, 9099, 5570},
    {1990, 3825, 1990, 4075}, {1990, 4675, 1990, 4925}, {4250, 3825, 4250, 4075}, {4250, 4675, 4250, 4925},
    {7660, 3825, 7660, 4075}, {7660, 4675, 7660, 4925}, {9920, 3825, 9920, 4075}, {9920, 4675, 9920, 4925},
    {3120, 3400, 3120, 4500}, {3120, 5100, 3120, 5350}, {3120, 5950, 3120, 6200},
    {8790, 3400, 8790, 4500}, {8790, 5100, 8790, 5350}, {8790, 5950, 8790, 6200},
    {2290, 3525, 3950, 3525}, {2290, 4375, 3950, 4375}, {2290, 5225, 3950, 5225},
    {7960, 3525, 9620, 3525}, {7960, 4375, 9620, 4375}, {7960, 5225, 9620, 5225},
    {5960, 7900, 5960, 14000}, {4460, 2600, 7460, 2600}, {5960, 2600, 5960, 6600},
    {2190, 3725, 2920, 4600}, {4050, 3725, 3320, 4600}, {7860, 3725, 8590, 4600}, {9720, 3725, 8990, 4600},
    {2190, 5450, 2920, 6275}, {4050, 5450, 3320, 6275}, {7860, 5450, 8590, 6275}, {9720, 5450, 8990, 6275},
};

// Sphere centres, sphere k at index k - 1 (the eleventh, daath, is ALBAM's).
const QList<Xy> Centres = {{3120, 3100}, {1990, 3525}, {4250, 3525}, {1990, 4375}, {4250, 4375}, {3120, 4800},
                           {1990, 5225}, {4250, 5225}, {3120, 5650}, {3120, 6500}, {3120, 3950}};

// Channel N joins spheres (A, B), channel N at index N - 1.
const QList<QPair<int, int>> AlbamPairs = {{3, 1}, {6, 1}, {2, 1}, {11, 3}, {2, 3}, {11, 2}, {5, 11}, {5, 3},
                                           {4, 2}, {4, 5}, {4, 11}, {8, 5}, {6, 5}, {7, 4}, {6, 4}, {7, 8},
                                           {9, 6}, {8, 6}, {7, 6}, {9, 8}, {9, 7}, {10, 9}};
// Each pair is ordered (A, B), and a root prints A's letter before B's, so swapping the two
// numbers of a pair changes the expected text.
const QList<QPair<int, int>> ModernPairs = {{3, 1}, {2, 3}, {2, 1}, {5, 3}, {4, 5}, {4, 2}, {6, 4}, {6, 1},
                                            {6, 3}, {6, 2}, {6, 5}, {8, 6}, {8, 5}, {7, 8}, {7, 4}, {7, 6},
                                            {9, 7}, {9, 6}, {9, 8}, {10, 9}, {10, 8}, {10, 7}};

// Indexed by channel minus one. The double space in the single-digit labels keeps every label ten
// characters wide.
const QStringList Labels = {"Canal  1 :", "Canal  2 :", "Canal  3 :", "Canal  4 :", "Canal  5 :", "Canal  6 :",
                            "Canal  7 :", "Canal  8 :", "Canal  9 :", "Canal 10 :", "Canal 11 :", "Canal 12 :",
                            "Canal 13 :", "Canal 14 :", "Canal 15 :", "Canal 16 :", "Canal 17 :", "Canal 18 :",
                            "Canal 19 :", "Canal 20 :", "Canal 21 :", "Canal 22 :"};

// A measure whose widths and heights differ with the text and do not divide evenly.
QSizeF fakeMeasure(const QString &text)
{
    // Width is 100 per character plus 1, height 190 plus 10 per character. So "a" measures 101 by
    // 200 and "ARBRE DE VIE" (12 characters) 1201 by 310. The extra 1 makes halving and division
    // by 1.5 leave fractions.
    return QSizeF(100.0 * text.size() + 1, 190.0 + 10 * text.size());
}

double single(double v)
{
    // Rounds through float, so each expected position carries the single-precision rounding the
    // sheet's positions are required to carry; 2319.333… becomes the nearest float.
    return double(float(v));
}

// Names and date are fixed. Only the modern study gets hour, minutes and place. ALBAM gets letters
// for eleven spheres, modern for ten.
study::StudyTexts sampleStudy(bool albam)
{
    study::StudyTexts t;
    t.familyName = QStringLiteral("DURAND");
    t.firstName = QStringLiteral("Léa");
    t.day = QStringLiteral("07");
    t.month = QStringLiteral("03");
    t.year = QStringLiteral("1985");
    if (!albam) {
        t.hour = QStringLiteral("14");
        t.minutes = QStringLiteral("30");
        t.place = QStringLiteral("Lyon");
    }
    // Every sphere and node its own letter, so that a mix-up shows.
    const QString keys = QStringLiteral("abgdhvzceyklmnsipxqrwt");
    const int spheres = albam ? 11 : 10;
    for (int k = 0; k < spheres; ++k) {
        t.lifeLetters.append(keys.mid(k, 1));
        // keys[21 - k] reads the string from its end, so the two trees never share a letter. ALBAM
        // takes indexes 0 to 10 for life and 21 down to 11 for matter, all 22 distinct.
        t.matterLetters.append(keys.mid(21 - k, 1));
    }
    return t;
}

QString text(double x, double y, const char *face, double points, const QString &s)
{
    // Builds a text item and renders it through the same describe() used on the sheet's items, so
    // expectation and result share one format.
    SheetItem item;
    item.kind = SheetItem::Text;
    item.x = x;
    item.y = y;
    item.face = QString::fromLatin1(face);
    item.points = points;
    item.text = s;
    return describe(item);
}

// The texts a sheet must carry, in drawing order, written from the layout tables above.
QStringList expectedTexts(bool albam, const study::StudyTexts &t)
{
    QStringList out;
    // Title, two labels, the name line and the date label: the first four texts, in this order.
    // The name line is item 2.
    out << text(1700, 400, "freehand471 bt", 16,
                albam ? QStringLiteral("ARQUELINE - Méthode ALBAM ") : QStringLiteral("ARQUELINE - Méthode moderne "))
        << text(2000, 1000, "times new roman", 12, QStringLiteral("Étude de :"))
        << text(3400, 950, "freehand471 bt", 14, t.firstName + QStringLiteral("  ") + t.familyName)
        << text(2000, 1400, "times new roman", 12, QStringLiteral("né(e) le :"));
    // ALBAM gives "07 / 03 / 1985"; modern appends " à 14h30min à Lyon". An empty field leaves its
    // separators standing, as the box-text rows check.
    QString date = t.day + QStringLiteral(" / ") + t.month + QStringLiteral(" / ") + t.year;
    if (!albam)
        date += QStringLiteral(" à ") + t.hour + QStringLiteral("h") + t.minutes + QStringLiteral("min à ") + t.place;
    out << text(3600, 1350, "freehand471 bt", 14, date);
    // Headings are placed at the centre minus width / 1.5. "ARBRE DE VIE" is 1201 wide, so x =
    // 3120 − 800.67 = 2319.33 before the float rounding. "ARBRE MAT", 901 wide, lands at 8790 −
    // 600.67. Both sit at y 2250.
    out << text(single(3120 - fakeMeasure(QStringLiteral("ARBRE DE VIE")).width() / 1.5), 2250, "freehand471 bt", 12,
                QStringLiteral("ARBRE DE VIE"))
        << text(single(8790 - fakeMeasure(QStringLiteral("ARBRE MAT")).width() / 1.5), 2250, "freehand471 bt", 12,
                QStringLiteral("ARBRE MAT"));
    const int spheres = albam ? 11 : 10;
    for (int tree = 0; tree < 2; ++tree) {
        for (int k = 1; k <= spheres; ++k) {
            const QString letter = (tree == 0 ? t.lifeLetters : t.matterLetters).value(k - 1);
            const QSizeF m = fakeMeasure(letter);
            const Xy c = Centres[k - 1];
            // The matter tree is the life tree moved 5670 to the right, sphere 1 being at 3120 for
            // life and 8790 for matter.
            const double cx = c.x + 5670 * tree;
            // Matter spheres 1 and 2 end at cx − 100 instead of being centred there. Life "a" (101
            // wide) at sphere 1 goes to 3120 − 100 − 50.5 = 2969.5, matter "t" to 8790 − 100 − 101
            // = 8589. Both are at y = 3100 − 1.5 × 200 = 2800.
            const double x = tree == 1 && k <= 2 ? cx - 100 - m.width() : cx - 100 - m.width() / 2;
            out << text(single(x), single(c.y - 1.5 * m.height()), "olva", 20, letter);
        }
    }
    // "RACINES" is 701 wide, so x = 5960 − 467.33, rounded to single, at y 7150.
    out << text(single(5960 - fakeMeasure(QStringLiteral("RACINES")).width() / 1.5), 7150, "freehand471 bt", 12,
                QStringLiteral("RACINES"));
    // Four columns, two for each tree. Labels start at y 7950 and roots at 7780, 170 above, each
    // going down 600 a row for eleven rows, so row 11 sits at 13950 and 13780.
    const double labelX[4] = {1200, 3450, 6500, 8750};
    const double rootX[4] = {2300, 4550, 7600, 9850};
    // Labels run row by row across the four columns. Columns 0 and 2 carry channels 1 to 11,
    // columns 1 and 3 channels 12 to 22, so row 1 reads channels 1, 12, 1, 12.
    for (int r = 1; r <= 11; ++r) {
        for (int col = 0; col < 4; ++col)
            out << text(labelX[col], 7950 + 600 * (r - 1), "times new roman", 12, Labels[r - 1 + 11 * (col % 2)]);
    }
    const QList<QPair<int, int>> &pairs = albam ? AlbamPairs : ModernPairs;
    for (int r = 1; r <= 11; ++r) {
        for (int col = 0; col < 4; ++col) {
            // Columns 0 and 1 read life letters, columns 2 and 3 matter letters, both through the
            // method's own channel pairs.
            const QStringList &letters = col < 2 ? t.lifeLetters : t.matterLetters;
            // Row 2, column 0 uses pair index 1 (channel 2). Row 11, column 3 uses index 21
            // (channel 22).
            const QPair<int, int> p = pairs[r - 1 + 11 * (col % 2)];
            out << text(rootX[col], 7780 + 600 * (r - 1), "olva", 20,
                        letters.value(p.first - 1) + QLatin1Char(' ') + letters.value(p.second - 1));
        }
    }
    // 5 header texts + 2 headings + 2 × spheres letters + 1 title + 44 labels + 44 roots: 118 for
    // ALBAM, 116 for modern.
    return out;
}

// Builds with the given measure, the fake one by default. A failed build stops the whole test run
// through qFatal instead of failing one row.
Sheet built(Method method, const study::StudyTexts &texts, const TextMeasure &measure = fakeMeasure)
{
    Sheet sheet;
    if (!buildSheet(descriptor(method), texts, measure, &sheet))
        qFatal("the sheet could not be built");
    return sheet;
}

// Keeps the items of one kind in sheet order, each rendered by describe() for comparison.
QStringList described(const Sheet &sheet, SheetItem::Kind kind)
{
    QStringList out;
    for (const SheetItem &item : sheet) {
        if (item.kind == kind)
            out << describe(item);
    }
    return out;
}

// A print device of 1440 dots an inch, so that its units are twips, which
// records what is drawn on it.
class RecordingEngine : public QPaintEngine {
public:
    // Declaring every feature makes QPainter hand lines, ellipses and text items straight to this
    // engine instead of emulating them with other primitives.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawEllipse(const QRectF &r) override
    {
        ellipses << r;
        // The pen width is read from the painter at the moment each ellipse is drawn. Lines and
        // texts record no pen.
        penWidths << painter()->pen().widthF();
    }
    void drawLines(const QLineF *drawn, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines << drawn[i];
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        baselines << p;
        texts << item.text();
        fonts << item.font();
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}

    QList<QRectF> ellipses;
    QList<double> penWidths;
    QList<QLineF> lines;
    QList<QPointF> baselines;
    QStringList texts;
    QList<QFont> fonts;
};

class TwipsDevice : public QPaintDevice {
public:
    // paintEngine() is const, hence the mutable engine. Each device owns its own recorder, read
    // back after painting.
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        // 12240 by 15840 dots at 1440 an inch is 8.5 by 11 inches, and the millimetre sizes agree
        // once rounded.
        case PdmWidth: return 12240;
        case PdmHeight: return 15840;
        case PdmWidthMM: return 216;
        case PdmHeightMM: return 279;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 1440;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        // Any metric not listed reads as 0.
        return 0;
    }
};

// A PDF of one object whose cross-reference section says it holds `count`
// entries and holds `entries` of them, with its trailer and end marker where
// they belong.
QByteArray craftedPdf(const QByteArray &count, int entries)
{
    // A header and one catalog object. table holds the offset where "xref" begins, which startxref
    // repeats, so a reader finds the section there.
    QByteArray pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    const qsizetype table = pdf.size();
    // The count is written exactly as given, so any digit string, even one too long for an
    // integer, reaches the file.
    pdf += "xref\n0 " + count + "\n";
    for (int i = 0; i < entries; ++i)
        pdf += i == 0 ? "0000000000 65535 f \n" : "0000000009 00000 n \n";
    // The trailer says /Size 2 whatever the section's count claims.
    pdf += "trailer\n<< /Size 2 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

} // namespace

// Each test with a _data slot runs once per row of its table.
class PrintSheetTest : public QObject {
    Q_OBJECT
private slots:
    void figuresAtTheirPlacesInDrawingOrder_data();
    void figuresAtTheirPlacesInDrawingOrder();
    void textsAtTheirPlacesInDrawingOrder_data();
    void textsAtTheirPlacesInDrawingOrder();
    void boxTextsPrintAsTheyStand_data();
    void boxTextsPrintAsTheyStand();
    void rootsComeFromTheMethodsOwnChannels_data();
    void rootsComeFromTheMethodsOwnChannels();
    void aNonFinitePositionFailsTheSheet_data();
    void aNonFinitePositionFailsTheSheet();
    void windowMeasureIsInScreenTwips_data();
    void windowMeasureIsInScreenTwips();
    void printedFacesResolve_data();
    void printedFacesResolve();
    void paintingPlacesEachItemInTwips();
    void crossReferenceCountIsBoundByTheFile_data();
    void crossReferenceCountIsBoundByTheFile();
};

void PrintSheetTest::figuresAtTheirPlacesInDrawingOrder_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("circles");
    QTest::addColumn<int>("lines");
    // 22 circles are eleven spheres in each of two trees, 20 are ten. The line counts are the
    // lengths of the two tables.
    QTest::newRow("ALBAM") << int(Method::Albam) << 22 << 49;
    QTest::newRow("modern") << int(Method::Modern) << 20 << 47;
}

void PrintSheetTest::figuresAtTheirPlacesInDrawingOrder()
{
    QFETCH(int, method);
    QFETCH(int, circles);
    QFETCH(int, lines);
    const bool albam = Method(method) == Method::Albam;
    const Sheet sheet = built(Method(method), sampleStudy(albam));

    QStringList expectedCircles;
    for (const Xy &c : albam ? AlbamCircles : ModernCircles)
        expectedCircles << QStringLiteral("circle (%1, %2) r 300").arg(c.x).arg(c.y);
    QStringList expectedLines;
    for (const Seg &s : albam ? AlbamLines : ModernLines)
        expectedLines << QStringLiteral("line (%1, %2) to (%3, %4)").arg(s.x1).arg(s.y1).arg(s.x2).arg(s.y2);
    // Checks the tables' own lengths first, so an edit to a table cannot pass unnoticed.
    QCOMPARE(expectedCircles.size(), circles);
    QCOMPARE(expectedLines.size(), lines);
    QCOMPARE(described(sheet, SheetItem::Circle), expectedCircles);
    QCOMPARE(described(sheet, SheetItem::Line), expectedLines);
    // Every circle before the first line, every line before the first text.
    for (int i = 0; i < sheet.size(); ++i) {
        const SheetItem::Kind expected =
            i < circles ? SheetItem::Circle : i < circles + lines ? SheetItem::Line : SheetItem::Text;
        QCOMPARE(int(sheet[i].kind), int(expected));
    }
}

void PrintSheetTest::textsAtTheirPlacesInDrawingOrder_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("texts");
    QTest::newRow("ALBAM") << int(Method::Albam) << 118;
    QTest::newRow("modern") << int(Method::Modern) << 116;
}

void PrintSheetTest::textsAtTheirPlacesInDrawingOrder()
{
    QFETCH(int, method);
    QFETCH(int, texts);
    const bool albam = Method(method) == Method::Albam;
    const study::StudyTexts study = sampleStudy(albam);
    const QStringList expected = expectedTexts(albam, study);
    // Guards the expectation builder itself against a miscount before comparing it with the sheet.
    QCOMPARE(expected.size(), texts);
    QCOMPARE(described(built(Method(method), study), SheetItem::Text), expected);
}

void PrintSheetTest::boxTextsPrintAsTheyStand_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("item");    // index among the texts
    QTest::addColumn<QString>("printed");
    // Among the texts, item 2 is the name line, item 4 the date line, and item 9 ALBAM's life
    // letter of sphere 3 (seven texts come before the letters, then index 2).
    QTest::newRow("empty first name") << int(Method::Albam) << "prénom" << "" << 2 << "  DURAND";
    QTest::newRow("blanks kept, case kept") << int(Method::Albam) << "nom" << " de la Tour " << 2
                                            << "Léa   de la Tour ";
    QTest::newRow("empty month") << int(Method::Albam) << "mois" << "" << 4 << "07 /  / 1985";
    QTest::newRow("month typed without zero") << int(Method::Modern) << "mois" << "3" << 4
                                              << "07 / 3 / 1985 à 14h30min à Lyon";
    QTest::newRow("empty hour, minutes and place") << int(Method::Modern) << "heure, minutes, lieu" << "" << 4
                                                   << "07 / 03 / 1985 à hmin à ";
    QTest::newRow("letter of two characters") << int(Method::Albam) << "orv3" << "gX" << 9 << "gX";
    // Channel 1 joins spheres 3 and 1: an empty first letter leaves the blank.
    QTest::newRow("empty letter in a root") << int(Method::Modern) << "orv3" << "" << 72 << " a";
    // Modern's item 72 is the first root: 5 + 2 + 20 letters + 1 + 44 labels. ALBAM's 22 letters
    // push it to 74.
    QTest::newRow("empty letter, ALBAM root") << int(Method::Albam) << "orv3" << "" << 74 << " a";
}

void PrintSheetTest::boxTextsPrintAsTheyStand()
{
    QFETCH(int, method);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(int, item);
    QFETCH(QString, printed);
    study::StudyTexts t = sampleStudy(Method(method) == Method::Albam);
    // The box name picks the field to change. Any name not listed sets hour, minutes and place to
    // the same value.
    if (box == QStringLiteral("prénom"))
        t.firstName = value;
    else if (box == QStringLiteral("nom"))
        t.familyName = value;
    else if (box == QStringLiteral("mois"))
        t.month = value;
    else if (box == QStringLiteral("orv3"))
        t.lifeLetters[2] = value;
    else
        t.hour = t.minutes = t.place = value;
    const Sheet sheet = built(Method(method), t);
    // Whole items are kept so the raw text can be read, not its described form.
    const Sheet texts = [&] {
        Sheet out;
        for (const SheetItem &i : sheet) {
            if (i.kind == SheetItem::Text)
                out << i;
        }
        return out;
    }();
    QCOMPARE(texts[item].text, printed);
    // The whole sheet is still there, its positions measured on the texts as held.
    QCOMPARE(described(sheet, SheetItem::Text), expectedTexts(Method(method) == Method::Albam, t));
}

void PrintSheetTest::rootsComeFromTheMethodsOwnChannels_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("channel2"); // tree-of-life channel 2, row 2 of the first column
    QTest::addColumn<QString>("last");     // matter-tree channel 22, the last item of the sheet
    // The sample's spheres 1, 2, 3, 6 carry a, b, g, v; its nodes 7, 9, 10 carry i, n, m.
    // ALBAM channel 2 joins sphere 6 to sphere 1, channel 22 node 10 to node 9.
    QTest::newRow("ALBAM") << int(Method::Albam) << "v a" << "m n";
    // Modern channel 2 joins sphere 2 to sphere 3, channel 22 node 10 to node 7.
    QTest::newRow("modern") << int(Method::Modern) << "b g" << "m i";
}

void PrintSheetTest::rootsComeFromTheMethodsOwnChannels()
{
    QFETCH(int, method);
    QFETCH(QString, channel2);
    QFETCH(QString, last);
    const Sheet sheet = built(Method(method), sampleStudy(Method(method) == Method::Albam));
    const QStringList texts = described(sheet, SheetItem::Text);
    // The last 44 texts are the roots. +4 skips row 1's four columns to row 2, column 0, at x 2300
    // and y 7780 + 600 = 8380.
    const int firstRoot = texts.size() - 44;
    QCOMPARE(texts[firstRoot + 4], QStringLiteral("text (2300, 8380) olva 20 \"%1\"").arg(channel2));
    // The last item is row 11, column 3: x 9850, y 7780 + 10 × 600 = 13780, channel 22 with matter
    // letters.
    QCOMPARE(describe(sheet.last()), QStringLiteral("text (9850, 13780) olva 20 \"%1\"").arg(last));
}

void PrintSheetTest::aNonFinitePositionFailsTheSheet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // "b" and "a" are the letters of spheres 1 and 2 in both methods, and the headings appear on
    // both sheets, so each row applies to either method.
    QTest::newRow("heading width not a number") << "ARBRE MAT" << nan << 195.0;
    QTest::newRow("letter height infinite") << "b" << 90.0 << inf;
    // 1e39 is a finite double but beyond the largest float (about 3.4e38), so the position rounded
    // to single precision becomes infinite.
    QTest::newRow("width beyond single precision") << "RACINES" << 1e39 << 195.0;
    // With width −inf, the centred letter's x = cx − 100 + inf, which is infinite.
    QTest::newRow("letter width infinite") << "a" << -inf << 195.0;
}

void PrintSheetTest::aNonFinitePositionFailsTheSheet()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(double, height);
    // Only the named text gets the bad size; every other text is measured by the fake.
    const TextMeasure measure = [&](const QString &t) {
        return t == text ? QSizeF(width, height) : fakeMeasure(t);
    };
    for (Method method : {Method::Albam, Method::Modern}) {
        // The sheet starts with one default item. A failure must leave it as it was, neither
        // cleared nor partly filled.
        Sheet sheet{SheetItem()};
        QVERIFY(!buildSheet(descriptor(method), sampleStudy(method == Method::Albam), measure, &sheet));
        QCOMPARE(sheet.size(), 1); // left alone
    }
}

void PrintSheetTest::windowMeasureIsInScreenTwips_data()
{
    // The window's face, named "MS Sans Serif" by its design, is measured in
    // Liberation Sans, which stands in for it, as a screen of 96 dots an inch
    // shows it (8.25 points: 11 pixels) and unhinted: the advances of the
    // letters summed and rounded to whole pixels, 15 twips a pixel. The
    // widths are those of the face's own letters ("a" 1139 and "w" 1479 units
    // of 2048 to the em), 12 pixels high.
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // Each size is whole pixels times 15. 77 pixels give 1155 and a 12-pixel height gives 180;
    // 48.9 pixels round to 49 and give 735; "a" rounds to 6 (90) and "w" to 8 (120). At 12 points,
    // 16 pixels, 71.1 rounds to 71 (1065) and the 17-pixel height gives 255.
    QTest::newRow("a heading, 77 pixels") << 8.25 << "ARBRE DE VIE" << 1155.0 << 180.0;
    QTest::newRow("the roots' title, 48.9 pixels") << 8.25 << "RACINES" << 735.0 << 180.0;
    QTest::newRow("a, 6.1 pixels") << 8.25 << "a" << 90.0 << 180.0;
    QTest::newRow("w, 7.9 pixels") << 8.25 << "w" << 120.0 << 180.0;
    // An empty text has no width but still keeps the line's height.
    QTest::newRow("nothing") << 8.25 << "" << 0.0 << 180.0;
    // The window's font at another size measures otherwise: 16 pixels, 17 high.
    QTest::newRow("the roots' title at 12 points, 71.1 pixels") << 12.0 << "RACINES" << 1065.0 << 255.0;
}

void PrintSheetTest::windowMeasureIsInScreenTwips()
{
    QFETCH(double, points);
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(double, height);
    // Builds a measure from the named face at the given size, then applies it to the text.
    const QSizeF size = windowTextMeasure(designFont(QStringLiteral("MS Sans Serif"), points))(text);
    QCOMPARE(size.width(), width);
    QCOMPARE(size.height(), height);
}

void PrintSheetTest::printedFacesResolve_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("title and headings") << "freehand471 bt" << "Z003";
    QTest::newRow("labels") << "times new roman" << "Liberation Serif";
    QTest::newRow("letters") << "olva" << "Olva";
}

void PrintSheetTest::printedFacesResolve()
{
    QFETCH(QString, face);
    QFETCH(QString, family);
    // The sandbox comes first. The program folder is set before painting, so the letters' face can
    // be found when the text is drawn.
    test::Sandbox sandbox;
    // The letters' face comes from the run folder, as the program has it.
    setProgramFolder(test::runFolder());
    TwipsDevice device;
    QPainter painter(&device);
    SheetItem item;
    item.face = face;
    item.points = 12;
    item.text = QStringLiteral("a");
    // A single text item at the default position; only the font it resolves to is checked.
    paintSheet(&painter, {item});
    painter.end();
    QCOMPARE(device.engine.fonts.size(), 1);
    // The part before " [" is kept, which drops the foundry that QFontInfo may append when two
    // families share a name.
    QCOMPARE(QFontInfo(device.engine.fonts[0]).family().section(QStringLiteral(" ["), 0, 0), family);
}

void PrintSheetTest::paintingPlacesEachItemInTwips()
{
    test::Sandbox sandbox;
    const Sheet sheet = built(Method::Albam, sampleStudy(true));
    TwipsDevice device;
    QPainter painter(&device);
    paintSheet(&painter, sheet);
    painter.end();
    const RecordingEngine &e = device.engine;

    QList<QRectF> ellipses;
    QList<QLineF> lines;
    QStringList texts;
    QList<QPointF> tops;
    // Builds what the engine must have received, from the items themselves: each circle as its
    // bounding square, each line from its two ends, and each text with its top-left position.
    for (const SheetItem &item : sheet) {
        switch (item.kind) {
        case SheetItem::Circle:
            ellipses << QRectF(item.x - item.radius, item.y - item.radius, 2 * item.radius, 2 * item.radius);
            break;
        case SheetItem::Line:
            lines << QLineF(item.x, item.y, item.x2, item.y2);
            break;
        case SheetItem::Text:
            texts << item.text;
            tops << QPointF(item.x, item.y);
            break;
        }
    }
    QCOMPARE(e.ellipses, ellipses);
    QCOMPARE(e.lines, lines);
    QCOMPARE(e.texts, texts);
    // Every ellipse is drawn with a 15-twip pen, a 96th of an inch at 1440 an inch.
    for (double w : e.penWidths)
        QCOMPARE(w, 15.0);
    // Each text's baseline stands one ascent of its printed face below its position.
    QCOMPARE(e.baselines.size(), tops.size());
    for (int i = 0; i < tops.size(); ++i) {
        const double ascent = QFontMetricsF(e.fonts[i], &device).ascent();
        // Text goes to the device in 1/64 units.
        QVERIFY2(qAbs(e.baselines[i].x() - tops[i].x()) <= 1.0 / 64, qPrintable(texts[i]));
        QVERIFY2(qAbs(e.baselines[i].y() - ascent - tops[i].y()) <= 1.0 / 64, qPrintable(texts[i]));
        // 12, 14, 16 and 20 are the point sizes the sheet's texts use in expectedTexts.
        QVERIFY(e.fonts[i].pointSizeF() == 12 || e.fonts[i].pointSizeF() == 14 || e.fonts[i].pointSizeF() == 16
                || e.fonts[i].pointSizeF() == 20);
    }
}

void PrintSheetTest::crossReferenceCountIsBoundByTheFile_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("whole");
    QTest::newRow("count as written") << QByteArray("2") << 2 << true;
    QTest::newRow("one entry more than written") << QByteArray("3") << 2 << false;
    // The 20-byte entries the count gives run one past the end of the file.
    const QByteArray pdf = craftedPdf("2", 2);
    const QByteArray section = "xref\n0 2\n";
    // Offset just past the section header. Here 94 bytes follow (two entries and the trailer), so
    // the count is 94 / 20 + 1 = 5, and 5 entries need 100 bytes.
    const qsizetype afterSection = pdf.indexOf(section) + section.size();
    QTest::newRow("entries just past the end")
        << QByteArray::number((pdf.size() - afterSection) / 20 + 1) << 2 << false;
    // Times 20, this count comes round to the two entries written.
    QTest::newRow("count that wraps onto the entries written") << QByteArray::number(2 + (qint64(1) << 62)) << 2
                                                                << false;
    // The row above wraps because (2 + 2^62) × 20 = 5 × 2^64 + 40, which is 40 bytes modulo 2^64,
    // the size of the two entries written. The largest qint64 count cannot be multiplied by 20 in
    // 64 bits at all, and must be refused too.
    QTest::newRow("largest count") << QByteArray::number(std::numeric_limits<qint64>::max()) << 2 << false;
    // Twenty nines exceed even 2^64 − 1 (about 1.8e19), so the count fits no 64-bit integer. With
    // no entry written either, the file must not pass as whole.
    QTest::newRow("count past the largest integer, no entry") << QByteArray("99999999999999999999") << 0 << false;
}

void PrintSheetTest::crossReferenceCountIsBoundByTheFile()
{
    QFETCH(QByteArray, count);
    QFETCH(int, entries);
    QFETCH(bool, whole);
    // Only the crafted bytes decide, with nothing read from disk.
    QCOMPARE(isWholePdf(craftedPdf(count, entries)), whole);
}

QTEST_MAIN(PrintSheetTest)
#include "tst_print_sheet.moc"
