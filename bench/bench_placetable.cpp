// Times opening a country place table of 20,000 rows in a data control and
// its grid, as the place chooser does on each change of table.

#include "platform/DataControl.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

bool makePlaces(const QString &path, int count)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral("CREATE TABLE France (ville TEXT NOT NULL UNIQUE, nombre TEXT NOT NULL)"));
        ok = ok && db.transaction();
        ok = ok && query.prepare(QStringLiteral("INSERT INTO France VALUES (?, ?)"));
        for (int i = 0; ok && i < count; ++i) {
            query.addBindValue(QStringLiteral("Commune %1").arg(i));
            query.addBindValue(QString::number(100 + i % 900));
            ok = query.exec();
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!makePlaces(dir.filePath(QStringLiteral("villes.mdb")), 20000))
        return 1;
    QDir::setCurrent(dir.path());

    QWidget window;
    auto *data = new orv::DataControl(&window, QStringLiteral("Data1"));
    auto *grid = new orv::DataGrid(&window, QStringLiteral("DBGrid1"), data);
    window.resize(600, 400);
    grid->resize(600, 400);
    window.show();
    app.processEvents();

    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        data->setDatabaseName(QStringLiteral("villes.mdb"));
        data->setRecordSource(QStringLiteral("France"));
        orv::db::Error error;
        if (!data->refresh(&error))
            return 1;
        const double read = timer.nsecsElapsed() / 1e6;
        grid->rebind();
        const double bound = timer.nsecsElapsed() / 1e6;
        grid->repaint();
        const double shown = timer.nsecsElapsed() / 1e6;
        out << data->rowCount() << " rows: read " << read << " ms, grid bound " << bound << " ms, shown " << shown
            << " ms\n";
    }
    return 0;
}
