#pragma once

#include <QString>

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

// Every window asks through these; tests put a double of their own in place.
int msgBox(const QString &text, int style, const QString &title);
void beep();
// Puts a service in place (nullptr: the real boxes) and returns the one it replaces.
DialogService *setDialogService(DialogService *service);

// The boxes of the real program: Qt message boxes with French buttons.
class WidgetDialogs : public DialogService {
public:
    int messageBox(const QString &text, int style, const QString &title) override;
    void beep() override;
};

} // namespace orv
