// Choosing the licence category, and going back to choose another.

#include "app/mainwindow.h"
#include "app/startpage.h"
#include "core/category.h"
#include "core/repeatlist.h"
#include "core/userdata.h"
#include "exam/testpage.h"
#include "learning/learningpage.h"
#include "ui/changerelay.h"
#include "ui/dialogs.h"
#include "ui/filmplayer.h"
#include "ui/palette.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>

void MainWindow::AdvSmoothButton24Click()
{
    chooseCategory('A');
}

void MainWindow::AdvSmoothButton25Click()
{
    chooseCategory('B');
}

void MainWindow::AdvSmoothButton26Click()
{
    chooseCategory('C');
}

void MainWindow::AdvSmoothButton27Click()
{
    chooseCategory('D');
}

void MainWindow::AdvSmoothButton28Click()
{
    chooseCategory('T');
}

void MainWindow::chooseCategory(char letter)
{
    const QString kategoria(QLatin1Char{letter});
    m_state.kategoria = kategoria;
    PageControl1->setCurrentWidget(TabSheet2);
    TabSheet1->enableCategoriesOtherThan(letter);
    TabSheet5->clearPointsLabel();
    setWindowTitle(QStringLiteral("Kwerdal 2013 - QRV - Kategoria ") + kategoria);
    leftpanel->setVisible(true);

    TabSheet2->loadRepeatList(kategoria);
    m_state.pytanie = readLastQuestion(kategoria);
    TabSheet2->resetForCategory(kategoria);
    m_state.canadd = false;
    menubuttonscolor();
    AdvSmoothButton31->setColor(Palette::lightYellow());
    TabSheet2->showQuestion(m_state.pytanie);
    TabSheet5->gwiazdki();
}

void MainWindow::AdvSmoothButton41Click()
{
    if (m_state.testtrwa) {
        if (!askYesNo(this, QStringLiteral("Przerwać test i przejść do wyboru kategorii?")))
            return;
        endRunningTest();
        m_state.testtrwa = false;
        TabSheet5->hideRunningBadge();
    }
    PageControl1->setCurrentWidget(TabSheet1);
    leftpanel->hide();
    menubuttonscolor();
    AdvSmoothButton41->setColor(Palette::lightYellow());
    savebox();
    filmPlayer->close();
    TabSheet5->klin();
}
