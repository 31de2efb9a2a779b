#include "printing/SheetPainter.h"

#include "platform/Fonts.h"
#include "platform/Form.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace orv::printing {

namespace {
constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = TwipsPerInch / 72;
constexpr double PenTwips = 15; // a hairline on paper would hardly show
} // namespace

TextMeasure windowTextMeasure(const QFont &windowFont)
{
    // The window's face is named by its design; measured before the substitutions
    // are in, it would be measured in whatever face stands in for an unknown name.
    installFontSubstitutes();
    QFont font(windowFont);
    font.setPixelSize(qRound(windowFont.pointSizeF() * TwipsPerPoint / TwipsPerPixel));
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetrics metrics(font);
    return [metrics](const QString &text) {
        return QSizeF(metrics.horizontalAdvance(text) * TwipsPerPixel, metrics.height() * TwipsPerPixel);
    };
}

void paintSheet(QPainter *painter, const Sheet &sheet)
{
    // The letters' face may not have been asked for yet in this run.
    registerOlva();
    installFontSubstitutes();
    QPaintDevice *device = painter->device();
    const double sx = device->logicalDpiX() / TwipsPerInch;
    const double sy = device->logicalDpiY() / TwipsPerInch;
    const auto at = [sx, sy](double x, double y) { return QPointF(x * sx, y * sy); };

    QPen pen(Qt::black);
    pen.setWidthF(PenTwips * sx);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing);

    for (const SheetItem &item : sheet) {
        switch (item.kind) {
        case SheetItem::Circle:
            painter->drawEllipse(at(item.x, item.y), item.radius * sx, item.radius * sy);
            break;
        case SheetItem::Line:
            painter->drawLine(at(item.x, item.y), at(item.x2, item.y2));
            break;
        case SheetItem::Text: {
            QFont font(item.face);
            font.setPointSizeF(item.points);
            painter->setFont(font);
            const QFontMetricsF metrics(painter->font(), device);
            painter->drawText(at(item.x, item.y) + QPointF(0, metrics.ascent()), item.text);
            break;
        }
        }
    }
}

} // namespace orv::printing
