#pragma once

#include <QByteArray>
#include <QStringView>

namespace orv::interpretation {

// The text in the Windows-1252 code page, in which the interpretation
// documents are written; a character the code page lacks becomes "?".
QByteArray toWindows1252(QStringView text);
// Whether every character of the text exists in that code page.
bool fitsWindows1252(QStringView text);

} // namespace orv::interpretation
