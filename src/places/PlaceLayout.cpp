#include "places/PlaceLayout.h"

#include "places/core/PlaceStore.h"
#include "platform/CaptionButton.h"
#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/Form.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

namespace orv::places {

QHash<QString, QWidget *> buildControls(QWidget *window, const ControlSpec *specs, int count)
{
    // The designs' face, 8.25 points; a metric-compatible face stands in where it is missing.
    QFont face = window->font();
    face.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    face.setPixelSize(11);
    window->setFont(face);
    QHash<QString, QWidget *> made;
    for (int i = 0; i < count; ++i) {
        const ControlSpec &s = specs[i];
        QWidget *parent = s.parent ? made.value(QString::fromUtf8(s.parent), window) : window;
        const QString name = QString::fromUtf8(s.name);
        const QString caption = QString::fromUtf8(s.caption ? s.caption : "");
        QWidget *w = nullptr;
        switch (s.kind) {
        case ControlSpec::Frame: {
            auto *frame = new QGroupBox(caption, parent);
            frame->setObjectName(name);
            w = frame;
            break;
        }
        case ControlSpec::Label: {
            QLabel *label = makeLabel(parent, name, caption);
            label->setWordWrap(true);
            w = label;
            break;
        }
        case ControlSpec::Banner: {
            auto *banner = new ClickLabel(parent, name, caption);
            banner->setAlignment(Qt::AlignCenter);
            banner->setWordWrap(true);
            banner->setAttribute(Qt::WA_TranslucentBackground, false);
            banner->setAttribute(Qt::WA_NoSystemBackground, false);
            banner->setAutoFillBackground(true);
            QPalette colours = banner->palette();
            colours.setColor(QPalette::Window, QColor(0x00, 0x00, 0xFF));
            colours.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
            banner->setPalette(colours);
            QFont bold = banner->font();
            bold.setBold(true);
            banner->setFont(bold);
            w = banner;
            break;
        }
        case ControlSpec::Text:
        case ControlSpec::HiddenText: {
            auto *box = new TextBox(parent, name);
            box->setText(caption);
            if (s.kind == ControlSpec::HiddenText)
                box->setVisible(false);
            w = box;
            break;
        }
        case ControlSpec::Button:
            w = makeButton(parent, name, caption);
            break;
        case ControlSpec::WrapButton:
            w = new CaptionButton(parent, name, caption);
            break;
        case ControlSpec::Option:
            w = new OptionButton(parent, name, caption);
            break;
        case ControlSpec::List:
            w = new ListBox(parent, name);
            break;
        }
        w->setGeometry(twipsRect(s.left, s.top, s.width, s.height));
        made.insert(name, w);
    }
    return made;
}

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
