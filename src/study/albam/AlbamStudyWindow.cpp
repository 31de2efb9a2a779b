#include "study/albam/AlbamStudyWindow.h"

#include "platform/Controls.h"

namespace orv {

AlbamStudyWindow::AlbamStudyWindow()
    : Form(QStringLiteral("Form3"))
{
}

} // namespace orv
