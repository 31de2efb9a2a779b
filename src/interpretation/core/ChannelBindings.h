#pragma once

#include <array>

namespace orv::interpretation {

enum class Tree { Life, Matter };

// Where one channel of one tree finds its interpretation text: table N of its
// tree's database for channel N.
struct ChannelBinding {
    Tree tree;
    int channel;           // 1..22
    const char *database;  // a bare file name, opened from the current folder
    const char *table;
};

// The tree of life's 22 channels, then the matter tree's.
extern const std::array<ChannelBinding, 44> ChannelBindings;

const ChannelBinding &channelBinding(Tree tree, int channel);

} // namespace orv::interpretation
