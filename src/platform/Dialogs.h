#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace orv {

// Message boxes by style number, as the windows name them:
// 0 OK, 36 question Yes/No, 48 warning OK, 49 warning OK/Cancel,
// 64 information OK, 67 information Yes/No/Cancel.
enum MsgStyle { MsgOkOnly = 0, MsgQuestionYesNo = 36, MsgWarning = 48, MsgWarningOkCancel = 49,
                MsgInformation = 64, MsgInformationYesNoCancel = 67 };
// Answers, with the runtime's numbers.
enum MsgAnswer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual int messageBox(const QString &text, int style, const QString &title) = 0;
    virtual void beep() = 0;
};

// Every window asks through these; tests install a ScriptedDialogs.
int msgBox(const QString &text, int style, const QString &title);
void beep();
void setDialogService(DialogService *service); // nullptr: the real boxes

// The boxes of the real program: Qt message boxes with French buttons.
class WidgetDialogs : public DialogService {
public:
    int messageBox(const QString &text, int style, const QString &title) override;
    void beep() override;
};

// A test double: answers from a queue (the box's first button when the queue is
// empty) and a record of every box and beep, in order.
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

} // namespace orv
