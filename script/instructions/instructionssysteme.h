// The instructions that reach outside the run-time window: EXECUTE,
// DOWNLOAD, FTPFILES, SYSTEM, CLIPBOARD, TRANSMIT and CARDS, with what they
// ask of the window (HoteSysteme), the confinement of programs fetched from
// the web and the confirmation asked before acts the user must agree to.
//
// The engine's start-up installs them with installerinstructionssysteme().
#pragma once

#include <QImage>
#include <QLocale>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "script/interpreter/vexo.h"

namespace Vexo
{

// Installs the handlers and their reset steps; later calls do nothing.
void installerinstructionssysteme();

// ---- Handlers: exec<keyword> runs the instruction of that keyword.
void execexecute();
void execdownload();
void execftpfiles();
void execsystem();
void execclipboard();
void exectransmit();
void execcards();

// ---- Programs fetched from the web run confined: once the user confirmed
// the program in its choice box, the run-time window sets this flag for the
// run. EXECUTE, FTPFILES, SYSTEM's shutdown, trash and temporary-folder
// letters then answer failure, and files are written only inside the
// virtual drives' folders.
extern bool programmeconfine;
// True when the real (Windows-style) path lies inside a folder a confined
// program may write: the virtual drives' folders, the temporary and download
// folders and the program's own data folder. Always true when not confined.
bool cheminpermis(const std::string& reel);
// True when `chemin` is `dossier` or lies under it (no case, no "..").
bool dansdossier(const std::string& chemin, const std::string& dossier);

// ---- Acts the user must agree to first. The window layer installs the
// question; with none installed every such act is refused.
enum class Demande { Eteindre, Redemarrer, Deconnecter, ViderCorbeille };
extern std::function<bool(Demande)> confirmer;
bool demanderaccord(Demande d);

// ---- What these instructions ask of the run-time window. Element kinds are
// those of the element registry: 2 picture elements, 35 / 36 list boxes of
// the sheet / the window, 47 / 48 input boxes, 49 / 50 multi-line texts,
// 51 / 52 rich-text boxes. Surfaces are the drawing surfaces 0..24 and the
// sheet 25. The default host has no element and no surface.
class HoteSysteme
{
public:
    virtual ~HoteSysteme() = default;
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
HoteSysteme& hotesysteme();
void fixerhotesysteme(HoteSysteme* h); // nullptr puts the default host back

// ---- EXECUTE: the stop request of the console capture (0 or -1).
extern int16_t arretconsole;

// ---- DOWNLOAD: the computers of the last network listing.
extern std::array<std::string, 51> tabordinateurs;
extern int16_t nbordinateurs;

// ---- CARDS: the deck and the discard pile (slot 1 the top; slot 0 unused).
extern std::array<int16_t, 53> paquetcartes, defausse;
extern int16_t nbcartes, nbdefausse;
// The 71 x 96 picture of card 1..52 (suit x 13 + rank + 1) or of the back (53).
QImage imagecarte(int carte);

// ---- FTPFILES: the lists of the last listing.
extern std::vector<std::string> listeftpfichiers, listeftptailles, listeftpdossiers;
bool ftpconnecte();
void fermerftp();

} // namespace Vexo

namespace Module1
{
// The computer's name and address, found at the first need.
extern std::string nomhotelocal;
extern std::string adresseiplocale;
void adresselocale();
// The address of the program the site browser fetched from a page and runs;
// "" otherwise.
extern std::string adresseprogweb;
} // namespace Module1

namespace Vexo2
{
// The printers (entries 1..20; entry 0 empty), their count and the one in use.
extern std::array<std::string, 21> tabimprimantes;
extern int16_t nbimprimantes;
extern std::string imprimantecourante;
// Fills the printer table from the print system (CUPS' lpstat); done once
// when first needed.
void listerimprimantes();
// The Windows language number of a locale as four hexadecimal digits
// ("040C" for French (France)); the language's primary number when the
// country is not in the table, "0409" for an unknown language.
std::string identifiantlangue(const QLocale& locale);
// The number SYSTEM B draws from a volume serial number.
int32_t nombreserie(uint32_t serie);
// -1 when a printer has exactly that name (it becomes the one in use), else 0.
int16_t choisirimprimante(const std::string& nom);
} // namespace Vexo2
