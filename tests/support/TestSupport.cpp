#include "TestSupport.h"

#include "platform/Form.h"

#include <QDir>

namespace orv::test {

Sandbox::Sandbox()
{
    QDir(path()).mkpath(QStringLiteral("program"));
    setProgramFolder(file(QStringLiteral("program")));
    setDialogService(&dialogs);
    setShellService(&shell);
    setPrinterService(&printer);
    Forms::reset();
    Forms::setEndHandler([this] { ended = true; });
}

Sandbox::~Sandbox()
{
    Forms::reset();
    Forms::setEndHandler(nullptr);
    setDialogService(nullptr);
    setShellService(nullptr);
    setPrinterService(nullptr);
    setProgramFolder(QString());
}

} // namespace orv::test
