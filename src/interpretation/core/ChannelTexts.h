#pragma once

#include "interpretation/core/ChannelBindings.h"
#include "interpretation/core/ChannelLookup.h"

#include <QString>

#include <array>

namespace orv::interpretation {

using ChannelRoots = std::array<QString, 22>;

// The 22 channels of one tree: the root each channel was last given and the
// texts of the record read for it. Texts outlive the reading that found them,
// so that a root given again needs no reading. A new store holds empty roots
// and empty texts.
class ChannelTexts {
public:
    explicit ChannelTexts(Tree tree);

    Tree tree() const { return m_tree; }

    // Gives the 22 roots in channel order. A root that differs from the one
    // its channel holds runs that channel's reading; an equal root runs none.
    // A reading that fails stops there: the error says why, that channel
    // forgets its root (so that the next call reads it again) and the
    // channels after it keep what they held.
    bool writeRoots(const ChannelRoots &roots, db::Error *error);

    QString root(int channel) const;
    const ChannelRecordTexts &texts(int channel) const;

private:
    struct Slot {
        QString root;
        bool rootKnown = true;
        ChannelRecordTexts texts;
    };

    Tree m_tree;
    std::array<Slot, 22> m_slots;
};

} // namespace orv::interpretation
