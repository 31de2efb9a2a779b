#include "low/Low.h"

// Runs up: "low" does not link "high".
#include "high/High.h"

int low()
{
    return high() - 1;
}
