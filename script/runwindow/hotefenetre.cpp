/*
 * Turns the engine's kind and index numbers into controls of the window and acts on them. membre
 * looks in the registry's array for a kind, membrelie first translates a binding kind, and surface
 * picks a drawing target; most calls go through one of these or through f_.element. A lookup that
 * finds nothing gives null, and the caller then does nothing or answers false, empty or zero. The
 * host holds only a reference to the window, which must outlive it.
 */
#include "script/runwindow/hotefenetre.h"

#include "dialogs/frmopt1.h"
#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/fs/chemins.h"
#include "platform/ocx/richtextbox.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/liensbureau.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

#include <QImage>

namespace Vexo
{

void HoteFenetre::ceder(int ms)
{
    // Zero or less handles the waiting events once and returns; a positive ms waits for that time,
    // with no condition given to end it sooner.
    if (ms <= 0) {
        forms::doEvents();
        return;
    }
    forms::waitUntil({}, ms);
}

// Every 65,536 statements: a program that never yields still lets the
// window's input through (Escape sets the escape flag there).
void HoteFenetre::surveiller()
{
    forms::cederSiSaisie();
}

void HoteFenetre::afficherMessage(const std::string& texte)
{
    f_.montrermessage(texte);
}

forms::Control* HoteFenetre::membre(int genre, int n)
{
    forms::ControlArrayBase* t = f_.tableau(genre);
    return t ? t->membre(n) : nullptr;
}

// The element behind a binding kind: a member of the registry, or for the
// multi-column lists (6 and 16) one of LISTBOXLIST's fixed lists, which
// read and write as the list boxes do (kind 35).
forms::Control* HoteFenetre::membrelie(int genrelie, int index, int& genre)
{
    if (genrelie == 6 || genrelie == 16) {
        genre = genres::list;
        forms::ControlArrayBase* t = f_.fixe(genrelie == 6 ? "clList" : "fclList");
        return t ? t->membre(index) : nullptr;
    }
    // genre is written even when the result is null, so callers use it only together with a
    // control. A negative kind stops here, before any array is looked up.
    genre = genreregistrelie(genrelie);
    return genre < 0 ? nullptr : membre(genre, index);
}

// A bound element that is not loaded reads as the empty text and ignores
// writing.
bool HoteFenetre::lireelement(int genre, int index, std::string& texte)
{
    int g = 0;
    forms::Control* c = membrelie(genre, index, g);
    // texte keeps its old content on false, so the caller has to test the answer before using it.
    if (!c)
        return false;
    texte = Vexo::texteelement(g, *c);
    return true;
}

void HoteFenetre::ecrireelement(int genre, int index, const std::string& texte)
{
    int g = 0;
    if (forms::Control* c = membrelie(genre, index, g))
        Vexo::fixertexteelement(g, *c, texte);
}

void HoteFenetre::reglerhorloge(int n, bool marche, int32_t intervalle)
{
    if (n < 0 || n > 8)
        return;
    // The interval goes in before the clock is enabled, so a stopped clock starts on the new
    // value. With 0 or less it stays stopped even if marche is true.
    f_.Timer[n].setInterval(intervalle);
    f_.Timer[n].setEnabled(marche && intervalle > 0);
}

void HoteFenetre::finevenement()
{
    f_.finevenement();
}

bool demanderchoix(const std::string& oui, const std::string& non, forms::Form* proprietaire)
{
    // The box is a shared instance, so its mode and both captions are set again on each call,
    // before the modal show that holds this function until the box closes. Only then is result9
    // read: 7 stands for Bouton2, and other values count as a refusal.
    Module1::Frmopt1& choix = forms::instance<Module1::Frmopt1>();
    choix.typ = 0;
    choix.Bouton2.setCaption(oui);
    choix.bouton3.setCaption(non);
    choix.show(forms::Modal, proprietaire);
    return choix.result9 == 7;
}

// DOWNLOAD's browser: the site browser when the desk installed it.
void HoteFenetre::ouvrirnavigateur(int gauche, int haut, int largeur, int hauteur, const std::string& adresse)
{
    if (const auto& navigateur = liensbureau().navigateur)
        navigateur(f_, gauche, haut, largeur, hauteur, adresse);
}

bool HoteFenetre::confirmer(Demande d)
{
    switch (d) {
    case Demande::Eteindre:
        // The accents are single Latin-1 bytes. A hex escape swallows every hex digit after it,
        // which works here because t and m are not hex digits; a letter from a to f there would
        // need the literal split in two.
        return demanderchoix("\xC9teindre l'ordinateur", "Annuler", &f_);
    case Demande::Redemarrer:
        return demanderchoix("Red\xE9marrer l'ordinateur", "Annuler", &f_);
    case Demande::Deconnecter:
        return demanderchoix("Fermer la session", "Annuler", &f_);
    case Demande::ViderCorbeille:
        return demanderchoix("Vider la corbeille", "Annuler", &f_);
    }
    // Reached only by a value outside the cases above, which counts as a refusal.
    return false;
}

int HoteFenetre::dernierelement(int genre)
{
    return dernierelementgenre(genre);
}

int HoteFenetre::assurerelement(int genre, int n)
{
    // The qualifier is needed: the member hides the free function of the same name, and a bare
    // call would recurse without end.
    return Vexo::assurerelement(genre, n);
}

std::string HoteFenetre::texteelement(int genre, int n)
{
    forms::Control* c = membre(genre, n);
    return c ? Vexo::texteelement(genre, *c) : std::string();
}

void HoteFenetre::fixertexteelement(int genre, int n, const std::string& texte)
{
    if (forms::Control* c = membre(genre, n))
        Vexo::fixertexteelement(genre, *c, texte);
}

void HoteFenetre::chargerdocument(int genre, int n, const std::string& chemin)
{
    if (auto* r = f_.element<ocx::RichTextBox>(genre, n))
        r->loadFile(chemin);
}

namespace
{
QImage lireimage(const std::string& chemin)
{
    QImage image;
    image.load(chemins::versLocal(chemin));
    return image;
}
} // namespace

forms::DrawSurface* HoteFenetre::surface(int cible)
{
    // Targets 0 to 24 are the OPicture members, 25 is Feuille and 26 the window itself; -1 or 27
    // gives null.
    if (cible >= 0 && cible <= 24)
        return f_.OPicture.get(cible);
    if (cible == 25)
        return &f_.Feuille;
    if (cible == 26)
        return &f_;
    return nullptr;
}

bool HoteFenetre::chargerimage(int genre, int n, const std::string& chemin)
{
    // The file is read before the target is looked up, so an unreadable one leaves the present
    // picture in place.
    const QImage image = lireimage(chemin);
    if (image.isNull())
        return false;
    if (genre == 2) {
        auto* v = f_.element<forms::Image>(genres::vignette, n);
        if (!v)
            return false;
        v->setPicture(image);
        return true;
    }
    // Kinds other than 2 take n as a drawing target. The limit of 25 keeps pictures off the window
    // itself, which surface would return for 26; negative numbers pass the test but get null from
    // surface.
    forms::DrawSurface* s = n <= 25 ? surface(n) : nullptr;
    if (!s)
        return false;
    s->setPicture(image);
    return true;
}

QImage HoteFenetre::dessinsurface(int n)
{
    forms::DrawSurface* s = n <= 25 ? surface(n) : nullptr;
    return s ? s->image() : QImage();
}

void HoteFenetre::fixerimagesurface(int n, const QImage& image)
{
    if (forms::DrawSurface* s = n <= 25 ? surface(n) : nullptr)
        s->setPicture(image);
}

void HoteFenetre::viderliste(int genre, int n)
{
    if (auto* l = f_.element<forms::ListBox>(genre, n))
        l->clear();
}

void HoteFenetre::ajouterliste(int genre, int n, const std::string& ligne)
{
    if (auto* l = f_.element<forms::ListBox>(genre, n))
        l->addItem(ligne);
}

void HoteFenetre::rafraichir()
{
    f_.refresh();
}

void HoteFenetre::fixerimageobjet(int n, const QImage& image)
{
    if (auto* o = f_.element<forms::PictureBox>(genres::obimage, n)) {
        o->setAutoSize(true);
        o->setPicture(image);
    }
}

std::string HoteFenetre::etiquetteobjet(int n)
{
    forms::Control* c = membre(genres::obimage, n);
    return c ? c->tag() : std::string();
}

void HoteFenetre::fixeretiquetteobjet(int n, const std::string& t)
{
    if (forms::Control* c = membre(genres::obimage, n))
        c->setTag(t);
}

void HoteFenetre::positionobjet(int n, double& x, double& y)
{
    // Zeroed first, so an absent object reads as (0, 0), the same as one placed at the origin.
    x = y = 0;
    if (forms::Control* c = membre(genres::obimage, n)) {
        x = c->left();
        y = c->top();
    }
}

void HoteFenetre::placerobjet(int n, double x, double y)
{
    // The narrowing to float keeps 24 significant bits: 16777217 would arrive as 16777216.
    if (forms::Control* c = membre(genres::obimage, n))
        c->move(static_cast<float>(x), static_cast<float>(y));
}

void HoteFenetre::devantobjet(int n)
{
    if (forms::Control* c = membre(genres::obimage, n))
        c->zorder(0);
}

void HoteFenetre::remplissageplein(int cible)
{
    if (forms::DrawSurface* s = surface(cible))
        s->setFillStyle(0);
}

void HoteFenetre::tracerligne(int cible, float x1, float y1, float x2, float y2, int32_t couleur)
{
    // Unlike the picture calls, lines may also go to the window, target 26. The low byte of
    // couleur is red, so 0x0000FF draws pure red.
    if (forms::DrawSurface* s = surface(cible))
        s->line(x1, y1, x2, y2, static_cast<gdi::Couleur>(couleur));
}

} // namespace Vexo
