#pragma once

#include "interpretation/core/ChannelTexts.h"
#include "platform/Form.h"

namespace orv {

// The hidden window that holds one tree's channel texts between document
// requests. It is never shown: loading it creates an empty store, unloading
// it (only the ALBAM study window's close does) forgets every root and text.
class ChannelTextsWindow : public Form {
    Q_OBJECT
public:
    ChannelTextsWindow(const QString &objectName, const QString &caption, interpretation::Tree tree);

    interpretation::ChannelTexts &texts() { return m_texts; }

private:
    interpretation::ChannelTexts m_texts;
};

} // namespace orv
