// The code files of SCRIPT and SCRIPTTOOL: "<program>-ddn\www\code<n><ext>"
// in the running program's data folder. Only the number and the extension
// vary, and the extension is checked when it is set, so a code file never
// lies outside that folder.
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/instructions.h"

namespace Vexo
{

std::string extensioncode = ".dat";

std::string fichiercode(int genre, int n, bool creer)
{
    std::string programme = cp1252::trim(Module1::progcourant);
    if (programme.size() <= 4)
        return std::string();
    std::string dossier = programme.substr(0, programme.size() - 4) + "-ddn";
    if (creer && !fichiers::estDossier(dossier))
        fichiers::creerDossier(dossier);
    dossier += "\\www";
    if (creer && !fichiers::estDossier(dossier))
        fichiers::creerDossier(dossier);
    const char* extensions[] = {".php", ".html"};
    std::string extension = genre >= 0 && genre < 2 ? extensions[genre] : extensioncode;
    return dossier + "\\code" + std::to_string(n) + extension;
}

} // namespace Vexo
