// The resources view's explorer bar (docmodele(3)): one bar per sub-folder
// of the program's data folder, one item per file, and the three viewers
// (picture, text, rich text) that show the file an item names.
#include "desk/frmvexo.h"

#include "common/preparerimage.h"
#include "controls/toolboxbar.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "platform/forms/application.h"
#include "platform/forms/scrollbar.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/editeurcode.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"

#include <QImage>

#include <algorithm>

namespace Module1
{

namespace
{

constexpr uint32_t grisclair = 14671839; // red, green and blue 223

bool parmi(const std::string& extension, std::initializer_list<const char*> liste)
{
    return std::any_of(liste.begin(), liste.end(), [&](const char* e) { return extension == e; });
}

} // namespace

// 0 none, 1 the picture viewer, 2 the text viewer, 3 the rich-text viewer.
void FrmVexo::choisirvisionneuse(int n)
{
    forms::PictureBox& image = controle<forms::PictureBox>("picScrollbox", 0);
    ocx::EditeurCode& texte = Code15(2);
    ocx::RichTextBox& riche = controle<ocx::RichTextBox>("Text3");
    image.setVisible(false);
    texte.setVisible(false);
    riche.setVisible(false);
    if (n == 1)
        image.setVisible(true);
    else if (n == 2)
        texte.setVisible(true);
    else if (n == 3)
        riche.setVisible(true);
}

void FrmVexo::barreressources(controls::cToolBoxBar& barre)
{
    selressources.clebarre = barre.Key().valeur;
    selressources.numbarre = int16_t(barre.Index().valeur);
    choisirvisionneuse(0);
}

// An item of the resources bar shown in the viewer its extension calls for.
void FrmVexo::articleressources(const controls::cToolItem& article)
{
    selressources.titrefichier = article.Caption().valeur;
    selressources.clefichier = article.Key().valeur;
    selressources.numfichier = int16_t(article.Index().valeur);
    if (selressources.numfichier == 0)
        return;
    if (auto barre = article.OwnerBar().valeur) {
        selressources.clebarre = barre->Key().valeur;
        selressources.numbarre = int16_t(barre->Index().valeur);
    }
    std::string relatif = selressources.clefichier;
    std::replace(relatif.begin(), relatif.end(), ':', '\\');
    const std::string chemin = cp1252::lower(cp1252::trim(dossierressources + "\\" + cp1252::trim(relatif)));
    const std::string extension = chemin.size() >= 3 ? chemin.substr(chemin.size() - 3) : chemin;
    if (parmi(extension, {"jpg", "bmp", "gif", "png"})) {
        choisirvisionneuse(1);
        afficherimage(chemin);
        return;
    }
    if (parmi(extension, {"txt", "dat", "php", "htm", "tml", ".js", "asm", "mic"})) {
        choisirvisionneuse(2);
        ocx::EditeurCode& texte = Code15(2);
        std::string octets;
        if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, octets) || octets.size() < 2 ||
            octets.size() > 65000)
            octets.clear();
        else
            octets.resize(octets.size() - 2);
        texte.setText(octets);
        texte.refresh();
        return;
    }
    if (extension != "rtf") {
        choisirvisionneuse(0);
        return;
    }
    choisirvisionneuse(3);
    ocx::RichTextBox& riche = controle<ocx::RichTextBox>("Text3");
    riche.setFocus();
    riche.setSelStart(int(riche.text().size()));
    if (fichiers::estFichier(chemin) && riche.loadFile(chemin)) {
        riche.setVisible(false);
        riche.setSelStart(0);
        riche.setSelLength(int(riche.text().size()));
        riche.setSelColor(grisclair);
        riche.setSelLength(0);
        riche.setVisible(true);
    } else {
        riche.setText("");
        riche.setSelItalic(false);
        riche.setSelBold(false);
        riche.setSelUnderline(false);
        riche.setSelBullet(false);
        riche.setSelFontName("Arial");
        riche.setSelFontSize(10);
        riche.setSelColor(grisclair);
    }
    riche.refresh();
}

} // namespace Module1
