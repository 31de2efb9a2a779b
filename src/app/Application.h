#pragma once

namespace orv {

// Starts the program: the home screen's load step, then the event loop.
int runApplication(int argc, char **argv);

} // namespace orv
