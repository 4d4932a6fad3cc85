// The lists that the load fills: the font names (from the font cache), the
// fixed lists and starting values of the designer and the variables panel,
// the icon chooser, and the folder, program, note and library lists.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "controls/xp_progressbar.h"
#include "desk/fichiers/nomsbureaux.h"
#include "desk/fichiers/polices.h"
#include "desk/typeselements.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/transmit.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

// ---- Fonts.

void FrmVexo::remplirpolices()
{
    // The boxes that take font names; the size boxes among `Combo1` and `Combo3` are filled by the
    // last loop of the method.
    forms::ComboBox* noms[] = {&Combo3(3),        &Combo1(5),        &Combo1(3), &Combo1(1),
                               &combo("Combo23"), &combo("Combo20"), &Combo3(6)};
    for (forms::ComboBox* c : {&Combo3(3), &Combo3(2), &Combo3(4), &Combo1(5), &Combo1(3), &combo("Combo23"),
                               &Combo1(1), &combo("Combo20"), &Combo3(4)})
        c->clear();
    // Sorting has to be on before the first name goes in: when there is no cache, the order of
    // this box is what gets written to it.
    Combo3(3).setSorted(true);
    const std::string cache = dossierdonnees + "\\conf\\font.dat";
    // With a readable cache the names come from the file, and the system's fonts are not
    // enumerated.
    if (const auto lues = lirepolices(cache)) {
        for (const std::string& nom : *lues)
            for (forms::ComboBox* c : noms)
                c->addItem(nom);
    } else {
        for (const std::string& nom : forms::Screen::fonts()) {
            // A leading '@' marks the vertical-writing twin of a Windows font, which would double
            // the list. The empty test comes first because `front()` on an empty string is
            // undefined.
            if (!nom.empty() && nom.front() == '@')
                continue;
            for (forms::ComboBox* c : noms)
                c->addItem(nom);
        }
        // Reading the names back from the sorted box gives the cache an alphabetical order, so the
        // next load hands that order to the other boxes as well.
        std::vector<std::string> triees;
        for (int i = 0; i < Combo3(3).listCount(); ++i)
            triees.push_back(Combo3(3).list(i));
        ecrirepolices(cache, triees);
    }
    for (forms::ComboBox* c : {&Combo1(6), &Combo1(4), &Combo1(2)})
        c->clear();
    // The sizes go to the three boxes cleared just above and to `Combo3(2)`, `Combo3(4)` and
    // `Combo3(5)`; the first two of these were emptied together with the name boxes.
    for (const std::string& taille : tabpolices)
        for (forms::ComboBox* c : {&Combo1(6), &Combo1(4), &Combo1(2), &Combo3(2), &Combo3(4), &Combo3(5)})
            c->addItem(taille);
    Combo3(3).setText("Arial");
}

// The note text sizes, "10" chosen: the memo note's text takes that size.
void FrmVexo::tailletextenote()
{
    forms::ComboBox& tailles = Combo3(10);
    // The handler is set before the list is filled and "10" selected, so a click raised by that
    // selection already finds it. An open tool window is closed first, as in the other click
    // handlers.
    tailles.onClick = [this] {
        if (tictac != 0)
            Form_Click();
        const double taille = numtext::val(Combo3(10).text());
        // Text that gives no positive number leaves the note's font as it is.
        if (taille > 0)
            Text15(12).font().setSize(float(taille));
        Text15(12).setFocus();
    };
    tailles.clear();
    for (const char* t : {"8", "9", "10", "11", "12", "14"})
        tailles.addItem(t);
    // Index 2 counts from 0: "8", "9", then "10".
    tailles.setListIndex(2);
}

// ---- The designer's fixed lists and the starting values (load step 21).

void FrmVexo::listesfixes()
{
    forms::ComboBox& types = combo("Combo21");
    types.clear();
    for (std::string_view mot : motselements)
        types.addItem(mot);
    forms::ComboBox& interfaces = combo("Combo19");
    interfaces.clear();
    interfaces.addItem("VEXO");
    // The last word of the table is left out here, while `Combo21` above shows it. Writing `t + 1
    // < size()` instead of `t < size() - 1` keeps an empty table from wrapping round. As "VEXO"
    // holds index 0, word t stands at index t + 1.
    for (std::size_t t = 0; t + 1 < motselements.size(); ++t)
        interfaces.addItem(motselements[t]);
    interfaces.setText("VEXO");
    forms::ComboBox& jeux = combo("Combo34");
    jeux.clear();
    for (char c = 'A'; c <= 'Z'; ++c)
        jeux.addItem(std::string(1, c));
    // Nine rows numbered from 1 on screen and from 0 in the arrays: i = 0 gives "V1" and "V1$", i
    // = 8 gives "V9" and "V9$".
    for (int i = 0; i <= 8; ++i) {
        const std::string v = "V" + std::to_string(i + 1);
        Check6(i).setCaption(nompropre(texte(423)) + " " + std::to_string(i + 1));
        Check7(i).setCaption(v);
        Check8(i).setCaption(v + "$");
    }
    for (int i = 0; i <= 8; ++i) {
        forms::ComboBox& genre = Combo35(i);
        genre.clear();
        // Text 423 comes first and is also the one chosen below; it is the same word that captions
        // the `Check6` boxes.
        for (int n : {423, 411, 312, 424})
            genre.addItem(nompropre(texte(n)));
        genre.setText(nompropre(texte(423)));
    }
    Combo3(1).addItem("Type A");
    Combo3(1).addItem("Type B");
    Combo3(1).setText("Type A");
    for (int n : {0, 1, 2})
        razdefilement(n);
    for (int n = 1; n <= 12; ++n)
        Combo3(7).addItem(texte(9) + " " + std::to_string(n));
    // `bpgbur` is the number that also picks the wallpaper file and the desk's own Manager banks,
    // so with 3 the box shows entry 3.
    Combo3(7).setText(texte(9) + " " + std::to_string(bpgbur));
    // The gauge starts empty and hidden; `ccontexte_Click` puts its value back to 0 when it drops
    // the loaded scripts.
    auto& jauge = controle<controls::XP_ProgressBar>("Bar1");
    jauge.setMin(0);
    jauge.setMax(327680);
    jauge.setValue(0);
    jauge.setToolTipText("0%");
    jauge.setBackColor(gdi::Couleur(couleurfond));
    jauge.setColor(gdi::Couleur(couleurbarre));
    outilactif = 0;
    for (int n : {6, 24, 15, 20})
        Picture3(n).setVisible(false);
    Combo3(0).setVisible(false);
    combo("Combo15").setVisible(false);
    jauge.setVisible(false);
    onglets("Groupes").setVisible(false);
    // `Image2_Click` hides these same panels again for the icons of its first group, so they start
    // in the state that a launcher click restores.
    for (int n : {34, 35, 36, 38, 39, 40, 9, 16})
        Picture3(n).setVisible(false);
    xcomm2(5).setCaption("+");
}

// The designed window's starting values (load step 24), desk kind first.
void FrmVexo::valeursconcepteur()
{
    auto texte4 = [this](int n, const char* v) { Text4(n).setText(v); };
    texte4(17, "1");
    combo("Combo32").setText("1");
    texte4(18, "160");
    texte4(19, "15658734");
    combo("Combo33").setListIndex(0);
    for (int n : {20, 21, 22, 23})
        texte4(n, "0");
    combo("Combo26").setListIndex(3);
    combo("Combo27").setListIndex(0);
    combo("Combo30").setListIndex(1);
    texte4(10, "VEXO");
    // The field number less 10 gives the legend number: field 11 gets "Legend 1", field 14 "Legend
    // 4".
    for (int n : {11, 12, 13, 14})
        Text4(n).setText("Legend " + std::to_string(n - 10));
    texte4(15, "0");
    texte4(16, "1");
    combo("Combo31").setText("1");
    Picture3(28).setVisible(false);
    controle<forms::PictureBox>("Coolwindows").setVisible(false);
    controle<forms::CheckBox>("Check1", 6).setValue(0);
    texte4(0, "500");
    texte4(1, "500");
    texte4(2, "15658734");
    texte4(3, "");
    for (int n : {1, 2, 0})
        controle<forms::CheckBox>("Check1", n).setValue(0);
    btoolbar17(30).setEnabled(false);
    texte4(8, "1");
    combo("Combo18").setText("1");
    for (int n : {4, 5, 6, 7})
        texte4(n, "0");
    texte4(9, "");
    texte4(25, "");
    texte4(26, "");
    controle<forms::CheckBox>("Check1", 3).setValue(0);
}

// One item per picture of the 32-pixel list: key "ico" and n, text n, icon n.
void FrmVexo::remplirvueicones()
{
    remplirchoixicones(0);
}

// ---- Folders, programs, notes and libraries.

void FrmVexo::listerdossiersnotes()
{
    forms::ComboBox& liste = Combo3(9);
    liste.clear();
    for (const std::string& nom : sousdossiers(dossiermemo))
        liste.addItem(nompropre(nom));
    // The notes belong to the chosen folder, so they are emptied before a folder is selected; with
    // no folder at all, both lists stay empty.
    List1(8).clear();
    // Selecting index 0 needs an item to exist. Without a selection, case 8 of `listesreference`
    // leaves the note text blank.
    if (liste.listCount() > 0)
        liste.setListIndex(0);
}

// Offers one item per subfolder of the documentation folder. "Tarvo" is then set as the starting
// text, whichever folders were found.
void FrmVexo::listerdocs()
{
    forms::ComboBox& liste = Combo1(11);
    liste.clear();
    for (const std::string& nom : sousdossiers(dossierdonnees + "\\documentation\\"))
        liste.addItem(nompropre(nom));
    liste.setText("Tarvo");
}

} // namespace Module1
