// VEXODESK: the run-time window turned into a desk of its own, the whole
// screen with a background picture, a system bar along the bottom whose
// start button opens a start menu of the program's entries, a close
// button, and a desk area (the visible area) that may hold up to fifteen
// side-by-side pages, each showing the background behind it. The desk's
// clicks are the window's (bureau.cpp).
#include <cmath>

#include "common/nompropre.h"
#include "common/preparerimage.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/forms/images.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/imagesbureau.h"
#include "script/runwindow/liensbureau.h"
#include "script/runwindow/registre.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

using gadgets::entier;

constexpr gdi::Couleur couleurbureau = 0xFAF8F7;

// The desk's default background, under the per-user data tree.
std::string fonddefaut()
{
    return Module1::dossierdonnees + "\\VexoDesk.bmp";
}

// Draws a picture over the window above the system bar, stretched to it.
void dessinerfond(FrmVexo1& f, const QImage& image)
{
    if (image.isNull())
        return;
    const float W = f.scaleWidth(), H = f.scaleHeight() - 40;
    const float cx = static_cast<float>(static_cast<int>(W) / 2);
    const float cy = static_cast<float>(numtext::roundHalfEven(H / 2));
    f.paintPicture(image, cx - W / 2, cy - H / 2, W, H);
    f.refresh();
}

// The window's surface behind the desk area, onto every page of the sheet
// (once at 0 when it is not paged), leaving out the key colour.
void copierfond(FrmVexo1& f)
{
    const int x = static_cast<int>(f.Visual.left()), y = static_cast<int>(f.Visual.top());
    const int w = static_cast<int>(f.Visual.width()), h = static_cast<int>(f.Visual.height());
    const gdi::Dc source = f.hDC();
    const int pages = std::max<int>(1, nbpages);
    for (int i = 0; i < pages; ++i)
        copiersanscle(f.Feuille, source, x, y, w, h, nbpages > 0 ? i * largeurpagefeuille : 0, 0);
}

// A's background: the named file, or the desk's default, written once
// from the main window's wallpaper; a plain picture of ours while there is none.
void fond(FrmVexo1& f, const std::string& chemin)
{
    if (!chemin.empty()) {
        if (fichiers::estFichier(chemin))
            dessinerfond(f, forms::LoadPicture(Vexo2::preparerimage(chemin)));
        return;
    }
    const std::string defaut = fonddefaut();
    if (!fichiers::estFichier(defaut) && liensbureau().papierpeint) {
        const QImage papier = liensbureau().papierpeint();
        if (!papier.isNull())
            forms::SavePicture(papier, defaut);
    }
    forms::doEvents();
    if (fichiers::estFichier(defaut))
        dessinerfond(f, forms::LoadPicture(Vexo2::preparerimage(defaut)));
    else
        dessinerfond(f, fondbureau(static_cast<int>(f.scaleWidth()), static_cast<int>(f.scaleHeight()) - 40));
}

// A, step 3: the desk area in the window (margins in mode 1); a size that
// comes out negative leaves that side as it was.
void placerzone(FrmVexo1& f, int mode, const std::array<double, 4>& v)
{
    const float W = f.scaleWidth(), H = f.scaleHeight();
    const auto [x, w, y, h] = std::array<float, 4>{static_cast<float>(v[0]), static_cast<float>(v[1]),
                                                   static_cast<float>(v[2]), static_cast<float>(v[3])};
    float l = 0, t = 0, largeur = W, hauteur = H - 40;
    if (mode != 2 && (x != 0 || w != 0 || y != 0 || h != 0)) {
        l = x;
        t = y;
        largeur = mode == 0 ? w : W - w - x;
        hauteur = mode == 0 ? h : H - 40 - h - y;
    }
    f.Visual.setLeft(l);
    f.Visual.setTop(t);
    if (largeur >= 0)
        f.Visual.setWidth(largeur);
    if (hauteur >= 0)
        f.Visual.setHeight(hauteur);
}

void construire()
{
    if (!gadgets::nombres(3))
        return;
    const int pages = entier(borner(tabargs[0], 0, 15));
    const int menu = entier(borner(tabargs[1], 100, 600));
    gdi::Couleur couleur = 0;
    if (!gadgets::couleur(tabargs[2], couleur))
        couleur = 0;
    std::string chemin;
    if (!gadgets::texte(chemin) || !gadgets::nombres(5))
        return;
    const int mode = entier(borner(tabargs[0], 0, 2));
    const std::array<double, 4> place = {borner(tabargs[1], 0, 65535), borner(tabargs[2], 0, 65535),
                                         borner(tabargs[3], 0, 65535), borner(tabargs[4], 0, 65535)};
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    BureauVexo& b = f->bureau;
    f->setBackColor(couleur);
    f->Visual.setBackColor(couleurbureau);
    f->Feuille.setBackColor(couleurbureau);
    f->move(0, 0, forms::Screen::width(), forms::Screen::height());
    f->placee = true;
    placerzone(*f, mode, place);
    const float W = f->scaleWidth(), H = f->scaleHeight();
    b.garnir();
    b.Barsys1.move(0, H - 40, W, 40);
    b.Image20.setLeft(b.Barsys1.width() - 30);
    b.Image22.setWidth(std::max(0.0f, b.Image20.left() - b.Image22.left()));
    b.Barsys1.setVisible(true);
    b.Barsys1.zorder(0);
    f->Feuille.move(0, 0, f->Visual.width(), f->Visual.height() + 1);
    f->placerbarres();
    f->centrerpanneau();
    fond(*f, chemin);
    b.Picture3.setHeight(static_cast<float>(menu));
    b.Picture3.setTop(b.Barsys1.top() - static_cast<float>(menu) - 1);
    b.Bbureau2.setHeight(static_cast<float>(menu - 34));
    b.Bbureau2.SetImageList(&b.icones);
    f->paginer(pages);
    copierfond(*f);
    f->Feuille.move(0, 0);
    f->ajusterfeuille();
    drapmiseenpage = 1;
    drapfenetre = 1;
    f->Visual.setVisible(false);
}

// C: one more start-menu entry, at most 32.
void entree()
{
    std::string legende;
    if (!gadgets::texte(legende))
        return;
    legende = Module1::nompropre(cp1252::trim(legende));
    if (!gadgets::nombres(3))
        return;
    FrmVexo1* f = fenetrechargee();
    const int icones = f ? f->bureau.icones.nombre() : controls::NOMBRE_ICONES;
    const int icone = entier(borner(tabargs[0], 0, icones));
    const int script = static_cast<int>(std::floor(borner(tabargs[1], 10, 65535) / 10) * 10);
    const int bloc = entier(borner(tabargs[2], 0, 6535));
    if (legende.empty() || !f)
        return;
    f->bureau.garnir();
    const int n = f->bureau.Bbureau2.ListCount();
    if (n >= 32)
        return;
    tabmenudemarrer[static_cast<std::size_t>(n)] = {static_cast<int16_t>(static_cast<uint16_t>(script)),
                                                    static_cast<int16_t>(bloc)};
    f->bureau.Bbureau2.AddItem(legende, icone, icone);
}

void fermeture()
{
    if (!gadgets::nombres(2))
        return;
    const double script = std::floor(borner(tabargs[0], 10, 65535) / 10) * 10;
    if (FrmVexo1* f = fenetrechargee())
        f->bureau.Image20.setTag(gadgets::etiquette(script, borner(tabargs[1], 0, 65535)));
}

// E: a new background from a file (virtual drives allowed), copied to the pages.
void nouveaufond()
{
    std::string chemin;
    if (!gadgets::texte(chemin))
        return;
    chemin = traduirechemin(0, cp1252::trim(chemin));
    FrmVexo1* f = fenetrechargee();
    if (!f || chemin.empty() || !fichiers::estFichier(chemin))
        return;
    dessinerfond(*f, forms::LoadPicture(chemin));
    copierfond(*f);
}

} // namespace

void execvexodesk()
{
    FrmVexo1* f = nullptr;
    switch (lirelettre()) {
    case 'A':
        construire();
        break;
    case 'B':
        gadgets::rendre(nbpages);
        break;
    case 'C':
        entree();
        break;
    case 'D':
        fermeture();
        break;
    case 'E':
        nouveaufond();
        break;
    case 'F':
        if ((f = fenetrechargee()))
            copierfond(*f);
        break;
    case 'G':
        if (gadgets::nombres(1) && (f = fenetrechargee())) {
            const bool montrer = borner(std::trunc(tabargs[0]), 0, 1) == 1;
            if (f->Visual.visible() != montrer)
                f->Visual.setVisible(montrer);
        }
        break;
    case 'H':
        f = fenetrechargee();
        gadgets::rendre(gadgets::oui(f && f->Visual.visible()));
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
