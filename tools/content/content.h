#pragma once

#include "pictures.h"
#include "question.h"

#include <QList>
#include <QMap>
#include <QString>

// A reference page: its file name in obrazki_trelka/ and its whole HTML text.
struct PageFile
{
    QString name;
    QString html;
};

// Everything the parts of the content generator contribute.
struct ContentParts
{
    QList<BasicQuestion> basic;
    QMap<QString, QList<ChoiceQuestion>> specialist; // by category letter
    QList<PageFile> pages;
    QString reportTemplate; // userdata/testy.rav
};

// One part of the content (the road signs, the traffic rules, the questions of a category, ...).
// Parts register themselves with KWERDAL_CONTENT_PART and run in the order of their names, so the
// output does not depend on the order the linker happens to put them in.
using ContentPart = void (*)(ContentParts &, MediaRegistry &);

struct ContentPartRegistration
{
    ContentPartRegistration(const char *name, ContentPart part);
};

#define KWERDAL_CONTENT_PART(name, function)                                                                           \
    static const ContentPartRegistration kwerdalContentPart_##function(name, function)

// The parts in the order of their names.
QList<QPair<QString, ContentPart>> contentParts();
