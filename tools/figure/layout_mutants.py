#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each coordinate formula of the figure against its shortcut, by mutation.

Puts one shortcut at a time into src/figure/figure_layout.cpp (a letter from
its vertex, a point from a rounded offset, a regrouped sum), builds and runs
figure_tests, prints which tests fail ("killed") or that none does
("SURVIVES"), and restores the file. The reference layouts must kill every
shortcut that changes a result for some legs and scale.

    /usr/bin/python3 tools/figure/layout_mutants.py build [NAME-PART...]
"""
import pathlib
import re
import subprocess
import sys

top = pathlib.Path(__file__).resolve().parents[2]
src = top / "src/figure/figure_layout.cpp"
build = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else top / "build"
# name: (the formula as the code has it, the shortcut)
M = {
 'B = xB + 5': ('return {R((o.x0 + s * c) + 5), o.y0};', 'return {Wrap32(std::int64_t{R(o.x0 + s * c)} + 5), o.y0};'),
 'C.x = xF - 5': ('at.X = R((o.x0 + s * q) - 5);', 'at.X = Wrap32(std::int64_t{R(o.x0 + s * q)} - 5);'),
 'C.y = yC - 36': ('at.Y = R((o.y0 - s * h) - 36);', 'at.Y = Wrap32(std::int64_t{R(o.y0 - s * h)} - 36);'),
 'squareA[2].x = x0 + (c + h)s - ps': ('pts[2].X = R(o.x0 + ((c + h) - p) * s);', 'pts[2].X = R(o.x0 + (c + h) * s - p * s);'),
 'squareA[2].x = x0 + cs + hs - ps': ('pts[2].X = R(o.x0 + ((c + h) - p) * s);', 'pts[2].X = R(o.x0 + c * s + h * s - p * s);'),
 'squareA[2].x = x0 + (c + (h - p))s': ('pts[2].X = R(o.x0 + ((c + h) - p) * s);', 'pts[2].X = R(o.x0 + (c + (h - p)) * s);'),
 'squareA[2].x = x0 + ((c - p) + h)s': ('pts[2].X = R(o.x0 + ((c + h) - p) * s);', 'pts[2].X = R(o.x0 + ((c - p) + h) * s);'),
 'squareA[2].y = y0 - ps - hs': ('pts[2].Y = R(o.y0 - (p + h) * s);', 'pts[2].Y = R(o.y0 - s * p - s * h);'),
 'squareA[1].y = y0 - R(sp)': ('pts[1].Y = R(o.y0 - s * p);', 'pts[1].Y = Wrap32(std::int64_t{o.y0} - R(s * p));'),
 'squareA[1].x = x0 + cs + hs': ('pts[1].X = R(o.x0 + (c + h) * s);', 'pts[1].X = R(o.x0 + c * s + h * s);'),
 'squareB[1].x = x0 + qs - hs': ('pts[1].X = R(o.x0 + (q - h) * s);', 'pts[1].X = R(o.x0 + q * s - h * s);'),
 'squareB[1].y = y0 - qs - hs': ('pts[1].Y = R(o.y0 - (q + h) * s);', 'pts[1].Y = R(o.y0 - q * s - h * s);'),
 'yC = y0 - R(sh)': ('o.yC = R(o.y0 - s * h);', 'o.yC = Wrap32(std::int64_t{o.y0} - R(s * h));'),
 'squareB[2].x = x0 - R(sh)': ('pts[2].X = R(o.x0 - s * h);', 'pts[2].X = Wrap32(std::int64_t{o.x0} - R(s * h));'),
 'squareB[2].y = y0 - R(sq)': ('pts[2].Y = R(o.y0 - s * q);', 'pts[2].Y = Wrap32(std::int64_t{o.y0} - R(s * q));'),
 'arc top = y0 - R((c/2)s)': ('arc.topLeft = {o.x0, R(o.y0 - (c / 2) * s)};', 'arc.topLeft = {o.x0, Wrap32(std::int64_t{o.y0} - R((c / 2) * s))};'),
 'arc bottom = y0 + R((c/2)s)': ('arc.bottomRight = {o.xB, R(o.y0 + (c / 2) * s)};', 'arc.bottomRight = {o.xB, Wrap32(std::int64_t{o.y0} + R((c / 2) * s))};'),
 'xF = x0 + R(sq)': ('o.xF = R(o.x0 + s * q);', 'o.xF = Wrap32(std::int64_t{o.x0} + R(s * q));'),
 'xB = x0 + R(sc)': ('o.xB = R(o.x0 + s * c);', 'o.xB = Wrap32(std::int64_t{o.x0} + R(s * c));'),
 'yD = y0 + R(sc)': ('o.yD = R(o.y0 + s * c);', 'o.yD = Wrap32(std::int64_t{o.y0} + R(s * c));'),
}
orig = src.read_text()
only = sys.argv[2:]
try:
    for name, (old, new) in M.items():
        if only and not any(o in name for o in only):
            continue
        assert orig.count(old) == 1, name
        src.write_text(orig.replace(old, new))
        b = subprocess.run(['cmake', '--build', str(build), '-j4', '--target', 'figure_tests'], capture_output=True, text=True)
        if b.returncode != 0:
            print(name, 'BUILD FAILED', b.stdout[-2000:]); continue
        r = subprocess.run([str(build / 'tests/figure/figure_tests'), '--gtest_brief=1'], capture_output=True, text=True)
        failed = sorted(set(re.findall(r'^\[  FAILED  \] (\S+)', r.stdout, re.M)))
        rows = sorted({f.split('/')[-1] for f in failed if '/' in f})
        print(f'{name}: {"SURVIVES" if not failed else "killed by " + ", ".join(rows or failed)}', flush=True)
finally:
    src.write_text(orig)
    subprocess.run(['cmake', '--build', str(build), '-j4', '--target', 'figure_tests'], capture_output=True)
