// Ending a test, however it ends: scoring, the verdict, the counters and the results history.

#include "app/mainwindow.h"
#include "core/category.h"
#include "core/resultshistory.h"
#include "core/testresult.h"
#include "core/userdata.h"
#include "exam/testpage.h"
#include "ui/changerelay.h"
#include "ui/filmplayer.h"
#include "ui/palette.h"
#include "ui/userdatasteps.h"
#include "widgets/circulargauge.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

void TestPage::koniecClick()
{
    // One end per test: a test the clock has ended while a question to abandon it was open is
    // not counted a second time when the learner then answers Yes.
    if (!m_state.testtrwa)
        return;
    Panel2->hide();
    ImageTest2->show();
    NextTestButton->setEnabled(false);
    AdvSmoothGauge1->hide();
    for (QTimer *timer : {Timer1, Timer2, Timer3, Timer9, zegartimer})
        timer->stop();
    nowytest->setBadgeVisible(false);
    m_state.testtrwa = false;
    pktylabel->clear();
    AdvSmoothGauge1->setMaximum(15);
    AdvSmoothGauge1->setValue(15);
    raportpanel->show();
    const TestSheet &sheet = m_state.sheet;
    for (int k = 1; k <= 32; ++k) {
        const bool right = !sheet.odp[k].isEmpty() && sheet.odp[k] == sheet.prawodp[k];
        slotButtons[k]->setColor(right ? Palette::lightGreen() : Palette::lightRed());
    }
    m_form.filmPlayer->close();
    Panel2->update();
    setHandedOver(numertest, 0);
    for (QPlainTextEdit *memo : {memopytanietaknietest, memopytanieabctest, memoodpatest, memoodpbtest, memoodpctest})
        memo->clear();
    setAnswerButtonsNeutral();
    NextTestButton->setEnabled(false);
    koniec->setEnabled(false);

    const bool passed = testPassed(m_state.punktow);
    QPalette verdict = Label2->palette();
    verdict.setColor(QPalette::WindowText, passed ? QColor(0, 128, 0) : QColor(255, 0, 0));
    Label2->setPalette(verdict);
    Label2->setText(resultLine(m_state.punktow));
    const QString picture = QDir::currentPath() + (passed ? QStringLiteral("/obrazki_trelka/testkoniecok.jpg")
                                                          : QStringLiteral("/obrazki_trelka/testkonieczle.jpg"));
    if (QFileInfo::exists(picture))
        ImageTest2->load(picture);
    // A counter or history that cannot be kept must not cost the learner the rest of the end:
    // the verdict, the stars, the slot reset and the review hint all still come.
    UserDataSteps steps;
    const QString file = statsFileName(m_state.kategoria);
    steps.run([&] {
        incrementCounter(file, QStringLiteral("egzamin"),
                         passed ? QStringLiteral("zdane") : QStringLiteral("niezdane"));
    });
    steps.run([&] {
        const QString history =
            readini(file, QStringLiteral("stats"), QStringLiteral("wyniki"), historyWriterDefault());
        writeini(file, QStringLiteral("stats"), QStringLiteral("wyniki"), historyAfter(history, passed));
    });
    steps.run([&] { gwiazdki(); });

    m_state.globalint = 0;
    labelsec->hide();
    dwukropeklabel->hide();
    labelmin->hide();
    Label4->show();
    steps.reportFailure();
}

void TestPage::klin()
{
    m_state.globalint = 0;
    m_state.punktow = 0;
    cleancaptions();
    m_state.testtrwa = false;
    Timer3->stop();
    NextTestButton->setEnabled(false);
    Taktest->setEnabled(false);
    Nietest->setEnabled(false);
    AdvSmoothGauge1->show();
    resetGauge(15);
    Label2->clear();
    for (int k = 1; k <= 32; ++k) {
        slotButtons[k]->setColor(Palette::skyBlue());
        slotButtons[k]->setEnabled(false);
    }
    const QString placeholder = QDir::currentPath() + QStringLiteral("/obrazki_trelka/empty.jpg");
    if (QFileInfo::exists(placeholder))
        ImageTest2->load(placeholder);
}
