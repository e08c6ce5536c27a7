// Looking back at the questions of an ended test.

#include "app/mainwindow.h"
#include "exam/testpage.h"
#include "ui/changerelay.h"
#include "ui/dialogs.h"
#include "ui/palette.h"
#include "ui/timescale.h"
#include "ui/uikit.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

void TestPage::check(int i)
{
    if (m_state.testtrwa) {
        tellInformation(this, QStringLiteral("Tu będzie można zajrzeć po zakończeniu testu."));
        return;
    }
    m_state.testtrwa = false;
    // The picture or film of a yes/no question follows almost at once.
    Timer13->setInterval(scaledInterval(100));
    if (numertest->value() == i)
        numertestChange();
    else
        setHandedOver(numertest, i);
    cleancaptions();
    Taktest->setEnabled(true);
    Nietest->setEnabled(true);
    ImageTest2->hide();
    ImageTest2->clearPicture();
}

void TestPage::cleancaptions()
{
    for (int k = 1; k <= 32; ++k)
        slotButtons[k]->setBadgeVisible(false);
}

void TestPage::kolorprzycisku(const QString &prawidlowaodp)
{
    static const QStringList letters{"T", "N", "A", "B", "C"};
    if (!prawidlowaodp.isEmpty() && !letters.contains(prawidlowaodp))
        return;
    PictureButton *buttons[] = {Taktest, Nietest, Atest, Btest, Ctest};
    for (int i = 0; i < 5; ++i)
        buttons[i]->setColor(letters.at(i) == prawidlowaodp ? Palette::lightYellow() : Palette::skyBlue());
}

void TestPage::Label2Click()
{
}

void TestPage::reviewSlot(int k)
{
    const TestSheet &sheet = m_state.sheet;
    const bool wasRunning = m_state.testtrwa;
    check(sheet.pnr[k]);
    if (wasRunning || sheet.pnr[1] <= 0)
        return;
    slotButtons[k]->setBadgeText(QString::number(sheet.pnr[k]));
    slotButtons[k]->setBadgeVisible(true);
    kolorprzycisku(sheet.odp[k]);
    const QString &right = sheet.prawodp[k];
    if (k <= 20) {
        if (right == QLatin1String("T") || right == QLatin1String("N")) {
            Taktest->setBadgeVisible(right == QLatin1String("T"));
            Nietest->setBadgeVisible(right == QLatin1String("N"));
        }
        return;
    }
    if (right != QLatin1String("A") && right != QLatin1String("B") && right != QLatin1String("C"))
        return;
    QPlainTextEdit *texts[] = {memoodpatest, memoodpbtest, memoodpctest};
    for (int i = 0; i < 3; ++i)
        setMemoBackground(texts[i], i == right.at(0).unicode() - 'A' ? Palette::lightGreen() : Palette::white());
}

// clang-format off
void TestPage::AdvSmoothButton42Click() { reviewSlot(1); }
void TestPage::AdvSmoothButton43Click() { reviewSlot(2); }
void TestPage::AdvSmoothButton44Click() { reviewSlot(3); }
void TestPage::AdvSmoothButton45Click() { reviewSlot(4); }
void TestPage::AdvSmoothButton46Click() { reviewSlot(5); }
void TestPage::AdvSmoothButton47Click() { reviewSlot(6); }
void TestPage::AdvSmoothButton48Click() { reviewSlot(7); }
void TestPage::AdvSmoothButton49Click() { reviewSlot(8); }
void TestPage::AdvSmoothButton50Click() { reviewSlot(9); }
void TestPage::AdvSmoothButton51Click() { reviewSlot(10); }
void TestPage::AdvSmoothButton52Click() { reviewSlot(11); }
void TestPage::AdvSmoothButton53Click() { reviewSlot(12); }
void TestPage::AdvSmoothButton54Click() { reviewSlot(13); }
void TestPage::AdvSmoothButton55Click() { reviewSlot(14); }
void TestPage::AdvSmoothButton56Click() { reviewSlot(15); }
void TestPage::AdvSmoothButton57Click() { reviewSlot(16); }
void TestPage::AdvSmoothButton58Click() { reviewSlot(17); }
void TestPage::AdvSmoothButton59Click() { reviewSlot(18); }
void TestPage::AdvSmoothButton60Click() { reviewSlot(19); }
void TestPage::AdvSmoothButton61Click() { reviewSlot(20); }
void TestPage::AdvSmoothButton62Click() { reviewSlot(21); }
void TestPage::AdvSmoothButton63Click() { reviewSlot(22); }
void TestPage::AdvSmoothButton64Click() { reviewSlot(23); }
void TestPage::AdvSmoothButton65Click() { reviewSlot(24); }
void TestPage::AdvSmoothButton66Click() { reviewSlot(25); }
void TestPage::AdvSmoothButton67Click() { reviewSlot(26); }
void TestPage::AdvSmoothButton68Click() { reviewSlot(27); }
void TestPage::AdvSmoothButton69Click() { reviewSlot(28); }
void TestPage::AdvSmoothButton70Click() { reviewSlot(29); }
void TestPage::AdvSmoothButton71Click() { reviewSlot(30); }
void TestPage::AdvSmoothButton72Click() { reviewSlot(31); }
void TestPage::AdvSmoothButton73Click() { reviewSlot(32); }
// clang-format on
