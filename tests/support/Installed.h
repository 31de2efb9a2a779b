#pragma once

// The one way a test or a benchmark puts a double in the program's place:
// Installed<Double> is the double itself, in place for the service it stands
// for while it lives; when it goes, the service it replaced is back
// (another double, or the program's own). The program keeps the services
// and their setters (platform/Dialogs.h, Shell.h, Printer.h); the doubles
// live here: ScriptedDialogs, ScriptedShell, ScriptedPrinter.

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Shell.h"

#include <utility>

namespace orv::test {

// The setters of the program's services under one name, chosen by the
// service a double stands for.
inline DialogService *putInPlace(DialogService *service) { return setDialogService(service); }
inline ShellService *putInPlace(ShellService *service) { return setShellService(service); }
inline PrinterService *putInPlace(PrinterService *service) { return setPrinterService(service); }

template <class Double> class Installed : public Double {
public:
    template <class... Args>
    explicit Installed(Args &&...args)
        : Double(std::forward<Args>(args)...)
        , m_replaced(putInPlace(this))
    {
    }
    ~Installed() { putInPlace(m_replaced); }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

private:
    decltype(putInPlace(std::declval<Double *>())) m_replaced;
};

// The program's own service (the real message boxes, desktop or print
// dialog) in place of any double while this lives: RealService<ShellService>.
template <class Service> class RealService {
public:
    RealService() : m_replaced(putInPlace(static_cast<Service *>(nullptr))) {}
    ~RealService() { putInPlace(m_replaced); }
    RealService(const RealService &) = delete;
    RealService &operator=(const RealService &) = delete;

private:
    Service *m_replaced;
};

} // namespace orv::test
