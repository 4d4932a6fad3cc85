// FTPFILES: the process's FTP connection, which lives between statements
// (and which the archive pages share), its current remote folder, the lists
// of the last listing and the file operations.
// The user name and the password go to the server only: they are kept
// nowhere, logged nowhere and shown nowhere.
#include <cmath>

#include "common/connexionftp.h"
#include "common/telecharge.h"
#include "platform/net/ftp.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/outils.h"
#include "start/globales.h"

namespace Vexo
{

std::vector<std::string> listeftpfichiers, listeftptailles, listeftpdossiers;

namespace
{

void viderlistes()
{
    listeftpfichiers.clear();
    listeftptailles.clear();
    listeftpdossiers.clear();
}

bool lirenom(std::string& nom)
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return false;
    nom = cp1252::trim(valtexte);
    return true;
}

void connecter()
{
    viderlistes();
    ftp::Parametres p;
    if (!lirenom(p.hote) || !lirenom(p.utilisateur) || !lirenom(p.motDePasse))
        return;
    if (programmeconfine) {
        rendrenombre(0);
        return;
    }
    if (Module1::sessioninternet == 0)
        Module1::ouvreinternet(1);
    if (Module1::sessioninternet == 0) {
        rendrenombre(0);
        return;
    }
    fermerftp();
    p.port = static_cast<uint16_t>(Module1::portftp);
    if (p.port == 0)
        p.port = 65536; // refused by the client: no server has port 0
    const bool ok = p.port <= 65535 && Module1::connexionftp().connecter(p).reussi();
    p.motDePasse.assign(p.motDePasse.size(), '\0');
    rendrenombre(ok ? 1 : 0);
}

void dossier()
{
    viderlistes();
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    std::string d = valtexte;
    rendrenombre(ftpconnecte() && Module1::connexionftp().changerDossier(d).reussi() ? 1 : 0);
}

void lister()
{
    double mode = outils::nombre(0, 2);
    if (etatexec != 0)
        return;
    if (mode != 2) {
        listeftpfichiers.clear();
        listeftptailles.clear();
    }
    if (mode != 1)
        listeftpdossiers.clear();
    std::vector<ftp::Entree> entrees;
    ftp::Statut s =
        ftpconnecte() ? Module1::connexionftp().lister(entrees) : ftp::Statut{ftp::Resultat::NonConnecte};
    for (const ftp::Entree& e : entrees) {
        std::string nom = cp1252::trim(e.nom);
        if (nom.empty() || nom == "." || nom == "..")
            continue;
        if (e.dossier) {
            if (mode != 1)
                listeftpdossiers.push_back(nom);
        } else if (mode != 2) {
            listeftpfichiers.push_back(nom);
            // The low 32 bits of the size, read as a signed number.
            listeftptailles.push_back(numtext::text(static_cast<int32_t>(static_cast<uint32_t>(e.taille))));
        }
    }
    rendrenombre(s.reussi() ? 1 : 0);
}

void nomdossier()
{
    double i = outils::nombre(0, 65535);
    if (etatexec != 0 || !outils::destinationtexte())
        return;
    rendretexte(i < static_cast<double>(listeftpdossiers.size())
                    ? listeftpdossiers[static_cast<std::size_t>(i)]
                    : "");
}

void nomfichier()
{
    double i = outils::nombre(0, 65535);
    if (etatexec != 0 || !outils::destinationtexte())
        return;
    bool present = i < static_cast<double>(listeftpfichiers.size());
    auto k = static_cast<std::size_t>(i);
    rendretexte(present ? listeftpfichiers[k] : "");
    if (etatexec != 0)
        return;
    double taille = 0;
    if (present)
        taille = numtext::val(listeftptailles[k]);
    rendrenombre(taille);
}

// K and L: a transfer between the server and a local file.
void transfert(bool envoyer)
{
    std::string distant, local;
    if (!lirenom(distant) || !lirenom(local))
        return;
    local = traduirechemin(0, local);
    bool ok = false;
    if (ftpconnecte() && cheminpermis(local))
        ok = (envoyer ? Module1::connexionftp().envoyer(local, distant)
                      : Module1::connexionftp().obtenir(distant, local))
                 .reussi();
    rendrenombre(ok ? 1 : 0);
}

template <typename F> void operation(int nbnoms, F&& f)
{
    std::string a, b;
    if (!lirenom(a))
        return;
    if (nbnoms == 2 && !lirenom(b))
        return;
    rendrenombre(ftpconnecte() && f(a, b).reussi() ? 1 : 0);
}

void port()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    double p = std::trunc(valnum);
    if (p < -32768 || p > 32767 || p != p)
        return;
    Module1::portftp = static_cast<int16_t>(p);
}

} // namespace

bool ftpconnecte()
{
    return Module1::connexionftp().connecte();
}

void fermerftp()
{
    Module1::connexionftp().fermer();
}

void execftpfiles()
{
    switch (lirelettre()) {
    case 'A': {
        viderlistes();
        double etat = outils::nombre(0, 1);
        if (etatexec == 0)
            Module1::ouvreinternet(etat == 1 ? 1 : 0);
        break;
    }
    case 'B':
        rendrenombre(Module1::sessioninternet != 0 ? 1 : 0);
        break;
    case 'C':
        connecter();
        break;
    case 'D':
        rendrenombre(ftpconnecte() ? 1 : 0);
        break;
    case 'E':
        fermerftp();
        viderlistes();
        break;
    case 'F':
        dossier();
        break;
    case 'G':
        lister();
        break;
    case 'H':
        rendrenombre(static_cast<double>(listeftpdossiers.size()));
        if (etatexec == 0)
            rendrenombre(static_cast<double>(listeftpfichiers.size()));
        break;
    case 'I':
        nomdossier();
        break;
    case 'J':
        nomfichier();
        break;
    case 'K':
        transfert(false);
        break;
    case 'L':
        transfert(true);
        break;
    case 'M':
        operation(
            1, [](const std::string& a, const std::string&) { return Module1::connexionftp().supprimer(a); });
        break;
    case 'N':
        operation(2, [](const std::string& a, const std::string& b) {
            return Module1::connexionftp().renommer(a, b);
        });
        break;
    case 'O':
        operation(1, [](const std::string& a, const std::string&) {
            return Module1::connexionftp().supprimerDossier(a);
        });
        break;
    case 'P':
        operation(1, [](const std::string& a, const std::string&) {
            return Module1::connexionftp().creerDossier(a);
        });
        break;
    case 'Q':
        port();
        break;
    default:
        break;
    }
}

} // namespace Vexo
