#pragma once

// A place world for the chooser tests: fixture place databases made by the
// setup builders in the sandbox folder, the modern study window with its two
// place boxes, and a record of what the choosers write into them.

#include "ControlDriving.h"
#include "PlaceDatabases.h"
#include "SqlFixture.h"

#include "places/PlaceChooser.h"
#include "places/StatePlaceChooser.h"
#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/Form.h"
#include "platform/core/Database.h"
#include "platform/core/Settings.h"
#include "study/modern/ModernStudyWindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace orv::test {

// The title of what the user is told of a failure, and what he is told of
// "villes.mdb" failing.
inline const QString Erreur = QStringLiteral("Erreur");
inline QString lockedText(const QString &file)
{
    return QStringLiteral("Le fichier « %1 » est utilisé par un autre programme, qui le tient verrouillé : fermez ce "
                          "programme, puis recommencez.")
        .arg(file);
}
inline const QString Locked = lockedText(QStringLiteral("villes.mdb"));
inline const QString Damaged =
    QStringLiteral("Le fichier « villes.mdb » est endommagé ou n'est pas une base de données");

inline QString placeDataFolder()
{
    return QDir(qEnvironmentVariable("ORV_SOURCE_DIR")).filePath(QStringLiteral("data/places"));
}

class PlaceWorld {
public:
    explicit PlaceWorld(bool withDatabases = true)
    {
        if (withDatabases) {
            QString error;
            QVERIFY2(createVillesDatabase(sandbox.file(QStringLiteral("villes.mdb")), placeDataFolder(), true, &error),
                     qPrintable(error));
            QVERIFY2(createUsaDatabase(sandbox.file(QStringLiteral("usa.mdb")), placeDataFolder(), true, &error),
                     qPrintable(error));
        }
    }

    // The modern study window, loaded, with its two place boxes; every write
    // into them is recorded as "box=text".
    ModernStudyWindow *study()
    {
        auto *window = Forms::get<ModernStudyWindow>();
        for (const QString &name : {QStringLiteral("txtnumlieu"), QStringLiteral("txtlieu")}) {
            TextBox *box = window->findChild<TextBox *>(name);
            if (!box)
                box = new TextBox(window, name);
            if (!m_watched.contains(name)) {
                m_watched.append(name);
                QObject::connect(box, &TextBox::changed, box, [this, box, name] {
                    writes.append(name + QLatin1Char('=') + box->text());
                });
            }
        }
        return window;
    }

    PlaceChooser *countries()
    {
        if (!Forms::isLoaded<ModernStudyWindow>()) {
            study();
            // What the study window's own load had to say is no concern here.
            sandbox.dialogs.clear();
        }
        study();
        return Forms::get<PlaceChooser>();
    }
    StatePlaceChooser *states() { return Forms::get<StatePlaceChooser>(); }

    // The country chooser on "USA" with the state chooser shown on a state.
    StatePlaceChooser *showStates(const QString &state)
    {
        setRemembered(QStringLiteral("USA"), state);
        showCountries();
        return states();
    }

    // What the place button does: show the country chooser.
    PlaceChooser *showCountries()
    {
        PlaceChooser *chooser = countries();
        sandbox.dialogs.clear();
        chooser->showForm();
        settle();
        return chooser;
    }

    static void setRemembered(const QString &table, const QString &state)
    {
        Settings::save(QStringLiteral("Velmor"), QStringLiteral("lieu"), QStringLiteral("table"), table);
        Settings::save(QStringLiteral("Velmor"), QStringLiteral("lieu"), QStringLiteral("table2"), state);
    }
    static QString remembered(const QString &key)
    {
        return Settings::get(QStringLiteral("Velmor"), QStringLiteral("lieu"), key);
    }

    // The names stored in a table of a place database, in the table's order.
    static QStringList storedNames(const QString &file, const QString &table)
    {
        db::Error error;
        db::Database database = db::Database::open(file, &error);
        db::Recordset rows = database.openTable(table, &error);
        QStringList names;
        for (int row = 0; row < rows.recordCount(); ++row)
            names << rows.valueAt(row, QStringLiteral("ville"));
        return names;
    }

    Sandbox sandbox;
    QStringList writes;

private:
    QStringList m_watched;
};

// Numbered hamlets ("Hameau 001"...) after the places of a place table.
inline QString addHamlets(const QString &file, const QString &table, int count)
{
    return makeSqlFile(file, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                             "%1) INSERT INTO \"%2\" (ville, nombre) SELECT printf('Hameau %03d', i), i "
                                             "FROM n")
                                  .arg(count)
                                  .arg(table)});
}

inline QStringList listEntries(QWidget *window, const QString &name)
{
    auto *list = child<ListBox>(window, name);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}
inline DataControl *data(QWidget *window) { return child<DataControl>(window, QStringLiteral("Data1")); }

// The top that vertical centring gives the window, plus an offset in pixels.
inline int centredTop(QWidget *window, int offset = 0)
{
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    const int outer = qMax(window->frameGeometry().height(), window->height());
    return area.top() + (area.height() - outer) / 2 + offset;
}

} // namespace orv::test
