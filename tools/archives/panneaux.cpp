/*
 * Carries out edits to FTP profiles, to a catalogue held in memory and to files on the connected
 * site. A typical command reads the chosen name, leaves silently when something it needs is
 * absent, asks through the page's dialogues and then acts. A prompt leaves its answer in the
 * shared reponsedemande, read straight after demande returns true, and a confirmation lets the
 * command go on only when choix returns 7. Catalogue edits stay in memory until publier sends
 * them, while renaming or deleting a remote file acts on the site at once.
 */
#include "tools/archives/panneaux.h"

#include "common/connexionftp.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "dialogs/dialogues.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/archives/echange.h"

namespace Module1
{

namespace
{

} // namespace

// ---- Profiles.

PanneauProfils::PanneauProfils(forms::PictureBox& cadre, const DialoguesPage& dialogues,
                               const char* etiquettes, std::function<void()> relister)
    : Combo3(cadre, "Combo3"), Text2(cadre, "Text2", 4), Label1(cadre, etiquettes, 4), dialogues_(dialogues),
      relister_(std::move(relister))
{
    // The handler captures this, so the panel must stay at the same address for as long as the box
    // can raise clicks.
    Combo3.onClick = [this] { Combo3_Click(); };
}

void PanneauProfils::placer()
{
    Combo3.move(2640, 200, 2880, 330);
    const int legendes[] = {631, 711, 712, 713};
    for (int i = 0; i < 4; ++i) {
        // The four rows are 360 apart: boxes at 960, 1320, 1680 and 2040, each label 30 lower than
        // its box.
        Text2[i].move(2640, float(960 + 360 * i), 4360, 315);
        Label1[i].move(260, float(990 + 360 * i), 2300, 255);
        Label1[i].setCaption(textepropre(legendes[i]));
    }
    Text2[3].setPasswordChar("*");
}

void PanneauProfils::vider()
{
    for (int i = 0; i < 4; ++i)
        Text2[i].setText("");
}

void PanneauProfils::Combo3_Click()
{
    const std::string nom = cp1252::trim(Combo3.text());
    if (nom.empty())
        return;
    const std::optional<ProfilFtp> p = lireprofil(nom);
    if (!p)
        return;
    // The password is left out of this array on purpose; a value that renseigne rejects shows as
    // an empty box.
    const std::string valeurs[] = {p->adresse, p->hote, p->identifiant};
    for (int i = 0; i < 3; ++i)
        Text2[i].setText(renseigne(valeurs[i]) ? valeurs[i] : std::string());
    Text2[3].setText("");
}

ProfilFtp PanneauProfils::montre()
{
    return {Text2[0].text(), Text2[1].text(), Text2[2].text(), Text2[3].text()};
}

void PanneauProfils::stocker()
{
    const std::string nom = cp1252::trim(Combo3.text());
    ProfilFtp p = montre();
    if (nom.empty())
        return;
    // A blank password box means "unchanged": the stored password is taken over before the check
    // below. For a profile that has none stored, the value stays blank and that check ends the
    // command.
    if (cp1252::trim(p.motdepasse).empty())
        if (const auto ancien = lireprofil(nom); ancien && renseigne(ancien->motdepasse))
            p.motdepasse = ancien->motdepasse;
    // All four values must be filled in here, whereas creer asks only for a name and the first
    // box.
    for (const std::string* v : {&p.adresse, &p.hote, &p.identifiant, &p.motdepasse})
        if (cp1252::trim(*v).empty())
            return;
    if (dialogues_.choix(textepropre(40) + " : " + nom, textepropre(18)) != 7)
        return;
    if (!ecrireprofil(nom, p, Ecriture::Stockage)) {
        dialogues_.message(cp1252::fromUtf8("Le profil n'a pas pu être enregistré."));
        return;
    }
    Text2[3].setText("");
    dialogues_.texte(510);
}

void PanneauProfils::supprimer()
{
    const std::string nom = cp1252::trim(Combo3.text());
    if (nom.empty() || dialogues_.choix(textepropre(25) + " : " + nom, textepropre(18)) != 7)
        return;
    supprimerprofil(nom);
    relister_();
    vider();
    Combo3.setText("");
}

void PanneauProfils::renommer()
{
    const std::string nom = cp1252::trim(Combo3.text());
    if (nom.empty() || dialogues_.choix(textepropre(37) + " : " + nom, textepropre(18)) != 7)
        return;
    // The profile must already have a file before a new name is asked for; the old name is offered
    // as the default answer.
    if (!fichiers::existe(fichierprofil(nom)) || !dialogues_.demande(texte(37), nom))
        return;
    const std::string nouveau = cp1252::trim(reponsedemande);
    if (!renommerprofil(nom, nouveau)) {
        dialogues_.message(
            cp1252::fromUtf8("Ce nom ne convient pas : vide, déjà pris par un autre profil, ou "
                             "impossible comme nom de fichier."));
        return;
    }
    // The lists are refilled first, so that the new name is put in the box after relister_ has
    // run.
    relister_();
    Combo3.setText(nompropre(nouveau));
}

void PanneauProfils::creer()
{
    if (!dialogues_.demande(texte(192), ""))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty() || cp1252::trim(Text2[0].text()).empty())
        return;
    // Checked before fichierprofil turns the name into a path.
    if (!nomvalide(nom)) {
        dialogues_.message(std::string(messagenominvalide));
        return;
    }
    // A name already in use ends the command before the confirmation is asked, so an existing
    // profile is not overwritten from here; stocker is the command for that.
    if (fichiers::existe(fichierprofil(nom)) ||
        dialogues_.choix(textepropre(40) + " : " + nom, textepropre(18)) != 7)
        return;
    if (!ecrireprofil(nom, montre(), Ecriture::Creation)) {
        dialogues_.message(cp1252::fromUtf8("Le profil n'a pas pu être enregistré."));
        return;
    }
    Text2[3].setText("");
    relister_();
    Combo3.setText(nompropre(nom));
    dialogues_.texte(510);
}

void PanneauProfils::definirserveur()
{
    const std::string adresse = cp1252::lower(cp1252::trim(Text2[0].text()));
    if (adresse.rfind("http://", 0) != 0 && adresse.rfind("https://", 0) != 0)
        return;
    if (dialogues_.choix(textepropre(540), textepropre(18)) != 7)
        return;
    if (!fichiers::ecrire(chemins::joindre(dossierdonnees, "conf\\tarvo-dev.dat"), adresse + "\r\n")) {
        dialogues_.message(cp1252::fromUtf8("L'adresse n'a pas pu être enregistrée."));
        return;
    }
    dialogues_.texte(510);
}

// ---- The catalogue.

EditeurCatalogue::EditeurCatalogue(forms::ListBox& categories, forms::ListBox& entrees,
                                   forms::ListBox& distants, const DialoguesPage& dialogues,
                                   std::string fichier)
    : categories_(categories), entrees_(entrees), distants_(distants), dialogues_(dialogues),
      fichier_(std::move(fichier))
{
    // Choosing a category refills the entry list. The editor is captured by address and must
    // outlive the clicks of this list.
    categories_.onClick = [this] { listerentrees(); };
}

void EditeurCatalogue::vider()
{
    catalogue.vider();
    categories_.clear();
    entrees_.clear();
}

void EditeurCatalogue::lire()
{
    const ftp::Statut c = lirecatalogue(catalogue, fichier_, dossiertemporaire);
    // A failure that carries no message passes silently; the lists are refilled either way, so
    // they show what the catalogue now holds.
    if (!c.reussi() && !c.message.empty())
        dialogues_.message(c.message);
    listercategories();
}

void EditeurCatalogue::listercategories()
{
    categories_.clear();
    // Refilling the categories loses the chosen row, so entries left on show would belong to no
    // category.
    entrees_.clear();
    // Rows go in catalogue order because listIndex() is later handed to the catalogue as the
    // category's index; a list in another order would make retirercategorie remove the wrong one.
    for (const std::string& nom : nomscategories(catalogue))
        categories_.addItem(nom);
}

void EditeurCatalogue::listerentrees()
{
    entrees_.clear();
    for (const std::string& nom : nomsentrees(catalogue, categories_.listIndex()))
        entrees_.addItem(nom);
}

void EditeurCatalogue::refusajout(const std::string& quoi)
{
    // The whole sentence is converted at once, so `quoi` must come in as UTF-8 and not as text
    // read from a control.
    dialogues_.message(
        cp1252::fromUtf8(quoi + " ne peut pas être ajoutée : déjà là, « # » ou « | », ou plus de place."));
}

void EditeurCatalogue::ajoutercategorie()
{
    if (!dialogues_.demande(texte(703), ""))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty())
        return;
    if (!catalogue.ajoutercategorie(nom)) {
        refusajout("Cette catégorie");
        return;
    }
    listercategories();
}

void EditeurCatalogue::retirercategorie()
{
    const int c = categories_.listIndex();
    if (c < 0 || dialogues_.choix(textepropre(25) + " : " + categories_.text(), textepropre(18)) != 7)
        return;
    catalogue.retirercategorie(c);
    listercategories();
}

void EditeurCatalogue::ajouterentree()
{
    const int c = categories_.listIndex();
    const std::string entree = cp1252::trim(distants_.text());
    if (c < 0 || entree.empty())
        return;
    if (!catalogue.ajouterentree(c, entree)) {
        refusajout("Cette entrée");
        return;
    }
    // Only the entries are listed again, which leaves the category chosen for the next addition.
    listerentrees();
}

void EditeurCatalogue::retirerentree()
{
    const int c = categories_.listIndex();
    const int e = entrees_.listIndex();
    // Both indexes are taken before the question and must be valid: the entry's index means
    // something only within its category.
    if (c < 0 || e < 0 || dialogues_.choix(textepropre(25) + " : " + entrees_.text(), textepropre(18)) != 7)
        return;
    catalogue.retirerentree(c, e);
    listerentrees();
}

void EditeurCatalogue::publier()
{
    if (!connexionftp().connecte())
        return;
    dialogues_.texte(publiercatalogue(catalogue, fichier_, dossiertemporaire).reussi() ? 120 : 110);
}

// ---- The site's files.

bool renommerdistant(forms::ListBox& distants, const DialoguesPage& dialogues, std::string_view prefixe)
{
    const std::string nom = cp1252::trim(distants.text());
    // The tests run in this order, so no question is put to the user while offline or with nothing
    // chosen.
    if (!connexionftp().connecte() || nom.empty() ||
        dialogues.choix(textepropre(37) + " : " + nompropre(nom), textepropre(18)) != 7)
        return false;
    if (!dialogues.demande(texte(37), nom))
        return false;
    const std::string nouveau = cp1252::trim(reponsedemande);
    bool pris = false;
    // Names are compared without regard to case against every row, the chosen one included:
    // changing "Plan" to "plan" counts as taken.
    for (int i = 0; i < distants.listCount(); ++i)
        pris = pris || cp1252::lower(distants.list(i)) == cp1252::lower(nouveau);
    // The last test builds the remote file name and checks that nomdistant still recognises it
    // under this prefix.
    if (nouveau.empty() || pris || !nomvalide(nouveau) ||
        !nomdistant(fichierdistant(nouveau, prefixe, ".bin"), prefixe)) {
        dialogues.message(cp1252::fromUtf8(
            "Ce nom ne convient pas : vide, déjà pris sur le site, ou impossible comme nom de fichier."));
        return false;
    }
    // The ".bin" moves first, and a failure here leaves the ".txt" under its old name, so the pair
    // stays together.
    if (!connexionftp()
             .renommer(fichierdistant(nom, prefixe, ".bin"), fichierdistant(nouveau, prefixe, ".bin"))
             .reussi()) {
        dialogues.texte(110);
        return false;
    }
    connexionftp().renommer(fichierdistant(nom, prefixe, ".txt"), fichierdistant(nouveau, prefixe, ".txt"));
    return true;
}

bool supprimerdistant(forms::ListBox& distants, const DialoguesPage& dialogues, std::string_view prefixe)
{
    const std::string nom = cp1252::trim(distants.text());
    if (!connexionftp().connecte() || nom.empty() ||
        dialogues.choix(textepropre(25) + " : " + nompropre(nom), textepropre(18)) != 7)
        return false;
    connexionftp().supprimer(fichierdistant(nom, prefixe, ".bin"));
    connexionftp().supprimer(fichierdistant(nom, prefixe, ".txt"));
    return true;
}

} // namespace Module1
