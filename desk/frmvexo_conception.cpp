// The main window's design: its controls with their design captions,
// scales, colours, fonts and pictures. Their places come with the layout,
// in the load, all at once. The bars' pictures are drawn here.
#include "desk/clavier.h"
#include "desk/frmvexo.h"

#include "desk/legendes.h"

#include "controls/icones.h"
#include "controls/xp_progressbar.h"
#include "start/globales.h"

#include <QLinearGradient>
#include <QPainter>

namespace Module1
{

namespace
{

constexpr gdi::Couleur bande = 0xEADED6;      // the editing frame's bands
constexpr gdi::Couleur bureau = 0x5A3C1E;     // the desk behind its wallpaper
constexpr gdi::Couleur fondbarres = 0x60341E; // the system bar and the top bar
constexpr gdi::Couleur blanc = 0xFFFFFF;

// The bars' gradient, top to bottom. The bars get their pictures once
// they have their width (after the layout).
const QColor barreHaut(62, 100, 164), barreBas(26, 48, 94);

QImage degrade(QSize taille, const QColor& haut, const QColor& bas)
{
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, taille.height());
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    p.fillRect(image.rect(), g);
    return image;
}

// The bar's left end: the button with the system's round mark.
QImage boutdebarre(bool compact)
{
    QImage image = degrade(QSize(55, 32), barreHaut.lighter(125), barreBas.lighter(110));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.5));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QRectF(6, 5, 22, 22));
    QFont f("Liberation Sans");
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(6, 5, 22, 22), Qt::AlignCenter, "T");
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    if (compact) // the desk-list and icon-chooser twins: three short rows
        for (int y : {11, 16, 21})
            p.drawLine(QPointF(35, y), QPointF(48, y));
    else // an arrow towards the bar
        p.drawPolyline(QPolygonF({QPointF(36, 11), QPointF(44, 16), QPointF(36, 21)}));
    return image;
}

// The side-bar menu's button: four light squares, seen on the dark bar.
QImage boutonmenulateral()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    for (int y : {2, 9})
        for (int x : {2, 9})
            p.drawRoundedRect(QRectF(x, y, 5, 5), 1.2, 1.2);
    return image;
}

QImage separation()
{
    QImage image = degrade(QSize(16, 32), barreHaut, barreBas);
    QPainter p(&image);
    p.setPen(QColor(255, 255, 255, 70));
    p.drawLine(7, 4, 7, 27);
    p.setPen(QColor(0, 0, 0, 70));
    p.drawLine(8, 4, 8, 27);
    return image;
}

// The program's usual flat button (Color &HF0F0F0, MouseOnColor &HFAFAFA,
// BackColor &HEEEEEE, black text, border &HC0C0C0, shape 3, Arial 8.25)
// with its caption, set in one go: the button draws itself once, not once
// per property.
void boutonplat(controls::FlatBtn& bouton, const std::string& legende)
{
    controls::SacProprietes sac;
    sac.ecrire("Color", 0xF0F0F0LL);
    sac.ecrire("MouseOnColor", 0xFAFAFALL);
    sac.ecrire("BackColor", 0xEEEEEELL);
    sac.ecrire("ForeColor", 0LL);
    sac.ecrire("SelectedColor", 0LL);
    sac.ecrire("Bcouleur", 0xC0C0C0LL);
    sac.ecrire("Tforme", 3LL);
    sac.ecrire("Hcolor", 1LL);
    sac.ecrire("Font", controls::PoliceSac{"Arial", 8.25});
    sac.ecrire("Caption", legende);
    bouton.ReadProperties(sac);
}

void poserimage(forms::Image& image, const QImage& dessin)
{
    image.setStretch(true);
    image.setPicture(dessin);
}

} // namespace

void FrmVexo::dessinerbarres()
{
    const QImage fondbarre = degrade(QSize(4096, 32), barreHaut, barreBas);
    for (forms::PictureBox* b : {&Barsys1(), &Picture3(47)}) {
        b->setBackColor(fondbarres);
        b->setPicture(fondbarre);
    }
    poserimage(Image4(3), boutdebarre(false));
    poserimage(Image4(4), boutdebarre(false));
    poserimage(Image4(29), boutdebarre(true));
    poserimage(Image4(31), boutdebarre(true));
    poserimage(Image2(22), separation());
    poserimage(Image2(20), separation());
    poserimage(Image2(21), fondbarre.copy(0, 0, 64, 32));
    poserimage(Image2(24), fondbarre.copy(0, 0, 64, 32));
    poserimage(Image4(30), boutonmenulateral());
    for (auto [image, icone] : {std::pair{&Image4(32), 5}, {&Image1(26), 12}})
        poserimage(*image, controls::icone(controls::ListeIcones::Petites, icone).value_or(QImage()));
}

void FrmVexo::concevoir()
{
    setBorderStyle(0);
    setCaption("Tarvo");
    installerclavier(*this);
    setBackColor(gdi::Couleur(couleurfond));

    // Scales, borders and design captions, then the design places.
    for (const MembreConception& m : membresConception()) {
        forms::Control* c = trouver(nomcomplet(m.ligne->nom, m.index));
        if (!c)
            continue;
        if (auto* boite = dynamic_cast<forms::PictureBox*>(c)) {
            boite->setBorderStyle(0);
            boite->setBackColor(gdi::Couleur(couleurfond));
            if (m.ligne->drapeaux & Pixels)
                boite->setScaleMode(forms::ScaleMode::Pixels);
        }
        if (auto* ligne = dynamic_cast<forms::Line*>(c))
            ligne->setBorderColor(gdi::Couleur(couleurcadre));
        else if (auto* outils = dynamic_cast<BarreOutils*>(c))
            outils->setBackColor(gdi::Couleur(couleurfond));
        // A flat button draws itself at each caption: it takes its
        // numbered caption's text at once, which the load's caption walk
        // would give it.
        if (auto* bouton = dynamic_cast<controls::FlatBtn*>(c))
            boutonplat(*bouton, legendetraduite(m.ligne->legende).value_or(m.ligne->legende));
        else
            c->setCaptionIfAny(m.ligne->legende);
    }
    for (const char* nom : {"Text1", "Text15"})
        for (auto& [cle, e] : controles_)
            if (auto* t = dynamic_cast<forms::TextBox*>(e.controle.get());
                t && (cle == nom || cle.rfind(std::string(nom) + "(", 0) == 0)) {
                t->setMultiLine(true);
                t->setScrollBars(2);
            }

    // The editing frame.
    for (int n : {0, 1}) {
        Shape2(n).setFillStyle(0);
        Shape2(n).setFillColor(bande);
        Shape2(n).setBorderStyle(0);
    }
    Picture3(23).setBackColor(bande);
    for (auto [nom, nombre] :
         {std::pair{"Onglet", 8}, {"Onglet1", 3}, {"Onglet3", 2}, {"Onglet4", 9}, {"Onglet5", 27}}) {
        controls::KLBTab& o = onglets(nom);
        o.setTabs(nombre);
        o.setstyle(1);
        o.setBackColor(bande);
    }
    // The keyword tab bar: "?" the keyword's own page, then its letters.
    controls::KLBTab& lettres = onglets("Onglet5");
    for (int t = 0; t < 27; ++t) {
        lettres.setCurrentTab(t);
        lettres.setCaption(t == 0 ? std::string("?") : std::string(1, char('A' + t - 1)));
    }
    lettres.setCurrentTab(0);
    controls::KLBTab& pages = onglets("Onglet4");
    for (int t = 0; t < 9; ++t) {
        pages.setCurrentTab(t);
        pages.setCaption(std::to_string(t + 1));
    }
    pages.setCurrentTab(0);
    onglets("Groupes").setTabs(1);
    onglets("Groupes").setstyle(1);
    TabStrip2().setBackColor(bande);
    barre("Toolbar9").bouton(1).icone = 40;
    barre("Toolbar4").bouton(1).icone = 41;
    barre("Toolbar4").entree(1, 1);
    for (int n = 1; n <= 9; ++n)
        barre("MMenub7").bouton(n);
    barre("Toolbar6").entree(1, 2);

    // The launcher's icons, from the 24-pixel list.
    int icone = 20;
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 23, 28})
        poserimage(Image2(n), controls::icone(controls::ListeIcones::Moyennes, icone++).value_or(QImage()));

    // The desk and its bars.
    Picture3(41).setBackColor(bureau);
    ListView1().setBackColor(bureau);
    for (int n : {0, 1, 2}) {
        forms::Label& l = Label7(n);
        l.setBackStyle(0);
        l.setForeColor(blanc);
        l.font().setName("Liberation Sans");
        l.font().setSize(9);
        l.font().setBold(n == 0);
    }
    Label7(0).setAlignment(1);
    Label7(1).setAlignment(2);
    Label7(2).setAlignment(1);
    Label2(42).setBackStyle(0);
    Label2(42).setForeColor(blanc);
    Label2(42).font().setName("Liberation Sans");
    Label2(42).font().setSize(10);
    Label2(42).font().setBold(true);
    Picture3(57).setBackColor(0xECA900);
    Picture3(44).setBackColor(0xECA900);
    for (int n : {7, 8, 9, 10, 12, 13, 14, 56, 57, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}) {
        Label2(n).setBackStyle(0);
        Label2(n).setForeColor(blanc);
        Label2(n).font().setName("Liberation Sans");
        Label2(n).font().setSize(9);
    }
    for (int n = 2; n <= 11; ++n) {
        Shape1(n).setShape(n == 4 || n == 5 ? 3 : 4);
        Shape1(n).setBackStyle(1);
        Shape1(n).setFillStyle(1);
    }
    btoolbar17(47).setIcone(31); // back to the desk
    // The notes button: its 16-pixel picture centred in its 18 pixels, whole.
    controle<controls::FlatBtn>("Bnote", 0).setIcone(59);
    controle<controls::FlatBtn>("Bnote", 0).setpicone(1);
    Picture3(67).setBackColor(0xF8F8F8);
    Picture3(67).setForeColor(gdi::Couleur(couleurcadre));
    Picture3(67).setScaleMode(forms::ScaleMode::Twips);
    concevoirbureau();
}

} // namespace Module1
