// orvandel-setup [--into DIR] [--fixture] [FILE...]
// Makes, in DIR (the current folder by default), each named database file that
// is not there yet, or every known one when none is named. A study database
// that exists keeps its rows: only the tables it lacks are added. A place or
// interpretation database that exists is left as it is. --fixture fills the
// place databases with a handful of places (for tests) instead of the whole
// gazetteer.

#include "InterpretationDatabases.h"
#include "PlaceDatabases.h"
#include "SetupFile.h"
#include "StudyDatabases.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// A study database is built table by table inside one transaction; a place
// database is made whole from the gazetteer.
struct DatabaseFile {
    const char *name;
    bool (*build)(SetupFile &file);
    bool (*create)(const QString &path, const QString &dataDir, bool fixture, QString *error);
};

// Every database file the program opens from its folder, with what makes it.
const DatabaseFile kFiles[] = {
    {"mirasol.mdb", buildAlbamStudies, nullptr},
    {"mirasol3.mdb", buildModernStudies, nullptr},
    {"villes.mdb", nullptr, createVillesDatabase},
    {"usa.mdb", nullptr, createUsaDatabase},
    {"orvandel.mdb", buildTreeOfLifeTexts, nullptr},
    {"orvandelmat.mdb", buildMatterTreeTexts, nullptr},
};

struct Options {
    QString dataDir = QStringLiteral(ORV_PLACE_DATA_DIR);
    bool fixture = false;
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
QString setUp(const DatabaseFile &entry, const QDir &folder, const Options &options, QString *error)
{
    const QString name = QString::fromUtf8(entry.name);
    if (entry.create) {
        const bool existed = QFileInfo::exists(folder.filePath(name));
        QString why;
        if (!entry.create(folder.filePath(name), options.dataDir, options.fixture, &why)) {
            *error = QStringLiteral("%1: %2").arg(name, why);
            return QString();
        }
        return existed ? QStringLiteral("%1: already in place, left as it is").arg(name)
                       : QStringLiteral("%1: created").arg(name);
    }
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
    Options options;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--fixture")) {
            options.fixture = true;
        } else if (option == QLatin1String("--into") && !args.isEmpty()) {
            folder = QDir(args.takeFirst());
        } else if (option == QLatin1String("--data") && !args.isEmpty()) {
            options.dataDir = args.takeFirst();
        } else {
            err << "usage: orvandel-setup [--into DIR] [--data DIR] [--fixture] [FILE...]\n";
            return 2;
        }
    }
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "cannot make the folder " << folder.path() << "\n";
        return 1;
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
        const QString line = setUp(*file, folder, options, &error);
        if (line.isEmpty()) {
            err << error << "\n";
            status = 1;
        } else {
            out << line << "\n";
        }
    }
    return status;
}
