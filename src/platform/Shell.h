#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// Opening a document with the program the desktop associates with it, and
// starting a program. A failure is reported to the user in a French message
// box and returned.
class ShellService {
public:
    virtual ~ShellService() = default;
    virtual bool openDocument(const QString &path) = 0;
    virtual bool startProgram(const QString &path) = 0;
};

bool openDocument(const QString &path);
// The same request, leaving a failure to the caller to tell.
bool tryOpenDocument(const QString &path);
bool startProgram(const QString &path);
void setShellService(ShellService *service); // nullptr: the real desktop

// The program's own folder (where the executable and the font installer lie).
QString programFolder();
void setProgramFolder(const QString &folder); // tests

class DesktopShell : public ShellService {
public:
    bool openDocument(const QString &path) override;
    bool startProgram(const QString &path) override;
};

// A test double: records each request and answers with the set result.
class RecordingShell : public ShellService {
public:
    bool openDocument(const QString &path) override;
    bool startProgram(const QString &path) override;
    QStringList opened;
    QStringList started;
    bool succeed = true;
};

} // namespace orv
