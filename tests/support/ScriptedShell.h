#pragma once

#include "platform/Shell.h"

#include <QStringList>

namespace orv::test {

// The desktop of a test: a record of each document opened and each program
// started, which succeed or fail as the test set.
class ScriptedShell : public ShellService {
public:
    void openDocument(const QString &path, std::function<void()> onFailure) override;
    bool startProgram(const QString &path) override;
    QStringList opened;
    QStringList started;
    bool succeed = true;
};

} // namespace orv::test
