#include "interpretation/core/StreamSafeText.h"

namespace orv::interpretation {

namespace {

constexpr int MaxNonStarters = 30;
constexpr char16_t GraphemeJoiner = 0x034F;
constexpr char32_t FirstMark = 0x0300; // the first character of a non-zero combining class

// The non-starters of one character's whole decomposition: how many it
// begins with, how many end it, and whether a starter stands among them.
struct NonStarters {
    int leading = 0;
    int trailing = 0;
    bool starter = false;
};

// The code point at `i`, and `i` moved past it.
char32_t nextCodePoint(QStringView text, qsizetype &i)
{
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    return c.unicode();
}

void count(char32_t c, NonStarters &n)
{
    if (QChar::decompositionTag(c) != QChar::NoDecomposition) {
        // Qt gives one step of a decomposition; its parts may decompose further.
        const QString parts = QChar::decomposition(c);
        for (qsizetype i = 0; i < parts.size();)
            count(nextCodePoint(parts, i), n);
        return;
    }
    if (QChar::combiningClass(c) == 0) {
        n.starter = true;
        n.trailing = 0;
        return;
    }
    if (!n.starter)
        ++n.leading;
    ++n.trailing;
}

} // namespace

QString streamSafe(const QString &text)
{
    QString safe;
    qsizetype copied = 0; // the text before this is in `safe`
    int run = 0;          // the non-starters in a row so far
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        const char32_t c = nextCodePoint(text, i);
        // Every character below U+0300 decomposes into a starter first: it
        // ends the run, and the marks that end it count only when a
        // character from U+0300 on follows. Most text never goes further.
        if (c < FirstMark && (i == text.size() || text[i].unicode() < FirstMark)) {
            run = 0;
            continue;
        }
        NonStarters n;
        count(c, n);
        if (run + n.leading > MaxNonStarters) {
            safe += QStringView(text).sliced(copied, at - copied);
            safe += QChar(GraphemeJoiner);
            copied = at;
            run = 0;
        }
        run = n.starter ? n.trailing : run + n.trailing;
    }
    if (safe.isEmpty())
        return text;
    safe += QStringView(text).sliced(copied);
    return safe;
}

} // namespace orv::interpretation
