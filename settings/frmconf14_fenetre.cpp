// The desk look page: its window, its load, the wallpaper thumbnails, the
// icon caption colour, the display mode box and its unload.
#include "settings/frmconf14.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "desk/fichiers/reglages.h"
#include "desk/frmvexo.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace Module1
{

namespace
{

// In twips: 812 by 446 pixels at 15 twips to the pixel.
constexpr float largeurpage = 12180, hauteurpage = 6690;
constexpr gdi::Couleur fondpage = 0xAEF0F4;
constexpr std::size_t nbvignettes = 24;

// Adds the pictures of a folder, then goes down into its sub-folders in name order. It sets no
// limit itself, so the whole tree is walked before fondsproposes cuts the list.
void listerjpg(const QString& dossier, const QString& racine, std::vector<std::string>& sortie)
{
    const QDir d(dossier);
    // A file that fits several patterns is still listed once by QDir.
    for (const QFileInfo& f : d.entryInfoList({"*.jpg", "*.JPG", "*.Jpg", "*.jpeg"}, QDir::Files, QDir::Name))
        sortie.push_back(chemins::versWindows(f.absoluteFilePath()));
    for (const QFileInfo& s : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Only the "data" folder directly under the root is left out; one deeper down, such as
        // sea/data, is listed like the others. The test relies on the first call passing the same
        // string as dossier and racine.
        if (dossier == racine && s.fileName().compare("data", Qt::CaseInsensitive) == 0)
            continue;
        listerjpg(s.absoluteFilePath(), racine, sortie);
    }
}

} // namespace

FrmConf14::FrmConf14() : FenetreOutil("FrmConf14", 4)
{
    // The handlers exist before concevoir places the controls, so values set during the load can
    // reach them; chargement is what holds back Check1_Click and Option3_Click.
    Imagez.on(&forms::Image::onClick, [this](int i) { Imagez_Click(i); });
    Option3.on(&forms::OptionButton::onClick, [this](int i) { Option3_Click(i); });
    Check1.onClick = [this] { Check1_Click(); };
    Onglet3.onClick = [this] { Onglet3_Click(); };
    Label8.on(&forms::Label::onClick, [this](int k) { Label8_Click(k); });
    Option2.on(&forms::OptionButton::onClick, [this](int i) { Option2_Click(i); });
    FlatBtn1.onClick = [this] { FlatBtn1_Click(); };
    onUnload = [this](int&) { dechargement(); };
    dialogues.texte = [this](int n) { affichetexte(n, this); };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
}

std::vector<std::string> FrmConf14::fondsproposes(const std::string& dossier)
{
    std::vector<std::string> fonds;
    const QString racine = chemins::versLocal(dossier);
    // A missing folder gives an empty list and the page simply shows no thumbnails.
    if (QFileInfo(racine).isDir())
        listerjpg(racine, racine, fonds);
    // With 20 pictures in the folder and 10 below it, the 20 stay and the first 4 of the others
    // follow. The limit also keeps every index within the Imagez array.
    if (fonds.size() > nbvignettes)
        fonds.resize(nbvignettes);
    return fonds;
}

std::string FrmConf14::cheminfond() const
{
    // The number is read at each call, so bpgbur must be set before the page loads: desk 3 uses
    // tarvo\img\3.jpg, and 3.dat beside it for the captions.
    return dossierdonnees + "\\tarvo\\img\\" + std::to_string(bpgbur) + ".jpg";
}

std::string FrmConf14::chemintitre() const
{
    return dossierdonnees + "\\tarvo\\img\\" + std::to_string(bpgbur) + ".dat";
}

// The load, in its order; the lock goes before the rounding.
void FrmConf14::concevoir()
{
    // The designed selections are no user's choice: nothing is written.
    chargement = true;
    placercontroles();
    chargement = false;
    tabulationsoff(*this);
    placerfenetre();
    // Ticking the box from code must not count as a choice: Check1_Click would write theme.dat and
    // show its message each time the page opens.
    chargement = true;
    Check1.setValue(modeaffichage == 2 ? 1 : 0);
    chargement = false;
    montrerfonds();
    chargerpanneau();
    montrerfondbureau();
    forms::doEvents();
    // The lock is off here, so a click raised by this setting runs Option3_Click in full and
    // writes the same choice back.
    if (fondclair(chemintitre()))
        Option3[1].setValue(true);
    cacheranimationprincipale("Animat1");
    // The callback holds this page, so it has to be withdrawn at unload; dechargement does that.
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    verrououtil = 0;
    arrondifenetre(*this, 24, 1, 0x6EA0A4);
}

void FrmConf14::placercontroles()
{
    cadrefenetre(*this, texte(530), fondpage);
    setWidth(largeurpage);
    setHeight(hauteurpage);

    Label2.move(360, 300, 6000, 600);
    Label2.setBackStyle(0);
    Label2.setCaption(texte(530));
    Label2.font().setName("Segoe UI");
    Label2.font().setSize(20.25);

    for (int i : {1, 2}) {
        forms::Line& l = Line3[i];
        const float y = i == 1 ? 960 : 5880;
        l.setX1(360);
        l.setX2(largeurpage - 360);
        l.setY1(y);
        l.setY2(y);
        l.setBorderColor(0xA0A0A0);
        l.setBorderStyle(3);
    }
    Line3[0].setVisible(false);

    for (int i = 0; i < int(nbvignettes); ++i) {
        forms::Image& v = Imagez[i];
        v.setStretch(true);
        // Six to a row: picture 8 falls in column 2 of row 1, at x = 4200 and y = 2265. The sixth
        // column ends at 11820, which leaves the same margin of 360 as on the left.
        v.move(360 + 1920.f * float(i % 6), 1080 + 1185.f * float(i / 6), 1860, 1125);
        // Hidden until montrerfonds has a picture for it, so a short list leaves no empty frames.
        v.setVisible(false);
    }

    Label11.move(360, 6060, 1800, 300);
    Label11.setBackStyle(0);
    Label11.setCaption(texte(341));
    Label11.font().setName("Arial");
    Label11.font().setSize(8.25);
    for (int i = 0; i < 2; ++i) {
        forms::OptionButton& o = Option3[i];
        o.setCaption(texte(352 + i));
        o.move(2280 + 1320.f * float(i), 6030, 1200, 300);
        o.setBackColor(fondpage);
        o.font().setName("Arial");
        o.font().setSize(8.25);
    }
    // White captions are the starting choice; concevoir moves it to option 1 when the desk's file
    // asks for dark ones.
    Option3[0].setValue(true);
    Check1.setCaption("Windows");
    Check1.move(largeurpage - 360 - 1500, 6030, 1500, 300);
    Check1.setBackColor(fondpage);
    Check1.font().setName("Arial");
    Check1.font().setSize(8.25);

    Onglet3.move(largeurpage - 360 - 3000, 480, 3000, 400);
    Onglet3.setTabs(2);
    Onglet3.setBackColor(fondpage);
    Onglet3.setTabColor(fondpage);
    Onglet3.setSelectedTabColor(0xFFFFFF);
    // A caption goes to the current tab, so each tab is selected in turn to be named, and the
    // first is selected again at the end.
    Onglet3.setCurrentTab(0);
    Onglet3.setCaption(nompropre(texte(549)));
    Onglet3.setCurrentTab(1);
    Onglet3.setCaption(nompropre(texte(550)));
    Onglet3.setCurrentTab(0);
    placerpanneau();
}

// The desk's wallpaper in the colour panel, or the default desk picture.
void FrmConf14::montrerfondbureau()
{
    const std::string fond =
        fichiers::estFichier(cheminfond()) ? cheminfond() : dossierprogramme + "\\data\\VexoDesk.bmp";
    Imageb.setPicture(QImage(chemins::versLocal(fond)));
}

// Tab 0 the wallpapers and boxes, tab 1 the colour panel over them.
void FrmConf14::Onglet3_Click()
{
    const bool panneau = Onglet3.CurrentTab() == 1;
    if (!panneau)
        forms::doEvents();
    Picture1.setVisible(panneau);
    // The colour panel needs less height; 6690 is the full page height, the same as hauteurpage.
    const float hauteur = panneau ? 6150 : 6690;
    if (height() != hauteur)
        setHeight(hauteur);
    // The bottom row starts at 6030 and would be cut by the shorter window. The thumbnails are not
    // in the list because the panel lies over them.
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&Label11, &Check1, &Option3[0], &Option3[1]})
        c->setVisible(!panneau);
    // Done after the height is settled, since the rounded outline has to fit the new size.
    arrondifenetre(*this, 24, 1, couleurbordure);
    etatachange();
}

// Centred on the main window, below its top strip.
void FrmConf14::placerfenetre()
{
    FrmVexo& principal = forms::instance<FrmVexo>();
    // Without a loaded main window there is nothing to centre on, and the page keeps its position.
    if (!principal.isLoaded())
        return;
    const float bandeau = principal.Picture3(47).height();
    // For a main window 15360 wide this is 3180 / 2 = 1590 twips from its left edge; it turns
    // negative when the main window is narrower than the page.
    const long gauche = std::lrint(principal.width() - largeurpage) / 2;
    const long haut = std::lrint(principal.scaleHeight() - bandeau - hauteurpage) / 2;
    move(principal.left() + float(gauche), float(haut) + bandeau, largeurpage, hauteurpage);
}

// A thumbnail per picture: its small copy when there is one.
void FrmConf14::montrerfonds()
{
    const std::string dossier = dossierprogramme + "\\data\\web";
    // Thumbnail i shows sources_[i], and Imagez_Click relies on this match to find the full
    // picture.
    sources_ = fondsproposes(dossier);
    const std::string racine = cp1252::lower(dossier);
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const std::string& source = sources_[i];
        std::string petite = source;
        // The small copy has the same relative path under the "data" sub-folder: web\sea\a.jpg is
        // looked up as web\data\sea\a.jpg. Case is ignored in the comparison, as the listed path
        // may be spelled differently from the folder name.
        if (cp1252::lower(source).rfind(racine, 0) == 0)
            petite = dossier + "\\data" + source.substr(dossier.size());
        const std::string montre = fichiers::estFichier(petite) ? petite : source;
        Imagez[int(i)].setPicture(QImage(chemins::versLocal(montre)));
        Imagez[int(i)].setVisible(true);
    }
}

// For the next start: 2 keeps the task bar's room, 1 does not; the mode in
// force stays until then.
void FrmConf14::Check1_Click()
{
    if (chargement)
        return;
    const std::string chemin = dossierdonnees + "\\tarvo\\theme.dat";
    // A failed write returns before message 546, so that message follows only a stored choice.
    if (!ecrireaffichage(chemin, Check1.value() == 1 ? 2 : 1)) {
        dialogues.message("Le mode d'affichage n'a pas pu \xEAtre enregistr\xE9.");
        return;
    }
    dialogues.texte(546);
}

void FrmConf14::Option3_Click(int index)
{
    if (chargement)
        return;
    FrmVexo& principal = forms::instance<FrmVexo>();
    // Option 1 is the dark caption, option 0 the white one. The main window changes before the
    // file is written, so the new colour shows even when the write fails.
    principal.ListView1().setForeColor(index == 1 ? 0x303030 : 0xFFFFFF);
    principal.ListView1().refresh();
    forms::doEvents();
    // The folder may not exist yet on a first use, so it is created before the write.
    fichiers::creerChemin(dossierdonnees + "\\tarvo\\img");
    if (!ecrirefondclair(chemintitre(), index == 1))
        dialogues.message("La couleur des titres n'a pas pu \xEAtre enregistr\xE9"
                          "e.");
    etatachange();
}

// The picture goes on the desk and is copied as the desk's wallpaper; a
// copy that fails leaves the old wallpaper file in place.
void FrmConf14::Imagez_Click(int index)
{
    // There are always 24 image controls but often fewer sources, so the index is checked against
    // the list.
    if (index < 0 || std::size_t(index) >= sources_.size())
        return;
    const std::string& source = sources_[std::size_t(index)];
    // The list dates from the load, and a picture removed since then is passed over silently.
    if (!fichiers::estFichier(source))
        return;
    // The full picture is decoded, not the small copy, and before any change, so an unreadable
    // file leaves both the desk and its stored wallpaper alone.
    const QImage image(chemins::versLocal(source));
    if (image.isNull()) {
        dialogues.message("Cette image ne peut pas \xEAtre lue : le fond reste le m\xEAme.");
        return;
    }
    FrmVexo& principal = forms::instance<FrmVexo>();
    principal.ListView1().setPicture(image);
    principal.ListView1().refresh();
    forms::doEvents();
    fichiers::creerChemin(dossierdonnees + "\\tarvo\\img");
    // The file is copied as it is, without encoding it again; a source ending in .jpeg is also
    // stored under the desk's .jpg name.
    if (!fichiers::copier(source, cheminfond()))
        dialogues.message("Le fond n'a pas pu \xEAtre enregistr\xE9 : l'ancien est conserv\xE9.");
    montrerfondbureau();
    etatachange();
}

// The desk's colour set and the palette are stored first.
void FrmConf14::decharger()
{
    // The colours to save are read from the page's controls, so saving makes sense only while it
    // is loaded and has to come before finirdechargement.
    if (isLoaded()) {
        // The preview holds one look at a time, and the one it shows now is the one saved here.
        if (ongletapercu_ == 1)
            sauvermenu();
        else
            sauverbureau();
        ecrirepalette(cheminpalette(dossierdonnees), palette);
    }
    finirdechargement();
}

void FrmConf14::dechargement()
{
    retirerblocoutil(*this);
    // With an empty list, a late click on a thumbnail handled by doEvents stops at the index check
    // in Imagez_Click.
    sources_.clear();
    forms::doEvents();
}

} // namespace Module1
