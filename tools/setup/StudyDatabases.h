#pragma once

namespace orv::study {
struct Method;
}
class SetupFile;

// A method's study database: table "études" with the columns a study of the
// method saves, keyed on the study's entries so that saving a study twice is
// refused.
bool buildStudies(SetupFile &file, const orv::study::Method &method);
