// The picture library panel: the library folders and their categories, a
// bar per picture folder, the thumbnails and the large view with its
// slides. The folder walks and the filling of the bars yield to the event
// loop; a click that would start another rebuild meanwhile is ignored.
#include "tools/imageeditor/frmvoir.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/frmchfichier.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/imageeditor/adrimage.h"
#include "tools/imageeditor/fichiersimage.h"
#include "tools/imageeditor/frmgestimg.h"
#include "tools/questions.h"

#include <QPainter>

#include <cmath>

namespace Module1
{

namespace
{

// A rebuild at a time: the flag stands while one runs.
class Garde
{
public:
    // The constructor does not test the flag, so the caller must check it first: a second guard on
    // the same flag would clear it while the outer one still runs. The destructor clears it on
    // each early return of remplirbibli.
    explicit Garde(bool& drapeau) : drapeau_(drapeau) { drapeau_ = true; }
    ~Garde() { drapeau_ = false; }
    // A copy's destructor would clear the flag too early.
    Garde(const Garde&) = delete;
    Garde& operator=(const Garde&) = delete;

private:
    bool& drapeau_;
};

// False for an empty path, for a drive that testerlecteur reports as 0, and for a path that is not
// a file; the file is looked up last.
bool present(const std::string& chemin)
{
    return !chemin.empty() && Vexo2::testerlecteur(chemin) != 0 && fichiers::estFichier(chemin);
}

// Rounds position and size to whole numbers without converting units, so the control's coordinates
// must already be in the unit wanted. glisserimage passes the result to setPixels.
QRect place(forms::Control& c)
{
    return {int(std::lround(c.left())), int(std::lround(c.top())), int(std::lround(c.width())),
            int(std::lround(c.height()))};
}

} // namespace

// Connects the panel's events and the hooks in dialoguesbibli. The handlers that would disturb a
// rebuild test reconstruction_ themselves, since the rebuild yields to the event loop and clicks
// can arrive in the middle of it.
void Frmvoir::preparerbibli()
{
    Combo23.onClick = [this] { Combo23_Click(); };
    Picliste.onClick = [this] { Picliste_Click(); };
    // Ignored during a rebuild, when bars are already being added but barres_ is still empty.
    // Otherwise numbarre must be set before montrervignettes, which reads the pictures of that
    // bar.
    lstimage.onBarSelected = [this](controls::cToolBoxBar& barre) {
        if (reconstruction_)
            return;
        viderzoom();
        affichervignettes(0);
        numimage = 0;
        numbarre = int16_t(barre.Index().valeur);
        montrervignettes();
        etatachange();
    };
    lstimage.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (!article || reconstruction_)
            return;
        const int n = article->Index().valeur;
        const std::optional<controls::cToolBoxBar> barre = article->OwnerBar().valeur;
        // Compared before numimage is overwritten: a later picture slides with 4, an earlier or
        // the same one with 3. From picture 2, a click on 5 gives 4 and a click on 1 gives 3; with
        // no picture chosen (0) it is 4.
        const int16_t transition = numimage < n ? 4 : 3;
        numimage = int16_t(n);
        numbarre = int16_t(barre ? barre->Index().valeur : numbarre);
        // The article's key is the picture's path, as remplirbibli gave it when adding the
        // article.
        afficherimagebibli(transition, article->Key().valeur);
    };
    Imagez.on(&forms::Image::onClick, [this](int i) { Imagez_Click(i); });
    znimage.onClick = [this] { znimage_Click(); };
    Scom.on(&controls::FlatBtn::onClick, [this](int i) { Scom_Click(i); });
    dialoguesbibli.demande = [this](const std::string& legende) { return reponse(legende, "", this); };
    dialoguesbibli.dossier = [this](const std::string& depart) { return choisirdossier(*this, depart); };
    dialoguesbibli.gestion = [this] {
        FrmGestimg& gestion = forms::instance<FrmGestimg>();
        // A window still loaded is unloaded first, so that the modal showing starts from a fresh
        // load.
        if (gestion.isLoaded())
            gestion.unload();
        gestion.show(forms::Modal, this);
    };
}

// At the window's load: the panel's controls and its state afresh.
void Frmvoir::placerbibli()
{
    Picture26.setVisible(false);
    Picture26.setBorderStyle(1);
    Picture26.setBackColor(0xFFFFFF);
    Picture12.setBorderStyle(0);
    Picture27.setBorderStyle(0);
    Picture27.setBackColor(0xFFFFFF);
    // Pixels here, because the cell sizes and centring are computed from scaleWidth and
    // scaleHeight and then passed to setPixels.
    Picture27.setScaleMode(forms::ScaleMode::Pixels);
    for (forms::PictureBox* p : {&Picture36, &Picture37}) {
        p->setBorderStyle(0);
        p->setBackColor(0xFFFFFF);
        p->setAutoRedraw(true);
        p->setScaleMode(forms::ScaleMode::Pixels);
        p->setVisible(false);
    }
    znimage.setVisible(false);
    for (int i = 0; i < 25; ++i)
        Imagez[i].setVisible(false);
    Combo23.setStyle(2);
    lstimage.setBackColor(0xEEEEEE);
    for (int i = 0; i < 10; ++i)
        boutonplat(Scom[i]);
    const struct {
        int index, numero;
    } legendes[] = {{0, 203}, {3, 444}, {5, 172}, {6, 25}, {7, 442}, {8, 443}, {9, 12}};
    for (const auto& l : legendes)
        Scom[l.index].setCaption(nompropre(texte(l.numero)));
    Scom[1].setCaption("<<<");
    Scom[2].setCaption(">>>");
    // The small button beside the folder choice adds or removes a folder.
    Scom[4].setCaption("...");
    imagesbibli_ = controls::ListeImages();
    // Images are numbered from 1. Without icones1_ the loop does not run and the list stays empty.
    for (int i = 1; icones1_ && i <= icones1_->nombre(); ++i)
        imagesbibli_.ajouter(icones1_->image(i));
    lstimage.setImageList(&imagesbibli_);
    dossiercategorie.clear();
    // bibliouverte at 0 makes the next ouvrirbibli read the folder list again.
    numimage = numbarre = bibliouverte = 0;
    pagevignettes = modevignettes = 0;
    barres_.clear();
}

// The panel over the working area (twips), the viewing area in pixels.
void Frmvoir::disposerbibli()
{
    const float w = Picscrollbox.width() + 80, h = Picscrollbox.height() + 80;
    // The panel follows the working area but keeps a minimum of 9000 by 6000, so it can be larger
    // than a small area. A Picscrollbox 12000 wide gives 12080 - 160 = 11920; one 8000 wide gives
    // 7920, raised to 9000.
    Picture26.move(160, 160, std::max(w - 160, 9000.0f), std::max(h - 160, 6000.0f));
    const float pw = Picture26.scaleWidth(), ph = Picture26.scaleHeight();
    // bas is the top of the bottom row of buttons. The bar list ends at 3560 + bas - 3640 and the
    // viewing area at 120 + bas - 200, both 80 above that row unless their minimum height applies.
    const float colonne = 4000, bas = ph - 480;
    Combo23.move(120, 120, colonne - 420, 315);
    Scom[4].move(120 + colonne - 380, 120, 380, 315);
    // Two buttons share the column: each is 4000 / 2 - 40 = 1960 wide, the first ends at 2080 and
    // the second starts at 2160, a gap of 80.
    Scom[5].move(120, 540, colonne / 2 - 40, 345);
    Scom[6].move(120 + colonne / 2 + 40, 540, colonne / 2 - 40, 345);
    Scom[7].move(120, 940, colonne / 2 - 40, 345);
    Scom[8].move(120 + colonne / 2 + 40, 940, colonne / 2 - 40, 345);
    Picture12.move(120, 1380, colonne, 2100);
    Picliste.move(0, 0, colonne, 2100);
    lstimage.move(120, 3560, colonne, std::max(bas - 3640, 600.0f));
    const float gauche = 240 + colonne;
    Picture27.move(gauche, 120, std::max(pw - gauche - 120, 1500.0f), std::max(bas - 200, 1500.0f));
    Scom[1].move(120, bas, 900, 345);
    Scom[2].move(1100, bas, 900, 345);
    const float l = 1400;
    Scom[3].move(gauche, bas, l, 345);
    Scom[0].move(gauche + l + 80, bas, l, 345);
    Scom[9].move(gauche + 2 * (l + 80), bas, l, 345);
}

void Frmvoir::animationbibli(bool montrer)
{
    if (montrer)
        montreranimation(Animat3, gifoccupe());
    else
        cacheranimation(Animat3);
}

// The tool menu's "grilleimg": the panel in front, the busy animation over
// its viewing area.
void Frmvoir::grilleimg()
{
    if (Picture26.visible())
        return;
    Picture26.zorder(0);
    Picture26.setVisible(true);
    // Animat3 is placed relative to the panel's container, so the panel's own offset is added to
    // that of the viewing area. With tops of 160 and 120 and heights of 5000 and 1000, the result
    // is 280 + 2000 = 2280.
    const float haut = Picture26.top() + Picture27.top() + (Picture27.height() - Animat3.height()) / 2;
    const float gauche = Picture26.left() + Picture27.left() + (Picture27.width() - Animat3.width()) / 2;
    Animat3.move(gauche, haut);
    // Must follow the panel's own zorder call, or the panel would cover the animation.
    Animat3.zorder(0);
    ouvrirbibli();
}

// The folder list is read only on the first opening after a load, while the bars are built
// whenever there are none. Selecting the first folder may already have filled them through
// Combo23's click, hence the count before rebuilding.
void Frmvoir::ouvrirbibli()
{
    Picture26.zorder(0);
    Picture26.setVisible(true);
    if (bibliouverte == 0) {
        forms::doEvents();
        viderzoom();
        affichervignettes(0);
        numimage = 0;
        animationbibli(true);
        forms::doEvents();
        lireadrimage();
        animationbibli(false);
        bibliouverte = 1;
    }
    if (lstimage.Bars().Count() == 0 && !reconstruction_)
        reconstruirebarres();
    etatachange();
}

// Fills Combo23 and adrimages side by side: entry i of the one belongs to path i of the other, and
// the lookups by list index depend on it. Returns false when there is no folder at all.
bool Frmvoir::lireadrimage()
{
    Combo23.clear();
    adrimages.clear();
    // Qualified because the member of the same name hides the free function.
    for (const DossierBibli& d : Module1::lireadrimage(fichieradrimage())) {
        adrimages.push_back(d.chemin);
        Combo23.addItem(d.libelle);
    }
    if (Combo23.listCount() == 0) {
        dossierbibli.clear();
        // A lone backslash stands for "no category"; remplirbibli empties the bars and stops when
        // it meets it.
        dossiercategorie = "\\";
        return false;
    }
    Combo23.setListIndex(0);
    // Set here as well, because Combo23_Click returns without setting it when the folder cannot be
    // reached; remplirbibli tests the drive again.
    dossierbibli = adrimages[0];
    return true;
}

bool Frmvoir::ecrireadrimage()
{
    std::vector<DossierBibli> dossiers;
    // Pairs each path with its label and stops at the shorter of the two lists.
    for (int i = 0; i < Combo23.listCount() && std::size_t(i) < adrimages.size(); ++i)
        dossiers.push_back({adrimages[std::size_t(i)], Combo23.list(i)});
    return Module1::ecrireadrimage(fichieradrimage(), dossiers);
}

void Frmvoir::Combo23_Click()
{
    if (reconstruction_) {
        // Ignored while the bars are built: the choice goes back to the
        // folder they are built for.
        for (std::size_t i = 0; i < adrimages.size(); ++i)
            if (adrimages[i] == dossierbibli && int(i) < Combo23.listCount())
                Combo23.setListIndex(int(i));
        return;
    }
    const int i = Combo23.listIndex();
    if (i < 0 || std::size_t(i) >= adrimages.size())
        return;
    const std::string& chemin = adrimages[std::size_t(i)];
    // A folder that cannot be reached leaves dossierbibli and the bars as they are.
    if (Vexo2::testerlecteur(chemin) == 0 || !fichiers::estDossier(chemin))
        return;
    // Must come before the rebuild, which lists the categories of dossierbibli.
    dossierbibli = chemin;
    reconstruirebarres(true);
    etatachange();
}

// The categories; the first one chosen fills the bars through its click,
// which the caller's own rebuild then finds done.
void Frmvoir::listercategories()
{
    Picliste.clear();
    if (dossierbibli.empty()) {
        dossiercategorie = "\\";
        return;
    }
    for (const std::string& nom : listerdossiersbibli(dossierbibli))
        Picliste.addItem(nompropre(nom));
    if (Picliste.listCount() == 0) {
        dossiercategorie = "\\";
        return;
    }
    Picliste.setListIndex(0);
    // The category comes from the list's text, that is from the name after nompropre, with a
    // backslash in front: "Fleurs" becomes "\Fleurs". Picliste_Click builds it the same way and
    // compares against that form.
    dossiercategorie = "\\" + cp1252::trim(Picliste.text());
}

void Frmvoir::Picliste_Click()
{
    // During a rebuild the selection goes back to the entry that matches the category being built.
    if (reconstruction_) {
        for (int i = 0; i < Picliste.listCount(); ++i)
            if ("\\" + cp1252::trim(Picliste.list(i)) == dossiercategorie)
                Picliste.setListIndex(i);
        return;
    }
    if (Picliste.listIndex() < 0)
        return;
    dossiercategorie = "\\" + cp1252::trim(Picliste.text());
    reconstruirebarres();
    etatachange();
}

// The view cleared and the bars built again from the disk, the list hidden
// meanwhile; with `categories`, the categories listed first (choosing the
// first one fills the bars).
void Frmvoir::reconstruirebarres(bool categories)
{
    viderzoom();
    affichervignettes(0);
    numimage = 0;
    lstimage.setVisible(false);
    forms::Screen::setMousePointer(13);
    if (categories)
        listercategories();
    // When categories were found, selecting the first one has already run Picliste_Click and its
    // own rebuild. With none, remplirbibli is still called, so that the bars of the previous
    // folder are removed.
    if (!categories || Picliste.listCount() == 0)
        remplirbibli();
    forms::Screen::setMousePointer(0);
    lstimage.setVisible(true);
    montrervignettes();
}

// A bar opened shows its pictures at once: the thumbnails of its first page,
// no picture chosen yet.
void Frmvoir::montrervignettes()
{
    if (!barrecourante() || articlesbarre().empty())
        return;
    modevignettes = 1;
    affichervignettes(1);
    // affichervignettes leaves numimage on the first picture of the page; 0 again means none is
    // chosen.
    numimage = 0;
}

// Clears the control's bars together with barres_, since numbarre indexes both. It ends by
// yielding to the event loop, so remplirbibli calls it with the guard already in place.
void Frmvoir::viderbibli()
{
    controls::viderbarres(lstimage.Bars());
    barres_.clear();
    lstimage.Refresh();
    numimage = 0;
    numbarre = 1;
    forms::doEvents();
}

// Empties the bars first and then checks folder and category, so an unusable choice ends with an
// empty list. The disk is read into a local list, the control is filled from it, and barres_ takes
// it over at the end.
void Frmvoir::remplirbibli()
{
    if (reconstruction_)
        return;
    Garde garde(reconstruction_);
    viderbibli();
    if (Vexo2::testerlecteur(dossierbibli) == 0 || dossierbibli.empty() || dossiercategorie.empty() ||
        dossiercategorie == "\\")
        return;
    // On the first opening ouvrirbibli is already showing the animation.
    if (bibliouverte == 1)
        animationbibli(true);
    forms::doEvents();
    std::vector<BarreBibli> barres =
        listerbarres(dossierbibli, dossiercategorie, [] { forms::cederSiSaisie(); });
    // Listing yields to the event loop, where the window can be closed; its controls must not be
    // touched after that. The same test follows each bar below.
    if (!isLoaded())
        return;
    lstimage.setVisible(false);
    controls::cToolBoxBarCollection collection = lstimage.Bars();
    for (const BarreBibli& b : barres) {
        std::optional<controls::cToolBoxBar> barre = collection.Add(b.cle, {}, b.legende, -1).valeur;
        forms::cederSiSaisie();
        std::optional<controls::cToolItemCollection> articles = barre ? barre->Items().valeur : std::nullopt;
        for (const ArticleBibli& a : b.articles) {
            // The path serves as key, and articles are added in the order of b.articles, so that
            // an article's number also finds its entry in barres_.
            if (articles)
                articles->Add(a.cle, {}, a.legende, 0);
            forms::cederSiSaisie();
        }
        if (!isLoaded())
            return;
    }
    // Moved in only when the control holds all the bars; until then articlesbarre returns an empty
    // list.
    barres_ = std::move(barres);
    numbarre = 1;
    numimage = 0;
    lstimage.setVisible(true);
    lstimage.Refresh();
    animationbibli(false);
    etatachange();
}

// numbarre counts from 1: with three bars, 3 gives barres_[2], while 0 or 4 gives the empty list.
// That list is static because the result is a reference.
const std::vector<ArticleBibli>& Frmvoir::articlesbarre() const
{
    static const std::vector<ArticleBibli> aucun;
    if (numbarre < 1 || std::size_t(numbarre) > barres_.size())
        return aucun;
    return barres_[std::size_t(numbarre - 1)].articles;
}

void Frmvoir::viderzoom()
{
    znimage.setPicture(QImage());
    znimage.setVisible(false);
    // The tag holds the path of the large picture; once it is empty, glisserimage finds no file
    // and does nothing.
    znimage.setTag("");
}

void Frmvoir::videvignettes()
{
    for (int s = 0; s < 25; ++s) {
        Imagez[s].setVisible(false);
        Imagez[s].setPicture(QImage());
        Imagez[s].setTag("");
    }
}

// Mode 0 clears the thumbnails and leaves thumbnail mode. Mode 1 clears them at once, while 2 and
// above keep the old page until a new one is known to exist. For modes other than 0,
// debutvignettes turns the mode and numimage into the first picture to show.
void Frmvoir::affichervignettes(int16_t mode)
{
    if (mode == 0 || mode == 1)
        videvignettes();
    if (mode == 0) {
        modevignettes = 0;
        return;
    }
    viderzoom();
    forms::doEvents();
    const QSize cellule = tailleCellule(Picture27.scaleWidth(), Picture27.scaleHeight());
    if (!barrecourante()) {
        numimage = 0;
        return;
    }
    const int debut = debutvignettes(mode, numimage);
    const std::vector<ArticleBibli>& articles = articlesbarre();
    const int nombre = int(articles.size());
    if (nombre < debut)
        return;
    if (mode >= 2)
        videvignettes();
    numimage = int16_t(debut);
    pagevignettes = int16_t(pagede(debut));
    // Pictures count from 1 and pages from 0, with 25 to a page. Page 1 starts at 26 and, with 40
    // pictures, ends at min(50, 40) = 40.
    const int premier = 25 * pagevignettes + 1, dernier = std::min(premier + 24, nombre);
    animationbibli(true);
    forms::doEvents();
    for (int i = premier; i <= dernier; ++i) {
        const int s = i - premier;
        const ArticleBibli& a = articles[std::size_t(i - 1)];
        // A missing file leaves its slot empty instead of moving the others up, because
        // Imagez_Click works out the picture's number from the slot.
        if (!present(a.cle))
            continue;
        forms::Image& v = Imagez[s];
        v.setTag(a.cle);
        v.setToolTipText(nompropre(a.legende));
        const QImage image = lirevignette(a.cle, cellule);
        if (forms::inputPending())
            forms::doEvents();
        const QSize t = image.isNull()
                            ? QSize(0, 0)
                            : ajuster(image.width(), image.height(), cellule.width(), cellule.height());
        v.setStretch(true);
        v.setPicture(image);
        const QPoint coin = coinCellule(s, cellule);
        // Centres the fitted picture in its cell: 100 by 60 in a cell of 100 by 80 is shifted by 0
        // and 10. An unreadable picture gets a size of 0 by 0.
        v.setPixels(QRect(coin.x() + (cellule.width() - t.width()) / 2,
                          coin.y() + (cellule.height() - t.height()) / 2, t.width(), t.height()));
    }
    forms::doEvents();
    // The slots stay hidden while they are loaded and then appear together.
    for (int s = 0; s <= dernier - premier; ++s)
        Imagez[s].setVisible(true);
    animationbibli(false);
    forms::doEvents();
    etatachange();
}

void Frmvoir::afficherimagebibli(int16_t transition, const std::string& chemin)
{
    if (znimage.visible() && transition != 0) {
        // The old picture is copied into Picture36 before viderzoom, since the copy is read from
        // the path in znimage's tag. It then covers the view while the new picture is loaded.
        glisserimage(0);
        Picture37.zorder(0);
        Picture36.zorder(0);
        Picture36.setVisible(true);
        forms::doEvents();
    } else {
        transition = 0;
    }
    forms::doEvents();
    viderzoom();
    // Only hidden: pictures and tags stay, so that znimage_Click can bring the page back without
    // reading the files again.
    for (int s = 0; s < 25; ++s)
        Imagez[s].setVisible(false);
    modevignettes = 0;
    if (!present(chemin)) {
        // The copy of the old picture must not stay over what comes next.
        Picture36.setVisible(false);
        etatachange();
        return;
    }
    const QImage image = lireimageediteur(chemin);
    znimage.setTag(chemin);
    znimage.setStretch(true);
    znimage.setPicture(image);
    if (forms::inputPending())
        forms::doEvents();
    const double bw = Picture27.scaleWidth(), bh = Picture27.scaleHeight();
    const QSize t = image.isNull() ? QSize(0, 0) : ajuster(image.width(), image.height(), bw, bh);
    // The remaining space is rounded and then halved as an integer: 801 - 600 = 201 gives a left
    // edge of 100.
    znimage.setPixels(QRect(int(std::nearbyint(bw - t.width())) / 2, int(std::nearbyint(bh - t.height())) / 2,
                            t.width(), t.height()));
    if (transition != 0) {
        forms::doEvents();
        // The slide itself makes znimage visible at its end. Without a slide it is shown directly
        // below, and mode 0 prepares its copy in Picture36.
        glisserimage(transition);
    } else {
        znimage.setVisible(true);
        forms::doEvents();
        glisserimage(0);
    }
    etatachange();
}

// A still copy of the large picture, drawn from its file at its shown size.
void Frmvoir::dessinercopie(forms::PictureBox& boite, const QRect& place)
{
    boite.setPixels(QRect(boite.pixels().topLeft(), place.size()));
    boite.cls();
    QImage image = lireimageediteur(znimage.tag());
    // The proportions can be ignored because the target size was already fitted to the picture by
    // ajuster.
    if (!image.isNull())
        boite.paintPicture(image.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 0, 0);
    boite.refresh();
}

// Mode 0 only draws the current picture into Picture36 at its place. Other modes slide Picture37,
// the new picture, in while Picture36, the old one, moves out, both along the one axis that
// etapesglisse chooses.
void Frmvoir::glisserimage(int16_t mode)
{
    const std::string chemin = znimage.tag();
    if (!present(chemin))
        return;
    const QRect cible = place(znimage);
    forms::doEvents();
    if (mode == 0) {
        dessinercopie(Picture36, cible);
        Picture36.setPixels(cible);
        return;
    }
    const QSize aire(int(std::nearbyint(Picture27.scaleWidth())),
                     int(std::nearbyint(Picture27.scaleHeight())));
    const Glisse g = etapesglisse(mode, cible, Picture36.pixels(), aire);
    // The first position is read with front() below, which needs a list that is not empty.
    if (g.nouveau.empty())
        return;
    dessinercopie(Picture37, cible);
    const auto poser = [&g](forms::PictureBox& b, int v) {
        QRect r = b.pixels();
        if (g.vertical)
            r.moveTop(v);
        else
            r.moveLeft(v);
        b.setPixels(r);
    };
    // Picture37 is put at its starting position before it becomes visible, so it does not flash
    // elsewhere.
    if (g.vertical)
        Picture37.setPixels(QRect(cible.left(), g.nouveau.front(), cible.width(), cible.height()));
    else
        Picture37.setPixels(QRect(g.nouveau.front(), cible.top(), cible.width(), cible.height()));
    Picture36.setVisible(true);
    Picture37.setVisible(true);
    forms::doEvents();
    // ancien1 is read with the index of nouveau, so it needs at least as many entries. isLoaded is
    // tested at each step because doEvents can let the window close.
    for (std::size_t i = 0; i < g.nouveau.size() && isLoaded(); ++i) {
        poser(Picture37, g.nouveau[i]);
        poser(Picture36, g.ancien1[i]);
        forms::doEvents();
    }
    // The old picture goes on moving after the new one has arrived.
    for (int v : g.ancien2) {
        if (!isLoaded())
            return;
        poser(Picture36, v);
        forms::doEvents();
    }
    // Shown before the two copies are hidden, so that the view is not blank in between.
    znimage.setVisible(true);
    forms::doEvents();
    Picture36.setVisible(false);
    Picture37.setVisible(false);
}

void Frmvoir::Imagez_Click(int index)
{
    // The reverse of the slot calculation in affichervignettes: slot 3 on page 1 is picture 25 + 3
    // + 1 = 29.
    numimage = int16_t(25 * pagevignettes + index + 1);
    afficherimagebibli(0, Imagez[index].tag());
}

void Frmvoir::znimage_Click()
{
    znimage.setVisible(false);
    // Slots without a tag received no picture and stay hidden.
    for (int s = 0; s < 25; ++s)
        if (!Imagez[s].tag().empty())
            Imagez[s].setVisible(true);
    modevignettes = 1;
    etatachange();
}

} // namespace Module1
