#include "InterpretationTexts.h"

#include "study/core/StudyRules.h"

namespace {

using orv::interpretation::Tree;

// One letter: its French name, the picture its name means, what it stands
// for, and what it asks of the inner life and of the concrete life. The
// pictures and the meanings begin with their article; the two asks are
// phrases in the infinitive.
struct Letter {
    const char *name;
    const char *picture;
    const char *meaning;
    const char *inner;
    const char *concrete;
};

// In the order of the letter key a b g d h v z c e y k l m n s i p x q r w t.
const Letter Letters[22] = {
    {"Aleph", "le bœuf", "le souffle, l'unité et le principe premier",
     "revenir au souffle qui précède toute chose", "prendre l'initiative et lancer ce qui n'existe pas encore"},
    {"Beth", "la maison", "la demeure, l'accueil et la dualité",
     "faire de soi une demeure habitable", "bâtir un foyer et un cadre sûrs"},
    {"Guimel", "le chameau", "le voyage, la générosité et l'échange",
     "donner sans compter ce que l'on a reçu", "faire circuler les biens et les services"},
    {"Daleth", "la porte", "le passage, l'humilité et l'ouverture",
     "franchir le seuil avec humilité", "saisir les occasions qui se présentent"},
    {"Hé", "la fenêtre", "le souffle de vie, la révélation et la vision",
     "laisser entrer la lumière d'un regard neuf", "voir clair dans ses affaires et ses projets"},
    {"Vav", "le clou", "le lien, la liaison et l'union",
     "relier ce qui en soi était séparé", "tisser des alliances durables"},
    {"Zayin", "l'épée", "le discernement, le combat et le choix",
     "trancher entre l'essentiel et l'accessoire", "choisir sa voie et la défendre"},
    {"Heth", "la barrière", "l'enclos, la protection et la limite",
     "garder un espace intérieur à l'abri du bruit", "poser des limites claires et les faire respecter"},
    {"Teth", "le serpent", "la force cachée, la gestation et le bien secret",
     "laisser mûrir en silence ce qui se prépare", "attendre que l'ouvrage soit prêt avant de le livrer"},
    {"Yod", "la main", "le germe, le point et l'action créatrice",
     "reconnaître le germe de ce que l'on est appelé à devenir", "mettre la main à l'ouvrage"},
    {"Kaf", "la paume", "la capacité, le réceptacle et la maîtrise",
     "recevoir ce qui vient sans chercher à le retenir", "gérer avec adresse ce qui est confié"},
    {"Lamed", "l'aiguillon", "l'enseignement, l'élan et l'aspiration",
     "apprendre et se laisser conduire plus haut", "transmettre un savoir et se former sans cesse"},
    {"Mem", "l'eau", "la mère, le flux et la transformation",
     "accueillir les marées de l'émotion", "s'adapter aux changements de situation"},
    {"Noun", "le poisson", "la fécondité, la fidélité et la descendance",
     "rester fidèle à ce qui fait vivre", "faire fructifier ce qui a été semé"},
    {"Samekh", "l'appui", "le soutien, la confiance et le cercle",
     "s'appuyer sur une confiance profonde", "s'entourer de soutiens solides"},
    {"Ayin", "l'œil", "le regard, la source et la perception",
     "regarder en face ce qui est", "observer avant d'agir"},
    {"Pé", "la bouche", "la parole, l'expression et le verbe",
     "mettre des mots justes sur ce qui est vécu", "savoir parler, négocier et convaincre"},
    {"Tsadé", "l'hameçon", "la justice, la rectitude et la quête",
     "chercher la droiture en toute chose", "agir avec justesse et loyauté"},
    {"Qof", "la nuque", "le cycle, le retour et le dépassement",
     "consentir aux cycles de la vie", "tirer les leçons de l'expérience"},
    {"Resh", "la tête", "le commencement, l'intelligence et la direction",
     "éclairer sa route par la réflexion", "diriger et décider avec clarté"},
    {"Shin", "la dent", "le feu, l'énergie et la transformation",
     "laisser le feu intérieur purifier ce qu'il touche", "mettre son énergie au service d'un but"},
    {"Tav", "le signe", "l'accomplissement, la marque et la fin d'un cycle",
     "achever ce qui a été commencé", "mener ses entreprises à leur terme"},
};

const Letter &letter(QChar key)
{
    return Letters[orv::study::valueOfKey(QString(key)) - 1];
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The first of what a letter stands for: "le souffle" for Aleph.
QString mainMeaning(const Letter &l)
{
    return text(l.meaning).section(QStringLiteral(", "), 0, 0);
}

// A preposition before a phrase that begins with its article, contracted as
// French wants it: "du souffle", "de l'unité", "au passage", "à la porte".
QString contracted(const QString &phrase, const char *plain, const char *beforeLe, const char *beforeLes)
{
    if (phrase.startsWith(QLatin1String("le ")))
        return text(beforeLe) + phrase.mid(3);
    if (phrase.startsWith(QLatin1String("les ")))
        return text(beforeLes) + phrase.mid(4);
    return text(plain) + phrase;
}

QString from(const QString &phrase)
{
    return contracted(phrase, "de ", "du ", "des ");
}

QString to(const QString &phrase)
{
    return contracted(phrase, "à ", "au ", "aux ");
}

// How each tree reads a root.
struct TreeReading {
    const char *tree;   // "l'arbre de vie"
    const char *life;   // "la vie intérieure"
    const char *Letter::*ask;
    const char *outcome; // how the second letter takes up the first
};

const TreeReading &reading(Tree tree)
{
    static const TreeReading life = {"l'arbre de vie", "la vie intérieure", &Letter::inner,
                                     "Ce qui s'éveille en %1 trouve en %2 sa maturité."};
    static const TreeReading matter = {"l'arbre mat", "la vie concrète", &Letter::concrete,
                                       "Avec %2, ce qui a été mis en route par %1 devient tangible."};
    return tree == Tree::Life ? life : matter;
}

} // namespace

QString rootLetters(const QString &root)
{
    return text(letter(root.at(0)).name) + QStringLiteral(" - ") + text(letter(root.at(2)).name);
}

QString rootText(Tree tree, int channel, const QString &root)
{
    const TreeReading &r = reading(tree);
    const Letter &first = letter(root.at(0));
    const Letter &second = letter(root.at(2));
    const QString place = QStringLiteral("le canal %1 de %2").arg(channel).arg(text(r.tree));
    if (&first == &second) {
        return QStringLiteral("%1, %2, se tient aux deux bouts %3. Pour une racine qui porte deux fois la même "
                              "lettre, reportez-vous à la symbolique générale de la lettre : %4. Dans %5, cette "
                              "lettre doublée insiste : elle invite à %6, sans se disperser.")
            .arg(text(first.name), text(first.picture), from(place), text(first.meaning), text(r.life),
                 text(first.*r.ask));
    }
    return QStringLiteral("%1, %2, ouvre %3 et %4, %5, le referme : le canal mène %6 %7. %1 y apporte %8 ; %4 y "
                          "répond par %9. Dans %10, il invite d'abord à %11, puis à %12. %13")
        .arg(text(first.name), text(first.picture), place, text(second.name), text(second.picture),
             from(mainMeaning(first)), to(mainMeaning(second)), text(first.meaning), text(second.meaning))
        .arg(text(r.life), text(first.*r.ask), text(second.*r.ask),
             QString::fromUtf8(r.outcome).arg(text(first.name), text(second.name)));
}
