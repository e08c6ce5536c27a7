#pragma once

#include "core/reportparameters.h"

#include <QObject>

class QFileDialog;
class QPagedPaintDevice;
class QWidget;
struct RunState;

// The report of an ended test, found on the test page as "RvProject1". It fills the report
// template of the user data folder with the test's parameters and runs it to the default printer
// ("Drukuj", AdvSmoothButton23 of the test page) or to a PDF file the learner picks ("Zapisz",
// AdvSmoothButton76).
class TestReport : public QObject
{
    Q_OBJECT
public:
    // Hangs on the test page and answers its two buttons, found there by name.
    TestReport(RunState &state, QWidget *testPage);

    // The parameters as raport() last set them, in the order it set them.
    const ReportParameters &parameters() const { return m_parameters; }

public slots:
    // Sets all report parameters again from the run state as it is now.
    void raport();
    void AdvSmoothButton23Click(); // "Drukuj"
    void AdvSmoothButton76Click(); // "Zapisz"

private:
    QFileDialog *saveDialog();
    // Lays the filled template out on the device's pages and paints them one by one, with the
    // status window telling which page is under way.
    void runReport(const QString &templatePath, const QString &templateHtml, QPagedPaintDevice &device);

    RunState &m_state;
    QWidget *m_testPage;
    ReportParameters m_parameters;
    QFileDialog *m_saveDialog = nullptr;
};
