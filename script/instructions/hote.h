// What the instructions ask of the run-time window, in one host: the
// engine's hooks (yield, watch, message panel, bound element texts) that
// Vexo::HoteMoteur declares, the nine clocks, the element registry and the
// elements and surfaces that EXECUTE, DOWNLOAD, CLIPBOARD and CARDS reach,
// the end of an event run and the confirmation of acts the user must agree
// to. The window implements Hote once and installs itself with fixerhote();
// until then a host with harmless defaults answers (no element, clocks that
// never tick, every confirmation refused).
//
// The clocks' settings (interval, tag, running) are kept here so that CLOCK
// reads them back the same way whoever hosts the run; the host only drives
// a timer per clock and calls tichorloge(n) at each tick.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <string>

#include "script/interpreter/vexo.h"

namespace Vexo
{

// Acts the user must agree to first (SYSTEM's shutdown letters, emptying
// the trash).
enum class Demande { Eteindre, Redemarrer, Deconnecter, ViderCorbeille };

// The element kind of the registry (FrmVexo1's arrays) behind an ALIAS
// binding kind: 1..10 inside the sheet (combo box, label, input box,
// multi-line text, list box, multi-column list, check-list box, code
// editor, grid, command button), 11..20 their twins on the window. The
// multi-column lists (6 and 16) are fixed controls outside the registry:
// -1 for them and for any other value.
int genreregistrelie(int genrelie);

class Hote : public HoteMoteur
{
public:
    // ---- Clocks. Clock n (0..8): ticks every `intervalle` ms while
    // `marche`, stopped otherwise.
    virtual void reglerhorloge(int n, bool marche, int32_t intervalle)
    {
        (void)n, (void)marche, (void)intervalle;
    }
    // Called after an event run started by executerevenement() ended, with
    // `drapoccupe` still 1 (the host may clear it before its own steps):
    // the window closes after an error or END, lays its sheet out again,
    // or closes when its escape flag is set.
    virtual void finevenement() {}
    // Asks the user before an act (a shutdown, emptying the trash); false
    // refuses it. The default refuses.
    virtual bool confirmer(Demande d)
    {
        (void)d;
        return false;
    }

    // ---- Elements. Kinds are those of the element registry: 1 image
    // objects, 2 picture elements, 35 / 36 list boxes of the sheet / the
    // window, 47 / 48 input boxes, 49 / 50 multi-line texts, 51 / 52
    // rich-text boxes ... Surfaces are the drawing surfaces 0..24 and the
    // sheet 25. The default host has no element and no surface.
    // Highest member index loaded for the kind; 0 when none.
    virtual int dernierelement(int genre)
    {
        (void)genre;
        return 0;
    }
    // Makes element n (limited to 0..127) of the kind exist; answers n limited.
    virtual int assurerelement(int genre, int n)
    {
        (void)genre;
        return n < 0 ? 0 : (n > 127 ? 127 : n);
    }
    virtual std::string texteelement(int genre, int n)
    {
        (void)genre, (void)n;
        return {};
    }
    virtual void fixertexteelement(int genre, int n, const std::string& texte)
    {
        (void)genre, (void)n, (void)texte;
    }
    // A rich-text element loads the file as its document.
    virtual void chargerdocument(int genre, int n, const std::string& chemin)
    {
        (void)genre, (void)n, (void)chemin;
    }
    // Loads a picture file: genre 0 surface n (0..25), genre 2 picture element n.
    virtual bool chargerimage(int genre, int n, const std::string& chemin)
    {
        (void)genre, (void)n, (void)chemin;
        return false;
    }
    // The persistent drawing of a surface (its picture and what was drawn on it).
    virtual QImage dessinsurface(int n)
    {
        (void)n;
        return {};
    }
    // Replaces the picture of a surface and repaints it (a null image empties it).
    virtual void fixerimagesurface(int n, const QImage& image) { (void)n, (void)image; }
    // List boxes (kinds 35 / 36).
    virtual void viderliste(int genre, int n) { (void)genre, (void)n; }
    virtual void ajouterliste(int genre, int n, const std::string& ligne)
    {
        (void)genre, (void)n, (void)ligne;
    }
    // Repaints the window.
    virtual void rafraichir() {}
    // Image objects (kind 1): the picture (sized to it), the tag, the place.
    virtual void fixerimageobjet(int n, const QImage& image) { (void)n, (void)image; }
    virtual std::string etiquetteobjet(int n)
    {
        (void)n;
        return {};
    }
    virtual void fixeretiquetteobjet(int n, const std::string& t) { (void)n, (void)t; }
    virtual void positionobjet(int n, double& x, double& y)
    {
        (void)n;
        x = y = 0;
    }
    virtual void placerobjet(int n, double x, double y) { (void)n, (void)x, (void)y; }
    virtual void devantobjet(int n) { (void)n; }
    // Drawing on surface 0..24, the sheet 25 or the window 26: the fill style
    // becomes solid; a line in the target's pen width and style.
    virtual void remplissageplein(int cible) { (void)cible; }
    virtual void tracerligne(int cible, float x1, float y1, float x2, float y2, int32_t couleur)
    {
        (void)cible, (void)x1, (void)y1, (void)x2, (void)y2, (void)couleur;
    }
    // Shows the site browser on the address, modal; place and size in twips.
    virtual void ouvrirnavigateur(int gauche, int haut, int largeur, int hauteur, const std::string& adresse)
    {
        (void)gauche, (void)haut, (void)largeur, (void)hauteur, (void)adresse;
    }
};

// The host in use; never null.
Hote& hote();
// Installs a host for the instructions and the engine alike (nullptr puts
// the default host back).
void fixerhote(Hote* h);

// ---- The nine clocks.
struct Horloge {
    int32_t intervalle = 0;
    bool marche = false;
    std::string etiquette = "0:0"; // "script:block"
};
extern std::array<Horloge, 9> horloges;

// The window opens: every clock stopped, tag "0:0", interval 0.
void ouvrirhorloges();
// A run ends: every clock stops (tags and intervals stay).
void arreterhorloges();

// Splits a tag "script:block" at its first ":" (script 0 when there is no
// ":"); the numbers as read, not limited.
void lireetiquette(const std::string& etiquette, double& script, double& bloc);

// The one reading of an event tag, for the window, its clocks and the
// gadgets: the tag trimmed and split at its first ":", each half read by
// its leading number (a half without one reads 0) and rounded to the
// nearest integer, halves to even. The script half is 0 when there is no
// ":". False for a tag that is empty once trimmed.
bool lireetiquettearrondie(const std::string& etiquette, double& script, double& bloc);
// The same as the event runner takes it: each half as a signed 16-bit
// number, 0 when it does not fit (block 40000 reads 0).
bool lireetiquetteevt(const std::string& etiquette, int16_t& script, int16_t& bloc);

// ---- Event runs.
// 1 while a run of the window is in progress: element events and clock
// ticks are then refused and lost, not queued.
extern int16_t drapoccupe;

// The event runner, the only one: runs the program from `script` rounded
// down to tens (towards minus infinity: 19 gives 10, -5 gives -10) with
// V0 = bloc, unless a run is in progress, no program is loaded (`ptrinstr`
// 0: the window's clean-up has begun) or the script rounds to 0. The
// interpreter runs nothing for a script outside 10..640 or missing from the
// store. After the run it yields once, then hands over to the host's
// finevenement() with `drapoccupe` still 1, and clears the flag. Answers
// true when it ran. A block outside -32768..32767 reads 0, unless `large`
// lets the blocks 32768..65535 of the bars' and tabs' tags through as they are.
bool executerevenement(int32_t script, int32_t bloc, bool large = false);

// CLOCK's handler, and the road of K's decoded statements
// (vexo_horlogeappel.h).
void installerclock();

// The tick of clock n: fires its tag through executerevenement; nothing for
// a stopped clock, an empty tag or script 0.
void tichorloge(int n);

} // namespace Vexo
