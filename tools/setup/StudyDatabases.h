#pragma once

class SetupFile;

// The ALBAM study database: table "études" with the 30 columns a study saves,
// keyed on the study's entries so that saving a study twice is refused.
bool buildAlbamStudies(SetupFile &file);
// The modern study database: table "études" with the 34 columns a modern
// study saves, keyed on the entries of the modern study.
bool buildModernStudies(SetupFile &file);
