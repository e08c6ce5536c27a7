#pragma once

// The road signs, markings and light signals a learner has to know, as one table, with a drawing
// for each. Questions and reference pages of every part take their signs from here, so a sign is
// named, explained and drawn the same way everywhere.

#include "pictures.h"
#include "question.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

enum class SignGroup {
    Ostrzegawcze,  // A: warning signs
    Zakazu,        // B: prohibition signs
    Nakazu,        // C: mandatory signs
    Informacyjne,  // D: information signs
    Kierunku,      // E: direction and place signs
    Uzupelniajace, // F: supplementary signs
    Tabliczki,     // T: plates under signs
    Dodatkowe,     // G: additional signs before railway crossings
    Poziome,       // P: road markings
    Swietlne,      // S: light signals
};

struct RoadSign
{
    QString code; // as the regulation writes it: "A-7", "B-33", "C-13/16", "P-8a"
    SignGroup group;
    QString name; // the official name, lower case: "ustąp pierwszeństwa"
    // What the sign does, as a predicate starting with a lower-case verb, so that
    // "Czy ten znak " + meaning + "?" is a question and "Znak " + meaning + "." a sentence:
    // "ostrzega przed niebezpiecznym zakrętem w prawo", "zabrania wjazdu rowerów".
    QString meaning;
};

// Every sign in the order of the regulation, group by group.
const QList<RoadSign> &roadSigns();
// The sign with that code, or nullptr.
const RoadSign *findRoadSign(const QString &code);
// "znaki ostrzegawcze", "tabliczki do znaków drogowych", ... (lower case, plural).
QString signGroupName(SignGroup group);
// The code in file names: "A-7" -> "a7", "C-13/16" -> "c13_16", "P-8a" -> "p8a".
QString signFileStem(const QString &code);

// Draws the sign alone, as large as fits into `rect` and centred in it, on whatever is there
// already. Road markings are drawn on a square of asphalt, light signals as the signal head.
// An unknown code draws nothing.
void drawRoadSign(QPainter &painter, const QRectF &rect, const QString &code);

// The 480×360 question picture "znak_<stem>.jpg" of one sign on a post against a light sky (a
// marking on the road, a signal on its pole), registered once. Stops the generator with a message
// for a code the table does not hold, so that a typo never ships a blank picture.
Media signPicture(MediaRegistry &media, const QString &code);
// Several signs on one post, top to bottom (a sign with its plates, such as {"B-36", "T-25a"}), as
// "znak_<stem>_<stem>.jpg".
Media signPicture(MediaRegistry &media, const QStringList &codes);
