#pragma once

#include <QString>

class QWidget;

namespace orv {

// Shows a help file, looked up by its bare name in the current folder, in the
// program's help window: one window for the whole program, brought to the
// front when it already shows that file. The help files are HTML. A file that
// is missing or unreadable is reported in a message box; nothing else changes.
void showHelpFile(const QString &fileName);

// The help window while it exists (tests, and windows that want to close it).
QWidget *helpWindow();
void closeHelpWindow();

} // namespace orv
