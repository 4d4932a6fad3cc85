// Installs EXECUTE, DOWNLOAD, FTPFILES, SYSTEM, CLIPBOARD, TRANSMIT and
// CARDS, and holds what they share: the confinement of web programs and the
// confirmation of acts the user must agree to.
#include "script/instructions/instructionssysteme.h"

#include "common/telecharge.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "start/globales.h"

namespace Vexo
{

bool programmeconfine = false;

namespace
{
// Resets what lives for one run (the engine initialisation).
void initsysteme()
{
    arretconsole = 0;
    fermerftp();
    listeftpfichiers.clear();
    listeftptailles.clear();
    listeftpdossiers.clear();
    paquetcartes.fill(0);
    defausse.fill(0);
    nbcartes = nbdefausse = 0;
}

void razsysteme()
{
    nbordinateurs = 0;
}

// A path made comparable: lower case, "/" as "\", no trailing "\".
std::string forme(const std::string& chemin)
{
    std::string c = cp1252::lower(cp1252::trim(chemin));
    for (char& ch : c)
        if (ch == '/')
            ch = '\\';
    while (!c.empty() && c.back() == '\\')
        c.pop_back();
    return c;
}
} // namespace

void execcards();
void exectransmit();

bool dansdossier(const std::string& chemin, const std::string& dossier)
{
    std::string c = forme(chemin), d = forme(dossier);
    if (d.empty() || c.empty())
        return false;
    // No climbing out through "..".
    std::size_t p = 0;
    while ((p = c.find("..", p)) != std::string::npos) {
        bool debut = p == 0 || c[p - 1] == '\\';
        bool fin = p + 2 == c.size() || c[p + 2] == '\\';
        if (debut && fin)
            return false;
        p += 2;
    }
    if (c.size() < d.size() || c.compare(0, d.size(), d) != 0)
        return false;
    return c.size() == d.size() || c[d.size()] == '\\';
}

bool cheminpermis(const std::string& reel)
{
    if (!programmeconfine)
        return true;
    std::vector<std::string> dossiers = {
        Module1::dossierracine, Module1::dossiertemporaire, Module1::dossiertelechargement,
        Module1::dossierdonnees + "\\vexo\\" + Module1::projetcourant + "\\common-ddn"};
    const std::string& prog = Module1::progcourant;
    if (prog.size() > 4 && cp1252::lower(prog.substr(prog.size() - 4)) == ".bin")
        dossiers.push_back(prog.substr(0, prog.size() - 4) + "-ddn");
    for (const std::string& d : dossiers)
        if (dansdossier(reel, d))
            return true;
    return false;
}

bool demanderaccord(Demande d)
{
    return hote().confirmer(d);
}

void installerinstructionssysteme()
{
    static bool installees = false;
    if (installees)
        return;
    installees = true;
    installerhandler(Instr::DOWNLOAD, execdownload);
    installerhandler(Instr::TRANSMIT, exectransmit);
    installerhandler(Instr::FTPFILES, execftpfiles);
    installerhandler(Instr::EXECUTE, execexecute);
    installerhandler(Instr::CLIPBOARD, execclipboard);
    installerhandler(Instr::SYSTEM, execsystem);
    installerhandler(Instr::CARDS, execcards);
    ajouterinitmoteur(initsysteme);
    ajouterreinit(razsysteme);
    initsysteme();
}

} // namespace Vexo
