/*
 * Caches, for each of one tree's 22 channels, the last root and the texts read for it. writeRoots
 * reads again only the channels whose root changed or whose last read failed. It does so through
 * one ChannelLookup, so the database opens only if there is something to read.
 */
#include "interpretation/core/ChannelTexts.h"

namespace orv::interpretation {

ChannelTexts::ChannelTexts(Tree tree)
    : m_tree(tree)
{
}

bool ChannelTexts::writeRoots(const ChannelRoots &roots, db::Error *error)
{
    // Opens the database only when some root has changed.
    db::clear(error);
    ChannelLookup lookup(m_tree);
    for (int channel = 1; channel <= 22; ++channel) {
        Slot &slot = m_slots[channel - 1];
        const QString &root = roots[channel - 1];
        // An unchanged root skips the read only if its last read succeeded.
        if (slot.rootKnown && slot.root == root)
            continue;
        slot.root = root;
        slot.rootKnown = lookup.read(channel, root, &slot.texts, error);
        // The first failure stops the pass: if channel 7 fails, channels 1 to 6 hold new texts,
        // channel 7 keeps its old ones, and channels 8 to 22 stay as they were.
        if (!slot.rootKnown)
            return false;
    }
    return true;
}

QString ChannelTexts::root(int channel) const
{
    return m_slots.at(channel - 1).root;
}

const ChannelRecordTexts &ChannelTexts::texts(int channel) const
{
    return m_slots.at(channel - 1).texts;
}

} // namespace orv::interpretation
