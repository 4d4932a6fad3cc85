/*
 * Gives the web editor's dialogs their common look and place, wires their answer buttons and unit
 * boxes, opens the colour and picture choosers, and lists a site's folders and pages for the link
 * dialogs. A dialog sets its anchor fields before it is shown, and its skin lives from habiller to
 * the unload. The choosers work through form fields: inputs are written before a modal show and
 * the answer is read after it. The folder functions build on one another, from the filtered
 * listing of the disk to the combo box filled with pages and the address prefix that goes with
 * them.
 */
#include "tools/web/dialogs/presentation.h"

#include "common/nompropre.h"
#include "controls/flatbtn.h"
#include "dialogs/apparence.h"
#include "dialogs/frmcoul.h"
#include "platform/forms/application.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/ecran.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmcombo.h"
#include "start/textes.h"
#include "tools/web/dialogs/frmedi.h"
#include "tools/web/page/tableau.h"

#include <QFileInfo>

namespace Module1
{

DialogueWeb::DialogueWeb(const std::string& nom) : Form(nom)
{
    // The skin was built from this form's combo boxes, so it is dropped before pending input runs.
    // A derived dialog that assigns its own onUnload replaces this handler, and the skin then
    // lasts until the destructor.
    onUnload = [this](int&) {
        habillage_.reset();
        forms::cederSiSaisie();
    };
}

// Defined here because destroying habillage_ needs the full clsRCMCombo type, which the header
// only declares.
DialogueWeb::~DialogueWeb() = default;

void DialogueWeb::habiller()
{
    // On a second call the new skin is built before the assignment destroys the former one.
    habillage_ = habillercombos(*this);
}

void DialogueWeb::quitter()
{
    forms::cederSiSaisie();
    unload();
}

void presenterdialogue(forms::Form& f, float largeur, float hauteur, int32_t ancrex, int32_t ancrey,
                       bool audessus)
{
    f.setBorderStyle(0);
    f.setShowInTaskbar(false);
    f.setBackColor(0xEEEEEE);
    f.font().setName("Arial");
    f.font().setSize(8.25);
    // One negative coordinate is enough to centre the dialog. With an anchor at (9000, 3000) and a
    // size of 4000 by 2000, the dialog goes to (4920, 3000) beside it, or to (9000, 940) above it.
    if (ancrex < 0 || ancrey < 0)
        f.move((forms::Screen::width() - largeur) / 2, (forms::Screen::height() - hauteur) / 2, largeur,
               hauteur);
    else if (audessus)
        f.move(float(ancrex), float(ancrey) - hauteur - 60, largeur, hauteur);
    else
        f.move(float(ancrex) - largeur - 80, float(ancrey), largeur, hauteur);
}

void boutonsreponse(controls::FlatBtn& annuler, controls::FlatBtn& valider, float gauche1, float gauche2,
                    float haut, float largeur)
{
    annuler.move(gauche1, haut, largeur, 330);
    valider.move(gauche2, haut, largeur, 330);
    annuler.setCaption(texte(2));
    valider.setCaption(texte(3));
}

void boutonannuler(forms::Form& dialogue, controls::FlatBtn& bouton, int16_t& reponse)
{
    // The handler keeps references, so `dialogue` and `reponse` must outlive the button's clicks.
    // The answer is set before the unload, so it is already there for whatever the unload sets
    // off.
    bouton.onClick = [&dialogue, &reponse] {
        reponse = 0;
        dialogue.unload();
    };
}

static void enpourcentage(forms::CheckBox& unite, forms::TextBox& champ)
{
    // Unticking changes nothing: a size already turned into a percentage stays one. A blank field
    // is left blank.
    if (unite.value() == 1 && !cp1252::trim(champ.text()).empty())
        champ.setText(pageweb::pourcentage(champ.text()));
}

void brancherunites(forms::CheckBox& unitelargeur, forms::TextBox& largeur, forms::CheckBox& unitehauteur,
                    forms::TextBox& hauteur)
{
    unitelargeur.onClick = [&unitelargeur, &largeur] { enpourcentage(unitelargeur, largeur); };
    unitehauteur.onClick = [&unitehauteur, &hauteur] { enpourcentage(unitehauteur, hauteur); };
}

void legendeslignes(forms::PictureBox& cadre, forms::ControlArray<forms::Label>& legendes,
                    std::initializer_list<int> textes, float gauche, float haut, float largeur, float hauteur)
{
    cadre.setBorderStyle(0);
    cadre.setBackColor(0xEEEEEE);
    cadre.move(gauche, haut, largeur, hauteur);
    // The order of `textes` is the order of the rows: three texts put labels 0, 1 and 2 at heights
    // 0, 360 and 720.
    int i = 0;
    for (int n : textes) {
        legendes[i].setBackStyle(0);
        legendes[i].move(0, float(360 * i), largeur, 255);
        legendes[i].setCaption(texte(n));
        ++i;
    }
}

std::optional<uint32_t> choisircouleur(const std::string& dossier, uint32_t depart, forms::Form* proprietaire)
{
    Frmcoul& c = forms::instance<Frmcoul>();
    if (c.isLoaded())
        c.unload();
    // The inputs are written once any chooser still open is closed and before the modal show,
    // which returns only when the user has answered.
    c.aflour = dossier;
    c.aflour1.clear();
    c.aflou1 = 0;
    c.colr1 = 1;
    c.Colr = int32_t(depart);
    c.show(forms::Modal, proprietaire);
    if (c.flour == 0)
        return std::nullopt;
    return uint32_t(c.Colr);
}

std::optional<std::string> choisirimage(const std::string& dossier, int32_t ancrex, int32_t ancrey)
{
    Frmedi& e = forms::instance<Frmedi>();
    if (e.isLoaded())
        e.unload();
    e.jkk1 = 1000;
    e.ochemin = dossier;
    e.ancredroite = ancrex;
    e.ancrehaut = ancrey;
    e.show(forms::Modal);
    if (e.okk5 == 0)
        return std::nullopt;
    // `ochemin` serves both ways: the starting folder going in, the chosen name coming out.
    // Callers must tell an empty name from no value.
    return cp1252::trim(e.ochemin);
}

std::vector<std::string> dossiersvisibles(const std::string& dossier)
{
    std::vector<std::string> dossiers;
    // The listing gives bare names, so each is joined to its parent before Qt tests it. The name
    // kept is the disk's own and can still build a path.
    for (const std::string& d : fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false))
        if (QFileInfo(chemins::versLocal(chemins::joindre(dossier, d))).isWritable())
            dossiers.push_back(d);
    return dossiers;
}

std::vector<std::string> dossierssite(const std::string& site)
{
    std::vector<std::string> dossiers = dossiersvisibles(site);
    for (std::string& d : dossiers)
        d = nompropre(d);
    return dossiers;
}

bool entreeprincipale(const std::string& entree)
{
    const std::string e = cp1252::lower(entree);
    return e == cp1252::lower(texte(696)) || e == cp1252::lower(texte(697));
}

PagesSite pagessite(const std::string& site, const std::string& entree, const std::string& choisi)
{
    PagesSite p;
    const std::string t = cp1252::trim(choisi);
    if (t.empty())
        return p;
    std::string dossier;
    // For an entry "my theme" the folder is "my_theme" under the site. This case and the next
    // leave the prefix empty; any other text, such as "Images", lists that sub-folder and gives
    // the prefix "Images/".
    if (cp1252::equalsNoCase(t, texte(164)))
        dossier = chemins::joindre(site, cp1252::replaceAll(entree, " ", "_"));
    else if (entreeprincipale(t))
        dossier = site;
    else {
        dossier = chemins::joindre(site, t);
        p.prefixe = t + "/";
    }
    for (const char* motif : {"*.html", "*.rtf"})
        for (const std::string& f : fichiers::lister(dossier, motif, fichiers::Sorte::Fichiers))
            p.pages.push_back(cp1252::replaceAll(nompropre(f), "_", " "));
    return p;
}

void listerpagessite(forms::ComboBox& liste, const std::string& site, const std::string& entree,
                     const std::string& choisi, std::string& prefixe)
{
    liste.clear();
    const PagesSite p = pagessite(site, entree, choisi);
    // Overwritten even when empty, so the prefix of a folder chosen earlier does not linger.
    prefixe = p.prefixe;
    for (const std::string& page : p.pages)
        liste.addItem(page);
}

} // namespace Module1
