/*
 * Builds the address, target and kind of a link from the choices in the dialog. concevoir fills
 * the lists, folders first and pages second, because the page list depends on the folder shown.
 * cible keeps the target mode in step with its list, and exporter turns that mode and the options
 * into the public fields. Lad has two roles: it is the prefix for page names while the dialog is
 * open, and the whole address once exporter succeeds.
 */
#include "tools/web/dialogs/frmliaison.h"

#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/web/dialogs/presentation.h"

namespace Module1
{

FrmLiaison::FrmLiaison() : DialogueWeb("FrmLiaison")
{
    boutonannuler(*this, FlatBtn1, ok);
    FlatBtn2.onClick = [this] { exporter(); };
    Combo1.onClick = [this] { cible(); };
    Combo3.onClick = [this] {
        forms::cederSiSaisie();
        listerpages();
    };
}

FrmLiaison::~FrmLiaison() = default;

void FrmLiaison::concevoir()
{
    tabulationsoff(*this);
    presenterdialogue(*this, 7110, 3300, ancredroite, ancrehaut);
    struct Place {
        forms::Control* c;
        float g, h, l, ht;
    };
    // Each row gives the control, then left, top, width and height in twips. Controls of one line
    // have tops 30 twips apart when a caption stands beside a box, such as 390 and 360.
    const Place places[] = {
        {&Label2, 360, 390, 2175, 255},      {&Text1, 2760, 360, 3975, 330},
        {&Label1, 360, 750, 2175, 255},      {&Combo1, 2760, 720, 1960, 330},
        {&Text5, 4800, 720, 1935, 330},      {&Check1, 360, 1110, 2175, 255},
        {&Label3, 2770, 1140, 375, 255},     {&Text3, 3240, 1080, 1455, 330},
        {&Label4, 4900, 1140, 375, 255},     {&Text4, 5280, 1080, 1455, 330},
        {&Option1[0], 360, 1470, 2175, 255}, {&Combo3, 2760, 1440, 1960, 330},
        {&Combo2, 4800, 1440, 1935, 330},    {&Option1[1], 360, 1800, 2175, 255},
        {&Text6, 2760, 1800, 3975, 330},     {&Option1[2], 360, 2150, 2175, 255},
        {&FlatBtn1, 360, 2620, 1635, 330},   {&FlatBtn2, 5085, 2620, 1635, 330},
    };
    for (const Place& p : places)
        p.c->move(p.g, p.h, p.l, p.ht);
    for (forms::TextBox* t : {&Text1, &Text5, &Text3, &Text4, &Text6})
        t->setAlignment(2);
    boutonplat(FlatBtn1);
    boutonplat(FlatBtn2);
    habiller();
    FlatBtn1.setCaption(texte(2));
    FlatBtn2.setCaption(texte(3));
    Label2.setCaption(texte(695));
    Label1.setCaption(texte(617));
    Check1.setCaption(texte(588));
    Option1[0].setCaption(texte(585));
    Option1[1].setCaption(texte(632));
    Option1[2].setCaption(texte(587));
    Label3.setCaption("LG");
    Label4.setCaption("HT");
    Text1.setText("");
    Text5.setText("");
    Text3.setText("100");
    Text4.setText("30");
    Text6.setText("");
    Check1.setValue(0);
    Option1[0].setValue(true);
    Combo1.clear();
    for (const char* c : {"Self", "Parent", "Top", "Frame"})
        Combo1.addItem(c);
    Combo1.addItem(texte(592));
    Combo1.setText(texte(592));
    // The target shown is « Rien »: the mode is none, whatever an earlier
    // opening chose.
    modecible_ = 4;
    // Lower-casing comes before the two list calls, as both work from adresse1.
    adresse1 = cp1252::lower(adresse1);
    listerdossiers();
    listerpages();
    forms::cederSiSaisie();
}

// When adresse1 passes entreeprincipale, it heads the list and the site's folders follow.
// Otherwise the list holds one entry, taken from the program's texts.
void FrmLiaison::listerdossiers()
{
    Combo3.clear();
    Combo2.clear();
    const std::string premiere = entreeprincipale(adresse1) ? adresse1 : texte(164);
    Combo3.addItem(nompropre(premiere));
    Combo3.setText(nompropre(premiere));
    if (entreeprincipale(adresse1))
        for (const std::string& d : dossierssite(adresse))
            Combo3.addItem(d);
}

// Lad is passed along here and exporter puts it before the page name, so nothing else should
// change it while the dialog is open.
void FrmLiaison::listerpages()
{
    listerpagessite(Combo2, adresse, adresse1, Combo3.text(), Lad);
}

// Translates the displayed target into modecible_; a text other than the four fixed words means no
// target.
void FrmLiaison::cible()
{
    const std::string t = cp1252::trim(Combo1.text());
    if (t == "Self" || t == "Parent" || t == "Top") {
        modecible_ = t == "Self" ? 0 : t == "Parent" ? 1 : 2;
        Text5.setText("");
    } else if (t == "Frame") {
        modecible_ = 3;
        if (Text5.text().empty())
            Text5.setText("Frame");
    } else {
        modecible_ = 4;
        Text5.setText(texte(592));
    }
}

// Each refused input returns before ok is set and leaves the dialog open. Output fields written
// before that point keep their new values, so they count only once ok is 1.
void FrmLiaison::exporter()
{
    if (Text1.text().empty())
        return;
    Lcomment = Text1.text();
    static const char* cibles[] = {"_self", "_parent", "_top"};
    if (modecible_ == 3) {
        Lcible = cp1252::trim(Text5.text());
        if (Lcible.empty())
            return;
    } else {
        // Modes 0 to 2 index the table; mode 4 falls outside it and gives an empty target.
        Lcible = modecible_ >= 0 && modecible_ < 3 ? cibles[modecible_] : "";
    }
    const bool bouton = Check1.value() == 1;
    // This is a first value, which the address branches below may still change. A ticked box gives
    // 2 with the layer option and 1 with the other two; an unticked box gives 0.
    lbt = bouton ? (Option1[1].value() ? 2 : 1) : 0;
    if (bouton) {
        Lgb = cp1252::trim(Text3.text());
        Hgb = cp1252::trim(Text4.text());
        if (Lgb.empty() || Hgb.empty())
            return;
    }
    // The address is built in a local variable so that a refused input leaves the prefix in Lad
    // intact for the next try.
    std::string adressechoisie;
    if (Option1[0].value()) {
        const std::string page = Combo2.text();
        if (page.empty())
            return;
        // Spaces become underscores and the case is lowered further down: the page "Ma Page.htm"
        // ends as "ma_page.htm" after the prefix.
        adressechoisie = cp1252::replaceAll(Lad + page, " ", "_");
    } else if (Option1[2].value()) {
        // Going back as a button keeps kind 1 and carries a script address. As a text link, kind 0
        // becomes 3 and "--" only fills the address.
        adressechoisie = lbt == 1 ? "javascript:history.back()" : "--";
        if (lbt != 1)
            lbt = 3;
    } else {
        adressechoisie = cp1252::trim(Text6.text());
        if (adressechoisie.empty())
            return;
        // A text link to a layer shows or hides it, as its button does.
        if (lbt == 0)
            lbt = 4;
    }
    Lad = cp1252::lower(adressechoisie);
    ok = 1;
    unload();
}

} // namespace Module1
