#pragma once

// A folder that no layer claims.
int stray();
