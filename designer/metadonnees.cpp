#include "designer/metadonnees.h"

#include "common/nompropre.h"
#include "controls/toolboxbar.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "designer/concepteur.h"
#include "designer/metadonnees_texte.h"
#include "designer/proprietes.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/forms/combobox.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"
#include "start/textes.h"

namespace designer
{

namespace
{

constexpr int premiererangee = 16, derniererangee = 31;
// The system's window background, as the swatches show it when free.
constexpr uint32_t fondfenetre = 0x80000005u;

std::string dossierscripts(int type)
{
    return Module1::dossierdonnees + "\\interface\\script\\" + std::to_string(type);
}

int32_t nombre32(const std::string& texte)
{
    int32_t n = 0;
    if (!numtext::toInt32(numtext::val(texte), n))
        return 0;
    return n;
}

// The control serves that row (its Tag holds the row number).
bool tient(forms::Control& c, int rangee)
{
    return c.tag() == std::to_string(rangee);
}

// Blanks and line ends taken off both ends.
std::string rogner(const std::string& s)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t debut = 0, fin = s.size();
    while (debut < fin && blanc(s[debut]))
        ++debut;
    while (fin > debut && blanc(s[fin - 1]))
        --fin;
    return s.substr(debut, fin - debut);
}

bool tientinterdit(const std::string& s)
{
    return s.find('|') != std::string::npos || s.find(exposant2) != std::string::npos;
}

} // namespace

PanneauMeta::PanneauMeta(Concepteur& d)
    : Line3_6(d.f.Picture3(1), "Line3", 6), DDoc2(d.f.Picture3(1), "DDoc2"), d_(d)
{
    for (int k = 0; k < 16; ++k)
        libelles_[std::size_t(k)] =
            std::make_unique<forms::Label>(Picture3_1(), "Label4", premiererangee + k);
    for (int k = 0; k < 4; ++k)
        pastilles_[std::size_t(k)] = std::make_unique<forms::Label>(Picture3_1(), "Label5", 4 + k);
    for (auto& l : libelles_)
        l->creer();
    for (auto& s : pastilles_)
        s->creer();
    Line3_6.creer();
    DDoc2.creer();
    DDoc2.setMultiLine(true);
    placer();
    lier();
}

PanneauMeta::~PanneauMeta()
{
    delier();
}

// The pane's places (twips of `Picture3(1)`).
void PanneauMeta::placer()
{
    for (int k = 0; k < 16; ++k) {
        const int r = premiererangee + k;
        Label4(r).move(40, float(40 + 360 * k), 2175, 255);
        Label4(r).setBackStyle(0);
        Text11(r).move(2400, float(360 * k), 2420, 330);
    }
    for (int k = 4; k <= 7; ++k) {
        Label5(k).move(Picture3_1().width() - 360, 0, 315, 330);
        Label5(k).setBorderStyle(1);
        Label5(k).setBackStyle(1);
        Label5(k).setCaption("");
    }
    for (forms::ComboBox* c : {&Combo20(), &Combo3_4()})
        c->move(2400, 0, 2420);
    Line3_6.setX1(40);
    Line3_6.setX2(4780);
    Line3_6.setBorderColor(0xB0B0B0);
    DDoc2.move(40, 260, 4800, 1000);
    DDoc2.setLocked(true);
    DDoc2.setScrollBars(2);
    viderrangees();
    placerdescription("");
}

void PanneauMeta::lier()
{
    Module1::FrmVexo& f = d_.f;
    for (int r = premiererangee; r <= derniererangee; ++r)
        Text11(r).onKeyPress = [this, r](int& touche) { Text11_KeyPress(r, touche); };
    for (int k = 4; k <= 7; ++k)
        Label5(k).onClick = [this, k] { Label5_Click(k); };
    f.btoolbar17(16).onClick = [this] { annuler(); };
    f.btoolbar17(17).onClick = [this] { effacer(); };
    f.btoolbar17(18).onClick = [this] { enregistrer(); };
    f.docmodele(1).onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (!article || !d_.f.noterarticle(1, *article))
            return;
        choisirscript(article->Key().valeur);
    };
}

void PanneauMeta::delier()
{
    Module1::FrmVexo& f = d_.f;
    for (int r = premiererangee; r <= derniererangee; ++r)
        Text11(r).onKeyPress = nullptr;
    for (int n = 16; n <= 18; ++n)
        f.btoolbar17(n).onClick = nullptr;
    f.docmodele(1).onItemClick = nullptr;
}

// ---- The controls by name.

forms::Label& PanneauMeta::Label4(int rangee)
{
    static forms::Label inerte;
    const int k = rangee - premiererangee;
    return k >= 0 && k < 16 ? *libelles_[std::size_t(k)] : inerte;
}

forms::Label& PanneauMeta::Label5(int k)
{
    static forms::Label inerte;
    return k >= 4 && k <= 7 ? *pastilles_[std::size_t(k - 4)] : inerte;
}

forms::TextBox& PanneauMeta::Text11(int rangee)
{
    return d_.Text11(rangee);
}

forms::ComboBox& PanneauMeta::Combo20()
{
    return d_.f.combo("Combo20");
}

forms::ComboBox& PanneauMeta::Combo3_4()
{
    return d_.f.Combo3(4);
}

forms::PictureBox& PanneauMeta::Picture3_1()
{
    return d_.f.Picture3(1);
}

// ---- Reading and storing the record.

void PanneauMeta::ecritmeta(int mode, int type, int conteneur, int index)
{
    const TypeElement* t = typeelement(type);
    const int c = conteneur == 0 ? 0 : 1;
    if (mode == 0) {
        if (!t) {
            metatexte.clear();
            return;
        }
        Element e{*t, type, c, index, d_.elements.membre(type, c, index), d_.elements};
        if (const auto lu = liremeta(e))
            metatexte = *lu;
        return;
    }
    metavaleurs = mode == 1 ? pairesvides() : pairesrangees();
    metatexte = metapage + "|" + metaparametres + "|" + metamodele + "|" + metavaleurs + "|";
    if (!t)
        return;
    Element e{*t, type, c, index, d_.elements.membre(type, c, index), d_.elements};
    ecriremeta(e, metatexte);
}

std::string PanneauMeta::pairesrangees()
{
    std::string paires;
    for (int r = premiererangee; r <= derniererangee; ++r) {
        const std::string nom = Label4(r).tag();
        std::string valeur;
        bool liste = false;
        if (Text11(r).visible()) {
            valeur = Text11(r).text();
        } else {
            for (forms::ComboBox* c : {&Combo20(), &Combo3_4()})
                if (c->visible() && tient(*c, r)) {
                    valeur = cp1252::trim(c->text());
                    liste = true;
                }
        }
        if (valeur.empty() && !liste)
            paires += std::string(2, exposant2);
        else
            paires += valeur + exposant2 + nom + exposant2;
    }
    return paires;
}

// ---- Showing the pane.

void PanneauMeta::affichemeta(int type, int conteneur, int index)
{
    const std::string dossier = dossierscripts(type);
    if (!fichiers::estDossier(dossier) ||
        fichiers::lister(dossier + "\\", "*", fichiers::Sorte::Dossiers, false).empty()) {
        if (Picture3_1().visible())
            Picture3_1().setVisible(false);
        return;
    }
    metapage = metaparametres = metamodele = metavaleurs = metatexte = "";
    ecritmeta(0, type, conteneur, index);
    type_ = type;
    conteneur_ = conteneur == 0 ? 0 : 1;
    index_ = index;
    if (const auto champs = couper(metatexte, '|'); champs.size() == 5) {
        metapage = champs[0];
        metaparametres = champs[1];
        metamodele = champs[2];
        metavaleurs = champs[3];
    }
    controls::ToolBoxBarCtl& liste = d_.f.docmodele(1);
    if (metaparametres == "-") {
        viderbarrescripts(type);
        liste.setVisible(true);
        liste.zorder(0);
    } else {
        liste.setVisible(false);
        modelecourant = metamodele;
        construirerangees(metaparametres);
        placerdescription(cellule(couper(metaparametres, exposant2), 64));
        if (metavaleurs != "-")
            remplirvaleurs(metavaleurs);
    }
    Picture3_1().setVisible(true);
    Picture3_1().zorder(0);
    forms::doEvents();
}

void PanneauMeta::code()
{
    forms::doEvents();
    const int t = d_.Combo21().listIndex();
    const EtatGlisse& g = d_.glisse;
    if (t == -1 || t == 44 || g.indexelement == 0)
        return;
    affichemeta(g.typeelement, g.conteneur, g.indexelement);
    forms::doEvents();
    signaler();
}

void PanneauMeta::viderrangees()
{
    for (int r = premiererangee; r <= derniererangee; ++r) {
        Label4(r).setVisible(false);
        Text11(r).setVisible(false);
        Text11(r).setText("");
        Text11(r).setTag("");
        Text11(r).setWidth(2420);
    }
    d_.Text11(1).setWidth(1680);
    d_.Combo25.setVisible(false);
    for (int k = 4; k <= 7; ++k) {
        Label5(k).setVisible(false);
        Label5(k).setBackColor(fondfenetre);
        Label5(k).setTag("");
    }
    for (forms::ComboBox* c : {&Combo20(), &Combo3_4()}) {
        c->setVisible(false);
        c->setTag("");
    }
}

void PanneauMeta::construirerangees(const std::string& table)
{
    viderrangees();
    const std::vector<std::string> cellules = couper(table, exposant2);
    int rangee = premiererangee;
    for (std::size_t r = 0; r < 16; ++r) {
        if (cellule(cellules, 4 * r + 3) != "1")
            continue;
        const std::string& sorte = cellule(cellules, 4 * r);
        forms::Label& libelle = Label4(rangee);
        if (sorte == "N" || sorte == "C" || sorte == "H")
            libelle.setCaption("N     " + cellule(cellules, 4 * r + 1));
        else if (sorte == "T" || sorte == "F")
            libelle.setCaption("T     " + cellule(cellules, 4 * r + 1));
        else
            libelle.setCaption(cellule(cellules, 4 * r + 1));
        libelle.setTag(cellule(cellules, 4 * r + 2));
        libelle.setVisible(true);
        forms::TextBox& champ = Text11(rangee);
        if (sorte == "N" || sorte == "T") {
            champ.setWidth(2420);
            champ.setVisible(true);
        } else if (sorte == "C") {
            champ.setWidth(2020);
            champ.setVisible(true);
            for (int k = 4; k <= 7; ++k) {
                forms::Label& pastille = Label5(k);
                if (pastille.visible())
                    continue;
                pastille.setTag(std::to_string(rangee));
                pastille.move(Picture3_1().width() - 360, champ.top());
                pastille.setVisible(true);
                break;
            }
        } else if (sorte == "F" || sorte == "H") {
            forms::ComboBox& liste = sorte == "F" ? Combo20() : Combo3_4();
            liste.setTop(champ.top());
            liste.setTag(std::to_string(rangee));
            liste.setVisible(true);
        }
        champ.setTag(sorte);
        ++rangee;
    }
    d_.Text11(1).setWidth(1680);
    if (d_.Text11(1).visible())
        d_.Combo25.setVisible(true);
}

void PanneauMeta::placerdescription(const std::string& description)
{
    float bas = 0;
    for (int r = premiererangee; r <= derniererangee; ++r)
        if (Label4(r).visible())
            bas = float(numtext::roundHalfEven(Text11(r).top() + 360));
    Line3_6.setY1(bas + 100);
    Line3_6.setY2(bas + 100);
    DDoc2.setTop(bas + 260);
    DDoc2.setHeight(std::max(0.0f, d_.f.btoolbar17(16).top() - DDoc2.top() - 100));
    DDoc2.setText(description);
}

void PanneauMeta::remplirvaleurs(const std::string& paires)
{
    const std::vector<std::string> cellules = couper(paires, exposant2);
    for (int k = 0; k < 16; ++k) {
        const int r = premiererangee + k;
        const std::string& valeur = cellule(cellules, std::size_t(2 * k));
        if (Text11(r).visible()) {
            Text11(r).setText(valeur);
            continue;
        }
        for (forms::ComboBox* c : {&Combo20(), &Combo3_4()})
            if (c->visible() && tient(*c, r))
                c->setText(valeur);
    }
    for (int k = 4; k <= 7; ++k)
        if (Label5(k).visible())
            Label5(k).setBackColor(uint32_t(nombre32(Text11(int(numtext::val(Label5(k).tag()))).text())) &
                                   0xFFFFFF);
}

// ---- The script list and the pick.

void PanneauMeta::viderbarrescripts(int type)
{
    d_.f.viderbarre(1);
    d_.f.remplirbarre(1, type);
}

void PanneauMeta::choisirscript(const std::string& cle)
{
    std::string relatif = cle;
    for (char& ch : relatif)
        if (ch == ':')
            ch = '\\';
    const std::string chemin =
        Module1::dossierdonnees + "\\interface\\script\\" + cp1252::trim(relatif) + ".dat";
    Module1::FrmVexo& f = d_.f;
    DDoc2.setText("");
    std::string contenu;
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, contenu)) {
        f.dialogues.texte(130);
        return;
    }
    forms::cederSiSaisie();
    const std::size_t p = contenu.find("####");
    if (p == std::string::npos || p == 0) {
        viderrangees();
        return;
    }
    const std::string modele = rogner(contenu.substr(0, p));
    // The file's own line end after the last cell is no part of the table.
    std::vector<std::string> cellules = couper(rogner(contenu.substr(p + 4)), '|');
    bool refus = modele.find('|') != std::string::npos;
    for (const std::string& c : cellules)
        refus = refus || c.find(exposant2) != std::string::npos;
    if (refus) {
        f.dialogues.message("Ce script d'\xE9l\xE9ment ne peut pas servir : son mod\xE8le contient le "
                            "caract\xE8re | ou ses param\xE8tres le caract\xE8re \xB2.");
        return;
    }
    const std::string description = cellule(cellules, 64);
    if (cellules.size() > 64)
        cellules[64].clear();
    std::string table;
    for (std::size_t i = 0; i < cellules.size(); ++i)
        table += (i ? std::string(1, exposant2) : std::string()) + cellules[i];
    modelecourant = metamodele = modele;
    metaparametres = table;
    construirerangees(metaparametres);
    placerdescription(description);
    f.docmodele(1).setVisible(false);
    const EtatGlisse& g = d_.glisse;
    ecritmeta(1, g.typeelement, g.conteneur, g.indexelement);
    signaler();
}

// ---- The rows and the buttons.

bool PanneauMeta::incomplet()
{
    for (forms::ComboBox* c : {&Combo3_4(), &Combo20()})
        if (c->visible() && cp1252::trim(c->text()).empty())
            return true;
    for (int r = premiererangee; r <= derniererangee; ++r)
        if (Text11(r).visible() && cp1252::trim(Text11(r).text()).empty())
            return true;
    return false;
}

std::string PanneauMeta::refusvaleurs()
{
    bool refus = false;
    for (int r = premiererangee; r <= derniererangee; ++r)
        refus = refus || (Text11(r).visible() && tientinterdit(Text11(r).text()));
    for (forms::ComboBox* c : {&Combo3_4(), &Combo20()})
        refus = refus || (c->visible() && tientinterdit(c->text()));
    if (!refus)
        return {};
    return "Les caract\xE8res | et \xB2 ne sont pas accept\xE9s dans une valeur de param\xE8tre";
}

void PanneauMeta::Text11_KeyPress(int rangee, int touche)
{
    Module1::FrmVexo& f = d_.f;
    if (f.ggl == 1)
        return;
    f.ggl = 1;
    if (d_.boiteoutils.visible())
        d_.boiteoutils.setVisible(false);
    if (touche != 13) {
        f.ggl = 0;
        return;
    }
    const int32_t m = nombre32(Text11(rangee).text());
    for (int k = 4; k <= 7; ++k)
        if (tient(Label5(k), rangee))
            Label5(k).setBackColor(uint32_t(m) & 0xFFFFFF);
    if (const std::string refus = refusvaleurs(); !refus.empty()) {
        f.dialogues.message(refus);
        f.ggl = 0;
        return;
    }
    const EtatGlisse& g = d_.glisse;
    ecritmeta(2, g.typeelement, g.conteneur, g.indexelement);
    f.ggl = 0;
    signaler();
}

void PanneauMeta::Label5_Click(int k)
{
    Module1::FrmVexo& f = d_.f;
    if (f.tictac != 0)
        f.Form_Click();
    if (f.ggl == 1 || !f.dialogues.couleur)
        return;
    f.ggl = 1;
    forms::Label& pastille = Label5(k);
    const int rangee = int(numtext::val(pastille.tag()));
    const int32_t depart = nombre32(Text11(rangee).text());
    pastille.setBackColor(uint32_t(depart) & 0xFFFFFF);
    if (const std::optional<int32_t> couleur = f.dialogues.couleur(depart)) {
        pastille.setBackColor(uint32_t(*couleur) & 0xFFFFFF);
        Text11(rangee).setText(numtext::text(*couleur));
    }
    f.ggl = 0;
}

void PanneauMeta::entree()
{
    if (d_.boiteoutils.visible())
        d_.boiteoutils.setVisible(false);
    if (d_.f.tictac != 0)
        d_.f.Form_Click();
}

void PanneauMeta::signaler()
{
    if (d_.onChangement)
        d_.onChangement();
}

void PanneauMeta::oublierscript()
{
    metaparametres = metamodele = metavaleurs = metatexte = "-";
    const EtatGlisse& g = d_.glisse;
    ecritmeta(1, g.typeelement, g.conteneur, g.indexelement);
}

void PanneauMeta::fermer()
{
    Picture3_1().setVisible(false);
    signaler();
}

void PanneauMeta::annuler()
{
    entree();
    if (incomplet())
        oublierscript();
    fermer();
    forms::doEvents();
}

void PanneauMeta::effacer()
{
    entree();
    oublierscript();
    fermer();
}

void PanneauMeta::enregistrer()
{
    entree();
    Module1::FrmVexo& f = d_.f;
    if (!f.dialogues.choix || f.dialogues.choix(0, {Module1::texte(431), Module1::texte(18)}) != 7)
        return;
    if (incomplet()) {
        f.dialogues.texte(488);
        return;
    }
    if (const std::string refus = refusvaleurs(); !refus.empty()) {
        f.dialogues.message(refus);
        return;
    }
    const EtatGlisse& g = d_.glisse;
    ecritmeta(2, g.typeelement, g.conteneur, g.indexelement);
    fermer();
    forms::doEvents();
}

void PanneauMeta::elementcourant(int type, int conteneur, int index)
{
    if (!Picture3_1().visible())
        return;
    if (type == type_ && (conteneur == 0 ? 0 : 1) == conteneur_ && index == index_)
        return;
    Picture3_1().setVisible(false);
}

} // namespace designer
