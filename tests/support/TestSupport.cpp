#include "TestSupport.h"

#include "platform/Form.h"

#include <QDir>

namespace orv::test {

Sandbox::Sandbox()
{
    QDir(path()).mkpath(QStringLiteral("program"));
    setProgramFolder(file(QStringLiteral("program")));
    Forms::reset();
    Forms::setEndHandler([this] { ended = true; });
}

Sandbox::~Sandbox()
{
    // The windows go while the doubles are still in place.
    Forms::reset();
    Forms::setEndHandler(nullptr);
    setProgramFolder(QString());
}

} // namespace orv::test
