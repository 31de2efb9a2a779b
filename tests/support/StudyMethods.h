#pragma once

// The two study methods as the rows of the tests name them, and the
// descriptor of each.

#include "methods/albam/AlbamMethod.h"
#include "methods/modern/ModernMethod.h"

namespace orv::test {

enum class Method { Albam, Modern };

inline const study::Method &descriptor(Method method)
{
    return method == Method::Albam ? albam::method() : modern::method();
}

} // namespace orv::test
