#include "common/dsencrypt.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace
{

constexpr std::string_view alphabetfige = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          " "
                                          "abcdefghijklmnopqrstuvwxyz"
                                          "0123456789"
                                          ".-_"
                                          "\xE9\xE8\xEA\xE0\xE2\xE7\xF9\xF4\xEE\xEB";

// Position of each byte in the alphabet, -1 outside it.
const std::array<int, 256>& positions()
{
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t;
        t.fill(-1);
        for (std::size_t i = 0; i < alphabetfige.size(); ++i)
            t[static_cast<unsigned char>(alphabetfige[i])] = static_cast<int>(i);
        return t;
    }();
    return table;
}

} // namespace

std::string_view dsEncrypt::alphabet()
{
    static_assert(alphabetfige.size() == tailleAlphabet);
    return alphabetfige;
}

void dsEncrypt::KeyString(std::string_view cle)
{
    cle_ = std::string(cle);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

std::string dsEncrypt::Encrypt(std::string_view texte) const
{
    if (cle_.empty())
        return {};
    const auto& pos = positions();
    std::string resultat;
    resultat.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const int p = pos[static_cast<unsigned char>(texte[i])];
        if (p < 0) {
            resultat += alphabetfige[0];
            continue;
        }
        const int k = std::max(0, pos[static_cast<unsigned char>(cle_[i % cle_.size()])]);
        resultat += alphabetfige[static_cast<std::size_t>(((k - p) % tailleAlphabet + tailleAlphabet) %
                                                          tailleAlphabet)];
    }
    return resultat;
}

namespace Module1
{

dsEncrypt chiffreurprogramme;

} // namespace Module1
