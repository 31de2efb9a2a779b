#include "interpretation/InterpretationWindow.h"

#include "platform/Controls.h"

namespace orv {

InterpretationWindow::InterpretationWindow()
    : Form(QStringLiteral("Form22"))
{
}

TextBox *InterpretationWindow::txtnom3() const { return findChild<TextBox *>(QStringLiteral("txtnom3")); }
TextBox *InterpretationWindow::txtcanv(int n) const { return findChild<TextBox *>(QStringLiteral("txtcanv%1").arg(n)); }
TextBox *InterpretationWindow::txtcanm(int n) const { return findChild<TextBox *>(QStringLiteral("txtcanm%1").arg(n)); }

} // namespace orv
