/*
 * Converts a file into a password-bound text form and back, and offers both directions to scripts.
 * Enciphering packs the source, spells each packed byte as two shifted digits below a line made
 * from the password, then packs that text again; deciphering runs the same steps backwards and
 * writes the target last. Both directions normalise the password first and build their cipher from
 * the shared Vexo::clescript, so the key in force at enciphering must be in force again at
 * deciphering. A script changes that key with the same instruction, before the conversions it
 * should apply to.
 */
#include "script/instructions/encrypt.h"

#include "common/dsencrypt.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/outilsfichiers.h"
#include "script/interpreter/vexo.h"
#include "start/globales.h"

namespace Vexo2
{

namespace
{

// Shifts of the hexadecimal digit characters: the high digits land on
// "A".."J" and "R".."W", the low ones on "X".."a" and "i".."n".
constexpr int decalagehaut = 17;
constexpr int decalagebas = 40;
constexpr std::size_t octetsparligne = 1000;

const char* chiffres = "0123456789ABCDEF";

// Callers subtract the shift first, so c may be any value, even negative; -1 marks what is no
// digit. For a high digit 'R', 82 - 17 = 65, which is 'A' and gives 10.
int valeurchiffre(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

dsEncrypt chiffreur()
{
    dsEncrypt d;
    d.KeyString(Vexo::clescript);
    return d;
}

} // namespace

std::string normalisermotdepasse(const std::string& motdepasse)
{
    // Lowering before the switch lets it list the accented letters in their small form only.
    std::string m = cp1252::lower(cp1252::trim(motdepasse));
    std::string r;
    for (char ch : m) {
        switch (static_cast<unsigned char>(ch)) {
        case 0xE0:
        case 0xE2:
            ch = 'a';
            break;
        case 0xE9:
        case 0xE8:
        case 0xEA:
            ch = 'e';
            break;
        case 0xE7:
            ch = 'c';
            break;
        case 0xF9:
        case 0xFB:
            ch = 'u';
            break;
        case 0xEE:
            ch = 'i';
            break;
        default:
            break;
        }
        if (ch == ' ')
            continue;
        r += ch;
    }
    // Whatever is still outside A..Z becomes X rather than being dropped, so "secret1" and
    // "Secret7" both give "SECRETX".
    r = cp1252::upper(cp1252::trim(r));
    for (char& ch : r)
        if (ch < 'A' || ch > 'Z')
            ch = 'X';
    return r;
}

int16_t chiffrerfichier(const std::string& source, const std::string& cible, const std::string& motdepasse)
{
    std::string mdp = normalisermotdepasse(motdepasse);
    if (mdp.empty())
        return 0;
    dsEncrypt d = chiffreur();
    std::string contenu, paquet;
    if (!fichiers::estFichier(source) || !fichiers::lire(source, contenu) ||
        !packer::compresserOctets(contenu, paquet))
        return 0;
    std::string texte = d.Encrypt(mdp) + "\r\n";
    // Two characters a byte, two for each full line's break and two for a last partial line: 2,500
    // bytes need 5,000 + 4 + 2.
    texte.reserve(texte.size() + paquet.size() * 2 + paquet.size() / octetsparligne * 2 + 2);
    for (std::size_t i = 0; i < paquet.size(); ++i) {
        unsigned char o = static_cast<unsigned char>(paquet[i]);
        // Byte 0x3A is written "Di": '3' (51) + 17 is 'D', 'A' (65) + 40 is 'i'.
        texte += static_cast<char>(chiffres[o >> 4] + decalagehaut);
        texte += static_cast<char>(chiffres[o & 15] + decalagebas);
        // One test covers both ends of line, so 2,000 bytes get two breaks and no empty line after
        // them.
        if ((i + 1) % octetsparligne == 0 || i + 1 == paquet.size())
            texte += "\r\n";
    }
    std::string sortie;
    if (!packer::compresserOctets(texte, sortie) || !fichiers::ecrire(cible, sortie))
        return 0;
    return -1;
}

int16_t dechiffrerfichier(const std::string& source, const std::string& cible, const std::string& motdepasse)
{
    if (!fichiers::estFichier(source))
        return 0;
    std::string mdp = normalisermotdepasse(motdepasse);
    if (mdp.empty())
        return 0;
    dsEncrypt d = chiffreur();
    std::string brut, texte;
    if (!fichiers::lire(source, brut) || !packer::decompresserOctets(brut, texte) || texte.empty())
        return 0;
    std::size_t fin = texte.find_first_of("\r\n");
    std::string premiere = texte.substr(0, fin);
    // Relies on Encrypt undoing itself under the same key: applied to the stored line, it must
    // give the normalised password back.
    if (d.Encrypt(premiere) != mdp)
        return 0;
    std::string paquet;
    paquet.reserve(texte.size() / 2);
    // The high digit waiting for its low one, or -1 between bytes; a line break is accepted only
    // in the second state.
    int haut = -1;
    for (std::size_t i = fin == std::string::npos ? texte.size() : fin; i < texte.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(texte[i]);
        if (c == '\r' || c == '\n') {
            if (haut >= 0)
                return 0; // a digit left alone
            continue;
        }
        if (haut < 0) {
            haut = valeurchiffre(c - decalagehaut);
            if (haut < 0)
                return 0;
            continue;
        }
        int bas = valeurchiffre(c - decalagebas);
        if (bas < 0)
            return 0;
        paquet += static_cast<char>(haut * 16 + bas);
        haut = -1;
    }
    if (haut >= 0)
        return 0;
    std::string contenu;
    if (!packer::decompresserOctets(paquet, contenu) || !fichiers::ecrire(cible, contenu))
        return 0;
    return -1;
}

} // namespace Vexo2

namespace Vexo
{

void execencrypt()
{
    uint8_t lettre = lirelettre();
    if (lettre == 'A' || lettre == 'B') {
        std::string source, cible, mdp;
        if (!outils::lirechemin(source) || !outils::lirechemin(cible) || !outils::lirecourt(mdp))
            return;
        outils::confiner(source);
        outils::confiner(cible);
        double r = 0;
        // Tested after confiner, so a path left empty by it also answers 0 before any file is
        // opened. The -1 of the two functions becomes 1 for the script.
        if (!source.empty() && !cible.empty() && !mdp.empty())
            r = (lettre == 'A' ? Vexo2::chiffrerfichier(source, cible, mdp)
                               : Vexo2::dechiffrerfichier(source, cible, mdp)) != 0
                    ? 1
                    : 0;
        rendrenombre(r);
    } else if (lettre == 'C') {
        double c = lirenombre(0, 1, true);
        if (etatexec != 0)
            return;
        // The choice lasts beyond this statement: later conversions use the new key until another
        // C.
        clescript = c == 1 ? cp1252::upper(Module1::nomutilisateur) : clescriptseconde;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
