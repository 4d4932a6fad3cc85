/*
 * Turns clicks and changes on the window's controls into script events. Most events come from a
 * control's tag, either through tirer or, for toolbox bars and items, through tirerlarge, which
 * accepts larger block numbers; tabs read theirs from a table. Drive, folder and file lists form a
 * chain: the number before the colon in a tag names the next list, the rest is the event. Toolbox
 * choices are recorded before their event runs, so its script can read them.
 */
#include "script/runwindow/evenements.h"

#include "controls/klbtab.h"
#include "controls/toolboxbar.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/hote.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/registre.h"
#include "start/globales.h"

#include <cmath>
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

bool bloclarge(double bloc, int32_t& b)
{
    b = 0;
    // Accepts whatever rounds into -32768 to 65535, the signed and unsigned 16-bit ranges
    // together: 65535.4 gives 65535, 65535.5 is refused. Written as a negation, the test also
    // refuses NaN.
    if (!(bloc >= -32768.5 && bloc < 65535.5))
        return false;
    b = static_cast<int32_t>(numtext::roundHalfEven(bloc));
    return true;
}

void tirerlarge(const std::string& etiquette)
{
    double s = 0, b = 0;
    int16_t script = 0;
    int32_t bloc = 0;
    if (!fenetrechargee() || !lireetiquettearrondie(etiquette, s, b))
        return;
    // Numbers out of range do not cancel the event: script or block becomes 0 and the call still
    // goes ahead.
    if (!numtext::toInt16(s, script))
        script = 0;
    bloclarge(b, bloc);
    executerevenement(script, bloc, true);
}

void tirerapresactivation(const std::string& etiquette)
{
    // Before the window is activated the event is dropped, not kept for later.
    FrmVexo1* f = fenetrechargee();
    if (f && f->activee())
        tirer(etiquette);
}

void tirersiselection(const std::string& selection, const std::string& etiquette)
{
    if (!selection.empty())
        tirer(etiquette);
}

// Gives the one-based number of the linked list, or 0 for no link. A prefix of 2.9 is cut to 2; a
// negative prefix or a missing colon gives 0.
int lienetiquette(const std::string& etiquette)
{
    const std::string t = cp1252::trim(etiquette);
    const std::size_t p = t.find(':');
    if (p == std::string::npos)
        return 0;
    int32_t lien = 0;
    const double v = numtext::val(t.substr(0, p));
    if (!numtext::toInt32(std::trunc(v), lien) || lien < 0)
        return 0;
    return lien;
}

std::string evenementlien(const std::string& etiquette)
{
    const std::string t = cp1252::trim(etiquette);
    const std::size_t p = t.find(':');
    // Splits at the first colon, so later ones stay in the event: "2:5:1" gives "5:1".
    return p == std::string::npos ? std::string() : t.substr(p + 1);
}

namespace
{

// The file list e - 1 of the folder list's surface takes its path.
void lierfichiers(FrmVexo1& f, int genredossier, forms::DirListBox& dossier)
{
    const int e = lienetiquette(dossier.tag());
    if (e <= 0)
        return;
    const int genrefichiers = genredossier + 2; // 41 -> 43, 42 -> 44
    // Links count from one and elements from zero, so link 1 is file list 0.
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
    const int d = lienetiquette(etiquette);
    if (d > 0) {
        const int genredossier = genre + 2; // 39 -> 41, 40 -> 42
        if (auto* dossier = f->element<forms::DirListBox>(genredossier, d - 1)) {
            // Setting the path is a change of the folder list: its own event
            // may run first, once the window is activated.
            dossier->setPath(lecteur->drive().substr(0, 2));
            dossier->refresh();
            // Done here as well as in changedossier, which returns early until the window is
            // activated; otherwise the file list would keep its old path.
            if (!cp1252::trim(dossier->tag()).empty())
                lierfichiers(*f, genredossier, *dossier);
        }
    }
    // The tag is read again here, after the linked lists were updated and their events may have
    // run.
    tirer(evenementlien(lecteur->tag()));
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
    // The file list is updated first, so the event's script finds it on the new folder.
    lierfichiers(*f, genre, *dossier);
    tirer(evenementlien(etiquette));
}

void cliconglet(int genre, int index)
{
    FrmVexo1* f = fenetrechargee();
    auto* onglets = f ? f->element<controls::KLBTab>(genre, index) : nullptr;
    if (!onglets)
        return;
    // Moves the tab number up by one: a current tab of 0 reads row 1, and -1 reads row 0.
    const int t = onglets->CurrentTab() + 1;
    const auto& table = genre == genres::onglet ? evtonglets : evtongletsf;
    int32_t script = 0, bloc = 0;
    if (index >= 0 && static_cast<std::size_t>(index) < table.size() && t >= 0 && t <= 32) {
        script = table[static_cast<std::size_t>(index)][static_cast<std::size_t>(t)][0];
        bloc = table[static_cast<std::size_t>(index)][static_cast<std::size_t>(t)][1];
    }
    // Script 0 means the tab has no event; the message is hidden instead. An index outside the
    // table ends here too.
    if (script == 0) {
        f->cachermessage();
        return;
    }
    executerevenement(script, bloc, true);
}

namespace
{

// Null for an index outside the tables: the callers then skip the recording but still fire the
// event.
ChoixBoite* memoireboite(int genre, int index)
{
    ChoixBoite& c = genre == genres::listb ? choixboite : choixboitef;
    if (index < 0 || static_cast<std::size_t>(index) >= c.indexbarre.size())
        return nullptr;
    return &c;
}

// Without a bar the three fields are cleared, so no earlier bar remains recorded.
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
        // Choosing a bar clears the item fields, or a script would still see the item of an
        // earlier click.
        c->titreitem[i].clear();
        c->indexitem[i] = 0;
        c->cleitem[i].clear();
    }
    tirerlarge(barre.Tag().valeur);
}

void elementclique(int genre, int index, const controls::cToolItem& element)
{
    // A disabled item neither fires nor replaces the recorded choice.
    if (!element.Enabled().valeur)
        return;
    if (ChoixBoite* c = memoireboite(genre, index)) {
        const auto i = static_cast<std::size_t>(index);
        c->titreitem[i] = element.Caption().valeur;
        c->indexitem[i] = static_cast<int16_t>(element.Index().valeur);
        c->cleitem[i] = element.Key().valeur;
        retenirbarre(*c, i, element.OwnerBar().valeur);
    }
    tirerlarge(element.Tag().valeur);
}

} // namespace Vexo::evenements
