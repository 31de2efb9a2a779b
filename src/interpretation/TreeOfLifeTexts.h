#pragma once

#include "interpretation/ChannelTextsWindow.h"

namespace orv {

// The tree of life's channel texts, read from "orvandel.mdb".
class TreeOfLifeTexts : public ChannelTextsWindow {
    Q_OBJECT
public:
    TreeOfLifeTexts();
};

} // namespace orv
