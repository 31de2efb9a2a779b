// The font installer: puts the program's fonts into the user's font folder,
// records that they are there, and starts the program again.
//   polices [--no-restart]

#include "Installer.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>

// Returns 1 when the install or the restart fails and 0 otherwise; the cache refresh is always
// requested here.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    // The fonts are taken from the fonts folder beside this executable.
    const orv::polices::InstallResult result = orv::polices::installFonts(
        here + QStringLiteral("/fonts"), orv::polices::userFontFolder(), true);
    if (!result.ok) {
        QMessageBox::warning(nullptr, QStringLiteral("Installation des polices"),
                             result.error + QStringLiteral("\n\nLes lettres hébraïques ne pourront pas "
                                                           "s'afficher correctement."));
        return 1;
    }
    // With --no-restart the fonts are installed, but the orvandel program beside this executable
    // is not started.
    if (!app.arguments().contains(QStringLiteral("--no-restart"))) {
        const QString program = here + QStringLiteral("/orvandel");
        // startDetached lets the program outlive the installer, which exits right away; the
        // current working directory is passed on to it.
        if (!QProcess::startDetached(program, {}, QDir::currentPath())) {
            QMessageBox::warning(nullptr, QStringLiteral("Installation des polices"),
                                 QStringLiteral("Les polices sont installées, mais le programme %1 "
                                                "n'a pas pu être relancé.")
                                     .arg(QDir::toNativeSeparators(program)));
            return 1;
        }
    }
    return 0;
}
