#pragma once

#include <QtGlobal>

// The memory of this process and of every process below it (the web engine's helpers), from /proc.
// Resident sets are summed, so pages the processes share count in each.
struct ProcessMemory
{
    qint64 ownResidentKb = 0; // VmRSS of this process
    qint64 ownPeakKb = 0;     // VmHWM of this process
    int helpers = 0;          // processes below this one
    qint64 helpersResidentKb = 0;
    qint64 helpersPeakKb = 0;
};

ProcessMemory processMemory();
