#pragma once

#include "reference/referencebrowsers.h"
#include "ui/pagecontext.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <utility>

class CaptionLabel;
class PictureButton;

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

    // Where a grid of the given width begins, so that it stands in the middle of the page.
    static int gridLeft(int columns);
    // The top of a grid of the given height under a caption, the two together in the middle.
    static int gridTopUnderCaption(int rows);
    // The top of a single row of buttons with no caption, across the middle of the page.
    static int singleRowTop();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PageContext m_context;
    const ReferenceBrowsers &m_browsers;
    QHash<QObject *, std::pair<std::function<void()>, std::function<void()>>> m_hover;
};
