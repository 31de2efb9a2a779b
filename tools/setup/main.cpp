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
#include "methods/MethodList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <functional>

namespace {

// A study or interpretation database is built table by table inside one
// transaction; a place database is made whole from the gazetteer.
struct DatabaseFile {
    QString name;
    std::function<bool(SetupFile &file)> build;
    bool (*create)(const QString &path, const QString &dataDir, bool fixture, QString *error) = nullptr;
};

// Every database file the program opens from its folder, with what makes it:
// the study database of each method first, the interpretation texts of each
// tree last.
QVector<DatabaseFile> databaseFiles()
{
    QVector<DatabaseFile> files;
    for (const orv::study::Method *method : orv::study::allMethods())
        files.append({method->record.database, [method](SetupFile &file) { return buildStudies(file, *method); }});
    files.append({QStringLiteral("villes.mdb"), nullptr, createVillesDatabase});
    files.append({QStringLiteral("usa.mdb"), nullptr, createUsaDatabase});
    for (const orv::interpretation::Tree tree : {orv::interpretation::Tree::Life, orv::interpretation::Tree::Matter})
        files.append({QString::fromUtf8(orv::interpretation::channelBinding(tree, 1).database),
                      [tree](SetupFile &file) { return buildTexts(file, tree); }});
    return files;
}

struct Options {
    QString dataDir = QStringLiteral(ORV_PLACE_DATA_DIR);
    bool fixture = false;
};

const DatabaseFile *findFile(const QVector<DatabaseFile> &files, const QString &name)
{
    for (const DatabaseFile &file : files)
        if (name == file.name)
            return &file;
    return nullptr;
}

// Sets up one file; returns the line that tells what became of it, or an empty
// line with *error set.
QString setUp(const DatabaseFile &entry, const QDir &folder, const Options &options, QString *error)
{
    const QString &name = entry.name;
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

    const QVector<DatabaseFile> files = databaseFiles();
    QVector<const DatabaseFile *> wanted;
    if (args.isEmpty()) {
        for (const DatabaseFile &file : files)
            wanted << &file;
    }
    for (const QString &name : args) {
        const DatabaseFile *file = findFile(files, name);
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
