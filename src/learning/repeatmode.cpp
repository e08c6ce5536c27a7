// The repeat list beside the question, and repeat mode.

#include "app/mainwindow.h"
#include "core/convert.h"
#include "core/repeatlist.h"
#include "learning/learningpage.h"
#include "ui/changerelay.h"
#include "ui/dialogs.h"
#include "ui/palette.h"
#include "widgets/picturebutton.h"
#include "widgets/twostateswitch.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>

int LearningPage::selectedEntryRow() const
{
    QListWidgetItem *item = dopowtorkilistbox1->currentItem();
    return item && item->isSelected() ? dopowtorkilistbox1->row(item) : -1;
}

void LearningPage::deleteEntry(int row)
{
    delete dopowtorkilistbox1->takeItem(row);
    // After a deletion nothing is selected; a later correct answer must not remove a neighbour.
    dopowtorkilistbox1->setCurrentRow(-1);
    dopowtorkilistbox1->clearSelection();
    keepRepeatList();
}

void LearningPage::keepRepeatList()
{
    saveRepeatListOfCategory(m_state.kategoria, repeatEntries(), m_state.repeatListEncoding);
}

void LearningPage::powtorka()
{
    QMessageBox question(QMessageBox::Information, QStringLiteral("Kwerdal"),
                         QStringLiteral("Zostanie uruchomiona funkcja powtórki.\r"
                                        "Program będzie wyświetlał tylko te pytania, w których popełniono wcześniej "
                                        "błąd.\r"
                                        "W przypadku poprawnej odpowiedzi program przejdzie automatycznie do "
                                        "nastepnego pytania z listy poprawkowych.\r"
                                        "W przypadku błędnej odpowiedzi, aby przejść dalej musisz ponownie wybrać "
                                        "prawidłową odpowiedź!"),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    if (question.exec() != QMessageBox::Ok)
        return;
    if (dopowtorkilistbox1->count() == 0) {
        tellOk(this, QStringLiteral("Na liście nie ma pytań do powtórki.\rTryb nie zostanie włączony."));
        return;
    }
    AdvSmoothButton77->setBadgeVisible(true);
    numeredit->setEnabled(false);
    m_state.powtorkatrwa = true;
    AdvSmoothButton29->setEnabled(false);
    AdvSmoothButton30->setEnabled(false);
    dopowtorkilistbox1->setCurrentRow(0);
    Timer7->start();
    AdvSmoothSlider1->setChecked(false);
    WczWyczpowtrk1->setText(QStringLiteral("Wyłącz powtórkę"));
}

void LearningPage::AdvSmoothButton77Click()
{
    if (!m_state.powtorkatrwa) {
        powtorka();
        return;
    }
    QMessageBox question(QMessageBox::Information, QStringLiteral("Kwerdal"),
                         QStringLiteral("Funkcja powtórki jest już włączona.\rCzy chcesz wyłączyć funkcję powtórki?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    if (question.exec() == QMessageBox::Yes)
        repeatModeOff();
}

void LearningPage::WczWyczpowtrk1Click()
{
    AdvSmoothButton77Click();
}

void LearningPage::repeatModeOff()
{
    m_state.powtorkatrwa = false;
    AdvSmoothButton29->setEnabled(true);
    AdvSmoothButton30->setEnabled(true);
    AdvSmoothSlider1->setChecked(true);
    m_state.SliderState = 1;
    AdvSmoothButton32->setBadgeVisible(false);
    AdvSmoothButton33->setBadgeVisible(false);
    AdvSmoothButton32->setColor(Palette::skyBlue());
    AdvSmoothButton33->setColor(Palette::skyBlue());
    setHandedOver(numer, 1);
    numeredit->setEnabled(true);
    numeredit->setText(QStringLiteral("1"));
    m_state.pytanie = 1;
    AdvSmoothButton77->setBadgeVisible(false);
    WczWyczpowtrk1->setText(QStringLiteral("Włącz powtórkę"));
}

void LearningPage::AdvSmoothSlider1StateChanged()
{
    m_state.SliderState = AdvSmoothSlider1->isChecked() ? 1 : 0;
}

void LearningPage::dopowtorkilistbox1Click()
{
    Timer7->start();
}

void LearningPage::Timer7Timer()
{
    Timer7->stop();
    const int row = selectedEntryRow();
    if (row < 0)
        return;
    setQuestionNumber(StrToInt(dopowtorkilistbox1->item(row)->text()));
}

void LearningPage::usunClick()
{
    const int row = selectedEntryRow();
    if (row >= 0)
        deleteEntry(row);
}

void LearningPage::N1Click()
{
    if (!askYesNo(this, QStringLiteral("Usunąć wszystkie numery pytań do powtórki dla bieżącej kategorii?")))
        return;
    dopowtorkilistbox1->clear();
    keepRepeatList();
}

void LearningPage::Informacjaooknie1Click()
{
    tellInformation(this, QStringLiteral("Pytania na które udzielono błędnej odpowiedzi trafiają na listę pytań do "
                                         "powtórki.\r\n"
                                         "Kliknij na numer pytania, aby do niego przejść.\r\n"
                                         "Udzielenie poprawnej odpowiedzi usuwa numer pytania z listy, o ile było "
                                         "ono wcześniej zaznaczone."));
}
