// The text-table editor: its controls, its load, its layout, its commands
// and its unload.
#include "settings/frmconf2.h"

#include "desk/etatoutils.h"
#include "desk/frmvexo.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "settings/languefichier.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"

#include <QAbstractItemView>
#include <QCursor>

#include <cmath>
#include <cstdio>

namespace Module1
{

namespace
{

constexpr float largeurconf2 = 16245;
constexpr gdi::Couleur fondconf2 = 0xEEEEEE;
constexpr gdi::Couleur couleurlignes = 0xB0B0B0;
// The captions of the three buttons: save, reload, find.
constexpr int textesboutons[3] = {40, 153, 364};

std::string numero(int n)
{
    char tampon[8];
    std::snprintf(tampon, sizeof tampon, "%03d", n);
    return tampon;
}

} // namespace

FrmConf2::FrmConf2() : FenetreOutil("FrmConf2", 7)
{
    command.on(&controls::FlatBtn::onClick, [this](int i) { command_Click(i); });
    // The grid raises no Click: a left release over its cells (not over its
    // scroll bars) stands for it.
    Listbur3.onMouseUp = [this](int bouton, int, float, float) {
        if (bouton == 1 && surcellules())
            Listbur3_Click();
    };
    onUnload = [this](int&) { dechargement(); };

    dialogues.demande = [this](const std::string& legende, const std::string& depart) {
        return demandetexte(legende, depart, "", 0, this) == 1;
    };
    dialogues.texte = [this](int n) { affichetexte(n, this); };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
}

bool FrmConf2::surcellules()
{
    auto* vue = qobject_cast<QAbstractItemView*>(Listbur3.widgetQt());
    if (!vue)
        return false;
    const QPoint p = vue->mapFromGlobal(QCursor::pos());
    const QRect cellules = vue->viewport()->geometry();
    return p.x() >= 0 && p.x() < cellules.right() && p.y() >= cellules.top() && p.y() < cellules.bottom();
}

std::string FrmConf2::cheminlangue()
{
    return dossierdonnees + "\\conf\\lang.dat";
}

// The load, in its order; the lock goes last.
void FrmConf2::concevoir()
{
    // The page has no close: Escape closes it as a press on the desk does.
    echapferme([] { fermerparlebureau(); });
    placercontroles();
    tabulationsoff(*this);
    placerfenetre();
    forms::doEvents();
    disposer();
    Picture2.setVisible(true);
    resultat = 0;
    legendes();
    Label1.setCaption(cp1252::upper(languesysteme));
    remplirgrille();
    forms::doEvents();
    arrondifenetre(*this, 1, 1, couleurbordure);
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    verrououtil = 0;
}

void FrmConf2::placercontroles()
{
    cadrefenetre(*this, "Traduction", fondconf2);
    setWidth(largeurconf2);

    Picture2.setBorderStyle(0);
    Picture2.setBackColor(fondconf2);
    Picture2.setVisible(false);

    for (int i = 0; i < 3; ++i)
        boutonplat(command[i]);
    command[2].move(440, 180, 1365, 330);
    command[0].move(0, 0, 1785, 330);
    command[1].move(0, 0, 1785, 330);
    lignepointillee(Line3, 1920, 200, 1920, 500);

    Text1.move(2040, 240, 2000, 330);
    Text1.setBorderStyle(0);
    Text1.setBackColor(fondconf2);
    Text1.font().setName("Arial");
    Text1.font().setSize(9);
    Text1.font().setBold(true);
    Text1.setText("Texte");

    Picture3.setBorderStyle(0);
    Picture3.setBackColor(fondconf2);
    Picture3.move(4100, 220, 2000, 375);
    Label1.move(0, 0, 2000, 375);
    Label1.setAlignment(1);
    Label1.setBackStyle(0);
    Label1.font().setName("Arial");
    Label1.font().setSize(14.25);
    Label1.font().setBold(true);

    lignepointillee(Line9, 0, 0, 1000, 0);
    lignepointillee(Line4, 0, 675, 1000, 675);

    Listbur3.move(0, 780, 1000, 1000);
    Listbur3.setBorderStyle(0);
    Listbur3.font().setName("Arial");
    Listbur3.font().setSize(8.25);
    Listbur3.setBackColor(fondconf2);
    Listbur3.setForeColor(0);
    Listbur3.setBackColorFixed(fondconf2);
    Listbur3.setForeColorFixed(0);
    Listbur3.setBackColorSel(fondconf2);
    Listbur3.setForeColorSel(0);
    Listbur3.setBackColorBkg(fondconf2);
    Listbur3.setGridColor(couleurlignes);
    Listbur3.setGridColorFixed(couleurlignes);
}

// Centred over the main window, below its top strip, as tall as it allows.
void FrmConf2::placerfenetre()
{
    FrmVexo& principal = forms::instance<FrmVexo>();
    if (!principal.isLoaded())
        return;
    const float haut = modeaffichage != 0 ? 1560 : 1080;
    const long ecart = std::lround(principal.width() - largeurconf2);
    move(principal.left() + float(ecart / 2), haut, largeurconf2, principal.height() - haut - 1240);
}

void FrmConf2::disposer()
{
    const float w = std::round(scaleWidth()), h = std::round(scaleHeight());
    Picture2.move(360, 340, w - 720, h - 680);
    const float p = std::round(Picture2.scaleWidth()), q = std::round(Picture2.scaleHeight());
    const float t = std::trunc((p - Text1.left() - 60) / 2);
    Picture3.setLeft(t + Text1.left() + 60);
    Text1.setWidth(t);
    Picture3.setWidth(t);
    Label1.setWidth(t);
    Line4.setX2(p);
    Line9.setX2(Line4.x2());
    Listbur3.setWidth(p - 20);
    command[0].move(0, q - 340);
    command[1].move(p - command[1].width(), q - 340);
    Listbur3.setHeight(command[0].top() - Listbur3.top() - 160);
}

// The buttons' captions: the raw entries, so that an edit shows at once.
void FrmConf2::legendes()
{
    for (int i = 0; i < 3; ++i)
        command[i].setCaption(texte(textesboutons[i]));
}

// Entry n on row n (the header row is kept out of sight): its number in
// the fixed column, its text beside it. The current cell is the last text.
void FrmConf2::remplirgrille()
{
    Listbur3.setVisible(false);
    Listbur3.clear();
    Listbur3.setRows(nbtextes + 1);
    Listbur3.setCols(2);
    Listbur3.setRowHeight(0, 0);
    Listbur3.setColWidth(0, 500);
    Listbur3.setColWidth(1, std::max(0, int(Listbur3.width()) - 500));
    Listbur3.setColAlignment(0, 1);
    Listbur3.setColAlignment(1, 1);
    ocx::Grille& g = Listbur3.grille();
    for (int n = 1; n <= nbtextes; ++n) {
        g.setCellule(n, 0, numero(n));
        g.setCellule(n, 1, texte(n));
    }
    Listbur3.montrerTout();
    // The current cell moves down to the last text; the view stays on the
    // first rows.
    auto* vue = qobject_cast<QAbstractItemView*>(Listbur3.widgetQt());
    if (vue)
        vue->setAutoScroll(false);
    Listbur3.setRow(nbtextes);
    Listbur3.setCol(1);
    if (vue) {
        vue->setAutoScroll(true);
        vue->scrollToTop();
    }
    Listbur3.setVisible(true);
    etatachange();
}

// The current row's text rewritten through the prompt. A text holding a
// double quote cannot be carried by the language file: it is refused.
void FrmConf2::Listbur3_Click()
{
    const int n = Listbur3.row();
    if (n < 1 || n > nbtextes || Listbur3.col() != 1)
        return;
    const std::string pris = cp1252::trim(Listbur3.text());
    if (!dialogues.demande || !dialogues.demande(texte(404), pris))
        return;
    const std::string nouveau = cp1252::trim(reponsedemande);
    if (nouveau == pris)
        return;
    if (!texteadmissible(nouveau)) {
        dialogues.message("Un texte ne peut pas contenir de guillemet (\") : rien n'a \xE9t\xE9 chang\xE9.");
        return;
    }
    Listbur3.setText(nouveau);
    tabtextes[std::size_t(n)] = nouveau;
    resultat = 1;
    legendes();
    etatachange();
}

void FrmConf2::command_Click(int index)
{
    switch (index) {
    case 0:
        enregistrer();
        break;
    case 1:
        relire();
        break;
    case 2:
        rechercher();
        break;
    default:
        break;
    }
}

// Message 120 only once the whole file is in place.
void FrmConf2::enregistrer()
{
    const bool ecrit = ecrirelangue(cheminlangue(), tabtextes);
    remplirgrille();
    if (!ecrit) {
        dialogues.message(
            "Le fichier des textes n'a pas pu \xEAtre enregistr\xE9 : l'ancien est conserv\xE9.");
        return;
    }
    dialogues.texte(120);
}

// The file read back into the table; the grid keeps what it showed until
// the next save or opening. A file that is missing or incomplete changes
// nothing.
void FrmConf2::relire()
{
    const Relecture r = relirelangue(cheminlangue(), tabtextes);
    if (r != Relecture::Relue) {
        dialogues.message(messagerelecture(r));
        return;
    }
    resultat = 1;
    legendes();
}

// The first row whose whole text matches, case aside; the grid is read,
// not the table.
void FrmConf2::rechercher()
{
    const std::string cherche = cp1252::trim(Text1.text());
    if (cherche.empty() || cherche == "---")
        return;
    const std::string voulu = cp1252::lower(cherche);
    for (int n = 1; n <= nbtextes; ++n) {
        if (cp1252::lower(Listbur3.textMatrix(n, 1)) != voulu)
            continue;
        Listbur3.setRow(n);
        Listbur3.setCol(1);
        dialogues.message(texte(404) + " : " + std::to_string(n));
        return;
    }
    Listbur3.setRow(nbtextes);
    Listbur3.setCol(1);
    dialogues.texte(112);
}

void FrmConf2::decharger()
{
    finirdechargement();
}

void FrmConf2::dechargement()
{
    retirerblocoutil(*this);
    forms::doEvents();
}

} // namespace Module1
