#!/usr/bin/env python3
"""Writes small RAR 4 archives with stored (unpacked) entries, for the tests
of the RAR reader. No RAR writing tool is at hand, so the records are laid
out here from the published format description:

  marker   52 61 72 21 1A 07 00
  main     crc16 u16, type 0x73, flags u16, size u16 = 13, reserved u16 u32
  file     crc16 u16, type 0x74, flags u16 (0x8000 always, 0x0004 encrypted,
           0x00E0 folder), size u16 = 32 + name length, packed u32,
           unpacked u32, host os u8 (3 Unix), crc32 u32, DOS date-time u32,
           version u8 (29), method u8 (0x30 stored), name length u16,
           attributes u32 (the Unix mode), name, then the packed data
  end      crc16 u16, type 0x7B, flags 0x4000, size u16 = 7

The 16-bit header check is the low half of the CRC-32 of the header from its
type byte on. Usage: make-rar.py <output folder>
"""
import struct
import sys
import zlib

DATE = (2024 - 1980) << 25 | 3 << 21 | 15 << 16 | 10 << 11 | 30 << 5 | 0


def header(kind, flags, body):
    size = 7 + len(body)
    rest = struct.pack('<BHH', kind, flags, size) + body
    return struct.pack('<H', zlib.crc32(rest) & 0xFFFF) + rest


def entry(name, data=b'', folder=False, encrypted=False):
    raw = name.encode('ascii')
    flags = 0x8000 | (0x00E0 if folder else 0) | (0x0004 if encrypted else 0)
    mode = 0o40755 if folder else 0o100644
    body = struct.pack('<IIBIIBBHI', len(data), len(data), 3, zlib.crc32(data), DATE, 29, 0x30, len(raw), mode)
    return header(0x74, flags, body + raw) + data


def archive(entries):
    out = b'Rar!\x1a\x07\x00'
    out += header(0x73, 0, struct.pack('<HI', 0, 0))
    for e in entries:
        out += e
    out += header(0x7B, 0x4000, b'')
    return out


def main(folder):
    note = ('Une note rangée dans une archive RAR.\r\n' * 20).encode('cp1252')
    fixtures = {
        'stocke.rar': [
            entry('docs', folder=True),
            entry('docs/note.txt', note),
            entry('vide.txt', b''),
            entry('racine.txt', b'racine\r\n'),
            entry('dossier-vide', folder=True),
        ],
        'evasion.rar': [
            entry('../evade.txt', b'dehors\r\n'),
            entry('/tmp/absolu.txt', b'absolu\r\n'),
            entry('sain.txt', b'dedans\r\n'),
        ],
        'chiffre.rar': [
            entry('clair.txt', b'clair\r\n'),
            entry('secret.txt', b'\x8a\x13\x07\x99' * 8, encrypted=True),
        ],
    }
    for name, entries in fixtures.items():
        with open(f'{folder}/{name}', 'wb') as f:
            f.write(archive(entries))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else '.')
