#pragma once

#include "reference/referencebrowsers.h"
#include "ui/pagecontext.h"

#include <QHash>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <utility>

class CaptionLabel;
class PictureButton;

// The address of a reference page, a file of the media folder of the installation in the given
// folder; a local file's address from whatever folder, the root and odd names included.
QUrl referencePageUrl(const QString &installation, const QString &file);

// A page holding one reference browser that opens local pages only (TabSheet3, TabSheet8, TabSheet10).
QWidget *createBrowserPage(const char *pageName, const char *browserName);

// What the three reference menus share: picture buttons laid out in a grid, each opening one page
// file of the media folder in one of the reference browsers, and the hover texts of the buttons.
class ReferenceMenuPage : public QWidget
{
    Q_OBJECT
protected:
    ReferenceMenuPage(const PageContext &context, const ReferenceBrowsers &browsers, const char *pageName);

    // The button with its caption and picture; cell counts from the top left, row by row.
    PictureButton *addButton(int number, int cell, int columns, int top);
    // The caption stands above a grid whose first row begins at gridTop.
    CaptionLabel *addCaption(const char *name, const QString &text, int left, int gridTop);
    void onHover(QWidget *button, std::function<void()> enter, std::function<void()> leave);

    void open(int number);
    static QString hoverText(int number);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PageContext m_context;
    const ReferenceBrowsers &m_browsers;
    QHash<QObject *, std::pair<std::function<void()>, std::function<void()>>> m_hover;
};

// "Znaki drogowe": the ten groups of road signs.
class SignMenuPage : public ReferenceMenuPage
{
    Q_OBJECT
public:
    SignMenuPage(const PageContext &context, const ReferenceBrowsers &browsers);

    CaptionLabel *AdvSmoothLabel1 = nullptr;

public slots:
    void AdvSmoothButton1Click();
    void AdvSmoothButton2Click();
    void AdvSmoothButton3Click();
    void AdvSmoothButton4Click();
    void AdvSmoothButton5Click();
    void AdvSmoothButton6Click();
    void AdvSmoothButton7Click();
    void AdvSmoothButton8Click();
    void AdvSmoothButton9Click();
    void AdvSmoothButton10Click();

    void AdvSmoothButton1MouseEnter();
    void AdvSmoothButton2MouseEnter();
    void AdvSmoothButton3MouseEnter();
    void AdvSmoothButton4MouseEnter();
    void AdvSmoothButton5MouseEnter();
    void AdvSmoothButton6MouseEnter();
    void AdvSmoothButton7MouseEnter();
    void AdvSmoothButton8MouseEnter();
    void AdvSmoothButton9MouseEnter();
    void AdvSmoothButton10MouseEnter();

    // Bound to the leaving of every sign button.
    void AdvSmoothButton1MouseLeave();
};

// "Budowa pojazdów": the exam vehicles and the warning lights.
class VehicleMenuPage : public ReferenceMenuPage
{
    Q_OBJECT
public:
    VehicleMenuPage(const PageContext &context, const ReferenceBrowsers &browsers);

    CaptionLabel *AdvSmoothLabel2 = nullptr;

public slots:
    void AdvSmoothButton11Click();
    void AdvSmoothButton12Click();
    void AdvSmoothButton13Click();
    void AdvSmoothButton14Click();
    void AdvSmoothButton15Click();
    void AdvSmoothButton16Click();

    void AdvSmoothButton11MouseEnter();
    void AdvSmoothButton12MouseEnter();
    void AdvSmoothButton13MouseEnter();
    void AdvSmoothButton14MouseEnter();
    void AdvSmoothButton15MouseEnter();
    void AdvSmoothButton16MouseEnter();

    void AdvSmoothButton11MouseLeave();
    void AdvSmoothButton12MouseLeave();
    void AdvSmoothButton13MouseLeave();
    void AdvSmoothButton14MouseLeave();
    void AdvSmoothButton15MouseLeave();
    void AdvSmoothButton16MouseLeave();
};

// "Kodeks i przepisy": the traffic code and the rules.
class RulesMenuPage : public ReferenceMenuPage
{
    Q_OBJECT
public:
    RulesMenuPage(const PageContext &context, const ReferenceBrowsers &browsers);

public slots:
    void AdvSmoothButton17Click();
    void AdvSmoothButton18Click();
    void AdvSmoothButton19Click();
    void AdvSmoothButton20Click();
    void AdvSmoothButton21Click();
};
