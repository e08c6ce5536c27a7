#pragma once

#include <QString>

// The content measures of the installation in `dir` as a report for people, one section a measure.
// Fails with the program's error when the basic bank file cannot be read.
QString measureReport(const QString &dir);
