#pragma once

class TForm1;
class Tupdateform;
class Taboutform;
class Thelpform;
class Tmsgform;

// The windows of the run, each created once at start-up and owned by the application.
extern TForm1 *Form1;
extern Tupdateform *updateform;
extern Taboutform *aboutform;
extern Thelpform *helpform;
extern Tmsgform *msgform;

// Start-up as the program does it: the main window (its creation shows the splash), then the
// update, about, help and feedback windows, in that order.
void createApplicationWindows();

// Shows the main window maximised, covering the screen also where no window manager maximises it.
void showMainWindow();

void destroyApplicationWindows();
