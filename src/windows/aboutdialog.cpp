#include "windows/aboutdialog.h"

#include "ui/artwork.h"
#include "ui/handlers.h"
#include "widgets/picturebutton.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

const QRect memoPlace(12, 24, 409, 257);

QString aboutText()
{
    return QStringLiteral(
        "Kwerdal 2013 kat. A\n"
        "v. 2.0\n"
        "\n"
        "© 2013 Kwerdal. Wszelkie prawa zastrzeżone.\n"
        "www.kwerdal.pl\n"
        "\n"
        "UMOWA LICENCYJNA\n"
        "\n"
        "Instalując lub uruchamiając program, użytkownik przyjmuje poniższe warunki. Kto ich nie "
        "akceptuje, powinien usunąć program ze swojego komputera.\n"
        "\n"
        "1. Przedmiot umowy. Umowa dotyczy programu Kwerdal, służącego do nauki i sprawdzania wiedzy "
        "przed egzaminem teoretycznym na prawo jazdy, wraz z dołączonymi pytaniami, zdjęciami, filmami "
        "i opisami.\n"
        "\n"
        "2. Udzielenie licencji. Twórca udziela użytkownikowi bezpłatnej, niewyłącznej i nieprzenoszalnej "
        "licencji na korzystanie z programu w celu własnej nauki, na dowolnej liczbie komputerów, bez "
        "ograniczenia w czasie.\n"
        "\n"
        "3. Ograniczenia. Bez pisemnej zgody twórcy nie wolno sprzedawać ani wynajmować programu, "
        "odpłatnie go udostępniać, zmieniać go, dekompilować ani wydzielać z niego pytań, zdjęć i filmów "
        "w celu wykorzystania ich w innych publikacjach. Wolno przekazywać innym osobom niezmienioną "
        "kopię programu wraz z niniejszą umową.\n"
        "\n"
        "4. Pytania. Pytania zawarte w programie są pytaniami przykładowymi, przygotowanymi na wzór "
        "pytań egzaminacyjnych. Nie pochodzą z urzędowej bazy pytań egzaminacyjnych, a ich treść i "
        "punktacja mogą się od niej różnić. Wynik uzyskany w programie nie przesądza o wyniku "
        "egzaminu państwowego.\n"
        "\n"
        "5. Aktualność. Przepisy ruchu drogowego i zasady egzaminu mogą się zmieniać. Twórca dokłada "
        "starań, aby treści były aktualne, i udostępnia aktualizacje na swojej stronie internetowej, "
        "nie gwarantuje jednak ich zgodności z przepisami obowiązującymi w dniu egzaminu.\n"
        "\n"
        "6. Brak gwarancji. Program jest udostępniany w stanie, w jakim się znajduje, bez jakiejkolwiek "
        "gwarancji, w szczególności gwarancji przydatności do określonego celu i bezbłędnego działania.\n"
        "\n"
        "7. Odpowiedzialność. W najszerszym zakresie dopuszczalnym przez prawo twórca nie odpowiada za "
        "szkody wynikłe z korzystania z programu lub z niemożności korzystania z niego, w tym za utratę "
        "danych i za wynik egzaminu.\n"
        "\n"
        "8. Dane użytkownika. Program przechowuje wyniki testów, statystyki i listy pytań do powtórki "
        "wyłącznie na komputerze użytkownika i nikomu ich nie przesyła. Sprawdzając dostępność "
        "aktualizacji, program pobiera jedną stronę z witryny twórcy.\n"
        "\n"
        "9. Prawa autorskie. Program oraz dołączone do niego pytania, zdjęcia i filmy są chronione prawem "
        "autorskim. Umowa nie przenosi na użytkownika żadnych praw poza opisanymi w punkcie 2.\n"
        "\n"
        "10. Wygaśnięcie. Licencja wygasa, gdy użytkownik naruszy którykolwiek z warunków umowy. Po jej "
        "wygaśnięciu należy usunąć program i wszystkie jego kopie.\n"
        "\n"
        "11. Postanowienia końcowe. Umowa podlega prawu polskiemu. W sprawach nieuregulowanych stosuje "
        "się przepisy ustawy o prawie autorskim i prawach pokrewnych oraz Kodeksu cywilnego. Gdyby "
        "któreś z postanowień okazało się nieważne, pozostałe obowiązują nadal.");
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , m_background(artworkPath(QStringLiteral("oprogramie_tlo.jpg")))
    , m_picture(artworkPath(QStringLiteral("oprogramie.png")))
{
    setObjectName(QStringLiteral("aboutform"));
    setWindowTitle(QStringLiteral("O programie"));
    setModal(true);
    resize(688, 380);
    setAttribute(Qt::WA_QuitOnClose, false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(memoPlace);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Georgia"));
    font.setPixelSize(16);
    Memo1->setFont(font);
    QPalette colours = Memo1->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, QColor(128, 128, 255));
    Memo1->setPalette(colours);
    Memo1->setPlainText(aboutText());

    AdvSmoothButton1 = new PictureButton(this);
    AdvSmoothButton1->setObjectName(QStringLiteral("AdvSmoothButton1"));
    AdvSmoothButton1->setText(QStringLiteral("OK"));
    AdvSmoothButton1->setGeometry(memoPlace.x() + (memoPlace.width() - 89) / 2, memoPlace.bottom() + 1 + 32, 89, 35);
    connectHandler(AdvSmoothButton1, &QAbstractButton::clicked, this, &AboutDialog::AdvSmoothButton1Click);

    if (const QScreen *desktop = screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
}

void AboutDialog::AdvSmoothButton1Click()
{
    accept();
}

void AboutDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_background.isNull())
        painter.drawPixmap(rect(), m_background);
    if (!m_picture.isNull())
        painter.drawPixmap(QRect(width() - 344, memoPlace.y(), 344, 257), m_picture);
}
