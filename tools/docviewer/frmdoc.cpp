// The documentation viewer: its controls, its load and layout, its buttons
// and its close.
#include "tools/docviewer/frmdoc.h"

#include "desk/etatoutils.h"
#include "desk/frmvexo.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmimp.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/text/cp1252.h"
#include "script/runwindow/etatfenetre.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/docviewer/arbredoc.h"
#include "tools/docviewer/placement.h"

#include <QPainter>

namespace docviewer
{

namespace
{

constexpr gdi::Couleur couleurlignes = 0xB0B0B0;

void pointilles(forms::Line& l, float x1, float y1, float x2, float y2)
{
    l.setX1(x1);
    l.setY1(y1);
    l.setX2(x2);
    l.setY2(y2);
    l.setBorderColor(couleurlignes);
    l.setBorderStyle(3);
}

// The icon of a topic or a video: a small page with its lines.
QImage iconepage()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 13);
    p.setPen(QColor(0x40, 0x70, 0xB0));
    for (int y = 4; y <= 11; y += 2)
        p.drawLine(5, y, 11, y);
    return image;
}

} // namespace

Frmdoc::Frmdoc() : FenetreOutil("Frmdoc", 0)
{
    Combo1.onClick = [this] { Combo1_Click(); };
    Docaide.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        Docaide_ItemClick(article);
    };
    Listvid.onBarSelected = [this](controls::cToolBoxBar&) { Listvid_BarSelected(); };
    Listvid.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        Listvid_ItemClick(article);
    };
    Commande.on(&controls::FlatBtn::onClick, [this](int i) { Commande_Click(i); });
    Image2.on(&forms::Image::onClick, [this](int) { fermer(); });
    onActivate = [this] { activation(); };
    onUnload = [this](int&) { dechargement(); };
    message = [this](int n) { Module1::affichetexte(n, this); };
    ImageList3.ajouter(iconepage());
}

Frmdoc::~Frmdoc() = default;

// The load, in its order; every step goes on whatever the one before did.
void Frmdoc::concevoir()
{
    // Escape closes the viewer as its close picture does.
    echapferme([this] { fermer(); });
    placercontroles();
    Module1::tabulationsoff(*this);
    premiereactivation_ = 0;
    placerfenetre();
    forms::cederSiSaisie();
    disposer();
    Docaide.setImageList(&ImageList3);
    Listvid.setImageList(&ImageList3);
    Commande[0].setCaption(Module1::texte(43));
    Commande[2].setCaption(Module1::texte(434));
    Commande[3].setCaption(Module1::texte(473));
    listerdocs();
    dossierdoc = choisirdossierdoc(Module1::dossierdonnees, Combo1.text(), Vexo::adresseaide);
    Textaide.setRightMargin(int(Textaide.width()) - 340);
    forms::cederSiSaisie();
    remplirlistvid();
    habillage_ = Module1::habillercombos(*this);
    forms::cederSiSaisie();
    Module1::arrondifenetre(*this, 12, 1, Module1::couleurbordure);
    Module1::inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
}

void Frmdoc::placercontroles()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(0xFFFFFF);
    setCaption("Documentation");
    font().setName("Arial");
    font().setSize(8.25);
    move(0, 0, float(largeurdoc), 8295);

    Textaide.move(260, 315, 13720, 8100);
    Textaide.setBorderStyle(0);
    Textaide.setLocked(true);
    Textaide.setScrollBars(2);
    Textaide.font().setName("Arial");
    Textaide.font().setSize(12);
    Textaide.font().setBold(true);
    Picture3.setBorderStyle(0);
    Picture3.setBackColor(0xFFFFFF);
    Picture3.move(260, 315, 13720, 6375);
    Picture3.setVisible(false);
    Video1.move(0, -15, 13720, 6240);
    Video1.setVolume(50);

    const struct {
        float gauche, largeur;
        bool visible;
    } boutons[] = {{14300, 3780, true}, {18140, 360, true}, {14300, 1860, false}, {16220, 1860, false}};
    for (int i = 0; i < 4; ++i) {
        Module1::boutonplat(Commande[i]);
        Commande[i].move(boutons[i].gauche, 640, boutons[i].largeur, 330);
        Commande[i].setVisible(boutons[i].visible);
    }
    Commande[1].setCaption("T");
    pointilles(Line1, 14300, 1120, 18480, 1120);
    for (controls::ToolBoxBarCtl* b : {&Docaide, &Listvid}) {
        b->setBackColor(0xFFFFFF);
        b->setForeColor(0);
    }
    Docaide.move(14300, 1260, 4200, 1335);
    Listvid.move(14300, 1260, 4200, 1075);
    Listvid.setVisible(false);
    Listvid.zorder(0);
    pointilles(Line2, 14120, 2500, 18480, 2500);
    Combo1.move(14300, 2640, 4200);
    Combo1.setBackColor(0xFFFFFF);
    Combo1.setForeColor(0);
    pointilles(Line4, 14110, 315, 14110, 8055);
    Module1::placerbandeau(Image4, Picture10, Image2[1], Image2[0], largeurdoc, largeurdoc - 1180, 0xFFFFFF);
    Image2[0].zorder(0);
}

// Centred on the main window, whatever the opener.
void Frmdoc::placerfenetre()
{
    Module1::FrmVexo& principale = forms::instance<Module1::FrmVexo>();
    if (!principale.isLoaded())
        return;
    const Place p = placerdoc(principale.left(), principale.top(), principale.width(), principale.height());
    move(float(p.gauche), float(p.haut), float(p.largeur), float(p.hauteur));
}

void Frmdoc::disposer()
{
    const float largeur = width(), hauteur = height();
    Picture10.setLeft(largeur - 1180);
    Image4.setWidth(Picture10.left() + 60);
    Textaide.setHeight(hauteur - 580);
    Picture3.setHeight(Textaide.height());
    Video1.setHeight(Picture3.height() + 20);
    Line4.setY2(hauteur - 240);
    Listvid.setHeight(Line4.y2() - Listvid.top() - 20);
    if (Vexo::adresseaide.empty()) {
        Combo1.setTop(Line4.y2() - 340);
        Line2.setY1(Combo1.top() - 160);
        Line2.setY2(Line2.y1());
        Docaide.setHeight(Line2.y1() - Docaide.top() - 120);
        return;
    }
    Docaide.setHeight(Listvid.height());
    Combo1.setVisible(false);
    Line2.setVisible(false);
    Commande[1].setVisible(false);
    Commande[0].setWidth(Docaide.width());
}

void Frmdoc::activation()
{
    if (premiereactivation_ == 0) {
        premiereactivation_ = 1;
        rechargerdoc();
        Docaide.Refresh();
        Module1::etatachange();
    }
    forms::cederSiSaisie();
}

// The print preview of the topic shown; an empty topic only says so.
void Frmdoc::imprimer()
{
    if (cp1252::trim(Textaide.text()).empty()) {
        message(118);
        return;
    }
    Module1::Frmimp& imp = forms::instance<Module1::Frmimp>();
    imp.oui = 7;
    imp.source = &Textaide;
    forms::Screen::setMousePointer(13);
    imp.show(forms::Modal, this);
    forms::Screen::setMousePointer(0);
}

// The text view and the video view swap their panels and buttons; the
// topic and the tree stay as they were under the video panel.
void Frmdoc::basculervue()
{
    const bool verstexte = Commande[1].Caption() != "T";
    Commande[1].setCaption(verstexte ? "T" : "V");
    if (verstexte)
        arretersilecture();
    Picture3.setVisible(!verstexte);
    Listvid.setVisible(!verstexte);
    if (!verstexte) {
        Picture3.zorder(0);
        Listvid.zorder(0);
    }
    Commande[0].setVisible(verstexte);
    Commande[2].setVisible(!verstexte);
    Commande[3].setVisible(!verstexte);
    Combo1.setVisible(verstexte);
    Line2.setVisible(verstexte);
    forms::cederSiSaisie();
    Module1::etatachange();
}

void Frmdoc::Commande_Click(int index)
{
    switch (index) {
    case 0:
        imprimer();
        break;
    case 1:
        basculervue();
        break;
    case 2:
        arretersilecture();
        break;
    case 3:
        Video1.setFullScreen(!Video1.fullScreen());
        break;
    default:
        break;
    }
}

void Frmdoc::fermer()
{
    arretersilecture();
    forms::cederSiSaisie();
    unload();
}

void Frmdoc::dechargement()
{
    Module1::retirerblocoutil(*this);
    capturerminiature();
    habillage_.reset();
    Module1::etatachange();
}

void afficherdoc(forms::Form* proprietaire, const std::string& adresse)
{
    Frmdoc& f = forms::instance<Frmdoc>();
    if (f.isLoaded())
        return;
    f.adresse = adresse;
    f.show(forms::Modal, proprietaire);
}

} // namespace docviewer
