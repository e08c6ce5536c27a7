/*
 * Paints the review state of the test page's controls from a TestSheet or an ExamSession. It sets
 * slot colours and question-number badges, the highlighted answer button, the badge or green text
 * of the right answer, and the verdict label with its picture. It holds only a reference to the
 * controls, so the TestPageControls must outlive it. The session is only read here. Slots are
 * indexed 1 to 32; index 0 is never used.
 */
#include "exam/answerreview.h"

#include "core/examsession.h"
#include "exam/testpagecontrols.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

AnswerReview::AnswerReview(const TestPageControls &controls)
    : m_controls(controls)
{
}

void AnswerReview::clearSlotBadges()
{
    // Slots run 1 to 32, so slotButtons must have at least 33 entries.
    for (int k = 1; k <= 32; ++k)
        m_controls.slotButtons[k]->setBadgeVisible(false);
}

void AnswerReview::highlightAnswer(const QString &letter)
{
    static const QStringList letters{"T", "N", "A", "B", "C"};
    // An empty letter passes and matches none of the five, so every button turns sky blue. A
    // letter outside the list returns before any colour changes: "D" leaves the buttons as they
    // were.
    if (!letter.isEmpty() && !letters.contains(letter))
        return;
    const TestPageControls &c = m_controls;
    // The order must match letters, because buttons[i] is compared with letters.at(i).
    PictureButton *buttons[] = {c.Taktest, c.Nietest, c.Atest, c.Btest, c.Ctest};
    for (int i = 0; i < 5; ++i)
        buttons[i]->setColor(letters.at(i) == letter ? Palette::lightYellow() : Palette::skyBlue());
}

void AnswerReview::mark(const TestSheet &sheet, int k)
{
    const TestPageControls &c = m_controls;
    c.slotButtons[k]->setBadgeText(QString::number(sheet.pnr[k]));
    c.slotButtons[k]->setBadgeVisible(true);
    highlightAnswer(sheet.odp[k]);
    const QString &right = sheet.prawodp[k];
    // Slots 1 to 20 take T or N. Only the matching button gets a badge; any other right answer
    // leaves both badges as they were.
    if (k <= 20) {
        if (right == QLatin1String("T") || right == QLatin1String("N")) {
            c.Taktest->setBadgeVisible(right == QLatin1String("T"));
            c.Nietest->setBadgeVisible(right == QLatin1String("N"));
        }
        return;
    }
    // Slots 21 to 32 take A, B or C. Anything else, such as an empty right answer, leaves the
    // answer texts uncoloured.
    if (right != QLatin1String("A") && right != QLatin1String("B") && right != QLatin1String("C"))
        return;
    QPlainTextEdit *texts[] = {c.memoodpatest, c.memoodpbtest, c.memoodpctest};
    for (int i = 0; i < 3; ++i)
        setMemoBackground(texts[i], i == right.at(0).unicode() - 'A' ? Palette::lightGreen() : Palette::white());
}

void AnswerReview::showSlotsRight(const ExamSession &session)
{
    for (int k = 1; k <= 32; ++k)
        m_controls.slotButtons[k]->setColor(session.answeredRight(k) ? Palette::lightGreen() : Palette::lightRed());
}

void AnswerReview::showVerdict(const ExamSession &session)
{
    const TestPageControls &c = m_controls;
    const bool passed = session.passed();
    QPalette verdict = c.Label2->palette();
    verdict.setColor(QPalette::WindowText, passed ? QColor(0, 128, 0) : QColor(255, 0, 0));
    c.Label2->setPalette(verdict);
    c.Label2->setText(session.resultLine());
    // The picture path is relative to the working directory. A missing file leaves ImageTest2
    // showing what it had.
    const QString picture = QDir::currentPath() + (passed ? QStringLiteral("/obrazki_trelka/testkoniecok.jpg")
                                                          : QStringLiteral("/obrazki_trelka/testkonieczle.jpg"));
    if (QFileInfo::exists(picture))
        c.ImageTest2->load(picture);
}

void AnswerReview::resetSlots()
{
    for (int k = 1; k <= 32; ++k) {
        m_controls.slotButtons[k]->setColor(Palette::skyBlue());
        m_controls.slotButtons[k]->setEnabled(false);
    }
}
