#pragma once

// Fines and points of the current tariffs, for the pages of fines and of penalty points. Only
// entries the tariffs state plainly are listed.

namespace rules {

struct SpeedingRow
{
    const char *over;
    int fine;
    int points;
};

inline const SpeedingRow kSpeeding[] = {
    {"do 10 km/h", 50, 1},      {"o 11–15 km/h", 100, 2},
    {"o 16–20 km/h", 200, 3},   {"o 21–25 km/h", 300, 5},
    {"o 26–30 km/h", 400, 7},   {"o 31–40 km/h", 800, 9},
    {"o 41–50 km/h", 1000, 11}, {"o 51–60 km/h", 1500, 13},
    {"o 61–70 km/h", 2000, 14}, {"o 71 km/h i więcej", 2500, 15},
};

struct OffenceRow
{
    const char *offence;
    int fine;   // 0 when only the points are listed
    int points; // 0 when only the fine is listed
};

inline const OffenceRow kOffences[] = {
    {"Nieustąpienie pierwszeństwa pieszemu znajdującemu się na przejściu dla pieszych lub na nie wchodzącemu", 1500,
     15},
    {"Wyprzedzanie pojazdu na przejściu dla pieszych lub bezpośrednio przed nim", 1500, 15},
    {"Omijanie pojazdu, który jechał w tym samym kierunku i zatrzymał się, aby ustąpić pierwszeństwa pieszemu", 1500,
     15},
    {"Niestosowanie się do sygnału czerwonego", 500, 15},
    {"Korzystanie podczas jazdy z telefonu wymagającego trzymania słuchawki lub mikrofonu w ręku", 500, 12},
    {"Kierowanie pojazdem bez zapiętych pasów bezpieczeństwa", 100, 5},
    {"Postój na miejscu przeznaczonym dla pojazdu osoby niepełnosprawnej przez osobę do tego nieuprawnioną", 800, 0},
};

} // namespace rules
