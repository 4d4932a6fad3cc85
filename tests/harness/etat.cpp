// The engine's state as JSON, for --run and --window.
#include "tests/harness/etat.h"

#include "script/instructions/canaux.h"

#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/variables.h"
#include "script/interpreter/vexo.h"

namespace harness
{

// Converts to UTF-8 first, so the loop escapes the bytes that are output. Bytes of 0x80 and above
// fall through to the default case unchanged, which keeps multi-byte characters whole.
std::string chaine(const std::string& cp1252texte)
{
    std::string u = cp1252::toUtf8(cp1252texte);
    std::string o = "\"";
    // The unsigned type matters: as a negative signed char, the bytes of an accented letter would
    // pass the test below 0x20 and be escaped as control characters.
    for (unsigned char c : u) {
        switch (c) {
        case '"':
            o += "\\\"";
            break;
        case '\\':
            o += "\\\\";
            break;
        case '\n':
            o += "\\n";
            break;
        case '\r':
            o += "\\r";
            break;
        case '\t':
            o += "\\t";
            break;
        default:
            if (c < 0x20) {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", c);
                o += b;
            } else {
                o += static_cast<char>(c);
            }
        }
    }
    return o + "\"";
}

// JSON has no literal for these special values, hence the quoted words. Seventeen significant
// digits let a reader recover the exact double: 0.1 is written as 0.10000000000000001.
std::string nombrejson(double v)
{
    if (std::isnan(v))
        return "\"nan\"";
    if (std::isinf(v))
        return v > 0 ? "\"inf\"" : "\"-inf\"";
    char b[32];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

namespace
{

// A numeric or text array as nested JSON lists (one or two dimensions).
std::string tableau(int32_t valeurs, bool texte)
{
    // The first byte holds the number of dimensions; a value other than 1 or 2 gives an empty
    // list.
    const int dims = Vexo::lireoctet(valeurs);
    if (dims < 1 || dims > 2)
        return "[]";
    const int32_t donnees = Vexo::lirelong(valeurs + 8);
    // A text array keeps its bounds in its own record from offset 4, a numeric one at the start of
    // its data block. A bound is the last index, not a count: 3 means four elements.
    auto borne = [&](int k) {
        return texte ? Vexo::lirecourt(valeurs + 4 + 2 * k) : Vexo::lirecourt(donnees + 2 * k);
    };
    auto element = [&](int k) {
        if (texte) {
            // Text elements sit in consecutive slots of the shared text table, from the slot
            // number stored at offset 2.
            const int slot = Vexo::lirecourt(valeurs + 2) + k;
            return chaine(slot >= 0 && slot < Vexo::nbvartextes ? Vexo::vartextes[static_cast<size_t>(slot)]
                                                                : "");
        }
        // Eight-byte reals follow six bytes of header, so element 2 is at donnees + 22.
        return nombrejson(Vexo::lirereel(donnees + 6 + 8 * k));
    };
    const int b1 = borne(0), b2 = dims == 2 ? borne(1) : 0;
    std::string o = "[";
    for (int i = 0; i <= b1; ++i) {
        if (i)
            o += ",";
        if (dims == 1) {
            o += element(i);
            continue;
        }
        o += "[";
        // Rows are stored one after the other: with b2 = 2, element (1, 2) is number 1 * 3 + 2 =
        // 5.
        for (int j = 0; j <= b2; ++j)
            o += (j ? "," : "") + element(i * (b2 + 1) + j);
        o += "]";
    }
    return o + "]";
}

} // namespace

std::string jsonvariables()
{
    std::string o = "{";
    bool premier = true;
    for (int n = 1; n <= 255; ++n) {
        const std::string& nom = Vexo::nomsvariables[static_cast<size_t>(n)];
        if (nom.empty())
            continue;
        const int32_t rec = Vexo::adressevariable(n);
        std::string valeur;
        // The byte at offset 10 selects the form of the value: 9 a text, 5 a numeric array, 8 a
        // text array, the rest a single number.
        switch (Vexo::lireoctet(rec + 10)) {
        case 9:
            valeur = chaine(Vexo::vartextes[Vexo::lireoctet(rec + 11)]);
            break;
        case 5:
            valeur = tableau(rec + 12, false);
            break;
        case 8:
            valeur = tableau(rec + 12, true);
            break;
        default:
            // The real is read only when the byte at offset 11 is 0xF1; otherwise the variable
            // shows as 0.
            valeur = nombrejson(Vexo::lireoctet(rec + 11) == 0xF1 ? Vexo::lirereel(rec + 12) : 0);
            break;
        }
        o += std::string(premier ? "" : ",") + chaine(nom) + ":" + valeur;
        premier = false;
    }
    return o + "}";
}

std::string jsonlocales()
{
    std::string o = "{";
    bool premier = true;
    for (int s = 10; s <= 640; s += 10) {
        if (Vexo::adressescript(s) == 0)
            continue;
        o += std::string(premier ? "" : ",") + "\"" + std::to_string(s) + "\":{";
        for (int n = 0; n < 10; ++n)
            o += std::string(n ? "," : "") + "\"V" + std::to_string(n) +
                 "\":" + nombrejson(Vexo::lirereel(Vexo::adresselocale(s, n)));
        // Each script owns ten text slots from s + 245: script 10 has 255 to 264, script 20 has
        // 265 to 274.
        for (int n = 0; n < 10; ++n)
            o += ",\"V" + std::to_string(n) +
                 "$\":" + chaine(Vexo::vartextes[static_cast<size_t>(s + 245 + n)]);
        o += "}";
        premier = false;
    }
    return o + "}";
}

std::string jsoncanaux()
{
    // Indexed by the value of the channel's SorteCanal, so the order must follow that enumeration.
    static constexpr const char* sortes[] = {"", "write", "append", "read", "binary", "records"};
    std::string o = "[";
    for (int n = 0; n < Vexo::nbcanaux; ++n) {
        const Vexo::Canal& c = Vexo::canauxfichiers[static_cast<std::size_t>(n)];
        if (c.sorte == Vexo::SorteCanal::libre)
            continue;
        // The path goes back to Windows-1252 because chaine expects that encoding.
        const std::string chemin = c.fichier ? cp1252::fromUnicode(c.fichier->fileName()) : std::string();
        o += std::string(o.size() > 1 ? "," : "") + "{\"channel\":" + std::to_string(n) + ",\"mode\":\"" +
             sortes[static_cast<int>(c.sorte)] + "\",\"path\":" + chaine(chemin) +
             ",\"position\":" + std::to_string(c.position) + ",\"length\":" + std::to_string(c.longueur) +
             "}";
    }
    return o + "]";
}

void ecrireetat(const std::string& contenu)
{
    const char* chemin = std::getenv("VEXO_ETAT");
    if (!chemin || !*chemin)
        return;
    // The data goes to a temporary file that commit renames over the target, so a program polling
    // the file never sees half a state.
    QSaveFile fichier(QString::fromLocal8Bit(chemin));
    if (!fichier.open(QIODevice::WriteOnly))
        return;
    fichier.write(contenu.data(), static_cast<qint64>(contenu.size()));
    fichier.commit();
}

} // namespace harness
