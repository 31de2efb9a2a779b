#include "app/MethodsNote.h"

#include "platform/Controls.h"

namespace orv {

MethodsNote::MethodsNote()
    : Form(QStringLiteral("Form2"))
{
}

} // namespace orv
