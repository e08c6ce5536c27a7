#include "ui/webviews.h"

#include "core/kwerdalerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

constexpr char kPluginName[] = "kwerdal_webengine";

// The plugin beside the program is the one built with it; only when it is not there are the
// plugin folders searched (the tests' build tree, say).
QString pluginFile()
{
    const QDir own(QCoreApplication::applicationDirPath());
    for (const QString &name : {QStringLiteral("lib%1.so").arg(QLatin1String(kPluginName)),
                                QStringLiteral("%1.so").arg(QLatin1String(kPluginName))})
        if (QFileInfo::exists(own.filePath(name)))
            return own.filePath(name);
    return QLatin1String(kPluginName);
}

} // namespace

WebViewFactory &webViews()
{
    // The loader is kept: unloading the web engine while views it made may live would pull the
    // code from under them.
    static const QString file = pluginFile();
    static auto *loader = new QPluginLoader(file);
    static WebViewFactory *factory = nullptr;
    if (factory)
        return *factory;
    QObject *instance = loader->instance();
    factory = qobject_cast<WebViewFactory *>(instance);
    if (!factory) {
        // Qt's own reason does not name the file it looked for, which is what whoever mends the
        // installation needs to know.
        const QString reason = instance ? QStringLiteral("not the program's web view plugin") : loader->errorString();
        throw KwerdalError(QStringLiteral("The web views could not be loaded: %1: %2").arg(file, reason));
    }
    return *factory;
}
