#!/usr/bin/env bash
# Remakes the archive fixtures of the zip and RAR readers' tests from the
# small tree arbre/, with the outside tools that made them (run by hand; the
# outputs are committed):
#   zip-debian.zip          Debian's zip -r (names as raw UTF-8, no flag)
#   python-deflate.zip      Python's zipfile, deflated, folder entries, UTF-8 flag
#   python-descripteurs.zip Python's zipfile on a stream: data descriptors,
#                           stored and deflated entries mixed
#   7z.zip                  7-Zip (Debian package p7zip-full)
#   stocke.rar evasion.rar chiffre.rar   RAR 4 archives laid out by make-rar.py
# arbre/dossier-vide is an empty folder that git cannot keep: made here.
set -euo pipefail
cd "$(dirname "$0")"
export TZ=UTC LC_ALL=C.UTF-8
mkdir -p arbre/dossier-vide
# Fixed dates so that remaking gives the same bytes.
find arbre -exec touch -d '2024-03-15 10:30:00' {} +

rm -f zip-debian.zip python-deflate.zip python-descripteurs.zip 7z.zip
(cd arbre && zip -r -q -X ../zip-debian.zip .)

python3 - <<'PY'
import os
import zipfile

root = 'arbre'
paths = []
for folder, dirs, files in os.walk(root):
    dirs.sort()
    rel = os.path.relpath(folder, root)
    if rel != '.':
        paths.append((rel + '/', None))
    for f in sorted(files):
        paths.append((os.path.relpath(os.path.join(folder, f), root), os.path.join(folder, f)))

date = (2024, 3, 15, 10, 30, 0)

def add(z, name, source, method):
    info = zipfile.ZipInfo(name, date)
    info.external_attr = (0o40755 << 16 | 0x10) if source is None else (0o100644 << 16)
    data = b'' if source is None else open(source, 'rb').read()
    z.writestr(info, data, compress_type=method)

with zipfile.ZipFile('python-deflate.zip', 'w') as z:
    for name, source in paths:
        add(z, name, source, zipfile.ZIP_DEFLATED)

class Stream:
    """A write-only stream without seek: zipfile then writes data descriptors."""
    def __init__(self, f):
        self.f = f
    def write(self, b):
        return self.f.write(b)
    def flush(self):
        self.f.flush()

with open('python-descripteurs.zip', 'wb') as out:
    with zipfile.ZipFile(Stream(out), 'w') as z:
        for i, (name, source) in enumerate(paths):
            add(z, name, source, zipfile.ZIP_STORED if i % 2 else zipfile.ZIP_DEFLATED)
PY

(cd arbre && 7z a -tzip -bd -bso0 ../7z.zip . >/dev/null)
python3 make-rar.py .
rmdir arbre/dossier-vide
ls -l ./*.zip ./*.rar
