#include "places/PlaceLayout.h"

#include "places/core/PlaceStore.h"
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
    const QSignalBlocker quiet(tables);
    tables->clear();
    tables->addItems(placeTables(data->database()));
    return true;
}

db::Error showPlaceTable(DataControl *data, DataGrid *grid, const QString &table)
{
    db::Error error;
    const QString own = resolvePlaceTable(data->database(), table);
    if (own.isEmpty()) {
        error.code = db::MissingTable;
        error.message = QStringLiteral("La table « %1 » n'existe pas dans « %2 ».").arg(table, data->databaseName());
        return error;
    }
    data->setRecordSource(own);
    data->refresh(&error);
    grid->rebind();
    return error;
}

} // namespace orv::places
