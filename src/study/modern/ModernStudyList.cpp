#include "study/modern/ModernStudyList.h"

namespace orv {

ModernStudyList::ModernStudyList()
    : Form(QStringLiteral("Form9"))
{
}

} // namespace orv
