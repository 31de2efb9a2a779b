#include "InterpretationTexts.h"

#include "LetterSymbolism.h"
#include "methods/shared/StudyRules.h"

#include <numeric>

namespace {

using orv::interpretation::Tree;

// A text is one sentence from each of its parts. With n the channel's number
// plus its tree's shift (so that the two trees draw differently), a channel
// takes pattern (step × n + shift) mod 6 of each part and phrasing
// (n + shift) mod 5 of each list of the root's first letter. As 6 and 5 are
// coprime, no two of the 22 channels draw the same pattern with the same
// phrasing, and every pattern holds a phrasing of the first letter: a
// sentence of one channel never recurs in another channel of the same tree,
// whatever the roots, and no document says the same thing twice.
constexpr int PatternCount = 6;
static_assert(std::gcd(PatternCount, PhrasingCount) == 1 && PatternCount * PhrasingCount >= 22);

// In a pattern, {kR} is a word of letter R (X the root's first letter, Y its
// second) of kind k: n its name, p its picture, a b e three of its aspects, i j
// two of its asks of the tree's life, s one of its shadows. A leading "de ",
// "à " or "que " is joined to it as French wants: "d'Aleph", "du souffle",
// "à la demeure", "de poser ... et de les faire respecter".
struct Part {
    std::array<const char16_t *, PatternCount> patterns;
    int step; // coprime with PatternCount
    int shift;
};

const Part Opening = {{
    u"{nX}, {pX}, ouvre ce canal et {nY}, {pY}, le referme, si bien que le chemin mène {de aX} {à aY}.",
    u"Ce canal part {de nX} pour aboutir {à nY}, et il conduit {de aX} {à aY}.",
    u"Entre {nX}, {pX}, et {nY}, {pY}, ce canal jette un pont qui relie {aX} {à aY}.",
    u"Avec {nX} au départ et {nY} à l'arrivée, le passage se fait {de aX} {à aY}.",
    u"Ici {nX} va au-devant {de nY}, et {aX} cherche sa réponse dans {aY}.",
    u"Le canal {que nX} ouvre et {que nY} achève fait passer {de aX} {à aY}.",
}, 1, 0};

const Part Gifts = {{
    u"{nX} y apporte {bX}, et {nY} y répond par {bY}.",
    u"{de nX} vient {bX}, à quoi {nY} ajoute {bY}.",
    u"{bX}, que porte {nX}, rencontre ici {bY}, que lui offre {nY}.",
    u"{nX} met en jeu {bX}, tandis {que nY} fait valoir {bY}.",
    u"La part {de nX} est {bX}, celle {de nY} est {bY}.",
    u"Au départ, {nX} offre {bX} et, à l'arrivée, {nY} y joint {bY}.",
}, 5, 3};

const Part LifeAsks = {{
    u"Sur l'arbre de vie, ce canal invite d'abord {à iX}, puis {à iY}.",
    u"Dans la vie intérieure, il s'agit d'abord {de iX}, ensuite {de iY}.",
    u"Le travail de fond que demande ce passage consiste {à iX}, et de là {à iY}.",
    u"Pour l'âme, la leçon est {de iX}, puis {de iY}.",
    u"Sur le chemin intérieur, {nX} appelle {à iX}, et {nY} {à iY}.",
    u"Dans le secret de l'âme, ce canal demande {de iX}, et tout autant {de iY}.",
}, 1, 2};

const Part MatterAsks = {{
    u"Sur l'arbre mat, ce canal pousse d'abord {à iX}, ensuite {à iY}.",
    u"Dans la vie concrète, il s'agit {de iX}, puis {de iY}.",
    u"Au quotidien, ce passage demande {de iX}, et avec le temps {de iY}.",
    u"Dans le travail comme au foyer, la tâche est {de iX}, mais aussi {de iY}.",
    u"Sur le plan matériel, {nX} demande {de iX}, et {nY} {de iY}.",
    u"Concrètement, ce canal engage {à iX}, et ensuite {à iY}.",
}, 1, 2};

const Part Shadows = {{
    u"L'écueil serait de céder {à sX} ou {à sY}.",
    u"Mal vécu, ce passage peut tourner {à sX}, ou se perdre dans {sY}.",
    u"Il faudra se garder {de sX} comme {de sY}.",
    u"À l'excès, {nX} glisse vers {sX} et {nY} vers {sY}.",
    u"L'ombre de ce canal a deux visages, d'un côté {sX}, de l'autre {sY}.",
    u"Si l'équilibre se rompt, {sX} menace, puis {sY}.",
}, 5, 1};

const Part Closing = {{
    u"Ce qui s'éveille en {nX} trouve en {nY} sa maturité, quand {eX} s'ouvre {à eY}.",
    u"Au terme du chemin, {eX} se prolonge dans {eY}.",
    u"Ainsi {pX} rejoint {pY}, et {eX} s'accomplit dans {eY}.",
    u"Le canal est juste quand {eX} se met au service {de eY}.",
    u"Bien vécu, ce canal fait {de eX} le terreau {de eY}.",
    u"C'est en {nY} que {eX} trouve son aboutissement.",
}, 1, 4};

// A root that holds the same letter twice reads that letter alone.
const Part DoubledOpening = {{
    u"{nX}, {pX}, se tient aux deux bouts de ce canal, et {aX} y parle deux fois.",
    u"Ce canal commence et s'achève en {nX}, si bien que {aX} s'y fait entendre de part en part.",
    u"Doublée, la lettre {nX} insiste ici sur {aX}.",
    u"Aux deux extrémités de ce canal se tient {nX}, qui fait {de aX} le cœur du passage.",
    u"Quand {nX} ouvre et referme à la fois ce canal, {aX} en devient la note dominante.",
    u"{nX} se répond ici d'un bout à l'autre, et tout ramène {à aX}.",
}, 1, 0};

const Part DoubledSymbolism = {{
    u"Pour une racine doublée, on se reporte à la symbolique générale de la lettre, faite {de bX} et {de eX}.",
    u"La symbolique générale {de nX} s'applique tout entière, {de bX} jusqu'{à eX}.",
    u"{bX} et {eX} résument alors le sens de cette lettre redoublée.",
    u"Il convient de revenir au sens premier {de nX}, {bX} autant que {eX}.",
    u"Rien ne vient ici tempérer {bX}, ni adoucir {eX}.",
    u"Comme pour toute lettre doublée, c'est la lettre seule qui parle, avec {bX} et {eX}.",
}, 5, 3};

const Part DoubledLifeAsks = {{
    u"Sur l'arbre de vie, cette lettre doublée invite {à iX}, puis {à jX}, d'un même élan.",
    u"Dans la vie intérieure, tout l'enjeu est {de iX}, et encore {de jX}.",
    u"Le travail de l'âme consiste ici {à iX}, puis, plus profondément, {à jX}.",
    u"Pour l'âme, la leçon redoublée est {de iX}, mais aussi {de jX}.",
    u"Sur le chemin intérieur, {nX} insiste, et l'on gagne {à iX} comme {à jX}.",
    u"La vie intérieure est appelée ici {à iX}, et de même {à jX}.",
}, 1, 2};

const Part DoubledMatterAsks = {{
    u"Sur l'arbre mat, cette lettre doublée pousse {à iX}, puis {à jX}, d'un même élan.",
    u"Dans la vie concrète, il faudra {iX}, et plus encore {jX}.",
    u"Au quotidien, la tâche consiste {à iX}, puis {à jX}.",
    u"Dans le travail comme au foyer, il s'agit {de iX}, et avec la même constance {de jX}.",
    u"Sur le plan matériel, {nX} insiste, et l'on gagne {à iX} comme {à jX}.",
    u"Concrètement, cette énergie redoublée engage {à iX}, et tout autant {à jX}.",
}, 1, 2};

const Part DoubledShadows = {{
    u"Redoublée, son énergie peut aussi tourner {à sX}.",
    u"L'écueil propre à cette lettre doublée serait {sX}.",
    u"Mieux vaut se garder {de sX}, que le redoublement accentue.",
    u"À l'excès, et faute de contrepoids, {nX} glisse vers {sX}.",
    u"L'ombre de ce canal a pour nom {sX}.",
    u"Si l'équilibre se rompt, {sX} menace davantage.",
}, 5, 1};

// How each tree reads a root.
struct TreeReading {
    int shift;
    Phrasings LetterSymbolism::*asks;
    std::array<const Part *, 5> pair;
    std::array<const Part *, 4> doubled;
};

const TreeReading &reading(Tree tree)
{
    static const TreeReading life = {0, &LetterSymbolism::inner,
                                     {&Opening, &Gifts, &LifeAsks, &Shadows, &Closing},
                                     {&DoubledOpening, &DoubledSymbolism, &DoubledLifeAsks, &DoubledShadows}};
    static const TreeReading matter = {11, &LetterSymbolism::concrete,
                                       {&Opening, &Gifts, &MatterAsks, &Shadows, &Closing},
                                       {&DoubledOpening, &DoubledSymbolism, &DoubledMatterAsks, &DoubledShadows}};
    return tree == Tree::Life ? life : matter;
}

const LetterSymbolism &letter(QChar key)
{
    return LetterSymbolisms[orv::study::valueOfKey(QString(key)) - 1];
}

// Whether a word takes the elided "d'", "qu'": before a vowel or a mute h
// (the h of the letter names "Hé" and "Heth" is aspirated).
bool elides(QStringView phrase)
{
    static const QString vowels = QStringLiteral("aeiouéèêëàâîïôûœ");
    if (vowels.contains(phrase.front().toLower()))
        return true;
    for (const char16_t *stem : {u"habit", u"honn", u"honor", u"humil", u"harmon", u"hérit"}) {
        if (phrase.startsWith(QStringView(stem), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// "de" or "que" before a name or an infinitive: "de Beth", "d'Aleph".
void appendElided(QString &out, QStringView word, QStringView phrase)
{
    if (word.endsWith(u'e') && elides(phrase))
        out.append(word.chopped(1)).append(u'\'');
    else
        out.append(word).append(u' ');
    out.append(phrase);
}

// "de" or "à" before a noun phrase that begins with its article: "du
// souffle", "de l'unité", "au passage", "à la porte".
void appendContracted(QString &out, QStringView word, QStringView phrase)
{
    const bool de = word == u"de";
    if (phrase.startsWith(u"le "))
        out.append(de ? u"du " : u"au ").append(phrase.mid(3));
    else if (phrase.startsWith(u"les "))
        out.append(de ? u"des " : u"aux ").append(phrase.mid(4));
    else
        out.append(word).append(u' ').append(phrase);
}

// An infinitive phrase after its preposition, said again before each further
// infinitive that it joins; with no preposition, the bare phrase.
void appendInfinitive(QString &out, QStringView word, QStringView phrase)
{
    for (QStringView verb : phrase.split(u"~ ")) {
        if (word.isEmpty())
            out.append(verb);
        else
            appendElided(out, word, verb);
    }
}

// The root and the channel that one text reads.
struct Reading {
    const LetterSymbolism *first;
    const LetterSymbolism *second;
    int n;
    Phrasings LetterSymbolism::*asks;
};

// One {...} of a pattern: "de aX", "nY".
void appendWord(QString &out, const Reading &r, QStringView token)
{
    const qsizetype blank = token.indexOf(u' ');
    const QStringView form = blank < 0 ? QStringView() : token.left(blank);
    const QChar kind = token.at(blank + 1);
    const bool second = token.at(blank + 2) == u'Y';
    const LetterSymbolism &l = second ? *r.second : *r.first;
    // The second letter draws one phrasing further on than the first, and
    // one more every five channels, so that its phrasings meet the first
    // letter's in other pairings.
    const int n = second ? r.n + 1 + r.n / PhrasingCount : r.n;
    const auto pick = [&](const Phrasings &list, int shift) { return QStringView(list[(n + shift) % PhrasingCount]); };
    switch (kind.unicode()) {
    case u'n':
        if (form.isEmpty())
            out.append(QStringView(l.name));
        else
            appendElided(out, form, QStringView(l.name));
        return;
    case u'i':
        appendInfinitive(out, form, pick(l.*r.asks, 1));
        return;
    case u'j':
        appendInfinitive(out, form, pick(l.*r.asks, 3));
        return;
    default:
        break;
    }
    const QStringView phrase = kind == u'p' ? QStringView(l.picture)
                               : kind == u'a' ? pick(l.aspects, 0)
                               : kind == u'b' ? pick(l.aspects, 2)
                               : kind == u'e' ? pick(l.aspects, 4)
                                              : pick(l.shadows, 0);
    if (form.isEmpty())
        out.append(phrase);
    else
        appendContracted(out, form, phrase);
}

// Appends the part's sentence, begun with a capital.
void appendSentence(QString &out, const Reading &r, const Part &part)
{
    const QStringView pattern(part.patterns[(part.step * r.n + part.shift) % PatternCount]);
    if (!out.isEmpty())
        out.append(u' ');
    const qsizetype begin = out.size();
    qsizetype from = 0;
    for (qsizetype open = pattern.indexOf(u'{'); open >= 0; open = pattern.indexOf(u'{', from)) {
        const qsizetype close = pattern.indexOf(u'}', open);
        out.append(pattern.mid(from, open - from));
        appendWord(out, r, pattern.mid(open + 1, close - open - 1));
        from = close + 1;
    }
    out.append(pattern.mid(from));
    out[begin] = out.at(begin).toUpper();
}

} // namespace

QString rootLetters(const QString &root)
{
    return QString::fromUtf16(letter(root.at(0)).name) + QStringLiteral(" - ")
           + QString::fromUtf16(letter(root.at(2)).name);
}

QString rootText(Tree tree, int channel, const QString &root)
{
    const TreeReading &t = reading(tree);
    const Reading r = {&letter(root.at(0)), &letter(root.at(2)), channel + t.shift, t.asks};
    QString text;
    text.reserve(700);
    if (r.first == r.second) {
        for (const Part *part : t.doubled)
            appendSentence(text, r, *part);
    } else {
        for (const Part *part : t.pair)
            appendSentence(text, r, *part);
    }
    return text;
}
