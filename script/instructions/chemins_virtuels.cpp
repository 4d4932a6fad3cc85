/*
 * Translates paths between the scripts' virtual drives and real folders, and lists the machine's
 * logical drives. A path is trimmed and lowercased for matching, then goes to one of two helpers
 * according to the direction; only the way to a real path ends with the confinement check. The
 * folders are built anew from the Module1 globals at each call, so the same path can give another
 * result once the current program or project changes. The drive list is one string with NULs
 * inside, which its reader consumes item by item.
 */
#include "script/instructions/chemins_virtuels.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/instructionssysteme.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

// Drops the last four characters of the program's path, whatever they are, and adds the suffix:
// "C:\Progs\Jeu.bin" gives "C:\Progs\Jeu-ddn". Lowercase is asked for when the result is compared
// with a lowercased path.
std::string dossierprogramme(bool minuscules)
{
    std::string p = cp1252::trim(Module1::progcourant);
    if (minuscules)
        p = cp1252::lower(p);
    // The size is unsigned: without this test a shorter name would wrap round to a huge length.
    if (p.size() >= 4)
        p.resize(p.size() - 4);
    else
        p.clear();
    return p + "-ddn";
}

std::string dossierprojet()
{
    return cp1252::lower(Module1::dossierdonnees + "\\vexo\\" + Module1::projetcourant + "\\common-ddn");
}

bool commencepar(const std::string& c, const char* prefixe)
{
    // Searching backwards from position 0 tests the start of the string alone. Case counts, so
    // callers pass lowercase text.
    return c.rfind(prefixe, 0) == 0;
}

// `c` is the trimmed, lowercase form of `original`. A match keeps the rest of the path in
// lowercase; without one, `original` comes back with its case and blanks.
std::string versreel(const std::string& original, const std::string& c)
{
    const std::string& ext = Module1::dossierexterne;
    if (!ext.empty() && c.size() >= 11 && commencepar(c, "tarvo-ext:\\"))
        return cp1252::replaceAll(c, "tarvo-ext:", ext);
    if (c.size() >= 9) {
        // The test includes the backslash but the replacement leaves it in place, so it becomes
        // the separator after the folder: "tarvo-a:\x" gives the root, then "\a\x".
        if (commencepar(c, "tarvo-a:\\"))
            return cp1252::replaceAll(c, "tarvo-a:", Module1::dossierracine + "\\a");
        if (commencepar(c, "tarvo-b:\\"))
            return cp1252::replaceAll(c, "tarvo-b:", Module1::dossierracine + "\\b");
        if (commencepar(c, "tarvo-c:\\"))
            return cp1252::replaceAll(c, "tarvo-c:", Module1::dossierracine + "\\c");
    }
    if (c.size() >= 8 && commencepar(c, "common:\\"))
        return cp1252::replaceAll(c, "common:", Module1::dossierracine + "\\common");
    if (c.size() >= 6) {
        if (commencepar(c, "vexo:\\")) {
            // With no program the folder would be a bare "-ddn", a relative path, so the answer is
            // empty.
            if (Module1::progcourant.empty())
                return std::string();
            return cp1252::replaceAll(c, "vexo:", dossierprogramme(false));
        }
        if (commencepar(c, "temp:\\"))
            return cp1252::replaceAll(c, "temp:", Module1::dossiertemporaire);
        if (commencepar(c, "data:\\")) {
            if (Module1::projetcourant.empty())
                return std::string();
            return cp1252::replaceAll(c, "data:", dossierprojet());
        }
    }
    return original;
}

std::string versvirtuel(const std::string& original, const std::string& c)
{
    struct Lecteur {
        std::string dossier;
        const char* prefixe;
    };
    // The first match wins, which matters when folders nest: the folder of a program stored under
    // the root's "a" comes back as VEXO, not as TARVO-A.
    std::vector<Lecteur> table;
    if (!Module1::progcourant.empty())
        table.push_back({dossierprogramme(true), "VEXO:\\"});
    table.push_back({dossierprojet(), "DATA:\\"});
    table.push_back({cp1252::lower(Module1::dossiertemporaire), "TEMP:\\"});
    table.push_back({cp1252::lower(Module1::dossierracine + "\\common"), "COMMON:\\"});
    table.push_back({cp1252::lower(Module1::dossierracine + "\\a"), "TARVO-A:\\"});
    table.push_back({cp1252::lower(Module1::dossierracine + "\\b"), "TARVO-B:\\"});
    table.push_back({cp1252::lower(Module1::dossierracine + "\\c"), "TARVO-C:\\"});
    std::string ext = cp1252::lower(cp1252::trim(Module1::dossierexterne));
    if (!ext.empty())
        table.push_back({ext, "tarvo-ext:\\"});
    for (const Lecteur& l : table) {
        // An empty folder would be the beginning of every path.
        if (l.dossier.empty() || !commencepar(c, l.dossier.c_str()))
            continue;
        // The drive folder itself gives the drive's root; a sibling folder
        // whose name only begins like the drive folder is no part of it.
        if (c.size() == l.dossier.size())
            return l.prefixe;
        char sep = c[l.dossier.size()];
        if (sep != '\\' && sep != '/')
            continue;
        // The prefix already ends with a backslash, so the separator found in the path is skipped.
        return l.prefixe + cp1252::trim(c.substr(l.dossier.size() + 1));
    }
    return original;
}

} // namespace

std::string traduirechemin(int16_t direction, std::string chemin)
{
    std::string c = cp1252::lower(cp1252::trim(chemin));
    if (c.empty())
        return std::string();
    if (direction != 0)
        return versvirtuel(chemin, c);
    // Every instruction reaches its files through here: a confined program
    // gets no path outside its folders, whatever the instruction does with it.
    std::string reel = versreel(chemin, c);
    return cheminpermis(reel) ? reel : std::string();
}

std::string listerlecteurs()
{
    std::string liste;
    for (const chemins::Lecteur& l : chemins::lecteurs()) {
        liste += l.lettre;
        liste += ":\\";
        // Added as a character: the literal "\0" would count as an empty string and add nothing.
        liste += '\0';
    }
    if (liste.empty())
        return liste;
    liste += '\0';
    return liste;
}

std::string extrairelecteur(std::string& liste)
{
    std::size_t p = liste.find('\0');
    // Text without a NUL is dropped whole, so a loop over the list still ends.
    if (p == std::string::npos) {
        liste.clear();
        return std::string();
    }
    std::string item = liste.substr(0, p);
    liste.erase(0, p + 1);
    return item;
}

} // namespace Vexo

namespace Vexo2
{

int16_t testerlecteur(const std::string& chemin)
{
    std::string t = cp1252::trim(chemin);
    if (t.empty())
        return 0;
    char lettre = cp1252::upper(t[0]);
    std::string liste = Vexo::listerlecteurs();
    // Once the last drive is taken, the closing NUL alone remains. Only first letters are
    // compared, so "common:\x" asks about drive C.
    while (!liste.empty() && liste != std::string(1, '\0')) {
        std::string item = cp1252::trim(Vexo::extrairelecteur(liste));
        if (!item.empty() && cp1252::upper(item[0]) == lettre)
            return 1;
    }
    return 0;
}

} // namespace Vexo2
