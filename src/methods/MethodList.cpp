/*
 * Gathers the offered methods once, on first call, with ALBAM before the modern one.
 */
#include "methods/MethodList.h"

#include "methods/albam/AlbamMethod.h"
#include "methods/modern/ModernMethod.h"

namespace orv::study {

const QVector<const Method *> &allMethods()
{
    static const QVector<const Method *> methods = {&albam::method(), &modern::method()};
    return methods;
}

} // namespace orv::study
