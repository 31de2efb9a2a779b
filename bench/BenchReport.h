#pragma once

// What a benchmark prints: English lines whose numbers are written with a
// decimal point whatever the desktop's locale, and the closing line that
// names the targets not met.

#include <QString>
#include <QStringList>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace orv::bench {

// std::printf with the numbers of the C locale. QApplication takes the
// desktop's locale for the C library (setlocale(LC_ALL, "")), under which
// printf writes 33.9 as "33,9" on a French desktop: the benchmarks' lines are
// English, and a parent reads back the figures that its child printed.
inline void print(const char *format, ...)
{
    static const locale_t cNumbers = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t desktop = uselocale(cNumbers);
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    uselocale(desktop);
}

inline const char *verdict(bool met)
{
    return met ? "met" : "NOT met";
}

// The targets that a benchmark checks its figures against, each by name,
// and the closing line. The figures are measured on the machine at hand,
// which may be loaded: they are read, never turned into a failure of the run.
class Targets {
public:
    // What the targets checked next are about (a method, say), named after
    // each of them in the closing line; none when empty.
    void setSubject(const QString &subject) { m_subject = subject; }

    // Notes whether the target `name` is met; gives `met` back.
    bool check(const QString &name, bool met)
    {
        if (!met)
            m_missed << (m_subject.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, m_subject));
        return met;
    }

    // "all targets met (…)", or "targets NOT met: " and the names of those
    // missed, in the order they were checked.
    QString closingLine() const
    {
        const QString verdict = m_missed.isEmpty() ? QStringLiteral("all targets met")
                                                   : QStringLiteral("targets NOT met: ") + m_missed.join(QStringLiteral(", "));
        return verdict + QStringLiteral(" (measured figures: a target not met is reported, never a failure of the run)");
    }

    void printClosingLine() const { print("\n%s\n", closingLine().toUtf8().constData()); }

private:
    QString m_subject;
    QStringList m_missed;
};

} // namespace orv::bench
