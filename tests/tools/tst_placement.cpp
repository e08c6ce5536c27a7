#include "core/drawtables.h"
#include "importerror.h"
#include "placement.h"

#include <QSet>
#include <QTest>

// How the import numbers official questions for category A's specialist file (1298 to 1463): the weight
// of every drawn number, slots that never share a question, and numbers that last from one import to the next.
class tst_Placement : public QObject
{
    Q_OBJECT

private:
    static constexpr int kFirst = 1298, kLast = 1463;

    // `counts[w]` questions worth w points, numbered in official order "w-1", "w-2", ...
    static QList<PlacementQuestion> questions(int three, int two, int one)
    {
        QList<PlacementQuestion> list;
        const int counts[] = {0, one, two, three};
        for (int i = 1; i <= qMax(three, qMax(two, one)); ++i)
            for (int w = 3; w >= 1; --w)
                if (i <= counts[w])
                    list.append({QStringLiteral("%1-%2").arg(w).arg(i), w});
        return list;
    }

    // Every number a test draws holds a question of its slot's weight, and no question stands in the
    // ranges of two slots.
    static void checkTests(const QList<PlacementQuestion> &qs, const NumberPlan &plan)
    {
        QHash<int, int> slotOf; // question -> slot
        for (int slot = 21; slot <= kTestSlots; ++slot) {
            const SlotRange r = slotRange(QStringLiteral("A"), slot);
            for (int n = r.from; n < r.to; ++n) {
                const int q = plan.question.at(n - kFirst);
                QVERIFY2(q >= 0, qPrintable(QStringLiteral("number %1 is empty").arg(n)));
                QCOMPARE(qs.at(q).points, slotPoints(slot));
                QVERIFY2(slotOf.value(q, slot) == slot, qPrintable(QStringLiteral("%1 in two slots").arg(qs.at(q).id)));
                slotOf.insert(q, slot);
            }
        }
    }

private slots:
    void fillsEverySlotWithItsWeight_data()
    {
        QTest::addColumn<int>("three");
        QTest::addColumn<int>("two");
        QTest::addColumn<int>("one");
        QTest::addColumn<int>("repeated");
        QTest::addColumn<int>("notPlaced");
        // A's specialist numbers: 28 worth 3, 61 worth 2, 65 worth 1, 12 no slot draws.
        QTest::newRow("plenty") << 40 << 70 << 80 << 0 << 40 - 28 + 70 - 61 + 80 - 65 - 12;
        QTest::newRow("exactly") << 28 << 61 << 65 << 12 << 0;
        QTest::newRow("one a slot") << 6 << 4 << 2 << 28 - 6 + 61 - 4 + 65 - 2 + 12 << 0;
        QTest::newRow("scarce") << 9 << 5 << 3 << 28 - 9 + 61 - 5 + 65 - 3 + 12 << 0;
    }
    void fillsEverySlotWithItsWeight()
    {
        QFETCH(int, three);
        QFETCH(int, two);
        QFETCH(int, one);
        QFETCH(int, repeated);
        QFETCH(int, notPlaced);
        const QList<PlacementQuestion> qs = questions(three, two, one);
        const NumberPlan plan = planNumbers(qs, QStringLiteral("A"), kFirst, kLast, {}, QStringLiteral("specialist"));
        checkTests(qs, plan);
        QCOMPARE(int(std::count(plan.repeat.cbegin(), plan.repeat.cend(), true)), repeated);
        QCOMPARE(plan.notPlaced.size(), notPlaced);
        QCOMPARE(plan.numberOf.size() + plan.notPlaced.size(), qs.size());
        // What did not fit comes last in official order: every placed question of a weight precedes the
        // unplaced ones of that weight.
        for (const int q : plan.notPlaced)
            for (int p = q + 1; p < qs.size(); ++p)
                if (qs.at(p).points == qs.at(q).points)
                    QVERIFY2(!plan.numberOf.contains(qs.at(p).id), qPrintable(qs.at(p).id));
        for (int n = 0; n < plan.question.size(); ++n)
            if (plan.repeat.at(n))
                QVERIFY(plan.numberOf.value(qs.at(plan.question.at(n)).id) != kFirst + n);
            else if (plan.question.at(n) >= 0)
                QCOMPARE(plan.numberOf.value(qs.at(plan.question.at(n)).id), kFirst + n);
    }

    void tooFewForTheSlotsIsRefused()
    {
        // Four slots are worth 2 points; three such questions cannot give each its own.
        QVERIFY_THROWS_EXCEPTION(ImportError, planNumbers(questions(6, 3, 2), QStringLiteral("A"), kFirst, kLast, {},
                                                          QStringLiteral("specialist")));
    }

    void numbersLastAcrossImports()
    {
        const QList<PlacementQuestion> first = questions(10, 8, 6);
        const NumberPlan before =
            planNumbers(first, QStringLiteral("A"), kFirst, kLast, {}, QStringLiteral("specialist"));

        // The next release drops "3-1", adds "3-11" and "1-7", and "2-2" is now worth 3 points.
        QList<PlacementQuestion> next;
        for (PlacementQuestion q : first) {
            if (q.id == QLatin1String("3-1"))
                continue;
            if (q.id == QLatin1String("2-2"))
                q.points = 3;
            next << q;
        }
        next << PlacementQuestion{QStringLiteral("3-11"), 3} << PlacementQuestion{QStringLiteral("1-7"), 1};
        const NumberPlan after =
            planNumbers(next, QStringLiteral("A"), kFirst, kLast, before.numberOf, QStringLiteral("specialist"));
        checkTests(next, after);
        for (const PlacementQuestion &q : next) {
            if (q.id == QLatin1String("2-2") || !before.numberOf.contains(q.id))
                continue;
            QCOMPARE(after.numberOf.value(q.id), before.numberOf.value(q.id));
        }
        const int moved = after.numberOf.value(QStringLiteral("2-2"));
        QVERIFY(moved != before.numberOf.value(QStringLiteral("2-2")));
        QCOMPARE(after.weight.at(moved - kFirst), 3);
        QVERIFY(!after.repeat.at(moved - kFirst));
    }

    void aQuestionAtANumberNoSlotDrawsStaysThere()
    {
        // 1302 is drawn by no slot of A; a question kept there keeps it whatever its points.
        const QList<PlacementQuestion> qs = questions(6, 5, 2);
        const NumberPlan plan = planNumbers(qs, QStringLiteral("A"), kFirst, kLast, {{QStringLiteral("2-3"), 1302}},
                                            QStringLiteral("specialist"));
        QCOMPARE(plan.numberOf.value(QStringLiteral("2-3")), 1302);
        QCOMPARE(plan.weight.at(1302 - kFirst), 0);
    }
};

QTEST_GUILESS_MAIN(tst_Placement)
#include "tst_placement.moc"
