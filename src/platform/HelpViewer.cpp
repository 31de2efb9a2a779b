/*
 * Shows HTML help files in one window for the whole program, held by a guarded pointer that reads
 * null once the window deletes itself on close. showHelpFile brings that window forward when it
 * already shows the same file, reports an unreadable or empty file in a warning box, or else
 * builds the window if needed and loads the file into its browser. The file's name is stored on
 * the window as a property so a repeat request can be recognised. closeHelpWindow clears the
 * pointer first, so helpWindow returns null at once.
 */
#include "platform/HelpViewer.h"

#include "platform/Dialogs.h"
#include "platform/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace orv {

namespace {

// The name is compared as given, so "aide.htm" and "./aide.htm" count as different files.
const char *const ShownFile = "helpFile";

QPointer<QWidget> g_window;

QWidget *makeWindow()
{
    auto *window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("HelpViewer"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(QIcon(Pictures::windowIcon()));
    window->resize(640, 560);
    auto *browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("helpText"));
    browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // With WA_DeleteOnClose, Escape deletes the window; the next request builds a new one.
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    // Opened in the middle of the screen, as the program's windows are.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Puts the window's centre on the screen's: a 640 x 560 window on a 1920 x 1040 area moves
        // to (959, 519) - (319, 279) = (640, 240).
        window->move(area.center() - window->rect().center());
    }
    return window;
}

} // namespace

void showHelpFile(const QString &fileName)
{
    if (g_window && g_window->property(ShownFile).toString() == fileName && g_window->isVisible()) {
        g_window->raise();
        g_window->activateWindow();
        return;
    }
    QFile file(fileName);
    // An empty file counts as missing; the file is opened only as a check and closed, since the
    // browser reads it itself.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
        msgBox(QStringLiteral("Le fichier d'aide « %1 » est introuvable ou illisible dans le dossier %2.")
                   .arg(fileName, QFileInfo(fileName).absolutePath()),
               MsgWarning, QStringLiteral("Aide"));
        return;
    }
    file.close();
    if (!g_window)
        g_window = makeWindow();
    auto *browser = g_window->findChild<QTextBrowser *>(QStringLiteral("helpText"));
    // Loaded as a source rather than as a text, so that the contents' links
    // to the file's own sections work.
    browser->setSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()),
                       QTextDocument::HtmlResource);
    const QString title = browser->documentTitle();
    g_window->setWindowTitle(title.isEmpty() ? QStringLiteral("Aide") : title);
    g_window->setProperty(ShownFile, fileName);
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

QWidget *helpWindow()
{
    return g_window;
}

void closeHelpWindow()
{
    if (QWidget *window = g_window) {
        // Cleared before the deferred deletion, so helpWindow already reports no window.
        g_window = nullptr;
        window->hide();
        window->deleteLater();
    }
}

} // namespace orv
