#pragma once

#include <QString>

// INI files read and written by the rules of the Windows profile-string functions, which the
// statistics files in the field were written with: names match without regard to case, a value
// read loses surrounding blanks and one pair of enclosing quotes and is cut to 2047 characters,
// a write changes only its own line and keeps the rest of the file and its encoding.
namespace IniFile {

constexpr int kMaxValueLength = 2047;

// The value, or `fallback` when the file, the section or the key is missing or unreadable.
QString read(const QString &path, const QString &section, const QString &key, const QString &fallback);

// Creates the file, the section or the key as needed; the file lands whole or not at all.
// Failure: "Unable to write to <path>".
void write(const QString &path, const QString &section, const QString &key, const QString &value);

// The same two on text already in memory, for the rules alone.
QString readFromText(const QString &text, const QString &section, const QString &key, const QString &fallback);
QString writeToText(const QString &text, const QString &section, const QString &key, const QString &value);

} // namespace IniFile
