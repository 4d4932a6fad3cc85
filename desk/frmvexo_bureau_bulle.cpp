// The desk's popup menus: the balloon InfoBulle1 holds one menu at a time
// (its code in Memvar), opens at the pointer and closes after 4 seconds;
// a chosen entry closes it and runs the section of its menu. Also the
// desktop icon view's mouse: a press tidies the desk, a right release opens
// the icon menu (code 2) or the desktop menu (code 7).
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "desk/bureau_aides.h"
#include "desk/fichiers/entreeicone.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

#include <QWidget>
#include <memory>

namespace Module1
{

namespace
{

// The pointer in pixels of a control's inside (its own widget, or its
// container's for a windowless one).
QPoint pointeurdans(forms::Control& c)
{
    QWidget* w = c.widgetQt();
    if (!w && c.container())
        w = c.container()->widgetHote();
    return w ? w->mapFromGlobal(QCursor::pos()) : QCursor::pos();
}

void posbulle(controls::InfoBulle& b, int pos)
{
    if (b.PosBulle() != pos)
        b.setPosBulle(pos);
}

} // namespace

// The first steps of every opener: the point, the code, the title icon,
// the balloon emptied. False when the balloon cannot be used.
bool FrmVexo::ouvrirbulle(int code, int x, int y)
{
    controls::InfoBulle& b = InfoBulle1();
    if (!b.exists())
        return false;
    b.Px = x;
    b.py = y;
    b.Memvar = code;
    b.setBalloonIcon(10);
    b.setTypeBullet(0);
    b.setTitleText("-");
    b.setWidth(100);
    b.setHeight(84);
    return true;
}

void FrmVexo::montrerbulle()
{
    controls::InfoBulle& b = InfoBulle1();
    b.zorder(0);
    b.setVisible(true);
    b.Demarrer(4);
}

// Placement of the icon menu and the information balloon: the pointer on
// the point, the balloon to its right and below unless an edge of the desk
// is reached.
void FrmVexo::placerbullecoin(int x, int y)
{
    controls::InfoBulle& b = InfoBulle1();
    const float w = b.width(), h = b.height();
    const float sw = Picture3(41).scaleWidth(), sh = Picture3(41).scaleHeight();
    const bool droite = w + float(x) - 32 >= sw, bas = h + float(y) >= sh;
    b.setLeft(droite ? float(x) - w + 32 : float(x) - 32);
    b.setTop(bas ? float(y) - h : float(y));
    posbulle(b, droite ? (bas ? 0 : 2) : (bas ? 1 : 3));
}

// Placement of the desk lists' menus: left at x (less 32 with `decale`),
// below the point or above it near the bottom.
void FrmVexo::placerbulleliste(int x, int y, bool decale)
{
    controls::InfoBulle& b = InfoBulle1();
    b.setLeft(float(decale ? x - 32 : x));
    const bool bas = b.height() + float(y) >= Picture3(41).scaleHeight();
    b.setTop(bas ? float(y) - b.height() : float(y));
    posbulle(b, bas ? 1 : 3);
}

QPoint FrmVexo::pointeurbureau()
{
    return pointeurdans(Picture3(41));
}

void FrmVexo::choisirmenu()
{
    controls::InfoBulle& b = InfoBulle1();
    b.Arreter();
    const int code = b.Memvar, choix = b.ListSelect;
    // An entry is chosen as the button goes down: its action (a dialog
    // among others) runs once the button is up again.
    auto vivant = jetonVie();
    auto attente = std::make_shared<QTimer>();
    attente->setInterval(15);
    QObject::connect(
        attente.get(), &QTimer::timeout, [this, vivant, attente, code, choix, debut = forms::tickCount()] {
            if (QGuiApplication::mouseButtons() != Qt::NoButton && forms::tickCount() - debut < 2000)
                return;
            attente->stop();
            QObject::disconnect(attente.get(), nullptr, nullptr, nullptr);
            if (!vivant.expired())
                executermenu(code, choix);
        });
    attente->start();
}

void FrmVexo::executermenu(int code, int choix)
{
    switch (code) {
    case 1:
        choisirmenubarre(choix);
        break;
    case 2:
        choisirmenuicone(choix);
        break;
    case 3:
        choisirmenuprog(choix);
        break;
    case 4:
        choisirmenulisteprogs(choix);
        break;
    case 5:
        choisirmenulisterep(choix);
        break;
    case 6:
        choisirmenurep(choix);
        break;
    case 7:
        choisirmenubureau(choix);
        break;
    default:
        break;
    }
}

void FrmVexo::afficherbulleinfo(const std::string& chemin, int largeur, int hauteur)
{
    if (!fichiers::estFichier(chemin))
        return;
    controls::InfoBulle& b = InfoBulle1();
    const int x = b.Memvar == 1 ? b.Px - 12 : b.Px, y = b.py;
    b.setTypeBullet(0);
    b.setWidth(100);
    b.setHeight(84);
    b.setTextLG(largeur);
    b.setTextHT(hauteur);
    b.txtcharge = 0;
    b.ChargeTexte(chemin);
    b.setTypeBullet(4);
    placerbullecoin(x, y);
    montrerbulle();
}

void FrmVexo::ListView1_MouseDown(int bouton)
{
    if (InfoBulle1().visible())
        InfoBulle1().Arreter();
    if (tictac != 0)
        Form_Click();
    cacherpanneaux({57, 42, 45, 46, 55, 63, 50, 48, -1, -2});
    // No icon click follows a press off every icon: nothing to swallow.
    const bool surIcone = ListView1().selectedItem() != 0;
    if (etatclic == 2 && !surIcone)
        etatclic = 0;
    if (bouton == forms::vbRightButton && modeclient() == 0 && surIcone)
        etatclic = 2;
}

void FrmVexo::ListView1_MouseUp(int bouton)
{
    if (bouton != forms::vbRightButton || modeclient() != 0)
        return;
    cacherpanneaux({57, 42, 45, 46, 55, 63, 50});
    ocx::VueIcones& vue = ListView1();
    const QPoint dansvue = pointeurdans(vue), point = pointeurbureau();
    const int k = vue.selectedItem();
    if (k != 0 && vue.hitTest(dansvue) == k) {
        const ocx::VueIcones::ListItem* item = vue.item(k);
        if (!ouvrirbulle(2, point.x(), point.y()))
            return;
        if (k == 1) {
            if (InfoBulle1().visible())
                InfoBulle1().Arreter();
            return;
        }
        const std::string dossier = dossiericones(dossierdonnees, bpgbur, Barre::Bureau);
        const std::string etiquette = cp1252::trim(item->Text);
        const auto entree = lireentree(dossier + etiquette + ".dat");
        if (!entree) {
            afficherbureau(1);
            return;
        }
        controls::InfoBulle& b = InfoBulle1();
        b.setTitleText(nompropre(item->Text));
        b.setText(nompropre(entree->dossier));
        b.setListeHaut(1100);
        b.setListeLarg(2500);
        const std::string vignette = dossier + etiquette + ".bmp";
        if (fichiers::estFichier(vignette)) {
            b.CheminImage = vignette;
            b.imgcharge = 0;
            b.centreimage = 0;
            b.PosImage = 1;
            b.setTypeBullet(3);
        } else {
            b.CheminImage.clear();
            b.setTypeBullet(1);
        }
        b.Listclear();
        for (int n : {14, 37, 515, 460, 528})
            b.ListAdd(texte(n));
        placerbullecoin(point.x(), point.y());
        montrerbulle();
        return;
    }
    // The background: the desktop menu.
    etatclic = 0;
    if (!ouvrirbulle(7, point.x(), point.y()))
        return;
    controls::InfoBulle& b = InfoBulle1();
    b.setTitleText(texte(529) + " " + std::to_string(bpgbur));
    b.setText("");
    b.Listclear();
    for (int n : {535, 533, 530, 532})
        b.ListAdd(nompropre(texte(n)));
    b.setListeHaut(880);
    b.setListeLarg(2500);
    b.setTypeBullet(1);
    const float w = b.width(), h = b.height();
    b.setLeft(w + float(point.x()) >= Picture3(41).scaleWidth() ? float(point.x()) - w : float(point.x()));
    b.setTop(h + float(point.y()) >= Picture3(41).scaleHeight() ? float(point.y()) - h : float(point.y()));
    b.setPosBulle(4);
    montrerbulle();
}

} // namespace Module1
