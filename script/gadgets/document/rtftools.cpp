// RTFTOOLS: tools on the rich text boxes of TEXTBOXRTF, addressed by
// number then surface (n, w) and never created here: alignment, styles,
// fonts and colours of the selection; pictures pasted from files, from a
// shaded text and from a drawing surface; the print preview; rich text
// files; whole and selected rich text; search; the export as an XHTML page,
// the import of a web page and the run's input mode.
//
// Pictures go straight into the addressed box (no keystroke is sent to
// whatever has the focus); the clipboard is still filled as scripts
// expect.
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "dialogs/frmimp.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/couleurs.h"
#include "platform/ocx/richtextbox.h"
#include "platform/ocx/web/webbrowser.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/document/lettresdocument.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/document/rtfhtml/rtfhtml.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

// The box (n, w): w limited to 0..1, n to the boxes that exist.
ocx::RichTextBox* boite(double n, double w)
{
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return nullptr;
    const int genre = genres::textbox + static_cast<int>(borner(w, 0, 1));
    const int numero = static_cast<int>(borner(n, 0, std::max(0, dernierelementgenre(genre))));
    return f->element<ocx::RichTextBox>(genre, numero);
}

ocx::RichTextBox* boite()
{
    return boite(tabargs[0], tabargs[1]);
}

void focus(ocx::RichTextBox* b)
{
    if (b && b->visible())
        b->setFocus();
}

std::string chemin(const std::string& t)
{
    return traduirechemin(0, cp1252::trim(t));
}

// ---- A..M

void alignement()
{
    if (!gadgets::nombres(3))
        return;
    ocx::RichTextBox* b = boite();
    focus(b);
    static constexpr int valeurs[] = {ocx::rtfLeft, ocx::rtfCenter, ocx::rtfRight};
    if (b)
        b->setSelAlignment(valeurs[static_cast<int>(borner(tabargs[2], 0, 2))]);
}

void style()
{
    if (!gadgets::nombres(4))
        return;
    ocx::RichTextBox* b = boite();
    const int sorte = static_cast<int>(borner(tabargs[2], 0, 4));
    const int mode = static_cast<int>(borner(tabargs[3], 0, 2));
    focus(b);
    if (!b)
        return;
    std::optional<bool> actuel;
    switch (sorte) {
    case 0:
        actuel = b->selItalic();
        break;
    case 1:
        actuel = b->selBold();
        break;
    case 2:
        actuel = b->selUnderline();
        break;
    case 3:
        actuel = b->selStrikeThru();
        break;
    default:
        actuel = b->selBullet();
    }
    // Mode 2 sets what reads false and clears the rest: a selection partly
    // in the style is taken out of it.
    const bool v = mode == 2 ? actuel == std::optional<bool>(false) : mode == 1;
    switch (sorte) {
    case 0:
        return b->setSelItalic(v);
    case 1:
        return b->setSelBold(v);
    case 2:
        return b->setSelUnderline(v);
    case 3:
        return b->setSelStrikeThru(v);
    default:
        return b->setSelBullet(v);
    }
}

// The picture on the clipboard (its earlier content gone).
void presserpapiers(const QImage& img)
{
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setImage(img);
}

void imagefichier()
{
    std::string t;
    if (!gadgets::nombres(2) || !gadgets::texte(t))
        return;
    ocx::RichTextBox* b = boite();
    const std::string reel = chemin(cp1252::lower(t));
    std::string contenu;
    if (reel.empty() || !fichiers::estFichier(reel) || !fichiers::lire(reel, contenu))
        return;
    QImage img;
    if (!img.loadFromData(QByteArray::fromStdString(contenu)))
        return;
    presserpapiers(img);
    focus(b);
    if (b)
        b->insererImage(img);
}

void apercu()
{
    if (!gadgets::nombres(2))
        return;
    FrmVexo1* f = fenetrechargee();
    ocx::RichTextBox* b = boite();
    if (!f || !b)
        return;
    Module1::facteursmarges = {1, 1, 1, 1};
    Module1::Frmimp& imp = forms::instance<Module1::Frmimp>();
    const int genre = genres::textbox + static_cast<int>(borner(tabargs[1], 0, 1));
    imp.oui = static_cast<int16_t>(genre - genres::textbox + 8);
    imp.oui1 = static_cast<int16_t>(borner(tabargs[0], 0, std::max(0, dernierelementgenre(genre))));
    imp.source = b;
    forms::Screen::setMousePointer(13);
    imp.show(forms::Modal, f);
    forms::Screen::setMousePointer(0);
}

void chargerrtf()
{
    std::string t;
    if (!gadgets::nombres(2) || !gadgets::texte(t))
        return;
    ocx::RichTextBox* b = boite();
    const std::string reel = chemin(t);
    if (reel.empty() || !fichiers::estFichier(reel))
        return;
    focus(b);
    if (b)
        b->setFileName(reel);
}

// F: through a temporary file renamed over the old one, so that a failed
// write leaves it whole; a confined program writes only where it may.
void sauverrtf()
{
    std::string t;
    if (!gadgets::nombres(2) || !gadgets::texte(t))
        return;
    ocx::RichTextBox* b = boite();
    const std::string reel = chemin(t);
    if (b && !reel.empty() && cheminpermis(reel))
        fichiers::ecrire(reel, b->textRTF());
}

void policenom()
{
    std::string t;
    if (!gadgets::nombres(2) || !gadgets::texte(t))
        return;
    ocx::RichTextBox* b = boite();
    focus(b);
    if (b)
        b->setSelFontName(cp1252::trim(t));
}

void policetaille()
{
    if (!gadgets::nombres(3))
        return;
    ocx::RichTextBox* b = boite();
    focus(b);
    if (b)
        b->setSelFontSize(tabargs[2]);
}

void couleur()
{
    if (!gadgets::nombres(3))
        return;
    ocx::RichTextBox* b = boite();
    focus(b);
    if (b)
        b->setSelColor(static_cast<gdi::Couleur>(static_cast<int64_t>(tabargs[2])));
}

// J and U: from one box to another; the same box does nothing.
void copier(bool selection)
{
    if (!gadgets::nombres(4))
        return;
    const double a = selection ? tabargs[0] : tabargs[1], wa = selection ? tabargs[1] : tabargs[3];
    const double de = selection ? tabargs[2] : tabargs[0], wde = selection ? tabargs[3] : tabargs[2];
    if (a == de && borner(wa, 0, 1) == borner(wde, 0, 1))
        return;
    ocx::RichTextBox* cible = boite(a, wa);
    ocx::RichTextBox* source = boite(de, wde);
    if (!cible || !source || cible == source)
        return;
    if (selection)
        cible->setSelRTF(source->selRTF());
    else
        cible->setTextRTF(source->textRTF());
}

void vider()
{
    if (!gadgets::nombres(2))
        return;
    if (ocx::RichTextBox* b = boite())
        b->setTextRTF("");
}

void objet()
{
    std::string t;
    if (!gadgets::nombres(2) || !gadgets::texte(t))
        return;
    ocx::RichTextBox* b = boite();
    const std::string reel = chemin(t);
    if (reel.empty() || !fichiers::estFichier(reel))
        return;
    focus(b);
    if (b)
        b->oleObjectsAdd(reel);
}

void donnerfocus()
{
    if (gadgets::nombres(2))
        focus(boite());
}

// ---- N..Z

void lireformat()
{
    if (!gadgets::nombres(3))
        return;
    ocx::RichTextBox* b = boite();
    focus(b);
    const int k = static_cast<int>(borner(tabargs[2], 0, 5));
    double r = 0;
    if (b && k == 5) {
        r = gadgets::nombrecouleur(b->selColor().value_or(0));
    } else if (b) {
        const std::optional<bool> v = k == 0   ? b->selItalic()
                                      : k == 1 ? b->selBold()
                                      : k == 2 ? b->selUnderline()
                                      : k == 3 ? b->selStrikeThru()
                                               : b->selBullet();
        r = v.value_or(false) ? 1 : 0;
    }
    gadgets::rendre(r);
}

void lirepolice()
{
    if (!gadgets::nombres(2) || !document::destination())
        return;
    ocx::RichTextBox* b = boite();
    focus(b);
    // A selection without a size of its own has the box's.
    double taille = b ? b->selFontSize().value_or(0) : 0;
    if (b && taille <= 0)
        taille = b->font().size();
    taille = std::nearbyint(taille);
    rendretexte(cp1252::trim(b ? b->selFontName().value_or("") : std::string()));
    if (etatexec == 0)
        gadgets::rendre(taille);
}

// ---- P: a text printed in shaded copies, cropped to its ink plus a
// margin, pasted at the selection.

struct Ombre {
    int copies, pasx, pasy;
    gdi::Couleur debut, fin;
    QFont police;
    QColor fond;
};

// The copies drawn centred on the picture: copy i stands i steps (tenths
// of a pixel) from the first; its colour moves from the start colour by
// one equal step per copy, the last (on top) having the end colour.
void dessinerombre(QImage& img, const Ombre& o, const QString& texte)
{
    img.fill(o.fond);
    QPainter p(&img);
    p.setFont(o.police);
    const QFontMetrics m(o.police);
    const double largeur = m.horizontalAdvance(texte) + std::abs(o.pasx) * (o.copies - 1) / 10.0;
    const double hauteur = m.height() + std::abs(o.pasy) * (o.copies - 1) / 10.0;
    const double x0 = (img.width() - largeur) / 2 + (o.pasx < 0 ? -o.pasx * (o.copies - 1) / 10.0 : 0);
    const double y0 = (img.height() - hauteur) / 2 + (o.pasy < 0 ? -o.pasy * (o.copies - 1) / 10.0 : 0);
    const QColor a = gdi::versQColor(o.debut), b = gdi::versQColor(o.fin);
    for (int i = 0; i < o.copies; ++i) {
        const double t = static_cast<double>(i + 1) / o.copies;
        p.setPen(QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                        int(a.blue() + (b.blue() - a.blue()) * t)));
        p.drawText(QPointF(x0 + i * o.pasx / 10.0, y0 + i * o.pasy / 10.0 + m.ascent()), texte);
    }
}

// The picture cropped to its ink (every pixel that differs from the back
// colour; a system colour matches none) plus 6 pixels.
QSize rognee(const QImage& img, gdi::Couleur fond)
{
    const bool systeme = (fond & 0x80000000u) != 0;
    const QRgb f = gdi::versQColor(fond).rgb();
    int haut = -1, bas = img.height(), gauche = img.width(), droite = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!systeme && img.pixel(x, y) == f)
                continue;
            if (haut < 0)
                haut = y;
            bas = y;
            gauche = std::min(gauche, x);
            droite = std::max(droite, x);
        }
    if (haut < 0)
        return {img.width(), img.height() + 6};
    return {droite - gauche + 6, bas - haut + 6};
}

void ombre()
{
    std::string t;
    if (!gadgets::nombres(7) || !gadgets::texte(t))
        return;
    t = cp1252::trim(t);
    if (t.empty())
        return;
    ocx::RichTextBox* b = boite();
    if (!b)
        return;
    Ombre o{static_cast<int>(borner(tabargs[2], 5, 50)),
            static_cast<int>(borner(tabargs[3], -10, 10)),
            static_cast<int>(borner(tabargs[4], -10, 10)),
            static_cast<gdi::Couleur>(static_cast<int64_t>(tabargs[6])),
            static_cast<gdi::Couleur>(static_cast<int64_t>(tabargs[5])),
            b->font().qfont(),
            gdi::versQColor(b->backColor())};
    if (auto nom = b->selFontName())
        o.police.setFamily(cp1252::toUnicode(*nom));
    if (auto taille = b->selFontSize(); taille && *taille > 0)
        o.police.setPointSizeF(*taille);
    if (auto v = b->selBold())
        o.police.setBold(*v);
    if (auto v = b->selItalic())
        o.police.setItalic(*v);
    if (auto v = b->selUnderline())
        o.police.setUnderline(*v);
    const QString texte = cp1252::toUnicode(t);
    QImage img(600, 150, QImage::Format_RGB32);
    dessinerombre(img, o, texte);
    QImage finale(rognee(img, b->backColor()), QImage::Format_RGB32);
    dessinerombre(finale, o, texte);
    presserpapiers(finale);
    focus(b);
    b->insererImage(finale);
    QGuiApplication::clipboard()->clear();
}

void imagesurface()
{
    if (!gadgets::nombres(3))
        return;
    FrmVexo1* f = fenetrechargee();
    const int p = static_cast<int>(borner(tabargs[2], 0, 24));
    const QImage img = f ? f->OPicture[p].image() : QImage();
    presserpapiers(img);
    ocx::RichTextBox* b = boite();
    focus(b);
    if (b)
        b->insererImage(img);
}

void lirertf()
{
    if (!gadgets::nombres(2) || !document::destination())
        return;
    ocx::RichTextBox* b = boite();
    const std::size_t l = b ? b->text().size() : 0;
    const bool garde = l <= 65000;
    rendretexte(garde && b ? b->textRTF() : std::string());
    if (etatexec == 0)
        gadgets::rendre(garde ? static_cast<double>(l) : 0);
}

void ecrirertf()
{
    std::string t;
    if (!gadgets::nombres(2) || !gadgets::texte(t))
        return;
    t = cp1252::trim(t);
    if (!t.empty())
        if (ocx::RichTextBox* b = boite())
            b->setTextRTF(t);
    gadgets::rendre(static_cast<double>(t.size()));
}

void longueur()
{
    if (!gadgets::nombres(2))
        return;
    ocx::RichTextBox* b = boite();
    gadgets::rendre(b ? static_cast<double>(b->text().size()) : 0);
}

void colorer()
{
    if (!gadgets::nombres(3))
        return;
    ocx::RichTextBox* b = boite();
    if (!b)
        return;
    b->setSelStart(0);
    b->setSelLength(static_cast<int>(b->text().size()));
    b->setSelColor(static_cast<gdi::Couleur>(static_cast<int64_t>(tabargs[2])));
}

// W: from index 1 at the earliest, so 0 always means "not found".
void chercher()
{
    std::string t;
    if (!gadgets::nombres(4) || !gadgets::texte(t))
        return;
    if (t.empty()) {
        gadgets::rendre(0);
        return;
    }
    ocx::RichTextBox* b = boite();
    const int mode = static_cast<int>(borner(tabargs[2], 0, 3));
    static constexpr int options[] = {0, 4, 2, 6};
    int r = -1;
    if (b) {
        const double debut = std::min(std::max(tabargs[3], 1.0), std::max(1.0, double(b->text().size())));
        r = b->find(t, static_cast<int>(debut), -1, options[mode]);
    }
    gadgets::rendre(r < 0 ? 0 : r);
}

// X: the page in UTF-8, as its meta line says; 0 when the conversion gave
// nothing or the file could not be written.
void exporter()
{
    std::string t;
    if (!gadgets::nombres(2) || !gadgets::texte(t))
        return;
    const std::string reel = chemin(t);
    ocx::RichTextBox* b = boite();
    focus(b);
    const std::string html = b ? Module3::rtfenhtml(b->textRTF(), "") : std::string();
    if (html.empty()) {
        gadgets::rendre(0);
        return;
    }
    std::string page = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
                       "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
                       "<head><meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\" />\r\n"
                       "<title>Vexo</title>\r\n</head>\r\n<body>\r\n" +
                       html + "\r\n</body>\r\n</html>\r\n";
    std::erase(page, '\t');
    const bool fait = !reel.empty() && cheminpermis(reel) && fichiers::ecrire(reel, cp1252::toUtf8(page));
    gadgets::rendre(fait ? 1 : 0);
}

// Y: a web page or an HTML file imported into the box as formatted text
// (straight from the page: the clipboard keeps what the user had); 0 when
// the name ends neither in ".htm" nor in "html".
void importer()
{
    std::string t;
    if (!gadgets::texte(t) || !gadgets::nombres(2))
        return;
    t = cp1252::lower(chemin(t));
    if (!t.ends_with(".htm") && !t.ends_with("html")) {
        gadgets::rendre(0);
        return;
    }
    ocx::RichTextBox* b = boite();
    if (b) {
        b->setText("");
        const auto html = ocx::htmlpage(t);
        focus(b);
        if (html)
            b->insererHtml(*html);
    }
    gadgets::rendre(1);
}

void modesaisie()
{
    if (!gadgets::nombres(2))
        return;
    if (borner(tabargs[0], 0, 1) == 1 && Module1::modesaisie != 0)
        modesaisieexec = static_cast<int16_t>(borner(tabargs[1], 0, 2));
    gadgets::rendre(modesaisieexec);
}

} // namespace

void execrtftools()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        alignement();
        break;
    case 'B':
        style();
        break;
    case 'C':
        imagefichier();
        break;
    case 'D':
        apercu();
        break;
    case 'E':
        chargerrtf();
        break;
    case 'F':
        sauverrtf();
        break;
    case 'G':
        policenom();
        break;
    case 'H':
        policetaille();
        break;
    case 'I':
        couleur();
        break;
    case 'J':
        copier(false);
        break;
    case 'K':
        vider();
        break;
    case 'L':
        objet();
        break;
    case 'M':
        donnerfocus();
        break;
    case 'N':
        lireformat();
        break;
    case 'O':
        lirepolice();
        break;
    case 'P':
        ombre();
        break;
    case 'Q':
        imagesurface();
        break;
    case 'R':
        lirertf();
        break;
    case 'S':
        ecrirertf();
        break;
    case 'T':
        longueur();
        break;
    case 'U':
        copier(true);
        break;
    case 'V':
        colorer();
        break;
    case 'W':
        chercher();
        break;
    case 'X':
        exporter();
        break;
    case 'Y':
        importer();
        break;
    case 'Z':
        modesaisie();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
