#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The generated resources read back: the display font with fontTools, the
icon, the manifest, the Windows resource script and the desktop entry; and
the generators run again into a scratch directory to show that they
reproduce the committed bytes.

    /usr/bin/python3 test_generated_files.py --repo /path/to/repository
"""
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont

REPO = None
DEJAVU = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
PYTHON = "/usr/bin/python3"


def expected_code_points():
    points = set(range(0x20, 0x7F)) | {0x95} | set(range(0xA0, 0x100))
    points |= {0x178, 0x2C6, 0x2C7, 0x2C9, *range(0x2D8, 0x2DE), 0x37E, 0x42B, 0x490, 0x491,
               0x2018, 0x2019, 0x201C, 0x201D}
    return points


# The Latin codes of the Russian texts and the Cyrillic letters they show.
LATIN = "abcdefghijklmnoprstuvwxyzäóéèëöüßABCDEFGHIJKLMNOPRSTUVWXYZÄÓÉÈËÖÜ"
CYRILLIC = "абсдефгжийклмнопрзтушвхчцяьщъёэюыАБСДЕФГЖИЙКЛМНОПРЗТУШВХЧЦЯЬЩЪЁЭЮ"


def outline(font, glyph_name):
    pen = DecomposingRecordingPen(font.getGlyphSet())
    font.getGlyphSet()[glyph_name].draw(pen)
    return pen.value, font["hmtx"][glyph_name][0]


class DisplayFont(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.path = REPO / "resources" / "fonts" / "Kovrex7t.ttf"
        cls.font = TTFont(str(cls.path))
        cls.source = TTFont(str(DEJAVU))

    def test_tables(self):
        tags = set(self.font.keys()) - {"GlyphOrder"}
        self.assertEqual(tags, {"GSUB", "OS/2", "cmap", "cvt ", "fpgm", "gasp", "glyf", "head",
                                "hhea", "hmtx", "kern", "loca", "maxp", "name", "post", "prep"})
        self.assertEqual(self.path.read_bytes()[:4], b"\x00\x01\x00\x00")

    def test_name_records(self):
        records = {(r.platformID, r.platEncID, r.langID, r.nameID): r.toUnicode()
                   for r in self.font["name"].names}
        copyright_text = self.source["name"].getName(0, 3, 1, 0x409).toUnicode()
        self.assertEqual(records, {
            (3, 1, 0x409, 0): copyright_text,
            (3, 1, 0x409, 1): "Kovrex7t",
            (3, 1, 0x409, 2): "Regular",
            (3, 1, 0x409, 3): "Kovrex7t",
            (3, 1, 0x409, 4): "Kovrex7t",
            (3, 1, 0x409, 5): "Version 1.0",
            (3, 1, 0x407, 2): "Standard",
        })
        self.assertIn("Bitstream", copyright_text)

    def test_one_format_4_map_of_exactly_210_code_points(self):
        tables = self.font["cmap"].tables
        self.assertEqual([(t.platformID, t.platEncID, t.format) for t in tables], [(3, 1, 4)])
        self.assertEqual(set(tables[0].cmap), expected_code_points())
        self.assertEqual(len(tables[0].cmap), 210)

    def test_metrics_and_flags(self):
        head, os2, post = self.font["head"], self.font["OS/2"], self.font["post"]
        self.assertEqual(head.unitsPerEm, 2048)
        self.assertEqual(head.fontRevision, 1.0)
        self.assertEqual(head.macStyle, 0)
        self.assertEqual(head.indexToLocFormat, 0)
        self.assertEqual(head.created, head.modified)
        self.assertEqual(os2.version, 1)
        self.assertEqual((os2.usWeightClass, os2.usWidthClass, os2.fsType, os2.fsSelection),
                         (400, 5, 0, 0x0040))
        self.assertEqual((os2.usFirstCharIndex, os2.usLastCharIndex), (0x20, 0x201D))
        self.assertEqual(post.formatType, 3.0)
        self.assertEqual((post.italicAngle, post.isFixedPitch), (0, 0))
        # The source has the same em, so the hinting applies unchanged.
        self.assertEqual(self.source["head"].unitsPerEm, 2048)

    def test_latin_codes_show_the_cyrillic_letters(self):
        cmap, source_cmap = self.font.getBestCmap(), self.source.getBestCmap()
        for latin, cyrillic in zip(LATIN, CYRILLIC):
            with self.subTest(latin=latin):
                self.assertEqual(outline(self.font, cmap[ord(latin)]),
                                 outline(self.source, source_cmap[ord(cyrillic)]))
        for code in expected_code_points() - {ord(c) for c in LATIN} - {0x95}:
            with self.subTest(code=hex(code)):
                self.assertEqual(outline(self.font, cmap[code]),
                                 outline(self.source, source_cmap[code]))
        self.assertEqual(outline(self.font, cmap[0x95]), outline(self.source, source_cmap[0x2022]))

    def test_glyphs_are_only_what_the_map_and_the_alternate_need(self):
        cmap = self.font.getBestCmap()
        needed = {".notdef"} | set(cmap.values())
        glyf = self.font["glyf"]
        for name in list(needed):
            glyph = glyf[name]
            if glyph.isComposite():
                needed |= {c.glyphName for c in glyph.components}
        # The alternate's Ve is the glyph that W shows already.
        self.assertEqual(set(self.font.getGlyphOrder()) - needed, set())

    def test_contextual_alternate_b_before_sharp_s(self):
        gsub = self.font["GSUB"].table
        cmap = self.font.getBestCmap()
        b, sharp_s = cmap[ord("B")], cmap[ord("ß")]
        features = [f for f in gsub.FeatureList.FeatureRecord]
        self.assertEqual({f.FeatureTag for f in features}, {"calt"})
        scripts = {s.ScriptTag for s in gsub.ScriptList.ScriptRecord}
        self.assertTrue({"DFLT", "latn"} <= scripts)
        (index,) = {i for f in features for i in f.Feature.LookupListIndex}
        lookup = gsub.LookupList.Lookup[index]
        self.assertEqual(lookup.LookupType, 6)
        (rule,) = lookup.SubTable
        self.assertEqual(rule.Format, 3)
        self.assertEqual([c.glyphs for c in rule.InputCoverage], [[b]])
        self.assertEqual([c.glyphs for c in rule.LookAheadCoverage], [[sharp_s]])
        self.assertEqual(rule.BacktrackCoverage, [])
        (record,) = rule.SubstLookupRecord
        (single,) = gsub.LookupList.Lookup[record.LookupListIndex].SubTable
        ve = outline(self.source, self.source.getBestCmap()[ord("В")])
        self.assertEqual(list(single.mapping), [b])
        self.assertEqual(outline(self.font, single.mapping[b]), ve)
        self.assertEqual(single.mapping[b], cmap[ord("W")])

    def test_licence_beside_the_font(self):
        text = (REPO / "resources" / "fonts" / "LICENSE-DejaVu.txt").read_text(encoding="utf-8")
        self.assertIn("Bitstream Vera Fonts Copyright", text)
        self.assertIn("Arev Fonts Copyright", text)
        self.assertIn("DejaVu changes are in public domain", text)


class Regeneration(unittest.TestCase):
    def test_font_is_reproduced_byte_for_byte(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([PYTHON, str(REPO / "tools" / "font" / "make_font.py"), "--out", out],
                           check=True)
            for name in ("Kovrex7t.ttf", "LICENSE-DejaVu.txt"):
                with self.subTest(name=name):
                    self.assertEqual((pathlib.Path(out) / name).read_bytes(),
                                     (REPO / "resources" / "fonts" / name).read_bytes())

    def test_icon_is_reproduced_byte_for_byte(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([PYTHON, str(REPO / "tools" / "icon" / "make_icon.py"), "--out", out],
                           check=True)
            names = sorted(p.name for p in pathlib.Path(out).iterdir())
            self.assertEqual(names, sorted(
                ["rechtwinkliges-zuvazaz.png", "rechtwinkliges-zuvazaz.ico",
                 "rechtwinkliges-zuvazaz.svg"]
                + [f"rechtwinkliges-zuvazaz-{n}.png" for n in (16, 22, 24, 32, 48, 128, 256)]))
            for name in names:
                with self.subTest(name=name):
                    self.assertEqual((pathlib.Path(out) / name).read_bytes(),
                                     (REPO / "resources" / "icons" / name).read_bytes())

    def test_text_table_is_the_encoding_of_its_source(self):
        result = subprocess.run([PYTHON, str(REPO / "tools" / "texttable" / "make_texttable.py"),
                                 "--check"], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_fuzz_seeds_are_their_generators_output(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([PYTHON, str(REPO / "tools" / "fuzz" / "make_seeds.py"), "--out", out],
                           check=True)
            for folder in ("strtofloat", "floattostr", "figure"):
                made = pathlib.Path(out) / folder
                kept = REPO / "fuzz" / "seeds" / folder
                with self.subTest(folder=folder):
                    self.assertEqual(sorted(p.name for p in made.iterdir()),
                                     sorted(p.name for p in kept.iterdir()))
                    for p in made.iterdir():
                        self.assertEqual(p.read_bytes(), (kept / p.name).read_bytes(), p.name)

    def test_reference_layouts_are_their_generators_output(self):
        result = subprocess.run([PYTHON, str(REPO / "tools" / "figure" / "layout_reference.py")],
                                capture_output=True, check=True)
        self.assertEqual(result.stdout,
                         (REPO / "tests" / "figure" / "reference_layouts.inc").read_bytes())


def read_png(data):
    """(width, height, rows of RGBA tuples) of an unfiltered 8-bit RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type = header[:4]
    assert (depth, colour_type) == (8, 6)
    raw = zlib.decompress(idat)
    rows, stride = [], 1 + 4 * width
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0
        rows.append([tuple(line[1 + 4 * x:5 + 4 * x]) for x in range(width)])
    return width, height, rows


class Icon(unittest.TestCase):
    def setUp(self):
        icons = REPO / "resources" / "icons"
        self.ico = (icons / "rechtwinkliges-zuvazaz.ico").read_bytes()
        self.png = (icons / "rechtwinkliges-zuvazaz.png").read_bytes()

    def test_ico_is_one_64_pixel_image_with_palette_and_mask(self):
        reserved, kind, count = struct.unpack("<HHH", self.ico[:6])
        self.assertEqual((reserved, kind, count), (0, 1, 1))
        w, h, colours, _, planes, bits, size, offset = struct.unpack("<BBBBHHII", self.ico[6:22])
        self.assertEqual((w, h, colours, planes, bits), (64, 64, 0, 1, 8))
        self.assertEqual((size, offset), (5672, 22))
        self.assertEqual(len(self.ico), 22 + 5672)
        header = struct.unpack("<IiiHHIIiiII", self.ico[22:62])
        self.assertEqual(header[:5], (40, 64, 128, 1, 8))   # height counts image and mask

    def test_ico_pixels_and_mask_follow_the_png(self):
        width, height, rows = read_png(self.png)
        self.assertEqual((width, height), (64, 64))
        palette_at = 22 + 40
        palette = [tuple(self.ico[palette_at + 4 * i:palette_at + 4 * i + 3][::-1])
                   for i in range(256)]
        pixels_at = palette_at + 1024
        mask_at = pixels_at + 64 * 64
        for y in range(64):
            stored = 63 - y     # bottom-up
            for x in range(64):
                r, g, b, a = rows[y][x]
                transparent = bool(self.ico[mask_at + stored * 8 + x // 8] & (0x80 >> (x % 8)))
                self.assertEqual(transparent, a < 128, (x, y))
                if not transparent:
                    self.assertEqual(palette[self.ico[pixels_at + stored * 64 + x]], (r, g, b))

    def test_shows_the_figure_in_its_colours(self):
        _, _, rows = read_png(self.png)
        colours = {px[:3] for row in rows for px in row if px[3] == 255}
        for colour in [(255, 255, 0), (255, 0, 0), (0, 128, 0), (0, 0, 255), (0, 0, 0)]:
            self.assertIn(colour, colours)
        self.assertEqual(rows[0][0][3], 0)    # the corners are transparent
        self.assertEqual(rows[63][63][3], 0)


class DesktopIcons(unittest.TestCase):
    """The other sizes and the scalable drawing show the same figure."""
    SIZES = (16, 22, 24, 32, 48, 128, 256)

    @classmethod
    def setUpClass(cls):
        icons = REPO / "resources" / "icons"
        cls.svg = ET.parse(icons / "rechtwinkliges-zuvazaz.svg").getroot()
        cls.pngs = {n: read_png((icons / f"rechtwinkliges-zuvazaz-{n}.png").read_bytes())
                    for n in cls.SIZES}
        cls.pngs[64] = read_png((icons / "rechtwinkliges-zuvazaz.png").read_bytes())

    def polygons(self):
        """(colour, vertices) of the drawing's polygons, in a 64 x 64 frame."""
        ns = "{http://www.w3.org/2000/svg}"
        self.assertEqual(self.svg.get("viewBox"), "0 0 64 64")
        result = []
        for poly in self.svg.iter(ns + "polygon"):
            fill = poly.get("fill")
            colour = tuple(int(fill[i:i + 2], 16) for i in (1, 3, 5))
            points = [tuple(map(float, p.split(","))) for p in poly.get("points").split()]
            result.append((colour, points))
        return result

    def test_every_size_is_square_with_clear_corners(self):
        for n, (width, height, rows) in self.pngs.items():
            with self.subTest(size=n):
                self.assertEqual((width, height), (n, n))
                self.assertEqual(rows[0][0][3], 0)
                self.assertEqual(rows[n - 1][n - 1][3], 0)

    def test_drawing_and_images_agree_inside_every_shape(self):
        # Each polygon's centroid lies inside it and outside the later ones
        # (the triangle is drawn last, over the squares' inner corners); the
        # pixel there has the polygon's colour in every size from 32 up, and
        # in the smaller ones the nearest colour of the figure.
        polygons = self.polygons()
        self.assertEqual([c for c, _ in polygons],
                         [(0, 0, 255), (255, 0, 0), (0, 128, 0), (255, 255, 0)])
        for colour, points in polygons:
            cx = sum(x for x, _ in points) / len(points)
            cy = sum(y for _, y in points) / len(points)
            for n, (_, _, rows) in self.pngs.items():
                with self.subTest(colour=colour, size=n):
                    r, g, b, a = rows[int(cy * n / 64)][int(cx * n / 64)]
                    self.assertEqual(a, 255)
                    if n >= 32:
                        self.assertEqual((r, g, b), colour)
                    else:
                        nearest = min((sum((p - q) ** 2 for p, q in zip((r, g, b), c)), c)
                                      for c, _ in polygons)[1]
                        self.assertEqual(nearest, colour)


class WindowsResources(unittest.TestCase):
    NS = "{urn:schemas-microsoft-com:asm.v1}"

    def test_manifest_is_utf8_with_crlf_line_ends(self):
        data = (REPO / "resources" / "windows" / "app.manifest").read_bytes()
        text = data.decode("utf-8")
        self.assertTrue(text.endswith("\r\n"))
        self.assertEqual(text.count("\n"), text.count("\r\n"))
        self.assertEqual(text.count("\r"), text.count("\r\n"))
        self.assertTrue(text.startswith(
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'))

    def test_manifest_requests_common_controls_6(self):
        root = ET.parse(REPO / "resources" / "windows" / "app.manifest").getroot()
        ns = self.NS
        self.assertEqual(root.tag, ns + "assembly")
        self.assertEqual(root.get("manifestVersion"), "1.0")
        own = root.find(ns + "assemblyIdentity")
        # The program's own identity: its name and version (the build writes
        # the project's version and the architecture built for).
        project = re.search(r"^project\(\w+ VERSION ([0-9.]+)",
                            (REPO / "CMakeLists.txt").read_text(encoding="utf-8"), re.M).group(1)
        self.assertEqual((own.get("processorArchitecture"), own.get("version"), own.get("type")),
                         ("x86", project + ".0", "win32"))
        self.assertGreaterEqual(own.get("name").count("."), 1)
        self.assertEqual(root.find(ns + "description").text, "Rechtwinkliges Zuvazaz")
        dep = root.find(f"{ns}dependency/{ns}dependentAssembly/{ns}assemblyIdentity")
        self.assertEqual(dict(dep.attrib), {
            "type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
            "processorArchitecture": "x86", "publicKeyToken": "6595b64144ccf1df", "language": "*"})

    def test_resource_script_names_existing_files(self):
        rc_dir = REPO / "resources" / "windows"
        text = (rc_dir / "app.rc").read_text(encoding="ascii")
        statements = {}
        for line in text.splitlines():
            parts = line.split()
            if len(parts) == 3 and parts[2].startswith('"'):
                statements[(parts[0], parts[1])] = rc_dir / parts[2].strip('"')
        self.assertEqual(set(statements), {("MAINICON", "ICON"), ("KOVREX7T", "RT_RCDATA"), ("1", "24")})
        for path in statements.values():
            self.assertTrue(path.is_file(), path)
        self.assertNotIn("#include", text)   # RT_RCDATA must stay a type name


class DesktopEntry(unittest.TestCase):
    def test_entry(self):
        text = (REPO / "resources" / "linux" / "rechtwinkliges-zuvazaz.desktop").read_text(
            encoding="utf-8")
        lines = text.splitlines()
        self.assertEqual(lines[0], "[Desktop Entry]")
        keys = dict(line.split("=", 1) for line in lines[1:] if line and not line.startswith("#"))
        self.assertEqual(keys["Type"], "Application")
        self.assertEqual(keys["Name"], "Rechtwinkliges Zuvazaz")
        self.assertEqual(keys["Exec"], "rechtwinkliges-zuvazaz")
        self.assertEqual(keys["Icon"], "rechtwinkliges-zuvazaz")
        self.assertTrue(keys["Categories"].endswith(";"))


if __name__ == "__main__":
    args = sys.argv[1:]
    if len(args) < 2 or args[0] != "--repo":
        sys.exit(__doc__)
    REPO = pathlib.Path(args[1]).resolve()
    unittest.main(argv=[sys.argv[0]] + args[2:])
