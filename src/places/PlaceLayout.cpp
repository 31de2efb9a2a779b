#include "places/PlaceLayout.h"

#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/Form.h"

#include <QGuiApplication>
#include <QScreen>

namespace orv::places {

namespace {
// Outer height less client height of the designs (7005 against 6600 twips).
constexpr int FrameAllowanceTwips = 405;
} // namespace

void setOuterHeight(QWidget *window, int heightTwips, int clientWidthTwips)
{
    window->resize(twips(clientWidthTwips), twips(heightTwips - FrameAllowanceTwips));
}

void recentreVertically(QWidget *window, int offsetTwips)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int outer = qMax(window->frameGeometry().height(), window->height());
    window->move(window->x(), area.top() + (area.height() - outer) / 2 + twips(offsetTwips));
}

bool openPlaceDatabase(DataControl *data, ListBox *tables, db::Error *error)
{
    data->setRecordSource(QString());
    if (!data->refresh(error) || !data->database().isOpen())
        return false;
    db::Error why;
    const QStringList names = data->database().tableNames(&why);
    if (why) {
        // Closed again, so that the next request opens the file anew.
        data->close();
        if (error)
            *error = why;
        return false;
    }
    const QSignalBlocker quiet(tables);
    tables->clear();
    tables->addItems(names);
    return true;
}

db::Error showPlaceTable(DataControl *data, DataGrid *grid, const QString &table)
{
    db::Error error;
    const QString own = data->database().resolveTable(table, &error);
    if (error.code == db::MissingTable)
        return error;
    if (own.isEmpty()) {
        // The file fails: the rows shown before go too, so that the grid does
        // not read the file again as it is drawn (each read of a locked file
        // waits for the lock).
        data->setRecordset(db::Recordset());
    } else {
        data->setRecordSource(own);
        data->refresh(&error);
    }
    grid->rebind();
    return error;
}

} // namespace orv::places
