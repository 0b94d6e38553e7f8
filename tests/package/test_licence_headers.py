#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file the repository tracks names its licence in an SPDX line
near its top, so a file copied out of the tree still says under which terms
it may be used. Data (reference tables, fuzz inputs, the text table, images,
fonts) carries none."""
import pathlib
import subprocess
import sys

TAG = "SPDX-License-Identifier: GPL-3.0-or-later"
SOURCE_SUFFIXES = {".cpp", ".h", ".inc", ".py", ".sh", ".cmake", ".supp"}
DATA_PARTS = {"data", "seeds", "regressions"}

root = pathlib.Path(__file__).resolve().parents[2]
tracked = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True,
                         capture_output=True).stdout.decode().split("\0")
missing = []
checked = 0
for name in filter(None, tracked):
    path = root / name
    if DATA_PARTS & set(pathlib.PurePath(name).parts) or not path.is_file():
        continue
    head = path.read_bytes()[:600]
    is_script = head.startswith(b"#!")
    if not (path.suffix in SOURCE_SUFFIXES or path.name == "CMakeLists.txt" or is_script):
        continue
    checked += 1
    if TAG.encode() not in head:
        missing.append(name)

for name in missing:
    print(f"no licence line: {name}")
print(f"{checked} source files checked, {len(missing)} without the licence line")
sys.exit(1 if missing or checked == 0 else 0)
