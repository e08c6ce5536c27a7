#pragma once

#include "core/questionbank.h"
#include "core/testdraw.h"
#include "core/textfile.h"

#include <QString>

#include <array>

// The 32 slots of a test; index 0 is unused so that pnr[1] is the first slot.
struct TestSheet
{
    std::array<int, 33> pnr{};
    std::array<QString, 33> pktza;
    std::array<QString, 33> prawodp;
    std::array<QString, 33> odp;
};

// The state of one run, shared by every screen of the main window. Nothing here is kept between
// runs: what must survive lives in the user data folder.
struct RunState
{
    QString kategoria; // "A" … "T"; empty until a category is chosen
    int wspolnych = kBasicQuestionCount;

    // learning
    int pytanie = 0;
    QString prawodp;
    QString wybranaodp;
    bool canadd = true;
    QString mediaplik;
    bool powtorkatrwa = false;
    int SliderState = 1;
    // the encoding the repeat list file came in, so savebox writes it back the same way
    TextEncoding repeatListEncoding = TextEncoding::AnsiUtf8;

    // test
    TestSheet sheet;
    bool testtrwa = false;
    int globalint = 0;
    int punktow = 0;
    int min = 0;
    int sec = 0;
    QString filename;
    // Seeded once when the main window starts (drawSeed, from the start-up settings), so the tests of a run continue one
    // sequence.
    DrawRandom random{0};
};
