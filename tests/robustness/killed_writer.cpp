// Keeps changing the repeat list and counting wrong answers in the statistics file, as learning
// mode does at every wrong answer, until it is killed. It takes up where the last one was killed,
// so every version it writes is newer than what it found.
// Runs with APPDATA of the test that starts it; says "ready" once it has read what is stored.

#include "core/category.h"
#include "core/repeatlist.h"
#include "core/userdata.h"
#include "writtenversions.h"

#include <cstdio>

int main()
{
    const QString kategoria = QStringLiteral("A");
    const RepeatListFile found = loadRepeatList(UserDataFolder() + repeatFileName(kategoria));
    bool ok = false;
    const qint64 first = found.entries.value(0).toLongLong(&ok);
    if (!ok)
        return 2;
    int version = int(first / 1000);
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        ++version;
        // The same two calls the learning page makes for a wrong answer.
        saveRepeatListOfCategory(kategoria, repeatListVersion(version), found.encoding);
        incrementCounter(statsFileName(kategoria), QStringLiteral("nauka"), QStringLiteral("niepoprawne"));
    }
}
