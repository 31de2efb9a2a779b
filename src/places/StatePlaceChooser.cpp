#include "places/StatePlaceChooser.h"

#include "platform/Controls.h"

namespace orv {

StatePlaceChooser::StatePlaceChooser()
    : Form(QStringLiteral("Form8"))
{
}

} // namespace orv
