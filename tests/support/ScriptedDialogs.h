#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>

#include <functional>

namespace orv::test {

// The message boxes of a test: answers from a queue (the box's first button
// when the queue is empty) and a record of every box and beep, in order.
class ScriptedDialogs : public DialogService {
public:
    struct Entry {
        bool isBeep = false;
        QString text;
        int style = 0;
        QString title;
        int answer = 0;
    };
    int messageBox(const QString &text, int style, const QString &title) override;
    void beep() override;

    void queueAnswer(int answer) { m_answers.append(answer); }
    // Runs while the box is "open", before it answers (a test may look at the windows).
    void onNextBox(std::function<void()> hook) { m_hooks.append(std::move(hook)); }
    QList<Entry> entries;
    QList<Entry> boxes() const;
    int beeps() const;
    void clear() { entries.clear(); m_answers.clear(); }

private:
    QList<int> m_answers;
    QList<std::function<void()>> m_hooks;
};

} // namespace orv::test
