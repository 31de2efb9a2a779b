// The letter and root boxes draw in the Hebrew-letter face that comes with the
// program, before the font installer has put it among the user's fonts. The
// test runs with a home folder of its own, so no font installed for the real
// user can stand in; what it checks is the face the boxes are drawn with.
#include "TestSupport.h"

#include "interpretation/InterpretationWindow.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Form.h"
#include "study/albam/AlbamStudyWindow.h"
#include "study/modern/ModernStudyWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace orv;

namespace {
// The face the box's text is drawn with, as the font system resolved it.
QString drawnFace(QWidget *window, const QString &box)
{
    auto *b = window->findChild<TextBox *>(box);
    if (!b)
        qFatal("no box %s", qPrintable(box));
    return QFontInfo(b->editor()->font()).family();
}
} // namespace

class HebrewFaceTest : public QObject {
    Q_OBJECT
private slots:
    void boxesDrawTheProgramsOwnFace()
    {
        QVERIFY2(!QFontDatabase::families().contains(HebrewFace),
                 "Olva is known before the program registers it: the check below would prove nothing");
        test::Sandbox sandbox;
        QVERIFY(QDir(sandbox.path()).mkpath(QStringLiteral("program/fonts")));
        QVERIFY(QFile::copy(test::runFolder() + QStringLiteral("/fonts/Olva.ttf"),
                            sandbox.file(QStringLiteral("program/fonts/Olva.ttf"))));

        auto *albam = Forms::get<AlbamStudyWindow>();
        for (const char *box : {"txtorv1", "txtorv6", "txtmat11"})
            QCOMPARE(drawnFace(albam, QString::fromLatin1(box)), HebrewFace);
        Forms::unload(albam);
        test::settle();

        auto *modern = Forms::get<ModernStudyWindow>();
        for (const char *box : {"txtorv1", "txtmat10"})
            QCOMPARE(drawnFace(modern, QString::fromLatin1(box)), HebrewFace);
        auto *roots = Forms::get<InterpretationWindow>();
        for (const char *box : {"txtcanv1", "txtcanm22"})
            QCOMPARE(drawnFace(roots, QString::fromLatin1(box)), HebrewFace);
    }
};

int main(int argc, char **argv)
{
    // The font system reads the user's fonts from the home and data folders:
    // both point to an empty folder before it starts.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    HebrewFaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hebrew_face.moc"
