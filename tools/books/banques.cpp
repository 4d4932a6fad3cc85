#include "tools/books/banques.h"

#include "common/nompropre.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

namespace tools::livres
{

namespace
{

constexpr std::size_t maxB = 30, maxG = 32;

} // namespace

std::string dossierbanqueB()
{
    return Module1::dossierdonnees + "\\vexo\\vexo2\\Bank-B";
}

std::string dossierbanqueG()
{
    return Module1::dossierdonnees + "\\vexo\\vexo2\\Bank-G";
}

std::vector<ProgrammeBanque> programmesB(std::string_view dossier)
{
    std::vector<ProgrammeBanque> programmes;
    for (const std::string& nom : fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers)) {
        const std::string bas = cp1252::lower(cp1252::trim(nom));
        if (bas.ends_with("-ddn.bin"))
            continue;
        programmes.push_back({Module1::nompropre(cp1252::replaceAll(bas, ".bin", "")), nom});
        if (programmes.size() == maxB)
            break;
    }
    return programmes;
}

std::vector<ProgrammeBanque> programmesG(std::string_view dossier)
{
    std::vector<ProgrammeBanque> programmes;
    for (const std::string& nom : fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers)) {
        const std::string texte = Module1::nompropre(cp1252::trim(nom.substr(0, nom.size() - 4)));
        programmes.push_back({texte, texte + ".bin"});
        if (programmes.size() == maxG)
            break;
    }
    return programmes;
}

} // namespace tools::livres
