/*
 * Drives a project archive window described by a profile handed to BackupPage, and lays an
 * exchange panel over it that works on the process-wide FTP connection. Choosing a profile in
 * Combo2 drops the previous session, opens the new one, then fills the remote program list and the
 * catalogue; choosing a folder in Combo4 fills the local program list. Sending and fetching need
 * both sides, an open connection and a chosen folder, and relist what they changed. commandepropre
 * routes the panel's buttons to these steps and leaves the other indices to its caller.
 */
#include "tools/archives/frmconf1.h"

#include "common/connexionftp.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/profilftp.h"
#include "desk/etatoutils.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/archives/echange.h"
#include "tools/archives/frmtransfert.h"

#include <QJsonObject>

#include <cmath>
#include <memory>

namespace Module1
{

namespace
{

using C = Commande;

// Rows with C::Aucune carry no shared command: each of their indices has its own case in
// commandepropre, so a new row of that kind needs a case there too.
Profil conf1()
{
    const auto echange = Bouton::Echange;
    Profil p{"FrmConf1",
             6,
             Contenu::Manager,
             {{"A", 9, ""}, {"B", 172, ""}, {"C", 185, ""}},
             {
                 {6, C::MiseAJour, 143, 400, 180, 1440},
                 {5, C::Installer, 186, 1910, 180, 1440},
                 {9, C::Note, 149, 4940, 180, 1560},
                 {10, C::Aucune, 525, 3410, 180, 1440},
                 {7, C::Fermer, -1, 360, 530, 340, Bouton::Fenetre},
                 {0, C::Renommer, 37, 0, 7920, 2400, Bouton::Cadre, true},
                 {1, C::Supprimer, 25, 2460, 7920, 2400, Bouton::Cadre, true},
                 {2, C::ArchiverManager, 9, 4940, 7920, 1580, Bouton::Cadre, true},
                 {3, C::ArchiverRepertoire, 172, 6580, 7920, 1580, Bouton::Cadre, true},
                 {4, C::ArchiverLogiciel, 185, 8220, 7920, 1580, Bouton::Cadre, true},
                 {8, C::CacherNote, -1, 7580, 540, 360, Bouton::Description},
                 {11, C::Aucune, -1, 0, 165, 345, echange},
                 {21, C::Aucune, 742, 405, 165, 2000, echange},
                 {18, C::Aucune, 526, 2460, 165, 2000, echange},
                 {25, C::Aucune, 152, 4520, 165, 1995, echange},
                 {15, C::Aucune, 703, 3320, 840, 1560, echange},
                 {22, C::Aucune, 25, 4960, 840, 1560, echange},
                 {19, C::Aucune, 37, 0, 7800, 1560, echange},
                 {20, C::Aucune, 25, 1670, 7800, 1560, echange},
                 {23, C::Aucune, 703, 3320, 7800, 1560, echange},
                 {24, C::Aucune, 25, 4960, 7800, 1560, echange},
                 {26, C::Aucune, -1, 2880, 840, 315, echange},
                 {27, C::Aucune, -1, 260, 200, 330, Bouton::Profils},
                 {28, C::Aucune, 40, 2640, 2620, 1410, Bouton::Profils},
                 {29, C::Aucune, 25, 4125, 2620, 1410, Bouton::Profils},
                 {30, C::Aucune, 37, 5595, 2620, 1410, Bouton::Profils},
                 {31, C::Aucune, 192, 5600, 200, 1410, Bouton::Profils},
             }};
    p.textecombo = 9;
    p.projets = "vexo\\vexo3\\projet";
    p.etatpropre = true;
    // Strings are held in CP1252 and must be converted before they enter the JSON block; the two
    // flags are written as 1 or 0.
    p.etat = [](const BackupPage& f, QJsonObject& bloc) {
        bloc["categoriechoisie"] = cp1252::toUnicode(f.categoriecourante);
        bloc["archivechoisie"] = cp1252::toUnicode(f.archivecourante);
        bloc["projetchoisi"] = cp1252::toUnicode(f.managercourant);
        bloc["nomprojet"] = cp1252::toUnicode(f.nommanager);
        bloc["dossierchoisi"] = cp1252::toUnicode(f.repertoirecourant);
        bloc["programmechoisi"] = cp1252::toUnicode(f.programmechoisi);
        bloc["occupe"] = f.occupe() ? 1 : 0;
        bloc["connecte"] = connexionftp().connecte() ? 1 : 0;
    };
    return p;
}

// A list in its frame, the frame clipping the list's border.
void encadrer(forms::PictureBox& cadre, forms::ListBox& liste, float gauche, float haut, float largeur)
{
    // The list sticks out of its frame on each side: for a width of 3060 it runs from -10 to 3070,
    // so its own border falls outside the visible part.
    cadre.setBorderStyle(0);
    cadre.move(gauche, haut, largeur, 2000);
    liste.move(-10, -10, largeur + 20, 2030);
}

} // namespace

FrmConf1::FrmConf1() : BackupPage(conf1())
{
    Combo2.onClick = [this] { Combo2_Click(); };
    Combo4.onClick = [this] { Combo4_Click(); };
    List4.onClick = [this] { List4_Click(); };
}

// Asks the shared connection rather than a flag of this page, so the answer follows a session
// closed elsewhere.
bool FrmConf1::connecte() const
{
    return connexionftp().connecte();
}

// The list heights set here are provisional; disposerechange replaces them, so it has to run after
// the encadrer calls.
void FrmConf1::charge()
{
    Picture9.setBorderStyle(0);
    Picture9.setBackColor(0xEEEEEE);
    Picture9.move(360, 360, 9940, 8520);
    Combo2.move(0, 840, 2820, 330);
    Combo2.setStyle(2);
    Combo4.move(6840, 160, 2940, 330);
    Combo4.setStyle(2);
    Label2.move(0, 1440, 3060, 255);
    Label2.setCaption(textepropre(758));
    Label3.move(3420, 1440, 3000, 255);
    Label3.setCaption(textepropre(525));
    encadrer(Picture8, List6, 0, 1840, 3060);
    encadrer(Picture6, List4, 3420, 1840, 3000);
    encadrer(Picture7, List5, 3420, 4400, 3000);
    encadrer(Picture2, List1, 6840, 840, 2940);
    Picture12.setBorderStyle(1);
    Picture12.setBackColor(0xEEEEEE);
    Picture12.move(1320, 660, 7335, 3255);
    Picture12.setVisible(false);
    profils.placer();
    disposerechange();
    Picture9.setVisible(false);
    // Sending is for administrators only.
    xLabel2[18].setVisible(droitadmin != 0);
}

// Fits the panel to Picture13. With a height of 8560, hauteur is 8520, the bottom buttons go to
// 8020, ligne14 is 7840 and ligne3 is 4260; List6 then asks for 5900, List1 for 7180, List4 for
// 2300 and List5 for 3380.
void FrmConf1::disposerechange()
{
    const auto entier = [](float v) { return int32_t(std::lround(v)); };
    const int32_t hauteur = std::max<int32_t>(0, entier(Picture13.height()) - 40);
    Picture9.setHeight(float(hauteur));
    const int32_t pied = hauteur - 500;
    for (int i : {19, 20, 23, 24})
        xLabel2[i].setTop(float(pied));
    const int32_t ligne14 = pied - 180;
    const int32_t ligne3 = hauteur / 2;
    // The frame is sized from the height read back from the list, not from the one asked for, so
    // it still fits if the list adjusts its height. The floor of 30 keeps the frame at zero or
    // more.
    const auto hauteurs = [](forms::PictureBox& cadre, forms::ListBox& liste, int32_t h) {
        liste.setHeight(float(std::max<int32_t>(30, h)));
        cadre.setHeight(std::max(0.0f, liste.height() - 30));
    };
    hauteurs(Picture8, List6, ligne14 - 1840 - 100);
    hauteurs(Picture2, List1, hauteur - 500 - 840);
    hauteurs(Picture6, List4, ligne3 - 1840 - 120);
    hauteurs(Picture7, List5, ligne14 - ligne3 - 200);
    // Centres Picture7 between ligne3 and ligne14: with the figures above and a frame of 3350,
    // (3580 - 3350) / 2 + 4260 gives 4375.
    Picture7.setTop(float((ligne14 - ligne3 - entier(Picture7.height())) / 2 + ligne3));
}

// The connection is shared by the process, so it would outlive the page if it were not closed
// here.
void FrmConf1::decharge()
{
    connexionftp().fermer();
}

// Returns true when the index was handled here, and false to leave it to the caller.
bool FrmConf1::commandepropre(int index)
{
    switch (index) {
    case 10:
        if (Picture9.visible())
            fermerechange();
        else
            ouvrirechange();
        return true;
    // Hides the panel but keeps the session, site_ and the catalogue, whereas button 10 goes
    // through fermerechange and drops them.
    case 11:
        Picture9.setVisible(false);
        return true;
    case 26:
        Combo3_Click();
        // The panel stands over the lists and frames of the exchange panel,
        // which were made after it.
        Picture12.zorder(0);
        Picture12.setVisible(true);
        return true;
    // Runs the whole opening sequence again for the name in Combo2, so the session is rebuilt
    // after the profile panel was used.
    case 27:
        Picture12.setVisible(false);
        Combo2_Click();
        return true;
    case 28:
        profils.stocker();
        return true;
    case 29:
        profils.supprimer();
        return true;
    case 30:
        profils.renommer();
        return true;
    case 31:
        profils.creer();
        return true;
    case 15:
        catalogue.ajoutercategorie();
        return true;
    case 18:
        envoyer();
        return true;
    case 19:
        renommerdistant();
        return true;
    case 20:
        supprimerdistant();
        return true;
    case 21:
        telecharger();
        return true;
    case 22:
        catalogue.retirercategorie();
        return true;
    case 23:
        catalogue.ajouterentree();
        return true;
    case 24:
        catalogue.retirerentree();
        return true;
    case 25:
        catalogue.publier();
        return true;
    default:
        return false;
    }
}

// ---- The panel.

void FrmConf1::ouvrirechange()
{
    // Profiles and folders are listed before the panel appears, because selecting the first
    // profile below fires Combo2_Click, which connects. With no profile the panel opens empty and
    // unconnected.
    listerprofils();
    listerdossiers();
    List4.clear();
    List5.clear();
    List6.clear();
    Picture12.setVisible(false);
    Picture9.setVisible(true);
    // The first profile's site opened.
    if (Combo2.listCount() > 0)
        Combo2.setListIndex(0);
}

// Connection, site_ and catalogue are dropped together, so no list or address of the old site is
// used with the next one.
void FrmConf1::fermerechange()
{
    connexionftp().fermer();
    site_.clear();
    catalogue.vider();
    Picture9.setVisible(false);
}

// Also the callback given to the profile panel in the header; both combos receive the same names
// in the same order.
void FrmConf1::listerprofils()
{
    Combo2.clear();
    Combo3.clear();
    for (const std::string& nom : nomsprofils())
        for (forms::ComboBox* c : {&Combo2, &Combo3})
            c->addItem(nom);
}

// Without a chosen project both lists stay empty. Folders starting with a dot or containing "-ddn"
// are left out.
void FrmConf1::listerdossiers()
{
    Combo4.clear();
    List1.clear();
    if (managercourant.empty())
        return;
    for (const std::string& nom :
         fichiers::lister(dossierdonnees + "\\" + managercourant, "*", fichiers::Sorte::Dossiers, false))
        if (!nom.empty() && nom[0] != '.' && nom.find("-ddn") == std::string::npos)
            Combo4.addItem(nompropre(nom));
}

// Rebuilds the path from the text shown in Combo4, so that text must still name the folder on
// disk. An empty result means that no project or folder is chosen, and callers stop on it.
std::string FrmConf1::dossierechange()
{
    const std::string dossier = cp1252::trim(Combo4.text());
    if (dossier.empty() || managercourant.empty())
        return {};
    return dossierdonnees + "\\" + managercourant + "\\" + dossier;
}

void FrmConf1::Combo4_Click()
{
    List1.clear();
    const std::string dossier = dossierechange();
    if (dossier.empty())
        return;
    // "Calc.bin" is listed as Calc, while "Calc-DDN.bin" is skipped: the eight-character ending is
    // compared in lower case. The size test drops a bare ".bin".
    for (const std::string& f : fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers, false)) {
        const std::string bas = cp1252::lower(f);
        if (f.size() > 4 && !(bas.size() >= 8 && bas.substr(bas.size() - 8) == "-ddn.bin"))
            List1.addItem(nompropre(f.substr(0, f.size() - 4)));
    }
    etatachange();
}

void FrmConf1::Combo2_Click()
{
    const std::string nom = cp1252::trim(Combo2.text());
    // The name was read before this call; fermerechange also hides the panel, hence the setVisible
    // that follows it.
    fermerechange();
    Picture9.setVisible(true);
    if (nom.empty())
        return;
    const std::optional<ProfilFtp> profil = ouvrirprofilchoisi(nom, dialogues);
    if (!profil)
        return;
    // The web address is preferred, with the FTP host as fallback; telecharger passes this value
    // on with the download.
    site_ = renseigne(profil->adresse) ? profil->adresse : profil->hote;
    catalogue.lire();
    listerdistantsliste();
    etatachange();
}

// Cleared before the connection test, so a lost session shows an empty list instead of old names.
void FrmConf1::listerdistantsliste()
{
    List6.clear();
    if (!connecte())
        return;
    for (const std::string& nom : listerdistants())
        List6.addItem(nom);
}

// ---- Programs on the site.

void FrmConf1::envoyer()
{
    const std::string dossier = dossierechange();
    const std::string programme = cp1252::trim(List1.text());
    if (!connecte() || dossier.empty() || programme.empty())
        return;
    // The remote name is proposed as the local one and may be changed; the answer comes back
    // through the global reponsedemande.
    if (!dialogues.demande(textepropre(150) + " " + programme, programme))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty())
        return;
    // The page shows the hourglass while the program is packed and sent.
    setMousePointer(11);
    // Lets the pointer change show before the sending call takes over the thread.
    forms::doEvents();
    const ftp::Statut s = envoyerprogramme(dossier, programme, nom, dossiertemporaire);
    setMousePointer(0);
    listerdistantsliste();
    dialogues.texte(s.reussi() ? 117 : 110);
}

void FrmConf1::telecharger()
{
    const std::string dossier = dossierechange();
    const std::string nom = cp1252::trim(List6.text());
    if (!connecte() || dossier.empty() || nom.empty())
        return;
    // Held by pointer so that the callback can end the progress display before its question is
    // shown.
    auto suivi = std::make_unique<SuiviTransfert>(*this, nompropre(nom));
    // The callback's true, given for answer 7, lets the installation go on.
    const Telechargement r =
        telechargerprogramme(nom, dossier, site_, dossiertemporaire, [&](const std::string& site) {
            suivi.reset();
            return dialogues.choix(textepropre(742) + " : " + nompropre(nom) + cp1252::fromUtf8(" depuis ") +
                                       site,
                                   textepropre(18)) == 7;
        });
    suivi.reset();
    // A finished install refreshes both local views, a cancelled one stays silent, and other
    // outcomes show their message.
    if (r.etat == Telechargement::Installe) {
        Combo4_Click();
        listercontenu();
        dialogues.texte(44);
    } else if (r.etat != Telechargement::Annule) {
        dialogues.message(r.message);
    }
}

void FrmConf1::renommerdistant()
{
    // The Module1 qualifier is needed: the member of the same name would hide the free function.
    if (connecte() && Module1::renommerdistant(List6, dialogues, "tarvo"))
        listerdistantsliste();
}

void FrmConf1::supprimerdistant()
{
    if (connecte() && Module1::supprimerdistant(List6, dialogues, "tarvo"))
        listerdistantsliste();
}

void FrmConf1::Combo3_Click()
{
    profils.Combo3_Click();
}

void FrmConf1::List4_Click()
{
    catalogue.listerentrees();
    etatachange();
}

} // namespace Module1
