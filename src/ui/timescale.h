#pragma once

// Every timer interval passes through here, multiplied by the time scale the application was given
// at start-up (KWERDAL_TIME_SCALE, which lets tests run whole tests quickly); for everyone else it
// is 1 and intervals are as given.
double timeScale();
int scaledInterval(int milliseconds);
