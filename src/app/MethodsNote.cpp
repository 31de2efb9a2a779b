/*
 * Builds the methods note, a borderless pale yellow form with two labels that tell the ALBAM and
 * modern methods apart and an OK button. The note is centred each time it loads.
 */
#include "app/MethodsNote.h"

#include "platform/Controls.h"
#include "platform/HoverCursor.h"
#include "platform/WindowLook.h"

namespace orv {

MethodsNote::MethodsNote()
    : Form(QStringLiteral("Form2"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(twips(3825), twips(2580));
    setWindowLook(this, PaleYellow);

    auto *label1 = makeLabel(this, QStringLiteral("Label1"),
                             QStringLiteral("La méthode ALBAM tient compte du nom et de la date de naissance."));
    label1->setGeometry(twipsRect(240, 360, 3360, 525));
    auto *ok = makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    ok->setGeometry(twipsRect(1320, 2040, 1296, 372));
    auto *label2 = makeLabel(this, QStringLiteral("Label2"),
                             QStringLiteral("La méthode Moderne, plus complète, et donc plus précise, tient compte du "
                                            "nom, de la date de naissance, et du lieu de naissance."));
    label2->setGeometry(twipsRect(240, 960, 3375, 855));
    installHoverCursor(ok);
    // OK only hides the note and does not unload it, so the home screen's next click shows this
    // same form again.
    connect(ok, &QPushButton::clicked, this, [this] { hideForm(); });
}

void MethodsNote::loadStep()
{
    centre();
}

} // namespace orv
