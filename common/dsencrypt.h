// The document cipher: a tabula recta over an alphabet of 76 characters.
//
// The alphabet, in order: the capitals A-Z, the blank, the small letters
// a-z, the digits 0-9, ". - _" and the ten accented letters
// é è ê à â ç ù ô î ë (Windows-1252). It holds no comma, double quote or line
// break, so an enciphered text is one value of a text file. Character p of
// the text under key character k becomes alphabet[(k - p) mod 76], so that
// enciphering twice with the same key gives the text back. A text character
// outside the alphabet comes out as "A", the alphabet's first; a key
// character outside it counts as "A". The key cycles from its first
// character at every call; an empty key gives an empty result.
//
// The alphabet is frozen: files enciphered with it must stay readable.
#pragma once

#include <string>
#include <string_view>

class dsEncrypt
{
public:
    static constexpr int tailleAlphabet = 76;
    static std::string_view alphabet();

    // The key of the next Encrypt calls. Setting it lets the event loop run once.
    void KeyString(std::string_view cle);

    std::string Encrypt(std::string_view texte) const;

private:
    std::string cle_;
};

namespace Module1
{

// The program's own cipher object, used by the script engine.
extern dsEncrypt chiffreurprogramme;

} // namespace Module1
