#include "platform/Fonts.h"

#include "platform/Controls.h"
#include "platform/Shell.h"

#include <QFile>
#include <QFontDatabase>

namespace orv {

// Design face          -> free face                    Debian package
// "Times New Roman"    -> "Liberation Serif"            fonts-liberation2
// "MS Sans Serif"      -> "Liberation Sans"             fonts-liberation2
// "Freehand471 BT"     -> "Z003" (a chancery script),   fonts-urw-base35
//                         else "Liberation Serif" italic look-alikes
// Liberation keeps the metrics of the faces it replaces, so the designed
// label widths still hold the texts.
void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("Freehand471 BT"),
                               {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"),
                                QStringLiteral("Liberation Serif")});
}

QFont designFont(const QString &family, double points, bool bold, bool underline)
{
    // The Hebrew-letter face is made known only when a window first asks for
    // it: looking it up reads every installed font, too slow for start-up.
    if (family == HebrewFace)
        registerOlva();
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void setHebrewFace(TextBox *box)
{
    QFont font = designFont(HebrewFace, box->font().pointSizeF(), box->font().bold());
    font.setItalic(box->font().italic());
    box->setTextFont(font);
}

void registerOlva()
{
    // Once known, the face stays known for the run.
    static bool known = false;
    if (known)
        return;
    if (QFontDatabase::families().contains(HebrewFace)) {
        known = true;
        return;
    }
    const QString file = programFolder() + QStringLiteral("/fonts/Olva.ttf");
    if (QFile::exists(file))
        known = QFontDatabase::addApplicationFont(file) >= 0;
}

} // namespace orv
