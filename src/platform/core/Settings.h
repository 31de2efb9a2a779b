#pragma once

#include <QString>

namespace orv {

// Per-user program settings by application, section and key, all text.
// An absent key reads as the empty text. Each application's settings live in
// "<folder>/<application>.ini".
namespace Settings {
QString get(const QString &application, const QString &section, const QString &key);
void save(const QString &application, const QString &section, const QString &key, const QString &value);
QString folder();
void setFolder(const QString &folder); // tests and tools
} // namespace Settings

} // namespace orv
