#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built Debian package, read back and unpacked into a temporary
directory (never installed): its control fields, its file list with owners,
modes and time stamps, the program (stripped, no RUNPATH), the manual page,
changelog and copyright file, the desktop entry and AppStream metainfo
through their validators, lintian, the unpacked program's command line
(--version, --help, an export) without a display, and the unpacked program
started on a virtual display (run_unpacked.sh).

    /usr/bin/python3 tests/package/check_package.py PACKAGE.deb [--shots DIR] [--arch ARCH]

ARCH is the package's expected architecture (default: the machine's own). A
package for another processor (arm64, from scripts/package.sh --arch arm64)
has its command line run under qemu-user; its start on a virtual display is
then skipped, since the window's checks start further programs around it.

When SOURCE_DATE_EPOCH is set, every member of the package must carry that
time. Screenshots of the unpacked program go to DIR (default: a temporary
directory that is removed).
"""
import gzip
import io
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest
import xml.etree.ElementTree as ET

REPO = pathlib.Path(__file__).resolve().parents[2]
HERE = pathlib.Path(__file__).resolve().parent
DEB = None
SHOTS = None
ARCH = None
# How a program of a foreign architecture is started here.
EMULATORS = {"arm64": ["qemu-aarch64-static"]}

NAME = "rechtwinkliges-zuvazaz"
APPSTREAM_ID = "org.example.RechtwinkligesZuvazaz"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "support"))
from language_codes import language_codes  # noqa: E402

LANGUAGES = language_codes()
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# Debian's multiarch folder of each architecture the package is built for.
TRIPLETS = {"amd64": "x86_64-linux-gnu", "arm64": "aarch64-linux-gnu"}


def print_module():
    """The printing module's path in the package, of the package's architecture."""
    return f"usr/lib/{TRIPLETS[ARCH]}/{NAME}/{NAME}-print.so"


def run(*command, **kwargs):
    kwargs.setdefault("text", True)
    return subprocess.run(command, capture_output=True, **kwargs)


def project_version():
    text = (REPO / "CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r"project\(\w+\s+VERSION\s+([0-9.]+)", text)
    return match.group(1)


def expected_files():
    files = {
        f"usr/bin/{NAME}",
        print_module(),
        f"usr/share/applications/{NAME}.desktop",
        f"usr/share/metainfo/{APPSTREAM_ID}.metainfo.xml",
        f"usr/share/man/man1/{NAME}.1.gz",
        f"usr/share/doc/{NAME}/copyright",
        f"usr/share/doc/{NAME}/changelog.gz",
        f"usr/share/icons/hicolor/scalable/apps/{NAME}.svg",
    }
    files |= {f"usr/share/icons/hicolor/{n}x{n}/apps/{NAME}.png" for n in ICON_SIZES}
    return files


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR"
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


class Package(unittest.TestCase):
    """What the package holds, read without unpacking it."""

    @classmethod
    def setUpClass(cls):
        cls.fields = {}
        key = None
        for line in run("dpkg-deb", "-f", str(DEB), check=True).stdout.splitlines():
            if line.startswith(" "):
                cls.fields[key] += "\n" + line
            else:
                key, _, value = line.partition(":")
                cls.fields[key] = value.strip()
        tar = run("dpkg-deb", "--fsys-tarfile", str(DEB), check=True, text=False).stdout
        with tarfile.open(fileobj=io.BytesIO(tar)) as archive:
            cls.members = archive.getmembers()

    def test_control_fields(self):
        f = self.fields
        arch = ARCH
        self.assertEqual(f["Package"], NAME)
        self.assertEqual(f["Version"], project_version())
        self.assertEqual(f["Architecture"], arch)
        self.assertEqual(f["Section"], "education")
        self.assertEqual(f["Priority"], "optional")
        self.assertRegex(f["Maintainer"], r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+>$")
        self.assertNotIn("Homepage", f)
        self.assertEqual(DEB.name, f"{NAME}_{project_version()}_{arch}.deb")

    def test_description_is_a_synopsis_and_paragraphs(self):
        synopsis, *body = self.fields["Description"].split("\n")
        self.assertEqual(synopsis, "right triangle for geometry lessons")
        self.assertGreater(len(body), 5)
        for line in body:
            self.assertTrue(line.startswith(" ") and len(line) <= 80, repr(line))
            self.assertNotEqual(line.strip(), "")       # a blank line is " ."

    def test_dependencies_come_from_the_program(self):
        # dpkg-shlibdeps names the libraries the program links, with versions.
        depends = [d.strip() for d in self.fields["Depends"].split(",")]
        names = {d.split()[0] for d in depends}
        # Qt Print Support through the printing module, which the program
        # loads at the first print.
        for lib in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                    "libqt6printsupport6"):
            self.assertIn(lib, names)
        self.assertTrue(any(d.startswith("libqt6widgets6 (>= ") for d in depends), depends)
        # Qt's translations are read at run time, so no library names them.
        self.assertIn("qt6-translations-l10n", names)

    def test_file_list(self):
        files = {m.name.removeprefix("./") for m in self.members if m.isfile()}
        self.assertEqual(files, expected_files())
        others = [m.name for m in self.members if not (m.isfile() or m.isdir())]
        self.assertEqual(others, [])

    def test_owners_and_modes(self):
        for m in self.members:
            with self.subTest(member=m.name):
                self.assertEqual((m.uid, m.gid, m.uname, m.gname), (0, 0, "root", "root"))
                executable = m.isdir() or m.name == f"./usr/bin/{NAME}"
                self.assertEqual(m.mode & 0o7777, 0o755 if executable else 0o644)

    def test_time_stamps_are_the_source_date(self):
        epoch = os.environ.get("SOURCE_DATE_EPOCH")
        if epoch is None:
            self.skipTest("SOURCE_DATE_EPOCH is not set")
        self.assertEqual({m.mtime for m in self.members}, {int(epoch)})

    def test_installed_size(self):
        # In KiB, counted on disk: at least the files' bytes, at most a 4 KiB
        # block more for every member.
        total = sum(m.size for m in self.members if m.isfile())
        size_kib = int(self.fields["Installed-Size"])
        self.assertGreaterEqual(size_kib * 1024, total)
        self.assertLessEqual(size_kib * 1024, total + 4096 * len(self.members))


class Unpacked(unittest.TestCase):
    """The package unpacked with dpkg-deb -x into a temporary directory."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.root = pathlib.Path(cls.tmp.name)
        run("dpkg-deb", "-x", str(DEB), str(cls.root), check=True)
        cls.program = cls.root / "usr" / "bin" / NAME
        cls.doc = cls.root / "usr" / "share" / "doc" / NAME
        host = run("dpkg", "--print-architecture", check=True).stdout.strip()
        cls.start = [] if ARCH == host else EMULATORS[ARCH]

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_program_is_stripped_without_runpath(self):
        kind = run("file", "-b", str(self.program), check=True).stdout
        self.assertIn("ELF", kind)
        self.assertIn(", stripped", kind)
        dynamic = run("readelf", "-d", str(self.program), check=True).stdout
        self.assertIn("(NEEDED)", dynamic)
        self.assertNotIn("RUNPATH", dynamic)
        self.assertNotIn("RPATH", dynamic)
        sections = run("readelf", "-S", "-W", str(self.program), check=True).stdout
        self.assertNotIn(".comment", sections)
        self.assertNotIn(".symtab", sections)

    def test_printing_module_beside_the_program_not_linked_by_it(self):
        # The program starts without Qt Print Support; the module, found
        # from the program's folder (../lib/<arch>/<name>), brings it.
        program = run("readelf", "-d", str(self.program), check=True).stdout
        self.assertNotIn("libQt6PrintSupport", program)
        module = self.program.parent / ".." / "lib" / TRIPLETS[ARCH] / NAME / f"{NAME}-print.so"
        self.assertTrue(module.is_file())
        dynamic = run("readelf", "-d", str(module), check=True).stdout
        self.assertIn("Shared library: [libQt6PrintSupport.so.6]", dynamic)
        self.assertNotIn("RUNPATH", dynamic)
        self.assertNotIn("RPATH", dynamic)
        self.assertIn(", stripped", run("file", "-b", str(module), check=True).stdout)
        symbols = run("readelf", "--dyn-syms", "-W", str(module), check=True).stdout
        self.assertIn(" rz_print_with_dialog", symbols)

    def test_program_is_hardened(self):
        # Position independent, stack protector, checked C library
        # functions, read-only relocations, binding at start. Not the x86
        # control-flow marks: Debian 12's C start files (crt1.o, crti.o) carry
        # none, so no program linked there can have them.
        result = run("hardening-check", "--nocfprotection", str(self.program))
        report = result.stdout
        print("\nhardening-check:\n" + report, file=sys.stderr)
        self.assertEqual(result.returncode, 0, report)
        for line in ("Position Independent Executable: yes", "Stack protected: yes",
                     "Fortify Source functions: yes", "Read-only relocations: yes",
                     "Immediate binding: yes"):
            self.assertIn(line, report)

    def gzip_member(self, path):
        data = path.read_bytes()
        # Debian's form (gzip -9n): no file name, no time stamp.
        self.assertEqual(data[:3], b"\x1f\x8b\x08")
        self.assertEqual(data[3] & 0x08, 0, "a file name is stored")
        self.assertEqual(data[4:8], b"\0\0\0\0", "a time stamp is stored")
        return gzip.decompress(data)

    def test_manual_page(self):
        page = self.root / "usr/share/man/man1" / f"{NAME}.1.gz"
        text = self.gzip_member(page)
        self.assertEqual(text, (REPO / "resources/linux" / f"{NAME}.1").read_bytes())
        env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
        checked = run("man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", str(page),
                      env=env)
        self.assertEqual((checked.returncode, checked.stderr), (0, ""))
        shown = run("man", "-l", str(page), env=env, check=True).stdout
        for option in ("--export", "--leg-a", "--leg-b", "--scale", "--leg-theorem", "--size",
                       "--help", "--version"):
            self.assertIn(option, shown)
        whatis = run("lexgrog", str(page)).stdout
        self.assertIn(f'"{NAME} - ', whatis)

    def test_changelog_names_this_version(self):
        text = self.gzip_member(self.doc / "changelog.gz").decode("utf-8")
        self.assertTrue(text.startswith(f"{NAME} ({project_version()}) "), text)
        self.assertRegex(text, r"\n -- [^<>]+ <[^<>]+>  \w{3}, \d\d \w{3} \d{4} [\d:]{8} \+0000\n$")

    def test_copyright_is_machine_readable_with_the_font_licence(self):
        text = (self.doc / "copyright").read_text(encoding="utf-8")
        paragraphs = [p for p in text.split("\n\n") if p.strip()]
        self.assertTrue(paragraphs[0].startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        files, licences = {}, {}
        for p in paragraphs[1:]:
            first, _, rest = p.partition("\n")
            key, _, value = first.partition(": ")
            if key == "Files":
                licence = re.search(r"^License: (.+)$", p, re.M).group(1)
                files[value] = licence
            elif key == "License":
                # Continuation lines lose their one leading blank; " ." is an empty line.
                lines = [line[1:] for line in rest.split("\n")]
                licences[value] = "\n".join("" if line == "." else line for line in lines)
        self.assertEqual(files["*"], "GPL-3+")
        self.assertEqual(files["resources/fonts/Kovrex7t.ttf"], "Bitstream-Vera and Arev")
        for pattern in files:
            self.assertTrue(list(REPO.glob(pattern)), f"Files: {pattern} names nothing")
        for name in {n for v in files.values() for n in v.split(" and ")}:
            self.assertIn(name, licences)
        self.assertIn("/usr/share/common-licenses/GPL-3", licences["GPL-3+"])
        # The font's licence texts, word for word as the file beside the font has them.
        source = (REPO / "resources/fonts/LICENSE-DejaVu.txt").read_text(encoding="utf-8")
        for name, heading in (("Bitstream-Vera", "Bitstream Vera Fonts Copyright"),
                              ("Arev", "Arev Fonts Copyright")):
            with self.subTest(licence=name):
                self.assertIn(heading + "\n------------------------------\n\n"
                              + licences[name] + "\n", source)
                self.assertGreater(len(licences[name]), 1500)

    def test_desktop_entry_validates(self):
        entry = self.root / "usr/share/applications" / f"{NAME}.desktop"
        result = run("desktop-file-validate", str(entry))
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        keys = dict(line.split("=", 1) for line in entry.read_text(encoding="utf-8").splitlines()
                    if "=" in line)
        self.assertTrue((self.root / "usr/bin" / keys["Exec"]).is_file())
        self.assertEqual(keys["Icon"], NAME)

    def test_icons_in_every_size(self):
        hicolor = self.root / "usr/share/icons/hicolor"
        for n in ICON_SIZES:
            with self.subTest(size=n):
                data = (hicolor / f"{n}x{n}/apps/{NAME}.png").read_bytes()
                self.assertEqual(png_size(data), (n, n))
        svg = ET.parse(hicolor / "scalable/apps" / f"{NAME}.svg").getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")
        self.assertEqual(svg.get("viewBox"), "0 0 64 64")

    def test_metainfo_validates_and_names_what_the_package_holds(self):
        path = self.root / "usr/share/metainfo" / f"{APPSTREAM_ID}.metainfo.xml"
        result = run("appstreamcli", "validate", "--no-net", "--no-color", str(path))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        root = ET.parse(path).getroot()
        self.assertEqual(root.findtext("id"), APPSTREAM_ID)
        launchable = root.find("launchable")
        self.assertEqual(launchable.get("type"), "desktop-id")
        self.assertTrue((self.root / "usr/share/applications" / launchable.text).is_file())
        self.assertTrue((self.root / "usr/bin" / root.findtext("provides/binary")).is_file())
        self.assertEqual(root.find("releases/release").get("version"), project_version())
        self.assertIsNotNone(root.find("content_rating[@type='oars-1.1']"))
        self.assertEqual([c.text for c in root.findall("categories/category")],
                         ["Education", "Math"])

    def test_lintian_finds_no_error_and_no_warning(self):
        result = run("lintian", "--display-info", "--pedantic", str(DEB))
        tags = [line for line in result.stdout.splitlines() if re.match(r"^[A-Z]: ", line)]
        print("\nlintian:\n  " + "\n  ".join(tags or ["(nothing)"]), file=sys.stderr)
        self.assertEqual([t for t in tags if t[0] in "EW"], [])
        self.assertNotIn("E:", result.stderr)

    def test_command_line_without_a_display(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(LC_ALL="C.UTF-8")
        version = run(*self.start, str(self.program), "--version", env=env)
        self.assertEqual((version.returncode, version.stdout, version.stderr),
                         (0, f"{NAME} {project_version()}\n", ""))
        shown = run(*self.start, str(self.program), "--help", env=env)
        self.assertEqual((shown.returncode, shown.stderr), (0, ""))
        # The help and the manual page name the same options.
        page = (self.root / "usr/share/man/man1" / f"{NAME}.1.gz").read_bytes()
        man_options = set(re.findall(r"\n\.BI? (--[a-z-]+)",
                                     gzip.decompress(page).decode("utf-8").replace("\\-", "-")))
        self.assertEqual(set(re.findall(r"^  (--[a-z-]+)", shown.stdout, re.M)), man_options)
        # The offscreen platform the export needs comes with the dependencies.
        with tempfile.TemporaryDirectory() as out:
            figure = pathlib.Path(out) / "figure.png"
            made = run(*self.start, str(self.program), "--export", str(figure), "--size", "200x150",
                       env=env)
            self.assertEqual((made.returncode, made.stderr), (0, ""))
            self.assertEqual(png_size(figure.read_bytes()), (200, 150))
            wrong = run(*self.start, str(self.program), "--export", str(figure) + "2.png",
                        "--scale", "3", env=env)
            self.assertEqual(wrong.returncode, 2)
            self.assertEqual(len(wrong.stderr.splitlines()), 1, wrong.stderr)
            self.assertFalse(pathlib.Path(str(figure) + "2.png").exists())

    def test_unpacked_program_on_a_virtual_display(self):
        if self.start:
            self.skipTest(f"the program is built for {ARCH}: it runs here only under qemu-user, "
                          "and the window's check starts it directly")
        shots = SHOTS or self.root / "screenshots"
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        result = run(str(HERE / "run_unpacked.sh"), str(self.program), str(shots), env=env)
        print("\n" + result.stdout + result.stderr, file=sys.stderr)
        self.assertEqual(result.returncode, 0)


if __name__ == "__main__":
    args = sys.argv[1:]
    if "--shots" in args:
        i = args.index("--shots")
        SHOTS = pathlib.Path(args[i + 1]).resolve()
        del args[i:i + 2]
    ARCH = run("dpkg", "--print-architecture", check=True).stdout.strip()
    if "--arch" in args:
        i = args.index("--arch")
        ARCH = args[i + 1]
        del args[i:i + 2]
    if not args or not args[0].endswith(".deb"):
        sys.exit(__doc__)
    DEB = pathlib.Path(args[0]).resolve()
    unittest.main(argv=[sys.argv[0], "-v"] + args[1:])
