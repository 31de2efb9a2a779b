#pragma once

#include <QString>
#include <QStringList>

namespace orv::polices {

struct InstallResult {
    bool ok = false;
    QStringList installed; // the font files now in the target folder
    QString error;         // French, for the user, when !ok
};

// Copies every TrueType font of `fontsFrom` into `fontsTo` (created when
// missing, existing copies replaced), refreshes the font cache when asked,
// then records that the fonts are in place (setting `polices` = "1",
// application `Mirasole`, section `util`). On any failure the setting is left
// as it was, so the program asks for the installer again next time.
InstallResult installFonts(const QString &fontsFrom, const QString &fontsTo, bool refreshCache);

// Where the fonts of the current user go: fontconfig reads this folder.
QString userFontFolder();

} // namespace orv::polices
