#!/usr/bin/python3
"""Builds the Hebrew-letter face "Olva" from a Culmus font.

The letter boxes and the printed sheets write a Hebrew letter as one Latin
key character (a = alef ... t = tav). Olva is the Culmus face with its
character map changed so that each key character, lower and upper case,
draws the matching Hebrew letter. The glyph outlines are those of the source
font, untouched; only the character map and the names change.

Usage: make_olva.py SOURCE.ttf OUTPUT.ttf
"""

import os
import sys

try:
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("make_olva.py: the Python module fontTools is missing "
             "(Debian package python3-fonttools).")

# The 22 key characters in the order of their values 1..22 and the Hebrew
# letters they stand for. Final forms are never used: the key has none.
KEY = "abgdhvzceyklmnsipxqrwt"
HEBREW = [
    0x05D0,  # alef
    0x05D1,  # bet
    0x05D2,  # gimel
    0x05D3,  # dalet
    0x05D4,  # he
    0x05D5,  # vav
    0x05D6,  # zayin
    0x05D7,  # het
    0x05D8,  # tet
    0x05D9,  # yod
    0x05DB,  # kaf (0x05DA is final kaf)
    0x05DC,  # lamed
    0x05DE,  # mem (0x05DD is final mem)
    0x05E0,  # nun (0x05DF is final nun)
    0x05E1,  # samekh
    0x05E2,  # ayin
    0x05E4,  # pe (0x05E3 is final pe)
    0x05E6,  # tsadi (0x05E5 is final tsadi)
    0x05E7,  # qof
    0x05E8,  # resh
    0x05E9,  # shin
    0x05EA,  # tav
]

FAMILY = "Olva"


def rename(font):
    """Gives the face its own names so that it never passes for its source."""
    names = {1: FAMILY, 2: "Regular", 3: FAMILY + " Regular", 4: FAMILY,
             6: FAMILY, 16: FAMILY, 17: "Regular"}
    table = font["name"]
    # Drop the typographic names the source may carry, then write ours for
    # both the Macintosh and the Windows platforms.
    table.names = [n for n in table.names if n.nameID not in names]
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def remap(font):
    source = font.getBestCmap()
    glyphs = []
    for code in HEBREW:
        if code not in source:
            sys.exit("make_olva.py: the source font has no glyph for U+%04X." % code)
        glyphs.append(source[code])
    for sub in font["cmap"].tables:
        if not sub.isUnicode():
            continue
        for key, glyph in zip(KEY, glyphs):
            sub.cmap[ord(key)] = glyph
            sub.cmap[ord(key.upper())] = glyph


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    source, output = argv[1], argv[2]
    if not os.path.isfile(source):
        sys.exit("make_olva.py: the Culmus font %s is missing; install the "
                 "Debian package culmus." % source)
    font = TTFont(source)
    remap(font)
    rename(font)
    font["OS/2"].usWeightClass = 400
    # fsSelection: regular (bit 6), neither italic nor bold.
    font["OS/2"].fsSelection = (font["OS/2"].fsSelection & ~0b100001) | 0b1000000
    font["head"].macStyle = 0
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    tmp = output + ".tmp"
    font.save(tmp)
    os.replace(tmp, output)


if __name__ == "__main__":
    main(sys.argv)
