#pragma once

#include <QString>

class Sandbox;

// A small installation in the sandbox, shaped like the real one: every basic question 1–1297 and
// the specialist questions of A, B and C (1298 up to 1463, 1479, 1498), each line saying its own number, so a test can
// see which line is on screen. Answers: basic T for odd numbers, N for even; specialist "B". Points: 3, then 2 and 1 by
// number (1 + n % 3). Media:
//   most questions          "pytanie.jpg" (a red picture)
//   basic 2                 "inne.jpg"    (a blue picture)
//   basic 5 and A's 1300    "film 1.wmv"  (a real two-second film, when films are wanted)
//   basic 6                 "Obraz.JPG"   (exists, but not in the form the program accepts)
//   basic 7                 "brak.jpg"    (missing)
// plus obrazki_trelka/empty.jpg and empty2.jpg.
// filmInEveryTest: also every number of basic slot 20 (1239–1295) and of A's slot 21 (1298–1301)
// shows the film, so each drawn test of A holds a basic and a specialist film question.
void writeFixtureInstallation(const Sandbox &sandbox, bool withFilm = false, bool filmInEveryTest = false);

// A real WMV film made with ffmpeg.
void writeFixtureFilm(const QString &path, double seconds = 2.0);

QString fixtureText(int number); // the question text of a number
