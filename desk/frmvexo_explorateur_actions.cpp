// What the explorer bars do: opening a bar records it, clicking an item
// records it and opens, shows, plays, lists or runs what it names. Bar 1's
// item click is the designer's; bar 3's the resources view's.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "controls/toolboxbar.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_element.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/media/lecteurmedia.h"
#include "platform/ocx/editeurcode.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/instructions/listing.h"
#include "start/globales.h"

#include <algorithm>

namespace Module1
{

std::string FrmVexo::enchemin(std::string cle)
{
    std::replace(cle.begin(), cle.end(), ':', '\\');
    return cp1252::trim(cle);
}

namespace
{

// A small text file of the workspace: 2 to 65000 bytes, its final line end
// dropped; none otherwise.
std::optional<std::string> lirepetit(const std::string& chemin)
{
    std::string octets;
    if (!fichiers::lire(chemin, octets) || octets.size() < 2 || octets.size() > 65000)
        return std::nullopt;
    octets.resize(octets.size() - 2);
    return octets;
}

} // namespace

void FrmVexo::brancherexplorateur()
{
    btoolbar7(16).onClick = [this] {
        entreebouton7();
        dossiersdocumentation();
    };
    // A click in a document pane shows its selection's format.
    for (int v = 1; v <= 3; ++v)
        voletdoc(v).onClick = [this, v] { refleterdoc(v); };
    for (int i = 0; i <= 2; ++i)
        controle<forms::PictureBox>("Picture18", i).onClick = [this, i] { nuancier_Click(i); };
    for (int k = 0; k <= 8; ++k) {
        docmodele(k).onBarSelected = [this, k](controls::cToolBoxBar& barre) {
            docmodele_BarSelected(k, barre);
        };
        if (k == 1)
            continue; // the designer binds its own
        docmodele(k).onItemClick = [this, k](std::optional<controls::cToolItem>& article, int, int, float,
                                             float) {
            if (article)
                docmodele_ItemClick(k, *article);
        };
    }
}

void FrmVexo::docmodele_BarSelected(int k, controls::cToolBoxBar& barre)
{
    if (k < 0 || k > 8)
        return;
    SelectionBarre& s = selbarres[size_t(k)];
    if (k == 3) {
        barreressources(barre);
        return;
    }
    if (k == 4) {
        media::LecteurMedia& lecteur = Video1();
        lecteur.stop();
        lecteur.close();
        lecteur.setUrl("");
        s.clebarre = barre.Key().valeur;
        s.titrebarre = barre.Caption().valeur;
        s.clefichier.clear();
        s.titrefichier.clear();
        return;
    }
    s.clebarre = barre.Key().valeur;
    s.numbarre = int16_t(barre.Index().valeur);
    if (k == 6)
        Text15(6).setText("");
    else if (k == 7)
        titrebarremodules = barre.Caption().valeur;
}

bool FrmVexo::noterarticle(int k, const controls::cToolItem& article)
{
    SelectionBarre& s = selbarres[size_t(k)];
    s.titrefichier = article.Caption().valeur;
    s.clefichier = article.Key().valeur;
    s.numfichier = int16_t(article.Index().valeur);
    if (s.numfichier == 0)
        return false;
    if (auto barre = article.OwnerBar().valeur) {
        s.clebarre = barre->Key().valeur;
        s.numbarre = int16_t(barre->Index().valeur);
    }
    return true;
}

void FrmVexo::docmodele_ItemClick(int k, const controls::cToolItem& article)
{
    SelectionBarre& s = selbarres[size_t(k < 0 || k > 8 ? 0 : k)];
    // Bars 5, 7 and 8 are one long action at a time.
    const bool garde = k == 5 || k == 7 || k == 8;
    if (garde) {
        if (occupe == 1)
            return;
        occupe = 1;
    }
    switch (k) {
    case 0:
        if (noterarticle(k, article))
            articlesources(enchemin(s.clefichier));
        break;
    case 1:
        noterarticle(k, article);
        break;
    case 2:
        if (noterarticle(k, article))
            ouvrirpagedoc(dossierdoc + enchemin(nompropre(cp1252::lower(s.clefichier))) + ".rtf");
        break;
    case 3:
        articleressources(article);
        break;
    case 4: {
        s.clefichier = article.Key().valeur;
        media::LecteurMedia& lecteur = Video1();
        lecteur.stop();
        lecteur.close();
        lecteur.setUrl(s.clefichier); // the player starts at once
        s.titrefichier = article.Caption().valeur;
        break;
    }
    case 5: {
        if (!noterarticle(k, article))
            break;
        const std::string chemin = racinebarre(5) + enchemin(nompropre(cp1252::lower(s.clefichier))) + ".bin";
        if (fichiers::estFichier(chemin))
            Code15(3).setText(Vexo2::listerscript(chemin, article.Caption().valeur));
        break;
    }
    case 6:
        // The folder is the bar opened or filled last: the bar fields stay.
        s.titrefichier = article.Caption().valeur;
        s.clefichier = article.Key().valeur;
        s.numfichier = int16_t(article.Index().valeur);
        afficherclasse();
        break;
    case 7:
        // The record takes the bar whatever the item's position.
        noterarticle(k, article);
        if (auto barre = article.OwnerBar().valeur) {
            s.clebarre = barre->Key().valeur;
            s.numbarre = int16_t(barre->Index().valeur);
            titrebarremodules = barre->Caption().valeur;
        }
        affichermodule();
        break;
    case 8: {
        if (!noterarticle(k, article))
            break;
        const std::string relatif = enchemin(nompropre(cp1252::lower(s.clefichier))) + ".bin";
        occupe = 0; // the runner takes the lock itself
        executeroutil(0, relatif);
        break;
    }
    default:
        break;
    }
    if (garde)
        occupe = 0;
}

// Bar 0: a module or "vexo4" file in the script preview, or an interface
// script into the declaration panel while it is shown.
void FrmVexo::articlesources(const std::string& relatif)
{
    const bool declaration = Picture3(2).visible(), projets = docmodele(5).visible();
    const std::string dossier = racinebarre(0, declaration ? 1 : projets ? 2 : 0);
    ocx::EditeurCode& apercu = Code15(3);
    apercu.setFocus();
    const std::string chemin = cp1252::lower(cp1252::trim(dossier + relatif + ".dat"));
    if (!fichiers::estFichier(chemin)) {
        apercu.setText("");
        apercu.refresh();
        return;
    }
    const auto texte = lirepetit(chemin);
    if (!texte)
        return;
    if (!declaration) {
        apercu.setText(projets ? *texte : convertirmotscles(1, *texte));
        return;
    }
    const std::size_t p = texte->find("####");
    if (p == std::string::npos || p == 0) {
        apercu.setText("");
        return;
    }
    apercu.setText(convertirmotscles(1, cp1252::trim(texte->substr(0, p))));
    std::vector<std::string> cellules;
    std::string table = texte->substr(p + 4);
    for (std::size_t debut = 0;;) {
        const std::size_t fin = table.find('|', debut);
        if (fin == std::string::npos) {
            cellules.push_back(table.substr(debut));
            break;
        }
        cellules.push_back(table.substr(debut, fin - debut));
        debut = fin + 1;
    }
    for (int r = 0; r < 16; ++r) {
        const std::size_t c = std::size_t(4 * r);
        if (c < cellules.size())
            controle<controls::FlatBtn>("CommA1", r).setCaption(cellules[c]);
        if (c + 1 < cellules.size())
            controle<forms::Label>("LabelA1", r).setCaption(cellules[c + 1]);
        if (c + 2 < cellules.size())
            Text9(r).setText(cellules[c + 2]);
        if (c + 3 < cellules.size())
            controle<forms::CheckBox>("CheckA", r).setValue(cellules[c + 3] == "1" ? 1 : 0);
    }
    if (cellules.size() > 64)
        Text15(5).setText(cp1252::trim(cellules[64]));
}

// Bar 2: the page into the documentation pane, emptied first.
void FrmVexo::ouvrirpagedoc(const std::string& chemin)
{
    initpolicesdocs(2);
    ocx::RichTextBox& page = controle<ocx::RichTextBox>("Doc3");
    if (!fichiers::estFichier(chemin))
        page.setText("Fichier introuvable");
    else
        page.loadFile(chemin);
}

// Bar 6: the class's description, the count on its first line giving the
// characters that follow with their line end.
void FrmVexo::afficherclasse()
{
    const SelectionBarre& s = selbarres[6];
    forms::TextBox& description = Text15(6);
    const std::string dossier = nompropre(cp1252::lower(cp1252::trim(s.clebarre)));
    const std::string nom = cp1252::trim(s.titrefichier);
    std::string contenu;
    const std::string chemin = dossierdonnees + "\\class\\" + dossier + "\\" + nom + ".txt";
    if (dossier.empty() || nom.empty() || !fichiers::lire(chemin, contenu)) {
        description.setText("");
        return;
    }
    std::size_t fin = contenu.find('\n');
    const std::string premiere = contenu.substr(0, fin == std::string::npos ? contenu.size() : fin);
    const long n = long(numtext::val(premiere));
    const std::string reste = fin == std::string::npos ? std::string() : contenu.substr(fin + 1);
    const std::string texte = reste.substr(0, std::size_t(std::clamp<long>(n, 0, long(reste.size()))));
    description.setText(texte.size() >= 2 ? texte.substr(0, texte.size() - 2) : std::string());
}

// Bar 7: the module in the module viewer, its keywords spelled out.
void FrmVexo::affichermodule()
{
    const SelectionBarre& s = selbarres[7];
    forms::PictureBox& vue = Picture3(19);
    if (!vue.visible())
        return;
    const std::string relatif = enchemin(nompropre(cp1252::lower(s.clefichier)));
    if (titrebarremodules.empty() || titrebarremodules.back() != ' ') {
        vue.setVisible(false);
        return;
    }
    const auto texte = lirepetit(dossierdonnees + "\\vexo\\vexo5\\" + relatif + ".dat");
    if (!texte || cp1252::trim(*texte).empty())
        return;
    Vexo::textesource = cp1252::trim(*texte);
    Vexo::codermotscles(1);
    Code15(1).setText(cp1252::trim(Vexo::textesource));
}

} // namespace Module1
