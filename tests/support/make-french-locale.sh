#!/bin/sh
# Makes the C library's French locale fr_FR.UTF-8 with localedef into a folder
# of the build, for LOCPATH to point at: the tests run as on a French desktop
# without a locale installed for the whole system. Where it cannot be made,
# fails and says why.
#   make-french-locale.sh FOLDER
set -eu
folder=$1
[ -d "$folder/fr_FR.UTF-8" ] && exit 0
fail() {
  echo "cannot make the French locale fr_FR.UTF-8 in $folder: $*" >&2
  exit 1
}
command -v localedef >/dev/null || fail "localedef is missing (Debian package libc-bin)"
for source in /usr/share/i18n/locales/fr_FR /usr/share/i18n/charmaps/UTF-8.gz; do
  [ -e "$source" ] || fail "$source is missing (Debian package locales)"
done
mkdir -p "$folder" || fail "cannot create the folder"
# Made aside and moved into place once whole.
aside=$(mktemp -d "$folder/.fr_FR.XXXXXX") || fail "cannot create a folder in it"
trap 'rm -rf "$aside"' EXIT
localedef -i fr_FR -f UTF-8 "$aside/fr_FR.UTF-8" || fail "localedef failed"
# Another run may have put its own in place meanwhile.
mv -T "$aside/fr_FR.UTF-8" "$folder/fr_FR.UTF-8" 2>/dev/null || [ -d "$folder/fr_FR.UTF-8" ] || fail "cannot move it into place"
