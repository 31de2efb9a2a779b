#include "platform/Pictures.h"

#include "platform/Shell.h"

#include "platform/Fonts.h"

#include <QDataStream>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QRegion>

#include <array>
#include <utility>
#include <vector>
#include <cmath>

namespace orv::Pictures {

namespace {

const QColor Ink(74, 42, 16);          // dark brown writing
const QColor TitleRed(176, 18, 18);
const QColor FrameRed(112, 14, 20);    // the home screen's dark red frame
const QColor Crimson(164, 16, 40);
const QColor Gold(212, 160, 23);
const QColor PromptGreen(24, 112, 36);

// Integer hash of a lattice point: the same noise on every run and platform.
double lattice(int x, int y, unsigned seed)
{
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffu) / 65535.0;
}

double smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise in 0..1 with a cell of `cell` pixels.
double valueNoise(double x, double y, double cell, unsigned seed)
{
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = smooth(fx - ix), ty = smooth(fy - iy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// One layer of noise painted at 1/scale of the size and enlarged smoothly:
// the broad layers cost little that way, and the start-up stays quick.
QImage noiseLayer(QSize size, int scale, double cell, unsigned seed)
{
    const QSize small(size.width() / scale + 2, size.height() / scale + 2);
    QImage img(small, QImage::Format_Grayscale8);
    for (int y = 0; y < small.height(); ++y) {
        uchar *line = img.scanLine(y);
        for (int x = 0; x < small.width(); ++x)
            line[x] = uchar(255 * valueNoise(x, y, cell / scale, seed));
    }
    return img.scaled(small * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .copy(QRect(QPoint(0, 0), size));
}

// Warm beige paper: broad stains, a finer mottle, grain, and edges a little darker.
QImage parchmentImage(QSize size, unsigned seed)
{
    const QImage broad = noiseLayer(size, 8, 90, seed);
    const QImage middle = noiseLayer(size, 4, 37, seed + 1);
    const QImage fine = noiseLayer(size, 2, 9, seed + 2);
    // Closeness to the nearest edge, 0 on the edge to 1 from 18 % inwards.
    auto edgeRamp = [](int n) {
        std::vector<float> ramp(size_t(std::max(n, 0)));
        for (int i = 0; i < n; ++i)
            ramp[size_t(i)] = float(std::min(1.0, std::min(i, n - 1 - i) / (n * 0.18)));
        return ramp;
    };
    const std::vector<float> across = edgeRamp(size.width()), down = edgeRamp(size.height());
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        const uchar *b = broad.constScanLine(y), *m = middle.constScanLine(y), *f = fine.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const float stain = (b[x] * 0.6f + m[x] * 0.4f) / 255.0f;
            const float grain = float(lattice(x, y, seed + 3));
            const float edge = std::min(across[size_t(x)], down[size_t(y)]);
            const float shade = 0.84f + 0.15f * stain + 0.04f / 255.0f * f[x] + 0.025f * grain - 0.09f * (1 - edge);
            line[x] = qRgb(qBound(0, int(246 * shade), 255), qBound(0, int(226 * shade), 255),
                           qBound(0, int(184 * shade * (0.97f + 0.03f * stain)), 255));
        }
    }
    return img;
}

QFont serif(int pixels, bool bold = false, bool italic = false)
{
    installFontSubstitutes();
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Sphere centres of a tree of life in a unit box, in the order of the spheres
// (keter, binah, hockmah, gvourah, hessed, tifereth, hod, netsah, yessod,
// malkouth, daath): binah and the other even spheres on the left pillar.
const std::array<QPointF, 11> TreeLayout{{{0.5, 0.0}, {0.0, 0.13}, {1.0, 0.13}, {0.0, 0.42},
                                          {1.0, 0.42}, {0.5, 0.55}, {0.0, 0.72}, {1.0, 0.72},
                                          {0.5, 0.84}, {0.5, 1.0}, {0.5, 0.27}}};
// The 22 paths between spheres, numbered from 1 as above.
const std::array<std::pair<int, int>, 22> TreePaths{{{1, 2}, {1, 3}, {1, 6}, {2, 3}, {2, 4}, {2, 6},
                                                     {3, 5}, {3, 6}, {4, 5}, {4, 6}, {4, 7}, {5, 6},
                                                     {5, 8}, {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9},
                                                     {7, 10}, {8, 9}, {8, 10}, {9, 10}}};

struct TreeStyle {
    QColor sphere;
    QColor light;
    QColor channel;
    int spheres; // 11 with daath, 10 without
};

void paintTree(QPainter &p, const QRectF &area, double radius, const TreeStyle &style)
{
    auto centre = [&](int k) {
        const QPointF u = TreeLayout[k - 1];
        return QPointF(area.left() + u.x() * area.width(), area.top() + u.y() * area.height());
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double width = std::max(1.0, radius * 0.35);
    const double outline = std::min(1.6, radius * 0.25);
    for (const auto &[a, b] : TreePaths) {
        p.setPen(QPen(style.channel.darker(170), width + outline, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre(a), centre(b));
    }
    for (const auto &[a, b] : TreePaths) {
        p.setPen(QPen(style.channel, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre(a), centre(b));
    }
    for (int k = 1; k <= style.spheres; ++k) {
        const QPointF c = centre(k);
        QRadialGradient g(c + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
        g.setColorAt(0, style.light);
        g.setColorAt(0.55, style.sphere);
        g.setColorAt(1, style.sphere.darker(160));
        p.setPen(QPen(style.sphere.darker(220), 1));
        p.setBrush(g);
        p.drawEllipse(c, radius, radius);
    }
    p.restore();
}

void paintCentred(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// "ORVANDEL" centred on `centreX` with its first letter in red.
void paintTitle(QPainter &p, double centreX, double baseline, int pixels)
{
    const QFont font = serif(pixels, true);
    const QFontMetricsF fm(font);
    const QString first = QStringLiteral("O"), rest = QStringLiteral("RVANDEL");
    const double left = centreX - fm.horizontalAdvance(first + rest) / 2;
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 60)); // a soft shadow lifts the title from the paper
    p.drawText(QPointF(left + 2, baseline + 2), first + rest);
    p.setPen(TitleRed);
    p.drawText(QPointF(left, baseline), first);
    p.setPen(Ink);
    p.drawText(QPointF(left + fm.horizontalAdvance(first), baseline), rest);
}

void paintOval(QPainter &p, const QRectF &box, const QColor &fill, const QString &text, const QColor &ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF oval = box.adjusted(3, 3, -3, -5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawEllipse(oval.translated(2, 3));
    QLinearGradient g(oval.topLeft(), oval.bottomLeft());
    g.setColorAt(0, fill.lighter(125));
    g.setColorAt(1, fill.darker(115));
    p.setPen(QPen(fill.darker(170), 1.5));
    p.setBrush(g);
    p.drawEllipse(oval);
    paintCentred(p, oval, text, serif(int(oval.height() * 0.36), true), ink);
    p.restore();
}

// A thick arrow pointing left (direction -1) or right (+1) from `tail`.
void paintArrow(QPainter &p, QPointF tail, double length, int direction)
{
    const double d = direction;
    QPainterPath path;
    path.moveTo(tail + QPointF(0, -4));
    path.lineTo(tail + QPointF(d * (length - 11), -4));
    path.lineTo(tail + QPointF(d * (length - 11), -10));
    path.lineTo(tail + QPointF(d * length, 0));
    path.lineTo(tail + QPointF(d * (length - 11), 10));
    path.lineTo(tail + QPointF(d * (length - 11), 4));
    path.lineTo(tail + QPointF(0, 4));
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(PromptGreen.darker(160), 1));
    p.setBrush(PromptGreen);
    p.drawPath(path);
    p.restore();
}

void paintFrame(QPainter &p, const QRectF &outer, double thickness, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const double half = thickness / 2;
    p.drawRect(outer.adjusted(half, half, -half, -half));
    const double inset = thickness + std::max(1.0, thickness / 3);
    p.setPen(QPen(Gold, std::max(1.0, thickness / 4)));
    p.drawRect(outer.adjusted(inset, inset, -inset, -inset));
    p.restore();
}

QPixmap paintHomeScreen()
{
    QImage img = parchmentImage(QSize(520, 420), 7);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintFrame(p, QRectF(0, 0, 520, 420), 8, FrameRed);

    paintTitle(p, 260, 62, 46);
    paintCentred(p, QRectF(100, 70, 320, 22), QStringLiteral("La personnalité par la Mirasole"),
                 serif(17, false, true), Ink);

    // The left tree fills the ALBAM click area (24, 96, 133 x 253), its label underneath.
    paintTree(p, QRectF(40, 112, 101, 196), 10,
              {QColor(139, 90, 43), QColor(222, 170, 110), Gold, 11});
    paintCentred(p, QRectF(24, 322, 133, 22), QStringLiteral("Méthode Albam"), serif(15, true), Ink);
    // The right tree fills the modern click area (360, 112, 137 x 241).
    paintTree(p, QRectF(377, 126, 103, 184), 10,
              {QColor(106, 44, 145), QColor(206, 150, 230), Gold, 10});
    paintCentred(p, QRectF(356, 322, 145, 22), QStringLiteral("Méthode Moderne"), serif(15, true), Ink);

    const QStringList prompt{QStringLiteral("Choisissez"), QStringLiteral("la méthode"),
                             QStringLiteral("en cliquant"), QStringLiteral("sur l'arbre"),
                             QStringLiteral("correspondant")};
    const QFont promptFont = serif(16, true, true);
    for (int i = 0; i < prompt.size(); ++i)
        paintCentred(p, QRectF(186, 118 + i * 24, 148, 24), prompt[i], promptFont, PromptGreen);
    paintArrow(p, QPointF(192, 178), 30, -1);
    paintArrow(p, QPointF(328, 178), 30, +1);

    paintOval(p, QRectF(208, 264, 112, 62), QColor(158, 206, 240), QStringLiteral("Méthodes"),
              QColor(20, 50, 120));
    paintOval(p, QRectF(216, 344, 97, 57), QColor(246, 184, 204), QStringLiteral("Quitter"), TitleRed);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap paintAboutPicture()
{
    QImage img = parchmentImage(QSize(359, 159), 11);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The frame runs unbroken: the about box's version label, across the
    // bottom edge, is transparent and writes over it.
    paintFrame(p, QRectF(0, 0, 359, 159), 4, Crimson);
    paintTree(p, QRectF(22, 16, 56, 118), 6.5, {QColor(139, 90, 43), QColor(222, 170, 110), Gold, 11});
    paintTitle(p, 222, 68, 40);
    paintCentred(p, QRectF(100, 80, 244, 24), QStringLiteral("La personnalité par la Mirasole"),
                 serif(16, false, true), Ink);
    p.setPen(QPen(Gold, 1.5));
    p.drawLine(QPointF(150, 112), QPointF(294, 112));
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap paintParchment()
{
    return QPixmap::fromImage(parchmentImage(QSize(500, 400), 3));
}

// A seven-branched candelabrum in one colour, drawn into `area` (its box is
// 400 x 424 units): a stem on a stepped foot, three pairs of arms curving
// out of it and rising to the level of its top, knops where the arms leave
// the stem and under the cups, a cup and a flame on each of the seven lamps.
void paintCandelabrum(QPainter &p, const QRectF &area, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(area.center().x(), area.top());
    p.scale(area.width() / 400, area.height() / 424);
    // The arms are half circles round one centre on the stem, `bend` units down.
    const double cupLevel = 72, bend = 170;
    QPainterPath arms;
    arms.moveTo(0, cupLevel);
    arms.lineTo(0, 380);
    for (double r : {60.0, 120.0, 180.0}) {
        arms.moveTo(-r, cupLevel);
        arms.lineTo(-r, bend);
        arms.arcTo(QRectF(-r, bend - r, 2 * r, 2 * r), 180, 180);
        arms.lineTo(r, cupLevel);
    }
    p.setPen(QPen(colour, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arms);

    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath foot;
    foot.moveTo(-20, 372);
    foot.lineTo(20, 372);
    foot.lineTo(70, 408);
    foot.lineTo(-70, 408);
    foot.closeSubpath();
    foot.addRoundedRect(QRectF(-92, 406, 184, 18), 4, 4);
    p.drawPath(foot);
    for (double r : {60.0, 120.0, 180.0})
        p.drawEllipse(QPointF(0, bend + r), 13, 9);
    for (int k = -3; k <= 3; ++k) {
        const double x = k * 60;
        p.drawEllipse(QPointF(x, cupLevel + 22), 11, 8);
        p.drawPolygon(QPolygonF{{x - 15, cupLevel - 16}, {x + 15, cupLevel - 16}, {x + 5, cupLevel + 2},
                                {x - 5, cupLevel + 2}});
        QPainterPath flame;
        flame.moveTo(x, cupLevel - 62);
        flame.cubicTo(x + 4, cupLevel - 46, x + 12, cupLevel - 36, x, cupLevel - 22);
        flame.cubicTo(x - 12, cupLevel - 36, x - 4, cupLevel - 46, x, cupLevel - 62);
        p.drawPath(flame);
    }
    p.restore();
}

// The modern study window's background: the study parchment with a faint
// candelabrum over it, drawn whole on a layer first so that where its parts
// overlap it stays as faint as elsewhere.
QPixmap paintCandelabrumParchment()
{
    const QSize size(800, 600);
    QImage img = paintParchment().toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        paintCandelabrum(p, QRectF(160, 40, 480, 509), Ink);
    }
    QPainter p(&img);
    p.setOpacity(0.13);
    p.drawImage(0, 0, layer);
    p.end();
    return QPixmap::fromImage(img);
}

// The stored pictures are raw pixels behind a small header: decoding a PNG
// of the home screen takes longer than the rest of start-up.
const QByteArray RawMagic("ORVPIC1\n");

bool readRaw(const QString &file, QImage *image)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QDataStream data(&in);
    QByteArray magic(RawMagic.size(), '\0');
    quint32 width = 0, height = 0;
    if (data.readRawData(magic.data(), magic.size()) != magic.size() || magic != RawMagic)
        return false;
    data >> width >> height;
    if (data.status() != QDataStream::Ok || width == 0 || height == 0 || width > 4096 || height > 4096)
        return false;
    QImage img(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    const qsizetype bytes = img.sizeInBytes();
    if (data.readRawData(reinterpret_cast<char *>(img.bits()), int(bytes)) != bytes)
        return false;
    *image = img;
    return true;
}

// A stored picture from the program's folder, or painted when the file is
// missing or unreadable; kept for the rest of the run either way.
QPixmap stored(Stored which)
{
    const QString name = storedFileName(which);
    const QString key = QStringLiteral("orvandel/") + name;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QImage image;
    // Handed over whole, the pixels become the picture's own without a copy.
    if (readRaw(programFolder() + QStringLiteral("/pictures/") + name, &image))
        picture = QPixmap::fromImage(std::move(image));
    else
        picture = paint(which);
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

QString storedFileName(Stored which)
{
    switch (which) {
    case Stored::HomeScreen: return QStringLiteral("accueil.img");
    case Stored::AboutPicture: return QStringLiteral("apropos.img");
    case Stored::Parchment: return QStringLiteral("parchemin.img");
    case Stored::CandelabrumParchment: return QStringLiteral("parchemin-chandelier.img");
    }
    return QString();
}

bool writeStored(Stored which, const QString &file)
{
    const QImage img = paint(which).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QDataStream data(&out);
    data.writeRawData(RawMagic.constData(), int(RawMagic.size()));
    data << quint32(img.width()) << quint32(img.height());
    data.writeRawData(reinterpret_cast<const char *>(img.constBits()), int(img.sizeInBytes()));
    return data.status() == QDataStream::Ok && out.flush();
}

QPixmap paint(Stored which)
{
    switch (which) {
    case Stored::HomeScreen: return paintHomeScreen();
    case Stored::AboutPicture: return paintAboutPicture();
    case Stored::Parchment: return paintParchment();
    case Stored::CandelabrumParchment: return paintCandelabrumParchment();
    }
    return QPixmap();
}

QPixmap homeScreen()
{
    return stored(Stored::HomeScreen);
}

QPixmap aboutPicture()
{
    return stored(Stored::AboutPicture);
}

QPixmap parchment()
{
    return stored(Stored::Parchment);
}

QPixmap candelabrumParchment()
{
    return stored(Stored::CandelabrumParchment);
}

QPixmap crimsonFrame(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const double thickness = std::clamp(std::min(size.width(), size.height()) / 16.0, 2.0, 6.0);
    paintFrame(p, QRectF(QPointF(0, 0), size), thickness, Crimson);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap windowIcon()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(60, 150, 60));
    g.setColorAt(1, QColor(20, 90, 30));
    p.setPen(QPen(QColor(10, 60, 20), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    paintTree(p, QRectF(8, 5, 16, 22), 2.3, {QColor(240, 200, 30), QColor(255, 250, 190), QColor(255, 230, 120), 10});
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap cursorImage()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF pointer{{1, 1}, {1, 21}, {6, 16.5}, {10, 25}, {13.5, 23.5}, {9.5, 15}, {16, 15}};
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(pointer);
    p.setPen(QPen(QColor(60, 8, 12), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Crimson);
    p.drawPolygon(pointer);
    // A small golden star at the pointer's heel.
    QPolygonF star;
    const QPointF c(23, 23);
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 3.2 : 7.5;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(Gold.lighter(115));
    p.drawPolygon(star);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace orv::Pictures
