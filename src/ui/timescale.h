#pragma once

// Every timer interval passes through here. KWERDAL_TIME_SCALE (a positive number, read once)
// lets tests run whole tests quickly; for everyone else it is 1 and intervals are as given.
double timeScale();
int scaledInterval(int milliseconds);
