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
    TabSheet5->pktylabel->clear();
    setWindowTitle(QStringLiteral("Kwerdal 2013 - QRV - Kategoria ") + kategoria);
    leftpanel->setVisible(true);

    TabSheet2->dopowtorkilistbox1->clear();
    const QString repeatFile = UserDataFolder() + repeatFileName(kategoria);
    if (QFileInfo::exists(repeatFile)) {
        const RepeatListFile list = loadRepeatList(repeatFile);
        TabSheet2->setRepeatEntries(list.entries);
        m_state.repeatListEncoding = list.encoding;
    }

    m_state.pytanie = readLastQuestion(kategoria);
    TabSheet2->numeredit->setText(QString::number(m_state.pytanie));
    for (QPlainTextEdit *memo :
         {TabSheet2->Memo2, TabSheet2->Memo3, TabSheet2->memoodpa, TabSheet2->memoodpb, TabSheet2->memoodpc})
        memo->clear();
    for (PictureButton *button :
         {TabSheet2->AdvSmoothButton32, TabSheet2->AdvSmoothButton33, TabSheet2->AdvSmoothButton34,
          TabSheet2->AdvSmoothButton35, TabSheet2->AdvSmoothButton36})
        button->setColor(Palette::skyBlue());
    TabSheet2->odplabel->clear();
    m_state.canadd = false;
    menubuttonscolor();
    AdvSmoothButton31->setColor(Palette::lightYellow());
    TabSheet2->Label1->setText(QStringLiteral("kategoria ") + kategoria);
    TabSheet2->Label1->show();
    TabSheet2->Panel1->hide();
    TabSheet2->ImageTest->show();
    setHandedOver(TabSheet2->numer, m_state.pytanie);
    TabSheet5->gwiazdki();
}

void MainWindow::AdvSmoothButton41Click()
{
    if (m_state.testtrwa) {
        if (!askYesNo(this, QStringLiteral("Przerwać test i przejść do wyboru kategorii?")))
            return;
        endRunningTest();
        m_state.testtrwa = false;
        TabSheet5->nowytest->setBadgeVisible(false);
    }
    PageControl1->setCurrentWidget(TabSheet1);
    leftpanel->hide();
    menubuttonscolor();
    AdvSmoothButton41->setColor(Palette::lightYellow());
    savebox();
    filmPlayer->close();
    TabSheet5->klin();
}
