#include "study/modern/ModernStudyWindow.h"

#include "platform/Controls.h"

namespace orv {

ModernStudyWindow::ModernStudyWindow()
    : Form(QStringLiteral("Form7"))
{
}

TextBox *ModernStudyWindow::txtnumlieu() const { return findChild<TextBox *>(QStringLiteral("txtnumlieu")); }
TextBox *ModernStudyWindow::txtlieu() const { return findChild<TextBox *>(QStringLiteral("txtlieu")); }

} // namespace orv
