/*
 * Builds one window with two faces, chosen by tp: a splash with a running animation, or a page
 * with the user's name, the data folder and two buttons. The constructor wires the events,
 * concevoir lays out the controls and hides those the chosen face does not use, and
 * supprimercompte runs the deletion from the page. concevoir reads tp, so it must be set before
 * the window loads. tp1 carries the answer back: 0 from each layout on, 1 once a deletion has gone
 * through to its end.
 */
#include "dialogs/frmdemarre.h"

#include "common/dossiers.h"
#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmsuppressioncompte.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QDir>

namespace Module1
{

namespace
{
constexpr float largeur = 6600;
constexpr float hauteur = 3900;
constexpr int32_t fond = 0xFAFAFA;
constexpr int32_t accent = 0x8A5A1E; // deep blue (red in the low byte)
constexpr int32_t gris = 0x606060;
} // namespace

Frmdemarre::Frmdemarre() : Form("Frmdemarre")
{
    FlatBtn1.onClick = [this] { supprimercompte(); };
    FlatBtn2.onClick = [this] { unload(); };
    // The animation is built on Picture1 and Timer1, so it is stopped as the window that owns them
    // unloads.
    onUnload = [this](int&) { animation_.arreter(); };
    onActivate = [this] {
        // On the page the focus goes to the closing button, not to the one that deletes; the
        // splash hides both.
        if (tp != 1)
            FlatBtn2.setFocus();
    };
}

std::string Frmdemarre::cheminutilisateur(const std::string& chemin)
{
    const QString local = chemins::versLocal(chemin);
    const QString maison = QDir::homePath();
    // The added slash keeps sibling folders out: with /home/ana as home, /home/ana/tarvo becomes
    // ~/tarvo, while /home/anabel stays whole. The home folder alone, with nothing after it, is
    // not shortened either.
    if (maison.size() > 1 && local.startsWith(maison + "/"))
        return cp1252::fromUnicode("~" + local.mid(maison.size()));
    return cp1252::fromUnicode(local);
}

void Frmdemarre::concevoirBouton(controls::FlatBtn& b, float x, float y, float l, float h)
{
    b.move(x, y, l, h);
    boutondemarrage(b, gris);
}

void Frmdemarre::concevoir()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(gdi::Couleur(fond));
    setWidth(largeur);
    setHeight(hauteur);
    tp1 = 0;
    // The page closes with Escape; the splash waits for the start.
    clavierboutons(*this, {&FlatBtn1, &FlatBtn2}, [this] {
        if (tp != 1)
            unload();
    });

    Label1.move(0, 420, largeur, 900);
    Label1.setAlignment(2);
    Label1.setBackStyle(0);
    Label1.font().setName("Arial");
    Label1.font().setSize(36);
    Label1.font().setBold(true);
    Label1.setForeColor(gdi::Couleur(accent));
    Label1.setCaption("Tarvo");

    Label2.setAlignment(2);
    Label2.setBackStyle(0);
    Label2.font().setName("Arial");
    Label2.font().setSize(10);
    Label2.setForeColor(gdi::Couleur(gris));

    Label3.setAlignment(2);
    Label3.setBackStyle(0);
    Label3.setWordWrap(true);
    Label3.font().setName("Arial");
    Label3.font().setSize(9);
    Label3.setForeColor(gdi::Couleur(gris));

    const bool demarrage = tp == 1;
    Picture1.setVisible(demarrage);
    Label3.setVisible(!demarrage);
    FlatBtn1.setVisible(!demarrage);
    FlatBtn2.setVisible(!demarrage);
    if (demarrage) {
        Label2.move(0, 1380, largeur, 300);
        // The splash shows before the text table is read.
        Label2.setCaption(nompropre(texte(60).empty() ? textesfrancais()[60] : texte(60)));
        Picture1.move((largeur - 900) / 2, 2000, 900, 900);
        Picture1.setBorderStyle(0);
        animation_.setCouleurs(fond, accent);
        animation_.demarrer();
    } else {
        Label2.move(0, 1380, largeur, 300);
        Label2.setCaption(nompropre(texte(13)));
        Label3.move(300, 1800, largeur - 600, 700);
        Label3.setCaption(nompropre(nomutilisateur) + "\r\n" + cheminutilisateur(dossiertarvo));
        // The two buttons leave 600 free on both sides of the 6600 width: the first runs from 600
        // to 3400, then a gap of 200, and the second from 3600 to 6000.
        concevoirBouton(FlatBtn1, 600, 3000, 2800, 480);
        FlatBtn1.setCaption(nompropre(texte(762)));
        concevoirBouton(FlatBtn2, 3600, 3000, 2400, 480);
        FlatBtn2.setCaption(nompropre(texte(2)));
        animation_.arreter();
    }
    centrerfenetre(*this);
    arrondifenetre(*this, 30, 1, couleurbordure);
}

// The confirmation's words: what goes, where, and whether it can come back.
static std::string messagesuppression(const std::string& dossier, bool corbeille)
{
    const std::string quoi = "Tous les bureaux, programmes, images, sauvegardes et r\xE9glages de " +
                             nompropre(nomutilisateur) + " seront supprim\xE9s (dossier " + dossier + ").";
    if (corbeille)
        return quoi + " Le dossier ira dans la corbeille, d'o\xF9 il pourra \xEAtre restaur\xE9. "
                      "Tarvo se fermera ensuite.";
    // The literal is cut after \xE9 because a hexadecimal escape takes in each hex digit that
    // follows it, and the next letter, f, is one.
    return quoi + " La corbeille ne peut pas le recevoir : il sera effac\xE9 d\xE9"
                  "finitivement et ne pourra pas \xEAtre restaur\xE9. Tarvo se fermera ensuite.";
}

void Frmdemarre::supprimercompte()
{
    if (!isLoaded() || dossiertarvo.empty())
        return;
    const std::string dossier = cheminutilisateur(dossiertarvo);
    // Asked before the question is shown, because this one answer picks both the wording the user
    // agrees to and the action taken below.
    const bool corbeille = corbeille::peutRecevoir(dossiertarvo);
    Frmsuppressioncompte& question = forms::instance<Frmsuppressioncompte>();
    question.message = messagesuppression(dossier, corbeille);
    question.show(forms::Modal, this);
    if (!question.confirme)
        return;
    if (corbeille) {
        // A refused move ends here with tp1 still 0 and the window open. It does not fall back to
        // erasing, which the user was not asked about.
        if (!corbeille::deplacer(dossiertarvo)) {
            affichemessage("La corbeille n'a pas pu recevoir le dossier " + dossier +
                               " : rien n'a \xE9t\xE9 supprim\xE9",
                           this);
            return;
        }
    } else if (supprimearbre(dossiertarvo); fichiers::existe(dossiertarvo)) {
        // What is still on the disk decides, not a result from supprimearbre. Some data may
        // already be gone, so the code goes on to tp1 = 1 and closes, unlike after a refused move.
        // The octal \351 is the same byte as \xE9 but ends after three digits, which keeps the
        // following e a letter.
        affichemessage("Une partie du dossier " + dossier + " n'a pas pu \xEAtre effac\351e", this);
    }
    tp1 = 1;
    unload();
}

} // namespace Module1
