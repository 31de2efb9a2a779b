/*
 * Records each message box and beep a test triggers, answering boxes from a queued list or with
 * their first button.
 */
#include "ScriptedDialogs.h"

namespace orv::test {

namespace {
// The answer of a box's first button: "Oui" for the Yes/No boxes, else "OK".
int firstAnswer(int style)
{
    // The low three bits pick the button set; sets 3 and 4 start with Yes, so style 36 (36 & 7 =
    // 4) answers AnswerYes.
    switch (style & 7) {
    case 3:
    case 4:
        return AnswerYes;
    default:
        return AnswerOk;
    }
}
} // namespace

int ScriptedDialogs::messageBox(const QString &text, int style, const QString &title)
{
    // Each hook runs once, before the box is recorded.
    if (!m_hooks.isEmpty())
        m_hooks.takeFirst()();
    Entry e;
    e.text = text;
    e.style = style;
    e.title = title;
    e.answer = m_answers.isEmpty() ? firstAnswer(style) : m_answers.takeFirst();
    entries.append(e);
    return e.answer;
}

void ScriptedDialogs::beep()
{
    Entry e;
    e.isBeep = true;
    entries.append(e);
}

QList<ScriptedDialogs::Entry> ScriptedDialogs::boxes() const
{
    QList<Entry> out;
    for (const Entry &e : entries)
        if (!e.isBeep)
            out.append(e);
    return out;
}

int ScriptedDialogs::beeps() const
{
    int n = 0;
    for (const Entry &e : entries)
        n += e.isBeep ? 1 : 0;
    return n;
}

} // namespace orv::test
