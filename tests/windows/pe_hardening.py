#!/usr/bin/env python3
"""Reads the PE headers of Windows programs and libraries and fails unless
each is linked for address space randomisation (with its relocations and
high-entropy addresses) and data execution prevention. With --no-link-time,
the header's time stamp must be 0 too, so that two builds give the same file.
With --refuses-cleared, each FILE with one of the flags cleared in a copy
must be refused.

    pe_hardening.py [--no-link-time] [--refuses-cleared] FILE...
"""
import struct
import sys

RELOCS_STRIPPED = 0x0001
HIGH_ENTROPY_VA = 0x0020
DYNAMIC_BASE = 0x0040
NX_COMPAT = 0x0100
BASE_RELOCATION_TABLE = 5
REQUIRED = [(DYNAMIC_BASE, "DYNAMIC_BASE (ASLR)"), (HIGH_ENTROPY_VA, "HIGH_ENTROPY_VA"),
            (NX_COMPAT, "NX_COMPAT (DEP)")]


def faults(data, no_link_time):
    if data[:2] != b"MZ":
        return ["not a PE file (no MZ header)"]
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        return ["not a PE file (no PE signature)"]
    coff = pe + 4
    _, _, time_stamp, _, _, _, characteristics = struct.unpack_from("<HHIIIHH", data, coff)
    optional = coff + 20
    magic = struct.unpack_from("<H", data, optional)[0]
    if magic != 0x20B:
        return [f"not a 64-bit (PE32+) image: optional header magic {magic:#x}"]
    dll_characteristics = struct.unpack_from("<H", data, optional + 70)[0]
    directories = struct.unpack_from("<I", data, optional + 108)[0]
    found = []
    for flag, name in REQUIRED:
        if not dll_characteristics & flag:
            found.append(f"DllCharacteristics {dll_characteristics:#06x} lacks {name}")
    if characteristics & RELOCS_STRIPPED:
        found.append("its relocations are stripped, so it cannot be moved")
    relocations = 0
    if directories > BASE_RELOCATION_TABLE:
        _, relocations = struct.unpack_from("<II", data, optional + 112 + 8 * BASE_RELOCATION_TABLE)
    if relocations == 0:
        found.append("it has no base relocation table, so it cannot be moved")
    if no_link_time and time_stamp != 0:
        found.append(f"its header holds the link time {time_stamp}")
    return found


def cleared(data, flag):
    """data with one of REQUIRED's flags taken out of DllCharacteristics."""
    copy = bytearray(data)
    at = struct.unpack_from("<I", copy, 0x3C)[0] + 24 + 70
    struct.pack_into("<H", copy, at, struct.unpack_from("<H", copy, at)[0] & ~flag)
    return bytes(copy)


def main(argv):
    options = {"--no-link-time", "--refuses-cleared"}
    no_link_time = "--no-link-time" in argv
    files = [a for a in argv if a not in options]
    if not files:
        print(__doc__, file=sys.stderr)
        return 2
    status = 0
    for path in files:
        with open(path, "rb") as f:
            data = f.read()
        found = faults(data, no_link_time)
        if "--refuses-cleared" in argv:
            for flag, name in REQUIRED:
                if not faults(cleared(data, flag), no_link_time):
                    found.append(f"passed with {name} cleared")
        for fault in found:
            print(f"{path}: {fault}", file=sys.stderr)
        if found:
            status = 1
        else:
            print(f"{path}: ASLR, high-entropy addresses, DEP")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
