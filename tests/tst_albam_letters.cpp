// The sphere and matter-tree letters of the ALBAM study window and the roots
// it hands to the interpretation window.

#include "AlbamTestHelpers.h"

#include "interpretation/InterpretationWindow.h"

using namespace orv;
using namespace orv::test;

// Each slot builds its own Sandbox and opens a fresh ALBAM window, so message boxes, loaded
// windows and letters never carry over between slots. Command2 computes the eleven life letters
// and eleven matter letters from txtnumincarn, and Command3 hands them to the interpretation
// window.
class AlbamLettersTest : public QObject {
    Q_OBJECT
private slots:
    void lettersOfIncarnationNumber_data();
    void lettersOfIncarnationNumber();
    void workBoxesShowTheReduction();
    void refusedIncarnationNumberChangesNothing_data();
    void refusedIncarnationNumberChangesNothing();
    void rootsOfComputedStudy();
    void rootsRefusedWithoutLetters();
    void interpretationWindowReturnKeepsRoots();
};

// Each expected string lists the eleven boxes in order, separated by single blanks, so the
// all-blank life string of -1 is ten separators between eleven empty boxes.
void AlbamLettersTest::lettersOfIncarnationNumber_data()
{
    QTest::addColumn<QString>("incarnation");
    QTest::addColumn<QString>("life");   // txtorv1..11
    QTest::addColumn<QString>("matter"); // txtmat1..11

    QTest::newRow("N = 1") << "1" << "d a z k v m s i n r l" << "k p t h y k l t d r q";
    QTest::newRow("N = 2007") << "2007" << "r h m k c w e n d l i" << "k q t g v k i t r l z";
    // 44 = 2 × 22 and 1968362 = 89471 × 22, so both are multiples of 22, and both rows expect t in
    // every box of both rows.
    QTest::newRow("N = 44") << "44" << "t t t t t t t t t t t" << "t t t t t t t t t t t";
    // The largest whole number whose products all fit the 32-bit range.
    QTest::newRow("N = 1968362") << "1968362" << "t t t t t t t t t t t" << "t t t t t t t t t t t";
    // One below the limit and not a multiple of 22, this number gives varied letters.
    QTest::newRow("N = 1968361") << "1968361" << "x w s k i e z v c b y" << "k h t p l k y t x b g";
    // The comma ends the leading-number reading: the products use 2100.
    QTest::newRow("N = 2100,5") << "2100,5" << "x y d t i r x v c b y" << "t i t v l t y t x b n";
    // A negative number gives values that match no key: those boxes are emptied.
    QTest::newRow("N = -1") << "-1" << "          " << "  t     t   ";
}

// Computing a Durand study first fills every letter box, so the comparison also proves that a
// second Command2 click overwrites them all, including boxes that the new number empties, as in
// the row for -1.
void AlbamLettersTest::lettersOfIncarnationNumber()
{
    QFETCH(QString, incarnation);
    QFETCH(QString, life);
    QFETCH(QString, matter);

    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    // Letters of an earlier study, which the new computation replaces.
    computeNumbers(w, {"DURAND", "Léa", "07", "03", "1985"});
    click(w, "Command2");
    box(w, "txtnumincarn")->setText(incarnation);
    click(w, "Command2");

    QCOMPARE(letters(w, "txtorv"), life);
    QCOMPARE(letters(w, "txtmat"), matter);
    // A value that matches no key empties its box without any message, even for -1.
    QVERIFY(sandbox.dialogs.entries.isEmpty());
}

void AlbamLettersTest::workBoxesShowTheReduction()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    box(w, "txtnumincarn")->setText("2007");
    click(w, "Command2");
    // keter: 2007 x 620 = 1244340, quotient 56560, value 20.
    QCOMPARE(text(w, "txtinter1"), QString("56560"));
    // The division is by 22: 56560 × 22 + 20 = 1244340, so txtinter1 shows the quotient and
    // txtovd1 the remainder. Only the incarnation box is filled, so Command2 needs no name or
    // date.
    QCOMPARE(text(w, "txtovd1"), QString("20"));
    QCOMPARE(text(w, "txtma3"), QString("22"));
    QCOMPARE(text(w, "txtinter22"), QString("22"));
}

// 0 counts as not computed, the limit is 1968362 on either side of zero, and text with no leading
// number is refused, while 2100,5 in the letter rows reads as 2100.
void AlbamLettersTest::refusedIncarnationNumberChangesNothing_data()
{
    QTest::addColumn<QString>("incarnation");
    QTest::addColumn<QString>("message");
    QTest::newRow("not computed") << "0" << "Vous devez d'abord calculer le nombre d'incarnation!";
    QTest::newRow("too large") << "1968363"
                               << "Le nombre d'incarnation est trop grand pour le calcul des Orvandel (au plus 1968362 en valeur absolue).";
    QTest::newRow("too small") << "-2000000"
                               << "Le nombre d'incarnation est trop grand pour le calcul des Orvandel (au plus 1968362 en valeur absolue).";
    QTest::newRow("no number") << "12abc"
                               << "Le nombre d'incarnation n'est pas un nombre : cliquez sur Nouvelle étude, puis "
                                  "calculez-le de nouveau avec le bouton NOMBRE D'INCARNATION.";
    QTest::newRow("empty") << ""
                           << "Le nombre d'incarnation n'est pas un nombre : cliquez sur Nouvelle étude, puis "
                              "calculez-le de nouveau avec le bouton NOMBRE D'INCARNATION.";
}

void AlbamLettersTest::refusedIncarnationNumberChangesNothing()
{
    QFETCH(QString, incarnation);
    QFETCH(QString, message);

    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    box(w, "txtnumincarn")->setText("1");
    click(w, "Command2");
    box(w, "txtnumincarn")->setText(incarnation);
    // Dropping the entries of the N = 1 computation lets exactly one beep and one box be counted
    // for the refused click.
    sandbox.dialogs.clear();
    click(w, "Command2");

    QCOMPARE(sandbox.dialogs.beeps(), 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, message);
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 48);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("INFORMATION"));
    // After the message the focus goes to the family name box, not to the incarnation box.
    QCOMPARE(focusName(w), QString("txtnom"));
    QCOMPARE(letters(w, "txtorv"), QString("d a z k v m s i n r l"));
    QCOMPARE(letters(w, "txtmat"), QString("k p t h y k l t d r q"));
    // 620 = 28 × 22 + 4: the keter value of N = 1 is still shown after the refusal.
    QCOMPARE(text(w, "txtovd1"), QString("4"));
}

void AlbamLettersTest::rootsOfComputedStudy()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    computeNumbers(w, {"DURAND", "Léa", "07", "03", "1985"});
    click(w, "Command2");
    QCOMPARE(letters(w, "txtorv"), QString("r i b t c y r n d l i"));
    QCOMPARE(letters(w, "txtmat"), QString("t c t n v t i t r l x"));
    click(w, "Command3");

    auto *roots = Forms::find<InterpretationWindow>();
    QVERIFY(roots && roots->isVisible());
    // The name line puts the first name, two blanks, then the family name.
    QCOMPARE(roots->txtnom3()->text(), QString("Léa  DURAND"));
    // Root n joins two letter boxes with a blank, at the same positions in both rows: root 1 is
    // box 3 then box 1 (b r, t t), root 2 is box 6 then box 1 (y r, t t), root 22 is box 10 then
    // box 9 (l d, l r).
    const QStringList life = {"b r", "y r", "i r", "i b", "i b", "i i", "c i", "c b", "t i", "t c", "t i", "n c", "y c", "r t", "y t", "r n", "d y", "n y", "r y", "d n", "d r", "l d"};
    const QStringList matter = {"t t", "t t", "c t", "x t", "c t", "x c", "v x", "v t", "n c", "n v", "n x", "t v", "t v", "i n", "t n", "i t", "r t", "t t", "i t", "r t", "r i", "l r"};
    for (int n = 1; n <= 22; ++n) {
        QCOMPARE(roots->txtcanv(n)->text(), life[n - 1]);
        QCOMPARE(roots->txtcanm(n)->text(), matter[n - 1]);
    }
    // A letter typed into tifereth goes into the roots as it stands.
    box(w, "txtorv6")->setText(QString());
    click(w, "Command3");
    // Root 2 keeps its blank after box 6 is emptied, and the same window object is refilled by the
    // second click.
    QCOMPARE(roots->txtcanv(2)->text(), QString(" r"));
}

// Without Command2 the letters are empty and Command3 refuses. The interpretation window is
// already loaded but hidden, and the refusal neither shows it nor overwrites what it holds.
void AlbamLettersTest::rootsRefusedWithoutLetters()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    auto *roots = Forms::find<InterpretationWindow>();
    roots->txtcanv(1)->setText("a b");
    click(w, "Command3");

    QCOMPARE(sandbox.dialogs.beeps(), 1);
    QCOMPARE(sandbox.dialogs.boxes().size(), 1);
    QCOMPARE(sandbox.dialogs.boxes()[0].text, QString("Les Orvandel ne sont pas calculées!"));
    // This refusal uses style 0 where the entry refusals use 48, and it sends the focus to
    // Command5.
    QCOMPARE(sandbox.dialogs.boxes()[0].style, 0);
    QCOMPARE(sandbox.dialogs.boxes()[0].title, QString("INFORMATION"));
    QCOMPARE(focusName(w), QString("Command5"));
    QVERIFY(!roots->isVisible());
    QCOMPARE(roots->txtcanv(1)->text(), QString("a b"));
}

void AlbamLettersTest::interpretationWindowReturnKeepsRoots()
{
    Sandbox sandbox;
    AlbamStudyWindow *w = openAlbamWindow(sandbox);
    box(w, "txtnumincarn")->setText("1");
    click(w, "Command2");
    click(w, "Command3");
    auto *roots = Forms::find<InterpretationWindow>();
    QCOMPARE(roots->objectName(), QString("Form22"));
    QCOMPARE(roots->windowTitle(), QString("RACINES et INTERPRÉTATION"));
    // These follow the pairing checked above: z and d are life boxes 3 and 1 of N = 1, and r and d
    // are matter boxes 10 and 9.
    QCOMPARE(roots->txtcanv(1)->text(), QString("z d"));
    QCOMPARE(roots->txtcanm(22)->text(), QString("r d"));

    // Command2 of the interpretation window only hides it. Unloading is what makes the next
    // Command3 load it anew.
    click(roots, "Command2");
    QVERIFY(!roots->isVisible());
    QVERIFY(roots->isLoaded());
    QCOMPARE(roots->txtcanv(1)->text(), QString("z d"));

    // Closed altogether, it comes back loaded anew with the current roots.
    Forms::unload<InterpretationWindow>();
    settle();
    click(w, "Command3");
    roots = Forms::find<InterpretationWindow>();
    QVERIFY(roots && roots->isVisible());
    QCOMPARE(roots->txtcanv(1)->text(), QString("z d"));

    const QStringList lowerCase = {"Label7", "Label9", "Label23", "Label25"};
    // Among Label2 to Label45, only the four listed captions may begin with the lower-case canal,
    // and each of those four must.
    for (int label = 2; label <= 45; ++label) {
        const QString name = QString("Label%1").arg(label);
        const QString caption = roots->findChild<QLabel *>(name)->text();
        QCOMPARE(caption.startsWith("canal "), lowerCase.contains(name));
    }
    QCOMPARE(roots->findChild<QLabel *>("Label23")->text(), QString("canal 22"));
    QCOMPARE(roots->findChild<QLabel *>("Label25")->text(), QString("canal 2"));
}

QTEST_MAIN(AlbamLettersTest)
#include "tst_albam_letters.moc"
