/*
 * Shared helpers for the study windows. designFont builds a font from a design face and a size,
 * and makeLetterBox and setHebrewFace both use it for the Hebrew face. showInstructions puts a
 * window's instruction sentences into one information message.
 */
#include "study/StudyWindowParts.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

namespace orv {

QFont designFont(const QString &family, double points, bool bold, bool underline)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

TextBox *makeLetterBox(QWidget *parent, const QString &name, int left, int top, const QColor &colour,
                       bool acceptsTyping)
{
    auto *box = new TextBox(parent, name, true);
    box->setGeometry(twipsRect(left, top, 492, 492));
    box->setTextFont(designFont(HebrewFace, 14.25));
    box->setAlignment(Qt::AlignHCenter);
    box->setBackground(colour);
    box->setReadOnly(!acceptsTyping);
    return box;
}

void setHebrewFace(TextBox *box)
{
    // Size and weight go through designFont, and italic is set afterwards because designFont takes
    // no italic flag.
    QFont font = designFont(HebrewFace, box->font().pointSizeF(), box->font().bold());
    font.setItalic(box->font().italic());
    box->setTextFont(font);
}

void showInstructions(const QStringList &sentences)
{
    msgBox(sentences.join(QStringLiteral("\n\r\n\r")), MsgInformation, QStringLiteral("INSTRUCTIONS"));
}

} // namespace orv
