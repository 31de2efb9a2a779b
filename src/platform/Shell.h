#pragma once

#include <QString>

#include <functional>

namespace orv {

// Opening a document with the program the desktop associates with it, and
// starting a program.
class ShellService {
public:
    virtual ~ShellService() = default;
    // Asks the desktop to open the document and returns at once: the program
    // that shows it is not waited for. onFailure runs later, from the event
    // loop, when no program could open it.
    virtual void openDocument(const QString &path, std::function<void()> onFailure) = 0;
    virtual bool startProgram(const QString &path) = 0;
};

void openDocument(const QString &path, std::function<void()> onFailure);
// A program that cannot be started is told in a French message box.
bool startProgram(const QString &path);
// Puts a service in place (nullptr: the real desktop) and returns the one it replaces.
ShellService *setShellService(ShellService *service);

// The program's own folder (where the executable and the font installer lie).
QString programFolder();
void setProgramFolder(const QString &folder); // tests

class DesktopShell : public ShellService {
public:
    void openDocument(const QString &path, std::function<void()> onFailure) override;
    bool startProgram(const QString &path) override;
};

} // namespace orv
