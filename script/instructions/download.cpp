// DOWNLOAD: the shared internet session, fetches into texts, elements, files
// and pictures, the network probes (ping, host names, route tracing) and the
// site browser.
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "common/nompropre.h"
#include "common/telecharge.h"
#include "platform/fs/fichiers.h"
#include "platform/net/hotes.h"
#include "platform/net/ping.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/images_fichiers.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/outils.h"
#include "start/genres.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Vexo
{

// The names fill the first nbordinateurs slots; letter K resets both, and letter L reads one slot
// by its index.
std::array<std::string, 51> tabordinateurs;
int16_t nbordinateurs = 0;

namespace
{

// Reads the next operand as text. False means the statement has already failed and etatexec holds
// the error, so callers return at once without touching the network or an element.
bool lireadresse(std::string& adresse, bool rogner = true)
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return false;
    adresse = rogner ? cp1252::trim(valtexte) : valtexte;
    return true;
}

std::string travail(const std::string& nom)
{
    return Module1::dossiertelechargement + "\\" + nom;
}

void texte()
{
    std::string adresse;
    // The destination is checked before the fetch, so a statement that cannot store its result
    // fails without any network traffic.
    if (!lireadresse(adresse) || !outils::destinationtexte())
        return;
    // In mode 0 the body arrives in the shared buffer tampontelechargement. It is copied out and
    // the buffer emptied before the result is stored; a failed fetch gives an empty text.
    std::string t = Module1::telecharge(adresse, 0, "") == 1 ? Module1::tampontelechargement : std::string();
    Module1::tampontelechargement.clear();
    rendretexte(t);
}

// D and I: into the text of a rich-text (D) or multi-line text (I) element.
void element(int genresheet)
{
    lirenombres(3, 1);
    if (etatexec != 0)
        return;
    int genre = genresheet + static_cast<int>(borner(tabargs[0], 0, 1));
    // A number past the last element falls back to the last one: with a last element of 1, asking
    // for 5 writes to 1.
    int n = static_cast<int>(borner(tabargs[1], 0, hote().dernierelement(genre)));
    double mode = borner(tabargs[2], 0, 1);
    std::string adresse;
    if (!lireadresse(adresse))
        return;
    if (Module1::telecharge(adresse, 0, "") == 1) {
        std::string t = Module1::tampontelechargement;
        // Mode 0 puts the fetched text after the existing one, mode 1 replaces it. Neither happens
        // on a failed fetch, which leaves the element as it was.
        if (mode == 0)
            t = hote().texteelement(genre, n) + t;
        hote().fixertexteelement(genre, n, t);
    }
    Module1::tampontelechargement.clear();
}

void fichier()
{
    std::string adresse, chemin;
    if (!lireadresse(adresse) || !lireadresse(chemin))
        return;
    // The translation must come before the check, so that cheminpermis judges the very path that
    // will be written. A refused path skips the fetch and raises no error here.
    chemin = traduirechemin(0, chemin);
    if (cheminpermis(chemin))
        Module1::telecharge(adresse, 1, chemin);
    Module1::tampontelechargement.clear();
}

void document()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    int genre = genres::textbox + static_cast<int>(borner(tabargs[0], 0, 1));
    int n = static_cast<int>(borner(tabargs[1], 0, hote().dernierelement(genre)));
    std::string adresse;
    if (!lireadresse(adresse))
        return;
    // The host loads the document from a file, so the body goes through a work file of fixed name,
    // removed again below whether or not the fetch or the load took place.
    std::string f = travail("texte.rtf");
    if (Module1::telecharge(adresse, 1, f) == 1 && fichiers::estFichier(f))
        hote().chargerdocument(genre, n, f);
    if (fichiers::existe(f))
        fichiers::supprimerFichier(f);
    Module1::tampontelechargement.clear();
}

// G and H: the last three characters of the address name the work file's
// extension; only letters and digits are kept so that the file stays the
// plain name "image.<ext>" inside the download folder.
void image(bool element)
{
    // G reads its picture number here, held to 0..25, so 30 becomes 25. H passes 0 for now and
    // reads its element number below.
    double n = element ? 0 : outils::nombre(0, 25);
    if (etatexec != 0)
        return;
    if (element) {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        // The bounds keep the conversion to int within range for huge operands. The number used
        // from here on is the one the host returns, which may differ from the operand.
        n = hote().assurerelement(2, static_cast<int>(borner(std::trunc(valnum), -1e9, 1e9)));
    }
    std::string adresse;
    // The address is kept untrimmed, but one made of blanks only ends the statement quietly before
    // any fetch.
    if (!lireadresse(adresse, false) || cp1252::trim(adresse).empty())
        return;
    // An address ending in "photo.png" gives "image.png"; one ending in ".gz" gives ".gz", then
    // "gz" once the dot is dropped; ".jpeg" gives "peg".
    std::string ext = cp1252::lower(adresse.size() > 3 ? adresse.substr(adresse.size() - 3) : adresse);
    std::string propre;
    for (char c : ext)
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            propre += c;
    std::string f = travail("image." + propre);
    if (Module1::telecharge(adresse, 1, f) == 1 && fichiers::estFichier(f))
        hote().chargerimage(element ? 2 : 0, static_cast<int>(n), Vexo2::preparerimage(f));
    if (fichiers::existe(f))
        fichiers::supprimerFichier(f);
    Module1::tampontelechargement.clear();
}

void ordinateur()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    // With no computer known the upper bound is -1, so the index means nothing until the count has
    // been tested below. The destination is read in between, so that a bad one is reported even
    // for an empty table.
    double i = borner(std::trunc(valnum), 0, nbordinateurs - 1);
    if (!outils::destinationtexte())
        return;
    if (nbordinateurs < 1) {
        rendretexte("");
        return;
    }
    rendretexte(Module1::nompropre(cp1252::lower(tabordinateurs[static_cast<std::size_t>(i)])));
}

void pingue()
{
    std::string hote;
    if (!lireadresse(hote))
        return;
    // A blank name answers 0 without sending a probe.
    rendrenombre(hote.empty() ? 0 : ping::pingue(hote, 2000));
}

void nomhote()
{
    std::string adresse;
    if (!lireadresse(adresse) || !outils::destinationtexte())
        return;
    if (adresse.empty()) {
        rendretexte("");
        return;
    }
    hotes::Adresse a = hotes::resoudre(adresse);
    // Address 0 stands for a name that could not be resolved and gives an empty text.
    rendretexte(a == 0 ? std::string() : cp1252::trim(hotes::nomDe(a)));
}

// Pads with blanks on the right but never cuts: a longer text keeps its full length and pushes the
// rest of the row along.
std::string colonne(std::string t, std::size_t largeur)
{
    if (t.size() < largeur)
        t.append(largeur - t.size(), ' ');
    return t;
}

void traceroute()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    // Only a second operand of exactly 1 selects kind 35; every other value selects 36.
    int genre = tabargs[1] == 1 ? 35 : 36;
    int n = static_cast<int>(borner(tabargs[0], 0, hote().dernierelement(genre)));
    std::string machine;
    if (!lireadresse(machine))
        return;
    // Emptied before the name is tested, so a blank name leaves an empty list rather than the rows
    // of an earlier trace.
    hote().viderliste(genre, n);
    if (machine.empty())
        return;
    hotes::Adresse cible = hotes::resoudre(machine);
    ping::traceroute(cible, 50, 2500, [&](const ping::Saut& s) {
        std::string temps;
        // A row shows the target's address unless the probe expired on the way; then it shows the
        // machine that answered. That case falls through to share the time text of a normal reply.
        hotes::Adresse montre = cible;
        switch (s.echo.etat) {
        case ping::Etat::TtlExpire:
            montre = s.echo.repondant;
            [[fallthrough]];
        case ping::Etat::Reponse:
            temps = numtext::text(s.echo.ms) + " ms";
            break;
        case ping::Etat::DelaiDepasse:
            temps = Module1::texte(166);
            break;
        case ping::Etat::Erreur:
            temps = Module1::texte(168);
            break;
        default:
            temps = "0 ms";
            break;
        }
        // The padded columns take 4 + 8 + 16 characters, so the host name starts at offset 28
        // unless a column overflows.
        std::string ligne = colonne(numtext::text(s.numero), 4) + colonne(temps, 8) +
                            colonne(hotes::texte(montre), 16) + hotes::nomDe(montre);
        hote().ajouterliste(genre, n, ligne);
        // Yields after each hop, so the rest of the program gets a turn during a long trace.
        ceder(0);
        return true;
    });
}

void navigateur()
{
    lirenombres(4, 1);
    if (etatexec != 0)
        return;
    std::string adresse;
    if (!lireadresse(adresse))
        return;
    // Sizes are in pixels times 15, the unit the operands are compared in; the values here serve
    // when there is no screen.
    double le = 1920 * 15, he = 1080 * 15;
    if (QGuiApplication::primaryScreen()) {
        QSize s = QGuiApplication::primaryScreen()->size();
        le = s.width() * 15.0, he = s.height() * 15.0;
    }
    // The inner max keeps the upper bound from falling below the lower one on a small screen.
    double l = borner(tabargs[2], 4000, std::max(4000.0, le));
    double h = borner(tabargs[3], 1000, std::max(1000.0, he));
    // The position is limited after the size, so that the window fits on the screen: on a
    // 1920-pixel width (28800) a window 10000 wide can start at 18800 at most.
    double x = borner(tabargs[0], 0, std::max(0.0, le - l));
    double y = borner(tabargs[1], 0, std::max(0.0, he - h));
    // Any other scheme, https included, ends the statement without an error once its operands are
    // read; letter case does not matter.
    if (cp1252::lower(adresse.substr(0, 7)) != "http://")
        return;
    ceder(0);
    hote().ouvrirnavigateur(static_cast<int>(x), static_cast<int>(y), static_cast<int>(l),
                            static_cast<int>(h), adresse);
    ceder(0);
}

} // namespace

// Runs one statement: the letter chooses the routine, which reads its own operands in order. An
// unknown letter does nothing here.
void execdownload()
{
    switch (lirelettre()) {
    case 'A': {
        double etat = outils::nombre(0, 1);
        // A failed operand must not open or close the session.
        if (etatexec == 0)
            Module1::ouvreinternet(etat == 1 ? 1 : 0);
        break;
    }
    case 'B':
        rendrenombre(Module1::sessioninternet != 0 ? 1 : 0);
        break;
    case 'C':
        texte();
        break;
    case 'D':
        element(51);
        break;
    case 'E':
        fichier();
        break;
    case 'F':
        document();
        break;
    case 'G':
        image(false);
        break;
    case 'H':
        image(true);
        break;
    case 'I':
        element(49);
        break;
    case 'J': { // no answer is ever kept in a cache here: nothing to remove
        std::string a;
        // The address is still read, so that the operand is consumed and its errors are reported.
        lireadresse(a);
        break;
    }
    case 'K':
        // No listing of the local network's computers is to be had here.
        tabordinateurs.fill(std::string());
        nbordinateurs = 0;
        rendrenombre(0);
        break;
    case 'L':
        ordinateur();
        break;
    case 'M':
        pingue();
        break;
    case 'N':
        nomhote();
        break;
    case 'O':
        traceroute();
        break;
    case 'P':
        navigateur();
        break;
    default:
        break;
    }
}

} // namespace Vexo
