/*
 * Lets the user pick or name a picture file, with folders on the left, a preview in the middle and
 * files and bookmarks on the right. A folder choice runs from Dirbox1 through Dir1 to File1, and a
 * click in File1 feeds the preview and the name box. fopt, ffichier, fchemin and ffiltre bring the
 * request in; confirmer sends the answer back through the first three. Leaving any other way ends
 * with fopt at 0, so it must be checked before the name is used.
 */
#include "dialogs/frmfichier2.h"

#include "common/preparerimage.h"
#include "dialogs/apparence.h"
#include "dialogs/fenetres.h"
#include "dialogs/signets.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"

#include <cmath>

namespace Module1
{

namespace
{
constexpr float largeurfenetre = 16620;
constexpr float hauteurfenetre = 7845;
constexpr gdi::Couleur couleurlignes = 0xB0B0B0;
constexpr int lignepointillee = 3;
const std::string filtredefaut = "*.bmp;*.jpg;*.gif;*.png";

void ligne(forms::Line& l, float x1, float y1, float x2, float y2)
{
    l.setX1(x1);
    l.setY1(y1);
    l.setX2(x2);
    l.setY2(y2);
    l.setBorderColor(couleurlignes);
    l.setBorderStyle(lignepointillee);
}

// Captions written "!N" take entry N of the text table as it stands.
void legendestextes(forms::Form& fenetre)
{
    for (forms::Control* c : fenetre.controls()) {
        const std::optional<std::string> legende = c->captionIfAny();
        if (!legende || legende->size() < 2 || (*legende)[0] != '!')
            continue;
        const std::string numero = legende->substr(1);
        // Digits only and three at most, so std::stoi can neither throw nor overflow: "!172" gives
        // 172, while "!abc" stays as written.
        if (numero.find_first_not_of("0123456789") != std::string::npos || numero.size() > 3)
            continue;
        const int n = std::stoi(numero);
        if (n <= nbtextes)
            c->setCaptionIfAny(texte(n));
    }
}

// A picture file read whole; null when it cannot be.
QImage lireimage(const std::string& chemin)
{
    std::string contenu;
    QImage image;
    // Qt recognises the format from the bytes, not from the file's extension. A failed read leaves
    // the image null, which callers test with isNull.
    if (fichiers::lire(chemin, contenu))
        image.loadFromData(reinterpret_cast<const uchar*>(contenu.data()), int(contenu.size()));
    return image;
}
} // namespace

Frmfichier2::Frmfichier2() : Form("Frmfichier2")
{
    Dirbox1.onchoix = [this] { Dir1.setPath(Dirbox1.cheminfichier); };
    Dir1.onChange = [this] { dossierchange(); };
    File1.onClick = [this] { fichierchoisi(); };
    FlatBtn1.on(&controls::FlatBtn::onClick, [this](int i) { extension(i); });
    // The index is the position in the control array and is tied to the captions given in placer:
    // moving a command means changing both places.
    Label1.on(&controls::FlatBtn::onClick, [this](int i) {
        switch (i) {
        case 0:
            creerdossier();
            break;
        case 1:
            supprimerfichier();
            break;
        case 2:
            confirmer();
            break;
        case 3:
            renommer();
            break;
        default:
            break;
        }
    });
    Combo1.onClick = [this] { signetchoisi(); };
    Command4.onClick = [this] { gerersignet(*this, Combo1, File1.path(), fichiersignetsimages(), true); };
    Image2_10.onClick = [this] { unload(); };
    Image2_11.onClick = [this] { unload(); };
    // Runs for each way of closing. Only confirmer sets fopt to 2 beforehand; whatever else is
    // there becomes 0, meaning no choice was made.
    onQueryUnload = [this](int&, int) {
        if (fopt != 2)
            fopt = 0;
    };
    onUnload = [this](int&) {
        habillage_.reset();
        forms::doEvents();
    };
}

Frmfichier2::~Frmfichier2() = default;

void Frmfichier2::placer()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(0xFFFFFF);
    font().setName("Arial");
    font().setSize(8.25);
    setWidth(largeurfenetre);
    setHeight(hauteurfenetre);
    centrerfenetre(*this);

    placerbandeau(Image4, Picture10, Image2_11, Image2_10, 15660, 15400, 0xFFFFFF);

    // The first column is the index that the Label1 handler switches on, listed here in screen
    // order, hence 2, 0, 3, 1.
    const struct {
        int index;
        const char* legende;
        float gauche, haut, largeur;
    } commandes[] = {{2, "!3", 320, 360, 1980},
                     {0, "!172", 2360, 360, 1980},
                     {3, "!37", 12280, 7200, 2000},
                     {1, "!25", 14320, 7200, 2000}};
    for (const auto& c : commandes) {
        boutonplat(Label1[c.index]);
        Label1[c.index].setCaption(c.legende);
        Label1[c.index].move(c.gauche, c.haut, c.largeur, 330);
    }
    ligne(Line2, 315, 825, 4380, 840);
    Dirbox1.setBackColor(0xFFFFFF);
    Dirbox1.setListFile(false);
    Dirbox1.setVexo(true);
    Dirbox1.move(300, 975, 4065, 5985);
    Dir1.setBackColor(0xEEEEEE);
    Dir1.font().setName("Segoe UI");
    Dir1.font().setSize(9);
    Dir1.move(-120, 2520, 4470, 600);
    // Hidden but still needed: it passes the folder from Dirbox1 on, and its change event
    // refreshes File1.
    Dir1.setVisible(false);
    ligne(Line1, 4500, 360, 4500, 7560);
    Picscrollbox.setBorderStyle(0);
    Picscrollbox.setBackColor(0xFFFFFF);
    Picscrollbox.move(4660, 680, 7320, 6300);
    Image1.setStretch(true);
    Image1.setVisible(false);
    Image1.move(600, 360, 1575, 1215);
    ligne(Line3, 12120, 680, 12120, 7560);
    Combo1.setSorted(true);
    Combo1.move(12280, 680, 3620, 330);
    boutonplat(Command4);
    Command4.setCaption("F");
    Command4.move(15960, 675, 345, 345);
    Picture2.setBorderStyle(0);
    Picture2.setBackColor(0xFFFFFF);
    Picture2.move(12280, 1080, 4000, 5880);
    File1.move(-10, -15, 4040, 5910);
    ligne(Line5, 320, 7080, 12000, 7080);
    ligne(Line4, 12240, 7080, 16320, 7080);
    // Positions match the indexes of FlatBtn1. The last entry, CBM, stands first on screen at 320;
    // the others follow in steps of 820, which leaves 60 between buttons 760 wide. extension()
    // builds the file name from these captions, so rewording one changes the names produced.
    const char* extensions[] = {"JPG", "BMP", "GIF", "PNG", "CBM"};
    const float gauches[] = {1140, 1960, 2780, 3600, 320};
    for (int i = 0; i < 5; ++i) {
        boutonplat(FlatBtn1[i], 6.75f);
        FlatBtn1[i].setCaption(extensions[i]);
        FlatBtn1[i].move(gauches[i], 7200, 760, 330);
    }
    Text1.setAlignment(2);
    Text1.font().setName("Segoe UI");
    Text1.font().setSize(9);
    Text1.move(4660, 7200, 7320, 330);
}

void Frmfichier2::concevoir()
{
    // Escape does what the close picture does.
    clavierboutons(*this, {}, [this] { Image2_10.onClick.raise(); });
    placer();
    // Has to follow placer, which writes the "!N" captions replaced here.
    legendestextes(*this);
    tabulationsoff(*this);
    const std::string images = dossierimagescommun();
    if (!fichiers::estDossier(images))
        fichiers::creerChemin(images);
    if (ffiltre.empty())
        ffiltre = filtredefaut;
    File1.setPattern(cp1252::trim(ffiltre));
    Dir1.setPath(fchemin);
    // Set directly as well, so the file list does not depend on Dir1 raising its change event.
    File1.setPath(fchemin);
    if (fopt == 0)
        Text1.setText(ffichier);
    chargeradresses();
    habillage_ = habillercombos(*this);
    arrondifenetre(*this, 12, 1, couleurbordure);
}

void Frmfichier2::chargeradresses()
{
    // The qualifier is required: inside the class the plain name finds this method, which takes no
    // arguments and hides the free function.
    Module1::chargeradresses(Combo1, fichiersignetsimages());
}

void Frmfichier2::dossierchange()
{
    File1.setPath(Dir1.path());
    // With fopt at 1 a name does not follow the user into another folder; otherwise the text
    // stays.
    if (fopt == 1)
        Text1.setText("");
}

void Frmfichier2::fichierchoisi()
{
    const std::string nom = File1.fileName();
    if (nom.empty())
        return;
    std::string dossier = File1.path();
    if (dossier.empty() || dossier.back() != '\\')
        dossier += '\\';
    afficherapercu(dossier + cp1252::trim(nom));
    Text1.setText(nom);
}

void Frmfichier2::afficherapercu(const std::string& chemin)
{
    Image1.setVisible(false);
    if (cp1252::trim(chemin).empty()) {
        Image1.setPicture(QImage());
        return;
    }
    const QImage image = lireimage(Vexo2::preparerimage(chemin));
    if (!image.isNull()) {
        // Stretching is off while the picture is set, so that its natural size can be measured
        // below, then on again so that the new width and height scale it.
        Image1.setStretch(false);
        Image1.setPicture(image); // the control takes the picture's natural size
        Image1.setStretch(true);
    }
    forms::cederSiSaisie();

    // Shrunk by the smaller of BW / W and BH / H, proportions kept, in two
    // passes; a picture that fits keeps its size and is never enlarged.
    double w = Image1.width(), h = Image1.height();
    const double bw = Picscrollbox.scaleWidth(), bh = Picscrollbox.scaleHeight();
    if (w > bw || h > bh)
        for (int passe = 0; passe < 2; ++passe) {
            // Take a box of 7320 by 6300 and a picture of 29280 by 12600. The first pass divides
            // both sides by 12600 / 6300 = 2, giving 14640 by 6300. That is still too wide, so the
            // second pass divides by 14640 / 7320 = 2 and ends at 7320 by 3150.
            if (w > bw && h > bh) {
                const double nw = w / (h / bh);
                const double nh = h / (w / nw);
                w = nw;
                h = nh;
            } else if (w > bw) {
                h = h / (w / bw);
                w = bw;
            } else if (h > bh) {
                w = w / (h / bh);
                h = bh;
            }
        }
    Image1.setWidth(float(std::nearbyint(w)));
    Image1.setHeight(float(std::nearbyint(h)));
    // Half of the free space goes before the picture: at a height of 3150 in a box of 6300, the
    // top is 1575. The integer division drops an odd half.
    const long gauche = std::lround(std::nearbyint(bw - Image1.width())) / 2;
    const long haut = std::lround(std::nearbyint(bh - Image1.height())) / 2;
    Image1.move(float(gauche), float(haut));
    Image1.setVisible(true);
}

void Frmfichier2::extension(int index)
{
    const std::string t = Text1.text();
    if (cp1252::trim(t).empty())
        return;
    // Four characters are cut, a dot and three letters: "photo.jpg" with the PNG button becomes
    // "photo.png". A shorter name is kept whole, so "abc" becomes "abc.png".
    const std::string base = t.size() >= 4 ? t.substr(0, t.size() - 4) : t;
    Text1.setText(base + "." + cp1252::lower(FlatBtn1[index].Caption()));
}

void Frmfichier2::confirmer()
{
    if (!isLoaded())
        return;
    // The answer is copied out while the controls are still loaded, and fopt must be 2 before
    // unload, or the onQueryUnload handler would turn the confirmation into a cancel.
    ffichier = Text1.text();
    fchemin = File1.path();
    fopt = 2;
    forms::cederSiSaisie();
    unload();
}

void Frmfichier2::signetchoisi()
{
    montrersignet(Combo1, fichiersignetsimages(), Dir1, File1);
}

} // namespace Module1
