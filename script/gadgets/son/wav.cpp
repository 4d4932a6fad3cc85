// WAV: the sample editor. A..F buffers, files and samples; G, H graphs;
// I..N selections and graphs; O, P playback; Q, R joins and copies; S..U
// the clip buffer; V the RIFF test. Every failure shows in the results
// only: no letter sets a run-time error of its own.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/media/sndctrl.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/son/son.h"
#include "script/gadgets/son/tamponsson.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

// Serves the WAV statement: execwav reads one letter and calls one function, which takes its
// numbers from tabargs and limits buffer and graph numbers with borner so that they stay valid
// indexes. A sound is a run of 16-bit elements, left and right samples alternating, held in
// tamponsson. The graph functions keep their state in the controls: the tag of Candroite holds the
// number of the buffer shown, the tag of JScan the elements per view, and Selcan marks the
// selection. placergraphe resets this state, montrergraphe fills it in, and the selection and
// playback letters work from it.
TamponSon& tampon(double b)
{
    return tamponsson[static_cast<std::size_t>(b)];
}
// Cuts the fraction, then the odd unit, so that a start or a length falls on a whole left and
// right pair: 7.9 becomes 7, then 6. An odd start would swap the two channels.
int32_t pair(double v)
{
    return static_cast<int32_t>(v) / 2 * 2;
}
// The ending must be four characters long, and case counts: callers pass a path that chemintraduit
// has put in lower case.
bool finit(const std::string& t, const char* fin)
{
    return t.size() >= 4 && t.compare(t.size() - 4, 4, fin) == 0;
}
std::string chemintraduit(const std::string& t)
{
    return traduirechemin(0, cp1252::lower(cp1252::trim(t)));
}
std::string travailson()
{
    // The name is the same for each playback, so jouer has to close and delete the previous file
    // before it writes the next.
    return Module1::dossiertemporaire + "\\-son-.wav";
}
// The program's work folder, or the system's when it has none.
QString dossiertravail()
{
    const QString d = chemins::versLocal(Module1::dossiertemporaire);
    return !d.isEmpty() && QFileInfo(d).isDir() ? d : QDir::tempPath();
}

// ---- A .. F: buffers, files, samples.

void effacer()
{
    if (!gadgets::nombres(1))
        return;
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity of a long sound.
    TamponSon().swap(tampon(borner(tabargs[0], 0, 3)));
}

// The path and its ending are tested before the buffer is emptied, so a wrong name keeps the old
// sound. A file that then fails to decode does not: the old sound is gone by that time.
double charger(int b, const std::string& chemin)
{
    if (!fichiers::estFichier(chemin) || (!finit(chemin, ".wav") && !finit(chemin, ".mp3")))
        return 0;
    TamponSon().swap(tampon(b));
    forms::doEvents();
    if (finit(chemin, ".mp3"))
        return gadgets::oui(decodemp3(chemin, b));
    return gadgets::oui(lirewav(chemin, tampon(b)));
}

// Saves as base.wav, or as base.mp3 through a work file of its own (never a
// name the user may hold beside the target): 0 when a file could not be
// written, no work file left behind.
double enregistrer(int mode, int b, const std::string& chemin)
{
    // Either ending is taken off whatever the mode, so mode 2 with chanson.wav writes chanson.mp3
    // and a name without an ending works too.
    std::string base = chemin;
    if (finit(base, ".wav") || finit(base, ".mp3"))
        base = cp1252::trim(base.substr(0, base.size() - 4));
    const TamponSon& t = tampon(b);
    const int32_t n = hautson(t);
    // An empty buffer answers 0 before anything is opened, which leaves an existing target as it
    // was.
    if (n == 0)
        return 0;
    const std::span<const int16_t> echantillons{t.data(), std::size_t(n)};
    if (mode == 1) {
        const bool fait = ecrirewav(base + ".wav", echantillons);
        forms::doEvents();
        return gadgets::oui(fait);
    }
    // Qt replaces the XXXXXX with a unique part and deletes the file when this object goes out of
    // scope, so each return below cleans up.
    QTemporaryFile travail(dossiertravail() + "/-mp3-XXXXXX.wav");
    if (!travail.open())
        return 0;
    // Closed here so that ecrirewav can open the file by its name; the file itself stays until the
    // object is destroyed.
    travail.close();
    const std::string wav = chemins::versWindows(travail.fileName());
    if (!ecrirewav(wav, echantillons))
        return 0;
    forms::doEvents();
    const bool fait = encodemp3(wav, base + ".mp3");
    forms::doEvents();
    return gadgets::oui(fait);
}

// Mode 0 loads, 1 saves as WAV and 2 saves as MP3. The numbers are read before the text, in the
// order the statement gives them.
void fichier()
{
    if (!gadgets::nombres(2))
        return;
    const int mode = static_cast<int>(borner(tabargs[0], 0, 2));
    const int b = static_cast<int>(borner(tabargs[1], 0, 3));
    std::string t;
    if (!gadgets::texte(t))
        return;
    const std::string chemin = chemintraduit(t);
    // The check is made on the translated path, the same string that is then opened or written.
    if (!cheminpermis(chemin)) {
        gadgets::rendre(0);
        return;
    }
    gadgets::rendre(mode == 0 ? charger(b, chemin) : enregistrer(mode, b, chemin));
}

void lireechantillon()
{
    if (!gadgets::nombres(2))
        return;
    const TamponSon& t = tampon(borner(tabargs[0], 0, 3));
    // The sign is dropped, so -264600 reads the same element as 264600.
    const double i = std::abs(tabargs[1]);
    const int32_t n = hautson(t);
    // Index n itself is accepted, and anything above it answers 0, as does an empty buffer.
    gadgets::rendre(n != 0 && i <= n ? t[std::size_t(i)] : 0);
}

void ecrireechantillon()
{
    if (!gadgets::nombres(3))
        return;
    TamponSon& t = tampon(borner(tabargs[0], 0, 3));
    const double i = std::abs(tabargs[1]);
    const int32_t n = hautson(t);
    if (n == 0 || i > n) {
        gadgets::rendre(0);
        return;
    }
    // Values are limited to 32760 either way before the cast, so 40000 is stored as 32760 and
    // cannot wrap round in 16 bits.
    t[std::size_t(i)] = static_cast<int16_t>(borner(tabargs[2], -32760, 32760));
    gadgets::rendre(1);
}

void normaliserlettre()
{
    if (!gadgets::nombres(1))
        return;
    gadgets::rendre(gadgets::oui(normaliser(tampon(borner(tabargs[0], 0, 3)))));
}

void fonducoupe()
{
    if (!gadgets::nombres(4))
        return;
    TamponSon& t = tampon(borner(tabargs[0], 0, 3));
    const int mode = static_cast<int>(borner(tabargs[1], 0, 2));
    const int32_t n = hautson(t);
    // The limits below need at least two elements, one for each channel.
    if (n <= 1) {
        gadgets::rendre(0);
        return;
    }
    // The length is limited first, and the start then to what the length leaves. With n = 1000, a
    // start of 990 and a length of 50, the start moves back to 950 and the range ends at 1000.
    const double l0 = borner(tabargs[3], 2, n);
    const int32_t s = pair(borner(tabargs[2], 0, n - l0));
    const int32_t l = pair(l0);
    // Mode 2 removes the range; modes 0 and 1 go on to fondu, which takes the mode as the kind of
    // fade.
    if (mode == 2)
        couper(t, s, l);
    else
        fondu(t, mode, s, l);
    gadgets::rendre(1);
}

// ---- G .. N: graphs and selections.

bool montre(FrmVexo1& f, int n)
{
    // An empty tag means that no buffer is shown. The tag is text, so buffer 0 gives "0" and still
    // counts as shown.
    return !f.son.Candroite[n].tag().empty();
}

// Turns the pixels of the selection into elements, using the scroll position and the scale left by
// the last drawing. Graph n owns the entries 2n and 2n + 1 of Selcan, and the first is enough
// since both channels share one selection.
SelectionSon selection(GraphesSon& g, int n)
{
    return selectionelements(g.Selcan[2 * n].left(), g.Selcan[2 * n].width(), g.JScan[n].value(),
                             echellegraphes[std::size_t(n)]);
}

void effacerimages(GraphesSon& g, int n)
{
    for (forms::PictureBox* p : {&g.Candroite[n], &g.Cangauche[n]}) {
        p->setPicture(QImage());
        p->cls();
    }
}

void cacherselection(GraphesSon& g, int n)
{
    g.Selcan[2 * n].setVisible(false);
    g.Selcan[2 * n + 1].setVisible(false);
}

void placergraphe()
{
    FrmVexo1* f = gadgets::nombresfenetre(7);
    if (!f)
        return;
    GraphesSon& g = f->son;
    const int n = static_cast<int>(borner(tabargs[0], 0, 3));
    const double w = tabargs[3], h = tabargs[4];
    forms::PictureBox& s = g.Strgraphe[n];
    s.move(static_cast<float>(tabargs[1] + (n >= 2 ? decalagepage : 0)), static_cast<float>(tabargs[2]),
           static_cast<float>(w), static_cast<float>(h));
    gdi::Couleur fond = 0, trace = 0;
    gadgets::couleur(tabargs[5], fond);
    gadgets::couleur(tabargs[6], trace);
    s.setBackColor(fond);
    s.setForeColor(trace);
    g.JScan[n].setWidth(static_cast<float>(w + 16));
    g.JScan[n].setTop(static_cast<float>(h - 24));
    // A height of 123 gives each channel trunc((123 - 23) / 2) = 50, the rest being left for the
    // scroll bar. The lower picture starts where the upper one ends.
    const float hc = static_cast<float>(std::trunc((h - 23) / 2));
    g.Candroite[n].move(0, 0, static_cast<float>(w), hc);
    g.Cangauche[n].move(0, hc, static_cast<float>(w), hc);
    for (forms::PictureBox* p : {&g.Candroite[n], &g.Cangauche[n]}) {
        p->setBackColor(fond);
        p->setForeColor(trace);
    }
    for (int k : {2 * n, 2 * n + 1}) {
        g.Selcan[k].setHeight(hc);
        g.WLine1[k].setY2(hc);
    }
    s.zorder(0);
    s.setVisible(true);
    g.JScan[n].setValue(0);
    g.JScan[n].setMax(0);
    g.JScan[n].setTag("0");
    g.JScan[n].setVisible(false);
    // With this tag empty, montre answers false, so selections and playback are refused until
    // montrergraphe names a buffer.
    g.Candroite[n].setTag("");
    g.Cangauche[n].setTag("0");
    echellegraphes[std::size_t(n)] = 0;
}

void montrergraphe()
{
    FrmVexo1* f = gadgets::nombresfenetre(3);
    if (!f)
        return;
    GraphesSon& g = f->son;
    const int n = static_cast<int>(borner(tabargs[0], 0, 3));
    const int b = static_cast<int>(borner(tabargs[1], 0, 3));
    const int z = static_cast<int>(borner(tabargs[2], 0, 100));
    const int32_t haut = hautson(tampon(b));
    // The old trace, scale and selection go first, because they belong to the former view and
    // would give wrong positions on the new one.
    effacerimages(g, n);
    echellegraphes[std::size_t(n)] = 0;
    cacherselection(g, n);
    g.JScan[n].setValue(0);
    // Zoom 0 fits the whole sound in one view, so the scroll bar is hidden.
    if (z == 0) {
        g.JScan[n].setMax(1);
        g.JScan[n].setVisible(false);
        g.JScan[n].setTag(numtext::text(haut));
        g.Candroite[n].setTag(numtext::text(b));
        // The tag has to be set before the drawing call, which is given no buffer number and reads
        // it from here.
        dessinercanauxgraphe(0, haut, n);
        return;
    }
    // Zoom z divides the sound into z + 1 views: 1000 elements at zoom 1 give 500 per view. 10
    // elements at zoom 9 give 1, which pair makes 0, and nothing is drawn.
    const int32_t s = pair(haut / (z + 1));
    if (s <= 1) {
        g.JScan[n].setMax(0);
        return;
    }
    // The bar moves in pixels of the trace. With a width of 500 and zoom 1 it runs to 500; at one
    // element per pixel that is element 500, where the last view of 1000 elements starts.
    g.JScan[n].setMax(static_cast<int>(std::nearbyint(z * g.Candroite[n].width())));
    g.JScan[n].setTag(numtext::text(s));
    g.Candroite[n].setTag(numtext::text(b));
    g.Cangauche[n].setTag(numtext::text(z));
    g.JScan[n].setVisible(true);
    dessinercanauxgraphe(0, s, n);
}

void lireselection()
{
    if (!gadgets::nombres(1))
        return;
    FrmVexo1* f = fenetrechargee();
    const int n = static_cast<int>(borner(tabargs[0], 0, 3));
    // The window is tested first, since montre and Selcan need it. The third result tells a
    // missing selection (0) from a real one that starts at 0.
    if (!f || !montre(*f, n) || !f->son.Selcan[2 * n].visible()) {
        gadgets::rendre({0, 0, 0});
        return;
    }
    const SelectionSon s = selection(f->son, n);
    gadgets::rendre({double(s.debut), double(s.longueur), 1});
}

void testerselection()
{
    if (!gadgets::nombres(1))
        return;
    FrmVexo1* f = fenetrechargee();
    const int n = static_cast<int>(borner(tabargs[0], 0, 3));
    gadgets::rendre(gadgets::oui(f && montre(*f, n) && f->son.Selcan[2 * n].visible()));
}

void viderGraphe()
{
    FrmVexo1* f = gadgets::nombresfenetre(1);
    if (!f)
        return;
    GraphesSon& g = f->son;
    const int n = static_cast<int>(borner(tabargs[0], 0, 3));
    cacherselection(g, n);
    g.Candroite[n].setTag("");
    g.Cangauche[n].setTag("");
    effacerimages(g, n);
    g.JScan[n].setValue(0);
    g.JScan[n].setMax(0);
}

void montrercacher()
{
    FrmVexo1* f = gadgets::nombresfenetre(3);
    if (!f)
        return;
    GraphesSon& g = f->son;
    const int n = static_cast<int>(borner(tabargs[0], 0, 3));
    const bool montrer = borner(tabargs[2], 0, 1) == 1;
    // The second argument picks the target: 0 for the whole graph, 1 for its selection.
    if (borner(tabargs[1], 0, 1) == 0) {
        g.Strgraphe[n].setVisible(montrer);
        return;
    }
    // A selection is shown only on a graph that has a buffer, as its pixels have no meaning
    // without a scale.
    const bool voir = montrer && montre(*f, n);
    g.Selcan[2 * n].setVisible(voir);
    g.Selcan[2 * n + 1].setVisible(voir);
}

void activer()
{
    FrmVexo1* f = gadgets::nombresfenetre(2);
    if (f)
        f->son.Strgraphe[static_cast<int>(borner(tabargs[0], 0, 3))].setEnabled(borner(tabargs[1], 0, 1) ==
                                                                                1);
}

void ordre()
{
    FrmVexo1* f = gadgets::nombresfenetre(2);
    if (f)
        f->son.Strgraphe[static_cast<int>(borner(tabargs[0], 0, 3))].zorder(
            static_cast<int>(borner(tabargs[1], 0, 1)));
}

// ---- O, P: playback.

void jouer()
{
    FrmVexo1* f = gadgets::nombresfenetre(2);
    if (!f)
        return;
    GraphesSon& g = f->son;
    const int n = static_cast<int>(borner(tabargs[0], 0, 3));
    const int m = static_cast<int>(borner(tabargs[1], 0, 2));
    // The player lets its file go before the file is written again.
    if (SndCtrl::testerlecture() == -1) {
        g.Timer1.setEnabled(false);
        SndCtrl::arreterson();
        g.WLine1[2 * n].setVisible(false);
        g.WLine1[2 * n + 1].setVisible(false);
    }
    SndCtrl::fermerson();
    const std::string travail = travailson();
    if (fichiers::estFichier(travail)) {
        fichiers::supprimerFichier(travail);
        forms::doEvents();
    }
    // Mode 0 ends here, having only stopped the sound. Mode 1 needs a visible selection, and mode
    // 2 plays the whole buffer.
    if (m == 0 || !montre(*f, n) || (m == 1 && !g.Selcan[2 * n].visible()))
        return;
    const TamponSon& t = tampon(borner(numtext::val(g.Candroite[n].tag()), 0, 3));
    const int32_t haut = hautson(t);
    if (haut == 0)
        return;
    int32_t s = 0, l = haut;
    if (m == 1) {
        const SelectionSon e = selection(g, n);
        s = e.debut;
        l = e.longueur;
    }
    TamponSon& w = tamponsson[tampontravail];
    // The copy starts as zeros, so a part of the selection beyond the end of the sound plays as
    // silence.
    w.assign(std::size_t(l) + 1, 0);
    // Counts the elements that really exist: a selection of 200 from 900 in a sound of 1000 copies
    // 100 and leaves 100 at zero.
    const int32_t presents = std::clamp(haut - s, 0, l);
    std::copy_n(t.begin() + s, presents, w.begin());
    ecrirewav(travail, {w.data(), std::size_t(l)});
    forms::doEvents();
    // The samples are on disk now, so the work buffer is released before playback starts.
    TamponSon().swap(w);
    forms::doEvents();
    graphelecture = static_cast<int16_t>(n);
    // The cursor lines start at the left edge for the whole sound, or at the left of the
    // selection.
    const float x = m == 2 ? 0.0f : g.Selcan[2 * n].left();
    for (int k : {2 * n, 2 * n + 1}) {
        g.WLine1[k].setX1(x);
        g.WLine1[k].setX2(x);
        g.WLine1[k].setVisible(true);
    }
    // Two bytes per element over four bytes per stereo frame: 264600 elements make 132300 frames.
    longueurlecture = 2 * l / 4;
    drapcurseur = 0;
    SndCtrl::ouvrirson(travail);
    g.Timer1.setEnabled(true);
    SndCtrl::positionnerson(0);
    SndCtrl::jouerson();
}

void position()
{
    // With nothing under way, both results are 0 and the player is not asked for a length or a
    // position.
    if (SndCtrl::testerlecture() == 0) {
        gadgets::rendre({0, 0});
        return;
    }
    gadgets::rendre({double(SndCtrl::longueurson()), double(SndCtrl::lireposition())});
}

// ---- Q .. V: joins, copies, the clip buffer, the RIFF test.

void joindrelettre()
{
    if (!gadgets::nombres(3))
        return;
    TamponSon& d = tampon(borner(tabargs[0], 0, 3));
    // The source may be number 4 as well, while the target stays within 0 to 3.
    const TamponSon& s = tampon(borner(tabargs[1], 0, 4));
    gadgets::rendre(gadgets::oui(joindre(d, s, static_cast<int32_t>(borner(tabargs[2], 0, 10)))));
}

void copierlettre()
{
    if (!gadgets::nombres(2))
        return;
    // The source comes first here, whereas joindrelettre takes its target first.
    gadgets::rendre(
        gadgets::oui(copiertampon(tampon(borner(tabargs[0], 0, 3)), tampon(borner(tabargs[1], 0, 3)))));
}

void extraire()
{
    if (!gadgets::nombres(3))
        return;
    TamponSon& presse = tamponsson[tamponpresse];
    // The clip is emptied before the source is looked at, so a failed extraction leaves an empty
    // clip and not the former one.
    TamponSon().swap(presse);
    const TamponSon& t = tampon(borner(tabargs[0], 0, 3));
    const int32_t n = hautson(t);
    if (n <= 1) {
        gadgets::rendre(0);
        return;
    }
    // Limits follow the same order as in fonducoupe. A start of 5 and a length of 7 become 4 and
    // 6, and a length of 1 is raised to 2.
    const double l0 = borner(tabargs[2], 2, n);
    const int32_t p = pair(borner(tabargs[1], 0, n - l0));
    const int32_t l = pair(l0);
    dimensionner(presse, l);
    std::copy_n(t.begin() + p, l, presse.begin());
    gadgets::rendre(1);
}

void echanger()
{
    if (!gadgets::nombres(2))
        return;
    TamponSon& t = tampon(borner(tabargs[0], 0, 3));
    TamponSon& presse = tamponsson[tamponpresse];
    // 1 copies the clip into the buffer; 0 copies the buffer into the clip, which is emptied
    // first.
    if (borner(tabargs[1], 0, 1) == 1) {
        gadgets::rendre(gadgets::oui(copiertampon(presse, t)));
        return;
    }
    TamponSon().swap(presse);
    gadgets::rendre(gadgets::oui(copiertampon(t, presse)));
}

void longueurpresse()
{
    if (!gadgets::nombres(1))
        return;
    if (borner(tabargs[0], 0, 1) == 1) {
        gadgets::rendre(hautson(tamponsson[tamponpresse]));
        return;
    }
    // Argument 0 empties the clip, so the answer is its new length.
    TamponSon().swap(tamponsson[tamponpresse]);
    gadgets::rendre(0);
}

void testerriff()
{
    std::string t;
    if (!gadgets::texte(t))
        return;
    t = cp1252::trim(t);
    std::string contenu;
    // The tests stop at the first that fails, so a file is read only once its path is permitted
    // and it exists. The length test keeps a file under four bytes from matching, and letter case
    // is ignored.
    const bool riff = !t.empty() && cheminpermis(t) && fichiers::estFichier(t) &&
                      fichiers::lire(t, contenu) && contenu.size() >= 4 &&
                      cp1252::upper(contenu.substr(0, 4)) == "RIFF";
    gadgets::rendre(gadgets::oui(riff));
}

} // namespace

// Handles one letter per call; an unknown letter does nothing and gives no result.
void execwav()
{
    switch (lirelettre()) {
    case 'A':
        return effacer();
    case 'B':
        return fichier();
    case 'C':
        return lireechantillon();
    case 'D':
        return ecrireechantillon();
    case 'E':
        return normaliserlettre();
    case 'F':
        return fonducoupe();
    case 'G':
        return placergraphe();
    case 'H':
        return montrergraphe();
    case 'I':
        return lireselection();
    case 'J':
        return testerselection();
    case 'K':
        return viderGraphe();
    case 'L':
        return montrercacher();
    case 'M':
        return activer();
    case 'N':
        return ordre();
    case 'O':
        return jouer();
    case 'P':
        return position();
    case 'Q':
        return joindrelettre();
    case 'R':
        return copierlettre();
    case 'S':
        return extraire();
    case 'T':
        return echanger();
    case 'U':
        return longueurpresse();
    case 'V':
        return testerriff();
    default:
        return;
    }
}

} // namespace Vexo
