#include "study/albam/AlbamHelp.h"

#if __has_include("platform/HelpViewer.h")
#include "platform/HelpViewer.h"
#define ORV_HAS_HELP_VIEWER 1
#else
#include "platform/Shell.h"
#include <QDir>
#endif

namespace orv {

void showAlbamHelp()
{
#ifdef ORV_HAS_HELP_VIEWER
    showHelpFile(QStringLiteral("mirasol.hlp"));
#else
    // Without the program's own help viewer, the desktop opens the file.
    openDocument(QDir::current().absoluteFilePath(QStringLiteral("mirasol.hlp")));
#endif
}

} // namespace orv
