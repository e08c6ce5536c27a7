#pragma once

#include <QString>

// Debian's Python, the interpreter python3-openpyxl is installed for, where it exists.
QString fixturePython();

// Runs tests/tools/fixtures/`script` with Debian's Python (the interpreter python3-openpyxl is installed
// for) to write its fixtures into `out`; fails the test when the script fails.
bool runFixtureScript(const QString &script, const QString &out);
