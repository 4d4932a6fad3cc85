// The file packer behind every packed file of the system (programs, banks,
// archive entries, packed pictures): one zlib stream (RFC 1950) of the whole
// file that begins 0x78 0xDA (the head of level 9, whichever level packed
// it: the level it names is only a hint), nothing before or after. Packing and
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
// The same kind of stream, with the same head 0x78 0xDA (every unpacker
// reads it as the other), packed the quick way: a few more bytes than
// `compresserOctets`, in a fraction of its time; data over 256 KiB in
// pieces of 256 KiB on a few threads, each piece referring back into the
// 32 KiB before it. The same bytes on every machine.
bool compresserOctetsEnPieces(std::string_view donnees, std::string& sortie);
// False, `sortie` untouched, when the data unpack to more than `limite`
// bytes: a few hundred packed bytes can stand for gigabytes.
bool decompresserOctets(std::string_view donnees, std::string& sortie,
                        std::size_t limite = std::numeric_limits<std::size_t>::max());

} // namespace packer
