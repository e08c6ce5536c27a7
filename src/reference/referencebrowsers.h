#pragma once

class QWidget;

// The three pages that hold one reference browser each, as the window that holds the menus made
// them. The menus read them only when a button opens a page, so they may be filled in after the
// menus are made.
struct ReferenceBrowsers
{
    QWidget *rules = nullptr;    // TabSheet3 with WebBrowser3
    QWidget *signs = nullptr;    // TabSheet8 with WebBrowser1
    QWidget *vehicles = nullptr; // TabSheet10 with WebBrowser2
};
