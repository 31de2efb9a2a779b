#include "app/WordPadNotice.h"

#include "platform/Controls.h"

namespace orv {

WordPadNotice::WordPadNotice()
    : Form(QStringLiteral("Form24"))
{
}

} // namespace orv
