// COOLWINDOWS E..M, Q and R: the standard dialogs of scripts (an input box,
// the file, colour and picture choosers, choice boxes of two to six
// buttons) and the documentation folder of the chrome's help button. Each
// dialog is shown modal over the run-time window; the run waits in it
// while the window refuses element events. Folders cross the dialogs as
// real paths and reach the script as virtual ones; a confined program
// chooses only inside the folders it may use.
#include "dialogs/dialogues.h"
#include "dialogs/frmchfichier.h"
#include "dialogs/frmcoul.h"
#include "dialogs/frmfichier2.h"
#include "dialogs/frmopt1.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/fenetres/coolwindows.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

// n texts, each trimmed.
bool textes(int n, std::vector<std::string>& t)
{
    t.assign(static_cast<std::size_t>(n), std::string());
    for (std::string& x : t) {
        if (!gadgets::texte(x))
            return false;
        x = cp1252::trim(x);
    }
    return true;
}

// A folder the chooser may start from: a confined program starts in its
// common drive when the folder lies outside what it may use.
std::string dossierdepart(const std::string& virtuel)
{
    const std::string reel = traduirechemin(0, virtuel);
    if (cheminpermis(reel))
        return reel;
    return Module1::dossierracine + "\\common";
}

void saisie()
{
    std::vector<std::string> t;
    if (!textes(2, t))
        return;
    const int16_t valide = Module1::demandetexte(t[0], t[1], "", 0);
    forms::doEvents();
    gadgets::rendrechaine(valide == 1 ? Module1::reponsedemande : std::string());
}

void fichier()
{
    std::vector<std::string> t;
    if (!textes(4, t))
        return;
    Module1::Frmchfichier& d = forms::instance<Module1::Frmchfichier>();
    const std::string depart = dossierdepart(t[0]);
    d.fchemin = depart;
    d.ffichier = t[1];
    d.ffiltre = t[2];
    d.ffiltre1 = t[3];
    d.fopt = 0;
    d.titfc.clear();
    forms::doEvents();
    d.show(forms::Modal, fenetrechargee());
    forms::doEvents();
    int16_t choix = d.fopt;
    std::string dossier = d.fchemin, nom = d.ffichier;
    if (choix == 2 && !cheminpermis(dossier)) {
        choix = 0;
        dossier = depart;
        nom = t[1];
    }
    if (!gadgets::rendre(choix) || !gadgets::rendrechaine(traduirechemin(1, dossier)))
        return;
    gadgets::rendrechaine(nom);
}

void couleur()
{
    if (!gadgets::nombres(1))
        return;
    Module1::Frmcoul& d = forms::instance<Module1::Frmcoul>();
    d.aflour.clear();
    d.aflour1.clear();
    d.aflou1 = 0;
    d.colr1 = 1;
    d.Colr = gadgets::entier(tabargs[0]);
    forms::doEvents();
    d.show(forms::Modal, fenetrechargee());
    forms::doEvents();
    const bool adoptee = d.flour == 1;
    gadgets::rendre({gadgets::oui(adoptee), adoptee ? static_cast<double>(d.Colr) : 0});
}

void image()
{
    std::vector<std::string> t;
    if (!textes(2, t))
        return;
    Module1::Frmfichier2& d = forms::instance<Module1::Frmfichier2>();
    d.fchemin = dossierdepart(t[0]);
    d.ffichier = t[1];
    d.ffiltre = "*.cbm;*.jpg;*.bmp;*.gif;*.png";
    d.fopt = 0;
    d.show(forms::Modal, fenetrechargee());
    forms::doEvents();
    const bool valide = d.fopt == 2 && cheminpermis(d.fchemin);
    if (!gadgets::rendre(valide ? 2 : 0) ||
        !gadgets::rendrechaine(valide ? traduirechemin(1, d.fchemin) : std::string()))
        return;
    gadgets::rendrechaine(valide ? cp1252::lower(cp1252::trim(d.ffichier)) : std::string());
}

// I..M: the choice box of that many buttons; the answer is the place of
// the chosen text (0 when the box closed without a choice).
void choix(uint8_t lettre)
{
    const int n = lettre - 'I' + 2;
    std::vector<std::string> t;
    if (!textes(n, t))
        return;
    static constexpr int16_t dispositions[] = {0, 2, 1, 3, 4};
    Module1::Frmopt1& d = forms::instance<Module1::Frmopt1>();
    d.typ = dispositions[n - 2];
    // The texts in the order of their answers (6, 7, 8 ... after I's exchange).
    controls::FlatBtn* boutons[] = {&d.Bouton2, &d.bouton3, &d.bouton5, &d.bouton6, &d.bouton7, &d.bouton8};
    if (lettre == 'J')
        boutons[1] = &d.bouton5, boutons[2] = &d.bouton3;
    for (int i = 0; i < n; ++i)
        boutons[i]->setCaption(t[static_cast<std::size_t>(i)]);
    forms::doEvents();
    d.show(forms::Modal, fenetrechargee());
    forms::doEvents();
    int code = d.result9;
    if (lettre == 'I' && (code == 6 || code == 7))
        code = 13 - code;
    gadgets::rendre(code == 0 ? 0 : code - 5);
}

// Q: a folder or file under the data folder, named by three names; a name
// that holds a separator, a drive or ".." names nothing.
void documentation()
{
    std::vector<std::string> t;
    if (!textes(3, t))
        return;
    bool sur = true;
    for (const std::string& x : t)
        sur = sur && x.find_first_of("\\/:") == std::string::npos && x.find("..") == std::string::npos;
    const std::string chemin = Module1::dossierdonnees + "\\" + t[0] + "\\" + t[1] + "\\" + t[2];
    const bool existe = sur && fichiers::existe(chemin);
    adresseaide = existe ? chemin : std::string();
    gadgets::rendre(gadgets::oui(existe));
}

} // namespace

bool coolwindowsdialogue(uint8_t lettre)
{
    switch (lettre) {
    case 'E':
        saisie();
        return true;
    case 'F':
        fichier();
        return true;
    case 'G':
        couleur();
        return true;
    case 'H':
        image();
        return true;
    case 'I':
    case 'J':
    case 'K':
    case 'L':
    case 'M':
        choix(lettre);
        return true;
    case 'Q':
        documentation();
        return true;
    case 'R':
        gadgets::rendrechaine(traduirechemin(1, adresseaide));
        return true;
    default:
        return false;
    }
}

} // namespace Vexo
