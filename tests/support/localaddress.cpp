#include "localaddress.h"

QString notTheLocalFile(const QUrl &url, const QString &file)
{
    const QUrl handed = QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode);
    for (const QUrl &address : {url, handed}) {
        const QString text = QString::fromUtf8(address.toEncoded());
        if (!address.isLocalFile())
            return text + QStringLiteral(" is not a local file");
        if (!address.host().isEmpty())
            return text + QStringLiteral(" names the host ") + address.host();
        if (address.toLocalFile() != file)
            return text + QStringLiteral(" stands for ") + address.toLocalFile() + QStringLiteral(", not ") + file;
    }
    return QString();
}
