#pragma once

#include "interpretation/ChannelTextsWindow.h"

namespace orv {

// The matter tree's channel texts, read from "orvandelmat.mdb".
class MatterTreeTexts : public ChannelTextsWindow {
    Q_OBJECT
public:
    MatterTreeTexts();
};

} // namespace orv
