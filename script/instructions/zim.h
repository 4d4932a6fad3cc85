// The .zim archives: every plain file of a folder tree, each packed on its
// own, with its path relative to the folder, and the folders that hold no
// file; split into volumes x.zim, x.1.zim, x.2.zim ...
//
// Layout, little-endian, texts in Windows-1252:
//   Int16 format mark
//   mark 3 (older archives, read only): the .tarvo layout, read through the
//     archive library (archive/tarvo.h) with the volumes strung together;
//     extracting everything is one transaction
//   mark 4 (written):
//     Int32 N, N entries, Int16 0 (end of entries), Int32 M,
//     M folder names, each Int16 length + text
//   entry: Int16 name length L (1..31999), L bytes of name, Int32 packed
//          length D, D packed bytes (one zlib stream of the file)
// An Int16 32000 where a name length (or the end of entries) would stand
// ends the volume; reading goes on at the start of the next volume file.
#pragma once

#include <cstdint>
#include <string>

namespace Vexo2
{

// Volume limit in bytes for a size code: 0 64 MiB .. 3 512 MiB, else 1 GiB.
int64_t limitevolume(int16_t code);
// When above 0, replaces every volume limit (used by tests to split small trees).
extern int64_t limitevolumeessai;

// Path of volume k of an archive (volume 0 is the archive itself).
std::string nomvolume(const std::string& archive, int k);

// Archives the folder; answers the number of files listed, 0 when the
// archive path is empty or the folder holds no file (nothing is written).
int32_t creerzim(std::string dossier, std::string archive, int16_t progression, int16_t taille);
// Extracts every entry under the folder (a mark-3 archive makes the folder
// when it is missing); answers N, or 0 when the archive cannot be read whole
// (missing volume, damaged or truncated data, an entry that could not be
// restored; a mark-3 archive then writes nothing). Names the archive guard
// refuses are never written.
int32_t extrairezim(std::string archive, std::string dossier, int16_t progression);
// Extracts the named entry into `cible`; 1 when found and written, else 0.
int32_t extraireentreezim(std::string archive, std::string cible, std::string nom);
// Lists the entry names into listefichiers / nbfichiers; answers N or 0.
int32_t listerzim(std::string archive);

// True when an entry name passes the archive guard (tarvo::nomSur: no
// drive, no leading separator, no ".." level, no control character).
bool nomsur(const std::string& nom);

// Hook for the run-time window's archive progress bar: (value, maximum).
extern void (*progressionzim)(int32_t valeur, int32_t maximum);

} // namespace Vexo2
