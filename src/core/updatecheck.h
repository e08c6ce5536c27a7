#pragma once

#include <QString>
#include <QUrl>

// The version this build is (2.0), written the way the update page writes it in its title.
constexpr int programVersion = 20;

// The one page of the vendor's site (an address without a trailing slash, as StartupSettings holds
// it) whose title tells which version is current.
QUrl updatePageUrl(const QString &site);

enum class UpdateVerdict { NotObtained, UpToDate, Outdated };

// What a loaded page's document title says about our version. Only a title of exactly two
// decimal digits is a version number; anything else (a browser error page, a page without a
// title, "2.1", "ab") means we could not find out.
UpdateVerdict judgeUpdateTitle(const QString &title, int wersja);
