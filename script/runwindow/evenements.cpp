#include "script/runwindow/evenements.h"

#include "controls/klbtab.h"
#include "controls/toolboxbar.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/text/cp1252.h"
#include "script/instructions/hote.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/registre.h"
#include "start/globales.h"

#include <optional>

namespace Vexo::evenements
{

void tirer(const std::string& etiquette)
{
    FrmVexo1* f = fenetrechargee();
    int16_t script = 0, bloc = 0;
    if (!f || !lireetiquetteevt(etiquette, script, bloc))
        return;
    f->lancerevenement(script, bloc);
}

void tirerapresactivation(const std::string& etiquette)
{
    FrmVexo1* f = fenetrechargee();
    if (f && f->activee())
        tirer(etiquette);
}

void tirersiselection(const std::string& selection, const std::string& etiquette)
{
    if (!selection.empty())
        tirer(etiquette);
}

namespace
{

// The link digit of a linked-list tag: 1..9 names list d - 1 of the next
// kind on the same surface; anything else 0.
int chiffrelien(const std::string& etiquette)
{
    if (etiquette.empty() || etiquette[0] < '0' || etiquette[0] > '9')
        return 0;
    return etiquette[0] - '0';
}

// The event tag proper of a linked list: from the third character on.
std::string etiquettelien(const std::string& etiquette)
{
    return etiquette.size() > 2 ? etiquette.substr(2) : std::string();
}

// The file list e - 1 of the folder list's surface takes its path.
void lierfichiers(FrmVexo1& f, int genredossier, forms::DirListBox& dossier)
{
    const int e = chiffrelien(cp1252::trim(dossier.tag()));
    if (e <= 0)
        return;
    const int genrefichiers = genredossier + 2; // 41 -> 43, 42 -> 44
    if (auto* fichiers = f.element<forms::FileListBox>(genrefichiers, e - 1)) {
        fichiers->setPath(dossier.path());
        fichiers->refresh();
    }
}

} // namespace

void cliclecteur(int genre, int index)
{
    FrmVexo1* f = fenetrechargee();
    auto* lecteur = f ? f->element<forms::DriveListBox>(genre, index) : nullptr;
    if (!lecteur)
        return;
    if (lecteur->drive().empty())
        lecteur->setDrive(Module1::lecteurdonnees.substr(0, 2));
    const std::string etiquette = cp1252::trim(lecteur->tag());
    if (etiquette.empty())
        return;
    const int d = chiffrelien(etiquette);
    if (d > 0) {
        const int genredossier = genre + 2; // 39 -> 41, 40 -> 42
        if (auto* dossier = f->element<forms::DirListBox>(genredossier, d - 1)) {
            // Setting the path is a change of the folder list: its own event
            // may run first, once the window is activated.
            dossier->setPath(lecteur->drive().substr(0, 2));
            dossier->refresh();
            if (!cp1252::trim(dossier->tag()).empty())
                lierfichiers(*f, genredossier, *dossier);
        }
    }
    tirer(etiquettelien(cp1252::trim(lecteur->tag())));
}

void changedossier(int genre, int index)
{
    FrmVexo1* f = fenetrechargee();
    auto* dossier = f ? f->element<forms::DirListBox>(genre, index) : nullptr;
    if (!dossier || !f->activee())
        return;
    const std::string etiquette = cp1252::trim(dossier->tag());
    if (etiquette.empty())
        return;
    lierfichiers(*f, genre, *dossier);
    tirer(etiquettelien(etiquette));
}

void cliconglet(int genre, int index)
{
    FrmVexo1* f = fenetrechargee();
    auto* onglets = f ? f->element<controls::KLBTab>(genre, index) : nullptr;
    if (!onglets)
        return;
    const int t = onglets->CurrentTab() + 1;
    const auto& table = genre == genres::onglet ? evtonglets : evtongletsf;
    int16_t script = 0, bloc = 0;
    if (index >= 0 && static_cast<std::size_t>(index) < table.size() && t >= 0 && t <= 32) {
        script = table[static_cast<std::size_t>(index)][static_cast<std::size_t>(t)][0];
        bloc = table[static_cast<std::size_t>(index)][static_cast<std::size_t>(t)][1];
    }
    if (script == 0) {
        f->cachermessage();
        return;
    }
    f->lancerevenement(script, bloc);
}

namespace
{

ChoixBoite* memoireboite(int genre, int index)
{
    ChoixBoite& c = genre == genres::listb ? choixboite : choixboitef;
    if (index < 0 || static_cast<std::size_t>(index) >= c.indexbarre.size())
        return nullptr;
    return &c;
}

void retenirbarre(ChoixBoite& c, std::size_t i, const std::optional<controls::cToolBoxBar>& barre)
{
    c.titrebarre[i] = barre ? barre->Caption().valeur : std::string();
    c.indexbarre[i] = static_cast<int16_t>(barre ? barre->Index().valeur : 0);
    c.clebarre[i] = barre ? barre->Key().valeur : std::string();
}

} // namespace

void barrechoisie(int genre, int index, controls::cToolBoxBar& barre)
{
    if (ChoixBoite* c = memoireboite(genre, index)) {
        const auto i = static_cast<std::size_t>(index);
        retenirbarre(*c, i, barre);
        c->titreitem[i].clear();
        c->indexitem[i] = 0;
        c->cleitem[i].clear();
    }
    tirer(barre.Tag().valeur);
}

void elementclique(int genre, int index, const controls::cToolItem& element)
{
    if (!element.Enabled().valeur)
        return;
    if (ChoixBoite* c = memoireboite(genre, index)) {
        const auto i = static_cast<std::size_t>(index);
        c->titreitem[i] = element.Caption().valeur;
        c->indexitem[i] = static_cast<int16_t>(element.Index().valeur);
        c->cleitem[i] = element.Key().valeur;
        retenirbarre(*c, i, element.OwnerBar().valeur);
    }
    tirer(element.Tag().valeur);
}

} // namespace Vexo::evenements
