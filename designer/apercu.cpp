#include "designer/apercu.h"

#include "designer/concepteur.h"
#include "designer/elementsurface.h"
#include "designer/reglages.h"
#include "desk/frmvexo.h"
#include "dialogs/fenetres.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/ecran.h"
#include "platform/forms/police.h"
#include "platform/forms/scrollbar.h"
#include "platform/fs/chemins.h"
#include "platform/ocx/updown.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "skin/skwop.h"
#include "start/globales.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace designer
{

namespace
{

int entier(double v)
{
    const double r = numtext::roundHalfEven(v);
    if (!std::isfinite(r))
        return 0;
    return int(std::clamp(r, double(INT32_MIN), double(INT32_MAX)));
}

int nombre(const std::string& texte)
{
    return entier(numtext::val(texte));
}

QColor qcouleur(unsigned c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

int divent(double a, double b)
{
    const int64_t d = entier(b);
    return d == 0 ? 0 : int(entier(a) / d);
}

int coteplain(int style, const std::string& cellule, double interieur, double marge, int tpp)
{
    if (style == 7)
        return divent(interieur - marge, tpp);
    if (cp1252::trim(cellule).empty())
        return 500;
    return nombre(cellule);
}

std::optional<QRect> placesurface(int style, int W, int H)
{
    switch (style) {
    case 0:
        return QRect(5, 49, W - 10, H - 54);
    case 1:
        return QRect(4, 48, W - 8, H - 52);
    case 2:
        return QRect(8, 50, W - 16, H - 58);
    case 3:
        return QRect(7, 49, W - 14, H - 56);
    case 4:
        return QRect(4, 4, W - 8, H - 8);
    case 5:
    case 6:
        return QRect(2, 2, W - 5, H - 5);
    case 7:
        return QRect(0, 0, W, H);
    default:
        return std::nullopt;
    }
}

std::optional<int> hauteurmenu(int style)
{
    switch (style) {
    case 0:
    case 1:
        return 24;
    case 2:
        return 22;
    case 3:
        return 26;
    default:
        return std::nullopt;
    }
}

QRect placefeuilleplain(bool onglets, const std::array<int, 4>& m, int W, int H)
{
    const int droite = m[0], gauche = m[1], haut = m[2], bas = m[3];
    if (onglets) {
        const int x = gauche + 2, y = haut + 25;
        return QRect(x, y, W - x - droite - 2, H - y - bas - 1);
    }
    return QRect(gauche, haut, W - gauche - droite, H - haut - bas);
}

std::optional<QRect> placefeuillecool(int interface, int bpage, int W, int H)
{
    if (interface < 0 || interface > 7)
        return std::nullopt;
    struct Rangee {
        int haut, gauche, moinslargeur, moinshauteur;
    };
    constexpr Rangee rangees[4] = {
        {192, 0, 0, 197}, {140, 0, 0, 145}, {199, 257, 257, 204}, {116, 0, 229, 121}};
    const Rangee& r = rangees[interface % 4];
    const int hauteur = bpage == 0 ? H - r.moinshauteur : H - r.haut - bpage;
    return QRect(r.gauche, r.haut, W - r.moinslargeur, hauteur);
}

std::optional<QRect> placefeuillebureau(int mode, const std::array<std::string, 4>& c, int W, int H)
{
    if (std::all_of(c.begin(), c.end(), [](const std::string& s) { return cp1252::trim(s) == "0"; }))
        mode = 3;
    const int x = nombre(c[0]), largeur = nombre(c[1]), y = nombre(c[2]), hauteur = nombre(c[3]);
    switch (mode) {
    case 0:
        return QRect(x, y, largeur, hauteur);
    case 1:
        return QRect(x, y, W - largeur - x, H - hauteur - y - 40);
    case 2:
    case 3:
        return QRect(0, 0, W, H - 40);
    default:
        return std::nullopt;
    }
}

QImage dessinplain(int style, int W, int H, unsigned fond, const std::string& titre)
{
    if (W <= 0 || H <= 0)
        return {};
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(qcouleur(fond));
    if (style >= 0 && style <= 3) {
        // The run-time window's skin: its frame as the skin paints it on the
        // window, caption and buttons of the sizable window in Arial 9.
        forms::Font police;
        police.setName("Arial");
        police.setSize(9);
        const QImage cadre = skin::apercuHabillage(style, {W, H}, titre.empty() ? "Vexo" : titre, police, 2);
        QPainter p(&image);
        p.drawImage(0, 0, cadre);
        return image;
    }
    if (style < 4 || style > 6)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(qcouleur(uint32_t(Module1::couleurcadre)));
    p.setBrush(Qt::NoBrush);
    const qreal coin = style == 4 ? 6 : 3; // half the corner ellipse
    p.drawRoundedRect(QRectF(1, 1, W - 3, H - 3), coin, coin);
    return image;
}

namespace
{

using Module1::FrmVexo;

forms::CheckBox& option(FrmVexo& f, int n)
{
    return f.controle<forms::CheckBox>("Check1", n);
}

// The pieces of styles 5 and 6, drawn on the surface: the title band with
// its right cap and corner piece, and for style 6 the bottom corners and
// band. `variante` gives the second look of the caps (own colour).
QImage piecesplain(int style, int W, int H, unsigned fond, bool variante)
{
    QImage image(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);
    image.fill(qcouleur(fond));
    if (style != 5 && style != 6)
        return image;
    QPainter p(&image);
    const QColor bande(0x4A, 0x55, 0x66),
        cap = variante ? QColor(0x6E, 0x7F, 0x99) : QColor(0x35, 0x3E, 0x4B);
    p.fillRect(QRect(0, 0, W, 6), bande);                       // Image2(13), from (0, -10), 16 high
    p.fillRect(QRect(W - 220, 0, 220, 28), cap);                // Image2(14) or Image2(27) at top -4
    p.fillRect(QRect(W - 28 - 1, 1, 28, 24), cap.lighter(130)); // Image2(18)
    if (style == 6) {
        p.fillRect(QRect(0, H - 28, 220, 32), cap);        // Image2(16) or Image2(9)
        p.fillRect(QRect(W - 220, H - 28, 220, 32), cap);  // Image2(29) or Image2(30)
        p.fillRect(QRect(220, H - 6, W - 220, 16), bande); // Image2(15)
    }
    return image;
}

void pagescellule(ReglagesFenetre& r, int genre, int& pages)
{
    pages = r.bornerpages(ReglagesFenetre::cellulepages(genre));
}

// The size, frame and sheet of a plain window.
void fenetreplain(Concepteur& d, ReglagesFenetre& r)
{
    FrmVexo& f = d.f;
    const int s = r.style().listIndex();
    const int h = coteplain(s, r.cellule(0).text(), f.scaleHeight(), 380, forms::Screen::twipsPerPixelY());
    const int w = coteplain(s, r.cellule(1).text(), f.scaleWidth(), 200, forms::Screen::twipsPerPixelX());
    if (s == 7 || cp1252::trim(r.cellule(0).text()).empty())
        r.cellule(0).setText(std::to_string(h));
    if (s == 7 || cp1252::trim(r.cellule(1).text()).empty())
        r.cellule(1).setText(std::to_string(w));
    d.VisuBase.move(0, 0, float(w), float(h));

    const unsigned fond = r.couleur(0);
    d.VisuBase.setBackColor(fond);
    d.Picture2.setBackColor(fond);
    r.cellule(2).setText(std::to_string(fond));
    if (const auto place = placesurface(s, w, h))
        d.Picture2.move(float(place->x()), float(place->y()), float(place->width()), float(place->height()));
    // Styles 5 and 6 have no menu bar.
    if ((s == 5 || s == 6) && r.coche(2)) {
        const int16_t garde = f.ggl;
        f.ggl = 1;
        option(f, 2).setValue(0);
        f.ggl = garde;
    }
    f.btoolbar17(30).setEnabled(r.coche(2));
    forms::PictureBox& barre = d.barremenus;
    if (const auto haut = hauteurmenu(s))
        barre.move(d.Picture2.left(), d.Picture2.top() - float(*haut), d.Picture2.width(), 22);
    else
        barre.move(d.Picture2.left(), barre.top(), d.Picture2.width(), 22);
    barre.setVisible(r.coche(2));
    if (r.coche(2)) {
        d.dessinerbarremenus();
        barre.zorder(0);
    }
    // Styles 0..3 draw their caption in the frame; the label keeps the title.
    const std::string& titre = r.cellule(3).text();
    if (!titre.empty())
        d.titre.setCaption(titre);
    d.titre.setVisible(false);
    d.VisuBase.setPicture(dessinplain(s, w, h, fond, titre));
    d.VexoDesk.setVisible(false);
    d.Coolwindows.setVisible(false);
    d.Picture2.setPicture(
        piecesplain(s, int(d.Picture2.width()), int(d.Picture2.height()), fond, r.coche(1)));
}

void feuilleplain(Concepteur& d, ReglagesFenetre& r)
{
    if (!r.coche(0)) {
        d.Visual.setVisible(false);
        d.KFeuille.setVisible(false);
        return;
    }
    const bool onglets = r.coche(4);
    const QRect v = placefeuilleplain(onglets, {r.entier(4), r.entier(5), r.entier(6), r.entier(7)},
                                      int(d.Picture2.width()), int(d.Picture2.height()));
    d.Visual.move(float(v.x()), float(v.y()), float(v.width()), float(v.height()));
    const unsigned feuille = r.couleur(1);
    d.Visual.setBackColor(feuille);
    d.Visual.setVisible(true);
    d.Feuille.setBackColor(feuille);
    int pages = 1;
    pagescellule(r, genrefenetre, pages);
    d.Feuille.move(0, 0, d.Visual.width() * float(pages), d.Visual.height());
    choisirpage(d, genrefenetre);
    if (!onglets) {
        d.KFeuille.setVisible(false);
        return;
    }
    controls::KLBTab& k = d.KFeuille;
    k.setstyle(r.typeonglets().text() == "Type B" ? 1 : 0);
    const int t = std::max(1, r.entier(27));
    if (k.visible()) {
        const int o = k.Tabs();
        if (o != t)
            k.setTabs(t);
        if (o < t) {
            const int garde = k.CurrentTab();
            for (int j = o + 1; j <= t; ++j) {
                k.setCurrentTab(j - 1);
                k.setCaption(std::to_string(j));
            }
            k.setCurrentTab(garde);
        }
    } else {
        k.setTabs(t);
        for (int j = 1; j <= t; ++j) {
            k.setCurrentTab(j - 1);
            k.setCaption(std::to_string(j));
        }
        k.setCurrentTab(0);
    }
    k.move(float(v.x() - 2), float(v.y() - 25), float(v.width() + 4), float(v.height() + 26));
    k.setLenTab(r.entier(24));
    k.setBackColor(d.Picture2.backColor());
    k.setTextColor(r.couleur(5));
    k.setSelectedTextColor(r.couleur(5));
    k.setDarkColor3D(r.couleur(6));
    k.setHighlightColor3D(k.style() == 1 ? k.DarkColor3D() : feuille);
    k.setLowlightColor3D(feuille);
    k.setSelectedTabColor(feuille);
    k.setTabColor(feuille);
    k.zorder(0);
    d.Visual.zorder(0);
    const int q = nombre(r.listepages(genrefenetre).text());
    if (k.Tabs() >= q && q >= 1 && k.CurrentTab() != q - 1)
        k.setCurrentTab(q - 1);
    else if (k.Tabs() < q)
        k.setCurrentTab(k.Tabs() - 1);
    k.setVisible(true);
}

// The themed window: the whole screen less the panel, the sheet where the
// interface leaves it.
void fenetrecool(Concepteur& d, ReglagesFenetre& r)
{
    const int w = divent(forms::Screen::width(), forms::Screen::twipsPerPixelX());
    const int h =
        divent(forms::Screen::height() - Module1::hauteurtaches(0), forms::Screen::twipsPerPixelY());
    d.VisuBase.move(0, 0, float(w), float(h));
    d.KFeuille.setVisible(false);
    d.titre.setVisible(false);
    d.barremenus.setVisible(false);
    d.VexoDesk.setVisible(false);
    d.Coolwindows.setVisible(true);
    d.Visual.zorder(1);
    d.Coolwindows.zorder(1);
    d.Picture2.move(0, 0, float(w), float(h));
    d.Coolwindows.move(0, 0, float(w), float(h));
    const int modele = std::max(0, r.theme().listIndex());
    ITCoolwindows& c = d.Coolwindows;
    c.setInterface(std::max(0, r.modele().listIndex()));
    c.setModele(modele);
    c.setTitre(r.cellule(10).text());
    c.setLegende1(r.cellule(11).text());
    c.setLegende2(r.cellule(12).text());
    c.setLegende3(r.cellule(13).text());
    c.setLegende4(r.cellule(14).text());
    c.setBpage(r.entier(15));
    const unsigned fond = modele == 0 ? 0x111111 : 0xFFFFFF;
    d.VisuBase.setBackColor(fond);
    d.Picture2.setBackColor(fond);
    d.Feuille.setBackColor(fond);
    d.Picture2.setPicture(QImage());
    if (!r.coche(6)) {
        d.Visual.setVisible(false);
        return;
    }
    if (const auto v = placefeuillecool(c.Interface(), c.Bpage(), w, h))
        d.Visual.move(float(v->x()), float(v->y()), float(v->width()), float(v->height()));
    d.Visual.setVisible(true);
    int pages = 1;
    pagescellule(r, genrecool, pages);
    d.Feuille.move(0, 0, d.Visual.width() * float(pages), d.Visual.height());
    choisirpage(d, genrecool);
}

// The desk: the whole screen, its picture behind every page of the sheet.
void fenetrebureau(Concepteur& d, ReglagesFenetre& r)
{
    const int w = divent(forms::Screen::width(), forms::Screen::twipsPerPixelX());
    const int h = divent(forms::Screen::height(), forms::Screen::twipsPerPixelY());
    d.VisuBase.move(0, 0, float(w), float(h));
    d.KFeuille.setVisible(false);
    d.titre.setVisible(false);
    d.barremenus.setVisible(false);
    d.Coolwindows.setVisible(false);
    d.Picture2.move(0, 0, float(w), float(h));
    const unsigned fond = r.couleur(2);
    for (forms::PictureBox* b : {&d.Picture2, &d.Visual, &d.Feuille})
        b->setBackColor(fond);
    QImage bureau(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    bureau.fill(qcouleur(fond));
    const QImage image(chemins::versLocal(Module1::dossierprogramme + "\\data\\VexoDesk.bmp"));
    if (!image.isNull() && h > 40) {
        QPainter p(&bureau);
        p.drawImage(QRect(0, 0, w, h - 40), image);
    }
    d.Picture2.setPicture(bureau);
    d.VexoDesk.zorder(1);
    d.VexoDesk.setVisible(true);
    d.Visual.zorder(1);
    d.VexoDesk.move(0, 0, float(w), float(h));
    d.VexoDesk.setHmenu(r.entier(18));
    const std::array<std::string, 4> cellules = {r.cellule(20).text(), r.cellule(21).text(),
                                                 r.cellule(22).text(), r.cellule(23).text()};
    if (const auto v = placefeuillebureau(std::max(0, r.affichage().listIndex()), cellules, w, h))
        d.Visual.move(float(v->x()), float(v->y()), float(v->width()), float(v->height()));
    d.Visual.setVisible(true);
    int pages = 1;
    pagescellule(r, genrebureau, pages);
    d.Feuille.move(0, 0, d.Visual.width() * float(pages), d.Visual.height());
    // Every page shows the desk picture under the sheet area.
    const QRect sous(int(d.Visual.left()), int(d.Visual.top()), int(d.Visual.width()),
                     int(d.Visual.height()));
    const QImage page = bureau.copy(sous);
    QImage feuille(std::max(1, sous.width() * pages), std::max(1, sous.height()), QImage::Format_RGB32);
    feuille.fill(qcouleur(fond));
    {
        QPainter p(&feuille);
        for (int j = 0; j < pages; ++j)
            p.drawImage(j * sous.width(), 0, page);
    }
    d.Feuille.setPicture(feuille);
    choisirpage(d, genrebureau);
}

// The elements that show their container's colour (the transparent faces)
// take it as the window page now sets it.
void suivrefonds(Concepteur& d)
{
    for (int t = 0; t < nbtypes; ++t)
        for (int c : {0, 1})
            for (int i = 1; i <= d.elements.bornesup(t, c); ++i) {
                forms::Control* m = d.elements.membre(t, c, i);
                if (auto* s = dynamic_cast<ElementSurface*>(m))
                    s->suivreconteneur();
            }
}

void barres(Concepteur& d)
{
    FrmVexo& f = d.f;
    auto& horizontale = f.controle<forms::HScrollBar>("FlatScrollBar1");
    auto& verticale = f.controle<forms::VScrollBar>("FlatScrollBar2");
    forms::PictureBox& vue = f.Picture3(11);
    verticale.setValue(0);
    const double dh = d.VisuBase.height() - vue.scaleHeight();
    verticale.setEnabled(dh > 0);
    verticale.setMax(dh > 0 ? entier(dh) : 0);
    horizontale.setValue(0);
    const double dl = d.VisuBase.width() - vue.scaleWidth();
    horizontale.setEnabled(dl > 0);
    horizontale.setMax(dl > 0 ? entier(dl) : 0);
}

ocx::UpDown& selecteur(FrmVexo& f)
{
    return f.controle<ocx::UpDown>("Selpage");
}

} // namespace

void afficheth(Concepteur& d)
{
    FrmVexo& f = d.f;
    ReglagesFenetre r(f);
    const int k = r.genrechoisi();
    if (k == genrescript)
        return;
    d.VisuBase.setPicture(QImage());
    d.Feuille.setPicture(QImage());
    d.VisuBase.setBorderStyle(0);
    d.VisuBase.move(0, 0);
    switch (k) {
    case genrefenetre:
        fenetreplain(d, r);
        barres(d);
        feuilleplain(d, r);
        break;
    case genrecool:
        fenetrecool(d, r);
        barres(d);
        break;
    default:
        fenetrebureau(d, r);
        barres(d);
        break;
    }
    suivrefonds(d);
    d.largeurfixee = entier(d.Visual.width());
    if (selecteur(f).visible())
        selecteur(f).zorder(0);
}

void choisirpage(Concepteur& d, int genre)
{
    FrmVexo& f = d.f;
    if (f.ggl == 1)
        return;
    ReglagesFenetre r(f);
    const int n = ReglagesFenetre::cellulepages(genre);
    if (n < 0)
        return;
    if (cp1252::trim(r.cellule(n).text()).empty())
        r.cellule(n).setText("1");
    // A count of 0, a negative one or no number offers one page.
    const int pages = std::clamp(r.entier(n), 1, 32);
    forms::ComboBox& liste = r.listepages(genre);
    if (liste.listIndex() + 1 > pages || liste.listIndex() < 0) {
        const int16_t garde = f.ggl;
        f.ggl = 1;
        liste.setListIndex(liste.listIndex() < 0 ? 0 : pages - 1);
        f.ggl = garde;
    }
    const int i = std::max(0, liste.listIndex());
    ocx::UpDown& sel = selecteur(f);
    sel.setMax(std::max(1, pages));
    sel.setMin(1);
    d.setpagevue(i + 1);
    if (sel.value() != i + 1)
        sel.setValue(i + 1);
    sel.setTag(std::to_string(i + 1));
    sel.setVisible(pages >= 2);
}

void selpagechange(Concepteur& d)
{
    FrmVexo& f = d.f;
    ocx::UpDown& sel = selecteur(f);
    const int p = std::max(1, sel.value());
    d.setpagevue(p);
    sel.setTag(std::to_string(p));
    const int16_t garde = f.ggl;
    f.ggl = 1;
    ReglagesFenetre r(f);
    const int k = r.genrechoisi();
    if (k != genrescript)
        r.listepages(k).setListIndex(p - 1);
    if (d.KFeuille.visible() && p - 1 < d.KFeuille.Tabs())
        d.KFeuille.setCurrentTab(p - 1);
    f.ggl = garde;
}

} // namespace designer
