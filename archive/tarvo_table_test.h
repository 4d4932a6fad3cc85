// Test helper: .tarvo archives written byte by byte, as tables of fields,
// so that tests show the layout they read.
#pragma once

#include "platform/fs/packer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvotest
{

class Table
{
public:
    Table& mot(int16_t v)
    {
        octets_.push_back(static_cast<char>(v & 0xFF));
        octets_.push_back(static_cast<char>((v >> 8) & 0xFF));
        return *this;
    }
    Table& long32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            octets_.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Table& texte(std::string_view t)
    {
        octets_.append(t);
        return *this;
    }
    // The head: a mark and N.
    Table& tete(int16_t n, int16_t marque = 3) { return mot(marque).mot(n); }
    // One entry: L, the name, D and the packed content.
    Table& entree(std::string_view nom, std::string_view contenu)
    {
        std::string paquet;
        packer::compresserOctets(contenu, paquet);
        mot(static_cast<int16_t>(nom.size())).texte(nom);
        return long32(static_cast<int32_t>(paquet.size())).texte(paquet);
    }
    // The section: M and the paths back to back.
    Table& section(int16_t m, std::string_view texte) { return mot(m).texte(texte); }

    const std::string& octets() const { return octets_; }

private:
    std::string octets_;
};

} // namespace tarvotest
