#pragma once

namespace orv {

// Everything the program does at start-up once the application object
// exists: a file size limit made a write error rather than the program's
// end, the font set-up and the home screen's load step (which shows the
// notice or the home screen). Returns false when the program already ended.
bool startUp();

// Starts the program: start-up, then the event loop.
int runApplication(int argc, char **argv);

} // namespace orv
