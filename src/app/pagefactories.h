#pragma once

class QWidget;
class MainWindow;

// The pages of the main window that live in their own folders. Each returns the page, named as
// the main window's page control knows it, with its controls and handlers.

QWidget *createStatisticsPage(MainWindow &form); // TabSheet6: the two pies

QWidget *createRulesMenuPage(MainWindow &form);   // TabSheet4: "Kodeks i przepisy"
QWidget *createSignMenuPage(MainWindow &form);    // TabSheet7: the road-sign groups
QWidget *createVehicleMenuPage(MainWindow &form); // TabSheet9: the exam vehicles
// TabSheet3, TabSheet8 and TabSheet10: one web view each (WebBrowser3, WebBrowser1, WebBrowser2).
QWidget *createBrowserPage(MainWindow &form, const char *pageName, const char *browserName);

// The report of an ended test: "Drukuj" and "Zapisz" on the test page's report panel.
void attachTestReport(MainWindow &form);
