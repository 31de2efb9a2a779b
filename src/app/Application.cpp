#include "app/Application.h"

#include "app/HomeScreen.h"
#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Pictures.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace orv {

namespace {
void installQtFrench()
{
    static QTranslator *french = nullptr;
    if (french)
        return;
    french = new QTranslator(qApp);
    if (french->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(french);
}
} // namespace

bool startUp()
{
    // A document written over in place is put back, and the failure told,
    // where the signal's default action would end the program in the middle
    // of the write, with any unsaved study.
    ignoreFileSizeSignal();
    // No display name: Qt would append it to every window title on X11, and
    // the titles are the captions exactly.
    QApplication::setApplicationName(QStringLiteral("orvandel"));
    // Closing the last visible window is no way out: only the quit question ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (the print dialog) speak French like the rest of the program.
    installQtFrench();
    // The designs' faces resolve to free faces.
    installFontSubstitutes();
    // Every window carries the program's icon unless it has its own.
    QApplication::setWindowIcon(QIcon(Pictures::windowIcon()));
    // The home screen's load step shows the notice or the home screen itself.
    Forms::load<HomeScreen>();
    return !Forms::hasEnded();
}

int runApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    Forms::setEndHandler([] { QCoreApplication::exit(0); });
    if (!startUp())
        return 0;
    return app.exec();
}

} // namespace orv
