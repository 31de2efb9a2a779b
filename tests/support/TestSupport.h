#pragma once

#include "CoreSandbox.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Shell.h"

namespace orv::test {

// A clean world for one test of the windows: the core sandbox, a program
// folder, scripted message boxes, a scripted printer dialog, a recording
// shell, and no window loaded.
class Sandbox : public CoreSandbox {
public:
    Sandbox();
    ~Sandbox();

    ScriptedDialogs dialogs;
    RecordingShell shell;
    ScriptedPrinter printer;
    bool ended = false;
};

} // namespace orv::test
