#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// One database file being set up: opened (made when missing), its missing
// tables added, each step reporting the first failure. A table the file holds
// already, under any letter case, is left exactly as it is.
class SetupFile {
public:
    explicit SetupFile(const QString &path);
    ~SetupFile();
    SetupFile(const SetupFile &) = delete;
    SetupFile &operator=(const SetupFile &) = delete;

    bool open();
    bool isNew() const { return m_new; }
    QString path() const { return m_path; }

    // Creates the table from its column definitions unless the file has it.
    // *created tells whether it was made now (so that its rows can be added).
    bool addTable(const QString &name, const QString &definition, bool *created = nullptr);
    // Runs one statement with its values bound.
    bool exec(const QString &sql, const QVariantList &values = {});
    // Runs one statement once for each row of values, prepared once.
    bool execRows(const QString &sql, const QVector<QVariantList> &rows);

    bool begin();
    bool commit();
    void rollback();
    // Closes the file and, when this run made it, removes it again.
    void discard();

    QStringList addedTables() const { return m_added; }
    QString error() const { return m_error; }

private:
    // Whether the file holds a table of that name (any case); false when it cannot be read.
    bool hasTable(const QString &name, bool *has);
    bool failed(const QString &message);

    QString m_path;
    QString m_connection;
    bool m_new = false;
    QStringList m_added;
    QString m_error;
};
