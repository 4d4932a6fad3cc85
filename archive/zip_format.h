// The records of a zip file as the reader needs them: the end of the central
// directory (with its ZIP64 form), the central directory entries, the local
// header, DOS dates and the decoding of entry names.
//
// Layout (little-endian):
//   end record     50 4B 05 06, disk u16, directory disk u16, entries here u16,
//                  entries u16, directory size u32, directory offset u32,
//                  comment length u16, comment
//   ZIP64 locator  50 4B 06 07, disk u32, ZIP64 end record offset u64, disks u32
//   ZIP64 end      50 4B 06 06, size u64, versions u16 u16, disk u32,
//                  directory disk u32, entries here u64, entries u64,
//                  directory size u64, directory offset u64
//   central entry  50 4B 01 02, made by u16, needed u16, flags u16, method u16,
//                  time u16, date u16, crc u32, packed u32, size u32, name
//                  length u16, extra length u16, comment length u16, disk u16,
//                  internal attributes u16, external attributes u32, local
//                  header offset u32, name, extra, comment
//   local header   50 4B 03 04, needed u16, flags u16, method u16, time u16,
//                  date u16, crc u32, packed u32, size u32, name length u16,
//                  extra length u16, name, extra, data
#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace zipformat
{

inline constexpr std::uint32_t SignatureLocale = 0x04034B50;
inline constexpr std::uint32_t SignatureCentrale = 0x02014B50;
inline constexpr std::uint32_t SignatureFin = 0x06054B50;
inline constexpr std::uint32_t SignatureFin64 = 0x06064B50;
inline constexpr std::uint32_t SignatureLocalisateur64 = 0x07064B50;

inline constexpr std::uint16_t DrapeauChiffre = 0x0001;
inline constexpr std::uint16_t DrapeauUtf8 = 0x0800;

std::uint16_t lire16(std::string_view d, std::size_t pos);
std::uint32_t lire32(std::string_view d, std::size_t pos);
std::uint64_t lire64(std::string_view d, std::size_t pos);

struct FinRepertoire {
    qint64 position = -1;     // offset of the end record in the file
    std::uint32_t disque = 0; // number of this disk
    std::uint32_t disqueRepertoire = 0;
    std::uint64_t nbEntrees = 0;
    std::uint64_t tailleRepertoire = 0;
    std::uint64_t debutRepertoire = 0;
    bool zip64 = false;
    std::string commentaire; // bytes as stored
};

// Looks for the end record in the last 64 KiB and 22 bytes of the file, the
// last one whose fields hold together winning; reads the ZIP64 end record
// when a locator stands before it.
bool trouverFin(QFile& archive, FinRepertoire& fin);

struct EntreeCentrale {
    std::uint16_t versionAuteur = 0;
    std::uint16_t drapeaux = 0;
    std::uint16_t methode = 0;
    std::uint16_t heureDos = 0;
    std::uint16_t dateDos = 0;
    std::uint32_t crc = 0;
    std::uint64_t tailleCompressee = 0;
    std::uint64_t tailleDecompressee = 0;
    std::uint64_t positionLocale = 0;
    std::uint32_t attributsExternes = 0;
    QString nom;          // decoded, separators as stored
    bool dossier = false; // a folder entry (name ending in "/" or "\")
};

// Reads the central entry at `pos` of the directory bytes and moves `pos`
// past it; false when the bytes there are no complete entry.
bool lireEntree(std::string_view repertoire, std::size_t& pos, EntreeCentrale& e);

// Entry names: UTF-8 when the entry says so (flag or Unicode path field);
// else names made on Unix are UTF-8 when they read as such and Windows-1252
// otherwise, and names made elsewhere are in the DOS code page 850.
QString decoderNom(std::string_view brut, std::uint16_t drapeaux, std::uint16_t versionAuteur,
                   std::string_view extra);
QString depuisCp850(std::string_view brut);

// A DOS date and time (local time) as a date-time; invalid when the fields are.
QDateTime dateDos(std::uint16_t date, std::uint16_t heure);

} // namespace zipformat
