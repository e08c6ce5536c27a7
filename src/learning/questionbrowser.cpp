// The learning page's question browser: one display routine, and the ways to move through
// the bank.

#include "app/mainwindow.h"
#include "core/category.h"
#include "core/convert.h"
#include "core/questionbank.h"
#include "core/userdata.h"
#include "learning/learningpage.h"
#include "ui/changerelay.h"
#include "ui/filmplayer.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "widgets/smoothprogressbar.h"

#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QVideoWidget>

namespace {

// How many questions each category's bank holds, for the progress bar; D and T leave it as it is.
int progressTotal(const QString &kategoria)
{
    if (kategoria == QLatin1String("A"))
        return 1463;
    if (kategoria == QLatin1String("B"))
        return 1479;
    if (kategoria == QLatin1String("C"))
        return 1498;
    return 0;
}

// Where Enter in the number field stops; C, D and T have no entry by number.
int numberEntryCap(const QString &kategoria)
{
    if (kategoria == QLatin1String("A"))
        return 1463;
    if (kategoria == QLatin1String("B"))
        return 1479;
    return 0;
}

constexpr int kLastBrowsable = 1463;

} // namespace

void LearningPage::numerChange()
{
    m_state.wybranaodp.clear();
    for (QPlainTextEdit *memo : {memoodpa, memoodpb, memoodpc})
        setMemoBackground(memo, Palette::white());
    AdvSmoothButton32->setBadgeVisible(false);
    AdvSmoothButton33->setBadgeVisible(false);
    for (PictureButton *button :
         {AdvSmoothButton32, AdvSmoothButton33, AdvSmoothButton34, AdvSmoothButton35, AdvSmoothButton36}) {
        button->setColor(Palette::skyBlue());
        button->setEnabled(true);
    }
    sprawdzbutton->setEnabled(true);
    odplabel->clear();
    m_state.canadd = true;

    m_form.filmPlayer->close();
    m_state.wspolnych = kBasicQuestionCount;
    const QString statsFile = statsFileName(m_state.kategoria);
    if (!m_state.powtorkatrwa && !statsFile.isEmpty())
        writeini(statsFile, QStringLiteral("last"), QStringLiteral("pytanie"), QString::number(numer->value()));

    const int n = numer->value();
    if (n == 0) {
        Panel1->hide();
        ImageTest->show();
        ImageTest->load(QDir::currentPath() + QStringLiteral("/obrazki_trelka/empty.jpg"));
        return;
    }
    if (!categoryInfo(m_state.kategoria))
        return;

    if (const int total = progressTotal(m_state.kategoria))
        AdvSmoothProgressBar1->setPosition(double(n) / total * 100.0);
    const QuestionRecord record = readQuestion(QDir::currentPath(), m_state.kategoria, n);
    if (isBasicQuestion(n, m_state.wspolnych)) {
        const QString text = record.field(BasicField::Text);
        const QString answer = record.field(BasicField::Answer);
        const QString points = record.field(BasicField::Points);
        const QString media = record.field(BasicField::Media);
        panelabc->hide();
        paneltaknie->show();
        Memo2->setPlainText(text);
        m_state.prawodp = answer;
        sprawdzbutton->setBadgeText(points + QStringLiteral(" pkt."));
        showMedia(media);
    } else {
        const QString text = record.field(ChoiceField::Text);
        const QString a = record.field(ChoiceField::A);
        const QString b = record.field(ChoiceField::B);
        const QString c = record.field(ChoiceField::C);
        const QString answer = record.field(ChoiceField::Answer);
        const QString points = record.field(ChoiceField::Points);
        const QString media = record.field(ChoiceField::Media);
        paneltaknie->hide();
        panelabc->show();
        Memo3->setPlainText(text);
        memoodpa->setPlainText(a);
        memoodpb->setPlainText(b);
        memoodpc->setPlainText(c);
        m_state.prawodp = answer;
        sprawdzbutton->setBadgeText(points + QStringLiteral(" pkt."));
        showMedia(media);
    }
}

void LearningPage::showMedia(const QString &mediaField)
{
    const QString path = mediaPath(QDir::currentPath(), mediaField);
    switch (mediaKindOf(path)) {
    case MediaKind::None:
        return;
    case MediaKind::Film:
        ImageTest->hide();
        Panel1->show();
        m_state.mediaplik = path;
        m_form.filmPlayer->open(path, Panel1Video, [this] {
            m_form.MediaPlayer1->play();
            replay->show();
            rewind->show();
        });
        return;
    case MediaKind::Picture:
        Panel1->hide();
        ImageTest->show();
        ImageTest->load(path);
        replay->hide();
        rewind->hide();
        return;
    }
}

void LearningPage::setQuestionNumber(int number)
{
    setHandedOver(numer, number);
    m_state.pytanie = numer->value();
    numeredit->setText(QString::number(m_state.pytanie));
}

void LearningPage::AdvSmoothButton29Click()
{
    AdvSmoothButton29->setEnabled(false);
    Timer5->start();
    if (numer->value() <= 1)
        return;
    --m_state.pytanie;
    numeredit->setText(QString::number(m_state.pytanie));
    setHandedOver(numer, m_state.pytanie);
}

void LearningPage::AdvSmoothButton30Click()
{
    AdvSmoothButton30->setEnabled(false);
    Timer5->start();
    if (numer->value() >= kLastBrowsable)
        return;
    ++m_state.pytanie;
    numeredit->setText(QString::number(m_state.pytanie));
    setHandedOver(numer, m_state.pytanie);
}

void LearningPage::Timer5Timer()
{
    Timer5->stop();
    AdvSmoothButton29->setEnabled(true);
    AdvSmoothButton30->setEnabled(true);
}

void LearningPage::numereditClick()
{
    numeredit->setToolTip(QString());
}

void LearningPage::numereditKeyPress(int key)
{
    const int cap = numberEntryCap(m_state.kategoria);
    if (key != 13 || cap == 0)
        return;
    int typed = 0;
    if (!tryStrToInt(numeredit->text(), &typed) || typed <= 0)
        return;
    if (typed > cap) {
        numeredit->setText(QString::number(cap));
        typed = cap;
    }
    setHandedOver(numer, typed);
    m_state.pytanie = numer->value();
    m_state.canadd = true;
}

void LearningPage::AdvSmoothButton78Click()
{
    setQuestionNumber(kBasicQuestionCount + 1);
}

void LearningPage::replayClick()
{
    Timer8->start();
}

void LearningPage::Timer8Timer()
{
    Timer8->stop();
    const QString film = m_form.MediaPlayer1->source().toLocalFile();
    if (film.isEmpty())
        return;
    m_form.filmPlayer->open(film, Panel1Video, [this] {
        m_form.MediaPlayer1->setPosition(0);
        m_form.MediaPlayer1->play();
    });
}

void LearningPage::rewindClick()
{
    const QString film = m_form.MediaPlayer1->source().toLocalFile();
    if (film.isEmpty())
        return;
    m_form.filmPlayer->open(film, Panel1Video, [this] {
        // Standing on the first frame: shown, not playing, until replay is pressed.
        m_form.MediaPlayer1->pause();
        m_form.MediaPlayer1->setPosition(0);
    });
}

bool LearningPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == numeredit && event->type() == QEvent::MouseButtonPress)
        numereditClick();
    return QWidget::eventFilter(watched, event);
}
