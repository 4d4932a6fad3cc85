/*
 * Seals an RTF page under a pass word and opens it again. sceller packs the text, derives a key
 * from a fresh salt, encrypts, and wraps header, tag and ciphertext in one more zlib stream.
 * ouvrirprotegee undoes that outer stream, then the version line picks the reader, the sealed
 * form's or the earlier one's. Both readers return the text or nothing, with a flag that tells a
 * wrong pass word from an unreadable file. Writer and reader must fold the pass word alike, or the
 * keys differ.
 */
#include "tools/books/pageprotegee.h"

#include "common/dsencrypt.h"
#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "tools/books/epub/ecriture.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <memory>

namespace tools::livres
{

namespace
{

constexpr std::string_view versionligne = "TARVO PAGE 2\r\n";
constexpr std::size_t tailleSel = 16, tailleNonce = 12, tailleEtiquette = 16, tailleCle = 32;
constexpr uint32_t tours = 200000;
constexpr uint32_t toursMax = 2000000; // a damaged or hostile count costs no more than this
// 14 + 16 + 12 + 4 = 46 bytes. The tag follows at offset 46 and the ciphertext at 62; writer and
// reader both depend on this order.
constexpr std::size_t tailleEntete = versionligne.size() + tailleSel + tailleNonce + 4;
// What the outer stream may unpack to: the sealed form holds the packed page
// and a header; the earlier form spells each byte of it with two letters,
// 2000 letters a line.
constexpr std::size_t margepaquet = 4 * 1024 * 1024;
// The earlier form sets the need: 32 MiB of packed bytes take 67108864 letters and 67110 bytes of
// line ends, which fits in these 72 MiB.
constexpr std::size_t taillemaxfichier = 2 * (taillemaxpage + margepaquet);

// Lower case, the accents folded as the book's captions are (à â é è ê ç
// ù û î), each blank an "a".
std::string plierlettres(std::string_view motdepasse)
{
    // Lowered before folding, so that a capital with an accent meets the same table as a small
    // one: "ete 2024", then "etea2024", then "ETEA2024".
    std::string s = epub::plierlegende(cp1252::lower(cp1252::trim(motdepasse)));
    for (char& c : s)
        if (c == ' ')
            c = 'a';
    return cp1252::upper(cp1252::trim(s));
}

bool deriver(std::string_view plie, std::string_view sel, uint32_t n,
             std::array<unsigned char, tailleCle>& cle)
{
    return PKCS5_PBKDF2_HMAC(plie.data(), int(plie.size()),
                             reinterpret_cast<const unsigned char*>(sel.data()), int(sel.size()), int(n),
                             EVP_sha256(), int(cle.size()), cle.data()) == 1;
}

using Contexte = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* u(std::string_view s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::optional<std::string> ouvrirscellee(std::string_view t, std::string_view motdepasse, bool& faux)
{
    faux = false;
    if (t.size() < tailleEntete + tailleEtiquette || t.substr(0, versionligne.size()) != versionligne)
        return std::nullopt;
    std::string_view reste = t.substr(versionligne.size());
    const std::string_view sel = reste.substr(0, tailleSel);
    const std::string_view nonce = reste.substr(tailleSel, tailleNonce);
    const auto* c = u(reste.substr(tailleSel + tailleNonce, 4));
    // High byte first, as sceller writes it: 00 03 0D 40 reads as 200000.
    const uint32_t n = uint32_t(c[0]) << 24 | uint32_t(c[1]) << 16 | uint32_t(c[2]) << 8 | uint32_t(c[3]);
    // Tested before the derivation, because the header is not authenticated until the tag is
    // compared.
    if (n == 0 || n > toursMax)
        return std::nullopt;
    const std::string_view etiquette = t.substr(tailleEntete, tailleEtiquette);
    const std::string_view chiffre = t.substr(tailleEntete + tailleEtiquette);
    std::array<unsigned char, tailleCle> cle{};
    if (!deriver(plier(motdepasse), sel, n, cle))
        return std::nullopt;
    Contexte ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string clair(chiffre.size() + 16, '\0');
    int l1 = 0, l2 = 0;
    const std::string_view entete = t.substr(0, tailleEntete);
    // The order matters: cipher, nonce length, key and nonce, header as associated data (null
    // output), ciphertext, expected tag. As the header counts towards the tag, a changed salt,
    // nonce or count makes the final step fail too.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(tailleNonce), nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, cle.data(), u(nonce)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &l1, u(entete), int(entete.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(clair.data()), &l1, u(chiffre),
                          int(chiffre.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(tailleEtiquette),
                            const_cast<unsigned char*>(u(etiquette))) != 1)
        return std::nullopt;
    // The tag is compared here; until this returns 1 the bytes in clair are unverified and must
    // not be unpacked.
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(clair.data()) + l1, &l2) != 1) {
        faux = true; // the key or the file is wrong: both read as a wrong pass word
        return std::nullopt;
    }
    clair.resize(std::size_t(l1 + l2));
    std::string rtf;
    if (!packer::decompresserOctets(clair, rtf, taillemaxpage))
        return std::nullopt;
    return rtf;
}

// The earlier form: line 1 the check line, then the data lines.
std::optional<std::string> ouvrirancienne(std::string_view t, std::string_view motdepasse,
                                          std::string_view cle, bool& faux)
{
    faux = false;
    const std::size_t fin = t.find("\r\n");
    if (fin == std::string_view::npos)
        return std::nullopt;
    dsEncrypt chiffreur;
    chiffreur.KeyString(cle);
    const std::string plie = plierancien(motdepasse);
    // The check line is the enciphered fold, and Encrypt run over it again with the same key gives
    // the fold back. A blank pass word is refused before any comparison.
    if (plie.empty() || chiffreur.Encrypt(t.substr(0, fin)) != plie) {
        faux = true;
        return std::nullopt;
    }
    std::string paquet;
    // -1 while a high letter is awaited, otherwise the high digit waiting for its low letter: "In"
    // gives 7 and 8, thus 0x78. It is kept across line ends, so a pair may be split between lines.
    int haut = -1;
    for (char c : t.substr(fin + 2)) {
        if (c == '\r' || c == '\n')
            continue;
        if (haut < 0) {
            const std::size_t h = tablehaute.find(c);
            if (h == std::string_view::npos)
                return std::nullopt;
            haut = int(h);
            continue;
        }
        // High letters are capitals and low ones small, so a dropped letter shows at the next one,
        // which is then looked up in the wrong table.
        const std::size_t b = tablebasse.find(c);
        if (b == std::string_view::npos)
            return std::nullopt;
        paquet.push_back(char(haut << 4 | int(b)));
        haut = -1;
    }
    if (haut >= 0)
        return std::nullopt;
    std::string rtf;
    if (!packer::decompresserOctets(paquet, rtf, taillemaxpage))
        return std::nullopt;
    return rtf;
}

} // namespace

std::string plier(std::string_view motdepasse)
{
    return plierlettres(motdepasse);
}

std::string plierancien(std::string_view motdepasse)
{
    std::string s = plierlettres(motdepasse);
    // The blanks are already A by now, so "ete 2024" gives ETEAXXXX, as long as the fold it came
    // from.
    for (char& c : s)
        if (c < 'A' || c > 'Z')
            c = 'X';
    return s;
}

bool estprotegee(std::string_view octets)
{
    // The size is tested before the bytes are read. The casts are needed because a signed char
    // holding 0xDA is negative and would not equal 0xDA.
    return octets.size() >= 2 && static_cast<unsigned char>(octets[0]) == 0x78 &&
           static_cast<unsigned char>(octets[1]) == 0xDA;
}

std::optional<std::string> sceller(std::string_view rtf, std::string_view motdepasse)
{
    const std::string plie = plier(motdepasse);
    if (plie.empty())
        return std::nullopt;
    std::string paquet;
    if (!packer::compresserOctets(rtf, paquet))
        return std::nullopt;
    std::string entete(versionligne);
    // One draw of 28 bytes: the first 16 are the salt, the last 12 the nonce. A new salt also
    // means a new key at each store.
    std::string alea(tailleSel + tailleNonce, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(alea.data()), int(alea.size())) != 1)
        return std::nullopt;
    entete += alea;
    for (int decalage : {24, 16, 8, 0})
        entete.push_back(char((tours >> decalage) & 0xFF));
    std::array<unsigned char, tailleCle> cle{};
    if (!deriver(plie, std::string_view(alea).substr(0, tailleSel), tours, cle))
        return std::nullopt;
    Contexte ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string chiffre(paquet.size() + 16, '\0');
    std::string etiquette(tailleEtiquette, '\0');
    int l1 = 0, l2 = 0;
    // The temporary made by substr lives until the whole condition is evaluated, and the cipher
    // copies the nonce at init. The tag exists only after the final step, so it is fetched last.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(tailleNonce), nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, cle.data(), u(alea.substr(tailleSel))) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &l1, u(entete), int(entete.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(chiffre.data()), &l1, u(paquet),
                          int(paquet.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(chiffre.data()) + l1, &l2) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(tailleEtiquette), etiquette.data()) != 1)
        return std::nullopt;
    chiffre.resize(std::size_t(l1 + l2));
    std::string fichier;
    if (!packer::compresserOctets(entete + etiquette + chiffre, fichier) || !estprotegee(fichier))
        return std::nullopt;
    return fichier;
}

Ouverture ouvrirprotegee(std::string_view octets, std::string_view motdepasse, std::string_view cleancienne)
{
    Ouverture o;
    std::string t;
    // A failure here returns the default state, Illisible with no text.
    if (!estprotegee(octets) || !packer::decompresserOctets(octets, t, taillemaxfichier) || t.empty())
        return o;
    bool faux = false;
    std::optional<std::string> rtf = t.starts_with(versionligne)
                                         ? ouvrirscellee(t, motdepasse, faux)
                                         : ouvrirancienne(t, motdepasse, cleancienne, faux);
    if (rtf) {
        o.etat = Ouverture::Ouverte;
        o.rtf = std::move(*rtf);
    } else if (faux) {
        o.etat = Ouverture::MotDePasseFaux;
    }
    return o;
}

} // namespace tools::livres
