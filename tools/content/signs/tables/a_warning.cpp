// The warning signs. Meanings are written as the learner should remember them, not copied from
// the regulation; a sign is here only when its code, name and meaning are beyond doubt.

#include "signs/signs_internal.h"

namespace {

constexpr SignGroup A = SignGroup::Ostrzegawcze;

} // namespace

const QList<SignEntry> &warningSignRows()
{
    // A bend to the right and one to the left are different signs, but a double bend has both in
    // it: the tags say which sign can be mistaken for which without a "no" becoming a "yes".
    static const QList<SignEntry> rows{
        {"A-1", A, "niebezpieczny zakręt w prawo", "ostrzega przed niebezpiecznym zakrętem w prawo", Weight::Two,
         "zakret-prawo", "", ""},
        {"A-2", A, "niebezpieczny zakręt w lewo", "ostrzega przed niebezpiecznym zakrętem w lewo", Weight::Two,
         "zakret-lewo", "", ""},
        {"A-3", A, "niebezpieczne zakręty – pierwszy w prawo",
         "ostrzega przed dwoma niebezpiecznymi zakrętami, z których pierwszy skręca w prawo", Weight::Two,
         "zakret-prawo zakret-lewo", "", ""},
        {"A-4", A, "niebezpieczne zakręty – pierwszy w lewo",
         "ostrzega przed dwoma niebezpiecznymi zakrętami, z których pierwszy skręca w lewo", Weight::Two,
         "zakret-prawo zakret-lewo", "", ""},
        {"A-5", A, "skrzyżowanie dróg", "ostrzega przed skrzyżowaniem dróg równorzędnych", Weight::Three, "",
         "Na skrzyżowaniu dróg równorzędnych ustępujesz pierwszeństwa pojazdom nadjeżdżającym z prawej strony.", ""},
        {"A-6a", A, "skrzyżowanie z drogą podporządkowaną występującą po obu stronach",
         "ostrzega przed skrzyżowaniem, na którym drogi podporządkowane dochodzą z obu stron", Weight::Three, "a6",
         "Jedziesz drogą z pierwszeństwem; kierujący z dróg bocznych muszą ci ustąpić.", ""},
        {"A-6b", A, "skrzyżowanie z drogą podporządkowaną występującą po prawej stronie",
         "ostrzega przed skrzyżowaniem z drogą podporządkowaną dochodzącą z prawej strony", Weight::Three, "a6",
         "Jedziesz drogą z pierwszeństwem.", ""},
        {"A-6c", A, "skrzyżowanie z drogą podporządkowaną występującą po lewej stronie",
         "ostrzega przed skrzyżowaniem z drogą podporządkowaną dochodzącą z lewej strony", Weight::Three, "a6",
         "Jedziesz drogą z pierwszeństwem.", ""},
        {"A-6d", A, "wlot drogi jednokierunkowej z prawej strony",
         "ostrzega przed miejscem, w którym z prawej strony uchodzi podporządkowana droga jednokierunkowa",
         Weight::Three, "a6", "Pojazdy mogą wyjeżdżać z tej drogi, ale nie wolno w nią wjechać.", ""},
        {"A-6e", A, "wlot drogi jednokierunkowej z lewej strony",
         "ostrzega przed miejscem, w którym z lewej strony uchodzi podporządkowana droga jednokierunkowa",
         Weight::Three, "a6", "Pojazdy mogą wyjeżdżać z tej drogi, ale nie wolno w nią wjechać.", ""},
        {"A-7", A, "ustąp pierwszeństwa", "nakazuje ustąpić pierwszeństwa pojazdom jadącym drogą z pierwszeństwem",
         Weight::Three, "",
         "Jedyny znak ostrzegawczy ustawiony wierzchołkiem w dół; stoi bezpośrednio przed skrzyżowaniem. Zatrzymać się "
         "trzeba tylko wtedy, gdy inaczej nie da się ustąpić pierwszeństwa.",
         ""},
        {"A-8", A, "skrzyżowanie o ruchu okrężnym", "ostrzega przed skrzyżowaniem o ruchu okrężnym", Weight::Three, "",
         "Zwykle stoi razem ze znakiem A-7, a na samym skrzyżowaniu – ze znakiem C-12.", ""},
        {"A-9", A, "przejazd kolejowy z zaporami", "ostrzega przed przejazdem kolejowym z zaporami lub półzaporami",
         Weight::Three, "", "Pod znakiem stoi słupek wskaźnikowy z trzema kreskami.", ""},
        {"A-10", A, "przejazd kolejowy bez zapór", "ostrzega przed przejazdem kolejowym bez zapór i półzapór",
         Weight::Three, "",
         "Przed takim przejazdem trzeba szczególnie uważnie spojrzeć w obie strony toru; miejsce zatrzymania wyznacza "
         "krzyż św. Andrzeja.",
         ""},
        {"A-11", A, "nierówna droga", "ostrzega przed nierównościami jezdni", Weight::Two, "nierownosc", "", ""},
        {"A-11a", A, "próg zwalniający", "ostrzega przed progiem zwalniającym na jezdni", Weight::Two, "nierownosc", "",
         ""},
        {"A-12a", A, "zwężenie jezdni – dwustronne", "ostrzega, że jezdnia zwęża się z obu stron", Weight::Two,
         "zwezenie-prawo zwezenie-lewo", "", ""},
        {"A-12b", A, "zwężenie jezdni – prawostronne", "ostrzega, że jezdnia zwęża się z prawej strony", Weight::Two,
         "zwezenie-prawo", "", ""},
        {"A-12c", A, "zwężenie jezdni – lewostronne", "ostrzega, że jezdnia zwęża się z lewej strony", Weight::Two,
         "zwezenie-lewo", "", ""},
        {"A-13", A, "ruchomy most", "ostrzega przed mostem zwodzonym lub obrotowym", Weight::Two, "", "", ""},
        {"A-14", A, "roboty na drodze", "ostrzega przed robotami prowadzonymi na drodze", Weight::Two, "",
         "Na drodze mogą pracować ludzie i maszyny, a nawierzchnia może być zabrudzona.", ""},
        {"A-15", A, "śliska jezdnia", "ostrzega przed odcinkiem jezdni, który może być śliski", Weight::Two, "slisko",
         "", ""},
        {"A-16", A, "przejście dla pieszych", "ostrzega przed przejściem dla pieszych", Weight::Three, "",
         "Zbliżając się do przejścia, kierujący zachowuje szczególną ostrożność i ustępuje pierwszeństwa pieszym, "
         "którzy na nie wchodzą lub już się na nim znajdują.",
         ""},
        {"A-17", A, "dzieci", "ostrzega przed miejscem, w którym na drogę mogą wybiegać dzieci", Weight::Three, "",
         "Stawiany zwłaszcza przy szkołach, przedszkolach i placach zabaw.", ""},
        {"A-18a", A, "zwierzęta gospodarskie", "ostrzega przed zwierzętami gospodarskimi na drodze", Weight::Two, "",
         "", ""},
        {"A-18b", A, "zwierzęta dzikie", "ostrzega przed dzikimi zwierzętami, które mogą wybiec na drogę", Weight::Two,
         "", "", ""},
        {"A-19", A, "boczny wiatr", "ostrzega przed silnym bocznym wiatrem", Weight::Two, "", "", ""},
        {"A-20", A, "odcinek jezdni o ruchu dwukierunkowym",
         "ostrzega, że za znakiem zaczyna się odcinek jezdni o ruchu dwukierunkowym", Weight::Two, "",
         "Stawiany np. na końcu drogi jednokierunkowej albo tam, gdzie ruch z jednej jezdni przechodzi na drugą.", ""},
        {"A-21", A, "tramwaj", "ostrzega przed miejscem, w którym tory tramwajowe przecinają jezdnię", Weight::Two, "",
         "", ""},
        {"A-22", A, "niebezpieczny zjazd", "ostrzega przed stromym spadkiem drogi", Weight::Two, "", "", ""},
        {"A-23", A, "stromy podjazd", "ostrzega przed stromym wzniesieniem drogi", Weight::Two, "", "", ""},
        {"A-24", A, "rowerzyści", "ostrzega przed miejscem, w którym rowerzyści wjeżdżają na jezdnię lub ją przecinają",
         Weight::Two, "", "", ""},
        {"A-25", A, "spadające odłamki skalne", "ostrzega przed odłamkami skalnymi, które mogą spadać na drogę",
         Weight::Two, "", "", ""},
        {"A-26", A, "lotnisko", "ostrzega przed nisko przelatującymi samolotami", Weight::Two, "", "", ""},
        {"A-27", A, "nabrzeże lub brzeg rzeki", "ostrzega, że droga dochodzi do nabrzeża lub brzegu rzeki", Weight::Two,
         "", "", ""},
        {"A-28", A, "sypki żwir", "ostrzega przed sypkim żwirem, który może wylatywać spod kół", Weight::Two, "slisko",
         "", ""},
        {"A-29", A, "sygnały świetlne", "ostrzega przed miejscem, w którym ruch jest kierowany sygnałami świetlnymi",
         Weight::Three, "", "", ""},
        {"A-30", A, "inne niebezpieczeństwo",
         "ostrzega przed niebezpieczeństwem, dla którego nie ma osobnego znaku ostrzegawczego", Weight::Two, "*",
         "Rodzaj niebezpieczeństwa może podawać tabliczka pod znakiem.", ""},
        {"A-31", A, "niebezpieczne pobocze", "ostrzega przed niebezpiecznym poboczem, np. obniżonym lub nieutwardzonym",
         Weight::Two, "", "", ""},
        {"A-32", A, "oszronienie jezdni", "ostrzega przed możliwym oszronieniem jezdni", Weight::Two, "slisko", "", ""},
        {"A-33", A, "zator drogowy", "ostrzega przed zatorem drogowym", Weight::Two, "", "", ""},
        {"A-34", A, "wypadek drogowy", "ostrzega przed miejscem wypadku drogowego", Weight::Two, "", "", ""},
    };
    return rows;
}
