#include "content.h"
#include "special_drawings.h"

namespace {

void specialA(ContentParts &parts, MediaRegistry &media)
{
    Q_UNUSED(parts);
    for (const QString &key : specialdraw::sceneKeys())
        media.picture(QStringLiteral("spec_") + key + QStringLiteral(".jpg"), specialdraw::scene(key));
}

} // namespace

KWERDAL_CONTENT_PART("30-specjalistyczne-a", specialA);
