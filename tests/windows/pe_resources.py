#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads resources out of a Windows program file (PE32 or PE32+), by the
file format alone, for the Windows edition's tests:

    pe_resources.py version <program.exe>    the version resource's strings,
                                             one "Key=Value" a line, then
                                             "FileVersion#=a.b.c.d" of its
                                             fixed part
    pe_resources.py manifest <program.exe>   the manifest (type 24), as stored
"""
import struct
import sys

RT_VERSION = 16
RT_MANIFEST = 24


class Program:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        d = self.data
        if d[:2] != b"MZ":
            raise ValueError("not a Windows program file")
        pe = struct.unpack_from("<I", d, 0x3C)[0]
        if d[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE header")
        sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", d, pe + 4)[1:]
        optional = pe + 24
        magic = struct.unpack_from("<H", d, optional)[0]
        directories = optional + (112 if magic == 0x20B else 96)
        self.resource_rva, _ = struct.unpack_from("<II", d, directories + 2 * 8)
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            size, rva, raw_size, raw = struct.unpack_from("<IIII", d, table + 40 * i + 8)
            self.sections.append((rva, max(size, raw_size), raw))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"address {rva:#x} in no section")

    def resources(self, wanted_type):
        """The data of every resource of the type, in the directory's order."""
        base = self.offset(self.resource_rva)

        def entries(at):
            named, numbered = struct.unpack_from("<HH", self.data, base + at + 12)
            for i in range(named + numbered):
                ident, target = struct.unpack_from("<II", self.data, base + at + 16 + 8 * i)
                yield ident, target

        found = []
        for kind, names in entries(0):
            if kind != wanted_type or not names & 0x80000000:
                continue
            for _, languages in entries(names & 0x7FFFFFFF):
                for _, leaf in entries(languages & 0x7FFFFFFF):
                    rva, size = struct.unpack_from("<II", self.data, base + leaf)
                    at = self.offset(rva)
                    found.append(self.data[at:at + size])
        return found


def version_strings(block):
    """The strings and the fixed file version of a VS_VERSIONINFO block."""
    strings = {}

    def node(at, end):
        length, value_length, text = struct.unpack_from("<HHH", block, at)
        key_end = at + 6
        while block[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = block[at + 6:key_end].decode("utf-16-le")
        value_at = (key_end + 2 + 3) & ~3
        return key, length, value_length, text, value_at

    def children(at, end, depth):
        while at < end:
            key, length, value_length, text, value_at = node(at, end)
            if length == 0:
                break
            if depth == 3:  # a String: the value's length counts characters
                raw = block[value_at:value_at + 2 * value_length]
                strings[key] = raw.decode("utf-16-le").rstrip("\0")
            else:
                inner = (value_at + (value_length * (2 if text else 1)) + 3) & ~3
                children(inner, at + length, depth + 1)
            at = (at + length + 3) & ~3

    key, length, value_length, _, value_at = node(0, len(block))
    if key != "VS_VERSION_INFO":
        raise ValueError("no VS_VERSION_INFO")
    signature, _, ms, ls = struct.unpack_from("<IIII", block, value_at)
    if signature != 0xFEEF04BD:
        raise ValueError("no fixed file information")
    strings["FileVersion#"] = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    children((value_at + value_length + 3) & ~3, length, 1)
    return strings


def main(argv):
    if len(argv) != 3 or argv[1] not in ("version", "manifest"):
        print(__doc__, file=sys.stderr)
        return 2
    program = Program(argv[2])
    if argv[1] == "manifest":
        manifests = program.resources(RT_MANIFEST)
        if not manifests:
            print("no manifest", file=sys.stderr)
            return 1
        sys.stdout.buffer.write(manifests[0])
        return 0
    versions = program.resources(RT_VERSION)
    if not versions:
        print("no version resource", file=sys.stderr)
        return 1
    for key, value in version_strings(versions[0]).items():
        print(f"{key}={value}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
