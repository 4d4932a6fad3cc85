// The balloon's layout and drawing: the content by kind, the size fitted
// to it, the rounded frame and the pointer, and the shape cut from magenta.
#include "controls/infobulle.h"

#include "controls/icones.h"
#include "controls/roundpicture.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/formes.h"

#include <QPainter>
#include <cmath>

namespace controls
{

namespace
{

constexpr gdi::Couleur MAGENTA = 0xFF00FF, TRAIT_POINTE = 0x668D90, CLAIR_POINTE = 0xACEDF1, TRAIT = 0x408080;

// The pointer below the body: the body's bottom outline opened over
// columns 6 to 14, and a right-triangle tail down to (15, 13).
QImage pointeBas()
{
    QImage p(17, 17, QImage::Format_RGB32);
    p.fill(gdi::versPixel(MAGENTA));
    for (int x = 0; x < 17; ++x) {
        p.setPixel(x, 0, gdi::versPixel(FondInfoBulle));
        p.setPixel(x, 1, gdi::versPixel(FondInfoBulle));
        if (x < 6 || x > 14)
            p.setPixel(x, 2, gdi::versPixel(TRAIT));
        else
            p.setPixel(x, 2, gdi::versPixel(FondInfoBulle));
    }
    // Rows 3 .. 13: from the slanted side (6,2)-(15,13) to column 15.
    for (int y = 3; y <= 13; ++y) {
        const double xs = 6 + (y - 2) * 9.0 / 11.0;
        const int debut = int(std::lround(xs));
        for (int x = debut; x <= 15; ++x) {
            gdi::Couleur c = FondInfoBulle;
            if (x == debut || x == 15 || y == 13)
                c = TRAIT_POINTE;
            else if (x == debut + 1)
                c = CLAIR_POINTE;
            p.setPixel(x, y, gdi::versPixel(c));
        }
    }
    return p;
}

} // namespace

void InfoBulle::placer(forms::Control& c, std::optional<int> gauche, std::optional<int> haut,
                       std::optional<int> largeur, std::optional<int> hauteur)
{
    if (gauche)
        c.setLeft(float(*gauche));
    if (haut)
        c.setTop(float(*haut));
    if (largeur && *largeur >= 0)
        c.setWidth(float(*largeur));
    if (hauteur && *hauteur >= 0)
        c.setHeight(float(*hauteur));
}

void InfoBulle::fixerHauteur(int h)
{
    const int px = int(std::lround(h / 15.0));
    if (px == px_.height())
        return;
    QRect r = px_;
    r.setHeight(px);
    setPixels(r);
}

void InfoBulle::elargir(int l)
{
    const int px = int(std::lround(l / 15.0));
    if (px <= px_.width())
        return;
    QRect r = px_;
    r.setWidth(px);
    setPixels(r);
}

void InfoBulle::etapeHauteurListe()
{
    if (ListeHaut_ != int(List1.height())) {
        List1.setHeight(float(ListeHaut_));
        Picture3.setHeight(List1.height() - 30);
    }
}

void InfoBulle::etapeLargeurListe()
{
    if (ListeLarg_ != int(List1.width())) {
        List1.setWidth(float(ListeLarg_));
        Picture3.setWidth(List1.width() - 30);
    }
}

void InfoBulle::separateur(int t)
{
    Line1.setY1(float(t - 140));
    Line1.setY2(float(t - 140));
}

void InfoBulle::peindrePieces(int W, int H, int dy)
{
    // In pixels: the body is W x H from row dy.
    const auto& b = RoundPicture::pieces();
    static const QImage bas = pointeBas();
    static const QImage haut = bas.mirrored(true, true);
    QPainter p(&dc().bitmap().image());
    p.drawImage(QRect(0, dy, W, 17), b[1]);
    p.drawImage(QRect(W - 17, dy, 17, H), b[3]);
    p.drawImage(QRect(0, dy, 17, H), b[7]);
    p.drawImage(QRect(0, dy + H - 17, W, 17), b[5]);
    p.drawImage(0, dy, b[0]);
    p.drawImage(W - 17, dy, b[2]);
    p.drawImage(0, dy + H - 17, b[6]);
    p.drawImage(W - 17, dy + H - 17, b[4]);
    const int loin = 47, pres = 27; // 700 and 400 twips
    switch (PosBulle_) {
    case 0:
        p.drawImage(W - loin, H - 17 + 12, bas);
        break;
    case 1:
        p.drawImage(pres, H - 17 + 12, bas);
        break;
    case 2:
        p.drawImage(W - loin, 0, haut);
        break;
    case 3:
        p.drawImage(pres, 0, haut);
        break;
    default:
        break;
    }
}

void InfoBulle::Refresh()
{
    if (!exists() || profondeur_ > 8)
        return;
    preparerEnfants();
    if (!enfantsPrets_)
        return;
    ++profondeur_;
    struct Sortie {
        int& p;
        ~Sortie() { --p; }
    } sortie{profondeur_};

    if (px_.width() < 60)
        elargir(900);
    if (px_.height() < 60)
        fixerHauteur(900);
    gdi::FillRect(dc(), gdi::Rect{0, 0, largeurPx(), hauteurPx()}, gdi::CreateSolidBrush(MAGENTA));

    const bool texte = !Text_.empty();
    const int type = TypeBullet_;
    auto P = [&] { return int(Picture3.height()); };
    auto I = [&] { return int(Image1.height()); };
    auto T = [&] { return int(Textbox.height()); };
    auto montrerListe = [&] {
        separateur(int(Picture3.top()));
        Picture3.zorder(0);
        Picture3.setVisible(true);
        Line1.setVisible(true);
        Texte.setTop(420);
    };
    auto typeListe = [&] {
        Textbox.setVisible(false);
        Image1.setVisible(false);
        Picture3.setLeft(480);
        etapeHauteurListe();
        fixerHauteur(P() + (texte ? 1480 : 1160));
        Picture3.setTop(texte ? 920 : 620);
        etapeLargeurListe();
        elargir(int(Picture3.width()) + 880);
        montrerListe();
    };
    if (type == 3) {
        Textbox.setVisible(false);
        if (!fichiers::estFichier(CheminImage)) {
            typeListe();
        } else {
            if (imgcharge == 0) {
                chargerImage(CheminImage);
                Image1.setVisible(true);
                Image1.refresh();
                imgcharge = 1;
            }
            etapeHauteurListe();
            fixerHauteur(std::max(P(), I()) + (texte ? 1480 : 1160));
            Picture3.setTop(texte ? 920 : 620);
            if (P() > I())
                Image1.setTop(Picture3.top() + float(int(std::lround(double(P() - I()))) / 2));
            else
                Image1.setTop(Picture3.top());
            etapeLargeurListe();
            if (PosImage != 0) {
                Picture3.setLeft(480);
                Image1.setLeft(Picture3.width() + 660);
            } else {
                Image1.setLeft(480);
                Picture3.setLeft(Image1.width() + 660);
            }
            elargir(int(Picture3.width() + Image1.width()) + 1080);
            montrerListe();
        }
    } else if (type == 1) {
        typeListe();
    } else if (type == 5) {
        Image1.setVisible(false);
        if (txtcharge == 0) {
            Textbox.setWidth(float(TextLG_));
            Textbox.setHeight(float(TextHT_));
            Textbox.setVisible(true);
            txtcharge = 1;
        }
        etapeHauteurListe();
        fixerHauteur(std::max(T(), P()) + (texte ? 1480 : 1160));
        Picture3.setTop(texte ? 920 : 620);
        Textbox.setTop(texte ? 920 : 620);
        etapeLargeurListe();
        if (PosImage != 0) {
            Picture3.setLeft(480);
            Textbox.setLeft(Picture3.width() + 660);
        } else {
            Textbox.setLeft(480);
            Picture3.setLeft(Textbox.width() + 660);
        }
        elargir(int(Textbox.width() + Picture3.width()) + 1080);
        montrerListe();
    } else if (type == 0 || type == 2 || type == 4) {
        Picture3.setVisible(false);
        if (type == 2) {
            if (imgcharge == 0) {
                Textbox.setVisible(false);
                Line1.setVisible(true);
                placer(Image1, 480, 860);
                Image1.setPicture(QImage());
                chargerImage(CheminImage);
                Image1.setVisible(true);
                Image1.refresh();
                imgcharge = 1;
                separateur(int(Image1.top()));
            }
            fixerHauteur(I() + (texte ? 1440 : 1120));
            Texte.setTop(420);
        } else if (type == 4) {
            if (txtcharge == 0) {
                Image1.setVisible(false);
                Line1.setVisible(true);
                placer(Textbox, 480, 860);
                Textbox.setVisible(true);
                Textbox.refresh();
                txtcharge = 1;
                separateur(int(Textbox.top()));
            }
            Textbox.setWidth(float(TextLG_));
            Textbox.setHeight(float(TextHT_));
            fixerHauteur(T() + (texte ? 1440 : 1120));
            Texte.setTop(420);
        } else {
            Line1.setVisible(false);
            fixerHauteur(texte ? 1240 : 920);
            Textbox.setVisible(false);
            Image1.setVisible(false);
            Texte.setTop(480);
        }
    }

    // Width fitted to the labels and the single content.
    auto largeurTw = [&] { return px_.width() * 15 - 15; };
    int W = largeurTw();
    Titre.setCaption(TitleText_);
    if ((type == 0 || type == 2 || type == 4) && W < int(Titre.width()) + 960) {
        elargir(int(Titre.width()) + 1260);
        W = largeurTw();
    }
    if (type == 2 && W < int(Image1.width()) + 960) {
        elargir(int(Image1.width()) + 900);
        W = largeurTw();
    }
    if (type == 4 && W < int(Textbox.width()) + 960) {
        elargir(int(Textbox.width()) + 900);
        W = largeurTw();
    }
    if (texte) {
        Texte.setCaption(Text_);
        if (type == 0 && W < int(Texte.width()) + 960)
            elargir(int(Texte.width()) + 1260);
    } else {
        Texte.setCaption("");
    }

    // The frame and the pointer, in pixels.
    const int Wpx = px_.width() - 1, Hpx = px_.height() - 12;
    const int dy = (PosBulle_ == 2 || PosBulle_ == 3) ? 12 : 0;
    gdi::FillRect(dc(), gdi::Rect{0, 0, largeurPx(), hauteurPx()}, gdi::CreateSolidBrush(MAGENTA));
    peindrePieces(Wpx, Hpx, dy);

    if (BalloonIcon_ == 0)
        Picture2.setPicture(QImage());
    else if (const auto image = icone(ListeIcones::Petites, BalloonIcon_))
        Picture2.setPicture(*image);

    Conteneur.setPixels(QRect(8, 8 + dy, std::max(0, Wpx - 17), std::max(0, Hpx - 17)));
    Picture1.move(float(Conteneur.pixels().width() * 15 - int(Picture1.width()) - 100), 100);
    Picture2.move(120, 120);
    Titre.move(480, 120);
    if (texte) {
        Texte.setLeft(480);
        Texte.setVisible(true);
    } else {
        Texte.setVisible(false);
    }
    if (Line1.visible())
        Line1.setX2(Picture1.left() + 240);
    afficher();
}

} // namespace controls
