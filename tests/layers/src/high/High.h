#pragma once

// Runs down, as it may.
#include "low/Low.h"

int high();
