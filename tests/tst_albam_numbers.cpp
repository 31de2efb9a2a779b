// The name, date and incarnation numbers of the ALBAM study window, its entry
// checks and the nested events of its date boxes.

#include "AlbamTestHelpers.h"

// Registering StudyEntry as a metatype lets it serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(orv::test::StudyEntry)

using namespace orv;
using namespace orv::test;

// Every slot starts from a new Sandbox and a freshly opened ALBAM window. Command1 computes the
// name, date and incarnation numbers from the family name, the first names and the three date
// boxes.
class AlbamNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void numbersOfStudy_data();
    void numbersOfStudy();
    void missingEntryIsRefused_data();
    void missingEntryIsRefused();
    void monthOrYearThatIsNoNumberIsRefused_data();
    void monthOrYearThatIsNoNumberIsRefused();
    void dateBoxCheckOnLeaving_data();
    void dateBoxCheckOnLeaving();
    void secondDigitOfOutOfRangeDayIsRefusedAtOnce();
    void dateBoxAdvancesOnlyToEmptyNextBox();
    void familyNameTurnsUpperCaseOnLeaving();
    void capitalsKeepTheFamilyNameSum_data();
    void capitalsKeepTheFamilyNameSum();
    void resetMatrix();
    void optionShowsAndHidesFirstNames();
};

// The numbers add up: the name number is the sum of the name sums (449 + 36 = 485; with Anne, 449
// + 36 + 106 = 591), the date number is day + month + year (7 + 3 + 1985 = 1995), and the
// incarnation number is their total (485 + 1995 = 2480).
void AlbamNumbersTest::numbersOfStudy_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("names"); // family name, first names 1 to 4
    QTest::addColumn<QString>("day");
    QTest::addColumn<QStringList>("sums");  // Text7, Text8, Text13, Text17, Text21
    QTest::addColumn<QString>("nameNumber");
    QTest::addColumn<QString>("dateNumber");
    QTest::addColumn<QString>("incarnation");

    const QString e;
    QTest::newRow("DURAND Léa, Non") << false << QStringList{"DURAND", "Léa", e, e, e} << "07"
                                     << QStringList{"449", "36", e, e, e} << "485" << "1995" << "2480";
    // Under Oui an empty first name writes 0 into its sum box, while under Non those three boxes
    // stay empty.
    QTest::newRow("DURAND Léa Anne, Oui") << true << QStringList{"DURAND", "Léa", "Anne", e, e} << "07"
                                          << QStringList{"449", "36", "106", "0", "0"} << "591" << "1995"
                                          << "2586";
    // Anne and Marie sit in hidden boxes, so the sums match the plain Léa row.
    QTest::newRow("hidden first name counts nothing under Non")
        << false << QStringList{"DURAND", "Léa", "Anne", "Marie", e} << "07" << QStringList{"449", "36", e, e, e}
        << "485" << "1995" << "2480";
    QTest::newRow("leading blanks count every letter")
        << false << QStringList{"  DURAND", "Léa", e, e, e} << "07" << QStringList{"449", "36", e, e, e} << "485"
        << "1995" << "2480";
    // HÉLÈNE sums 103 and François 319 whichever box holds them, as the next row, which swaps
    // them, confirms: 103 + 319 = 422.
    QTest::newRow("upper-case È and Ç count like lower case")
        << false << QStringList{"HÉLÈNE", "François", e, e, e} << "07" << QStringList{"103", "319", e, e, e}
        << "422" << "1995" << "2417";
    QTest::newRow("FRANÇOIS as family name, Hélène first name")
        << false << QStringList{"FRANÇOIS", "Hélène", e, e, e} << "07" << QStringList{"319", "103", e, e, e}
        << "422" << "1995" << "2417";
    QTest::newRow("hyphen counts 0") << false << QStringList{"JEAN-MARC", "Jean-Marc", e, e, e} << "07"
                                     << QStringList{"200", "200", e, e, e} << "400" << "1995" << "2395";
    // A name of blanks passes the missing-entry check and sums 0, so the incarnation number equals
    // the date number.
    QTest::newRow("blanks only pass and count 0") << false << QStringList{"   ", " ", e, e, e} << "07"
                                                  << QStringList{"0", "0", e, e, e} << "0" << "1995" << "1995";
    // Only the leading digits of the day count: 5 + 3 + 1985 = 1993.
    QTest::newRow("day 5a counts 5") << false << QStringList{"DURAND", "Léa", e, e, e} << "5a"
                                     << QStringList{"449", "36", e, e, e} << "485" << "1993" << "2478";
}

void AlbamNumbersTest::numbersOfStudy()
{
    QFETCH(bool, all);
    QFETCH(QStringList, names);
    QFETCH(QString, day);
    QFETCH(QStringList, sums);
    QFETCH(QString, nameNumber);
    QFETCH(QString, dateNumber);
    QFETCH(QString, incarnation);

    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    // Option1(0) is Oui and Option1(1) is Non, as the row names and the load-state check in
    // optionShowsAndHidesFirstNames show.
    w->findChild<OptionButton *>(arrayName("Option1", all ? 0 : 1))->select();
    // Box i takes names[i + 1], because names[0] is the family name and names[1] reaches
    // txtprénom(0) through computeNumbers.
    for (int i = 1; i < 4; ++i)
        box(w, arrayName("txtprénom", i))->setText(names[i + 1]);
    computeNumbers(w, {names[0], names[1], day, "03", "1985"});

    const char *sumBoxes[5] = {"Text7", "Text8", "Text13", "Text17", "Text21"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(text(w, sumBoxes[i]), sums[i]);
    QCOMPARE(text(w, "txtnumnom"), nameNumber);
    QCOMPARE(text(w, "txtnumdat"), dateNumber);
    QCOMPARE(text(w, "txtnumincarn"), incarnation);
    // A successful computation moves the focus on to Command2.
    QCOMPARE(focusName(w), QString("Command2"));
    QVERIFY(sandbox.dialogs.entries.isEmpty());
}

// Every row fills each box before the missing one, so the rows also fix the order of the checks:
// family name, first name, day, month, year.
void AlbamNumbersTest::missingEntryIsRefused_data()
{
    QTest::addColumn<StudyEntry>("entry");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("everything empty") << StudyEntry{} << "Vous devez entrer un nom !" << "txtnom";
    QTest::newRow("first name") << StudyEntry{"DURAND", "", "07", "03", "1985"} << "Vous devez entrer un prénom!"
                                << "txtprénom(0)";
    QTest::newRow("day") << StudyEntry{"DURAND", "Léa", "", "03", "1985"} << "Vous devez entrer un jour!"
                         << "txtjour";
    QTest::newRow("month") << StudyEntry{"DURAND", "Léa", "07", "", "1985"} << "Vous devez entrer un mois!"
                           << "txtmois";
    QTest::newRow("year") << StudyEntry{"DURAND", "Léa", "07", "03", ""} << "Vous devez entrer une année!"
                          << "txtan";
}

void AlbamNumbersTest::missingEntryIsRefused()
{
    QFETCH(StudyEntry, entry);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    computeNumbers(w, entry);

    QCOMPARE(sandbox.dialogs.beeps(), 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, message);
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 48);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("INFORMATION"));
    // The focus lands in the missing box, and neither number is computed.
    QCOMPARE(focusName(w), focus);
    QCOMPARE(text(w, "txtnumnom"), QString("0"));
    QCOMPARE(text(w, "txtnumincarn"), QString("0"));
}

void AlbamNumbersTest::monthOrYearThatIsNoNumberIsRefused_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("refusedBox");
    // A trailing letter is refused in the month and the year, while the day 5a of numbersOfStudy
    // counts as 5.
    QTest::newRow("month 1a") << "1a" << "1985" << "Vous devez entrer un mois entre 1 et 12 !" << "txtmois";
    QTest::newRow("year 19a5") << "03" << "19a5" << "L'année doit comporter 4 chiffres !" << "txtan";
}

void AlbamNumbersTest::monthOrYearThatIsNoNumberIsRefused()
{
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, message);
    QFETCH(QString, refusedBox);

    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    computeNumbers(w, {"DURAND", "Léa", "07", "03", "1985"});
    box(w, "txtmois")->setText(month);
    box(w, "txtan")->setText(year);
    // Clearing the log after the good study leaves only the refusal's entries to count.
    sandbox.dialogs.clear();
    click(w, "Command1");

    QCOMPARE(sandbox.dialogs.beeps(), 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, message);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("INFORMATION"));
    QCOMPARE(text(w, refusedBox), QString());
    QCOMPARE(focusName(w), refusedBox);
    // The refusal ends nothing: neither the forms layer nor the sandbox end handler records an
    // end.
    QVERIFY(!Forms::hasEnded());
    QVERIFY(!sandbox.ended);
    QCOMPARE(text(w, "txtnom"), QString("DURAND"));
    QCOMPARE(text(w, "txtnumnom"), QString("485")); // the name number of the last computation stays
    // The incarnation number is reset, unlike the name number.
    QCOMPARE(text(w, "txtnumincarn"), QString("0"));
}

// The checked ranges are day 1 to 31, month 1 to 12 and a year of four characters. 0000 passes and
// 985 fails, and 5a passes while a5 fails.
void AlbamNumbersTest::dateBoxCheckOnLeaving_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted

    const QString day = "vous devez entrer un jour entre 1 et 31 !";
    const QString month = "Vous devez entrer un mois entre 1 et 12 !";
    const QString year = "L'année doit comporter 4 chiffres !";
    QTest::newRow("day 0") << "txtjour" << "0" << day;
    QTest::newRow("day 32") << "txtjour" << "32" << day;
    QTest::newRow("day a5") << "txtjour" << "a5" << day;
    QTest::newRow("day 5a") << "txtjour" << "5a" << QString();
    QTest::newRow("day 31") << "txtjour" << "31" << QString();
    QTest::newRow("month 13") << "txtmois" << "13" << month;
    QTest::newRow("month 0") << "txtmois" << "0" << month;
    QTest::newRow("month 12") << "txtmois" << "12" << QString();
    QTest::newRow("year 985") << "txtan" << "985" << year;
    QTest::newRow("year 0000") << "txtan" << "0000" << QString();
}

void AlbamNumbersTest::dateBoxCheckOnLeaving()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    // Fill the other date boxes so that typing does not move on by itself.
    for (const char *other : {"txtjour", "txtmois", "txtan"})
        box(w, other)->setText(other == boxName ? QString() : QString("1"));
    typeInto(w, boxName, typed);
    // The check runs on leaving the box, so the focus moves to txtnom and is settled before
    // anything is compared.
    box(w, "txtnom")->setFocus();
    settle();

    if (message.isEmpty()) {
        QVERIFY(sandbox.dialogs.entries.isEmpty());
        QCOMPARE(text(w, boxName), typed);
        return;
    }
    QCOMPARE(sandbox.dialogs.beeps(), 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, message);
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 48);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("INFORMATION"));
    // A refused value is erased and the focus is sent back to its box.
    QCOMPARE(text(w, boxName), QString());
    QCOMPARE(focusName(w), boxName);
}

// Typing 4 then 5 refuses at the second digit, with no change of focus: 45 is out of range before
// the box is ever left.
void AlbamNumbersTest::secondDigitOfOutOfRangeDayIsRefusedAtOnce()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    typeInto(w, "txtjour", "45");
    settle();

    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, QString("vous devez entrer un jour entre 1 et 31 !"));
    QCOMPARE(text(w, "txtjour"), QString());
    QCOMPARE(focusName(w), QString("txtjour"));
}

// Two digits in the day move on to an empty month, two month digits move on to the year, and four
// year digits move on to Command1.
void AlbamNumbersTest::dateBoxAdvancesOnlyToEmptyNextBox()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    typeInto(w, "txtjour", "07");
    QCOMPARE(focusName(w), QString("txtmois"));
    QTest::keyClicks(box(w, "txtmois")->editor(), "03");
    settle();
    QCOMPARE(focusName(w), QString("txtan"));
    QTest::keyClicks(box(w, "txtan")->editor(), "1985");
    settle();
    QCOMPARE(focusName(w), QString("Command1"));

    // The month is no longer empty: a second day digit stays in the day.
    box(w, "txtjour")->setText(QString());
    typeInto(w, "txtjour", "08");
    QCOMPARE(focusName(w), QString("txtjour"));

    // With "NOMBRE D'INCARNATION" disabled the year keeps the focus.
    button(w, "Command1")->setEnabled(false);
    box(w, "txtan")->setText(QString());
    typeInto(w, "txtan", "1985");
    QCOMPARE(focusName(w), QString("txtan"));
    QVERIFY(sandbox.dialogs.entries.isEmpty());
}

// Capitals come only on leaving. While typing, the box keeps the lower case, and any leave
// converts it, accented letters included, not only a move to the first name.
void AlbamNumbersTest::familyNameTurnsUpperCaseOnLeaving()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    typeInto(w, "txtnom", "durand");
    QCOMPARE(text(w, "txtnom"), QString("durand"));
    box(w, "txtprénom(0)")->setFocus();
    settle();
    QCOMPARE(text(w, "txtnom"), QString("DURAND"));

    box(w, "txtnom")->setText("hélène françois");
    box(w, "txtnom")->setFocus();
    settle();
    box(w, "txtjour")->setFocus();
    settle();
    QCOMPARE(text(w, "txtnom"), QString("HÉLÈNE FRANÇOIS"));
}

void AlbamNumbersTest::capitalsKeepTheFamilyNameSum_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // One expected sum serves both Text7 and Text8 in the slot below.
    QTest::addColumn<QString>("familySum");
    QTest::newRow("plain letters") << "dupont" << "DUPONT" << "684";
    QTest::newRow("sharp s has no one-letter capital") << "Strauß" << "STRAUß" << "691";
    QTest::newRow("ligature has no one-letter capital") << "\uFB01not" << "\uFB01NOT" << "310";
    QTest::newRow("accented letters") << "hélène" << "HÉLÈNE" << "103";
}

// Leaving the family name turns it to capitals without changing its letters,
// so that the same name sums alike as a family name and as a first name.
void AlbamNumbersTest::capitalsKeepTheFamilyNameSum()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, familySum);
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    box(w, "txtnom")->setText(typed);
    box(w, "txtnom")->setFocus();
    settle();
    box(w, "txtprénom(0)")->setFocus();
    settle();
    QCOMPARE(text(w, "txtnom"), shown);
    // The capitalised form goes in as the family name and the typed form as the first name, so
    // Text7 and Text8 compare two spellings of the same letters.
    computeNumbers(w, {shown, typed, "07", "03", "1985"});
    QCOMPARE(text(w, "Text7"), familySum);
    QCOMPARE(text(w, "Text8"), familySum);
}

// What each event resets: the name number, the date number, the incarnation
// number and the sums.
void AlbamNumbersTest::resetMatrix()
{
    // Each case names an event, performs it, and flags which results must survive it. A fresh
    // window per case keeps one event's reset from hiding another's.
    struct Case {
        const char *event;
        std::function<void(AlbamStudyWindow *)> act;
        bool nameKept, dateKept, incarnationKept, sumsKept;
    };
    // The baseline is the Durand study: name 485, date 1995, incarnation 2480, sums 449 and 36.
    // Clicking into a name box or changing the option clears the name, incarnation and sums.
    // Changing a date clears the date and incarnation. Setting the family name text alone clears
    // nothing.
    const Case cases[] = {
        {"click in family name", [](AlbamStudyWindow *w) { QTest::mouseClick(box(w, "txtnom")->editor(), Qt::LeftButton); },
         false, true, false, false},
        {"click in first name", [](AlbamStudyWindow *w) { QTest::mouseClick(box(w, "txtprénom(0)")->editor(), Qt::LeftButton); },
         false, true, false, false},
        {"option changed", [](AlbamStudyWindow *w) { w->findChild<OptionButton *>("Option1(0)")->select(); },
         false, true, false, false},
        {"day changed", [](AlbamStudyWindow *w) { box(w, "txtjour")->setText("08"); }, true, false, false, true},
        {"month changed", [](AlbamStudyWindow *w) { box(w, "txtmois")->setText("4"); }, true, false, false, true},
        {"year changed", [](AlbamStudyWindow *w) { box(w, "txtan")->setText("1986"); }, true, false, false, true},
        {"name typed", [](AlbamStudyWindow *w) { box(w, "txtnom")->setText("DURANDE"); }, true, true, true, true},
    };
    for (const Case &c : cases) {
        Sandbox sandbox;
        AlbamStudyWindow *w = openAlbamWindow(sandbox);
        computeNumbers(w, {"DURAND", "Léa", "07", "03", "1985"});
        c.act(w);
        settle();
        // QVERIFY2 carries the event text, so a failure names its case.
        QVERIFY2(text(w, "txtnumnom") == (c.nameKept ? "485" : "0"), c.event);
        QVERIFY2(text(w, "txtnumdat") == (c.dateKept ? "1995" : "0"), c.event);
        QVERIFY2(text(w, "txtnumincarn") == (c.incarnationKept ? "2480" : "0"), c.event);
        // Cleared sums read as empty text, while cleared numbers read 0.
        QVERIFY2(text(w, "Text7") == (c.sumsKept ? "449" : ""), c.event);
        QVERIFY2(text(w, "Text8") == (c.sumsKept ? "36" : ""), c.event);
    }
}

void AlbamNumbersTest::optionShowsAndHidesFirstNames()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    // A first name counts as shown only when both its box and its Label2 caption are visible.
    auto shown = [w](int i) {
        return box(w, arrayName("txtprénom", i))->isVisible()
               && w->findChild<QLabel *>(arrayName("Label2", i))->isVisible();
    };
    // The load step chose "Non".
    QVERIFY(w->findChild<OptionButton *>("Option1(1)")->isChecked());
    for (int i = 1; i < 4; ++i)
        QVERIFY(!shown(i));

    QTest::mouseClick(w->findChild<OptionButton *>("Option1(0)"), Qt::LeftButton);
    settle();
    for (int i = 1; i < 4; ++i)
        QVERIFY(shown(i));
    // Clicking Oui sends the focus to the family name.
    QCOMPARE(focusName(w), QString("txtnom"));
    box(w, "txtprénom(1)")->setText("Anne");

    QTest::mouseClick(w->findChild<OptionButton *>("Option1(1)"), Qt::LeftButton);
    settle();
    QVERIFY(!shown(1));
    w->findChild<OptionButton *>("Option1(0)")->select();
    // Anne is still there, because switching to Non hid the box without clearing it.
    QCOMPARE(text(w, "txtprénom(1)"), QString("Anne"));
}

QTEST_MAIN(AlbamNumbersTest)
#include "tst_albam_numbers.moc"
