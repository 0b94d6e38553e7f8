#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""docs/architecture.md's table "The targets and what each links" against the
build: every target the build defines (but the test programs and the
fuzzers, and the resource objects Qt makes) has its row, every row names a
target of the build, its kind is the target's type, and its links are the
target's direct links as the CMake files give them (rz_warnings, which every
target links, aside). The build writes its targets at the end of the
configuration (cmake/TargetLinks.cmake).

    /usr/bin/python3 test_architecture_targets.py BUILD/target_links.tsv docs/architecture.md
"""
import pathlib
import re
import sys

HEADING = "## The targets and what each links"

# The kind column's first word, by the target's type.
KINDS = {
    "interface": "INTERFACE_LIBRARY",
    "static": "STATIC_LIBRARY",
    "object": "OBJECT_LIBRARY",
    "module": "MODULE_LIBRARY",
    "executable": "EXECUTABLE",
    "tool": "EXECUTABLE",
    "benchmark": "EXECUTABLE",
}


def link_name(item):
    """A link as the table writes it: a library file by its name (gmp for
    /usr/lib/.../libgmp.so)."""
    m = re.fullmatch(r".*/lib([\w+-]+?)\.(so|a)(\.[\d.]+)?", item)
    return m.group(1) if m else item


def build_targets(tsv):
    targets = {}
    for line in pathlib.Path(tsv).read_text(encoding="utf-8").splitlines():
        if not line:
            continue
        name, kind, folder, links = (line.split("\t") + ["", "", ""])[:4]
        # Links made from another folder carry CMake's markers ("::@(...)",
        # "::@") around them.
        items = [link_name(i) for i in links.split(";") if i and not i.startswith("::@")]
        targets[name] = {"type": kind, "folder": folder,
                         "links": {i for i in items if i != "rz_warnings"}}
    return targets


def documented(tsv_targets, doc):
    """The table's rows: {target: (kind word, links)}; problems of form."""
    text = pathlib.Path(doc).read_text(encoding="utf-8")
    if HEADING not in text:
        return {}, [f"{doc}: no section '{HEADING}'"]
    section = text.split(HEADING, 1)[1].split("\n## ", 1)[0]
    rows, problems = {}, []
    for line in section.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if not line.startswith("|") or len(cells) < 3 or cells[0] in ("target", "") or set(cells[0]) <= set("-:"):
            continue
        names = re.findall(r"`([^`]+)`", cells[0])
        if len(names) != 1:
            problems.append(f"row '{cells[0]}': one target in backticks per row")
            continue
        kind = cells[1].split()[0].strip("(),;") if cells[1] else ""
        links = set() if cells[2] in ("—", "-", "") else {
            c.strip().strip("`") for c in cells[2].split(",")}
        if names[0] in rows:
            problems.append(f"`{names[0]}` has two rows")
        rows[names[0]] = (kind, links)
    return rows, problems


def needs_row(name, target):
    if re.fullmatch(r".*_resources_\d+", name):
        return False  # the object files of qt_add_resources
    if target["type"] == "EXECUTABLE" and target["folder"].split("/")[0] in ("tests", "fuzz"):
        return False  # a test program or a fuzzer: the test folders say what it tests
    return True


def differences(tsv, doc):
    targets = build_targets(tsv)
    rows, problems = documented(targets, doc)
    for name, target in sorted(targets.items()):
        if name not in rows and needs_row(name, target):
            problems.append(f"`{name}` ({target['folder']}) is a target of the build without a row in the table")
    for name, (kind, links) in sorted(rows.items()):
        target = targets.get(name)
        if target is None:
            problems.append(f"`{name}` has a row but is no target of this build")
            continue
        if KINDS.get(kind) != target["type"]:
            problems.append(f"`{name}`: the table says '{kind}', the build has a {target['type']}")
        if links != target["links"]:
            missing = sorted(target["links"] - links)
            extra = sorted(links - target["links"])
            said = []
            if missing:
                said.append("links " + ", ".join(missing) + " that the table leaves out")
            if extra:
                said.append("does not link " + ", ".join(extra) + " that the table names")
            problems.append(f"`{name}` " + "; ".join(said))
    return problems


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    problems = differences(sys.argv[1], sys.argv[2])
    for p in problems:
        print(f"{sys.argv[2]}: {p}", file=sys.stderr)
    if problems:
        print(f"{len(problems)} difference(s) between the table of targets and the build", file=sys.stderr)
        return 1
    print("the table of targets is the build's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
