// Moving and resizing elements with the mouse. A press on an element
// records it in the drag state and starts `Timer1`; every 100 ms a tick
// follows the cursor: the left button moves the element, any other button
// resizes it, while the dotted selection frame follows and the panel's
// position or size rows echo the values. The release takes the pointer's
// last position (no tick may have seen it), stops the tracker, writes the
// final values into the panel, hides the frame and, after a
// right-button press that resized nothing, opens the element's script
// block. The type table says which rows echo and how each type resizes.
#include "designer/concepteur.h"
#include "designer/metadonnees.h"
#include "designer/module2.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/text/numbers.h"

#include <QCursor>
#include <QGuiApplication>

namespace designer
{

namespace
{

// The echo of a value in a panel row: its number text after a blank, or a
// minus sign (single precision, or double for a page-relative left edge).
std::string echo(double v, bool simple)
{
    return simple ? numtext::strSingle(float(v)) : numtext::str(v);
}

} // namespace

void Concepteur::presse(int type, int conteneur, int index, int bouton)
{
    if (Timer1.enabled())
        return;
    glisse.entraitement = 0;
    glisse.curseurx = glisse.curseury = 0;
    glisse.bouton = int16_t(bouton);
    glisse.typeelement = type;
    glisse.conteneur = conteneur;
    glisse.indexelement = index;
    glisse.prisex = glisse.prisey = -1;
    meta->elementcourant(type, conteneur, index);
    if (curseurpose_)
        QGuiApplication::restoreOverrideCursor();
    QGuiApplication::setOverrideCursor(QCursor(bouton == 2 ? Qt::SizeBDiagCursor : Qt::SizeAllCursor));
    curseurpose_ = true;
    glisse.modifie = 0;
    Timer1.setEnabled(true);
}

void Concepteur::relache(int type, int conteneur, int index)
{
    if (!Timer1.enabled())
        return;
    rattraper();
    Timer1.setEnabled(false);
    const TypeElement* t = typeelement(type);
    forms::Control* m = elements.membre(type, conteneur, index);
    if (t && m) {
        if (glisse.bouton == 1) {
            const double decalage =
                conteneur == 0 ? numtext::roundHalfEven(largeurpage() * (pagevue() - 1)) : 0;
            if (t->echo.x >= 0)
                Text11(t->echo.x).setText(echo(double(elements.gauche(*m)) - decalage, conteneur != 0));
            if (t->echo.y >= 0)
                Text11(t->echo.y).setText(echo(elements.haut(*m), true));
        } else {
            if (t->echo.largeur >= 0)
                Text11(t->echo.largeur).setText(echo(elements.largeur(*m), true));
            if (t->echo.hauteur >= 0)
                Text11(t->echo.hauteur).setText(echo(elements.hauteur(*m), true));
        }
    }
    Shape1(glisse.conteneur == 0 ? 0 : 1).setVisible(false);
    if (curseurpose_) {
        QGuiApplication::restoreOverrideCursor();
        curseurpose_ = false;
    }
    if (glisse.bouton == 2 && glisse.modifie == 0 && ouvrebloc)
        ouvrebloc(glisse.conteneur, glisse.typeelement, glisse.indexelement);
    signaler();
}

void Concepteur::placeselection(int conteneur, int type, int index)
{
    const TypeElement* t = typeelement(type);
    if (!t || type > 43 || !aconteneur(type, conteneur))
        return;
    forms::Control* m = elements.membre(type, conteneur, index);
    if (!m)
        return;
    forms::Shape& cadre = Shape1(conteneur == 0 ? 0 : 1);
    cadre.setLeft(elements.gauche(*m) - 1);
    cadre.setTop(elements.haut(*m) - 1);
    cadre.setWidth(elements.largeur(*m) + 2);
    cadre.setHeight(elements.hauteur(*m) + 2);
}

void Concepteur::Timer1_Timer()
{
    EtatGlisse& g = glisse;
    if (g.entraitement == 1)
        return;
    g.entraitement = 1;
    // No button held any more: the release went elsewhere; the drag ends as
    // a release would.
    if (!(boutons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))) {
        if (g.typeelement == 44)
            relachecontenant(g.conteneur);
        else
            relache(g.typeelement, g.conteneur, g.indexelement);
        g.entraitement = 0;
        return;
    }
    const QPoint cur = curseur();
    const int cx = cur.x(), cy = cur.y();
    // A drag that ended during a yield of this tick goes no further.
    auto fini = [this] { return !Timer1.enabled(); };
    if (cx != g.curseurx || cy != g.curseury) {
        g.curseurx = cx;
        g.curseury = cy;
        const int t = g.typeelement, c = g.conteneur == 0 ? 0 : 1, i = g.indexelement;
        const TypeElement* type = typeelement(t);
        const bool premier = g.prisex == -1 && g.prisey == -1;
        if (premier) {
            if (f.Picture3(1).visible()) {
                f.Picture3(1).setVisible(false);
                forms::doEvents();
            }
            controls::KLBTab& onglets = f.onglets("Onglet3");
            if (!fini() && onglets.CurrentTab() != 1) {
                onglets.setCurrentTab(1);
                Onglet3_Click();
            }
            if (!fini() && t != 44 && !Shape1(c).visible()) {
                placeselection(c, t, i);
                Shape1(c).setVisible(true);
                Shape1(c).zorder(0);
            }
        }
        if (type && !fini())
            suivre(*type, premier);
        if (!fini())
            forms::doEvents();
        if (!fini()) {
            placeselection(c, t, i);
            if (g.bouton == 1) {
                if (g.typeliste != t || g.conteneurliste != c || g.typeliste == -1 ||
                    g.conteneurliste == -1) {
                    g.typeliste = t;
                    g.conteneurliste = c;
                    Module2::remplitindex(t, c);
                }
                Combo25.setText(Text11(1).text());
            }
            signaler();
        }
    }
    forms::doEvents();
    g.entraitement = 0;
}

// One tick's work on the element: its first tick shows it in the panel and
// takes the grab; later ticks move or resize it and echo the rows.
void Concepteur::suivre(const TypeElement& type, bool premier)
{
    EtatGlisse& g = glisse;
    const int t = g.typeelement, c = g.conteneur == 0 ? 0 : 1, i = g.indexelement;
    forms::Control* m = elements.membre(t, c, i);
    const int cx = g.curseurx, cy = g.curseury;
    if (type.suivi == Suivi::Ligne) {
        suivreligne(premier);
        return;
    }
    if (premier) {
        if (Combo21().listIndex() != t)
            Combo21().setListIndex(t);
        f.ggl = 1;
        Combo22(0).setListIndex(c);
        Module1::indexcourant[std::size_t(t)][std::size_t(c)] = int16_t(i);
        Module2::gereelement(t, 0, c, i);
        f.ggl = 0;
        if (!m)
            return;
        if (g.bouton == 1) {
            int32_t x = 0, y = 0;
            if (numtext::toInt32(cx - double(elements.gauche(*m)), x) &&
                numtext::toInt32(cy - double(elements.haut(*m)), y)) {
                g.prisex = x;
                g.prisey = y;
            }
        } else {
            g.prisex = cx;
            g.prisey = cy;
        }
        return;
    }
    if (m) {
        appliquer(type, *m);
        forms::doEvents();
    }
}

// The element held follows the cursor last read: moved by the grab offset,
// or resized by the motion since the step before; the rows echo it.
void Concepteur::appliquer(const TypeElement& type, forms::Control& m)
{
    EtatGlisse& g = glisse;
    const int c = g.conteneur == 0 ? 0 : 1;
    const int cx = g.curseurx, cy = g.curseury;
    if (g.bouton == 1) {
        elements.setGauche(m, float(cx - g.prisex));
        elements.setHaut(m, float(cy - g.prisey));
        const double decalage = c == 0 ? numtext::roundHalfEven(largeurpage() * (pagevue() - 1)) : 0;
        if (type.echo.x >= 0)
            Text11(type.echo.x).setText(echo(double(elements.gauche(m)) - decalage, c != 0));
        if (type.echo.y >= 0)
            Text11(type.echo.y).setText(echo(elements.haut(m), true));
        return;
    }
    const bool largeur = type.suivi != Suivi::HauteurSeuleRebasee;
    const bool hauteur = type.suivi != Suivi::LargeurSeule;
    const bool rebasee = type.suivi == Suivi::HauteurRebasee || type.suivi == Suivi::HauteurSeuleRebasee;
    if (largeur && cx != g.prisex) {
        g.modifie = 1;
        elements.setLargeur(m, elements.largeur(m) + float(cx - g.prisex));
        g.prisex = cx;
    }
    if (hauteur && cy != g.prisey) {
        g.modifie = 1;
        const long avant = std::lround(elements.hauteur(m));
        elements.setHauteur(m, elements.hauteur(m) + float(cy - g.prisey));
        // A list box takes whole rows: the motion adds up until it does.
        if (!rebasee || std::lround(elements.hauteur(m)) != avant)
            g.prisey = cy;
    }
    if (type.echo.largeur >= 0)
        Text11(type.echo.largeur).setText(echo(elements.largeur(m), true));
    if (type.echo.hauteur >= 0)
        Text11(type.echo.hauteur).setText(echo(elements.hauteur(m), true));
}

// At the release, the element takes the cursor's last position when it moved
// since the last tick: on a busy machine the button can come up before a tick
// has seen where the pointer went. Nothing happens before a tick has taken
// the grab.
void Concepteur::rattraper()
{
    EtatGlisse& g = glisse;
    if (g.prisex == -1 && g.prisey == -1)
        return;
    const QPoint cur = curseur();
    if (cur.x() == g.curseurx && cur.y() == g.curseury)
        return;
    const TypeElement* type = typeelement(g.typeelement);
    if (!type)
        return;
    g.curseurx = cur.x();
    g.curseury = cur.y();
    if (type->suivi == Suivi::Ligne) {
        suivreligne(false);
        return;
    }
    if (forms::Control* m = elements.membre(g.typeelement, g.conteneur == 0 ? 0 : 1, g.indexelement))
        appliquer(*type, *m);
}

// An element of the types that show themselves on the focus took it: it
// becomes the current element of its type and container, in the panel.
void Concepteur::focus(int type, int conteneur, int index)
{
    if (Combo21().listIndex() != type)
        Combo21().setListIndex(type);
    f.ggl = 1;
    Combo22(0).setListIndex(conteneur);
    Module1::indexcourant[std::size_t(type)][std::size_t(conteneur == 0 ? 0 : 1)] = int16_t(index);
    Module2::gereelement(type, 0, conteneur, index);
    f.ggl = 0;
    signaler();
}

} // namespace designer
