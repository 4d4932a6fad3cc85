// The tool menu Toolbar2: its common steps, the entries that choose and arm
// a drawing tool with its values, the whole-picture commands, and the
// magnifier and object library panels that the menu opens.
#include "tools/imageeditor/frmvoir.h"

#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/blits.h"
#include "platform/gdi/formes.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/images_fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/imageeditor/effets.h"
#include "tools/imageeditor/fichiersimage.h"
#include "tools/imageeditor/objets.h"
#include "tools/imageeditor/trace.h"
#include "tools/imageeditor/transformes.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Module1
{

// Turns a click in the Toolbar2 menu into a drawing tool, an effect or a command on the whole
// picture. The click handler ends the tool in use, then looks the entry's key up in two tables,
// then among the effects, and last among the picture commands. Drawing tools only leave their
// number and values in the form's fields for the mouse handlers to read. Commands change buffer 1
// or hand a new picture to remplacer, and the undo copy has to be taken before buffer 1 changes.
// The magnifier and the object panel are toggles that share these fields and buffer 3.
int16_t Frmvoir::choisir(int16_t typ, const std::vector<std::string>& legendes)
{
    forms::Screen::setMousePointer(0);
    return dialogues.choix(typ, legendes, "");
}

// A number prompt: the entry's caption and its range; the value rounded
// and held to the range. False when cancelled; a number that does not fit
// a 16-bit integer leaves the value as it was.
bool Frmvoir::demandernombre(int numero, const std::string& bornes, const std::string& depart, int minimum,
                             int maximum, int16_t& valeur)
{
    forms::Screen::setMousePointer(0);
    std::string reponse = depart;
    if (!dialogues.texte(texte(numero) + bornes, reponse))
        return false;
    // v starts from the old value, which is held to the range as well. With 4 to 100, "250" gives
    // 100, while "40000" does not fit and keeps the old value, so an old 128 becomes 100.
    int16_t v = valeur;
    if (numtext::toInt16(numtext::val(reponse), v))
        valeur = v;
    valeur = int16_t(std::clamp<int>(valeur, minimum, maximum));
    return true;
}

// The band tools wait for their press with a 10 by 10 band at the corner.
void Frmvoir::armerbande(bool ovale)
{
    Shape.setShape(ovale ? 2 : 0);
    Shape.move(0, 0, 10, 10);
    Shape.setVisible(false);
    // The middle of the 10 by 10 band.
    xdepart = ydepart = 5;
    outilarme = 1;
}

// Back to no tool, with the guides centred again. The panels are not touched here: the menu has
// already closed them through arretoutil.
void Frmvoir::sansoutil()
{
    forms::Screen::setMousePointer(0);
    outil = 0;
    outilarme = 0;
    inirepere();
    Shape.setVisible(false);
}

void Frmvoir::Toolbar2_ButtonMenuClick(int bouton, int entree)
{
    const ocx::Toolbar::Bouton* b = Toolbar2.button(bouton);
    if (!b || entree < 1 || entree > int(b->menu.size()))
        return;
    // Entries count from 1, the vector from 0: entry 1 is menu[0].
    const std::string cle = b->menu[std::size_t(entree - 1)].cle;
    fermerapercu();
    if (imageouverte == 0 || cle.empty())
        return;
    // Undo and redo keep the tool armed.
    if (cle == "undo" || cle == "redo") {
        // Pixels set in the magnifier are part of the picture undone.
        if (Picture4.visible())
            copierdib1();
        cle == "undo" ? annuler() : refaire();
        inirepere();
        return;
    }
    // From here no tool is chosen, so an entry whose question is cancelled leaves the form without
    // one. An open magnifier or object panel is closed too, which means the two toggles in the
    // table find their panel hidden and take their opening branch.
    arretoutil();
    forms::Screen::setMousePointer(13);
    using Action = void (*)(Frmvoir&);
    // The lambdas capture nothing, so they convert to plain function pointers and the static table
    // can serve any form. A return inside one ends only that action: the pointer and the state are
    // still updated at the end of the handler.
    static const std::pair<std::string_view, Action> entrees[] = {
        {"arreter", [](Frmvoir& f) { f.sansoutil(); }},
        {"grilleimg", [](Frmvoir& f) { f.grilleimg(); }},
        {"init", [](Frmvoir& f) { f.sansoutil(); }},
        {"ellipse",
         [](Frmvoir& f) {
             const int16_t r = f.choisir(0, {texte(289), texte(290)});
             if (r == 0)
                 return;
             f.remplissage = r == 6 ? -1 : 0;
             f.outil = 3;
             f.armerbande(true);
         }},
        {"rectangle",
         [](Frmvoir& f) {
             const int16_t r = f.choisir(2, {texte(286), texte(287), texte(288)});
             if (r == 0)
                 return;
             f.remplissage = r == 7 ? -1 : 0;
             // Only answer 8, the rounded rectangle, asks for a corner radius. The tool number is
             // set after the prompt, so cancelling it arms nothing.
             if (r == 8 &&
                 !f.demandernombre(284, " (4 - 100)", std::to_string(f.rayoncoins), 4, 100, f.rayoncoins))
                 return;
             f.outil = r == 8 ? 13 : 4;
             f.armerbande(false);
         }},
        {"remplir",
         [](Frmvoir& f) {
             forms::Screen::setMousePointer(0);
             f.typeremplissage = gdi::FLOODFILLSURFACE;
             f.outil = 2;
         }},
        {"objets", [](Frmvoir& f) { f.basculeobjets(); }},
        {"loupe", [](Frmvoir& f) { f.basculeloupe(); }},
        {"encadrement",
         [](Frmvoir& f) {
             f.razcadre();
             const int16_t r = f.choisir(0, {texte(291), texte(292)});
             if (r == 0)
                 return;
             f.effet = r;
             // The prompt opens on 8 each time, whatever parameffet holds from another effect.
             if (!f.demandernombre(293, " (4 - 100)", "8", 4, 100, f.parameffet))
                 return;
             f.remplissage = 0;
             f.outil = 19;
             f.armerbande(false);
         }},
        {"d\xE9grade",
         [](Frmvoir& f) {
             const int16_t r =
                 f.choisir(4, {texte(271), texte(272), texte(273), texte(274), texte(275), texte(276)});
             if (r == 0)
                 return;
             f.effet = r;
             // The dialog works on copies: cancelling it keeps both gradient colours as they were.
             int32_t co1 = f.degrade1, co2 = f.degrade2;
             if (!f.dialogues.deuxcouleurs(co1, co2))
                 return;
             f.degrade1 = co1;
             f.degrade2 = co2;
             // Gradients 6, 7 and 10 replace this 8 by the answer to a second question. Cancelling
             // that one leaves no tool, but the new colours stay.
             f.parameffet = 8;
             if (r == 6 || r == 7 || r == 10) {
                 const int16_t cible = f.choisir(2, {texte(198), texte(199), texte(277)});
                 if (cible == 0)
                     return;
                 f.parameffet = cible;
             }
             f.remplissage = 0;
             f.outil = 17;
             f.armerbande(false);
         }},
        {"grille",
         [](Frmvoir& f) {
             const int16_t r =
                 f.choisir(4, {texte(278), texte(279), texte(280), texte(281), texte(282), texte(283)});
             if (r == 0)
                 return;
             f.effet = r;
             if (!f.demandernombre(284, " (4 - 128)", "64", 4, 128, f.parameffet))
                 return;
             // Unlike the first number, this one is offered with its last value, since tailleoutil
             // is kept from one use to the next.
             if (!f.demandernombre(285, " (2 - 256)", std::to_string(f.tailleoutil), 2, 256, f.tailleoutil))
                 return;
             f.remplissage = 0;
             f.outil = 20;
             f.armerbande(false);
         }},
    };
    // The tools chosen without a question: their number, and whether they
    // wait for a press at once.
    static const struct {
        std::string_view cle;
        int16_t outil;
        bool arme;
    } simples[] = {{"arc de cercle", 14, true},
                   {"tracer", 7, false},
                   {"ligne", 5, true},
                   {"brush", 8, true},
                   {"spray", 9, true},
                   {"etaler", 11, true},
                   {"extraire couleur", 6, false}};
    bool trouve = false;
    for (const auto& o : simples)
        if (o.cle == cle) {
            outil = o.outil;
            // arretoutil has cleared outilarme, so tools marked false stay unarmed.
            if (o.arme)
                outilarme = 1;
            trouve = true;
        }
    for (const auto& [nom, action] : entrees)
        if (nom == cle) {
            action(*this);
            trouve = true;
        }
    if (!trouve) {
        // A key found in neither table is an effect when effetde gives a number other than 0;
        // otherwise it goes to the picture commands.
        if (const int e = effetde(cle); e != 0) {
            effet = int16_t(e);
            // Choosing either of these two entries sets its step back to the starting value, 10 or
            // -10.
            if (cle == "adbright")
                paseclaircir = 10;
            if (cle == "addarker")
                pasassombrir = -10;
            remplissage = 0;
            outil = 18;
            armerbande(false);
        } else {
            commandeimage(cle);
        }
    }
    // Reached after cancelled questions and refused commands too, so the pointer set before the
    // action does not stay.
    forms::Screen::setMousePointer(0);
    etatachange();
}

// The result of a resize, a turn or a crop becomes the picture; the one
// before it stays the undo copy.
bool Frmvoir::remplacertaille(TamponDib& resultat)
{
    // The image is taken before buffer 3 is freed because resultat may be buffer 3 itself.
    const QImage image = resultat.image();
    dib3.liberer();
    return remplacer(image, false);
}

// The commands of the second button, which act on the whole picture.
void Frmvoir::commandeimage(const std::string& cle)
{
    const auto memoireinsuffisante = [this] {
        dialogues.message("M\xE9moire insuffisante pour cette image : rien n'a \xE9t\xE9 chang\xE9.");
    };
    if (cle == "remplacer") {
        // The colour is replaced inside buffer 1, so the undo copy comes first; without it the
        // command stops with the picture untouched.
        if (!memoannul1())
            return;
        razcadre();
        // A negative result means failure; zero or more is a normal end.
        if (remplacercouleur(dib1, Label1.backColor(), Picselected.backColor()) < 0)
            return memoireinsuffisante();
        afficherdib1();
    } else if (cle == "miroir horizontal" || cle == "miroir vertical" || cle == "reflet horizontal" ||
               cle == "reflet vertical") {
        if (!memoannul1())
            return;
        razcadre();
        // Among the four keys that reach this branch, the first letter separates the two "miroir"
        // entries, which scroll back to the origin, from the two "reflet" ones, which keep the
        // scroll position.
        if (cle[0] == 'm')
            razascenseurs();
        bool (*transforme)(TamponDib&) = cle == "miroir horizontal"   ? miroirh
                                         : cle == "miroir vertical"   ? miroirv
                                         : cle == "reflet horizontal" ? refleth
                                                                      : refletv;
        if (!transforme(dib1))
            return memoireinsuffisante();
        afficherdib1();
    } else if (cle == "pivoter a gauche" || cle == "pivoter a droite") {
        razcadre();
        razascenseurs();
        // The sides are swapped: a 300 by 200 picture needs a 200 by 300 buffer. memoannul1 is not
        // called here because remplacer takes the undo copy; calling both would keep the same
        // picture twice.
        if (!dib3.creer(hauteurdib1(), largeurdib1()))
            return;
        (cle == "pivoter a gauche" ? tournergauche : tournerdroite)(dib1, dib3);
        remplacertaille(dib3);
    } else if (cle == "dimentions") {
        razcadre();
        if (choisir(0, {Text1.text() + " x " + Text2.text(), texte(18)}) != 7)
            return;
        forms::Screen::setMousePointer(13);
        // Held to 10 to 2000 while still 64 bits wide, then narrowed. A typed 5 becomes 10 and
        // 3000 becomes 2000, and the boxes are rewritten to show the size used.
        const int32_t l = int32_t(std::clamp<int64_t>(nombreentete(Text1.text()), 10, 2000));
        const int32_t h = int32_t(std::clamp<int64_t>(nombreentete(Text2.text()), 10, 2000));
        Text1.setText(std::to_string(l));
        Text2.setText(std::to_string(h));
        razascenseurs();
        // An unchanged size needs no resampling and would only add an undo step.
        if ((l == largeurdib1() && h == hauteurdib1()) || !dib3.creer(l, h)) {
            dib3.liberer();
            return;
        }
        interpoler(dib1, dib3);
        remplacertaille(dib3);
    } else if (cle == "extraire") {
        if (!cadre.visible)
            return;
        razascenseurs();
        // The result has its own buffer, and the frame is read before razcadre resets it.
        TamponDib resultat;
        const bool fait = extraire(dib1, arrondi(cadre.gauche), arrondi(cadre.haut), arrondi(cadre.largeur),
                                   arrondi(cadre.hauteur), resultat);
        razcadre();
        if (fait)
            remplacertaille(resultat);
    } else if (cle == "effacefeuille") {
        // No question about unsaved changes here: the picture replaced goes to the undo history.
        nouvelleimage(nombreentete(Text1.text()), nombreentete(Text2.text()), false);
        inirepere();
    } else if (cle == "voir") {
        voirapercu();
    } else if (cle == "memoriser") {
        razcadre();
        // One fixed file, so each store overwrites the one before. It is a JPEG, so the pixels
        // read back may differ slightly from those stored.
        const std::string chemin = dossiertemporaire + "\\mtemp.jpg";
        const int16_t r = choisir(2, {texte(294), texte(295), texte(18)});
        if (r == 6)
            ecrirejpeg(dib1.image(), chemin, 100, 80);
        else if (r == 7 && fichiers::existe(chemin) && chargerimage(chemin))
            modifiee = true;
    }
}

Plume Frmvoir::plume(gdi::Couleur couleur) const
{
    return Plume{couleur, epaisseur, modedessin};
}

// The reverse of afficherdib1: what was drawn on the canvas is brought back into buffer 1.
void Frmvoir::copierdib1()
{
    QImage toile = Picimage.image();
    // The canvas can differ in size from the buffer, and is cut to it so that the picture keeps
    // its dimensions.
    if (toile.size() != dib1.image().size())
        toile = toile.copy(0, 0, largeurdib1(), hauteurdib1());
    dib1.charger(toile);
    etatachange();
}

// To be called before buffer 1 is changed in place. On false the caller must stop, since the
// change could not be undone. On true the picture already counts as modified.
bool Frmvoir::memoannul1()
{
    if (!historique.prendre(dib1.image())) {
        dialogues.message(
            "M\xE9moire insuffisante pour garder l'image actuelle : rien n'a \xE9t\xE9 chang\xE9.");
        return false;
    }
    modifiee = true;
    return true;
}

// Ends the tool in use: the magnifier and the object panel close.
void Frmvoir::arretoutil()
{
    // Called only while visible, each toggle takes its closing branch. The opening branches call
    // arretoutil in turn, but with their own panel hidden, so the calls do not loop.
    if (Picture4.visible())
        basculeloupe();
    if (Picture2.visible())
        basculeobjets();
    outil = 0;
    outilarme = 0;
    Shape.setVisible(false);
    Linedr.setVisible(false);
}

// The magnifier's square shows the fifth of itself under its corner, five
// times larger.
void Frmvoir::peindreloupe()
{
    // A 100 pixel square shows the 20 by 20 pixels of the canvas that start at its own left and
    // top.
    const int c = int(Picture4.scaleWidth());
    gdi::StretchBlt(Picture4.hDC(), 0, 0, c, c, Picimage.hDC(), int(Picture4.left()), int(Picture4.top()),
                    c / 5, c / 5, gdi::SRCCOPY);
    Picture4.refresh();
}

// Opens or closes the magnifier. Closing it copies the canvas into buffer 1, which keeps the
// pixels set through it, and brings back the guides hidden on opening.
void Frmvoir::basculeloupe()
{
    if (Picture4.visible()) {
        Picimage.refresh();
        copierdib1();
        Picture4.setVisible(false);
        Shape.setVisible(false);
        Repere[0].setVisible(true);
        Repere[1].setVisible(true);
        return;
    }
    arretoutil();
    if (imageouverte == 0)
        return;
    const int16_t r =
        choisir(1, {"25 " + texte(195), "50 " + texte(195), "75 " + texte(195), "100 " + texte(195)});
    if (r < 6 || r > 9)
        return;
    // Answers 6 to 9 give sides of 25, 50, 75 and 100.
    const int cote = 25 * (r - 5);
    // The square has to fit inside the picture both ways.
    if (largeurdib1() < cote || hauteurdib1() < cote)
        return;
    outil = 16;
    Picture4.setBorderStyle(0);
    Picture4.move(0, 0, float(cote), float(cote));
    Picture4.setVisible(true);
    peindreloupe();
    Shape.setShape(0);
    // The outline covers one magnified pixel block's count of the square: 5 for a side of 25, 20
    // for 100.
    Shape.move(0, 0, float(cote / 5), float(cote / 5));
    Shape.setVisible(false);
    outilarme = 0;
    xdepart = ydepart = 0;
    loupeannul_ = false;
    // The thickness, its list and the canvas's draw width are set together so that they agree.
    epaisseur = 1;
    Combo4.setListIndex(0);
    Picimage.setDrawWidth(1);
    Repere[0].setVisible(false);
    Repere[1].setVisible(false);
}

// Opens or closes the object panel. Closing it this way also empties the preview and frees buffer
// 3.
void Frmvoir::basculeobjets()
{
    if (Picture2.visible()) {
        Picture2.setVisible(false);
        Image1.setPicture(QImage());
        Label2.setBackColor(0xFFFFFF);
        dib3.liberer();
        return;
    }
    arretoutil();
    if (imageouverte == 0)
        return;
    Picture2.setVisible(true);
    Picture2.zorder(0);
    // The folders are read at the first opening only; later ones keep the lists already filled.
    if (!racineobjets.empty())
        return;
    racineobjets = dossierobjets = dossierracine + "\\COMMON\\data\\objets\\";
    Image1.setPicture(QImage());
    Label2.setBackColor(0xFFFFFF);
    Combo2.clear();
    Combo3.clear();
    for (const std::string& d : dossiersobjets(racineobjets))
        Combo2.addItem(d);
    tabobjets.clear();
    objetcourant = 0;
}

// Takes the folder's files and previews the first. objetcourant counts from 1, and 0 means no
// object.
void Frmvoir::listerobjets(const std::string& dossier)
{
    dossierobjets = dossier;
    tabobjets = fichiersobjets(dossier);
    if (tabobjets.empty()) {
        objetcourant = 0;
        Image1.setPicture(QImage());
        return;
    }
    montrerobjet(1);
}

// The object's preview, fitted and centred; its top-left pixel is the
// transparent colour offered.
void Frmvoir::montrerobjet(int16_t n)
{
    // n must lie between 1 and the size of tabobjets. It is kept even when the file cannot be
    // read.
    objetcourant = n;
    const QImage image = Vexo::lireimage(dossierobjets + tabobjets[std::size_t(n - 1)]);
    if (image.isNull()) {
        Image1.setPicture(QImage());
        return;
    }
    Label2.setBackColor(gdi::depuisQColor(image.pixelColor(0, 0)));
    const QRect r = apercuobjet(image.width(), image.height());
    // The control stays at least 1 high; a preview rounded down to no height shows no picture.
    Image1.move(float(r.left()), float(r.top()), float(r.width()), float(std::max(r.height(), 1)));
    Image1.setPicture(r.height() > 0 ? image : QImage());
    etatachange();
}

// The object shown goes into buffer 3 and the object tool is chosen with
// its outline at the top left.
void Frmvoir::Image1_DblClick()
{
    if (objetcourant < 1 || objetcourant > int16_t(tabobjets.size()))
        return;
    const std::string nom = cp1252::trim(tabobjets[std::size_t(objetcourant - 1)]);
    if (nom.empty() || !fichiers::existe(dossierobjets + nom))
        return;
    const QImage image = Vexo::lireimage(dossierobjets + nom);
    if (image.isNull())
        return;
    // Hidden directly, not through basculeobjets, which would set Label2 back to white before its
    // colour is read as the transparent one.
    Picture2.setVisible(false);
    couleurtransparente = int32_t(Label2.backColor());
    // An object larger than the picture either way is not taken, though the panel has closed.
    if (image.width() > largeurdib1() || image.height() > hauteurdib1())
        return;
    // The frame is hidden but keeps its coordinates, unlike with razcadre.
    cadre.visible = false;
    montrercadre();
    // The tool is chosen only once buffer 3 holds the object.
    if (!dib3.charger(image))
        return;
    outil = 15;
    Shape.setShape(0);
    Shape.move(0, 0, float(image.width()), float(image.height()));
    Shape.setVisible(true);
    outilarme = 1;
    xdepart = ydepart = 0;
    etatachange();
}

void Frmvoir::FlatBtn1_Click()
{
    forms::Screen::setMousePointer(0);
    outil = 0;
    outilarme = 0;
    Picture2.setVisible(false);
    etatachange();
}

// The chooser from a swatch's colour; an adopted colour goes into it.
static bool choisirnuance(Frmvoir& f, forms::PictureBox& nuancier, int32_t& couleur)
{
    f.fermerapercu();
    // The dialog gets a copy, so a cancelled choice changes neither the swatch nor couleur.
    int32_t c = int32_t(nuancier.backColor());
    if (!f.dialogues.couleur(c))
        return false;
    couleur = c;
    nuancier.setBackColor(gdi::Couleur(c));
    etatachange();
    return true;
}

void Frmvoir::Picselected_Click()
{
    choisirnuance(*this, Picselected, couleur1);
}

// couleur2 is also the background that nouvelleimage gives to a new sheet, the first one excepted.
void Frmvoir::Label1_Click()
{
    choisirnuance(*this, Label1, couleur2);
}

void Frmvoir::Label2_Click()
{
    // The chosen value is dropped on purpose: the swatch itself holds it, and Image1_DblClick
    // reads it from there when the object is taken.
    int32_t transparente = 0;
    choisirnuance(*this, Label2, transparente);
}

} // namespace Module1
