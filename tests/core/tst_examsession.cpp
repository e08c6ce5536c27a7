/*
 * Drives ExamSession over a shared RunState through a whole test. It covers drawing 32 slots (20
 * basic, 12 specialist), each slot's reading and answering phases timed in whole seconds, and the
 * overall countdown from 24:59. It also covers recording answers, scoring each slot by rereading
 * its bank line, and the final result. SheetFixture builds in-memory banks and fixed question
 * numbers, hands them over through the fill callbacks, and counts rereads through the LineReader
 * it returns. Its start follows the page's order: begin, fill basic, start the clock, fill
 * specialist, enter the first slot. Several tests set RunState fields directly: globalint as the
 * current slot, min and sec as the clock.
 */
#include "core/examsession.h"
#include "core/kwerdalerror.h"

#include <QTest>

// A sheet of its own: basic question k + 100 on line k + 100 of a bank of 1297 basic lines,
// specialist question 1297 + k − 20 + 10 on line k − 20 + 10 of the category's bank. The right
// answers are T in odd basic slots, N in even ones, B in every specialist slot; the points of
// every line are given per slot.
class SheetFixture
{
public:
    // Each basic line's right answer follows its line number's parity. Every specialist line's
    // answer is B. Each slot's points come from slotPoints.
    explicit SheetFixture(const QList<int> &slotPoints)
    {
        // A single header line at index 0 means line n of the bank sits at index n.
        basic.fill(QStringLiteral("\"nagłówek\""), 1);
        for (int line = 1; line <= kBasicQuestionCount; ++line)
            basic << QStringLiteral("\"Pytanie %1\",%2,\"\",1").arg(line).arg(line % 2 ? "T" : "N");
        specialist.fill(QStringLiteral("\"nagłówek\""), 1);
        for (int line = 1; line <= 40; ++line)
            specialist << QStringLiteral("\"Pytanie\",\"a\",\"b\",\"c\",B,\"\",1");
        for (int k = 1; k <= kTestSlots; ++k) {
            const bool isBasic = k <= 20;
            numbers[k] = isBasic ? k + 100 : kBasicQuestionCount + k - 20 + 10;
            // value(k − 1, 1) gives each slot 1 point when the list is shorter, so an empty list
            // means 1 point everywhere.
            setPoints(k, QString::number(slotPoints.value(k - 1, 1)));
        }
    }

    // Writes `points` into the points field of slot k's line.
    void setPoints(int k, const QString &points)
    {
        // A basic slot's whole line is rebuilt with its parity answer. A specialist slot's index
        // is its number minus kBasicQuestionCount, so slot 21 rewrites index 11.
        if (k <= 20) {
            const int line = numbers[k];
            basic[line] =
                QStringLiteral("\"Pytanie %1\",%2,\"\",%3").arg(line).arg(QString(line % 2 ? "T" : "N"), points);
        } else {
            specialist[numbers[k] - kBasicQuestionCount] =
                QStringLiteral("\"Pytanie\",\"a\",\"b\",\"c\",B,\"\",") + points;
        }
    }
    // Number 101 is odd, so slot 1's right answer is T and its wrong one is N. For specialist
    // slots, A is always wrong.
    QString rightAnswer(int k) const { return k <= 20 ? (numbers[k] % 2 ? "T" : "N") : "B"; }
    QString wrongAnswer(int k) const { return k <= 20 ? (numbers[k] % 2 ? "N" : "T") : "A"; }
    QString fileOf(int k) const { return k <= 20 ? QStringLiteral("basic") : QStringLiteral("specialist"); }

    // The reading the session is given: the lines as they stand now, from the file it names.
    ExamSession::LineReader reader()
    {
        // The lambda captures this, so the fixture must outlive every use of the reader. Any path
        // other than "basic" reads the specialist bank.
        return [this](const QString &path, int index) {
            // Every reread is counted, so tests can assert how many times scoring read a line.
            ++reads;
            return recordAt(path == QLatin1String("basic") ? basic : specialist, index);
        };
    }

    // Starts a test of this sheet as the page does.
    void start(ExamSession &session)
    {
        session.begin();
        // The callbacks hand over the whole bank, header included, as the lists stand when called.
        session.fillBasicSlots(numbers, [this] { return basic; });
        session.startClock();
        session.fillSpecialistSlots(
            numbers, [this] { return specialist; }, kBasicQuestionCount);
        session.enterFirstSlot();
    }

    QStringList basic;
    QStringList specialist;
    ExamSession::Numbers numbers{};
    int reads = 0;
};

// The 74 points of the exam: 20 basic slots of 3, 2 and 1 (10 × 3 + 6 × 2 + 4 × 1 = 46) and
// 12 specialist ones (6 × 3 + 4 × 2 + 2 × 1 = 28).
QList<int> officialPoints()
{
    // Entry k − 1 holds slot k's points.
    QList<int> points;
    for (int k = 1; k <= 20; ++k)
        points << (k <= 10 ? 3 : k <= 16 ? 2 : 1);
    for (int k = 21; k <= 32; ++k)
        points << (k <= 26 ? 3 : k <= 30 ? 2 : 1);
    return points;
}

class TestExamSession : public QObject
{
    Q_OBJECT
private slots:
    void startFillsTheSheet();
    void fillingFromABrokenBank_data();
    void fillingFromABrokenBank();
    void phasesAndTheirTimes_data();
    void phasesAndTheirTimes();
    void slotGoesFromReadingToAnsweringToNext();
    void answers_data();
    void answers();
    void timeoutWithNoAnswer();
    void clockRunsOut_data();
    void clockRunsOut();
    void scoring_data();
    void scoring();
    void unreadablePoints_data();
    void unreadablePoints();
    void endedOnce();
};

void TestExamSession::startFillsTheSheet()
{
    RunState state;
    // A stale answer and points are planted before start to show that begin clears them.
    state.sheet.odp[5] = QStringLiteral("T"); // left from an earlier test
    state.punktow = 40;
    ExamSession session(state);
    SheetFixture sheet(officialPoints());
    sheet.start(session);
    QVERIFY(session.running());
    QCOMPARE(session.slot(), 1);
    QCOMPARE(session.phase(), ExamSession::Phase::Reading);
    QCOMPARE(state.punktow, 0);
    // The clock starts at 24:59.
    QCOMPARE(state.min, 24);
    QCOMPARE(state.sec, 59);
    QCOMPARE(session.filledSlots(), 32);
    for (int k = 1; k <= 32; ++k) {
        QCOMPARE(state.sheet.pnr[k], sheet.numbers[k]);
        QCOMPARE(state.sheet.prawodp[k], sheet.rightAnswer(k));
        // pktza keeps the points as text, exactly as read from the slot's line.
        QCOMPARE(state.sheet.pktza[k], QString::number(officialPoints()[k - 1]));
        QVERIFY(state.sheet.odp[k].isEmpty());
    }
}

void TestExamSession::fillingFromABrokenBank_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("filled");
    QTest::newRow("bank cannot be opened") << -1 << 0;
    QTest::newRow("bank ends before slot 5's line") << 105 << 4;
    QTest::newRow("bank ends before slot 1's line") << 101 << 0;
}

void TestExamSession::fillingFromABrokenBank()
{
    QFETCH(int, lines);
    QFETCH(int, filled);
    RunState state;
    ExamSession session(state);
    SheetFixture sheet({});
    session.begin();
    try {
        session.fillBasicSlots(sheet.numbers, [&] {
            if (lines < 0)
                throw KwerdalError(QStringLiteral("Cannot open file"));
            return sheet.basic.mid(0, lines);
        });
        QFAIL("a broken bank filled the sheet");
    } catch (const KwerdalError &) {
    }
    // Slots before the missing line stay filled after the throw.
    QCOMPARE(session.filledSlots(), filled);
    // The drawn numbers stand on the sheet whatever the bank says; the test runs without them.
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(state.sheet.pnr[k], sheet.numbers[k]);
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(state.sheet.prawodp[k], k <= filled ? sheet.rightAnswer(k) : QString());
    QVERIFY(session.running());
    // The session is still running, but no slot is entered because enterFirstSlot was never
    // reached.
    QCOMPARE(session.slot(), 0);
}

void TestExamSession::phasesAndTheirTimes_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("answeringSeconds");
    QTest::newRow("first basic") << 1 << 15;
    QTest::newRow("last basic") << 20 << 15;
    QTest::newRow("first specialist") << 21 << 50;
    QTest::newRow("last specialist") << 32 << 50;
}

void TestExamSession::phasesAndTheirTimes()
{
    QFETCH(int, slot);
    QFETCH(int, answeringSeconds);
    RunState state;
    ExamSession session(state);
    SheetFixture sheet({});
    sheet.start(session);
    // Setting the current slot directly picks basic or specialist answering time without playing
    // through earlier slots.
    state.globalint = slot;
    QCOMPARE(ExamSession::kReadingMilliseconds, 20000);
    session.beginReading();
    QCOMPARE(session.phase(), ExamSession::Phase::Reading);
    session.beginAnswering();
    QCOMPARE(session.phase(), ExamSession::Phase::Answering);
    QCOMPARE(session.answeringSeconds(), answeringSeconds);
    QCOMPARE(session.answerSecondsLeft(), answeringSeconds);
    // Time is counted in whole seconds, however it is handed over.
    QVERIFY(!session.elapseAnswering(400));
    QVERIFY(!session.elapseAnswering(500));
    QCOMPARE(session.answerSecondsLeft(), answeringSeconds);
    QVERIFY(!session.elapseAnswering(100));
    QCOMPARE(session.answerSecondsLeft(), answeringSeconds - 1);
    // This leaves exactly 1 second. The final 1000 ms returns true for expiry, and the count is
    // full again.
    QVERIFY(!session.elapseAnswering((answeringSeconds - 2) * 1000));
    QCOMPARE(session.answerSecondsLeft(), 1);
    QVERIFY(session.elapseAnswering(1000));
    QCOMPARE(session.answerSecondsLeft(), answeringSeconds); // full again, as the gauge shows it
}

void TestExamSession::slotGoesFromReadingToAnsweringToNext()
{
    RunState state;
    ExamSession session(state);
    SheetFixture sheet(officialPoints());
    sheet.start(session);
    // Names the bank the shown question came from; closing the slot rereads its line from there.
    session.setShownFile(sheet.fileOf(1));
    session.beginReading();
    session.beginAnswering();
    QVERIFY(session.answer(sheet.rightAnswer(1)));
    // nextNumber peeks at slot 2's question number before the slot is closed.
    QCOMPARE(session.nextNumber(), sheet.numbers[2]);
    const ExamSession::SlotClosed closed = session.closeSlot(sheet.reader());
    QVERIFY(closed.closed);
    QVERIFY(!closed.lastSlot);
    QCOMPARE(closed.nextNumber, sheet.numbers[2]);
    QVERIFY(!closed.failure);
    // Only one read happens: the close of slot 1. Start reads through the fill callbacks, not the
    // reader.
    QCOMPARE(sheet.reads, 1); // the line is read again when its slot is scored
    // Slot 1 is worth 3 under officialPoints.
    QCOMPARE(session.points(), 3);
    QCOMPARE(session.slot(), 2);
    QCOMPARE(session.phase(), ExamSession::Phase::Reading);
    // The bank changed while the test ran: the slot is scored by the line as it is now.
    sheet.setPoints(2, QStringLiteral("1"));
    session.answer(sheet.rightAnswer(2));
    session.closeSlot(sheet.reader());
    QCOMPARE(session.points(), 4);
    QCOMPARE(session.slot(), 3);
}

void TestExamSession::answers_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("stored");
    // Slot 0 means no current slot, so nothing is stored.
    QTest::newRow("the last answer counts") << 1 << QStringList{"T", "N"} << "N";
    // Basic slots take only T or N, and specialist slots take A, B or C. A refused letter leaves
    // the earlier answer in place.
    QTest::newRow("basic slot refuses a letter") << 20 << QStringList{"T", "C"} << "T";
    QTest::newRow("specialist slot") << 21 << QStringList{"A", "C", "B"} << "B";
    QTest::newRow("specialist slot refuses yes/no") << 32 << QStringList{"N"} << "";
    QTest::newRow("no slot") << 0 << QStringList{"T", "A"} << "";
}

void TestExamSession::answers()
{
    QFETCH(int, slot);
    QFETCH(QStringList, clicks);
    QFETCH(QString, stored);
    RunState state;
    ExamSession session(state);
    SheetFixture sheet({});
    sheet.start(session);
    state.globalint = slot;
    for (const QString &letter : clicks)
        session.answer(letter);
    for (int k = 1; k <= 32; ++k)
        QCOMPARE(state.sheet.odp[k], k == slot ? stored : QString());
    // Once the test has ended, nothing is recorded.
    session.end();
    state.globalint = slot;
    QVERIFY(!session.answer(clicks.first()));
    QCOMPARE(state.sheet.odp[slot == 0 ? 1 : slot], slot == 0 ? QString() : stored);
}

void TestExamSession::timeoutWithNoAnswer()
{
    RunState state;
    ExamSession session(state);
    SheetFixture sheet(officialPoints());
    sheet.start(session);
    state.globalint = 21;
    session.setShownFile(sheet.fileOf(21));
    session.beginAnswering();
    // 50000 ms is the whole 50-second specialist answering time, so elapseAnswering reports
    // expiry. Closing with no answer scores 0 and still moves on.
    QVERIFY(session.elapseAnswering(50000));
    const ExamSession::SlotClosed closed = session.closeSlot(sheet.reader());
    QVERIFY(closed.closed);
    QCOMPARE(session.points(), 0);
    QCOMPARE(session.slot(), 22);
    QVERIFY(!session.answeredRight(21));
}

void TestExamSession::clockRunsOut_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("sec");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("out");
    QTest::addColumn<int>("minAfter");
    QTest::addColumn<int>("secAfter");
    QTest::newRow("first second") << 24 << 59 << 1 << false << 24 << 58;
    QTest::newRow("a minute rolls over") << 24 << 0 << 1 << false << 23 << 59;
    // 24 × 60 + 58 seconds from 24:59 leaves 0:01. One second more reaches 0:00 and returns true.
    QTest::newRow("whole run but the last second") << 24 << 59 << 24 * 60 + 58 << false << 0 << 1;
    QTest::newRow("whole run") << 24 << 59 << 24 * 60 + 59 << true << 0 << 0;
    QTest::newRow("last second") << 0 << 1 << 1 << true << 0 << 0;
    // Asking for more seconds than remain stops the clock at 0:00 instead of going negative.
    QTest::newRow("stops at 00:00") << 0 << 3 << 10 << true << 0 << 0;
}

void TestExamSession::clockRunsOut()
{
    QFETCH(int, min);
    QFETCH(int, sec);
    QFETCH(int, seconds);
    QFETCH(bool, out);
    QFETCH(int, minAfter);
    QFETCH(int, secAfter);
    RunState state;
    ExamSession session(state);
    SheetFixture sheet({});
    sheet.start(session);
    state.min = min;
    state.sec = sec;
    QCOMPARE(session.elapse(seconds * 1000), out);
    QCOMPARE(state.min, minAfter);
    QCOMPARE(state.sec, secAfter);
    // Half a second more is not yet a second.
    if (!out) {
        // The 500 ms must not lower sec, which shows elapse counts only whole seconds.
        QVERIFY(!session.elapse(500));
        QCOMPARE(state.sec, secAfter);
    }
}

void TestExamSession::scoring_data()
{
    QTest::addColumn<QList<int>>("wrongSlots");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("line");
    QTest::newRow("all right") << QList<int>{} << 74 << true << "Wynik POZYTYWNY. Punktów 74 na 74 (100 %)";
    // Wrong answers in slots 1, 11 and 17 lose 3 + 2 + 1 = 6, leaving 68. Adding slot 32 (1 point)
    // leaves 67, so the pass mark lies between. 68/74 = 91.89 % prints as 91,9.
    QTest::newRow("68 passes") << QList<int>{1, 11, 17} << 68 << true << "Wynik POZYTYWNY. Punktów 68 na 74 (91,9 %)";
    QTest::newRow("67 fails") << QList<int>{1, 11, 17, 32} << 67 << false
                              << "Wynik NEGATYWNY. Punktów 67 na 74 (90,5 %)";
    // -1 marks the row where no slot gets any answer at all.
    QTest::newRow("none answered") << QList<int>{-1} << 0 << false << "Wynik NEGATYWNY. Punktów 0 na 74 (0 %)";
}

void TestExamSession::scoring()
{
    QFETCH(QList<int>, wrongSlots);
    QFETCH(int, points);
    QFETCH(bool, passed);
    QFETCH(QString, line);
    // The Polish locale gives the decimal comma expected in the result lines.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    RunState state;
    ExamSession session(state);
    SheetFixture sheet(officialPoints());
    sheet.start(session);
    const bool noneAnswered = wrongSlots == QList<int>{-1};
    for (int k = 1; k <= 32; ++k) {
        QCOMPARE(session.slot(), k);
        session.setShownFile(sheet.fileOf(k));
        session.beginAnswering();
        if (!noneAnswered)
            session.answer(wrongSlots.contains(k) ? sheet.wrongAnswer(k) : sheet.rightAnswer(k));
        // Each close rereads one line, so 32 slots mean 32 reads, and only the 32nd close reports
        // lastSlot.
        const ExamSession::SlotClosed closed = session.closeSlot(sheet.reader());
        QCOMPARE(closed.lastSlot, k == 32);
    }
    QCOMPARE(sheet.reads, 32);
    QVERIFY(session.end());
    QCOMPARE(session.phase(), ExamSession::Phase::Ended);
    // Once the test has ended, slot() reports 0.
    QCOMPARE(session.slot(), 0);
    QCOMPARE(session.points(), points);
    QCOMPARE(session.passed(), passed);
    QCOMPARE(session.resultLine(), line);
    for (int k = 1; k <= 32; ++k)
        QCOMPARE(session.answeredRight(k), !noneAnswered && !wrongSlots.contains(k));
}

void TestExamSession::unreadablePoints_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reportedAlready");
    QTest::addColumn<QString>("error");
    // An unreadable points field on a right answer yields a failure quoting the field. A wrong
    // answer never reads the points, so it gives no failure. A question already marked unreadable
    // when shown is not reported again.
    QTest::newRow("basic, right") << 4 << "right" << false << "''x'' is not a valid integer value";
    QTest::newRow("specialist, right") << 25 << "right" << false << "''2x'' is not a valid integer value";
    QTest::newRow("wrong answer reads no points") << 4 << "wrong" << false << "";
    QTest::newRow("reported when shown") << 25 << "right" << true << "";
}

void TestExamSession::unreadablePoints()
{
    QFETCH(int, slot);
    QFETCH(QString, answer);
    QFETCH(bool, reportedAlready);
    QFETCH(QString, error);
    RunState state;
    ExamSession session(state);
    SheetFixture sheet(officialPoints());
    sheet.start(session);
    sheet.setPoints(slot, slot <= 20 ? QStringLiteral("x") : QStringLiteral("2x"));
    state.globalint = slot;
    session.setShownFile(sheet.fileOf(slot));
    if (reportedAlready)
        session.markShownQuestionUnreadable();
    session.answer(answer == "right" ? sheet.rightAnswer(slot) : sheet.wrongAnswer(slot));
    const ExamSession::SlotClosed closed = session.closeSlot(sheet.reader());
    QCOMPARE(closed.failure.has_value(), !error.isEmpty());
    if (closed.failure)
        QCOMPARE(closed.failure->message(), error);
    // The slot moves on and scores nothing: it is never scored twice.
    QCOMPARE(session.points(), 0);
    QCOMPARE(session.slot(), slot + 1);
}

void TestExamSession::endedOnce()
{
    RunState state;
    ExamSession session(state);
    // end before anything is drawn returns false.
    QVERIFY(!session.end()); // nothing drawn
    SheetFixture sheet({});
    sheet.start(session);
    QVERIFY(session.end());
    QVERIFY(!session.running());
    // A second end also returns false, so the test ends only once.
    QVERIFY(!session.end());
    // A test that cannot be closed any more: no slot moves and nothing is read.
    const ExamSession::SlotClosed closed = session.closeSlot(sheet.reader());
    // After end, closeSlot neither advances nor calls the reader.
    QVERIFY(!closed.closed);
    QCOMPARE(sheet.reads, 0);
}

QTEST_GUILESS_MAIN(TestExamSession)

#include "tst_examsession.moc"
