/*
 * Builds the hidden window that owns one tree's text store, under the given name and caption.
 */
#include "interpretation/ChannelTextsWindow.h"

namespace orv {

ChannelTextsWindow::ChannelTextsWindow(const QString &objectName, const QString &caption,
                                       interpretation::Tree tree)
    : Form(objectName), m_texts(tree)
{
    // The caption is set only on this never-shown window, which is why it differs per tree.
    setWindowTitle(caption);
}

} // namespace orv
