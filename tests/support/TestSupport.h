#pragma once

#include "CoreSandbox.h"
#include "Installed.h"
#include "ScriptedDialogs.h"
#include "ScriptedPrinter.h"
#include "ScriptedShell.h"

namespace orv::test {

// A clean world for one test of the windows: the core sandbox, a program
// folder, scripted message boxes, a scripted printer dialog, a scripted
// shell, and no window loaded.
class Sandbox : public CoreSandbox {
public:
    Sandbox();
    ~Sandbox();

    Installed<ScriptedDialogs> dialogs;
    Installed<ScriptedShell> shell;
    Installed<ScriptedPrinter> printer;
    bool ended = false;
};

} // namespace orv::test
