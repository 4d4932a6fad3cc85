/*
 * Runs the table designer's form. concevoir() lays out the controls and sets the defaults;
 * description() then gathers the fields, colours and picture names for generertableau(), whose
 * mark-up is previewed, exported or stored beside a model. modele() and appliquer() carry the same
 * state to and from a model file by fixed positions. The control arrays, `couleurs_` and `rimage`
 * are tied together by index, so their order has to agree from one method to the next. `colonnes_`
 * holds the column count less one.
 */
#include "tools/web/tables/frmtb1.h"

#include "common/nomvalide.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/web/webbrowser.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/questions.h"
#include "tools/web/dialogs/presentation.h"

#include <QImage>

#include <cstdlib>

namespace Module1
{

namespace
{

// The designer's captions. Entries 638 and 640 to 651 of the text table
// name other things (« Police », « Lien »...): the designer shows the
// words its rows mean.
std::string legende(int n)
{
    static const std::pair<int, const char*> propres[] = {
        {638, "Une colonne"},
        {640, "Deux colonnes"},
        {641, "Trois colonnes"},
        {642, "Quatre colonnes"},
        {643, "Cellule 1"},
        {644, "Cellule 2"},
        {645, "Cellule 3"},
        {646, "Cellule 4"},
        {647, "Cellule"},
        {648, "Nb lignes et hauteur"},
        {650, "Largeur de bordure"},
        {651, "Espace entre cellule"},
    };
    // Inside the loop `texte` is the pair's caption; after it the name means the text table's
    // function again.
    for (const auto& [numero, texte] : propres)
        if (numero == n)
            return texte;
    return texte(n);
}

// The kind is read from the text the list shows, so it has to match the entries concevoir() adds.
// A text matching neither 592 nor 200 counts as a colour, including one put back from a model.
pageweb::Fond genrefond(forms::ComboBox& liste)
{
    const std::string t = liste.text();
    if (t == texte(592))
        return pageweb::Fond::rien;
    return t == texte(200) ? pageweb::Fond::image : pageweb::Fond::couleur;
}

} // namespace

Frmtb1::Frmtb1() : DialogueWeb("Frmtb1")
{
    Label1.on(&controls::FlatBtn::onClick, [this](int i) {
        if (i == 0)
            chargemodele();
        else if (i == 1)
            stockemodele();
        else if (i == 2)
            supprimemodele();
        else if (i == 3)
            visualiser();
        else if (i == 4)
            exporter();
        else if (i == 5) {
            quitter();
        }
    });
    // The argument is the column count less one: 0 for one column, 3 for four.
    Command11.onClick = [this] { preset(0); };
    Command12.onClick = [this] { preset(1); };
    Command13.onClick = [this] { preset(2); };
    Command14.onClick = [this] { preset(3); };
    // The position in this array is the index unite() uses to find the text box beside the check
    // box.
    const std::array<forms::CheckBox*, 6> unites{&Check1, &Check2, &Check3, &Check4, &Check5, &Check6};
    for (int i = 0; i < 6; ++i)
        unites[std::size_t(i)]->onClick = [this, i] { unite(i); };
    // The order here gives the index into `couleurs_`: table background, border, columns 1 to 4,
    // head.
    const std::array<controls::FlatBtn*, 7> boutons{&Label2, &Label3, &Label4, &Label5,
                                                    &Label6, &Label7, &Label8};
    for (int i = 0; i < 7; ++i)
        boutons[std::size_t(i)]->onClick = [this, i] { choisircouleur(i); };
    // The order here gives the index into `rimage` and apercus(): table, columns 1 to 4, head.
    // Within a group, button 0 loads, 1 clears and 2 opens the picture.
    const std::array<forms::ControlArray<controls::FlatBtn>*, 6> images{&Label10, &Label11, &Label24,
                                                                        &Label25, &Label26, &Label9};
    for (int n = 0; n < 6; ++n)
        images[std::size_t(n)]->on(&controls::FlatBtn::onClick, [this, n](int i) {
            if (i == 0)
                chargerimage(n);
            else if (i == 1)
                effacerimage(n);
            else if (i == 2)
                voirimage(n);
        });
    // An exit without export leaves `okk4` at 0. exporter() sets `exporte_` first, so its 1 is
    // kept.
    onQueryUnload = [this](int&, int) {
        forms::cederSiSaisie();
        if (!exporte_)
            okk4 = 0;
    };
    // The methods below ask and report through `choix`, so replacing one of these functions
    // changes the dialog without touching them.
    choix.confirmer = [this](const std::string& premier) { return Module1::confirmer(premier, this); };
    // The namespace has to be written out: inside the class, the member choisircouleur(int) hides
    // the function of the same name.
    choix.couleur = [this](uint32_t depart) { return Module1::choisircouleur(arlin2, depart, this); };
    choix.image = [this] { return Module1::choisirimage(arlin2, ancredroite, ancrehaut); };
    choix.message = [this](const std::string& m) { affichemessage(m, this); };
    choix.apercu = [this](const std::string& fichier) {
        // Form measures are in twips and the window wants pixels. The window is set in by 20 twips
        // on each side: at 15 twips per pixel, a width of 14535 gives (14535 - 40) / 15 = 966
        // pixels.
        const int p = forms::Screen::twipsPerPixelX();
        ocx::ouvrirsite(
            QRect(int(left() + 20) / p, int(top() + 20) / p, int(width() - 40) / p, int(height() - 40) / p),
            fichier);
    };
}

Frmtb1::~Frmtb1() = default;

// Places the controls first, then resets the state and fills the fields. The lists have to be
// filled with the same text entries that genrefond() and description() compare with.
void Frmtb1::concevoir()
{
    presenterdialogue(*this, 14535, 7770, ancredroite, ancrehaut);
    // Left, top and width in twips, then the caption's number; the height is the same 330 for
    // these buttons.
    struct Bouton {
        controls::FlatBtn* b;
        float g, h, l;
        int texte;
    };
    const Bouton boutons[] = {
        {&Label1[3], 360, 315, 2250, 492},   {&Label1[4], 11840, 315, 1900, 3},
        {&Command11, 7300, 840, 3360, 638},  {&Command12, 10720, 840, 3360, 640},
        {&Command13, 7300, 1200, 3360, 641}, {&Command14, 10720, 1200, 3360, 642},
        {&Label1[0], 7300, 1560, 1070, 203}, {&Label1[1], 8430, 1560, 1070, 40},
        {&Label1[2], 9560, 1560, 1070, 25},
    };
    for (const Bouton& b : boutons) {
        boutonplat(*b.b);
        b.b->move(b.g, b.h, b.l, 330);
        b.b->setCaption(legende(b.texte));
    }
    boutonplat(Label1[5]);
    Label1[5].move(13820, 320, 375, 330);
    Label1[5].setCaption("X");
    Text10.move(10720, 1560, 3360, 330);
    List1.move(7440, 2000, 6630, 2730);
    constexpr int titres[] = {648, 649, 313, 650, 651, 643, 644, 645, 646, 647, 317};
    for (int i = 0; i < 11; ++i) {
        Label12[i].setBackStyle(0);
        // Rows are 360 twips apart. A caption sits 30 lower than the fields of its row: row 5 is
        // at 870 + 1800 = 2670 and the first column's width box at 2640.
        Label12[i].move(360, float(870 + 360 * i), 2250, 255);
        Label12[i].setCaption(legende(titres[i]));
    }
    const auto placer = [](forms::Control& c, float g, float h, float l) { c.move(g, h, l, 315); };
    placer(Text1, 2670, 840, 900);
    placer(Text20, 4980, 840, 900);
    placer(Text2, 2670, 1200, 1750);
    placer(Check1, 4490, 1230, 450);
    placer(Text16, 4980, 1200, 1750);
    placer(Check2, 6790, 1230, 450);
    placer(Text4, 2670, 1920, 900);
    placer(Text6, 2670, 2280, 900);
    placer(Text18, 4980, 2280, 900);
    const std::array<forms::TextBox*, 4> largeurs{&Text5, &Text13, &Text14, &Text15};
    const std::array<forms::CheckBox*, 4> unites{&Check3, &Check4, &Check5, &Check6};
    const std::array<forms::ComboBox*, 4> fonds{&Combo3, &Combo4, &Combo5, &Combo6};
    // One row for each column, from 2640 to 3720, holding its width, background list and percent
    // box.
    for (int k = 0; k < 4; ++k) {
        placer(*largeurs[std::size_t(k)], 2670, float(2640 + 360 * k), 900);
        placer(*fonds[std::size_t(k)], 5000, float(2640 + 360 * k), 1750);
        placer(*unites[std::size_t(k)], 6805, float(2670 + 360 * k), 450);
    }
    placer(Combo7, 2670, 4080, 900);
    placer(Text19, 4980, 4080, 1000);
    placer(Combo8, 6090, 4080, 1150);
    placer(Combo1, 2670, 4440, 1750);
    placer(Combo2, 5000, 1560, 1750);
    for (forms::CheckBox* c : {&Check1, &Check2, &Check3, &Check4, &Check5, &Check6})
        c->setCaption("%");
    const std::array<controls::FlatBtn*, 7> couleurs{&Label2, &Label3, &Label4, &Label5,
                                                     &Label6, &Label7, &Label8};
    const std::array<forms::Label*, 7> temoins{&Text3, &Text17, &Text12, &Text7, &Text8, &Text9, &Label20};
    const std::array<std::pair<float, float>, 7> places{
        {{2670, 1560}, {3640, 1920}, {3640, 2640}, {3640, 3000}, {3640, 3360}, {3640, 3720}, {3640, 4080}}};
    // Index 1, the border's colour, has its swatch further right because its row also holds the
    // table's background button at another height. The swatches start at 0, the value `couleurs_`
    // is reset to below.
    for (int i = 0; i < 7; ++i) {
        boutonplat(*couleurs[std::size_t(i)]);
        couleurs[std::size_t(i)]->move(places[std::size_t(i)].first, places[std::size_t(i)].second, 900, 315);
        couleurs[std::size_t(i)]->setCaption(texte(600));
        temoins[std::size_t(i)]->setBorderStyle(1);
        temoins[std::size_t(i)]->move(i == 1 ? 6925 : 4625, places[std::size_t(i)].second, 285, 330);
        temoins[std::size_t(i)]->setBackColor(0);
    }
    const std::array<forms::ControlArray<controls::FlatBtn>*, 6> images{&Label10, &Label11, &Label24,
                                                                        &Label25, &Label26, &Label9};
    // Six strips, 2310 twips apart, from 360 to 11910. The two buttons under a picture fill 1095 +
    // 60 + 1095 = 2250, the width of the button above it.
    for (int n = 0; n < 6; ++n) {
        const float x = 360 + 2310 * float(n);
        apercus()[std::size_t(n)]->move(x, 5370, 2255, 1620);
        apercus()[std::size_t(n)]->setPicture(QImage());
        forms::ControlArray<controls::FlatBtn>& b = *images[std::size_t(n)];
        for (int i = 0; i < 3; ++i)
            boutonplat(b[i]);
        b[2].move(x, 4965, 2250, 330);
        b[0].move(x, 7080, 1095, 330);
        b[1].move(x + 1155, 7080, 1095, 330);
        b[0].setCaption(texte(203));
        b[1].setCaption(texte(193));
        b[2].setCaption(texte(492));
    }
    tabulationsoff(*this);
    habiller();
    forms::cederSiSaisie();
    exporte_ = false;
    colonnes_ = 0;
    couleurs_ = {};
    okk4 = 0;
    // Picture, colour, none: the lists start on 592, so genrefond() gives no background until
    // another entry is chosen.
    for (forms::ComboBox* c : {&Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo8}) {
        c->clear();
        for (int n : {200, 411, 592})
            c->addItem(texte(n));
        c->setText(texte(592));
    }
    // The list starts on 333, which description() reads as right alignment.
    Combo1.clear();
    for (int n : {333, 335, 334})
        Combo1.addItem(texte(n));
    Combo1.setText(texte(333));
    // Filled through legende() because 647 has its own caption there; description() has to compare
    // with that same caption.
    Combo7.clear();
    for (int n : {336, 565, 647, 678})
        Combo7.addItem(legende(n));
    Combo7.setText(texte(336));
    // The form's defaults: one column.
    Text1.setText("1");
    Text20.setText("20");
    Text2.setText("100");
    Text16.setText("100");
    Text4.setText("0");
    Text6.setText("0");
    Text18.setText("0");
    Text19.setText("20");
    Text5.setText("100");
    for (forms::TextBox* t : {&Text13, &Text14, &Text15})
        t->setText("1");
    // With one column the width is fixed at 100, so the boxes stay closed until preset() opens
    // them for two columns or more.
    for (forms::TextBox* t : largeurs)
        t->setEnabled(false);
    for (forms::CheckBox* c : unites)
        c->setValue(1);
    Check1.setValue(0);
    Check2.setValue(0);
    Text10.setText("");
    listemodeles();
    forms::cederSiSaisie();
}

// Rewrites the text beside a percent box whenever the box is clicked, ticked or not: "150" becomes
// "100". An empty text is left alone, as pourcentage() would turn it into "0".
void Frmtb1::unite(int boite)
{
    const std::array<forms::TextBox*, 6> champs{&Text2, &Text16, &Text5, &Text13, &Text14, &Text15};
    forms::TextBox& t = *champs[std::size_t(boite)];
    if (!cp1252::trim(t.text()).empty())
        t.setText(pageweb::pourcentage(t.text()));
}

// `colonnes` picks a row of the width table and has to be 0 to 3. The shares in a row add up to
// 100: three columns get 33, 34 and 33. Columns past the count get "0", are disabled and lose
// their picture.
void Frmtb1::preset(int colonnes)
{
    colonnes_ = colonnes;
    const std::array<forms::CheckBox*, 4> unites{&Check3, &Check4, &Check5, &Check6};
    for (forms::CheckBox* c : unites)
        c->setValue(1);
    static const char* largeurs[4][4] = {
        {"100", "0", "0", "0"}, {"50", "50", "0", "0"}, {"33", "34", "33", "0"}, {"25", "25", "25", "25"}};
    const std::array<forms::TextBox*, 4> champs{&Text5, &Text13, &Text14, &Text15};
    const std::array<controls::FlatBtn*, 4> couleurs{&Label4, &Label5, &Label6, &Label7};
    const std::array<forms::ComboBox*, 4> fonds{&Combo3, &Combo4, &Combo5, &Combo6};
    const std::array<forms::ControlArray<controls::FlatBtn>*, 4> images{&Label11, &Label24, &Label25,
                                                                        &Label26};
    for (int k = 0; k < 4; ++k) {
        const bool actif = k <= colonnes;
        champs[std::size_t(k)]->setText(largeurs[colonnes][k]);
        // Column 1 keeps its colour button with one column, but its width cannot be edited then.
        champs[std::size_t(k)]->setEnabled(actif && colonnes > 0);
        couleurs[std::size_t(k)]->setEnabled(actif);
        if (k == 0)
            continue; // column 1's list and pictures stay as they are
        fonds[std::size_t(k)]->setEnabled(actif);
        for (int i = 0; i < 3; ++i)
            (*images[std::size_t(k)])[i].setEnabled(actif);
        // Shifted by one because index 0 of `rimage` is the table's own picture.
        if (!actif)
            effacerimage(k + 1);
    }
}

// The dialog starts from the current colour. When it gives nothing back, both the stored colour
// and the swatch keep their value.
void Frmtb1::choisircouleur(int n)
{
    const std::array<forms::Label*, 7> temoins{&Text3, &Text17, &Text12, &Text7, &Text8, &Text9, &Label20};
    if (const auto c = choix.couleur(couleurs_[std::size_t(n)])) {
        couleurs_[std::size_t(n)] = *c;
        temoins[std::size_t(n)]->setBackColor(*c);
    }
}

// Same order as `rimage`, so one index reaches a picture's name and its preview.
std::array<forms::PictureBox*, 6> Frmtb1::apercus()
{
    return {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5, &Picture6};
}

void Frmtb1::chargerimage(int n)
{
    const auto nom = choix.image();
    if (!nom)
        return;
    // The name is relative to `arlin2`. The two are joined with nothing between them, here and
    // below, so `arlin2` has to end in its own separator.
    rimage[std::size_t(n)] = *nom;
    const QImage i(chemins::versLocal(arlin2 + *nom));
    if (!i.isNull())
        apercus()[std::size_t(n)]->setPicture(i);
}

// Drops the name and the preview; the picture file stays on disk. The background list is not
// changed, but generertableau() writes no background for a picture without a name.
void Frmtb1::effacerimage(int n)
{
    if (rimage[std::size_t(n)].empty())
        return;
    apercus()[std::size_t(n)]->setPicture(QImage());
    rimage[std::size_t(n)].clear();
}

void Frmtb1::voirimage(int n)
{
    const std::string nom = rimage[std::size_t(n)];
    const std::string chemin = arlin2 + nom;
    // `editeurimage` may be unset, in which case the click does nothing, as it does for an empty
    // name or a missing file.
    if (nom.empty() || !fichiers::existe(chemin) || !editeurimage)
        return;
    forms::Screen::setMousePointer(13);
    editeurimage(*this, chemin, arlin2, nom);
    forms::Screen::setMousePointer(0);
    // What was saved in the editor shows.
    montrerimage(n);
}

// Takes the texts as they stand in the form; trimming and limits come later, in generertableau().
pageweb::DescriptionTableau Frmtb1::description()
{
    pageweb::DescriptionTableau d;
    d.lignes = Text1.text();
    d.largeur = Text2.text();
    d.hauteur = Text16.text();
    d.largeurpourcent = Check1.value() == 1;
    d.hauteurpourcent = Check2.value() == 1;
    d.bordure = Text4.text();
    d.couleurbordure = couleurs_[1];
    const std::string a = Combo1.text();
    // The alignment the entry names.
    d.alignement = a == texte(333)   ? pageweb::Alignement::droite
                   : a == texte(335) ? pageweb::Alignement::centre
                                     : pageweb::Alignement::gauche;
    d.espacement = Text6.text();
    d.remplissage = Text18.text();
    // Index 0 is the table in both arrays, but `couleurs_` has the border at 1. Hence column k
    // takes colour k + 2 and picture k + 1, and the head takes colour 6 and picture 5.
    d.fond = {genrefond(Combo2), couleurs_[0], rimage[0]};
    d.colonnes = colonnes_ + 1;
    const std::array<forms::TextBox*, 4> largeurs{&Text5, &Text13, &Text14, &Text15};
    const std::array<forms::CheckBox*, 4> unites{&Check3, &Check4, &Check5, &Check6};
    const std::array<forms::ComboBox*, 4> fonds{&Combo3, &Combo4, &Combo5, &Combo6};
    for (std::size_t k = 0; k < 4; ++k) {
        d.largeurscolonnes[k] = largeurs[k]->text();
        d.colonnespourcent[k] = unites[k]->value() == 1;
        d.fondscolonnes[k] = {genrefond(*fonds[k]), couleurs_[k + 2], rimage[k + 1]};
    }
    const std::string e = Combo7.text();
    // Compared with legende(647), as the list shows the designer's own caption there. A text that
    // matches none of the three gives both kinds of head row.
    d.entete = e == texte(336)     ? pageweb::Entete::aucune
               : e == texte(565)   ? pageweb::Entete::tableau
               : e == legende(647) ? pageweb::Entete::cellules
                                   : pageweb::Entete::tout;
    d.fondentete = {genrefond(Combo8), couleurs_[6], rimage[5]};
    d.hauteurentete = Text19.text();
    d.hauteurlignes = Text20.text();
    return d;
}

void Frmtb1::visualiser()
{
    pageweb::DescriptionTableau d = description();
    const std::string tableau = pageweb::generertableau(d);
    // generertableau() has normalised the percentages in `d`, so the fields now show what the
    // preview uses: "150" in percent comes back as "100". Pixel texts return as typed.
    Text2.setText(d.largeur);
    Text16.setText(d.hauteur);
    const std::array<forms::TextBox*, 4> largeurs{&Text5, &Text13, &Text14, &Text15};
    for (std::size_t k = 0; k < 4; ++k)
        largeurs[k]->setText(d.largeurscolonnes[k]);
    const std::string fichier = arlin2 + "testtableau.htm";
    // Without the file there is nothing to show, so a failed write ends the preview.
    if (!fichiers::ecrire(fichier, pageweb::pagetableau(tableau)))
        return;
    forms::doEvents();
    // The file is deleted as soon as this call returns, so the preview has to be done with it by
    // then.
    choix.apercu(fichier);
    fichiers::supprimerFichier(fichier);
}

void Frmtb1::exporter()
{
    if (!choix.confirmer(texte(3)))
        return;
    pageweb::DescriptionTableau d = description();
    fichiers::ecrire(arlin2 + "tableau.tab", pageweb::generertableau(d) + "\r\n");
    // Both are set before quitter(): the closing handler puts `okk4` back to 0 while `exporte_` is
    // false.
    okk4 = 1;
    exporte_ = true;
    quitter();
}

namespace
{

const std::string modeleillisible = "Mod\xE8le illisible.";

} // namespace

// The order is the model's format: appliquer() reads the entries by number, so a change here needs
// the same change there. Entries 0 to 5 are the percent boxes, 6 the column code, 29 to 34 the
// pictures and 35 to 39 the background lists. Colours are decimal numbers; list choices are stored
// as the text shown.
pageweb::ModeleTableau Frmtb1::modele()
{
    const auto unite = [](forms::CheckBox& c) { return std::string(c.value() == 1 ? "1" : "0"); };
    const auto couleur = [this](int n) { return std::to_string(couleurs_[std::size_t(n)]); };
    return {unite(Check1),
            unite(Check2),
            unite(Check3),
            unite(Check4),
            unite(Check5),
            unite(Check6),
            std::to_string(colonnes_),
            Text1.text(),
            Text2.text(),
            Text16.text(),
            couleur(0),
            Text4.text(),
            Combo1.text(),
            Text6.text(),
            Text18.text(),
            couleur(2),
            couleur(6),
            couleur(1),
            Text5.text(),
            couleur(3),
            Text13.text(),
            couleur(4),
            Text14.text(),
            couleur(5),
            Text15.text(),
            Combo7.text(),
            Combo8.text(),
            Text19.text(),
            Text20.text(),
            rimage[0],
            rimage[1],
            rimage[2],
            rimage[3],
            rimage[4],
            rimage[5],
            Combo2.text(),
            Combo3.text(),
            Combo4.text(),
            Combo5.text(),
            Combo6.text()};
}

void Frmtb1::appliquer(const pageweb::ModeleTableau& m)
{
    // atoi gives 0 for a text without a number, hence one column; a code outside 0 to 2 gives four
    // columns.
    const int code = std::atoi(m[6].c_str());
    // Has to come first: it writes default widths and clears pictures, which the model's own
    // values then replace.
    preset(code >= 0 && code <= 2 ? code : 3);
    const std::array<forms::CheckBox*, 6> unites{&Check1, &Check2, &Check3, &Check4, &Check5, &Check6};
    // "0" clears the box; another text, even an empty one, ticks it.
    for (std::size_t i = 0; i < 6; ++i)
        unites[i]->setValue(m[i] != "0" ? 1 : 0);
    const std::pair<std::size_t, forms::TextBox*> textes[] = {
        {7, &Text1},  {8, &Text2},   {9, &Text16},  {11, &Text4},  {13, &Text6},  {14, &Text18},
        {18, &Text5}, {20, &Text13}, {22, &Text14}, {24, &Text15}, {27, &Text19}, {28, &Text20}};
    for (const auto& [ligne, boite] : textes)
        boite->setText(m[ligne]);
    const std::pair<std::size_t, forms::ComboBox*> listes[] = {{12, &Combo1}, {25, &Combo7}, {26, &Combo8},
                                                               {35, &Combo2}, {36, &Combo3}, {37, &Combo4},
                                                               {38, &Combo5}, {39, &Combo6}};
    for (const auto& [ligne, liste] : listes)
        liste->setText(m[ligne]);
    const std::array<forms::Label*, 7> temoins{&Text3, &Text17, &Text12, &Text7, &Text8, &Text9, &Label20};
    // Pairs a model entry with a colour index. They don't run in parallel: entry 15 is column 1's
    // colour, 16 the head's and 17 the border's.
    const std::pair<std::size_t, int> couleurs[] = {{10, 0}, {17, 1}, {15, 2}, {19, 3},
                                                    {21, 4}, {23, 5}, {16, 6}};
    for (const auto& [ligne, n] : couleurs) {
        // Reads back the decimal text from modele(); one without a number gives 0.
        couleurs_[std::size_t(n)] = uint32_t(std::strtoul(m[ligne].c_str(), nullptr, 10));
        temoins[std::size_t(n)]->setBackColor(couleurs_[std::size_t(n)]);
    }
    for (int n = 0; n < 6; ++n) {
        rimage[std::size_t(n)] = m[29 + std::size_t(n)];
        montrerimage(n);
    }
}

// Works on `rimage` by reference, so a missing file also empties the stored name and later mark-up
// leaves it out. The preview is set even when the image is null, which clears what it showed
// before.
void Frmtb1::montrerimage(int n)
{
    std::string& nom = rimage[std::size_t(n)];
    const QImage i = nom.empty() ? QImage() : QImage(chemins::versLocal(arlin2 + nom));
    if (!nom.empty() && !fichiers::estFichier(arlin2 + nom))
        nom.clear(); // a missing picture is no longer used
    apercus()[std::size_t(n)]->setPicture(i);
}

void Frmtb1::listemodeles()
{
    List1.clear();
    for (const std::string& f : fichiers::lister(arlin2, "*.tbl", fichiers::Sorte::Fichiers)) {
        const std::string nom = cp1252::trim(f);
        if (nom.size() <= 4)
            break;
        // The four characters cut off are ".tbl": "clients.tbl" shows as "clients", the form
        // chargemodele() and supprimemodele() add the ending to.
        List1.addItem(nom.substr(0, nom.size() - 4));
    }
}

void Frmtb1::stockemodele()
{
    const std::string nom = cp1252::trim(Text10.text());
    if (nom.empty())
        return;
    // Tested before the name becomes part of a path.
    if (!nomvalide(nom, true)) {
        choix.message(std::string(messagenominvalide));
        return;
    }
    if (!choix.confirmer(texte(637)))
        return;
    const std::string fichier = arlin2 + nom + ".tbl";
    // A second question comes only when a model of that name is already there.
    if (fichiers::existe(fichier) && !choix.confirmer(texte(33)))
        return;
    // The mark-up file is written once the model itself is stored, so a failed model write leaves
    // an existing ".tab" as it was.
    if (!fichiers::ecrire(fichier, pageweb::ecriremodele(modele())))
        return;
    pageweb::DescriptionTableau d = description();
    fichiers::ecrire(arlin2 + nom + ".tab", pageweb::generertableau(d) + "\r\n");
    listemodeles();
}

void Frmtb1::chargemodele()
{
    const int i = List1.listIndex();
    // No selection gives an empty name, which ends the method on the next test.
    const std::string nom = i >= 0 ? cp1252::trim(List1.list(i)) : std::string();
    if (nom.empty() || !nomvalide(nom, true) || !choix.confirmer(texte(636)))
        return;
    Text10.setText(nom);
    // From here the local string hides the function texte(), so the question above has to be asked
    // before it.
    std::string texte;
    // A file that cannot be read and one that liremodele() refuses both end as an empty optional,
    // with one message for the two. Until then the name box is the one field changed.
    const auto m = fichiers::lire(arlin2 + nom + ".tbl", texte) ? pageweb::liremodele(texte) : std::nullopt;
    if (!m) {
        choix.message(modeleillisible);
        return;
    }
    appliquer(*m);
}

void Frmtb1::supprimemodele()
{
    const int i = List1.listIndex();
    const std::string nom = i >= 0 ? cp1252::trim(List1.list(i)) : std::string();
    if (nom.empty() || !nomvalide(nom, true))
        return;
    const std::string modele = arlin2 + nom + ".tbl";
    // The variable can share its name with the namespace, because a name before "::" is looked up
    // among namespaces and types, not variables.
    const bool corbeille = corbeille::peutRecevoir(modele);
    // The question warns of a final deletion when the model cannot go to the recycle bin. The
    // literal is split after \xE9 because the "f" that follows is a hex digit and would be read as
    // part of the escape.
    if (!choix.confirmer(texte(633) + (corbeille ? ""
                                                 : " (d\xE9"
                                                   "finitif)")))
        return;
    // The model and its mark-up go together. One that is absent is skipped, and the bin is tested
    // again for each file, so one may be moved there while the other is deleted.
    for (const std::string& f : {modele, arlin2 + nom + ".tab"})
        if (fichiers::estFichier(f))
            corbeille::peutRecevoir(f) ? corbeille::deplacer(f) : fichiers::supprimerFichier(f);
    listemodeles();
}

} // namespace Module1
