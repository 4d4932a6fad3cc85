#include "common/decodeutf8.h"

#include "platform/text/cp1252.h"

#include <QChar>

#include <vector>

namespace Module1
{

static std::string remplacer(std::string_view texte, std::string_view motif, std::string_view par)
{
    std::string resultat;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t trouve = texte.find(motif, debut);
        if (trouve == std::string_view::npos)
            break;
        resultat.append(texte.substr(debut, trouve - debut));
        resultat.append(par);
        debut = trouve + motif.size();
    }
    resultat.append(texte.substr(debut));
    return resultat;
}

// The code points of the decoded text, before the final clean-up.
static std::vector<char32_t> decoder(std::string_view octets)
{
    auto octet = [&](std::size_t i) -> unsigned {
        return i < octets.size() ? static_cast<unsigned char>(octets[i]) : 0u;
    };
    std::vector<char32_t> codes;
    codes.reserve(octets.size());
    std::size_t i = 0;
    while (i < octets.size()) {
        const unsigned b0 = octet(i);
        if (b0 >= 240 && octet(i + 1) >= 128 && octet(i + 2) >= 128 && octet(i + 3) >= 128) {
            codes.push_back(((b0 - 240) << 18) | ((octet(i + 1) - 128) << 12) | ((octet(i + 2) - 128) << 6) |
                            (octet(i + 3) - 128));
            i += 4;
        } else if (b0 >= 224 && octet(i + 1) >= 128 && octet(i + 2) >= 128) {
            codes.push_back(((b0 - 224) * 4096 + (octet(i + 1) - 128) * 64 + (octet(i + 2) - 128)) % 65536);
            i += 3;
        } else if (b0 >= 192 && octet(i + 1) >= 128) {
            codes.push_back((b0 - 192) * 64 + (octet(i + 1) - 128));
            i += 2;
        } else {
            codes.push_back(b0 >= 128 ? (b0 & 127) : b0);
            i += 1;
        }
    }
    return codes;
}

std::string decodeutf8(std::string_view texte)
{
    std::string prepare = remplacer(texte, " \xC3 ", " a ");
    prepare = remplacer(prepare, "\xC3 ", "a ");
    const std::vector<char32_t> codes = decoder(prepare);

    std::string resultat;
    resultat.reserve(codes.size() + codes.size() / 8);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        // "?" + double quote + blank goes away.
        if (c == U'?' && i + 2 < codes.size() && codes[i + 1] == U'"' && codes[i + 2] == U' ') {
            i += 2;
            continue;
        }
        if (c == U'\r' && i + 1 < codes.size() && codes[i + 1] == U'\n') {
            resultat += "\r\n\r\n";
            ++i;
            continue;
        }
        if (c < 0x10000) {
            const QChar q(static_cast<char16_t>(c));
            resultat += cp1252::fromUnicode(QStringView(&q, 1));
        } else {
            resultat += '?';
        }
    }
    return resultat;
}

} // namespace Module1
