#include "interpretation/core/InterpretationDocument.h"

#include "interpretation/core/StreamSafeText.h"

namespace orv::interpretation {

namespace {

struct DocumentLayout {
    Tree tree;
    const char *fileName;
    const char *heading;
    int firstPartEnd;          // the last channel before the first CR LF
    bool endsWithLineEnd;      // CR LF after channel 22's text
};

const DocumentLayout Layouts[2] = {
    {Tree::Life, "interprétationv.wri", "ARBRE DE VIE", 10, true},
    {Tree::Matter, "interprétationm.wri", "ARBRE MAT", 11, false},
};

const DocumentLayout &layout(Tree tree)
{
    return Layouts[tree == Tree::Life ? 0 : 1];
}

const QString Header = QStringLiteral(
    "NOTA : Ces interprétations données à titre indicatif, doivent être adaptées à leur position dans l'arbre.\n"
    "Pour les racines comportant deux fois la même lettre, veuillez vous reporter à la symbolique générale de la "
    "lettre.\n\n");

// What a document may hold: no control character but CR, LF and TAB (a NUL
// ends the text early in many a word processor), and each accented letter
// composed, as one character, so that it shows as one. Long runs of
// combining marks are cut first, so that composing them stays quick.
QByteArray documentBytes(QString text)
{
    text.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\n')
            && c != QLatin1Char('\r');
    });
    return streamSafe(text).normalized(QString::NormalizationForm_C).toUtf8();
}

} // namespace

QString documentFileName(Tree tree)
{
    return QString::fromUtf8(layout(tree).fileName);
}

QByteArray interpretationDocument(const ChannelTexts &texts, const QString &nameLine)
{
    const DocumentLayout &l = layout(texts.tree());
    QString text = QStringLiteral("Interprétation pour: ") + nameLine + QStringLiteral("\n\n") + Header
        + QString::fromUtf8(l.heading) + QStringLiteral("\n\n");
    for (int channel = 1; channel <= 22; ++channel) {
        const ChannelRecordTexts &record = texts.texts(channel);
        text += QStringLiteral("- canal %1 ").arg(channel) + record.lettres + QLatin1Char('\n') + record.texte;
        if (channel < 22)
            text += QStringLiteral("\n\n");
        if (channel == l.firstPartEnd)
            text += QStringLiteral("\r\n");
    }
    if (l.endsWithLineEnd)
        text += QStringLiteral("\r\n");
    return documentBytes(text);
}

} // namespace orv::interpretation
