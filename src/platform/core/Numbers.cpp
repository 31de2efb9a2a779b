/*
 * Reads and writes numbers as text in three ways that share no state. leadingNumber gathers the
 * sign, digits, point and exponent that a text begins with into ASCII bytes and converts them;
 * when the conversion fails, decimalExponent tells an overflow from an underflow. strictNumber
 * accepts only the whole text in the default locale. numberText rounds a double through its
 * exponent form and writes it back in plain decimal with the locale's point.
 */
#include "platform/core/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {
bool skippable(QChar c)
{
    // Only space, tab and line feed are skipped, so a carriage return ends the number.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}
// The power of ten of the first significant digit of a number written as
// [sign]digits[.digits][e[sign]digits]: 2 for "123", -3 for "0.00123e0".
long long decimalExponent(const QByteArray &number)
{
    const int e = number.indexOf('e');
    const QByteArray mantissa = e < 0 ? number : number.left(e);
    long long exponent = 0;
    if (e >= 0) {
        const QByteArray digits = number.mid(e + 1);
        const bool minus = digits.startsWith('-');
        for (char c : digits) {
            // The exponent's digits are capped at a billion so that a very long exponent cannot
            // overflow the count; past that only its sign matters to the caller.
            if (c >= '0' && c <= '9')
                exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
        }
        if (minus)
            exponent = -exponent;
    }
    const int point = mantissa.indexOf('.');
    const QByteArray whole = point < 0 ? mantissa : mantissa.left(point);
    const QByteArray fraction = point < 0 ? QByteArray() : mantissa.mid(point + 1);
    long long leading = 0;
    bool found = false;
    // Whole-part digits are counted from the first nonzero one: "00123" counts 3, giving exponent
    // 0 + 3 - 1 = 2.
    for (char c : whole) {
        if (c >= '1' && c <= '9')
            found = true;
        if (found && c >= '0' && c <= '9')
            ++leading;
    }
    if (found)
        return exponent + leading - 1;
    // With no nonzero whole digit the leading zeros of the fraction set the power: "0.00123" has 2
    // of them, giving 0 - 2 - 1 = -3.
    long long zeros = 0;
    for (char c : fraction) {
        if (c != '0')
            break;
        ++zeros;
    }
    return exponent - zeros - 1;
}
} // namespace

double leadingNumber(const QString &text)
{
    // Collect the characters of the number, skipping blanks wherever they stand.
    QByteArray number;
    int i = 0;
    const int n = text.size();
    // next() skips blanks before every character, so "1 2" reads as 12 and "- 5" as -5.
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
    // A sign or a point without digits, such as "-" or ".", reads as 0.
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
        // An e with no digits after it is not taken into the number: "2e" reads as 2.
        if (expDigits)
            number.append(exponent);
        else
            i = mark;
    }
    bool ok = false;
    const double value = QByteArray(number).toDouble(&ok);
    if (ok)
        return value;
    // Out of the double range: too large reads as infinity, too small as zero.
    const bool negative = number.startsWith('-');
    // "1e400" has power 400 and reads as infinity; "-1e-400" reads as negative zero, keeping its
    // sign.
    return decimalExponent(number) > 0 ? (negative ? -HUGE_VAL : HUGE_VAL) : (negative ? -0.0 : 0.0);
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
    // A group separator is refused, so under English settings "1,000" is not a number.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = locale.toDouble(t, &ok);
    // Infinities and NaN are refused even when the locale parses them.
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
    if (!std::isfinite(value))
        return QString::number(value);
    // The exponent form gives the 15 significant digits, rounded; they are
    // then written out in plain decimal, however small or large the number.
    const QByteArray scientific = QByteArray::number(value, 'e', 14); // -d.ddddddddddddddde+XX
    const int mark = scientific.indexOf('e');
    const bool negative = scientific.startsWith('-');
    QByteArray digits = scientific.left(mark).mid(negative ? 1 : 0);
    digits.remove(1, 1); // the point after the first digit
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    const int exponent = scientific.mid(mark + 1).toInt();
    QByteArray plain;
    // 0.00001 has exponent -5, so four zeros follow "0." before the digit "1".
    if (exponent < 0) {
        plain = "0." + QByteArray(-exponent - 1, '0') + digits;
    } else if (exponent + 1 >= digits.size()) {
        plain = digits + QByteArray(exponent + 1 - digits.size(), '0');
    } else {
        // 45.5: the first exponent + 1 = 2 digits stand before the point, giving "45.5".
        plain = digits.left(exponent + 1) + '.' + digits.mid(exponent + 1);
    }
    QString s = QString::fromLatin1(negative ? "-" + plain : plain);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        s.replace(QLatin1Char('.'), point);
    return s;
}

} // namespace orv
