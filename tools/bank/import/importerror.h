#pragma once

#include <QString>

// Why an import cannot go on: a file that is not a workbook, a missing column, an archive that
// cannot be read. The message is the whole sentence the learner reads.
struct ImportError
{
    QString message;
};
