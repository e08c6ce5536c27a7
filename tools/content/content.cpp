#include "content.h"

#include <algorithm>

namespace {

QList<QPair<QString, ContentPart>> &registry()
{
    static QList<QPair<QString, ContentPart>> parts;
    return parts;
}

} // namespace

ContentPartRegistration::ContentPartRegistration(const char *name, ContentPart part)
{
    registry().append({QString::fromUtf8(name), part});
}

QList<QPair<QString, ContentPart>> contentParts()
{
    QList<QPair<QString, ContentPart>> parts = registry();
    std::sort(parts.begin(), parts.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return parts;
}
