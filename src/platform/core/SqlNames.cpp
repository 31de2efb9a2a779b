/*
 * Quotes SQL table and column names, and compares them after NFC normalization and Unicode case
 * folding, so precomposed and decomposed accented letters match.
 */
#include "platform/core/SqlNames.h"

namespace orv::db {

QString quotedName(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString foldedName(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool sameName(const QString &a, const QString &b)
{
    return foldedName(a) == foldedName(b);
}

} // namespace orv::db
