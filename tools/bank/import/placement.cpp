/*
 * Gives each official question of one bank file a number between first and last, using a Planner
 * that fills a NumberPlan in passes which planNumbers runs in a fixed order. keep() puts back
 * previous numbers first, so later passes see them as taken. fillSlots() spreads the remaining
 * questions of weights 1 to 3 over the test slots, and fillUndrawn() gives numbers no slot draws
 * to whatever is still unplaced. repeatWithinSlots() runs last, because it must know which numbers
 * hold a question of their own before it fills the rest with repeats. Every placement goes through
 * assign(), which keeps question, m_placed and numberOf in step.
 */
#include "placement.h"

#include "core/drawtables.h"
#include "importerror.h"

#include <QMap>

namespace {

class Planner
{
public:
    Planner(const QList<PlacementQuestion> &questions, const QString &category, int first, int last)
        : m_questions(questions)
    {
        m_plan.first = first;
        // Every vector in the plan is indexed by number - first. For first 1 and last 10 there are
        // 10 entries.
        const int count = last - first + 1;
        m_plan.question.fill(-1, count);
        m_plan.repeat.fill(false, count);
        m_plan.slot.fill(0, count);
        m_plan.weight.fill(0, count);
        for (int slot = 1; slot <= kTestSlots; ++slot) {
            const SlotRange r = slotRange(category, slot);
            // A slot covers r.from up to but not including r.to, clipped to first..last. With
            // first 1, a range of 3 to 6 marks indexes 2..4. Numbers outside every range keep slot
            // 0 and weight 0, and where ranges overlap the later slot wins.
            for (int n = qMax(r.from, first); n < r.to && n <= last; ++n) {
                m_plan.slot[n - first] = slot;
                m_plan.weight[n - first] = slotPoints(slot);
            }
        }
        m_placed.fill(false, questions.size());
    }

    void keep(const QHash<QString, int> &previous)
    {
        for (int q = 0; q < m_questions.size(); ++q) {
            // An id missing from `previous` gives 0, so n = -first. That is skipped whenever first
            // is at least 1.
            const int n = previous.value(m_questions.at(q).id, 0) - m_plan.first;
            // When two questions had the same previous number, the earlier one in `questions`
            // keeps it.
            if (n < 0 || n >= m_plan.question.size() || m_plan.question.at(n) >= 0)
                continue;
            const int weight = m_plan.weight.at(n);
            // A number no slot draws takes back any question, whatever its points. A slot number
            // takes it back only when its weight equals the question's points.
            if (weight == 0 || weight == m_questions.at(q).points)
                assign(n, q);
        }
    }

    // Free numbers of each weight, handed in official order to the slot of that weight that has the
    // fewest questions so far: a scarce weight still reaches every slot.
    void fillSlots()
    {
        // Questions of other points never get a slot number here, though fillUndrawn() can still
        // place them.
        for (int weight = 1; weight <= 3; ++weight) {
            QList<int> waiting;
            for (int q = 0; q < m_questions.size(); ++q)
                if (!m_placed.at(q) && m_questions.at(q).points == weight)
                    waiting << q;
            // The QMaps walk slots in ascending order, and the strict < sends ties to the lower
            // slot. For example, with distinct {1:2, 2:0}, the first two waiting questions go to
            // slot 2 and the third, now tied 2 to 2, goes to slot 1.
            QMap<int, QList<int>> freeBySlot;
            QMap<int, int> distinct;
            for (int n = 0; n < m_plan.question.size(); ++n) {
                if (m_plan.weight.at(n) != weight)
                    continue;
                const int slot = m_plan.slot.at(n);
                distinct[slot] += m_plan.question.at(n) >= 0 ? 1 : 0;
                if (m_plan.question.at(n) < 0)
                    freeBySlot[slot] << n;
            }
            for (const int q : waiting) {
                int best = 0;
                for (auto it = freeBySlot.cbegin(); it != freeBySlot.cend(); ++it)
                    if (!it->isEmpty() && (best == 0 || distinct.value(it.key()) < distinct.value(best)))
                        best = it.key();
                // No free number of this weight is left, so the rest of `waiting` stays unplaced
                // for fillUndrawn().
                if (best == 0)
                    break;
                // freeBySlot lists numbers in ascending order, so each slot fills from its lowest
                // free number.
                assign(freeBySlot[best].takeFirst(), q);
                ++distinct[best];
            }
        }
    }

    void fillUndrawn()
    {
        int q = 0;
        // Free numbers outside every slot, in ascending order, take the unplaced questions in
        // their given order, whatever their points.
        for (int n = 0; n < m_plan.question.size(); ++n) {
            if (m_plan.weight.at(n) != 0 || m_plan.question.at(n) >= 0)
                continue;
            while (q < m_questions.size() && m_placed.at(q))
                ++q;
            if (q == m_questions.size())
                return;
            assign(n, q);
        }
    }

    void repeatWithinSlots(const QString &what)
    {
        QMap<int, QList<int>> ownBySlot; // numbers holding a question of their own, by slot
        for (int n = 0; n < m_plan.question.size(); ++n)
            if (m_plan.slot.at(n) != 0 && m_plan.question.at(n) >= 0)
                ownBySlot[m_plan.slot.at(n)] << n;
        QMap<int, int> turn;
        for (int n = 0; n < m_plan.question.size(); ++n) {
            const int slot = m_plan.slot.at(n);
            if (slot == 0 || m_plan.question.at(n) >= 0)
                continue;
            const QList<int> own = ownBySlot.value(slot);
            if (own.isEmpty())
                throw ImportError{QStringLiteral("too few %1 questions worth %2 points: test slot %3 gets none, "
                                                 "so no test could be drawn")
                                      .arg(what)
                                      .arg(m_plan.weight.at(n))
                                      .arg(slot)};
            // Round robin over the slot's own numbers: with own numbers [4, 7] and free 5, 8, 9,
            // the three get the questions at 4, 7 and 4.
            m_plan.question[n] = m_plan.question.at(own.at(turn[slot]++ % own.size()));
            m_plan.repeat[n] = true;
        }
        // Numbers no slot draws that are still free show placed questions again, in order.
        QList<int> ownNumbers;
        // At this point only numbers no slot draws can still be free. Their repeats cycle through
        // every own number, both slot and undrawn. With no own number at all, they stay -1.
        for (int n = 0; n < m_plan.question.size(); ++n)
            if (m_plan.question.at(n) >= 0 && !m_plan.repeat.at(n))
                ownNumbers << n;
        int next = 0;
        for (int n = 0; n < m_plan.question.size() && !ownNumbers.isEmpty(); ++n) {
            if (m_plan.question.at(n) >= 0)
                continue;
            m_plan.question[n] = m_plan.question.at(ownNumbers.at(next++ % ownNumbers.size()));
            m_plan.repeat[n] = true;
        }
    }

    NumberPlan finish()
    {
        for (int q = 0; q < m_questions.size(); ++q)
            if (!m_placed.at(q))
                m_plan.notPlaced << q;
        return m_plan;
    }

private:
    // numberOf stores the absolute number, first + n, not the index.
    void assign(int n, int q)
    {
        m_plan.question[n] = q;
        m_placed[q] = true;
        m_plan.numberOf.insert(m_questions.at(q).id, m_plan.first + n);
    }

    const QList<PlacementQuestion> &m_questions;
    NumberPlan m_plan;
    QVector<bool> m_placed;
};

} // namespace

NumberPlan planNumbers(const QList<PlacementQuestion> &questions, const QString &category, int first, int last,
                       const QHash<QString, int> &previous, const QString &what)
{
    Planner planner(questions, category, first, last);
    planner.keep(previous);
    planner.fillSlots();
    planner.fillUndrawn();
    planner.repeatWithinSlots(what);
    return planner.finish();
}
