#pragma once

// The facts of the vehicle pages: the exam cars, one page each, and the dashboard warning lights
// with what each one means and what to do.

#include "pages/vehicle_drawings.h"

namespace vehiclefacts {

struct ExamCarPage
{
    const char *file;
    const char *image;
    vehicledraw::ExamCar car;
    const char *name;
    const char *about; // a sentence about the car itself
};

inline const ExamCarPage kCars[] = {
    {"yaris.htm", "pojazdy/yaris.png", vehicledraw::ExamCar::Yaris, "Toyota Yaris",
     "Toyota Yaris to niewielki hatchback (segment B) z napędem na przednie koła, od lat używany jako samochód "
     "egzaminacyjny."},
    {"clio.htm", "pojazdy/clio.png", vehicledraw::ExamCar::Clio, "Renault Clio",
     "Renault Clio to niewielki hatchback (segment B) z napędem na przednie koła, od lat używany jako samochód "
     "egzaminacyjny."},
    {"grandepunto.htm", "pojazdy/grandepunto.png", vehicledraw::ExamCar::GrandePunto, "Fiat Grande Punto",
     "Fiat Grande Punto to niewielki hatchback (segment B) z napędem na przednie koła, używany jako samochód "
     "egzaminacyjny."},
    {"micra.htm", "pojazdy/micra.png", vehicledraw::ExamCar::Micra, "Nissan Micra",
     "Nissan Micra to mały hatchback z napędem na przednie koła, używany jako samochód egzaminacyjny."},
    {"fabia.htm", "pojazdy/fabia.png", vehicledraw::ExamCar::Fabia, "Skoda Fabia",
     "Skoda Fabia to niewielki hatchback (segment B) z napędem na przednie koła, od lat używany jako samochód "
     "egzaminacyjny."},
};

struct TellTaleRow
{
    const char *name;  // the symbol drawTellTale() draws
    const char *title; // what the light is called
    const char *colourClass;
    const char *colour;
    const char *meaning;
    const char *action;
};

inline const TellTaleRow kTellTales[] = {
    {"olej", "ciśnienie oleju", "red", "czerwona", "za niskie ciśnienie oleju w silniku (najczęściej za mało oleju)",
     "natychmiast zatrzymaj się w bezpiecznym miejscu i wyłącz silnik; sprawdź poziom oleju; nie jedź dalej, dopóki "
     "kontrolka świeci — grozi to zniszczeniem silnika"},
    {"akumulator", "ładowanie akumulatora", "red", "czerwona",
     "alternator nie ładuje akumulatora, np. z powodu uszkodzenia lub zerwanego paska",
     "wyłącz zbędne odbiorniki prądu i jak najszybciej dojedź do warsztatu; jeśli jednocześnie rośnie temperatura "
     "silnika, zatrzymaj się — pasek może też napędzać pompę cieczy chłodzącej"},
    {"hamulec", "układ hamulcowy", "red", "czerwona",
     "zaciągnięty hamulec postojowy albo za niski poziom płynu hamulcowego lub usterka układu hamulcowego",
     "zwolnij hamulec postojowy; jeżeli kontrolka nadal świeci, zatrzymaj się bezpiecznie, sprawdź poziom płynu "
     "hamulcowego i nie jedź dalej, dopóki hamulce nie zostaną sprawdzone"},
    {"temperatura", "temperatura cieczy chłodzącej", "red", "czerwona", "silnik jest przegrzany",
     "zatrzymaj się w bezpiecznym miejscu i wyłącz silnik; poczekaj, aż ostygnie, i sprawdź poziom płynu "
     "chłodzącego; nie odkręcaj korka na gorącym silniku"},
    {"poduszka", "poduszki powietrzne", "red", "czerwona",
     "usterka poduszek powietrznych lub napinaczy pasów — w razie wypadku mogą nie zadziałać",
     "jak najszybciej oddaj samochód do sprawdzenia w warsztacie"},
    {"pasy", "niezapięte pasy bezpieczeństwa", "red", "czerwona", "kierujący lub pasażer nie zapiął pasa",
     "zapnij pas i dopilnuj, aby pasażerowie zrobili to samo"},
    {"drzwi", "otwarte drzwi", "red", "czerwona", "drzwi, pokrywa bagażnika lub maska nie są dobrze zamknięte",
     "zatrzymaj się i domknij je przed dalszą jazdą"},
    {"silnik", "kontrola silnika", "amber", "żółta",
     "usterka w układzie sterowania silnikiem lub w układzie wydechowym",
     "możesz ostrożnie dojechać do warsztatu; jeśli kontrolka miga, jedź łagodnie i bez obciążania silnika, bo "
     "może to oznaczać wypadanie zapłonów"},
    {"abs", "ABS", "amber", "żółta", "układ zapobiegający blokowaniu kół nie działa",
     "hamulce działają, ale koła mogą się zablokować przy mocnym hamowaniu; jedź ostrożnie i oddaj samochód do "
     "warsztatu"},
    {"esp", "ESP (stabilizacja toru jazdy)", "amber", "żółta",
     "miganie: układ właśnie przeciwdziała poślizgowi; stałe świecenie: układ wyłączony lub uszkodzony",
     "gdy miga — zwolnij i jedź łagodniej; gdy świeci stale — jedź ostrożnie i sprawdź układ w warsztacie"},
    {"paliwo", "rezerwa paliwa", "amber", "żółta", "w zbiorniku zostało niewiele paliwa",
     "zatankuj przy najbliższej okazji"},
    {"swiece", "świece żarowe (silnik wysokoprężny)", "amber", "żółta",
     "trwa podgrzewanie komór spalania przed uruchomieniem silnika",
     "poczekaj, aż kontrolka zgaśnie, i dopiero wtedy uruchom silnik; jeśli miga w czasie jazdy — usterka do "
     "sprawdzenia w warsztacie"},
    {"przeciwmgielne_tyl", "tylne światło przeciwmgłowe", "amber", "żółta", "włączone tylne światło przeciwmgłowe",
     "używaj go tylko wtedy, gdy przejrzystość powietrza jest ograniczona do mniej niż 50 m; potem wyłącz, bo "
     "oślepia jadących za tobą"},
    {"mijania", "światła mijania", "green", "zielona", "włączone światła mijania",
     "używaj ich w czasie jazdy; w dzień przy dobrej przejrzystości powietrza możesz zamiast nich używać świateł do "
     "jazdy dziennej"},
    {"przeciwmgielne_przod", "przednie światła przeciwmgłowe", "green", "zielona",
     "włączone przednie światła przeciwmgłowe", "używaj ich przy zmniejszonej przejrzystości powietrza"},
    {"kierunkowskazy", "kierunkowskazy", "green", "zielona",
     "włączony kierunkowskaz; miganie obu strzałek — "
     "włączone światła awaryjne",
     "wyłącz kierunkowskaz po wykonaniu manewru; bardzo szybkie miganie oznacza zwykle przepaloną żarówkę"},
    {"drogowe", "światła drogowe", "blue", "niebieska", "włączone światła drogowe",
     "przełącz na światła mijania, gdy możesz oślepić innych kierujących lub pieszych"},
    {"awaryjne", "przycisk świateł awaryjnych", "red", "czerwony symbol", "przycisk włączający światła awaryjne",
     "włącz je, gdy unieruchomiony pojazd stwarza zagrożenie, np. po awarii lub wypadku"},
};

} // namespace vehiclefacts
