// The yes/no questions about signs. Most are generated from the catalogue: each sign is asked
// about its own meaning and name (yes) and about the meaning and name of a neighbouring sign of
// its group (no), the nearest in the regulation's order and so the one most easily mistaken for
// it, skipping signs whose meaning overlaps, so the output is the same on every run and a "no" is
// never secretly a "yes". A "yes" and a "no" are asked in the same words, so that the wording
// never gives the answer away. The hand-written rows follow.

#include "content.h"
#include "signs/signs_catalogue.h"
#include "signs/signs_internal.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QString topicOf(SignGroup group)
{
    switch (group) {
    case SignGroup::Ostrzegawcze:
        return QStringLiteral("znaki-ostrzegawcze");
    case SignGroup::Zakazu:
        return QStringLiteral("znaki-zakazu");
    case SignGroup::Nakazu:
        return QStringLiteral("znaki-nakazu");
    case SignGroup::Informacyjne:
        return QStringLiteral("znaki-informacyjne");
    case SignGroup::Kierunku:
        return QStringLiteral("znaki-kierunku");
    case SignGroup::Uzupelniajace:
        return QStringLiteral("znaki-uzupelniajace");
    case SignGroup::Tabliczki:
        return QStringLiteral("znaki-tabliczki");
    case SignGroup::Dodatkowe:
        return QStringLiteral("znaki-dodatkowe");
    case SignGroup::Poziome:
        return QStringLiteral("znaki-poziome");
    case SignGroup::Swietlne:
        return QStringLiteral("sygnaly-swietlne");
    }
    return QString();
}

// How a question refers to the thing in the picture: two wordings for asking what it means and two
// for asking what it is called, each with %1 for the meaning or the name. A sign takes one of each
// by its place in the catalogue, for its own "yes" and its neighbour's "no" alike.
struct Words
{
    QStringList meaning; // "Czy ten znak %1?"
    QStringList name;    // "Czy ten znak to „%1”?"
};

Words wordsFor(SignGroup group)
{
    switch (group) {
    case SignGroup::Tabliczki:
        // The names begin with "tabliczka", so "Czy ta tabliczka to „tabliczka …”" would stutter.
        return {{QStringLiteral("Czy ta tabliczka %1?"), QStringLiteral("Czy tabliczka pod znakiem %1?")},
                {QStringLiteral("Czy pod znakiem wisi „%1”?"), QStringLiteral("Czy pod znakiem jest „%1”?")}};
    case SignGroup::Poziome:
        return {
            {QStringLiteral("Czy ten znak poziomy %1?"), QStringLiteral("Czy znak poziomy widoczny na obrazku %1?")},
            {QStringLiteral("Czy ten znak poziomy to „%1”?"),
             QStringLiteral("Czy na jezdni widać znak poziomy „%1”?")}};
    case SignGroup::Swietlne:
        // Likewise every name begins with "sygnalizator".
        return {
            {QStringLiteral("Czy ten sygnalizator %1?"), QStringLiteral("Czy sygnalizator widoczny na obrazku %1?")},
            {QStringLiteral("Czy na obrazku widać „%1”?"), QStringLiteral("Czy na obrazku jest „%1”?")}};
    default:
        return {{QStringLiteral("Czy ten znak %1?"), QStringLiteral("Czy znak widoczny na obrazku %1?")},
                {QStringLiteral("Czy ten znak to „%1”?"), QStringLiteral("Czy na obrazku widać znak „%1”?")}};
    }
}

// The sign's wordings, the one it takes first in front: signs take turns, so that each wording
// carries as many "yes" as "no" answers and a neighbour's "no" never reads like its own "yes".
QStringList inTurn(QStringList frames, int index)
{
    if (index % 2)
        std::rotate(frames.begin(), frames.begin() + 1, frames.end());
    return frames;
}

QStringList tagsOf(const SignEntry &row)
{
    return QString::fromUtf8(row.family).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Whether asking about `other` in the picture of `shown` could have "yes" for an answer.
bool overlaps(const SignEntry &shown, const SignEntry &other)
{
    const QStringList a = tagsOf(shown), b = tagsOf(other);
    if (a.contains(QLatin1String("*")) || b.contains(QLatin1String("*")))
        return true;
    for (const QString &tag : a)
        if (b.contains(tag))
            return true;
    return qstrcmp(shown.meaning, other.meaning) == 0 || qstrcmp(shown.name, other.name) == 0;
}

// Small groups borrow wrong answers from the other vertical signs when their own run out.
bool borrowsFromOthers(SignGroup group)
{
    return group == SignGroup::Kierunku || group == SignGroup::Uzupelniajace || group == SignGroup::Dodatkowe;
}

bool isVerticalSign(SignGroup group)
{
    return group != SignGroup::Tabliczki && group != SignGroup::Poziome && group != SignGroup::Swietlne;
}

class Generator
{
public:
    Generator(ContentParts &parts, MediaRegistry &media)
        : m_parts(parts)
        , m_media(media)
    {
        for (const BasicQuestion &q : parts.basic)
            m_seen.insert(q.text);
    }

    void run()
    {
        const QList<SignEntry> &rows = signRows();
        for (int i = 0; i < rows.size(); ++i)
            ownMeaning(i);
        for (int i = 0; i < rows.size(); ++i)
            ownName(i);
        for (int i = 0; i < rows.size(); ++i)
            otherMeaning(i);
        for (int i = 0; i < rows.size(); ++i)
            otherName(i);
        handWritten();
        // Sign by sign, a "yes" next to a "no": when a pool has more than the bank takes, the
        // questions left over are the last signs' rather than all the "no" ones.
        std::stable_sort(m_out.begin(), m_out.end(),
                         [](const Generated &a, const Generated &b) { return a.sign < b.sign; });
        for (const Generated &g : m_out)
            m_parts.basic.append(g.question);
    }

private:
    Media pictureOf(const SignEntry &row)
    {
        const QString code = QString::fromUtf8(row.code);
        if (row.group == SignGroup::Tabliczki && row.host[0])
            return signPicture(m_media, QStringList{QString::fromUtf8(row.host), code});
        return signPicture(m_media, code);
    }

    // Asks about the first of `subjects` that gives a question not asked yet, in the sign's first
    // wording if it can and in its other wording if not: the nearest sign, the most confusable,
    // matters more than keeping to one wording.
    void ask(int index, const QStringList &frames, const QList<const SignEntry *> &subjects,
             const char *SignEntry::*what, bool yes)
    {
        const SignEntry &row = signRows().at(index);
        const QStringList wordings = inTurn(frames, index);
        for (const SignEntry *subject : subjects) {
            for (const QString &frame : wordings) {
                const QString text = frame.arg(QString::fromUtf8(subject->*what));
                if (m_seen.contains(text))
                    continue;
                m_seen.insert(text);
                m_out.append({index, {text, yes, pictureOf(row), row.weight, topicOf(row.group)}});
                return;
            }
        }
    }

    void ownMeaning(int index)
    {
        const SignEntry &row = signRows().at(index);
        ask(index, wordsFor(row.group).meaning, {&row}, &SignEntry::meaning, true);
    }

    void ownName(int index)
    {
        const SignEntry &row = signRows().at(index);
        ask(index, wordsFor(row.group).name, {&row}, &SignEntry::name, true);
    }

    // The candidates for a wrong answer to the sign at `index`, nearest first from `offset` on.
    QList<const SignEntry *> others(int index, int offset) const
    {
        const QList<SignEntry> &rows = signRows();
        const SignEntry &shown = rows.at(index);
        QList<const SignEntry *> group;
        int position = 0;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).group != shown.group)
                continue;
            if (i == index)
                position = group.size();
            group << &rows.at(i);
        }
        QList<const SignEntry *> result;
        const int n = group.size();
        for (int step = 0; step < n; ++step) {
            const SignEntry *other = group.at((position + offset + step) % n);
            if (other != &shown && !overlaps(shown, *other))
                result << other;
        }
        if (borrowsFromOthers(shown.group))
            for (const SignEntry &other : rows)
                if (other.group != shown.group && isVerticalSign(other.group) && !overlaps(shown, other))
                    result << &other;
        return result;
    }

    static int groupSize(const SignEntry &shown)
    {
        int n = 0;
        for (const SignEntry &row : signRows())
            n += row.group == shown.group;
        return n;
    }

    // The next sign's meaning and the previous sign's name: neighbours in the regulation are the
    // ones learners mix up (a bend to the right and one to the left), and asking the two in
    // different directions makes each pair a question both ways.
    void otherMeaning(int index)
    {
        const SignEntry &shown = signRows().at(index);
        ask(index, wordsFor(shown.group).meaning, others(index, 1), &SignEntry::meaning, false);
    }

    void otherName(int index)
    {
        const SignEntry &shown = signRows().at(index);
        ask(index, wordsFor(shown.group).name, others(index, groupSize(shown) - 1), &SignEntry::name, false);
    }

    void handWritten()
    {
        for (const SignQuestionRow &row : handWrittenSignQuestions()) {
            const QString picture = QString::fromUtf8(row.picture);
            const QString text = QString::fromUtf8(row.text);
            Media media;
            QString topic;
            QString code = QStringLiteral("S-1");
            if (picture.startsWith(QLatin1Char('!'))) {
                media = signalStatePicture(m_media, picture.mid(1));
                topic = topicOf(SignGroup::Swietlne);
            } else {
                const QStringList codes = picture.split(QLatin1Char('+'));
                media = signPicture(m_media, codes);
                code = codes.first();
                topic = topicOf(findSignRow(code)->group);
            }
            if (m_seen.contains(text)) {
                // A hand-written question must be worth its place; a repeat is a mistake to fix here.
                std::fprintf(stderr, "sign question written twice: %s\n", row.text);
                std::exit(1);
            }
            m_seen.insert(text);
            m_out.append({int(findSignRow(code) - signRows().constData()), {text, row.yes, media, row.weight, topic}});
        }
    }

    struct Generated
    {
        int sign; // its place in the catalogue, which orders the output
        BasicQuestion question;
    };

    ContentParts &m_parts;
    MediaRegistry &m_media;
    QSet<QString> m_seen;
    QList<Generated> m_out;
};

void signQuestions(ContentParts &parts, MediaRegistry &media)
{
    Generator(parts, media).run();
}

} // namespace

Media signalStatePicture(MediaRegistry &media, const QString &state)
{
    static const QList<QPair<QString, int>> vehicleStates{
        {QStringLiteral("czerwony"), LampRed},
        {QStringLiteral("czerwony_zolty"), LampRed | LampYellow},
        {QStringLiteral("zielony"), LampGreen},
        {QStringLiteral("zolty"), LampYellow},
        {QStringLiteral("zolty_migajacy"), LampYellowFlashing},
        {QStringLiteral("czerwony_strzalka"), LampRed | LampGreenArrowRight},
    };
    int lamps = -1;
    for (const auto &[name, value] : vehicleStates)
        if (name == state)
            lamps = value;
    const bool pedestrians = state == QLatin1String("piesi_zielony") || state == QLatin1String("piesi_czerwony");
    if (lamps < 0 && !pedestrians) {
        std::fprintf(stderr, "no signal state %s\n", qPrintable(state));
        std::exit(1);
    }
    const bool walk = state == QLatin1String("piesi_zielony");
    return media.picture(QStringLiteral("znaki_sygnal_%1.jpg").arg(state), [lamps, pedestrians,
                                                                            walk](QPainter &p, const QSize &size) {
        QLinearGradient sky(0, 0, 0, size.height());
        sky.setColorAt(0, QColor(150, 196, 236));
        sky.setColorAt(1, QColor(230, 239, 247));
        p.fillRect(QRect(QPoint(0, 0), size), sky);
        p.fillRect(QRectF(0, size.height() * 0.86, size.width(), size.height() * 0.14), QColor(120, 160, 92));
        const double box = size.height() * 0.72;
        const QPointF origin(size.width() / 2.0 - box / 2, size.height() * 0.06);
        p.fillRect(QRectF(size.width() / 2.0 - 5, origin.y() + box * 0.8, 10, size.height()), QColor(128, 132, 138));
        p.save();
        p.translate(origin);
        p.scale(box / 100, box / 100);
        if (pedestrians)
            drawPedestrianSignal(p, walk);
        else
            drawVehicleSignal(p, lamps);
        p.restore();
    });
}

KWERDAL_CONTENT_PART("10-znaki", signQuestions);
