#include "places/PlaceChooser.h"

#include "platform/Controls.h"

namespace orv {

PlaceChooser::PlaceChooser()
    : Form(QStringLiteral("Form26"))
{
}

} // namespace orv
