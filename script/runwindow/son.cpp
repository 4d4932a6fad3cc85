#include "script/runwindow/son.h"

#include <cmath>

#include "platform/media/sndctrl.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/nettoyage.h"

namespace Vexo
{

std::array<double, 4> echellegraphes{};
int16_t graphelecture = 0, drapcurseur = 0;
int32_t longueurlecture = 0;
int32_t debitmp3 = 192, qualitemp3 = 2;
void (*dessinercanaux)(int32_t debut, int32_t longueur, int n) = nullptr;

namespace
{

std::vector<forms::Conteneur*> cadres(FrmVexo1& f)
{
    return {&f, &f, &f.Feuille, &f.Feuille};
}
std::vector<forms::Conteneur*> canaux(forms::ControlArray<forms::PictureBox>& cadres)
{
    std::vector<forms::Conteneur*> c;
    for (int n = 0; n < 4; ++n)
        c.push_back(&cadres[n]);
    return c;
}
// The channel picture of each selection shape: graph 0 keeps 0 up and 1
// down, graphs 1 and 2 the odd one up, graph 3 the even one up.
std::vector<forms::Conteneur*> formes(GraphesSon& g)
{
    return {&g.Candroite[0], &g.Cangauche[0], &g.Cangauche[1], &g.Candroite[1],
            &g.Cangauche[2], &g.Candroite[2], &g.Candroite[3], &g.Cangauche[3]};
}
std::vector<forms::Conteneur*> lignes(GraphesSon& g)
{
    std::vector<forms::Conteneur*> c;
    for (int n = 0; n < 4; ++n) {
        c.push_back(&g.Candroite[n]);
        c.push_back(&g.Cangauche[n]);
    }
    return c;
}

double nombretag(const std::string& tag)
{
    return numtext::val(tag);
}

} // namespace

GraphesSon::GraphesSon(FrmVexo1& f)
    : Strgraphe("Strgraphe", cadres(f)), Candroite("Candroite", canaux(Strgraphe)),
      Cangauche("Cangauche", canaux(Strgraphe)), JScan("JScan", canaux(Strgraphe)),
      Selcan("Selcan", formes(*this)), WLine1("WLine1", lignes(*this)), Timer1(f, "Timer1"), Blame(f, "Blame")
{
    Timer1.onTimer = [this] { Timer1_Timer(); };
    for (int n = 0; n < 4; ++n) {
        for (forms::PictureBox* p : {&Candroite[n], &Cangauche[n]}) {
            p->onMouseDown = [this, n](int b, int, float x, float) { souris(n, b, x, true); };
            p->onMouseMove = [this, n](int b, int, float x, float) { souris(n, b, x, false); };
            p->onDblClick = [this, n] { doubleclic(n); };
        }
        JScan[n].onChange = [this, n] { JScan_Change(n); };
        JScan[n].onScroll = [this, n] {
            arreterlecture();
            JScan_Change(n);
        };
    }
    static bool installe = false;
    if (installe)
        return;
    installe = true;
    ajouternettoyage(9, [] {
        if (FrmVexo1* w = fenetrechargee())
            w->son.arreterlecture();
        SndCtrl::fermerson();
    });
}

void GraphesSon::concevoir()
{
    for (int n = 0; n < 4; ++n) {
        forms::PictureBox& s = Strgraphe[n];
        s.setVisible(false);
        s.setBorderStyle(0);
        s.setScaleMode(forms::ScaleMode::Pixels);
        s.move(0, 0, 400, 123);
        s.setTag("");
        for (forms::PictureBox* p : {&Candroite[n], &Cangauche[n]}) {
            p->setBorderStyle(0);
            p->setScaleMode(forms::ScaleMode::Pixels);
            p->setAutoRedraw(true);
            p->setTag("");
            p->move(0, p == &Candroite[n] ? 0 : 50, 400, 50);
            p->setVisible(true);
        }
        JScan[n].setVisible(false);
        JScan[n].setMin(0);
        JScan[n].setMax(0);
        JScan[n].setTag("0");
        JScan[n].move(-8, 99, 416, 24);
        echellegraphes[std::size_t(n)] = 0;
    }
    for (int k = 0; k < 8; ++k) {
        forms::Shape& s = Selcan[k];
        s.setVisible(false);
        s.setShape(0);
        s.setBorderStyle(1);
        s.setBorderColor(0x00FFFF);
        s.setBorderWidth(2);
        s.setFillStyle(1);
        s.move(0, 0, 1, 50);
        WLine1[k].setVisible(false);
        WLine1[k].setBorderColor(0x0000FF);
        WLine1[k].setBorderWidth(1);
        WLine1[k].setX1(0);
        WLine1[k].setX2(0);
        WLine1[k].setY1(0);
        WLine1[k].setY2(50);
    }
    Blame.setVisible(false);
    Blame.move(0, 0, 300, 18);
    Blame.setMin(0);
    Blame.setMax(100);
    SndCtrl::initialiserson();
    debitmp3 = 192;
    qualitemp3 = 2;
    graphelecture = drapcurseur = 0;
    Timer1.setInterval(50);
    Timer1.setEnabled(true);
}

void GraphesSon::arreterlecture()
{
    if (SndCtrl::testerlecture() != -1)
        return;
    Timer1.setEnabled(false);
    SndCtrl::arreterson();
    SndCtrl::fermerson();
    const int g = 2 * graphelecture;
    WLine1[g].setVisible(false);
    WLine1[g + 1].setVisible(false);
}

void GraphesSon::Timer1_Timer()
{
    if (drapcurseur == 1)
        return;
    drapcurseur = 1;
    const int g = 2 * std::clamp<int>(graphelecture, 0, 3);
    if (SndCtrl::testerlecture() == 0) {
        Timer1.setEnabled(false);
        WLine1[g].setVisible(false);
        WLine1[g + 1].setVisible(false);
        SndCtrl::fermerson();
        drapcurseur = 0;
        return;
    }
    if (longueurlecture > 0) {
        const double p = SndCtrl::lireposition();
        const float x =
            static_cast<float>(std::nearbyint(p * (Selcan[g].width() / longueurlecture) + Selcan[g].left()));
        if (x != WLine1[g].x1())
            for (int k : {g, g + 1}) {
                WLine1[k].setX1(x);
                WLine1[k].setX2(x);
            }
    }
    drapcurseur = 0;
}

void GraphesSon::JScan_Change(int n)
{
    FrmVexo1* f = fenetrechargee();
    if (drapoccupe != 0 || ptrinstr == 0 || !f || !f->activee() || changeencours_ ||
        Candroite[n].tag().empty())
        return;
    changeencours_ = true;
    if (Selcan[2 * n].visible()) {
        Selcan[2 * n].setVisible(false);
        Selcan[2 * n + 1].setVisible(false);
    }
    const double v = JScan[n].value();
    const double t = nombretag(JScan[n].tag());
    if (t > 0 && dessinercanaux)
        dessinercanaux(static_cast<int32_t>(std::nearbyint(v * echellegraphes[std::size_t(n)])),
                       static_cast<int32_t>(t), n);
    changeencours_ = false;
}

// Left button: a press starts a selection (or moves its kept start), a
// drag stretches it from the kept start; right button: drags the shown
// selection along.
void GraphesSon::souris(int n, int bouton, float x, bool appui)
{
    if (Candroite[n].tag().empty())
        return;
    if (appui)
        arreterlecture();
    forms::Shape& a = Selcan[2 * n];
    forms::Shape& b = Selcan[2 * n + 1];
    const float largeur = Candroite[n].width();
    x = std::clamp(x, 0.0f, largeur);
    auto placer = [&](float gauche, float l) {
        for (forms::Shape* s : {&a, &b}) {
            s->setLeft(gauche);
            s->setWidth(std::max(1.0f, l));
        }
    };
    if (bouton == 1) {
        if (appui) {
            if (!a.visible()) {
                placer(x, 1);
                a.setVisible(true);
                b.setVisible(true);
            }
            a.setTag(numtext::text(x));
            placer(x, 1);
            return;
        }
        const float debut = static_cast<float>(nombretag(a.tag()));
        placer(std::min(debut, x), std::abs(x - debut));
        return;
    }
    if (bouton != 2 || !a.visible())
        return;
    if (appui) {
        Cangauche[n].setTag(numtext::text(x));
        return;
    }
    const float dernier = static_cast<float>(nombretag(Cangauche[n].tag()));
    const float gauche = std::clamp(a.left() + x - dernier, 0.0f, std::max(0.0f, largeur - a.width()));
    placer(gauche, a.width());
    a.setTag(numtext::text(gauche));
    Cangauche[n].setTag(numtext::text(x));
}

void GraphesSon::doubleclic(int n)
{
    if (Candroite[n].tag().empty())
        return;
    Selcan[2 * n].setVisible(false);
    Selcan[2 * n + 1].setVisible(false);
}

} // namespace Vexo
