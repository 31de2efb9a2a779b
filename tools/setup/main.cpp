// orvandel-setup [--into DIR] [FILE...]
// Makes, in DIR (the current folder by default), each named database file that
// is not there yet, or every known one when none is named. A file that exists
// keeps its rows: only the tables it lacks are added.

#include "SetupFile.h"
#include "StudyDatabases.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

struct DatabaseFile {
    const char *name;
    bool (*build)(SetupFile &file);
};

// Every database file the program opens from its folder, with what makes it.
const DatabaseFile kFiles[] = {
    {"mirasol.mdb", buildAlbamStudies},
    {"mirasol3.mdb", buildModernStudies},
};

const DatabaseFile *findFile(const QString &name)
{
    for (const DatabaseFile &file : kFiles)
        if (name == QLatin1String(file.name))
            return &file;
    return nullptr;
}

// Sets up one file; returns the line that tells what became of it, or an empty
// line with *error set.
QString setUp(const DatabaseFile &entry, const QDir &folder, QString *error)
{
    const QString name = QString::fromUtf8(entry.name);
    SetupFile file(folder.filePath(name));
    if (!file.open() || !file.begin()) {
        *error = QStringLiteral("%1: %2").arg(name, file.error());
        file.discard();
        return QString();
    }
    if (!entry.build(file) || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(name, file.error());
        file.rollback();
        file.discard();
        return QString();
    }
    if (file.isNew())
        return QStringLiteral("%1: created").arg(name);
    if (!file.addedTables().isEmpty())
        return QStringLiteral("%1: tables added: %2").arg(name, file.addedTables().join(QStringLiteral(", ")));
    return QStringLiteral("%1: already in place, left as it is").arg(name);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    QDir folder = QDir::current();
    if (!args.isEmpty() && args.first() == QLatin1String("--into")) {
        if (args.size() < 2) {
            err << "usage: orvandel-setup [--into DIR] [FILE...]\n";
            return 2;
        }
        folder = QDir(args.at(1));
        args = args.mid(2);
        if (!folder.exists() && !QDir().mkpath(folder.path())) {
            err << "cannot make the folder " << folder.path() << "\n";
            return 1;
        }
    }

    QVector<const DatabaseFile *> wanted;
    if (args.isEmpty()) {
        for (const DatabaseFile &file : kFiles)
            wanted << &file;
    }
    for (const QString &name : args) {
        const DatabaseFile *file = findFile(name);
        if (!file) {
            err << name << ": not a database this tool knows\n";
            return 2;
        }
        wanted << file;
    }

    int status = 0;
    for (const DatabaseFile *file : wanted) {
        QString error;
        const QString line = setUp(*file, folder, &error);
        if (line.isEmpty()) {
            err << error << "\n";
            status = 1;
        } else {
            out << line << "\n";
        }
    }
    return status;
}
