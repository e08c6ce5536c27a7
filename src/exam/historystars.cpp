/*
 * Builds a row of five star pictures on the page and fills them from the results history kept in a
 * category's statistics file. Recording a result bumps a pass or fail counter there and rewrites
 * the history, then redraws the stars. The panel and stars are parented to the page, so Qt deletes
 * them with it; m_stars only points at them.
 */
#include "exam/historystars.h"

#include "core/category.h"
#include "core/resultshistory.h"
#include "core/userdata.h"
#include "ui/userdatasteps.h"
#include "widgets/picturebox.h"

#include <QDir>

HistoryStars::HistoryStars(QWidget *page)
{
    auto *panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("Panel4"));
    panel->setToolTip(QStringLiteral("Wynik ostatnich 5 testów w danej kategorii."));
    // Five 16-pixel stars at a 20-pixel pitch from x = 4 end at x = 100, inside the 106-pixel
    // panel.
    panel->setGeometry(370, 574, 106, 24);
    const char *hints[] = {"Wynik ostatniego testu.", "Wynik przedostatniego testu.", "Wynik trzeciego testu wstecz.",
                           "Wynik czwartego testu wstecz.", "Wynik piątego testu wstecz."};
    for (int k = 0; k < 5; ++k) {
        auto *star = new PictureBox(panel);
        star->setObjectName(QStringLiteral("starimage%1").arg(k + 1));
        star->setToolTip(QString::fromUtf8(hints[k]));
        star->setGeometry(4 + k * 20, 4, 16, 16);
        star->setScaledContents(true);
        m_stars[k] = star;
    }
}

void HistoryStars::show(const QString &kategoria)
{
    const QString file = statsFileName(kategoria);
    // A category without a statistics file name shows nothing and leaves the stars as they were.
    if (file.isEmpty())
        return;
    const QString wyniki = readini(file, QStringLiteral("stats"), QStringLiteral("wyniki"), historyReaderDefault());
    // One character of the history per star. A shorter history leaves the remaining stars
    // unchanged: three characters fill stars 1 to 3 only.
    for (int k = 0; k < 5 && k < wyniki.size(); ++k) {
        const QString picture = starPictureFor(wyniki.at(k));
        // A star without a result of its own keeps what it showed before.
        if (!picture.isEmpty())
            m_stars[k]->load(QDir::currentPath() + QStringLiteral("/obrazki_trelka/") + picture);
    }
}

void HistoryStars::record(UserDataSteps &steps, const QString &kategoria, bool passed)
{
    const QString file = statsFileName(kategoria);
    // The lambdas capture file, kategoria and passed by reference, so steps.run must call them
    // before record returns.
    steps.run([&] {
        incrementCounter(file, QStringLiteral("egzamin"),
                         passed ? QStringLiteral("zdane") : QStringLiteral("niezdane"));
    });
    steps.run([&] {
        const QString history =
            readini(file, QStringLiteral("stats"), QStringLiteral("wyniki"), historyWriterDefault());
        // historyAfter gives the new history from the old one and this result, and it is written
        // back under the same key.
        writeini(file, QStringLiteral("stats"), QStringLiteral("wyniki"), historyAfter(history, passed));
    });
    steps.run([&] { show(kategoria); });
}
