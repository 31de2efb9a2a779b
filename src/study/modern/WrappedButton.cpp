#include "study/modern/WrappedButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orv::modern {

WrappedButton::WrappedButton(QWidget *parent, const QString &name, const QString &caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
}

void WrappedButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Runs of blanks in the captions are spacing of the design; the wrap works on words.
    const QString words = text().simplified();
    painter.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, words);
}

} // namespace orv::modern
