// What the two study windows share: the grounds of their first-name options,
// the view of the study they give the print command and the documents, and
// the copy of a saved study from the list into the window, column by column.
#include "AlbamTestHelpers.h"
#include "FaultChild.h"
#include "NumberedStudies.h"
#include "SmallDisk.h"
#include "SqlFixture.h"
#include "StudyMethods.h"
#include "modern_study_fixture.h"

#include "interpretation/InterpretationWindow.h"
#include "places/PlaceChooser.h"
#include "platform/Pictures.h"
#include "study/StudyBackdrop.h"
#include "study/StudyListWindow.h"
#include "study/albam/AlbamStudyList.h"
#include "study/modern/ModernStudyList.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlRecord>

using namespace orv;
using namespace orv::test;

namespace {
const QString Albam = QStringLiteral("ALBAM");
const QString Modern = QStringLiteral("modern");

StudyWindow *openStudy(Sandbox &sandbox, const QString &method)
{
    if (method == Albam)
        return openAlbamWindow(sandbox);
    return openModernWindow(sandbox);
}

StudyListWindow *studyList(const QString &method)
{
    if (method == Albam)
        return Forms::find<AlbamStudyList>();
    return Forms::find<ModernStudyList>();
}

const study::Method &descriptor(const QString &method)
{
    return test::descriptor(method == Albam ? Method::Albam : Method::Modern);
}

QString databaseOf(const QString &method)
{
    return descriptor(method).record.database;
}

// The columns of the study table as the setup tool made it, read past the program.
QStringList tableColumns(const QString &file, const QString &table)
{
    QStringList columns;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("columns"));
        db.setDatabaseName(file);
        if (db.open()) {
            const QSqlRecord record = db.record(table);
            for (int i = 0; i < record.count(); ++i)
                columns << record.fieldName(i);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("columns"));
    return columns;
}

// One stored study whose every column holds its own name, the family name
// excepted; saved through the method's own save.
void storeStudy(const QString &method)
{
    const study::StudyRecord &record = descriptor(method).record;
    QStringList values;
    for (const study::RecordColumn &c : record.columns)
        values << (c.box == QLatin1String("txtnom") ? QStringLiteral("MARTIN") : c.column);
    const db::Error error = study::saveStudy(record, values);
    QVERIFY2(!error, qPrintable(db::describe(error)));
}

// The method's window opened over a study table that holds one study.
StudyWindow *openOverOneStudy(Sandbox &sandbox, const QString &method)
{
    if (!sandbox.setupDatabases({databaseOf(method)}))
        qFatal("the setup tool made no %s", qPrintable(databaseOf(method)));
    storeStudy(method);
    return openStudy(sandbox, method);
}

// The button of the method's window that shows its study list.
QString chooseButton(const QString &method)
{
    return method == Albam ? QStringLiteral("Command4") : QStringLiteral("Command7");
}

// The family names the list's grid shows, row after row, as painted.
QStringList listedNames(StudyListWindow *list)
{
    QStringList names;
    const QAbstractItemModel *model = list->grid()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

// The family names stored in the study table, in its order, read past the program.
QStringList storedNames(const QString &file)
{
    QStringList names;
    for (const QVariantList &row : sqlRows(file, QStringLiteral("SELECT nomfamille FROM \"études\" ORDER BY rowid")))
        names << row.value(0).toString();
    return names;
}

// Saves what the window shows under the family name, as a study whose
// letters were computed.
void saveAs(Sandbox &sandbox, StudyWindow *w, const QString &name)
{
    box(w, QStringLiteral("txtnom"))->setText(name);
    box(w, QStringLiteral("txtorv1"))->setText(QStringLiteral("a"));
    sandbox.dialogs.clear();
    trigger(w, QStringLiteral("fmnusave"));
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QVERIFY(sandbox.dialogs.boxes().first().text.startsWith(QStringLiteral("Cette étude apparaitra dans la liste")));
    sandbox.dialogs.clear();
}

// Selects the list's row and deletes its study, the question answered OK.
void deleteListed(Sandbox &sandbox, StudyListWindow *list, int row)
{
    list->data()->setCurrentRow(row);
    sandbox.dialogs.clear();
    sandbox.dialogs.queueAnswer(AnswerOk);
    click(list, QStringLiteral("Command3"));
}

void bothMethods()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("ALBAM") << Albam;
    QTest::newRow("modern") << Modern;
}

// The share of the pixels of `shown` that are those of `picture` stretched
// over the same area.
double shareOfPicture(const QImage &shown, const QPixmap &picture)
{
    const QImage seen = shown.convertToFormat(QImage::Format_RGB32);
    QImage expected(seen.size(), QImage::Format_RGB32);
    QPainter(&expected).drawPixmap(expected.rect(), picture);
    qint64 same = 0;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x)
            same += seen.pixel(x, y) == expected.pixel(x, y);
    }
    return double(same) / (qint64(shown.width()) * shown.height());
}

// A birth date for both windows' date check. A date that the calendar lacks
// names the day its month lacks; one that exists gives the numbers the
// windows have always given it: the ALBAM date and incarnation numbers of
// DURAND Léa, and the modern day and incarnation numbers of DUPONT Marie,
// born at 10 h 30 in the place numbered 12.
struct DateCase {
    const char *name;
    const char *day, *month, *year;
    int lacking; // 29, 30 or 31; 0 when the date exists
    const char *albamDate = "", *albamIncarnation = "", *modernDay = "", *modernIncarnation = "";
};

const DateCase DateCases[] = {
    {"30 February", "30", "02", "1984", 30},
    {"30 February, month 2", "30", "2", "1984", 30},
    {"31 February", "31", "02", "1984", 31},
    {"29 February 2001", "29", "02", "2001", 29},
    {"29 February 2001, month 2", "29", "2", "2001", 29},
    {"29 February 1900", "29", "02", "1900", 29},
    {"29 February 2100", "29", "02", "2100", 29},
    {"31 April", "31", "04", "1984", 31},
    {"31 April, month 4", "31", "4", "1984", 31},
    {"31 June", "31", "06", "1985", 31},
    {"31 September", "31", "09", "1985", 31},
    {"31 November", "31", "11", "1985", 31},
    {"29 February 2000", "29", "02", "2000", 0, "2031", "2516", "60", "4721"},
    {"29 February 1984", "29", "02", "1984", 0, "2015", "2500", "60", "4513"},
    {"29 February 1984, month 2", "29", "2", "1984", 0, "2015", "2500", "60", "4513"},
    {"28 February 2001", "28", "02", "2001", 0, "2031", "2516", "59", "3533"},
    {"31 January", "31", "01", "1985", 0, "2017", "2502", "31", "4496"},
    {"30 April", "30", "04", "1985", 0, "2019", "2504", "120", "4588"},
    {"31 December", "31", "12", "1985", 0, "2028", "2513", "365", "4841"},
    {"1 March 2000", "01", "03", "2000", 0, "2004", "2489", "61", "4723"},
};

QColor groundOf(QWidget *option)
{
    // The corner away from the round mark and the caption shows the ground alone.
    const QImage picture = option->grab().toImage();
    return picture.pixelColor(picture.width() - 2, picture.height() - 2);
}
} // namespace

class StudyWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void optionButtonsShowTheirGrounds_data() { bothMethods(); }
    void optionButtonsShowTheirGrounds()
    {
        QFETCH(QString, method);
        Sandbox sandbox;
        StudyWindow *w = openStudy(sandbox, method);
        QCOMPARE(groundOf(child<OptionButton>(w, QStringLiteral("Option1(0)"))), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(groundOf(child<OptionButton>(w, QStringLiteral("Option1(1)"))), QColor(0xFF, 0xC0, 0xC0));
    }

    // Each window shows its own picture under its controls, the tree lines
    // drawn over it: the ALBAM parchment, the modern one with its candelabrum.
    void backgroundIsTheMethodsPicture_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("backdrop");
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QPixmap>("otherPicture");
        QTest::newRow("ALBAM") << Albam << "Image6" << Pictures::parchment() << Pictures::candelabrumParchment();
        QTest::newRow("modern") << Modern << "Image1" << Pictures::candelabrumParchment() << Pictures::parchment();
    }
    void backgroundIsTheMethodsPicture()
    {
        QFETCH(QString, method);
        QFETCH(QString, backdrop);
        QFETCH(QPixmap, picture);
        QFETCH(QPixmap, otherPicture);
        Sandbox sandbox;
        StudyWindow *w = openStudy(sandbox, method);
        const QImage shown = child<StudyBackdrop>(w, backdrop)->grab().toImage();
        QVERIFY(shareOfPicture(shown, picture) > 0.9);
        QVERIFY(shareOfPicture(shown, otherPicture) < 0.5);
    }

    // The kit reaches the controls by name; a name the window lacks, or a
    // control of another kind than asked for, stops the program naming the
    // window and the control (in a child process, which it stops).
    void aFaultyControlNameStopsTheProgramNamingIt_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");
        QTest::newRow("ALBAM, the text of a modern box")
            << Albam << "text" << "txtheur" << "Form3: the design has no control named \"txtheur\"";
        QTest::newRow("modern, a misspelt box written")
            << Modern << "setText" << "txtnomm" << "Form7: the design has no control named \"txtnomm\"";
        QTest::newRow("ALBAM, a box taken for a button")
            << Albam << "button" << "txtnom" << "Form3: control \"txtnom\" is a orv::TextBox, not a QPushButton";
        QTest::newRow("modern, a button taken for a box")
            << Modern << "box" << "Command3" << "Form7: control \"Command3\" is a orv::CaptionButton, not a orv::TextBox";
    }
    void aFaultyControlNameStopsTheProgramNamingIt()
    {
        QFETCH(QString, method);
        QFETCH(QString, lookup);
        QFETCH(QString, name);
        QFETCH(QString, told);
        if (inFaultChild()) {
            Sandbox sandbox;
            StudyWindow *w = openStudy(sandbox, method);
            if (lookup == QLatin1String("text"))
                w->text(name);
            else if (lookup == QLatin1String("setText"))
                w->setText(name, QStringLiteral("MARTIN"));
            else if (lookup == QLatin1String("button"))
                w->button(name);
            else
                w->box(name);
            return;
        }
        const ChildEnd end = runRowInChild();
        QVERIFY2(end.stopped, qPrintable(end.output));
        QVERIFY2(end.output.contains(told), qPrintable(end.output));
    }

    void studyTextsAreTheBoxesAsTheyHoldThem_data() { bothMethods(); }
    void studyTextsAreTheBoxesAsTheyHoldThem()
    {
        QFETCH(QString, method);
        Sandbox sandbox;
        StudyWindow *w = openStudy(sandbox, method);
        const bool modern = method == Modern;
        const int letterCount = modern ? 10 : 11;
        // Blanks are kept as typed; the letters are whatever their boxes hold.
        w->setText(QStringLiteral("txtnom"), QStringLiteral("DURAND "));
        w->setText(QStringLiteral("txtprénom(0)"), QStringLiteral(" Léa"));
        w->setText(QStringLiteral("txtprénom(1)"), QStringLiteral("Anne"));
        w->setText(QStringLiteral("txtjour"), QStringLiteral("7"));
        w->setText(QStringLiteral("txtmois"), QStringLiteral("03"));
        w->setText(QStringLiteral("txtan"), QStringLiteral("1985"));
        if (modern) {
            w->setText(QStringLiteral("txtheur"), QStringLiteral("10"));
            w->setText(QStringLiteral("txtmin"), QStringLiteral("05"));
            w->setText(QStringLiteral("txtlieu"), QStringLiteral("Paris"));
        }
        QStringList life, matter;
        for (int k = 1; k <= letterCount; ++k) {
            life << (k == 2 ? QString() : QString(QChar('a' + k)));
            matter << QString(QChar('z' - k));
            w->setText(QStringLiteral("txtorv%1").arg(k), life.last());
            w->setText(QStringLiteral("txtmat%1").arg(k), matter.last());
        }
        settle();

        const study::StudyTexts t = w->studyTexts();
        QCOMPARE(t.familyName, QStringLiteral("DURAND "));
        QCOMPARE(t.firstName, QStringLiteral(" Léa"));
        QCOMPARE(t.day, QStringLiteral("7"));
        QCOMPARE(t.month, QStringLiteral("03"));
        QCOMPARE(t.year, QStringLiteral("1985"));
        QCOMPARE(t.hour, modern ? QStringLiteral("10") : QString());
        QCOMPARE(t.minutes, modern ? QStringLiteral("05") : QString());
        QCOMPARE(t.place, modern ? QStringLiteral("Paris") : QString());
        QCOMPARE(t.lifeLetters, life);
        QCOMPARE(t.matterLetters, matter);
    }

    void everyColumnOfTheStudyTableHasItsBox_data() { bothMethods(); }
    void everyColumnOfTheStudyTableHasItsBox()
    {
        QFETCH(QString, method);
        Sandbox sandbox;
        QVERIFY(sandbox.setupDatabases({databaseOf(method)}));
        StudyWindow *w = openStudy(sandbox, method);
        StudyListWindow *list = studyList(method);
        const QStringList columns = tableColumns(sandbox.file(databaseOf(method)), QStringLiteral("études"));
        QCOMPARE(columns.size(), method == Albam ? 30 : 34);
        for (const QString &column : columns) {
            int bound = 0;
            for (const StudyListWindow::Binding &b : list->bindings()) {
                if (b.column.compare(column, Qt::CaseInsensitive) != 0)
                    continue;
                ++bound;
                QVERIFY2(list->findChild<TextBox *>(b.box), qPrintable(column));
                QVERIFY2(w->findChild<TextBox *>(b.ownerBox), qPrintable(column));
            }
            QVERIFY2(bound > 0, qPrintable(column));
        }
    }

    // Tab enters the first-name options on the selected one, whichever it is
    // and however it was selected (by the load step, by clicks); the next Tab
    // leaves them, as one stop of the tab order.
    void tabEntersTheOptionsOnTheSelectedOne_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("before"); // the control before the options in the tab order
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("selected");
        for (const auto &[method, before] : {std::pair{Albam, QStringLiteral("txtmat11")},
                                             std::pair{Modern, QStringLiteral("txtnumlieu")}}) {
            const QByteArray m = method.toUtf8();
            QTest::addRow("%s, Non as loaded", m.constData()) << method << before << QList<int>{} << 1;
            QTest::addRow("%s, Oui clicked", m.constData()) << method << before << QList<int>{0} << 0;
            QTest::addRow("%s, Non clicked after Oui", m.constData()) << method << before << QList<int>{0, 1} << 1;
        }
    }
    void tabEntersTheOptionsOnTheSelectedOne()
    {
        QFETCH(QString, method);
        QFETCH(QString, before);
        QFETCH(QList<int>, clicks);
        QFETCH(int, selected);
        Sandbox sandbox;
        StudyWindow *w = openStudy(sandbox, method);
        QVERIFY(QTest::qWaitForWindowActive(w));
        for (int k : clicks)
            click(w, arrayName(QStringLiteral("Option1"), k));
        const QString option = arrayName(QStringLiteral("Option1"), selected);
        QVERIFY(child<OptionButton>(w, option)->isChecked());

        box(w, before)->editor()->setFocus();
        QCOMPARE(focusName(), before);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), option);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString after = focusName();
        QVERIFY2(!after.startsWith(QLatin1String("Option1")), qPrintable(after));
        // Passing through the options selects nothing.
        QVERIFY(child<OptionButton>(w, option)->isChecked());
    }

    // Nothing hands the activation on when a window hides where no window
    // manager runs. The study window that showed the roots or the list gets
    // it back, the focus where the study left it, so that the keys the user
    // types go on in it: after "OK" Enter presses the sphere button.
    void hidingACompanionHandsTheActivationBack_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("opener"); // the study window's button that shows the companion
        QTest::addColumn<bool>("roots");     // the roots window, else the study list
        QTest::addColumn<QString>("closer"); // the companion's button that hides it
        QTest::addColumn<QString>("focus");  // the study window's control that has the focus afterwards
        QTest::newRow("ALBAM roots, retour") << Albam << "Command3" << true << "Command2" << "Command3";
        QTest::newRow("ALBAM list, OK") << Albam << "Command4" << false << "Command1" << "Command2";
        QTest::newRow("ALBAM list, Annuler") << Albam << "Command4" << false << "Command2" << "Command4";
        QTest::newRow("modern roots, retour") << Modern << "Command4" << true << "Command2" << "Command4";
        QTest::newRow("modern list, OK") << Modern << "Command7" << false << "Command1" << "Command5";
        QTest::newRow("modern list, Annuler") << Modern << "Command7" << false << "Command2" << "Command7";
    }
    void hidingACompanionHandsTheActivationBack()
    {
        QFETCH(QString, method);
        QFETCH(QString, opener);
        QFETCH(bool, roots);
        QFETCH(QString, closer);
        QFETCH(QString, focus);
        Sandbox sandbox;
        StudyWindow *w = openOverOneStudy(sandbox, method);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The roots are shown only once there are letters.
        w->setText(QStringLiteral("txtorv1"), QStringLiteral("a"));

        click(w, opener);
        Form *companion = roots ? static_cast<Form *>(Forms::find<InterpretationWindow>()) : studyList(method);
        QVERIFY(QTest::qWaitForWindowActive(companion));
        click(companion, closer);
        QVERIFY(!companion->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QCOMPARE(Forms::active(), w);
        QCOMPARE(focusName(), focus);
        QVERIFY(sandbox.dialogs.boxes().isEmpty());
        QSignalSpy pressed(button(w, focus), &QPushButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
    }

    void aFailedSaveIsToldInTheSameWordsByBothWindows_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("fault"); // run on the study database; none: there is no file
        QTest::addColumn<QString>("fileFault"); // what befalls the file then: a FileFault, or "full", its disk full
        QTest::addColumn<QString>("cause");     // %1 the study database
        const QStringList whole{QStringLiteral("SELECT 1")}; // the file made, left as it is
        for (const QString &method : {Albam, Modern}) {
            QTest::addRow("%s, no database file", qPrintable(method))
                << method << QStringList() << QString() << "Le fichier « %1 » est introuvable.";
            QTest::addRow("%s, no study table", qPrintable(method))
                << method << QStringList{"DROP TABLE \"études\""} << QString()
                << "La base « %1 » ne contient pas la table des études.";
            QTest::addRow("%s, a column missing", qPrintable(method))
                << method << QStringList{"ALTER TABLE \"études\" DROP COLUMN \"keter\""} << QString()
                << "La table des études de « %1 » n'a pas toutes les colonnes attendues.";
            // The engine's words follow only the sentence that tells no cause.
            QTest::addRow("%s, refused by the table", qPrintable(method))
                << method
                << QStringList{"CREATE TRIGGER complet BEFORE INSERT ON \"études\" "
                               "BEGIN SELECT RAISE(ABORT, 'aucune étude de plus'); END"}
                << QString() << "La base « %1 » a refusé l'opération (aucune étude de plus).";
            QTest::addRow("%s, locked", qPrintable(method))
                << method << whole << "locked"
                << "Le fichier « %1 » est utilisé par un autre programme, qui le tient verrouillé : fermez ce "
                   "programme, puis recommencez.";
            QTest::addRow("%s, read-only", qPrintable(method))
                << method << whole << "read-only"
                << "Le fichier « %1 » est en lecture seule : rien ne peut y être enregistré.";
            QTest::addRow("%s, damaged", qPrintable(method))
                << method << whole << "table damaged"
                << "Le fichier « %1 » est endommagé ou n'est pas une base de données.";
            QTest::addRow("%s, access refused", qPrintable(method))
                << method << whole << "refused" << "Le fichier « %1 » ne peut pas être ouvert : l'accès en est refusé.";
            QTest::addRow("%s, disk full", qPrintable(method))
                << method << whole << "full" << "Le disque où se trouve le fichier « %1 » est plein.";
        }
    }
    // Both windows tell a save that failed alike: what happened, then why,
    // in French alone where the cause is named.
    void aFailedSaveIsToldInTheSameWordsByBothWindows()
    {
        QFETCH(QString, method);
        QFETCH(QStringList, fault);
        QFETCH(QString, fileFault);
        QFETCH(QString, cause);
        ShortLockWait shortWait;
        Sandbox sandbox;
        const QString file = databaseOf(method);
        if (!fault.isEmpty()) {
            QVERIFY(sandbox.setupDatabases({file}));
            QCOMPARE(makeSqlFile(sandbox.file(file), fault), QString());
        }
        StudyWindow *w = openStudy(sandbox, method);
        box(w, QStringLiteral("txtnom"))->setText(QStringLiteral("MARTIN"));
        box(w, QStringLiteral("txtorv1"))->setText(QStringLiteral("a"));
        sandbox.dialogs.clear();
        std::unique_ptr<FileFault> spoilt;
        std::unique_ptr<SmallDisk> disk;
        if (fileFault == QLatin1String("full")) {
            // The study database on a disk of its own, filled up.
            disk = std::make_unique<SmallDisk>(256);
            if (!disk->mounted())
                QSKIP("a full disk takes the rights to mount one");
            QVERIFY(QFile::copy(sandbox.file(file), QDir(disk->path()).filePath(file)));
            QVERIFY(QDir::setCurrent(disk->path()));
            QVERIFY(disk->fill());
        } else if (!fileFault.isEmpty()) {
            spoilt = std::make_unique<FileFault>(sandbox.file(file), fileFault, QStringLiteral("études"));
            QVERIFY(spoilt->applied());
        }
        trigger(w, QStringLiteral("fmnusave"));
        spoilt.reset();
        QDir::setCurrent(sandbox.path());

        QCOMPARE(sandbox.dialogs.boxes().size(), 1);
        const ScriptedDialogs::Entry told = sandbox.dialogs.boxes().first();
        QCOMPARE(told.text, QStringLiteral("L'étude n'a pas été enregistrée. ") + cause.arg(file));
        QCOMPARE(told.title, QStringLiteral("ENREGISTREMENT"));
        QCOMPARE(told.style, 48);
        QCOMPARE(w->text(QStringLiteral("txtnom")), QStringLiteral("MARTIN"));
    }

    void aDateTheCalendarLacksIsRefused_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("date"); // day, month, year
        QTest::addColumn<QStringList>("told"); // the beep and the box, as the window tells a refusal
        QTest::addColumn<QStringList>("numbers"); // of a date that exists: date or day number, incarnation
        const QStringList lacking = {"Le mois indiqué ne comporte pas 29 jours cette année-là, rectifiez.",
                                     "Le mois indiqué ne comporte pas 30 jours, rectifiez.",
                                     "Le mois indiqué ne comporte pas 31 jours, rectifiez."};
        for (const DateCase &c : DateCases) {
            const QStringList date = {c.day, c.month, c.year};
            const QString message = c.lacking ? lacking[c.lacking - 29] : QString();
            // ALBAM: at "NOMBRE D'INCARNATION", with a beep, as its other refusals.
            QTest::addRow("ALBAM, %s", c.name)
                << Albam << date
                << (c.lacking ? QStringList{"beep", box(48, QStringLiteral("INFORMATION"), message)} : QStringList())
                << (c.lacking ? QStringList() : QStringList{c.albamDate, c.albamIncarnation});
            // Modern: at the place button, without a beep, as it refuses 31 April.
            QTest::addRow("modern, %s", c.name)
                << Modern << date << (c.lacking ? QStringList{box(48, QStringLiteral("Erreur"), message)} : QStringList())
                << (c.lacking ? QStringList() : QStringList{c.modernDay, c.modernIncarnation});
        }
    }
    // A date that the calendar does not hold is refused before anything is
    // computed, and the day is emptied and given the focus; every date that
    // exists gives the numbers it always gave.
    void aDateTheCalendarLacksIsRefused()
    {
        QFETCH(QString, method);
        QFETCH(QStringList, date);
        QFETCH(QStringList, told);
        QFETCH(QStringList, numbers);
        Sandbox sandbox;
        if (method == Modern)
            makePlaceDatabases(sandbox);
        StudyWindow *w = openStudy(sandbox, method);
        const bool albam = method == Albam;
        w->setText(QStringLiteral("txtnom"), albam ? QStringLiteral("DURAND") : QStringLiteral("DUPONT"));
        w->setText(QStringLiteral("txtprénom(0)"), albam ? QStringLiteral("Léa") : QStringLiteral("Marie"));
        const QStringList entries = albam ? date : date + QStringList{"10", "30"};
        const QStringList boxes = {"txtjour", "txtmois", "txtan", "txtheur", "txtmin"};
        for (int i = 0; i < entries.size(); ++i)
            w->setText(boxes[i], entries[i]);
        settle();
        sandbox.dialogs.clear();
        click(w, albam ? QStringLiteral("Command1") : QStringLiteral("Command8"));
        QCOMPARE(dialogRecord(sandbox.dialogs), told);

        const QString dateNumber = albam ? QStringLiteral("txtnumdat") : QStringLiteral("txtnumjour");
        if (!told.isEmpty()) {
            QCOMPARE(w->text(QStringLiteral("txtjour")), QString());
            QCOMPARE(focusName(w), QStringLiteral("txtjour"));
            QCOMPARE(w->text(QStringLiteral("txtmois")), date[1]);
            QCOMPARE(w->text(QStringLiteral("txtan")), date[2]);
            for (const QString &number : {QStringLiteral("txtnumnom"), dateNumber, QStringLiteral("txtnumincarn")})
                QCOMPARE(w->text(number), QStringLiteral("0"));
            if (!albam)
                QVERIFY(!Forms::get<PlaceChooser>()->isVisible());
            return;
        }
        if (!albam) {
            QVERIFY(Forms::get<PlaceChooser>()->isVisible());
            // The place that the chooser hands over, then the incarnation number.
            w->setText(QStringLiteral("txtnumlieu"), QStringLiteral("12"));
            w->setText(QStringLiteral("txtlieu"), QStringLiteral("Paris"));
            settle();
            click(w, QStringLiteral("Command3"));
            QVERIFY(sandbox.dialogs.entries.isEmpty());
        }
        QCOMPARE(w->text(QStringLiteral("txtjour")), date[0]);
        QCOMPARE((QStringList{w->text(dateNumber), w->text(QStringLiteral("txtnumincarn"))}), numbers);
    }

    void aStudySavedWithTheWindowOpenIsListedOnlyOnceItOpensAgain_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("stored");        // the studies stored when the window opens
        QTest::addColumn<bool>("deleteLastFirst"); // the last of them deleted from the list before the save
        for (const QString &method : {Albam, Modern}) {
            for (int stored : {0, 1, 31, 32, 33, 40, 100})
                QTest::addRow("%s, %d stored", qPrintable(method), stored) << method << stored << false;
            // SQLite gives the next study saved the row id of the last one deleted.
            for (int stored : {1, 32, 33, 100})
                QTest::addRow("%s, %d stored, the last deleted first", qPrintable(method), stored)
                    << method << stored << true;
        }
    }
    // The list holds the studies stored when the study window opened, less
    // those deleted from it: a study saved meanwhile is not among them, as
    // the saved notice says, and every row listed is read, copied and deleted
    // as any other. The study shows once the window is opened again.
    void aStudySavedWithTheWindowOpenIsListedOnlyOnceItOpensAgain()
    {
        QFETCH(QString, method);
        QFETCH(int, stored);
        QFETCH(bool, deleteLastFirst);
        Sandbox sandbox;
        const QString file = databaseOf(method);
        QVERIFY(sandbox.setupDatabases({file}));
        QCOMPARE(storeNumberedStudies(sandbox.file(file), stored), QString());
        StudyWindow *w = openStudy(sandbox, method);
        StudyListWindow *list = studyList(method);
        QStringList listed;
        for (int study = 1; study <= stored; ++study)
            listed << numbered(study);
        if (deleteLastFirst) {
            click(w, chooseButton(method));
            deleteListed(sandbox, list, stored - 1);
            QCOMPARE(sandbox.dialogs.boxes().size(), 1);
            listed.removeLast();
            click(list, QStringLiteral("Command2"));
        }

        saveAs(sandbox, w, QStringLiteral("ZSAUVEE"));
        click(w, chooseButton(method));
        QVERIFY(list->isVisible());
        QCOMPARE(listedNames(list), listed);
        QCOMPARE(list->data()->rowCount(), listed.size());
        if (!listed.isEmpty()) {
            // "OK" on the last row copies its study.
            list->grid()->setCurrentIndex(list->grid()->model()->index(listed.size() - 1, 0));
            click(list, QStringLiteral("Command1"));
            QVERIFY(!list->isVisible());
            QCOMPARE(w->text(QStringLiteral("txtnom")), listed.last());

            // The delete removes the last row's study, and that one only.
            click(w, chooseButton(method));
            deleteListed(sandbox, list, listed.size() - 1);
            QCOMPARE(sandbox.dialogs.boxes().size(), 1);
            listed.removeLast();
            QCOMPARE(listedNames(list), listed);
        } else {
            click(list, QStringLiteral("Command1"));
            QVERIFY(!list->isVisible());
            click(w, chooseButton(method));
            click(list, QStringLiteral("Command3"));
            QCOMPARE(sandbox.dialogs.boxes().size(), 1);
            QCOMPARE(sandbox.dialogs.boxes().first().text, QStringLiteral("Il n'y a aucune étude à supprimer."));
        }
        QCOMPARE(storedNames(sandbox.file(file)), listed + QStringList{QStringLiteral("ZSAUVEE")});

        // Opened again, the window lists the study saved.
        Forms::unload(w);
        settle();
        w = openStudy(sandbox, method);
        click(w, chooseButton(method));
        list = studyList(method);
        QCOMPARE(listedNames(list), listed + QStringList{QStringLiteral("ZSAUVEE")});
    }

    void aColumnAddedThenOneDroppedUnderAnOpenListDoesNoHarm_data() { bothMethods(); }
    // Another program adds a column to the study table while the list of more
    // than one page is open: the list reads the columns it opened with, by
    // name, reaches its last study and deletes it as it shows it. A column
    // the list reads, dropped then, is told missing, as a damaged file is
    // told, and the list goes on with the studies it read: OK copies one.
    void aColumnAddedThenOneDroppedUnderAnOpenListDoesNoHarm()
    {
        QFETCH(QString, method);
        Sandbox sandbox;
        const QString file = databaseOf(method);
        const QString path = sandbox.file(file);
        QVERIFY(sandbox.setupDatabases({file}));
        QCOMPARE(storeNumberedStudies(path, 40), QString());
        StudyWindow *w = openStudy(sandbox, method);
        click(w, chooseButton(method));
        StudyListWindow *list = studyList(method);
        DataGrid *grid = list->grid();
        QCOMPARE(makeSqlFile(path, {QStringLiteral("ALTER TABLE \"études\" ADD COLUMN remarque TEXT")}), QString());

        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, 0)).center());
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        grid->viewport()->repaint();
        settle();
        QVERIFY(sandbox.dialogs.boxes().isEmpty());
        QCOMPARE(list->data()->currentRow(), 39);
        QCOMPARE(list->data()->currentValue(QStringLiteral("prénom")), QStringLiteral("Anne"));
        QCOMPARE(listedNames(list).last(), numbered(40));
        deleteListed(sandbox, list, 39);
        QCOMPARE(sandbox.dialogs.boxes().size(), 1);
        QCOMPARE(storedNames(path).size(), 39);
        QCOMPARE(storedNames(path).last(), numbered(39));

        sandbox.dialogs.clear();
        QCOMPARE(makeSqlFile(path, {QStringLiteral("ALTER TABLE \"études\" DROP COLUMN keter")}), QString());
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        grid->viewport()->repaint();
        settle();
        QCOMPARE(sandbox.dialogs.boxes().size(), 1);
        QCOMPARE(sandbox.dialogs.boxes().first().text,
                 QStringLiteral("Des études de la liste ne peuvent pas être lues pour le moment. La table des études "
                                "de « %1 » n'a pas toutes les colonnes attendues. Elles s'afficheront dès que le "
                                "fichier pourra être lu.")
                     .arg(file));
        QVERIFY(list->isVisible());
        QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
        click(list, QStringLiteral("Command1"));
        QVERIFY(!list->isVisible());
        QCOMPARE(w->text(QStringLiteral("txtnom")), numbered(1));
    }

    void reopeningWithAMissingBoxIsReportedAndCopiesNothing_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("chooseButton");
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QString>("column");
        QTest::newRow("ALBAM") << Albam << "Command4" << "txtnumdat" << "nombredate";
        QTest::newRow("modern") << Modern << "Command7" << "txtnummois" << "nombremois";
    }
    void reopeningWithAMissingBoxIsReportedAndCopiesNothing()
    {
        QFETCH(QString, method);
        QFETCH(QString, chooseButton);
        QFETCH(QString, gone);
        QFETCH(QString, column);
        Sandbox sandbox;
        StudyWindow *w = openOverOneStudy(sandbox, method);
        box(w, gone)->setObjectName(QStringLiteral("renamed"));
        click(w, chooseButton);
        StudyListWindow *list = studyList(method);
        QVERIFY(list->isVisible());
        QCOMPARE(list->data()->rowCount(), 1);
        sandbox.dialogs.clear();
        click(list, QStringLiteral("Command1"));

        QCOMPARE(sandbox.dialogs.boxes().size(), 1);
        const ScriptedDialogs::Entry report = sandbox.dialogs.boxes().first();
        QCOMPARE(report.text, QStringLiteral("L'étude sélectionnée ne peut pas être recopiée : la case « %1 » de la "
                                             "colonne « %2 » est introuvable.")
                                  .arg(gone, column));
        QCOMPARE(report.style, 48);
        QCOMPARE(report.title, QStringLiteral("ERREUR"));
        QCOMPARE(w->text(QStringLiteral("txtnom")), QString());
        QVERIFY(list->isVisible());

        // With every box there, the same study is copied.
        box(w, QStringLiteral("renamed"))->setObjectName(gone);
        click(list, QStringLiteral("Command1"));
        QCOMPARE(w->text(QStringLiteral("txtnom")), QStringLiteral("MARTIN"));
        QCOMPARE(w->text(gone), column);
        QVERIFY(!list->isVisible());
    }
};

QTEST_MAIN(StudyWindowsTest)
#include "tst_study_windows.moc"
