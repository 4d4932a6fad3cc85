/*
 * Reads, changes and shows folder bookmarks with the file as the only state: no list outlives a
 * call. Lookups, combo fills and removals read through liresignets, while an addition extends the
 * raw text of the file. Both kinds of change pass their values through valeursignet, build the
 * complete new content and hand it to remplacer. The last functions tie this to a chooser's combo,
 * its lists and the add-or-remove dialog.
 */
#include "dialogs/signets.h"

#include "common/nompropre.h"
#include "dialogs/dialogues.h"
#include "dialogs/frmopt1.h"
#include "platform/forms/combobox.h"
#include "platform/forms/listes_fichiers.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QFile>

#include <cstdio>

namespace Module1
{

std::string fichiersignetsfichiers()
{
    return dossierdonnees + "\\conf\\adrfile.dat";
}

std::string fichiersignetsimages()
{
    return dossierdonnees + "\\conf\\adrimg.dat";
}

std::string fichiertravailsignets()
{
    return dossierdonnees + "\\conf\\temp.dat";
}

std::string dossierimagescommun()
{
    return dossierracine + "\\COMMON\\Data\\Pictures";
}

std::vector<Signet> liresignets(const std::string& fichier)
{
    std::vector<Signet> signets;
    std::string contenu;
    if (!fichiers::estFichier(fichier) || !fichiers::lire(fichier, contenu))
        return signets;
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    while (!lecteur.finFichier()) {
        const std::optional<std::string> nom = lecteur.texte();
        if (!nom)
            break;
        std::string n = cp1252::trim(*nom);
        // Blanks are passed over only where a label is expected; a blank in the folder's place is
        // taken as an empty folder, which keeps labels and folders in step.
        if (n.empty())
            continue;
        const std::optional<std::string> dossier = lecteur.texte();
        signets.push_back({std::move(n), dossier ? cp1252::trim(*dossier) : std::string()});
    }
    return signets;
}

std::optional<std::string> cherchersignet(const std::string& fichier, std::string_view nom)
{
    // The list is a temporary that lives until the loop ends, so the folder can be moved out of
    // it.
    for (Signet& s : liresignets(fichier))
        if (s.nom == nom)
            return std::move(s.dossier);
    return std::nullopt;
}

std::optional<std::string> valeursignet(std::string_view valeur)
{
    const std::string v = cp1252::trim(valeur);
    if (v.find_first_of("\"\r\n") != std::string::npos)
        return std::nullopt;
    // Written bare, Un, deux would read back as two values, and "deux" would be taken for the
    // folder.
    if (v.find(',') != std::string::npos)
        return "\"" + v + "\"";
    return v;
}

// Writes the whole new content to the work file, then renames it over the
// bookmark file in one step, which replaces the old file only once the new
// one is complete.
static bool remplacer(const std::string& fichier, std::string_view contenu)
{
    fichiers::creerChemin(dossierdonnees + "\\conf");
    const std::string travail = fichiertravailsignets();
    if (!fichiers::ecrire(travail, contenu))
        return false;
    // std::rename needs local, encoded paths instead of the backslash form used elsewhere. Both
    // arrays are named because constData points into them during the call.
    const QByteArray source = QFile::encodeName(chemins::versLocal(travail));
    const QByteArray cible = QFile::encodeName(chemins::versLocal(fichier));
    if (std::rename(source.constData(), cible.constData()) != 0) {
        fichiers::supprimerFichier(travail);
        return false;
    }
    return true;
}

static void ajouterpaire(std::string& contenu, const std::string& nom, const std::string& dossier)
{
    contenu += nom + "\r\n" + dossier + "\r\n";
}

ResultatSignet ajoutersignet(const std::string& fichier, std::string_view nom, std::string_view dossier,
                             const Signet* premier)
{
    // The values come back trimmed and quoted where needed. An empty folder is accepted but an
    // empty label is not: the reader would skip it and take the folder C:\a as the label.
    const std::optional<std::string> n = valeursignet(nom), d = valeursignet(dossier);
    if (!n || !d || n->empty())
        return ResultatSignet::nomrefuse;
    std::string contenu;
    if (fichiers::estFichier(fichier)) {
        // Going on after a failed read would replace all the stored pairs by the new one alone.
        if (!fichiers::lire(fichier, contenu))
            return ResultatSignet::echececriture;
        // A last line without its line end must not take the new label.
        if (!contenu.empty() && contenu.back() != '\n' && contenu.back() != '\r')
            contenu += "\r\n";
    } else if (premier) {
        // Reached only when the file does not exist: one emptied by removals still exists and does
        // not get this pair again. If either part cannot be stored, the pair is left out and the
        // addition goes on.
        const std::optional<std::string> pn = valeursignet(premier->nom), pd = valeursignet(premier->dossier);
        if (pn && pd)
            ajouterpaire(contenu, *pn, *pd);
    }
    // Repeated labels are not looked for: the new pair goes last, and cherchersignet keeps finding
    // the earlier one.
    ajouterpaire(contenu, *n, *d);
    return remplacer(fichier, contenu) ? ResultatSignet::fait : ResultatSignet::echececriture;
}

ResultatSignet retirersignet(const std::string& fichier, std::string_view nom)
{
    if (!fichiers::estFichier(fichier))
        return ResultatSignet::absent;
    std::string contenu;
    for (const Signet& s : liresignets(fichier)) {
        if (s.nom == nom)
            continue;
        // Pairs read back whole, so they write back whole; one that cannot
        // (a value holding a double quote) is kept as it was read.
        const std::optional<std::string> n = valeursignet(s.nom), d = valeursignet(s.dossier);
        ajouterpaire(contenu, n ? *n : s.nom, d ? *d : s.dossier);
    }
    return remplacer(fichier, contenu) ? ResultatSignet::fait : ResultatSignet::echececriture;
}

void chargeradresses(forms::ComboBox& combo, const std::string& fichier)
{
    combo.clear();
    for (const Signet& s : liresignets(fichier))
        combo.addItem(s.nom);
}

bool montrersignet(forms::ComboBox& combo, const std::string& fichier, forms::ListeDossier& dossiers,
                   forms::ListeDossier& liste)
{
    // Stored labels are read back trimmed, so the combo's text must be trimmed too for the exact
    // comparison to match.
    const std::optional<std::string> dossier = cherchersignet(fichier, cp1252::trim(combo.text()));
    if (!dossier)
        return false;
    dossiers.setPath(*dossier);
    liste.setPath(*dossier);
    return true;
}

void gerersignet(forms::Form& chooser, forms::ComboBox& combo, std::string_view dossier,
                 const std::string& fichier, bool images)
{
    // The mode and captions must be set before the modal show, and result9 is read once it
    // returns: 0 changes nothing, 6 removes the shown label, another value adds one.
    Frmopt1& choix = forms::instance<Frmopt1>();
    choix.typ = 0;
    choix.Bouton2.setCaption(nompropre(texte(175)));
    choix.bouton3.setCaption(nompropre(texte(176)));
    choix.show(forms::Modal, &chooser);
    const int16_t reponse = choix.result9;
    if (reponse == 0)
        return;
    if (reponse == 6) {
        const std::string nom = cp1252::trim(combo.text());
        if (nom.empty())
            return;
        retirersignet(fichier, nom);
    } else {
        if (demandetexte(nompropre(texte(178)), "", "", 0, &chooser) == 0)
            return;
        // demandetexte leaves its answer in the global reponsedemande, so it is copied before
        // other calls.
        const std::string nom = cp1252::trim(reponsedemande);
        if (nom.empty())
            return;
        const Signet premier{texte(180), dossierimagescommun()};
        if (ajoutersignet(fichier, nom, cp1252::trim(dossier), images ? &premier : nullptr) ==
            ResultatSignet::nomrefuse) {
            affichemessage(
                "Ce nom ne peut pas \xEAtre m\xE9moris\xE9 : le nom et le r\xE9pertoire ne doivent pas "
                "contenir de guillemet",
                &chooser);
            return;
        }
    }
    // Filled again from the file, so the combo shows what is really stored.
    chargeradresses(combo, fichier);
}

} // namespace Module1
