#include "platform/core/Numbers.h"

#include <QLocale>

#include <cmath>

namespace orv {

namespace {
bool skippable(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}
} // namespace

double leadingNumber(const QString &text)
{
    // Collect the characters of the number, skipping blanks wherever they stand.
    QByteArray number;
    int i = 0;
    const int n = text.size();
    auto next = [&]() -> QChar {
        while (i < n && skippable(text.at(i)))
            ++i;
        return i < n ? text.at(i) : QChar();
    };
    QChar c = next();
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
        number.append(char(c.unicode()));
        ++i;
        c = next();
    }
    bool digits = false;
    while (c.unicode() >= '0' && c.unicode() <= '9') {
        number.append(char(c.unicode()));
        digits = true;
        ++i;
        c = next();
    }
    if (c == QLatin1Char('.')) {
        number.append('.');
        ++i;
        c = next();
        while (c.unicode() >= '0' && c.unicode() <= '9') {
            number.append(char(c.unicode()));
            digits = true;
            ++i;
            c = next();
        }
    }
    if (!digits)
        return 0.0;
    if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
        const int mark = i;
        QByteArray exponent("e");
        ++i;
        c = next();
        if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            exponent.append(char(c.unicode()));
            ++i;
            c = next();
        }
        bool expDigits = false;
        while (c.unicode() >= '0' && c.unicode() <= '9') {
            exponent.append(char(c.unicode()));
            expDigits = true;
            ++i;
            c = next();
        }
        if (expDigits)
            number.append(exponent);
        else
            i = mark;
    }
    bool ok = false;
    const double value = QByteArray(number).toDouble(&ok);
    if (ok)
        return value;
    // Out of the double range: the sign of infinity.
    return number.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
}

bool strictNumber(const QString &text, double *value)
{
    QString t = text;
    // Blanks and line breaks around the number are allowed.
    while (!t.isEmpty() && (t.front().isSpace()))
        t.remove(0, 1);
    while (!t.isEmpty() && (t.back().isSpace()))
        t.chop(1);
    if (t.isEmpty())
        return false;
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = locale.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

QString numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        s.replace(QLatin1Char('.'), point);
    return s;
}

} // namespace orv
