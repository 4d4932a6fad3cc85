// The backup page's window: its controls, its load, its layout, its lists
// and its unload.
#include "tools/backup/backuppage.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "desk/frmvexo.h"
#include "desk/typeselements.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/objets.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"
#include "tools/backup/disposition.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Module1
{

namespace
{

std::vector<forms::Conteneur*> conteneursboutons(BackupPage& f, const Profil& profil)
{
    int plus = 0;
    for (const Bouton& b : profil.boutons)
        plus = std::max(plus, b.index + 1);
    std::vector<forms::Conteneur*> c(std::size_t(plus), &f.Picture13);
    for (const Bouton& b : profil.boutons)
        c[std::size_t(b.index)] = b.place == Bouton::Fenetre       ? static_cast<forms::Conteneur*>(&f)
                                  : b.place == Bouton::Description ? &f.Picture1
                                  : b.place == Bouton::Echange     ? &f.Picture9
                                  : b.place == Bouton::Profils     ? &f.Picture12
                                                                   : &f.Picture13;
    return c;
}

} // namespace

// The two pictures of the lists: a folder (0) and an archive (1).
void dessinerimages(controls::ListeImages& liste)
{
    for (int i = 0; i < 2; ++i) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.setBrush(i == 0 ? QColor(0xF0, 0xC8, 0x60) : QColor(0x8C, 0xB4, 0xE0));
        if (i == 0)
            p.drawRoundedRect(QRectF(1.5, 3.5, 13, 10), 1.5, 1.5);
        else {
            p.drawRect(QRectF(2.5, 2.5, 11, 11));
            p.drawLine(QPointF(2.5, 6.5), QPointF(13.5, 6.5));
        }
        liste.ajouter(image);
    }
}

void brancherliste(controls::ToolBoxBarCtl& liste, std::function<void(const std::string& barre)> ouverte,
                   std::function<void(const std::string& cle, const std::string& barre)> choisi,
                   bool parlegende)
{
    liste.onBarSelected = [ouverte, parlegende](controls::cToolBoxBar& barre) {
        ouverte(parlegende ? barre.Caption().valeur : barre.Key().valeur);
    };
    liste.onItemClick = [choisi, parlegende](std::optional<controls::cToolItem>& element, int, int, float,
                                             float) {
        if (!element)
            return;
        const auto barre = element->OwnerBar();
        std::string nom;
        if (barre.ok() && barre.valeur)
            nom = parlegende ? barre.valeur->Caption().valeur : barre.valeur->Key().valeur;
        choisi(element->Key().valeur, nom);
    };
}

void preparerdescription(forms::Label& nom, forms::TextBox& texte)
{
    nom.setAlignment(2);
    nom.setBackStyle(0);
    nom.font().setName("Arial");
    nom.font().setSize(9.75);
    nom.font().setBold(true);
    texte.setMultiLine(true);
    texte.setScrollBars(2);
    texte.setBorderStyle(0);
    texte.move(360, float(hautdescriptiontexte), 7580, 3880);
}

DialoguesPage dialoguespage(FenetreOutil& page)
{
    DialoguesPage d;
    d.choix = [&page](const std::string& premier, const std::string& second) {
        return page.choisir(0, {premier, second});
    };
    d.choix3 = [&page](const std::string& a, const std::string& b, const std::string& c) {
        return page.choisir(2, {a, b, c});
    };
    d.demande = [&page](const std::string& legende, const std::string& depart) {
        return demandetexte(legende, depart, "", 0, &page) == 1;
    };
    d.demandemasquee = [&page](const std::string& legende) {
        return demandetexte(legende, "", "*", 0, &page) == 1;
    };
    d.texte = [&page](int n) { affichetexte(n, &page); };
    d.message = [&page](const std::string& m) { affichemessage(m, &page); };
    return d;
}

BackupPage::BackupPage(Profil profil)
    : FenetreOutil(profil.forme, std::max(profil.outil, 0)),
      xLabel2("xLabel2", conteneursboutons(*this, profil)), profil_(std::move(profil))
{
    xLabel2.on(&controls::FlatBtn::onClick, [this](int i) { xLabel2_Click(i); });
    brancherarchives(Bur3, *this);
    brancherliste(
        Bur5, [this](const std::string& legende) { choisirdossier(legende); },
        [this](const std::string& cle, const std::string& barre) { choisirprogramme(cle, barre); }, true);
    Combo1.onClick = [this] { Combo1_Click(); };
    onUnload = [this](int&) { dechargement(); };

    dialogues = dialoguespage(*this);
    dessinerimages(ImageList2);
}

BackupPage::~BackupPage() = default;

// The load, in its order.
void BackupPage::concevoir()
{
    // Escape does what the page's close button does.
    echapferme([this] {
        for (const Bouton& b : profil_.boutons)
            if (b.commande == Commande::Fermer) {
                xLabel2_Click(b.index);
                return;
            }
    });
    FrmVexo& vexo = forms::instance<FrmVexo>();
    modale_ = !outilouvert(profil_.outil);
    occupe_ = false;
    placercontroles();
    tabulationsoff(*this);
    placerfenetre();
    forms::doEvents();
    Bur3.setImageList(&ImageList2);
    Bur5.setImageList(&ImageList2);
    // A page opened again starts from empty lists.
    controls::viderbarres(Bur3.Bars());
    controls::viderbarres(Bur5.Bars());
    for (const Categorie& c : profil_.categories)
        if (auto b = Bur3.Bars().Add(c.cle, {}, nompropre(texte(c.texte)), -1); b.ok() && b.valeur)
            b.valeur->setListStyle(true);
    disposepage();
    if (profil_.modeles) {
        typeselection = 0;
        dossierrelatif = profil_.dossier;
        vexo.typconf11 = typ;
        // Opened by the archive manager: no model goes to or from the designer.
        const bool modeles = typ != 1;
        xLabel2[9].setVisible(modeles);
        xLabel2[10].setVisible(modeles);
        for (const Bouton& b : profil_.boutons)
            if (b.index == 2) {
                xLabel2[2].setLeft(float(modeles ? b.gauche : 4935));
                xLabel2[2].setWidth(float(modeles ? b.largeur : 4860));
            }
    }
    cadrerdescription();
    if (profil_.contenu == Contenu::Manager || profil_.choix != Choix::Aucun)
        habillage_ = habillercombos(*this);
    Animat2.setFileName(dossierprogramme + "\\data\\gif\\ani1.gif");
    if (profil_.choix == Choix::Documentation) {
        listerdossiersdoc();
        listerarchives();
    } else if (profil_.choix == Choix::Bureaux) {
        // Each opening starts on the first desk project.
        Combo1.clear();
        for (int k = 1; k <= 12; ++k)
            Combo1.addItem(texte(9) + " " + std::to_string(k));
        Combo1.setText(texte(9) + " 1");
        dossierrelatif = racineweb(1);
        listerarchives();
    } else if (profil_.choix == Choix::Scripts) {
        indexchoix_ = -1;
        Combo1.clear();
        // The main window's interface-script list, or the same list when
        // the main window is not there.
        if (vexo.isLoaded() && vexo.combo("Combo19").listCount() > 0) {
            forms::ComboBox& interfaces = vexo.combo("Combo19");
            for (int k = 0; k < interfaces.listCount(); ++k)
                Combo1.addItem(interfaces.list(k));
        } else {
            Combo1.addItem("VEXO");
            for (std::size_t t = 0; t + 1 < motselements.size(); ++t)
                Combo1.addItem(motselements[t]);
        }
        Combo1.setListIndex(0);
    } else {
        listerarchives();
    }
    if (profil_.contenu == Contenu::Manager) {
        Combo1.clear();
        for (int k = 1; k <= 12; ++k)
            Combo1.addItem(nompropre(texte(profil_.textecombo)) + " " + std::to_string(k));
        managercourant.clear();
        vidercontenu();
        Combo1.setListIndex(0);
    }
    arrondifenetre(*this, 1, 1, couleurbordure);
    Picture9.setVisible(false);
    charge();
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    forms::doEvents();
    verrououtil = 0;
}

void BackupPage::placercontroles()
{
    cadrefenetre(*this, nompropre(texte(profil_.categories.empty() ? 0 : profil_.categories[0].texte)),
                 0xEEEEEE, 8.25);
    move(0, 0, float(largeurpage), 8820);

    Picture13.setBorderStyle(0);
    Picture13.setBackColor(0xEEEEEE);
    Picture13.move(360, 340, float(largeurpage - 720), 8140);
    for (controls::ToolBoxBarCtl* l : {&Bur3, &Bur5})
        l->setBackColor(0xFFFFFF);
    Bur3.move(0, float(hautlistes), 4875, 6900);
    Bur5.move(4935, float(hautlistes), 4860, 6900);
    Combo1.setVisible(profil_.contenu == Contenu::Manager || profil_.choix != Choix::Aucun);
    Combo1.move(float(profil_.combogauche), 180, float(profil_.combolargeur), 330);
    Combo1.setBackColor(0xFFFFFF);
    lignepointillee(Line23, 0, 7740, 9840, 7740);
    lignepointillee(Line6, 0, 8120, float(largeurpage - 720), 8120);
    lignepointillee(Line7, float(largeurpage - 740), 0, float(largeurpage - 740), 8120);
    lignepointillee(Line59, 0, 0, float(largeurpage - 720), 0);

    Picture1.setBorderStyle(0);
    Picture1.setBackColor(0xFFFFFF);
    Picture1.move(960, 1320, float(largeurdescription), 5400);
    Picture1.setVisible(false);
    if (profil_.choix == Choix::Scripts)
        Label13.move(645, 555, 6720, 255);
    else if (profil_.contenu == Contenu::Groupes)
        Label13.move(840, 560, 6615, 255);
    else
        Label13.move(720, 560, 6495, 255);
    preparerdescription(Label13, Text7);

    for (const Bouton& b : profil_.boutons) {
        controls::FlatBtn& bouton = xLabel2[b.index];
        boutonplat(bouton);
        bouton.move(float(b.gauche), float(b.haut), float(b.largeur), 330);
        bouton.setCaption(b.texte < 0 ? std::string("X") : nompropre(texte(b.texte)));
    }
    // The indices the page's table leaves unused stand in the array only to
    // keep the others' numbers: never seen, never over a button in use.
    for (int i : xLabel2.indices())
        if (std::none_of(profil_.boutons.begin(), profil_.boutons.end(),
                         [i](const Bouton& b) { return b.index == i; }))
            xLabel2[i].setVisible(false);
    Animat2.move(0, 0, float(largeuranimation), float(largeuranimation));
    Animat2.setVisible(false);
}

void BackupPage::placerfenetre()
{
    FrmVexo& vexo = forms::instance<FrmVexo>();
    if (!vexo.isLoaded())
        return;
    const PlacePage p = placerpage(int32_t(std::lround(vexo.left())), int32_t(std::lround(vexo.width())),
                                   int32_t(std::lround(vexo.height())), modeaffichage);
    move(float(p.gauche), float(p.haut), float(largeurpage), float(p.hauteur));
}

void BackupPage::disposepage()
{
    const DispositionPage d = disposerpage(int32_t(std::lround(scaleWidth())),
                                           int32_t(std::lround(scaleHeight())), int32_t(std::lround(top())));
    Animat2.move(float(d.animgauche), float(d.animhaut));
    Picture13.move(360, 340, float(d.cadrelargeur), float(d.cadrehauteur));
    for (const Bouton& b : profil_.boutons)
        if (b.pied)
            xLabel2[b.index].setTop(float(d.piedhaut));
    disposercontroles(d, {Bur3, Bur5, Line23, Line6, Line7, Line59, Picture1, Text7});
}

void disposercontroles(const DispositionPage& d, const ControlesPage& c)
{
    c.ligne23.setY1(float(d.ligne23));
    c.ligne23.setY2(float(d.ligne23));
    c.bur3.setHeight(float(d.listeshauteur));
    c.bur5.setHeight(float(d.listeshauteur));
    c.description.move(float(d.descriptiongauche), float(d.descriptionhaut), float(largeurdescription),
                       float(d.descriptionhauteur));
    c.texte.setHeight(float(d.textehauteur));
    c.ligne6.setY1(float(d.ligne6));
    c.ligne6.setY2(float(d.ligne6));
    c.ligne6.setX2(float(d.cadrelargeur));
    c.ligne7.setX1(float(d.ligne7));
    c.ligne7.setX2(float(d.ligne7));
    c.ligne7.setY2(float(d.ligne6));
    c.ligne59.setX2(float(d.cadrelargeur));
}

// The description panel's rounded frame, kept in its drawing.
void cadrerdescription(forms::PictureBox& panneau)
{
    panneau.setAutoRedraw(true);
    const int largeur = int(std::lround(panneau.width() / 15.0));
    const int hauteur = int(std::lround(panneau.height() / 15.0));
    const gdi::Dc dc = panneau.hDC();
    const gdi::Pen plume = gdi::CreatePen(0, 1, gdi::Couleur(couleurbordure) & 0xFFFFFFu);
    const gdi::Pen anciennePlume = gdi::SelectObject(dc, plume);
    const gdi::Brush ancienneBrosse = gdi::SelectObject(dc, gdi::brosseNulle());
    gdi::RoundRect(dc, 1, 1, largeur - 2, hauteur - 2, 10, 10);
    gdi::SelectObject(dc, anciennePlume);
    gdi::SelectObject(dc, ancienneBrosse);
    panneau.refresh();
}

void BackupPage::cadrerdescription()
{
    Module1::cadrerdescription(Picture1);
}

void BackupPage::decharger()
{
    // A running archive is cancelled (its target stays as it was) and
    // finishes before the page goes.
    if (occupe_) {
        annuler_ = true;
        forms::waitUntil([this] { return !occupe_; }, 60000);
    }
    finirdechargement(!modale_);
}

void BackupPage::dechargement()
{
    decharge();
    Animat2.stop();
    retirerblocoutil(*this);
    habillage_.reset();
}

// ---- Lists.

std::string BackupPage::dossiercategorie(const std::string& categorie) const
{
    std::string dossier = dossierdonnees + "\\backup\\vexo\\" + categorie.substr(0, 1) + "\\";
    // The script page: one folder for each choice of Combo1.
    if (profil_.choix == Choix::Scripts)
        dossier += std::to_string(std::max(0, indexchoix_)) + "\\";
    return dossier;
}

std::string BackupPage::prefixe(const std::string& cle) const
{
    std::string p = cle.substr(0, 1) + "-";
    if (profil_.choix == Choix::Scripts) {
        char numero[8];
        std::snprintf(numero, sizeof numero, "%02d-", std::max(0, indexchoix_) % 100);
        p += numero;
    }
    return p;
}

std::size_t BackupPage::longueurprefixe() const
{
    return profil_.choix == Choix::Scripts ? 5 : 2;
}

std::string BackupPage::dossiercontenu() const
{
    switch (profil_.contenu) {
    case Contenu::Banque:
        return banquecourante.empty() ? std::string() : dossierdonnees + "\\" + banquecourante;
    case Contenu::Manager:
        return managercourant.empty() ? std::string() : dossierdonnees + "\\" + managercourant;
    case Contenu::Scripts:
        return dossierdonnees + "\\vexo\\vexo5";
    case Contenu::Groupes:
        return dossierrelatif.empty() ? std::string() : dossierdonnees + "\\" + dossierrelatif;
    }
    return {};
}

std::string BackupPage::dossierracine() const
{
    return profil_.racine.empty() ? dossiercontenu() : dossierdonnees + "\\" + profil_.racine;
}

std::string BackupPage::dossierchoisi() const
{
    const std::string dossier = dossiercontenu();
    if (dossier.empty() || repertoirecourant.empty())
        return {};
    if (profil_.contenu == Contenu::Groupes)
        return dossier + "\\" + repertoirecourant;
    return dossierdebarre(dossier, repertoirecourant);
}

std::string BackupPage::nomarchive() const
{
    const std::size_t n = longueurprefixe();
    return archivecourante.size() > n ? archivecourante.substr(n) : std::string();
}

void remplirliste(controls::ToolBoxBarCtl& liste, const std::vector<BarreListe>& barres)
{
    for (const BarreListe& b : barres) {
        auto barre = liste.Bars().item(b.cle);
        if (!barre.ok() || !barre.valeur) {
            barre = liste.Bars().Add(b.cle, {}, b.legende, -1);
            if (!barre.ok() || !barre.valeur)
                continue;
            barre.valeur->setListStyle(true);
        }
        const auto elements = barre.valeur->Items();
        if (!elements.ok() || !elements.valeur)
            continue;
        for (const ElementListe& e : b.elements)
            elements.valeur->Add(e.cle, {}, e.legende, 1);
    }
}

void BackupPage::remplir(controls::ToolBoxBarCtl& liste, const std::vector<BarreListe>& barres)
{
    remplirliste(liste, barres);
    etatachange();
}

void BackupPage::razdescription()
{
    Text7.setText("----");
    Label13.setCaption("----");
    typeselection = 0;
}

void BackupPage::listerarchives()
{
    if (profil_.contenu == Contenu::Groupes) {
        if (profil_.choix == Choix::Scripts && indexchoix_ < 0)
            return; // no folder chosen: the lists stay as they are
        if (profil_.choix == Choix::Documentation)
            dossierrelatif = "documentation\\" + cp1252::trim(Combo1.text());
        else if (profil_.choix == Choix::Aucun)
            dossierrelatif = profil_.dossier;
    }
    razdescription();
    if (categoriecourante.empty() && !profil_.categories.empty()) {
        categoriecourante = profil_.categories[0].cle;
        if (profil_.contenu == Contenu::Banque)
            banquecourante = profil_.categories[0].banque;
    }
    if (profil_.contenu == Contenu::Banque)
        categoriecourante = categoriecourante.substr(0, 1);
    archivecourante.clear();
    std::vector<BarreListe> barres;
    for (std::size_t p = 0; p < profil_.categories.size(); ++p) {
        const Categorie& c = profil_.categories[p];
        auto barre = Bur3.Bars().item(c.cle);
        if (barre.ok() && barre.valeur)
            if (auto elements = barre.valeur->Items(); elements.ok() && elements.valeur)
                for (int n = elements.valeur->Count().valeur; n >= 1; --n)
                    elements.valeur->Remove(double(n));
        const std::string dossier = dossiercategorie(cp1252::lower(c.cle));
        if (profil_.choix == Choix::Scripts && !fichiers::estDossier(dossier))
            fichiers::creerChemin(dossier);
        barres.push_back({c.cle, nompropre(texte(c.texte)),
                          Module1::listerarchives(dossier, int(p + 1), longueurprefixe())});
    }
    remplir(Bur3, barres);
    if (profil_.contenu == Contenu::Manager)
        return;
    if (profil_.contenu == Contenu::Scripts || profil_.contenu == Contenu::Groupes || !banquecourante.empty())
        listercontenu();
    else
        vidercontenu();
}

void BackupPage::vidercontenu()
{
    controls::viderbarres(Bur5.Bars());
    repertoirecourant.clear();
    programmechoisi.clear();
    etatachange();
}

void BackupPage::listercontenu()
{
    const std::string dossier = dossiercontenu();
    if (dossier.empty())
        return;
    vidercontenu();
    if (profil_.contenu == Contenu::Groupes) {
        remplir(Bur5, listergroupes(dossier, profil_.extension, profil_.majuscules,
                                    profil_.choix == Choix::Bureaux));
        return;
    }
    const bool scripts = profil_.contenu == Contenu::Scripts;
    if (!scripts)
        repertoirecourant = "Root";
    remplir(Bur5, listerprogrammes(dossier, scripts ? ".dat" : ".bin", !scripts));
}

// ---- The lists' events.

void BackupPage::choisircategorie(const std::string& cle)
{
    categoriecourante = profil_.contenu == Contenu::Banque ? cle.substr(0, 1) : cle;
    archivecourante.clear();
    razdescription();
    if (profil_.choix == Choix::Documentation)
        dossierrelatif = "documentation\\" + cp1252::trim(Combo1.text());
    if (profil_.contenu == Contenu::Banque) {
        banquecourante.clear();
        for (const Categorie& c : profil_.categories)
            if (c.cle == cle)
                banquecourante = c.banque;
        if (banquecourante.empty())
            vidercontenu();
        else
            listercontenu();
    }
    etatachange();
}

void BackupPage::choisirarchive(const std::string& cle, const std::string& clebarre)
{
    archivecourante = nomdecle(cle);
    categoriecourante = profil_.contenu == Contenu::Banque ? clebarre.substr(0, 1) : clebarre;
    razdescription();
    if (auto description = liredescription(dossiercategorie(categoriecourante) + archivecourante + ".txt")) {
        Text7.setText(*description);
    } else if (fichiers::existe(dossiercategorie(categoriecourante) + archivecourante + ".txt")) {
        etatachange();
        return;
    }
    Label13.setCaption(nompropre(nomarchive()));
    if (profil_.modeles)
        typeselection = 1;
    etatachange();
}

void BackupPage::choisirdossier(const std::string& legende)
{
    repertoirecourant = legende;
    programmechoisi.clear();
    etatachange();
}

void BackupPage::choisirprogramme(const std::string& cle, const std::string& legendebarre)
{
    programmechoisi = nomdecle(cle);
    repertoirecourant = legendebarre;
    if (profil_.modeles) {
        // The model's own description, when it has one.
        razdescription();
        if (!repertoirecourant.empty() && !programmechoisi.empty()) {
            const std::string chemin = dossiermodele() + ".txt";
            const auto description = liredescription(chemin);
            if (description)
                Text7.setText(*description);
            if (description || !fichiers::existe(chemin)) {
                Label13.setCaption(nompropre(programmechoisi));
                typeselection = 2;
            }
        }
    }
    etatachange();
}

std::string BackupPage::dossiermodele() const
{
    return dossiercontenu() + "\\" + repertoirecourant + "\\" + programmechoisi;
}

void BackupPage::Combo1_Click()
{
    if (profil_.choix == Choix::Documentation) {
        choisirdossierdoc();
        return;
    }
    if (profil_.choix == Choix::Scripts) {
        choisirdossierscripts();
        return;
    }
    if (profil_.choix == Choix::Bureaux) {
        // Another desk project: its sites only; the archives stay listed.
        if (Combo1.listIndex() >= 0) {
            dossierrelatif = racineweb(Combo1.listIndex() + 1);
            listercontenu();
        }
        return;
    }
    const int k = Combo1.listIndex();
    if (k < 0)
        return;
    managercourant = profil_.projets.empty()
                         ? "vexo\\vexo1\\" + std::to_string(chbur) + "\\manager" + std::to_string(k + 1)
                         : profil_.projets + std::to_string(k + 1);
    nommanager = Combo1.list(k);
    if (!fichiers::estDossier(dossiercontenu()))
        fichiers::creerDossier(dossiercontenu());
    listercontenu();
}

// ---- The folder choice of the documentation and script pages.

std::string racineweb(int projet)
{
    return "vexo\\vexo3\\projet" + std::to_string(projet) + "\\common-ddn\\wwwroot\\htdocs";
}

void BackupPage::listerdossiersdoc()
{
    Combo1.clear();
    for (const std::string& nom :
         fichiers::lister(dossierdonnees + "\\documentation", "*", fichiers::Sorte::Dossiers, false)) {
        const std::string jeu = cp1252::trim(nom);
        if (!jeu.empty() && jeu[0] != '.')
            Combo1.addItem(nompropre(jeu));
    }
    dossierrelatif = "documentation\\Tarvo";
    Combo1.setText("Tarvo");
}

void BackupPage::choisirdossierdoc()
{
    const std::string jeu = cp1252::trim(Combo1.text());
    if (jeu.empty())
        return;
    const std::string dossier = "documentation\\" + jeu;
    if (cp1252::lower(dossier) == cp1252::lower(dossierrelatif))
        return;
    dossierrelatif = dossier;
    listerarchives();
}

void BackupPage::choisirdossierscripts()
{
    const int k = indexchoix_ = Combo1.listIndex();
    dossierrelatif = k <= 0 ? std::string("mods") : "interface\\script\\" + std::to_string(k - 1);
    if (!fichiers::estDossier(dossiercontenu()))
        fichiers::creerDossier(dossiercontenu());
    listerarchives();
}

} // namespace Module1
