#include "platform/core/Connection.h"
#include "platform/core/Database.h"

namespace orv::db {

namespace {
int lockWait = 5000;
// Whether a statement of the current action has waited for a lock and given up.
bool spent = false;

int waitLeft()
{
    return spent ? 0 : lockWait;
}

QString optionsFor(int wait)
{
    return QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(wait);
}

// Gives the connection the wait the action has left: at once when it is
// open, and when it is opened again (see letGoAfter). The engine takes the
// connect options when the connection opens, and the pragma on an open one;
// the pragma reads nothing from the file, so it runs even while another
// program holds the file locked. The options also record the wait the
// connection has, so that it changes only when it must.
void keepLockWait(QSqlDatabase db)
{
    const int wait = waitLeft();
    const QString options = optionsFor(wait);
    if (!db.isValid() || db.connectOptions() == options)
        return;
    db.setConnectOptions(options);
    if (db.isOpen())
        QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(wait));
}
} // namespace

void setLockWait(int milliseconds)
{
    lockWait = milliseconds;
}

void beginAction()
{
    spent = false;
}

void spendLockWait()
{
    spent = true;
}

QString lockWaitOptions()
{
    return optionsFor(waitLeft());
}

QSqlDatabase Connection::handle() const
{
    QSqlDatabase db = QSqlDatabase::database(name, false);
    keepLockWait(db);
    return db;
}

} // namespace orv::db
