#include "content.h"
#include "scenes.h"

#include <QPainter>

namespace {

void rulesQuestions(ContentParts &parts, MediaRegistry &media)
{
    using namespace scene;
    for (const QString &f : filmNames())
        parts.basic.append({QStringLiteral("Czy film %1?").arg(f), true, sceneFilm(media, f), Weight::Three, "t"});
}

} // namespace

KWERDAL_CONTENT_PART("20-przepisy", rulesQuestions);
