// Windows-1252 text: the one encoding inside the system.
//
// Every text the system keeps (settings, scripts, the text table, records) is
// a std::string holding one Windows-1252 byte per character. Conversion to
// Qt's UTF-16 or to UTF-8 (file names, environment, process output) happens
// only through these functions. A character that Windows-1252 lacks becomes
// "?".
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cp1252
{

// Windows-1252 bytes to Unicode; the five bytes the code page leaves
// undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the matching C1 controls, so
// that all 256 bytes round trip.
QString toUnicode(std::string_view bytes);
// One byte's character.
char16_t unicode(unsigned char octet);
// Each of the texts so, in their order.
QStringList toUnicode(const std::vector<std::string>& textes);
// Unicode to Windows-1252; unmapped characters become '?'.
std::string fromUnicode(QStringView text);
// Unicode to Windows-1252 for HTML text: a character the code page lacks
// becomes its numeric character reference ("&#8594;"), so nothing is lost.
std::string fromUnicodeHtml(QStringView text);

std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view bytes);

namespace detail
{
// The case tables, here so that the one-byte calls below are inline: they
// run on every byte of names in the database and storage instructions.
struct TablesCasse {
    std::array<unsigned char, 256> haut{};
    std::array<unsigned char, 256> bas{};
    constexpr TablesCasse()
    {
        for (int i = 0; i < 256; ++i) {
            haut[i] = static_cast<unsigned char>(i);
            bas[i] = static_cast<unsigned char>(i);
        }
        auto paire = [this](int minuscule, int majuscule) {
            haut[minuscule] = static_cast<unsigned char>(majuscule);
            bas[majuscule] = static_cast<unsigned char>(minuscule);
        };
        for (int c = 'a'; c <= 'z'; ++c)
            paire(c, c - 32);
        // Latin-1 letters à..þ, but for the division sign 0xF7; ß has no capital.
        for (int c = 0xE0; c <= 0xFE; ++c) {
            if (c != 0xF7)
                paire(c, c - 32);
        }
        paire(0x9A, 0x8A); // š Š
        paire(0x9C, 0x8C); // œ Œ
        paire(0x9E, 0x8E); // ž Ž
        paire(0xFF, 0x9F); // ÿ Ÿ
    }
};

inline constexpr TablesCasse kCasse;
} // namespace detail

// Case by the Windows-1252 table (accented letters included), never the C locale.
inline char upper(char c)
{
    return static_cast<char>(detail::kCasse.haut[static_cast<unsigned char>(c)]);
}
inline char lower(char c)
{
    return static_cast<char>(detail::kCasse.bas[static_cast<unsigned char>(c)]);
}
std::string upper(std::string_view s);
std::string lower(std::string_view s);
bool equalsNoCase(std::string_view a, std::string_view b);

// The first place at or after `depart` where `cherche` stands in `texte`,
// case ignored as lower() ignores it; npos when nowhere. An empty `cherche`
// stands at `depart` (when within the text), as std::string::find has it.
inline std::size_t findNoCase(std::string_view texte, std::string_view cherche, std::size_t depart = 0)
{
    if (texte.size() < cherche.size())
        return std::string_view::npos;
    for (std::size_t i = depart, fin = texte.size() - cherche.size(); i <= fin; ++i) {
        std::size_t k = 0;
        while (k < cherche.size() && lower(texte[i + k]) == lower(cherche[k]))
            ++k;
        if (k == cherche.size())
            return i;
    }
    return std::string_view::npos;
}

// Blanks (spaces) trimmed at both ends, as Trim does; `trimmed` gives the
// same text as a view of s, without a copy.
inline std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);

// `texte` with every `cherche` replaced by `par`, left to right; the text
// put in is not searched again. An empty `cherche` changes nothing.
std::string replaceAll(std::string texte, std::string_view cherche, std::string_view par);

} // namespace cp1252
