#include "app/Application.h"

#include "platform/Form.h"

#include <QApplication>

namespace orv {

int runApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("orvandel"));
    Forms::setEndHandler([] { QCoreApplication::exit(0); });
    if (Forms::hasEnded())
        return 0;
    return app.exec();
}

} // namespace orv
