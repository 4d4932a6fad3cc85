// The guard on stored names and the set of file paths of one archive.
#include "archive/extraction.h"
#include "archive/tarvo_interne.h"
#include "platform/text/cp1252.h"

#include <QFile>

namespace tarvo
{

namespace interne
{

// On false `cle` is empty, but `pieces` may already hold levels, since their length is tested
// after the split.
bool garder(std::string_view nom, QStringList& pieces, std::string& cle)
{
    pieces.clear();
    cle.clear();
    if (nom.empty())
        return false;
    for (const char c : nom) {
        // Without the cast, a signed char such as 0xE9 would be negative and pass for a control
        // character.
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    if (!extraction::decouperNom(cp1252::toUnicode(nom), pieces))
        return false;
    for (const QString& piece : pieces) {
        // Measured as encoded for the disk: 200 "é" are 200 bytes in cp1252 but 400 in UTF-8.
        if (QFile::encodeName(piece).size() > 255)
            return false;
    }
    cle = cp1252::lower(cp1252::fromUnicode(pieces.join(u'\\')));
    return true;
}

bool Noms::sousFichier(const std::string& cle) const
{
    for (std::size_t i = cle.find('\\'); i != std::string::npos; i = cle.find('\\', i + 1)) {
        if (fichiers_.count(cle.substr(0, i)) != 0)
            return true;
    }
    return false;
}

// Nothing is recorded on refusal. After "a\b\c.txt", dossiers_ holds "a" and "a\b" and parents_
// only "a\b", so a later file "a\b" is refused.
bool Noms::ajouterFichier(const std::string& cle)
{
    if (fichiers_.count(cle) != 0 || dossiers_.count(cle) != 0 || sousFichier(cle))
        return false;
    fichiers_.insert(cle);
    const std::size_t dernier = cle.rfind('\\');
    parents_.insert(dernier == std::string::npos ? std::string() : cle.substr(0, dernier));
    for (std::size_t i = cle.find('\\'); i != std::string::npos; i = cle.find('\\', i + 1))
        dossiers_.insert(cle.substr(0, i));
    return true;
}

} // namespace interne

bool nomSur(std::string_view nom)
{
    QStringList pieces;
    std::string cle;
    return interne::garder(nom, pieces, cle);
}

} // namespace tarvo
