// The twelve desks: their names, the switch from one to another (project,
// wallpaper, caption colour, icons, colours, options, managers), the
// restart after the start chooser, and their options: read into the
// client-mode panel, written by its save button, and the side-bar menu and
// system bar laid out for them (the normal layout, or the locked one of
// the client mode).
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "desk/bureau_aides.h"
#include "desk/fichiers/motdepasse.h"
#include "desk/fichiers/nomsaisi.h"
#include "desk/fichiers/nomsbureaux.h"
#include "desk/fichiers/optionsbureau.h"
#include "desk/fichiers/reglages.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The side-bar menu's entries, top to bottom: icon and label.
struct EntreeMenu {
    int icone, etiquette;
};
constexpr EntreeMenu entreesmenu[] = {{4, 7},  {0, 8},   {2, 9},   {3, 10}, {5, 12},
                                      {6, 13}, {27, 56}, {28, 57}, {8, 14}};

// The flags of the options and the boxes of the client-mode panel, in the
// order of the file after its first value.
struct CaseOption {
    int16_t OptionsDemarrage::*drapeau;
    int caseacocher;
};
constexpr CaseOption casesoptions[] = {
    {&OptionsDemarrage::demarrerbureau, 8},        {&OptionsDemarrage::modeclient, 10},
    {&OptionsDemarrage::programmesintegres, 11},   {&OptionsDemarrage::sitetelechargement, 12},
    {&OptionsDemarrage::logicielsmanager, 13},     {&OptionsDemarrage::menudemarrer, 14},
    {&OptionsDemarrage::logicielsbarretaches, 15}, {&OptionsDemarrage::siteshtml, 17}};

} // namespace

void FrmVexo::lirenomsbureaux()
{
    const NomsBureaux noms = Module1::lirenomsbureaux(dossierdonnees);
    for (int n = 1; n <= 12; ++n)
        Label2(14 + n).setCaption(noms[std::size_t(n - 1)]);
}

// Steps of the switch that the restart shares: the project, the lists,
// the wallpaper.
static void projetetfond(FrmVexo& f)
{
    f.projetbureau = "vexo3\\projet" + std::to_string(f.bpgbur);
    projetcourant = f.projetbureau;
    fichiers::creerChemin(dossierdonnees + "\\vexo\\" + f.projetbureau);
    f.Bbureau(1).Clear();
    f.Bbureau(1).setVisible(false);
    forms::doEvents();
    f.listerrepertoiresbureau();
    const std::string image = dossierdonnees + "\\tarvo\\img\\" + std::to_string(f.bpgbur) + ".jpg";
    if (!fichiers::estDossier(dossierdonnees + "\\tarvo\\img") || !fichiers::estFichier(image))
        return;
    const QImage fond(chemins::versLocal(image));
    if (!fond.isNull())
        f.ListView1().setPicture(fond);
    f.ListView1().refresh();
    forms::doEvents();
}

// Dark captions when the desk's caption file holds "1", white otherwise.
static void couleurlegendes(FrmVexo& f)
{
    const std::string fichier = dossierdonnees + "\\tarvo\\img\\" + std::to_string(f.bpgbur) + ".dat";
    f.ListView1().setForeColor(fondclair(fichier) ? 0x303030 : 0xFFFFFF);
    f.ListView1().refresh();
}

void FrmVexo::changerbureau(int bureau)
{
    if (bureau < 1 || bureau > 12)
        return;
    Picture3(57).setVisible(false);
    bpgbur = int16_t(bureau);
    Label7(0).setCaption(Label2(14 + bureau).caption());
    projetetfond(*this);
    couleurlegendes(*this);
    afficherbureau(1);
    appliquercouleurs();
    if (optionsdejalues == -1)
        optionsdejalues = 0;
    else
        lireoptionsbureau();
    listemanagersbureau();
}

void FrmVexo::dembur()
{
    // A start desk outside 1..12 keeps the current desk.
    const int bureau = optionsdemarrage.bureaudemarrage;
    if (bureau >= 1 && bureau <= 12)
        bpgbur = int16_t(bureau);
    Label7(0).setCaption(Label2(14 + bpgbur).caption());
    projetetfond(*this);
    appliquercouleurs();
    couleurlegendes(*this);
    afficherbureau(1);
}

void FrmVexo::renommerbureau(int bureau)
{
    if (bureau < 1 || bureau > 12)
        return;
    forms::Label& etiquette = Label2(14 + bureau);
    const std::string actuel = etiquette.caption();
    const std::string nom = bureau::requete(*this, nompropre(texte(9)), actuel);
    if (nom.empty() || cp1252::equalsNoCase(nom, actuel))
        return;
    // The names file holds values: no comma, no double quote.
    if (!nomacceptable(nom, true)) {
        affichemessage(messagenomrefuse, this);
        return;
    }
    etiquette.setCaption(nompropre(nom));
    if (bureau == bpgbur)
        Label7(0).setCaption(etiquette.caption());
    NomsBureaux noms;
    for (int n = 1; n <= 12; ++n)
        noms[std::size_t(n - 1)] = Label2(14 + n).caption();
    ecrirenomsbureaux(dossierdonnees, noms);
}

void FrmVexo::lireoptionsbureau()
{
    const std::string general = fichieroptionsgeneral(dossierdonnees);
    const std::string propre = fichieroptionsbureau(dossierdonnees, bpgbur);
    const bool avecpropre = bpgbur != 1 && fichiers::estFichier(propre);
    Check1(16).setValue(avecpropre ? 1 : 0);
    const std::string fichier = avecpropre ? propre : general;
    const auto lues = lirefichieroptions(fichier);
    if (!lues)
        return;
    optionsdemarrage = *lues;
    fichieroptions = fichier;
    remplirpaneloptions(*lues);
    // Reading never locks the desk.
    modeclient() = 0;
}

// The client-mode panel shows a set of options. A password is kept in the
// two masked boxes as it is stored, so that saving the panel unchanged
// keeps it; with none, both boxes are emptied, so that a desk without a
// password never takes the one of the desk shown before.
void FrmVexo::remplirpaneloptions(const OptionsDemarrage& o)
{
    Check1(9).setValue(o.verroumotdepasse != 0 ? 1 : 0);
    Text9(16).setText(o.motdepasse);
    Text9(17).setText(o.motdepasse);
    for (const CaseOption& c : casesoptions)
        Check1(c.caseacocher).setValue(o.*c.drapeau != 0 ? 1 : 0);
    Combo35(9).setText(std::to_string(o.bureaudemarrage));
}

// After the start chooser read the general options: the panel shows them
// as the file has them.
void FrmVexo::paneloptionsgeneral()
{
    fichieroptions = fichieroptionsgeneral(dossierdonnees);
    Check1(16).setValue(0);
    if (const auto lues = lirefichieroptions(fichieroptions))
        remplirpaneloptions(*lues);
}

// Both password boxes empty: a desk without a password saves as it is; a
// password in force goes only when the user gives it (masked prompt).
bool FrmVexo::retirermotdepasse()
{
    const std::string actuel = optionsdemarrage.motdepasse;
    if (actuel.empty())
        return true;
    const std::string reponse = bureau::requete(*this, nompropre(texte(394)), "", "*");
    return !reponse.empty() && motdepassecorrect(actuel, reponse);
}

// The client-mode panel's save: the desk's own file when its box is
// ticked, else the general file (the desk's own one then deleted, so that
// it falls back to the general options). A new password is kept as its
// hash. The panel closes after a save.
void FrmVexo::enregistreroptions()
{
    const std::string tape = cp1252::trim(Text9(16).text()), confirme = cp1252::trim(Text9(17).text());
    if (tape.empty() != confirme.empty() || (tape.empty() && !retirermotdepasse())) {
        dialogues.texte(374);
        return;
    }
    if (tape != confirme) {
        dialogues.texte(157);
        return;
    }
    OptionsDemarrage o;
    o.verroumotdepasse = Check1(9).value() == 1 ? -1 : 0;
    for (const CaseOption& c : casesoptions)
        o.*c.drapeau = Check1(c.caseacocher).value() == 1 ? -1 : 0;
    int32_t bureau = 0;
    numtext::toInt32(numtext::val(Combo35(9).text()), bureau);
    o.bureaudemarrage = int16_t(bureau);
    if (tape.empty())
        o.motdepasse.clear();
    else
        o.motdepasse = formehachee(tape) ? tape : hachermotdepasse(tape);
    const bool propre = Check1(16).value() != 0;
    const std::string fichier =
        propre ? fichieroptionsbureau(dossierdonnees, bpgbur) : fichieroptionsgeneral(dossierdonnees);
    if (!propre && bpgbur != 1)
        bureau::supprimer(fichieroptionsbureau(dossierdonnees, bpgbur));
    fichiers::creerChemin(chemins::dossierParent(fichier));
    if (ecrirefichieroptions(fichier, o))
        fichieroptions = fichier;
    // What is in force follows what was saved; the lock stays as it is.
    const int16_t verrou = modeclient();
    optionsdemarrage = o;
    modeclient() = verrou;
    Text9(16).setText(o.motdepasse);
    Text9(17).setText(o.motdepasse);
    Picture3(48).setVisible(false);
    RoundPict(0).setVisible(false);
}

void FrmVexo::Confprotb()
{
    const OptionsDemarrage& o = optionsdemarrage;
    const bool verrou = modeclient() == -1 && Check1(9).value() == 1;
    if (!verrou)
        modeclient() = 0;
    auto montrer = [this](int entree, bool oui) {
        Image1(entreesmenu[entree - 1].icone).setVisible(oui);
        Label2(entreesmenu[entree - 1].etiquette).setVisible(oui);
    };
    if (verrou) {
        montrer(1, false);
        montrer(2, false);
        Image1(26).setVisible(true);
        Label7(0).setLeft(Image1(26).left() - 296);
        montrer(5, false);
        if (o.programmesintegres == 0)
            for (int e : {6, 7, 8})
                montrer(e, false);
        if (o.logicielsmanager == 0)
            montrer(3, false);
        if (o.siteshtml == 0)
            montrer(4, false);
        if (o.logicielsbarretaches == 0)
            for (int i = 10; i <= 25; ++i)
                Image1(i).setVisible(false);
        Image1(26).setLeft(Image4(30).left() - 32);
    } else {
        montrer(1, true);
        montrer(2, true);
        Image1(26).setVisible(false);
        Label7(0).setLeft(Image4(30).left() - 296);
        montrer(5, true);
        Image1(3).setVisible(true);
        if (o.programmesintegres == 0)
            for (int e : {6, 7, 8})
                montrer(e, true);
        if (o.logicielsmanager == 0)
            montrer(3, true);
        if (o.siteshtml == 0)
            montrer(4, true);
    }
    placericones();
    if (modeclient() == 0 && o.logicielsbarretaches == 0)
        afficherbureau(3);
    // The visible entries from 16 pixels down, 24 apart.
    int haut = 16, visibles = 0;
    for (const EntreeMenu& e : entreesmenu) {
        if (!Label2(e.etiquette).visible())
            continue;
        ++visibles;
        Image1(e.icone).setTop(float(haut));
        Label2(e.etiquette).setTop(float(haut));
        haut += 24;
    }
    hauteurmenulateral = int16_t(24 * visibles + 20);
}

// The desk's own managers in the manager sub-menu: each manager folder
// that holds a program shows the name of its first one.
void FrmVexo::listemanagersbureau()
{
    float haut = 240;
    for (int i = 1; i <= 12; ++i) {
        const std::string dossier =
            dossierdonnees + "\\vexo\\vexo1\\" + std::to_string(bpgbur) + "\\manager" + std::to_string(i);
        const auto programmes = fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers);
        forms::Label& etiquette = Label2(29 + i);
        forms::Image& icone = Image4(4 + i);
        const bool present = !programmes.empty();
        etiquette.setVisible(present);
        icone.setVisible(present);
        if (!present)
            continue;
        const std::string nom = cp1252::lower(programmes.front());
        etiquette.setCaption(nompropre(nom.substr(0, nom.size() - 4)));
        etiquette.setTop(haut);
        icone.setTop(haut + 20);
        haut += 360;
    }
    Picture3(49).setHeight(float(std::lround((haut + 140) / forms::TWIPS_PAR_PIXEL)));
    Barsys1().zorder(0);
}

} // namespace Module1
