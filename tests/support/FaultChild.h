#pragma once

// A fault that stops the program (qFatal) cannot be watched from inside the
// process it stops. The running data row of a test runs again in a child
// process, where inFaultChild() is true and the test commits the fault; the
// parent reads how the child ended and what it said.

#include <QString>

namespace orv::test {

bool inFaultChild();

struct ChildEnd {
    bool stopped = false; // ended by the fault itself, not by returning
    bool passed = false;  // ended by returning, every check of the row met
    QString output;       // what it wrote, its standard output and error together
};

// Runs the current test function's current data row in a child process.
ChildEnd runRowInChild();

} // namespace orv::test
