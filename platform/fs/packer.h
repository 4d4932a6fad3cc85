// The file packer behind every packed file of the system (programs, banks,
// archive entries, packed pictures): one zlib stream (RFC 1950, level 9, so
// it begins 0x78 0xDA) of the whole file, nothing before or after. Packing and
// unpacking go file to file; the target is replaced only when the whole work
// succeeded, and damaged input is refused without touching the target.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace packer
{

bool compresser(std::string_view source, std::string_view cible);   // pack file to file
bool decompresser(std::string_view source, std::string_view cible); // unpack file to file

bool compresserOctets(std::string_view donnees, std::string& sortie);
// The same kind of stream (one zlib stream at level 9, which every unpacker
// reads as the other), data over 64 KiB packed in pieces of 64 KiB on a
// few threads, each piece referring back into the 32 KiB before it. Its
// bytes are not those of `compresserOctets` (a few more, pieces ending on a
// byte), but the same on every machine.
bool compresserOctetsEnPieces(std::string_view donnees, std::string& sortie);
// False, `sortie` untouched, when the data unpack to more than `limite`
// bytes: a few hundred packed bytes can stand for gigabytes.
bool decompresserOctets(std::string_view donnees, std::string& sortie,
                        std::size_t limite = std::numeric_limits<std::size_t>::max());

} // namespace packer
