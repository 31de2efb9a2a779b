// Writes the cursor "main.ico" and the window icon "mirasol4.ico", which the
// windows load by bare name from the current folder, and the stored pictures
// (pictures/*.img) that the windows read from the program's folder.
//   orvandel-pictures FOLDER             the icons and pictures into FOLDER
//   orvandel-pictures --preview FOLDER   every picture as PNG, for a look

#include "platform/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPixmap>

#include <cstdio>

namespace {

bool writeIcon(const QPixmap &picture, const QString &path)
{
    QImageWriter writer(path, "ico");
    if (!writer.write(picture.toImage())) {
        std::fprintf(stderr, "orvandel-pictures: %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    // The windows load the icon through QPixmap: make sure that works.
    if (QPixmap(path).size() != picture.size()) {
        std::fprintf(stderr, "orvandel-pictures: %s does not read back\n", qPrintable(path));
        return false;
    }
    return true;
}

int preview(const QDir &dir)
{
    using namespace orv::Pictures;
    const std::pair<const char *, QPixmap> pictures[] = {
        {"home.png", homeScreen()},   {"about.png", aboutPicture()},
        {"parchment.png", parchment()}, {"candelabrum.png", candelabrumParchment()},
        {"frame.png", crimsonFrame(QSize(175, 240))},
        {"icon.png", windowIcon()},   {"cursor.png", cursorImage()},
    };
    for (const auto &[name, picture] : pictures) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        if (!picture.save(file))
            return 1;
        // Icons are easier to judge enlarged, pixel for pixel.
        if (picture.width() <= 64
            && !picture.scaled(picture.size() * 8).save(QString(file).replace(".png", "-x8.png")))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--preview")) {
        QDir().mkpath(args[1]);
        return preview(QDir(args[1]));
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: orvandel-pictures FOLDER | --preview FOLDER\n");
        return 2;
    }
    const QDir dir(args[0]);
    bool ok = writeIcon(orv::Pictures::cursorImage(), dir.filePath(QStringLiteral("main.ico")))
        && writeIcon(orv::Pictures::windowIcon(), dir.filePath(QStringLiteral("mirasol4.ico")));
    // The windows' large pictures, read at start-up instead of being painted.
    using orv::Pictures::Stored;
    dir.mkpath(QStringLiteral("pictures"));
    for (Stored which :
         {Stored::HomeScreen, Stored::AboutPicture, Stored::Parchment, Stored::CandelabrumParchment}) {
        const QString file = dir.filePath(QStringLiteral("pictures/") + orv::Pictures::storedFileName(which));
        if (!orv::Pictures::writeStored(which, file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
