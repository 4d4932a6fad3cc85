#!/usr/bin/env python3
# Writes the .tarvo archives the ARCHIVE runs read: ecrite.tarvo is byte for
# byte what the archive library writes for its small tree (the archive
# tests check it), table.tarvo a hand-made archive with a refused name, a
# repeated one and a folder section, coupee.tarvo that archive cut inside
# its third entry. Entries are zlib streams at level 9, as the packer makes.
import struct
import zlib


def entree(nom, contenu):
    paquet = zlib.compress(contenu, 9)
    return struct.pack('<h', len(nom)) + nom + struct.pack('<i', len(paquet)) + paquet


def archive(entrees, m, texte, marque=3):
    octets = struct.pack('<hh', marque, len(entrees))
    for nom, contenu in entrees:
        octets += entree(nom, contenu)
    return octets + struct.pack('<h', m) + texte


ecrite = archive([(b'lettre.txt', b'Ch\xe8re amie\r\n'), (b'docs\\\xe9t\xe9.txt', b'soleil\r\n')], 1, b'vide\\')
table_entrees = [(b'lisez-moi.txt', b'bonjour\r\n'), (b'..\\evasion.txt', b'perdu\r\n'),
                 (b'images\\logo.txt', b'logo\r\n'), (b'lisez-moi.txt', b'double\r\n')]
table = archive(table_entrees, 2, b'vide\\vide\\images\\')
troisieme = 4 + sum(len(entree(n, c)) for n, c in table_entrees[:2])
with open('ecrite.tarvo', 'wb') as f:
    f.write(ecrite)
with open('table.tarvo', 'wb') as f:
    f.write(table)
with open('coupee.tarvo', 'wb') as f:
    f.write(table[:troisieme + 2 + 15 + 4 + 5])
