/*
 * Puts one question from a bank on the test page. It points the session at the bank file, reads
 * the record for question n from m_state.filename, fills the yes/no panel or the three-answer
 * panel, and shows the picture or film. Showing the text begins the session's reading phase. The
 * media then starts Timer1: at once for a picture or for no media, and from the film player's
 * callbacks for a film. Specialist numbers are offset by m_state.wspolnych before the record is
 * read.
 */
#include "exam/questionscreen.h"

#include "core/category.h"
#include "core/examsession.h"
#include "core/questionbank.h"
#include "exam/testpagecontrols.h"
#include "ui/filmplayer.h"
#include "widgets/picturebox.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTimer>

QuestionScreen::QuestionScreen(const TestPageControls &controls, ExamSession &session, RunState &state,
                               FilmPlayer &filmPlayer)
    : m_controls(controls)
    , m_session(session)
    , m_state(state)
    , m_filmPlayer(filmPlayer)
{
}

void QuestionScreen::showPlaceholder()
{
    const QString placeholder = QDir::currentPath() + QStringLiteral("/obrazki_trelka/empty2.jpg");
    if (QFileInfo::exists(placeholder))
        m_controls.ImageTest2->load(placeholder);
}

void QuestionScreen::showBasicFile()
{
    // Both basic steps set the shown file first, before any record is read.
    m_session.setShownFile(QDir::currentPath() + QLatin1Char('/') + basicBankFileName());
}

void QuestionScreen::showBasicText(int n)
{
    const TestPageControls &c = m_controls;
    showBasicFile();
    // n is the question number from the bank, not the slot number.
    const QuestionRecord record = readRecord(m_state.filename, n);
    const QString text = record.field(BasicField::Text);
    c.panelabctest->hide();
    c.paneltaknietest->show();
    c.memopytanietaknietest->setPlainText(text);
    c.Panel2->hide();
    c.ImageTest2->show();
    // Reading begins only once the text is on screen. The media follows in a separate step.
    m_session.beginReading();
}

void QuestionScreen::showBasicMedia(int n)
{
    const TestPageControls &c = m_controls;
    showBasicFile();
    const QuestionRecord record = readRecord(m_state.filename, n);
    const QString media = record.field(BasicField::Media);
    c.panelabctest->hide();
    c.paneltaknietest->show();
    showMediaThenWait(media);
}

void QuestionScreen::showSpecialist(int n)
{
    const TestPageControls &c = m_controls;
    m_session.setShownFile(QDir::currentPath() + QLatin1Char('/') + specialistFileName(m_state.kategoria));
    // Specialist records are numbered after the basic ones are taken off. With wspolnych 20,
    // question 23 reads record 3.
    const QuestionRecord record = readRecord(m_state.filename, n - m_state.wspolnych);
    const QString text = record.field(ChoiceField::Text);
    const QString a = record.field(ChoiceField::A);
    const QString b = record.field(ChoiceField::B);
    const QString cText = record.field(ChoiceField::C);
    const QString media = record.field(ChoiceField::Media);
    c.paneltaknietest->hide();
    c.panelabctest->show();
    c.memopytanieabctest->setPlainText(text);
    c.memoodpatest->setPlainText(a);
    c.memoodpbtest->setPlainText(b);
    c.memoodpctest->setPlainText(cText);
    // Here reading begins before the media, which comes in the same call rather than a later step.
    m_session.beginReading();
    showMediaThenWait(media);
}

void QuestionScreen::showMediaThenWait(const QString &mediaField)
{
    const TestPageControls &c = m_controls;
    const QString path = mediaPath(QDir::currentPath(), mediaField);
    switch (mediaKindOf(path)) {
    case MediaKind::None:
        // With no media, Timer1 still starts at the end, so the question still gets its answering
        // time.
        break;
    case MediaKind::Film:
        c.ImageTest2->hide();
        c.Panel2->show();
        // The wait for the film's end starts once the film plays, never while it is still
        // opening; a film that cannot be opened leaves the question to be answered as if it had
        // none. Once the test has moved on or ended, the player is closed and neither runs.
        m_filmPlayer.open(
            path, c.Panel2Video,
            [this] {
                m_filmPlayer.play();
                m_controls.Timer1->start();
            },
            [this] {
                m_controls.Panel2->hide();
                m_controls.ImageTest2->show();
                m_controls.Timer1->start();
            });
        // Returns so that only the two callbacks start Timer1 for a film.
        return;
    case MediaKind::Picture:
        c.Panel2->hide();
        c.ImageTest2->show();
        c.ImageTest2->load(path);
        break;
    }
    // Reached for no media and for a picture.
    c.Timer1->start();
}
