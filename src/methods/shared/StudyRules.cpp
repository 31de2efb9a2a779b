/*
 * Holds the letter and numbering rules that both methods share: character values summed into name
 * sums, the two reductions to 1..22, the key letters between values and the Hebrew-letter face,
 * and the sphere and node names that also serve as column names. A root joins two letters with one
 * blank, and the name line joins first and family names with two.
 */
#include "methods/shared/StudyRules.h"

#include <cmath>
#include <limits>

namespace orv::study {

const std::array<QChar, 22> HebrewLetterKey = {
    QChar('a'), QChar('b'), QChar('g'), QChar('d'), QChar('h'), QChar('v'), QChar('z'), QChar('c'),
    QChar('e'), QChar('y'), QChar('k'), QChar('l'), QChar('m'), QChar('n'), QChar('s'), QChar('i'),
    QChar('p'), QChar('x'), QChar('q'), QChar('r'), QChar('w'), QChar('t')};

const std::array<const char *, 11> SphereOrder = {
    "keter", "binah", "hockmah", "gvourah", "hessed", "tifereth", "hod", "netsah", "yessod", "malkouth", "daath"};

const std::array<const char *, 11> MatterTreeOrder = {
    "teketh", "mishga", "kathboe", "koubta", "qedess", "kisholtek", "apess", "guezaq", "shedposs", "harata", "sahak"};

int letterValue(QChar c)
{
    static const int values[26] = {1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  20,  30,  40,
                                   50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800};
    const ushort u = c.unicode();
    // The value is indexed by the letter's place in the alphabet, so 'k' gives 20 and 'z' gives
    // 800; nameSum("Anne") is 1 + 50 + 50 + 5 = 106.
    if (u >= 'a' && u <= 'z')
        return values[u - 'a'];
    if (u >= 'A' && u <= 'Z')
        return values[u - 'A'];
    switch (u) {
    case 0x00E7: // ç
    case 0x00C7: // Ç
        return 3;
    case 0x00E9: // é
    case 0x00C9: // É
    case 0x00E8: // è
    case 0x00C8: // È
        return 5;
    default:
        return 0;
    }
}

qint64 nameSum(const QString &text)
{
    qint64 sum = 0;
    for (QChar c : text)
        sum += letterValue(c);
    return sum;
}

QString upperCaseFamilyName(const QString &text)
{
    QString upper;
    upper.reserve(text.size());
    const QList<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        // ASCII characters are mapped by hand, so only a..z change among them.
        if (c < 0x80) {
            upper += QChar(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
            continue;
        }
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        // QString::toUpper applies the full mapping, which may give several letters.
        const QString capital = one.toUpper();
        // For "ß", toUpper gives two code points, so the original letter is kept.
        upper += capital.toUcs4().size() == 1 ? capital : one;
    }
    return upper;
}

bool reduceTo22(double v, double *result, qint32 *quotient)
{
    // The quotient uses the rounded v but the remainder uses v itself. For 45.5, the rounded value
    // is 46, q is 2 and the result is 1.5. For 44 the remainder is 0, which becomes 22. For -5, q
    // is 0 and the result stays -5.
    const double rounded = std::nearbyint(v); // the default rounding mode is half to even
    // The negated test also rejects NaN, because every comparison with NaN is false.
    if (!(rounded >= double(std::numeric_limits<qint32>::min())
          && rounded <= double(std::numeric_limits<qint32>::max())))
        return false;
    const qint32 q = qint32(rounded) / 22;
    double r = v - 22.0 * q;
    if (r == 0)
        r = 22;
    *result = r;
    if (quotient)
        *quotient = q;
    return true;
}

QString keyForValue(int value)
{
    if (value < 1 || value > 22)
        return QString();
    return QString(HebrewLetterKey[value - 1]);
}

QString keyForValueText(const QString &text)
{
    for (int v = 1; v <= 22; ++v) {
        // Only exact texts match, because QString::number gives no padding: "05" and " 5" both
        // return empty.
        if (text == QString::number(v))
            return keyForValue(v);
    }
    return QString();
}

int valueOfKey(const QString &key)
{
    // A key is a single character; a longer or empty text gives 0.
    if (key.size() != 1)
        return 0;
    for (int v = 0; v < 22; ++v) {
        if (HebrewLetterKey[v] == key.at(0))
            return v + 1;
    }
    return 0;
}

QString sphereName(int k)
{
    // at() throws for k outside 1..11; index 10 is daath.
    return QString::fromLatin1(SphereOrder.at(k - 1));
}

QString matterNodeName(int k)
{
    return QString::fromLatin1(MatterTreeOrder.at(k - 1));
}

QString channelRoot(const QString &first, const QString &second)
{
    return first + QLatin1Char(' ') + second;
}

QStringList channelRoots(const ChannelTable &channels, const QStringList &letters)
{
    QStringList roots;
    roots.reserve(int(channels.size()));
    for (const Channel &c : channels)
        roots.append(channelRoot(letters.value(c.first - 1), letters.value(c.second - 1)));
    return roots;
}

QString studyNameLine(const QString &firstName, const QString &familyName)
{
    return firstName + QStringLiteral("  ") + familyName;
}

} // namespace orv::study

namespace orv::study {

WholeReduction reduceWholeTo22(qint64 v)
{
    // For -23, q is -1 and the value is -1. For 44, q is 2 and the remainder 0 becomes 22.
    const qint64 q = v / 22; // C++ division truncates toward zero
    qint64 r = v - 22 * q;
    if (r == 0)
        r = 22;
    return {q, r};
}

} // namespace orv::study
