#include "app/HomeScreen.h"

#include "platform/AboutBox.h"
#include "app/MethodsNote.h"
#include "app/WordPadNotice.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/HoverCursor.h"
#include "platform/Pictures.h"
#include "platform/Shell.h"
#include "platform/core/Settings.h"
#include "study/albam/AlbamStudyWindow.h"
#include "study/modern/ModernStudyWindow.h"

#include <QFrame>
#include <QLabel>

namespace orv {

namespace {
// The click areas, in twips from the picture's top-left corner.
struct ClickArea {
    const char *name;
    int left, top, width, height;
};
constexpr ClickArea Areas[] = {
    {"Label1", 360, 1440, 1995, 3795}, // left tree: ALBAM study
    {"Label2", 5400, 1680, 2055, 3615}, // right tree: modern study
    {"Label4", 3120, 3960, 1680, 930},  // "Méthodes"
    {"Label5", 3240, 5160, 1455, 855},  // "Quitter"
};
constexpr int PictureBorder = 2; // pixels of the picture's sunken frame
} // namespace

HomeScreen::HomeScreen()
    : Form(QStringLiteral("Form1"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(twips(7650), twips(6315));
    setWindowIcon(Pictures::windowIcon());

    // The picture box overflows the window a little on the left, right and bottom.
    m_picture = new QFrame(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picture->setLineWidth(PictureBorder);
    m_picture->setGeometry(twipsRect(-120, 0, 7860, 6360));
    auto *image = new QLabel(m_picture);
    image->setObjectName(QStringLiteral("Picture1#image"));
    image->setPixmap(Pictures::homeScreen());
    image->setGeometry(PictureBorder, PictureBorder, 520, 420);

    for (const ClickArea &a : Areas) {
        auto *area = new ClickLabel(m_picture, QString::fromLatin1(a.name));
        area->setGeometry(twipsRect(a.left, a.top, a.width, a.height).translated(PictureBorder, PictureBorder));
        installHoverCursor(area);
    }
    auto *albam = findChild<ClickLabel *>(QStringLiteral("Label1"));
    connect(albam, &ClickLabel::clicked, this, [this] { openStudy(Forms::get<AlbamStudyWindow>()); });
    connect(findChild<ClickLabel *>(QStringLiteral("Label2")), &ClickLabel::clicked, this,
            [this] { openStudy(Forms::get<ModernStudyWindow>()); });
    connect(findChild<ClickLabel *>(QStringLiteral("Label4")), &ClickLabel::clicked, this,
            [] { Forms::get<MethodsNote>()->showForm(); });
    connect(findChild<ClickLabel *>(QStringLiteral("Label5")), &ClickLabel::clicked, this,
            [this] { requestClose(); });

    m_text8 = TextBox::hiddenValue(this, QStringLiteral("Text8"));
    m_text20 = TextBox::hiddenValue(this, QStringLiteral("Text20"));
    m_text20->setText(QStringLiteral("0"));
}

void HomeScreen::openStudy(Form *study)
{
    // The home screen shows again once the study window has gone, however it goes.
    connect(study, &Form::unloaded, this, &Form::showForm, Qt::UniqueConnection);
    study->showForm();
    hideForm();
}

void HomeScreen::loadStep()
{
    centre();
    Forms::load<MethodsNote>();
    Forms::load<AboutBox>();
    Forms::load<WordPadNotice>();
    m_text8->setText(Settings::get(QStringLiteral("Velmor"), QStringLiteral("util"), QStringLiteral("message")));
    if (m_text8->text() != QLatin1String("1")) {
        // The home screen stays hidden until the notice is dismissed.
        Forms::get<WordPadNotice>()->showForm();
        return;
    }
    Forms::unload<WordPadNotice>();
    showForm();
}

void HomeScreen::activateStep()
{
    m_text20->setText(Settings::get(QStringLiteral("Mirasole"), QStringLiteral("util"), QStringLiteral("polices")));
    const QString fonts = m_text20->text();
    if (fonts.isEmpty() || fonts == QLatin1String("0")) {
        // The Hebrew-letter fonts are not installed: hand over to the installer,
        // which starts the program again once they are in place.
        startProgram(programFolder() + QStringLiteral("/polices"));
        Forms::endProgram();
    }
}

bool HomeScreen::queryUnloadStep()
{
    const int answer = msgBox(QStringLiteral("Voulez vous vraiment quitter ce programme\u00A0?"), MsgQuestionYesNo,
                              QStringLiteral("Sortie du programme"));
    if (answer != AnswerYes)
        return false;
    Forms::unload<MethodsNote>();
    Forms::unload<AboutBox>();
    Forms::unload<WordPadNotice>();
    Forms::endProgram();
    return false;
}

} // namespace orv
