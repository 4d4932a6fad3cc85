// PRINTER: the current printer, page by page, in points from an origin
// that margins move: page set-up, text placed or word-wrapped (also kept
// as a list of wrapped lines), fonts, colours, pen width and fill, lines,
// boxes, points, circles, ellipses and arcs, the drawing surfaces, and
// printing into a PDF file (Z) until the document ends.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/print/fichierimpression.h"
#include "platform/print/printer.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsimages.h"
#include "script/gadgets/printer.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/nettoyage.h"
#include "start/globales.h"

namespace Vexo2
{

std::vector<std::string> lignesimprimante;
int32_t nblignesimprimante = 0;

std::vector<std::string> couperlignesimprimante(const std::string& texte, int32_t largeur)
{
    using Mots = impression::Printer::Mots;
    impression::Printer& p = impression::printer();
    const auto tient = [&](const Mots& m) { return p.textWidth(m) <= largeur; };
    std::vector<std::string> lignes;
    std::vector<std::string_view> mots;
    std::vector<Mots> mesures;
    std::size_t debut = 0;
    while (true) {
        const std::size_t fin = texte.find("\r\n", debut);
        const std::string_view paragraphe =
            std::string_view(texte).substr(debut, fin == std::string::npos ? fin : fin - debut);
        // Words at every single space, each measured once.
        mots.clear();
        mesures.clear();
        for (std::size_t d = 0;;) {
            const std::size_t f = paragraphe.find(' ', d);
            mots.push_back(paragraphe.substr(d, f == std::string::npos ? f : f - d));
            mesures.push_back(p.mots(mots.back()));
            if (f == std::string::npos)
                break;
            d = f + 1;
        }
        Mots tout = mesures.front();
        for (std::size_t i = 1; i < mesures.size(); ++i)
            tout = p.joindre(tout, mesures[i]);
        if (tient(tout)) {
            lignes.emplace_back(paragraphe);
        } else {
            // A line that overflows stands alone, and a word that does not
            // fit an empty line comes after one (the line is measured with
            // the space before the word).
            std::string ligne;
            Mots mesure;
            for (std::size_t i = 0; i < mots.size(); ++i) {
                const Mots essai = p.joindre(mesure, mesures[i]);
                if (tient(essai) && !ligne.empty()) {
                    ligne.append(" ").append(mots[i]);
                    mesure = essai;
                    continue;
                }
                if (!tient(essai))
                    lignes.push_back(ligne);
                ligne = mots[i];
                mesure = mesures[i];
            }
            if (!ligne.empty())
                lignes.push_back(ligne);
        }
        if (fin == std::string::npos)
            break;
        debut = fin + 2;
    }
    return lignes;
}

} // namespace Vexo2

namespace Vexo
{

namespace
{

impression::Printer& imprimante()
{
    return impression::printer();
}

double arrondi(double v)
{
    return std::nearbyint(v);
}

int64_t couleur(double v)
{
    return v >= -9.2e18 && v <= 9.2e18 ? static_cast<int64_t>(std::trunc(v)) : 0;
}

// Ends a print into a file: the script's printer is current again.
void finredirection()
{
    if (mReplaceAPI::lirefichiersortie().empty())
        return;
    mReplaceAPI::fixefichiersortie("");
    Vexo2::choisirimprimante(Module1::imprimantescript);
}

// B 1: the document ends; a PDF file that could not be written is said,
// with why (the older file of that name stays).
void finirdocument()
{
    const std::string fichier = mReplaceAPI::lirefichiersortie();
    if (imprimante().endDoc() || fichier.empty())
        return;
    forms::doEvents();
    Module1::affichemessage(impression::messageimpression(fichier, imprimante().derniereErreur()),
                            fenetrechargee());
    forms::doEvents();
}

void misenpage()
{
    if (!gadgets::nombres(1))
        return;
    imprimante().setOrientation(static_cast<int>(borner(tabargs[0], 0, 1)) + 1);
    if (!gadgets::rendrechaine(Vexo2::imprimantecourante))
        return;
    const double w = imprimante().scaleWidth(), h = imprimante().scaleHeight();
    gadgets::rendre({arrondi(w), arrondi(h), arrondi(w * 96 / 72), arrondi(h * 96 / 72)});
}

void document()
{
    if (!gadgets::nombres(1))
        return;
    switch (static_cast<int>(borner(tabargs[0], 0, 4))) {
    case 0:
        imprimante().killDoc();
        finredirection();
        break;
    case 1:
        finirdocument();
        finredirection();
        break;
    case 2:
        imprimante().newPage();
        break;
    case 3:
        imprimante().print("", true);
        break;
    default:
        finredirection();
        break;
    }
}

// x and y limited to the printable area.
void placer(double x, double y)
{
    imprimante().currentX = borner(x, 0, arrondi(imprimante().scaleWidth()));
    imprimante().currentY = borner(y, 0, arrondi(imprimante().scaleHeight()));
}

void marges()
{
    if (!gadgets::nombres(2))
        return;
    imprimante().scaleLeft = -borner(tabargs[0], 0, arrondi(imprimante().scaleWidth()));
    imprimante().scaleTop = -borner(tabargs[1], 0, arrondi(imprimante().scaleHeight()));
}

void police()
{
    std::string nom;
    if (!gadgets::texte(nom))
        return;
    impression::Printer& p = imprimante();
    p.fontName = cp1252::trim(nom);
    p.fontTransparent = true;
    if (!gadgets::nombres(5))
        return;
    p.fontSize = borner(tabargs[0], 6, 100);
    p.fontBold = gadgets::drapeau(tabargs[1]);
    p.fontItalic = gadgets::drapeau(tabargs[2]);
    p.fontUnderline = gadgets::drapeau(tabargs[3]);
    p.fontStrikethru = gadgets::drapeau(tabargs[4]);
}

void imprimeren(const std::vector<std::string>& lignes)
{
    for (const std::string& l : lignes)
        imprimante().print(l, true);
}

void texteplace()
{
    if (!gadgets::nombres(2, false))
        return;
    const double x = arrondi(tabargs[0]), y = arrondi(tabargs[1]);
    std::string t;
    if (!gadgets::texte(t))
        return;
    placer(x, y);
    imprimante().print(t, false);
    gadgets::rendre({imprimante().currentX, imprimante().currentY});
}

void textecoupe()
{
    std::string t;
    if (!gadgets::texte(t) || !gadgets::nombres(1))
        return;
    if (!t.empty())
        imprimeren(Vexo2::couperlignesimprimante(t, dessin::entier32(tabargs[0])));
}

void mesurer()
{
    std::string t;
    if (gadgets::texte(t))
        gadgets::rendre({imprimante().textWidth(t), imprimante().textHeight(t)});
}

// The point (x, y), counted from the current position when relative.
void depart(bool relatif, double& x, double& y)
{
    if (!relatif)
        return;
    x += imprimante().currentX;
    y += imprimante().currentY;
}

void ligne()
{
    if (!gadgets::nombres(7))
        return;
    double x1 = tabargs[2], y1 = tabargs[3], x2 = tabargs[4], y2 = tabargs[5];
    if (gadgets::drapeau(tabargs[1])) {
        depart(true, x1, y1);
        x2 += x1;
        y2 += y1;
    }
    imprimante().line(x1, y1, x2, y2, couleur(tabargs[6]), gadgets::drapeau(tabargs[0]));
}

void point()
{
    if (!gadgets::nombres(4))
        return;
    double x = tabargs[1], y = tabargs[2];
    depart(gadgets::drapeau(tabargs[0]), x, y);
    imprimante().pset(x, y, couleur(tabargs[3]));
}

// O and P: what scripts drew on the surface becomes part of its picture,
// which is printed.
void surface(bool partie)
{
    if (!gadgets::nombres(partie ? 9 : 3))
        return;
    forms::PictureBox* s = images::boitesurface(static_cast<int>(borner(tabargs[0], 0, 24)));
    if (!s)
        return;
    images::figer(*s);
    const auto n = [](int i) { return tabargs[static_cast<std::size_t>(i)]; };
    if (partie)
        imprimante().paintPicture(s->picture(), n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8));
    else
        imprimante().paintPicture(s->picture(), n(1), n(2));
}

void cercle()
{
    if (!gadgets::nombres(5))
        return;
    double x = tabargs[1], y = tabargs[2];
    depart(gadgets::drapeau(tabargs[0]), x, y);
    imprimante().circle(x, y, tabargs[3], couleur(tabargs[4]));
}

// R and S: an ellipse of radii rx and ry as a circle with an aspect; rx 0
// gives no aspect and draws nothing.
void ellipse(bool arc)
{
    if (!gadgets::nombres(arc ? 8 : 6))
        return;
    double x = tabargs[1], y = tabargs[2];
    depart(gadgets::drapeau(tabargs[0]), x, y);
    const double rx = tabargs[3], ry = tabargs[4];
    const int64_t c = couleur(tabargs[arc ? 7 : 5]);
    if (rx == 0)
        return;
    const double rayon = std::max(rx, ry);
    if (rayon < 0)
        return;
    if (arc)
        imprimante().circle(x, y, rayon, c, tabargs[5] * uniteangle, tabargs[6] * uniteangle, ry / rx);
    else
        imprimante().circle(x, y, rayon, c, {}, {}, ry / rx);
}

void remplissage()
{
    if (!gadgets::nombres(2))
        return;
    imprimante().fillStyle = static_cast<int>(borner(tabargs[0], 0, 7));
    imprimante().fillColor = couleur(tabargs[1]);
}

void couper()
{
    Vexo2::lignesimprimante.clear();
    Vexo2::nblignesimprimante = 0;
    std::string t;
    if (!gadgets::texte(t) || !gadgets::nombres(1))
        return;
    if (!t.empty()) {
        Vexo2::lignesimprimante = Vexo2::couperlignesimprimante(t, dessin::entier32(tabargs[0]));
        Vexo2::nblignesimprimante = static_cast<int32_t>(Vexo2::lignesimprimante.size());
    }
    gadgets::rendre(Vexo2::nblignesimprimante);
}

// The index of W and X: 16 bits (0 outside), limited to the list.
std::size_t indexligne(double v)
{
    return static_cast<std::size_t>(borner(dessin::entier16(v), 0, Vexo2::nblignesimprimante - 1));
}

void lireligne()
{
    if (!gadgets::nombres(1))
        return;
    const std::string l =
        Vexo2::nblignesimprimante > 0 ? Vexo2::lignesimprimante[indexligne(tabargs[0])] : std::string();
    gadgets::rendrechaine(l);
}

void ecrireligne()
{
    if (!gadgets::nombres(1))
        return;
    const std::size_t i = Vexo2::nblignesimprimante > 0 ? indexligne(tabargs[0]) : 0;
    std::string t;
    if (gadgets::texte(t) && Vexo2::nblignesimprimante > 0)
        Vexo2::lignesimprimante[i] = t;
}

void liste()
{
    if (!gadgets::nombres(1))
        return;
    if (gadgets::drapeau(tabargs[0])) {
        imprimeren(Vexo2::lignesimprimante);
        return;
    }
    Vexo2::lignesimprimante.clear();
    Vexo2::nblignesimprimante = 0;
}

// Z: every job from now on goes into the PDF file. The old file stays
// until a new one is complete (the job writes beside it).
void fichierpdf()
{
    finredirection();
    std::string t;
    if (!gadgets::texte(t))
        return;
    std::string nom = cp1252::trim(t);
    if (nom.empty()) {
        gadgets::rendre(0);
        return;
    }
    nom = traduirechemin(0, nom);
    if (images::extension(nom) != ".pdf")
        nom += ".pdf";
    // A program fetched from the web writes only inside its folders.
    if (!cheminpermis(nom)) {
        gadgets::rendre(0);
        return;
    }
    mReplaceAPI::fixefichiersortie(nom);
    gadgets::rendre(1);
}

} // namespace

void execprinter()
{
    imprimante().setDeviceName(Vexo2::imprimantecourante);
    switch (lirelettre()) {
    case 'A':
        misenpage();
        break;
    case 'B':
        document();
        break;
    case 'C':
        gadgets::rendre(imprimante().page());
        break;
    case 'D':
        marges();
        break;
    case 'E':
        if (gadgets::nombres(2, false))
            placer(arrondi(tabargs[0]), arrondi(tabargs[1]));
        break;
    case 'F':
        gadgets::rendre({imprimante().currentX, imprimante().currentY});
        break;
    case 'G':
        police();
        break;
    case 'H':
        if (gadgets::nombres(1))
            imprimante().foreColor = couleur(tabargs[0]);
        break;
    case 'I':
        texteplace();
        break;
    case 'J':
        textecoupe();
        break;
    case 'K':
        mesurer();
        break;
    case 'L':
        if (gadgets::nombres(1))
            imprimante().drawWidth = static_cast<int>(borner(tabargs[0], 1, 100)) * 10;
        break;
    case 'M':
        ligne();
        break;
    case 'N':
        point();
        break;
    case 'O':
        surface(false);
        break;
    case 'P':
        surface(true);
        break;
    case 'Q':
        cercle();
        break;
    case 'R':
        ellipse(false);
        break;
    case 'S':
        ellipse(true);
        break;
    case 'T':
        remplissage();
        break;
    case 'U':
        couper();
        break;
    case 'V':
        gadgets::rendre(Vexo2::nblignesimprimante);
        break;
    case 'W':
        lireligne();
        break;
    case 'X':
        ecrireligne();
        break;
    case 'Y':
        liste();
        break;
    case 'Z':
        fichierpdf();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

void installerprinter()
{
    installerhandler(Instr::PRINTER, execprinter);
    // A run that ends while printing into a file: the job is cancelled,
    // the old file kept, and the default printer current again.
    ajouternettoyage(11, [] {
        if (mReplaceAPI::lirefichiersortie().empty())
            return;
        impression::printer().killDoc();
        mReplaceAPI::fixefichiersortie("");
        Vexo2::choisirimprimante(Module1::imprimantedefaut);
    });
}

} // namespace Vexo
