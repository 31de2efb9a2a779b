#pragma once

namespace orv {

// Shows the ALBAM window's help file, "mirasol.hlp" from the current folder.
void showAlbamHelp();

} // namespace orv
