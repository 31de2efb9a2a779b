#include "app/HomeScreen.h"

#include "platform/AboutBox.h"
#include "app/MethodsNote.h"
#include "app/WordProcessorNotice.h"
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
// A click area, in twips from the picture's top-left corner.
struct ClickArea {
    const char *name;
    int left, top, width, height;
};

template <class Window> Form *studyWindow()
{
    return Forms::get<Window>();
}

// One row per study method: a click on its tree on the picture opens its study window.
const struct {
    ClickArea area;
    Form *(*window)();
} MethodRows[] = {
    {{"Label1", 360, 1440, 1995, 3795}, &studyWindow<AlbamStudyWindow>},  // left tree
    {{"Label2", 5400, 1680, 2055, 3615}, &studyWindow<ModernStudyWindow>}, // right tree
};
constexpr ClickArea MethodsNoteArea = {"Label4", 3120, 3960, 1680, 930}; // "Méthodes"
constexpr ClickArea QuitArea = {"Label5", 3240, 5160, 1455, 855};        // "Quitter"
constexpr int PictureBorder = 2; // pixels of the picture's sunken frame

ClickLabel *clickArea(QWidget *picture, const ClickArea &a)
{
    auto *area = new ClickLabel(picture, QString::fromLatin1(a.name));
    area->setGeometry(twipsRect(a.left, a.top, a.width, a.height).translated(PictureBorder, PictureBorder));
    installHoverCursor(area);
    return area;
}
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

    for (const auto &row : MethodRows) {
        connect(clickArea(m_picture, row.area), &ClickLabel::clicked, this,
                [this, window = row.window] { openStudy(window()); });
    }
    connect(clickArea(m_picture, MethodsNoteArea), &ClickLabel::clicked, this,
            [] { Forms::get<MethodsNote>()->showForm(); });
    connect(clickArea(m_picture, QuitArea), &ClickLabel::clicked, this, [this] { requestClose(); });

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
    Forms::load<WordProcessorNotice>();
    m_text8->setText(Settings::get(QStringLiteral("Velmor"), QStringLiteral("util"), QStringLiteral("message")));
    if (m_text8->text() != QLatin1String("1")) {
        // The home screen stays hidden until the notice is dismissed.
        Forms::get<WordProcessorNotice>()->showForm();
        return;
    }
    Forms::unload<WordProcessorNotice>();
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
    Forms::unload<WordProcessorNotice>();
    Forms::endProgram();
    return false;
}

} // namespace orv
