#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the display font "Kovrex7t" from DejaVu Sans.

The Russian texts of the program are stored as Windows-1252 bytes, written
with Latin letters. Kovrex7t draws Cyrillic glyphs at those Latin code points,
so the stored texts read as Russian when shown in this font. The glyphs are
DejaVu Sans' own; this script only reassigns, subsets and renames them:

  * the character map has one subtable (Windows, Unicode BMP, format 4) with
    exactly the 210 code points of CODE_POINTS;
  * letters follow LETTERS below; every other code point keeps the glyph
    DejaVu Sans gives it (digits, punctuation, the remaining Latin-1 letters);
  * a contextual alternate (GSUB 'calt') draws B as Cyrillic Ve instead of Be
    when the next character is sharp s (the Cyrillic yeru), so that the stored
    "Bßcota" reads "Высота" while "Beta" keeps reading "Бета";
  * the hinting programs (fpgm, prep, cvt, glyph instructions), the gasp
    table and the old-style kern table of the source are kept for the
    retained glyphs; GPOS, GDEF, MATH and the source's GSUB are dropped.
    DejaVu Sans kerns no Cyrillic pair, so the Russian texts are spaced as
    the same words set in DejaVu Sans;
  * name table, OS/2, head and post get the values of the program's font.

Output is byte for byte reproducible for a given source font and fontTools
version: the timestamps are fixed and nothing depends on the clock or on
dictionary order.

    /usr/bin/python3 tools/font/make_font.py [--source DejaVuSans.ttf] [--out DIR]

writes DIR/Kovrex7t.ttf and DIR/LICENSE-DejaVu.txt (default DIR:
resources/fonts). Needs python3-fonttools and fonts-dejavu-core.
"""
import argparse
import io
import pathlib
import sys

from fontTools import subset
from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.misc.timeTools import timestampFromString
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable
from fontTools.ttLib.tables._n_a_m_e import NameRecord

REPO = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_SOURCE = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
DEFAULT_OUT = REPO / "resources" / "fonts"

FAMILY = "Kovrex7t"
UNITS_PER_EM = 2048
# Fixed creation and modification time, so regenerating gives the same bytes.
TIMESTAMP = timestampFromString("Mon Jan  1 00:00:00 2024")

WINDOWS, UNICODE_BMP = 3, 1
ENGLISH_US, GERMAN = 0x0409, 0x0407


def _code_points():
    points = list(range(0x20, 0x7F))           # printable ASCII
    points.append(0x95)
    points += range(0xA0, 0x100)               # Latin-1 supplement
    points += [0x178, 0x2C6, 0x2C7, 0x2C9]
    points += range(0x2D8, 0x2DE)
    points += [0x37E, 0x42B, 0x490, 0x491, 0x2018, 0x2019, 0x201C, 0x201D]
    return points


CODE_POINTS = _code_points()
assert len(CODE_POINTS) == 210

# Latin code point -> the Cyrillic letter whose glyph it shows. Read from the
# Russian texts as words: "Macvtab" is Масштаб, so v is ш; "Äsßk" is Язык, so
# Ä is Я and ß is ы. q stays Latin (it names the segment q).
LETTERS = {}
for latin, cyrillic in zip("abcdefghijklmnoprstuvwxyz", "абсдефгжийклмнопрзтушвхчц"):
    LETTERS[latin] = cyrillic
    LETTERS[latin.upper()] = cyrillic.upper()
for latin, cyrillic in zip("äóéèëöü", "яьщъёэю"):
    LETTERS[latin] = cyrillic
    LETTERS[latin.upper()] = cyrillic.upper()
LETTERS["ß"] = "ы"                              # no upper case in Windows-1252
LETTERS = {ord(k): ord(v) for k, v in LETTERS.items()}

# U+0095 is the C1 control that Windows-1252 fills with the bullet (byte 0x95).
BORROWED = {0x95: 0x2022}

# B before ß: Be becomes Ve.
CALT_INPUT, CALT_CONTEXT, CALT_OUTPUT = ord("Б"), ord("ы"), ord("В")


def source_glyph(cmap, code_point):
    """The source glyph shown at code_point in Kovrex7t."""
    wanted = LETTERS.get(code_point, BORROWED.get(code_point, code_point))
    if wanted not in cmap:
        raise SystemExit(f"source font has no glyph for U+{wanted:04X}")
    return cmap[wanted]


def build(source_path):
    font = TTFont(str(source_path), recalcTimestamp=False)
    if font["head"].unitsPerEm != UNITS_PER_EM:
        from fontTools.ttLib.scaleUpem import scale_upem
        scale_upem(font, UNITS_PER_EM)
    cmap = font.getBestCmap()
    license_text = font["name"].getName(13, WINDOWS, UNICODE_BMP, ENGLISH_US).toUnicode()
    copyright_text = font["name"].getName(0, WINDOWS, UNICODE_BMP, ENGLISH_US).toUnicode()
    source_version = font["name"].getName(5, WINDOWS, UNICODE_BMP, ENGLISH_US).toUnicode()

    mapping = {cp: source_glyph(cmap, cp) for cp in CODE_POINTS}
    calt = {name: cmap[cp] for name, cp in
            (("input", CALT_INPUT), ("context", CALT_CONTEXT), ("output", CALT_OUTPUT))}

    # Subset to the glyphs the map and the alternate need (composite glyphs
    # pull in their components). No layout features survive: the source's
    # substitutions and positionings are replaced by the one rule below.
    options = subset.Options()
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "MATH", "FFTM"]
    options.legacy_kern = True
    options.hinting = True
    options.notdef_outline = True
    options.glyph_names = True          # needed for the feature rule; post 3 drops them
    options.name_IDs = ["*"]
    options.recalc_timestamp = False
    options.prune_unicode_ranges = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted(set(mapping.values()) | set(calt.values())))
    subsetter.subset(font)

    table = CmapSubtable.newSubtable(4)
    table.platformID, table.platEncID, table.language = WINDOWS, UNICODE_BMP, 0
    table.cmap = mapping
    font["cmap"] = newTable("cmap")
    font["cmap"].tableVersion = 0
    font["cmap"].tables = [table]

    features = f"""
        languagesystem DFLT dflt;
        languagesystem cyrl dflt;
        languagesystem latn dflt;
        lookup VeBeforeYeru {{ sub {calt['input']} by {calt['output']}; }} VeBeforeYeru;
        feature calt {{ sub {calt['input']}' lookup VeBeforeYeru {calt['context']}; }} calt;
    """
    addOpenTypeFeaturesFromString(font, features, tables={"GSUB"})

    name = font["name"]
    name.names = []
    for name_id, lang, text in (
            (0, ENGLISH_US, copyright_text),
            (1, ENGLISH_US, FAMILY),
            (2, ENGLISH_US, "Regular"),
            (3, ENGLISH_US, FAMILY),
            (4, ENGLISH_US, FAMILY),
            (5, ENGLISH_US, "Version 1.0"),
            (2, GERMAN, "Standard")):
        record = NameRecord()
        record.nameID, record.platformID, record.platEncID, record.langID = (
            name_id, WINDOWS, UNICODE_BMP, lang)
        record.string = text
        name.names.append(record)
    name.names.sort()

    head = font["head"]
    head.fontRevision = 1.0
    head.created = head.modified = TIMESTAMP
    head.macStyle = 0

    os2 = font["OS/2"]
    os2.version = 1
    os2.usWeightClass = 400
    os2.usWidthClass = 5
    os2.fsType = 0
    os2.fsSelection = 0x0040
    os2.achVendID = "    "
    os2.usFirstCharIndex = min(CODE_POINTS)
    os2.usLastCharIndex = max(CODE_POINTS)
    os2.recalcUnicodeRanges(font)
    os2.ulCodePageRange1 = 1 << 0       # Latin 1
    os2.ulCodePageRange2 = 0

    post = font["post"]
    post.formatType = 3.0
    post.italicAngle = 0
    post.isFixedPitch = 0
    for attr in ("glyphOrder", "extraNames", "mapping"):
        if hasattr(post, attr):
            delattr(post, attr)

    out = io.BytesIO()
    font.save(out, reorderTables=True)
    return out.getvalue(), license_text, source_version


LICENSE_HEADER = """\
Kovrex7t.ttf is made from DejaVu Sans ({version}) by tools/font/make_font.py:
its glyphs are reassigned to other code points, subset and renamed. The
licence of DejaVu Sans, as carried in that font's name table, follows.

"""


def main(argv):
    parser = argparse.ArgumentParser(description="Builds Kovrex7t.ttf from DejaVu Sans.")
    parser.add_argument("--source", type=pathlib.Path, default=DEFAULT_SOURCE)
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    args = parser.parse_args(argv[1:])
    data, license_text, version = build(args.source)
    args.out.mkdir(parents=True, exist_ok=True)
    (args.out / "Kovrex7t.ttf").write_bytes(data)
    text = LICENSE_HEADER.format(version=version) + license_text.rstrip() + "\n"
    (args.out / "LICENSE-DejaVu.txt").write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
