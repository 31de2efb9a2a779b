#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace orv {

// Opening a document with the program the desktop associates with it, and
// starting a program.
class ShellService {
public:
    virtual ~ShellService() = default;
    // Asks the desktop to open the document and returns at once: the program
    // that shows it is not waited for. onFailure runs later, from the event
    // loop, when no program could open it: there is no opener, or it fails
    // at once. The later end of a program that shows the document, however it
    // ends, is no failure to open it.
    virtual void openDocument(const QString &path, std::function<void()> onFailure) = 0;
    virtual bool startProgram(const QString &path) = 0;
};

void openDocument(const QString &path, std::function<void()> onFailure);
// A program that cannot be started is told in a French message box.
bool startProgram(const QString &path);
// Puts a service in place (nullptr: the real desktop) and returns the one it replaces.
ShellService *setShellService(ShellService *service);

// A write past the size the program may write up to (ulimit -f) fails with
// EFBIG, which the program tells and recovers from, rather than end the
// program with SIGXFSZ in the middle of the write. The programs the desktop
// starts for the program (its opener, the word processor) keep the action
// that the program found.
void ignoreFileSizeSignal();

// The program's own folder (where the executable and the font installer lie).
QString programFolder();
void setProgramFolder(const QString &folder); // tests

class DesktopShell : public ShellService {
public:
    // The time within which the desktop's opener, when it fails, has failed
    // to open the document: past it, the opener has started a program on it.
    static constexpr std::chrono::milliseconds StartingTime{5000};
    explicit DesktopShell(std::chrono::milliseconds startingTime = StartingTime);
    void openDocument(const QString &path, std::function<void()> onFailure) override;
    bool startProgram(const QString &path) override;

private:
    std::chrono::milliseconds m_startingTime;
};

} // namespace orv
