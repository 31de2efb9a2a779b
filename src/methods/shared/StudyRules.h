#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Rules that both study methods share: letter values, the reduction to 1..22,
// the Hebrew-letter key, the sphere and node orders, roots and the name line.
namespace orv::study {

// Value of one name character: a..i count 1..9, j..r 10..90, s..z 100..800,
// upper case alike; "ç" and "Ç" count 3, "é", "É", "è" and "È" count 5;
// every other character (blanks, hyphens, digits) counts 0.
int letterValue(QChar c);

// Sum of the letter values of every character of the text as typed, in 64
// bits: a pasted text of millions of letters goes past 32.
qint64 nameSum(const QString &text);

// The family name in capitals, one character at a time. A character whose
// capital is more than one letter ("ß", the ligature "ﬁ") stays as it is, so
// that the name keeps the letters, and the sum, that it had as typed.
QString upperCaseFamilyName(const QString &text);

// v minus 22 times the whole quotient of v by 22, 0 becoming 22. The quotient
// comes from v rounded half to even as a signed 32-bit number, truncated toward
// zero; returns false (and leaves *result alone) when the rounded v does not fit.
// The quotient is handed back too when asked for (the ALBAM work boxes show it).
bool reduceTo22(double v, double *result, qint32 *quotient = nullptr);

// The Latin key letter that the Hebrew-letter face draws for a value 1..22:
// a b g d h v z c e y k l m n s i p x q r w t.
extern const std::array<QChar, 22> HebrewLetterKey;
QString keyForValue(int value);
// The key for a box text that is exactly one of "1".."22"; empty otherwise.
QString keyForValueText(const QString &text);
// The value 1..22 of a key letter, 0 when the text is not a key.
int valueOfKey(const QString &key);

// Sphere k of the tree of life and node k of the matter tree (1-based), also
// the column names of the study records.
extern const std::array<const char *, 11> SphereOrder;
extern const std::array<const char *, 11> MatterTreeOrder;
QString sphereName(int k);
QString matterNodeName(int k);

// The root of a channel: the letter of its first sphere, one blank, the letter of its second.
QString channelRoot(const QString &first, const QString &second);

// One channel of a tree: the spheres (the nodes, on the matter tree) that it
// joins, in the order of its root. A channel that the study window draws
// through a third sphere's box names that sphere in `via` (0: drawn straight).
struct Channel {
    int first;
    int second;
    int via = 0;
};
// A method's 22 channels, channel N at index N - 1; the same pairs serve both trees.
using ChannelTable = std::array<Channel, 22>;

// The 22 roots of one tree from its letters (letters[0] is sphere or node 1).
// Letters are copied as they stand: an empty letter leaves an empty side.
QStringList channelRoots(const ChannelTable &channels, const QStringList &letters);
// First name 1, two blanks, family name, as typed.
QString studyNameLine(const QString &firstName, const QString &familyName);

} // namespace orv::study

namespace orv::study {

// The reduction to 1..22 of a whole number together with its whole quotient by
// 22, truncated toward zero; the modern window shows both. The value is
// v - 22 q, 0 becoming 22, so a negative v keeps a negative value (-21..-1),
// which stands for no letter.
struct WholeReduction {
    qint64 quotient;
    qint64 value;
};
WholeReduction reduceWholeTo22(qint64 v);

} // namespace orv::study
