// The mandatory and the information signs. The direction signs C-1 to C-8 and C-9 to C-11 each
// form one family: "straight or right" and "straight only" are too close to ask one against the
// other with a bare yes or no.

#include "signs/signs_internal.h"

namespace {

constexpr SignGroup C = SignGroup::Nakazu;
constexpr SignGroup D = SignGroup::Informacyjne;

} // namespace

const QList<SignEntry> &mandatorySignRows()
{
    static const QList<SignEntry> rows{
        {"C-1", C, "nakaz jazdy w prawo przed znakiem", "nakazuje skręcić w prawo przed znakiem", Weight::Three,
         "kierunek", "", ""},
        {"C-2", C, "nakaz jazdy w prawo za znakiem", "nakazuje skręcić w prawo za znakiem", Weight::Three, "kierunek",
         "", ""},
        {"C-3", C, "nakaz jazdy w lewo przed znakiem", "nakazuje skręcić w lewo przed znakiem", Weight::Three,
         "kierunek", "", ""},
        {"C-4", C, "nakaz jazdy w lewo za znakiem", "nakazuje skręcić w lewo za znakiem", Weight::Three, "kierunek", "",
         ""},
        {"C-5", C, "nakaz jazdy prosto", "nakazuje jechać prosto", Weight::Three, "kierunek", "", ""},
        {"C-6", C, "nakaz jazdy prosto lub w prawo", "nakazuje jechać prosto lub w prawo", Weight::Three, "kierunek",
         "", ""},
        {"C-7", C, "nakaz jazdy prosto lub w lewo", "nakazuje jechać prosto lub w lewo", Weight::Three, "kierunek", "",
         ""},
        {"C-8", C, "nakaz jazdy w prawo lub w lewo", "nakazuje skręcić w prawo lub w lewo", Weight::Three, "kierunek",
         "", ""},
        {"C-9", C, "nakaz jazdy z prawej strony znaku", "nakazuje ominąć go z prawej strony", Weight::Three, "strona",
         "Stoi zwykle na początku wysepki lub przeszkody na jezdni.", ""},
        {"C-10", C, "nakaz jazdy z lewej strony znaku", "nakazuje ominąć go z lewej strony", Weight::Three, "strona",
         "", ""},
        {"C-11", C, "nakaz jazdy z prawej lub lewej strony znaku", "pozwala ominąć go z prawej albo z lewej strony",
         Weight::Three, "strona", "", ""},
        {"C-12", C, "ruch okrężny", "nakazuje jazdę dookoła wyspy lub placu w kierunku wskazanym strzałkami",
         Weight::Three, "", "Zwykle stoi razem ze znakiem A-7 przed wjazdem na rondo.", ""},
        {"C-13", C, "droga dla rowerów", "oznacza drogę przeznaczoną dla rowerów", Weight::Two, "sciezka",
         "Rowerzysta jest obowiązany z niej korzystać; innym pojazdom wjeżdżać na nią nie wolno.", ""},
        {"C-13a", C, "koniec drogi dla rowerów", "oznacza koniec drogi dla rowerów", Weight::One, "sciezka-koniec", "",
         ""},
        {"C-14", C, "prędkość minimalna", "nakazuje jechać z prędkością nie mniejszą niż podana na znaku", Weight::Two,
         "", "Chyba że warunki ruchu nie pozwalają jechać tak szybko.", ""},
        {"C-15", C, "koniec prędkości minimalnej", "odwołuje nakaz jazdy z prędkością nie mniejszą niż podana na znaku",
         Weight::One, "", "", ""},
        {"C-16", C, "droga dla pieszych", "oznacza drogę przeznaczoną dla pieszych", Weight::Two, "sciezka", "", ""},
        {"C-16a", C, "koniec drogi dla pieszych", "oznacza koniec drogi dla pieszych", Weight::One, "sciezka-koniec",
         "", ""},
        {"C-13/16", C, "droga dla pieszych i rowerów", "oznacza drogę przeznaczoną dla pieszych i rowerów", Weight::Two,
         "sciezka", "Rowerzysta na takiej drodze ustępuje pierwszeństwa pieszym.", ""},
        {"C-13/16a", C, "koniec drogi dla pieszych i rowerów", "oznacza koniec drogi dla pieszych i rowerów",
         Weight::One, "sciezka-koniec", "", ""},
        {"C-18", C, "nakaz używania łańcuchów przeciwpoślizgowych",
         "nakazuje jechać z łańcuchami przeciwpoślizgowymi na kołach", Weight::Two, "", "", ""},
        {"C-19", C, "koniec nakazu używania łańcuchów przeciwpoślizgowych",
         "odwołuje nakaz jazdy z łańcuchami przeciwpoślizgowymi", Weight::One, "", "", ""},
    };
    return rows;
}

const QList<SignEntry> &informationSignRows()
{
    static const QList<SignEntry> rows{
        {"D-1", D, "droga z pierwszeństwem", "oznacza początek lub ciąg dalszy drogi z pierwszeństwem", Weight::Three,
         "",
         "Na skrzyżowaniach tej drogi kierujący z dróg bocznych ustępują ci pierwszeństwa. Tabliczka T-6a pod znakiem "
         "pokazuje, którędy droga z pierwszeństwem biegnie przez skrzyżowanie.",
         ""},
        {"D-2", D, "koniec drogi z pierwszeństwem", "oznacza koniec drogi z pierwszeństwem", Weight::Three, "",
         "Na najbliższym skrzyżowaniu trzeba kierować się innymi znakami albo ogólnymi zasadami pierwszeństwa.", ""},
        {"D-3", D, "droga jednokierunkowa", "oznacza drogę, na której ruch odbywa się tylko w jednym kierunku",
         Weight::Three, "",
         "W obszarze zabudowanym wolno tu zatrzymać się i postawić pojazd także przy lewej krawędzi jezdni (art. 49 "
         "ust. 1 pkt 7 Prawa o ruchu drogowym), a przy skręcaniu w lewo trzeba zająć lewy skraj jezdni.",
         ""},
        {"D-4a", D, "droga bez przejazdu", "oznacza początek drogi bez przejazdu", Weight::Two, "slepa", "", ""},
        {"D-4b", D, "wjazd na drogę bez przejazdu",
         "oznacza, że droga za skrzyżowaniem po wskazanej stronie jest drogą bez przejazdu", Weight::Two, "slepa", "",
         ""},
        {"D-5", D, "pierwszeństwo na zwężonym odcinku jezdni",
         "oznacza, że na zwężonym odcinku masz pierwszeństwo przed nadjeżdżającymi z przeciwka", Weight::Three, "",
         "Kierujący z przeciwka widzą w tym miejscu znak B-31.", ""},
        {"D-6", D, "przejście dla pieszych", "oznacza miejsce przeznaczone do przechodzenia pieszych przez jezdnię",
         Weight::Three, "przejscie",
         "Pieszy wchodzący na przejście lub na nim przebywający ma pierwszeństwo przed pojazdem; na przejściu i przed "
         "nim nie wolno wyprzedzać pojazdów silnikowych, chyba że ruch jest tam kierowany.",
         ""},
        {"D-6a", D, "przejazd dla rowerzystów",
         "oznacza miejsce przeznaczone do przejeżdżania rowerzystów przez jezdnię", Weight::Three, "przejscie",
         "Kierujący pojazdem ustępuje pierwszeństwa rowerzyście znajdującemu się na przejeździe.", ""},
        {"D-6b", D, "przejście dla pieszych i przejazd dla rowerzystów",
         "oznacza miejsce przeznaczone do przechodzenia pieszych i przejeżdżania rowerzystów przez jezdnię",
         Weight::Three, "przejscie", "", ""},
        {"D-7", D, "droga ekspresowa", "oznacza początek drogi ekspresowej", Weight::Three, "",
         "Samochód osobowy może tu jechać najwyżej 120 km/h na drodze dwujezdniowej i 100 km/h na jednojezdniowej. Na "
         "drogę ekspresową nie wolno wjeżdżać np. rowerem, motorowerem ani ciągnikiem rolniczym.",
         ""},
        {"D-8", D, "koniec drogi ekspresowej", "oznacza koniec drogi ekspresowej", Weight::Two, "", "", ""},
        {"D-9", D, "autostrada", "oznacza początek autostrady", Weight::Three, "",
         "Samochód osobowy może tu jechać najwyżej 140 km/h. Nie wolno na niej zawracać ani cofać.", ""},
        {"D-10", D, "koniec autostrady", "oznacza koniec autostrady", Weight::Two, "", "", ""},
        {"D-11", D, "początek pasa ruchu dla autobusów", "oznacza początek pasa ruchu przeznaczonego dla autobusów",
         Weight::Two, "bus", "", ""},
        {"D-12", D, "pas ruchu dla autobusów",
         "oznacza, że na jezdni, do której się zbliżasz, jest pas ruchu dla autobusów", Weight::Two, "bus", "", ""},
        {"D-13", D, "początek pasa ruchu powolnego",
         "oznacza początek dodatkowego pasa ruchu dla pojazdów jadących wolno", Weight::Two, "",
         "Kierujący wolnym pojazdem, np. ciężarówką na wzniesieniu, powinien z niego korzystać.", ""},
        {"D-14", D, "koniec pasa ruchu", "oznacza, że pas ruchu się kończy", Weight::Two, "", "", ""},
        {"D-15", D, "przystanek autobusowy", "oznacza miejsce przystanku autobusowego", Weight::One, "", "", ""},
        {"D-16", D, "przystanek trolejbusowy", "oznacza miejsce przystanku trolejbusowego", Weight::One, "", "", ""},
        {"D-17", D, "przystanek tramwajowy", "oznacza miejsce przystanku tramwajowego", Weight::One, "", "", ""},
        {"D-18", D, "parking", "oznacza miejsce przeznaczone do postoju pojazdów", Weight::One, "parking", "", ""},
        {"D-18a", D, "parking – miejsce zastrzeżone",
         "oznacza miejsce do postoju zastrzeżone dla określonych pojazdów lub użytkowników", Weight::One, "parking", "",
         ""},
        {"D-18b", D, "parking zadaszony", "oznacza parking pod dachem, np. w garażu wielopoziomowym", Weight::One,
         "parking", "", ""},
        {"D-19", D, "postój taksówek", "oznacza miejsce postoju taksówek", Weight::One, "parking", "", ""},
        {"D-23", D, "stacja paliwowa", "informuje o stacji paliwowej", Weight::One, "paliwo", "", ""},
        {"D-23a", D, "stacja paliwowa tylko z gazem do napędu pojazdów",
         "informuje o stacji, na której można zatankować wyłącznie gaz do napędu pojazdów", Weight::One, "paliwo", "",
         ""},
        {"D-24", D, "telefon", "informuje o miejscu, w którym jest telefon", Weight::One, "", "", ""},
        {"D-26", D, "stacja obsługi technicznej", "informuje o warsztacie obsługi i naprawy pojazdów", Weight::One, "",
         "", ""},
        {"D-27", D, "bufet lub kawiarnia", "informuje o bufecie lub kawiarni", Weight::One, "", "", ""},
        {"D-28", D, "restauracja", "informuje o restauracji", Weight::One, "", "", ""},
        {"D-29", D, "hotel (motel)", "informuje o hotelu lub motelu", Weight::One, "", "", ""},
        {"D-40", D, "strefa zamieszkania",
         "oznacza wjazd do strefy zamieszkania, w której pieszy ma pierwszeństwo przed pojazdem", Weight::Three, "",
         "W strefie wolno jechać najwyżej 20 km/h, a postój jest dozwolony tylko w miejscach do tego wyznaczonych. "
         "Pieszy może korzystać z całej szerokości drogi.",
         ""},
        {"D-41", D, "koniec strefy zamieszkania", "oznacza wyjazd ze strefy zamieszkania", Weight::Three, "",
         "Wyjeżdżając ze strefy zamieszkania na drogę, ustępujesz pierwszeństwa pojazdom i pieszym na tej drodze.", ""},
        {"D-42", D, "obszar zabudowany", "oznacza wjazd na obszar zabudowany", Weight::Three, "",
         "Na obszarze zabudowanym wolno jechać najwyżej 50 km/h przez całą dobę, o ile znaki nie stanowią inaczej.",
         ""},
        {"D-43", D, "koniec obszaru zabudowanego", "oznacza wyjazd z obszaru zabudowanego", Weight::Three, "",
         "Za znakiem obowiązują prędkości dopuszczalne poza obszarem zabudowanym.", ""},
        {"D-46", D, "droga wewnętrzna", "oznacza wjazd na drogę wewnętrzną", Weight::One, "",
         "Wyjeżdżając z drogi wewnętrznej na drogę publiczną, ustępujesz pierwszeństwa.", ""},
        {"D-47", D, "koniec drogi wewnętrznej", "oznacza koniec drogi wewnętrznej", Weight::One, "", "", ""},
        {"D-51", D, "automatyczna kontrola prędkości",
         "informuje, że prędkość pojazdów jest tu mierzona przez urządzenie rejestrujące", Weight::Two, "", "", ""},
    };
    return rows;
}
