#pragma once

#include "methods/shared/StudyRules.h"

#include <QList>

namespace orv::modern {

// The 22 channels of the modern method, channel N at index N - 1. The same
// pairs serve the tree of life (sphere letters) and the matter tree (node letters).
extern const study::ChannelTable ModernChannelTable;

// The spheres that share a channel with sphere k (1..10), in ascending order.
QList<int> neighbourSpheres(int k);

} // namespace orv::modern
