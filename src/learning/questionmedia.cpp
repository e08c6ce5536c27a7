/*
 * Shows the picture or film beside the current learning question and drives the film's replay and
 * rewind buttons through one shared FilmPlayer. show decides the kind of media from the resolved
 * path and remembers a film's path in RunState's mediaplik, while the film itself only starts in
 * the callback handed to open. replayNow and rewind read the film back from the player's source,
 * so they do nothing when no film is set, and resume puts that source back after another page has
 * used the player.
 */
#include "learning/questionmedia.h"

#include "core/localfileurl.h"
#include "core/questionbank.h"
#include "core/runstate.h"
#include "learning/learningcontrols.h"
#include "ui/filmplayer.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QTimer>
#include <QVideoWidget>

QuestionMedia::QuestionMedia(LearningControls &ui, RunState &state, FilmPlayer &filmPlayer)
    : m_ui(ui)
    , m_state(state)
    , m_film(filmPlayer)
{
}

void QuestionMedia::close()
{
    m_film.close();
}

void QuestionMedia::show(const QString &mediaField)
{
    const QString path = mediaPath(QDir::currentPath(), mediaField);
    switch (mediaKindOf(path)) {
    case MediaKind::None:
        return;
    case MediaKind::Film:
        m_ui.ImageTest->hide();
        m_ui.Panel1->show();
        m_state.mediaplik = path;
        // Playing and showing the two film buttons happen only in this callback, once open reports
        // the film ready.
        m_film.open(path, m_ui.Panel1Video, [this] {
            m_film.play();
            m_ui.replay->show();
            m_ui.rewind->show();
        });
        return;
    case MediaKind::Picture:
        m_ui.Panel1->hide();
        m_ui.ImageTest->show();
        m_ui.ImageTest->load(path);
        m_ui.replay->hide();
        m_ui.rewind->hide();
        return;
    }
}

void QuestionMedia::replay()
{
    m_ui.Timer8->start();
}

void QuestionMedia::replayNow()
{
    m_ui.Timer8->stop();
    const QString film = m_film.source().toLocalFile();
    if (film.isEmpty())
        return;
    m_film.open(film, m_ui.Panel1Video, [this] {
        m_film.setPosition(0);
        m_film.play();
    });
}

void QuestionMedia::rewind()
{
    const QString film = m_film.source().toLocalFile();
    if (film.isEmpty())
        return;
    m_film.open(film, m_ui.Panel1Video, [this] {
        // Standing on the first frame: shown, not playing, until replay is pressed.
        m_film.pause();
        m_film.setPosition(0);
    });
}

void QuestionMedia::resume()
{
    // Whatever was still opening is forgotten; Timer8 opens the learning film afresh.
    m_film.close();
    m_film.setSource(m_state.mediaplik.isEmpty() ? QUrl() : localFileUrl(m_state.mediaplik));
    // isHidden reads Panel1's own hidden flag, so a film area left shown counts even while the
    // learning page itself is not yet visible again.
    if (!m_ui.Panel1->isHidden())
        m_ui.Timer8->start();
}
