// The designed window's menu bar: its editor panel `Picture3(17)` (one
// menu at a time: presence, title, and twenty rows of presence, caption
// and the two halves of the event tag), the panel's commands, the bar
// drawn on the preview, and the reset of the whole designed window.
#include "designer/apercu.h"
#include "designer/concepteur.h"
#include "designer/module2.h"
#include "designer/reglages.h"
#include "designer/section.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/forms/checkbox.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/motscles.h"
#include "start/textes.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>

#include <cmath>

namespace designer
{

namespace
{

forms::CheckBox& presence(Module1::FrmVexo& f, int r)
{
    return f.controle<forms::CheckBox>("Check10", r);
}

forms::TextBox& zone(Module1::FrmVexo& f, const char* nom, int r)
{
    return f.controle<forms::TextBox>(nom, r);
}

// The program half of a tag: a whole number cut down to a multiple of 10.
std::string dizaine(const std::string& texte)
{
    const double v = numtext::roundHalfEven(numtext::val(texte));
    if (!std::isfinite(v) || std::abs(v) > 2e9)
        return "0";
    return std::to_string((long long)(v / 10) * 10);
}

// Asks "Reinitialiser" or "Annuler"; true for the first.
// The choice box's first button ("Reinitialiser") answers 7.
bool confirmer(Module1::FrmVexo& f)
{
    return f.dialogues.choix(0, {Module1::texte(184), Module1::texte(18)}) == 7;
}

} // namespace

Module2::MoitiesTag coupetagmenu(const std::string& tag)
{
    return Module2::coupetag(tag);
}

int Concepteur::menuchoisi()
{
    return std::clamp(f.combo("Combo36").listIndex(), 0, 5);
}

void Concepteur::liermenus()
{
    forms::ComboBox& choix = f.combo("Combo36");
    if (choix.listCount() == 0)
        for (int m = 1; m <= 6; ++m)
            choix.addItem(std::to_string(m));
    if (choix.listIndex() < 0) {
        const int16_t garde = f.ggl;
        f.ggl = 1;
        choix.setListIndex(0);
        f.ggl = garde;
    }
    for (int r = 0; r < 20; ++r)
        presence(f, r).setCaption((r < 9 ? "0" : "") + std::to_string(r + 1));
    choix.onClick = [this] { Combo36_Click(); };
    for (int r = 0; r <= 20; ++r)
        presence(f, r).onClick = [this, r] { Check10_Click(r); };
    for (int r = 0; r < 20; ++r) {
        zone(f, "Text8", r).onKeyPress = [this, r](int& t) { Text8_KeyPress(r, t); };
        zone(f, "Text12", r).onKeyPress = [this, r](int& t) { Text12_KeyPress(r, t); };
        zone(f, "Text13", r).onKeyPress = [this, r](int& t) { Text13_KeyPress(r, t); };
    }
    f.btoolbar17(30).onClick = [this] {
        forms::doEvents();
        forms::PictureBox& p = f.Picture3(17);
        p.setVisible(!p.visible());
        if (p.visible())
            p.zorder(0);
        Combo36_Click();
    };
    f.btoolbar17(31).onClick = [this] { f.Picture3(17).setVisible(false); };
    f.btoolbar17(32).onClick = [this] { appliquermenu(); };
    f.btoolbar17(33).onClick = [this] {
        f.Picture3(17).setVisible(false);
        if (!confirmer(f))
            return;
        MMenub = BarreMenus{};
        afficheth(*this);
        signaler();
    };
    f.btoolbar17(7).onClick = [this] {
        f.Picture3(17).setVisible(false);
        if (!confirmer(f))
            return;
        razfenetre(*this, 0);
        ReglagesFenetre(f).style().setListIndex(0);
        f.Combo26_Click();
        signaler();
    };
    barremenus.onMouseDown = [this](int, int, float x, float) { ouvrirmenu(int(x)); };
}

void Concepteur::delierfmenus()
{
    f.combo("Combo36").onClick = nullptr;
    for (int r = 0; r <= 20; ++r)
        presence(f, r).onClick = nullptr;
    for (int r = 0; r < 20; ++r)
        for (const char* nom : {"Text8", "Text12", "Text13"})
            zone(f, nom, r).onKeyPress = nullptr;
    for (int n : {7, 30, 31, 32, 33})
        f.btoolbar17(n).onClick = nullptr;
}

void Concepteur::Combo36_Click()
{
    if (f.ggl == 1)
        return;
    f.ggl = 1;
    const MenuConcu& m = MMenub[std::size_t(menuchoisi())];
    presence(f, 20).setValue(m.visible ? 1 : 0);
    zone(f, "Text8", 20).setEnabled(m.visible);
    zone(f, "Text8", 20).setText(m.legende);
    for (int r = 0; r < 20; ++r) {
        const ItemMenu& it = m.items[std::size_t(r)];
        presence(f, r).setEnabled(m.visible);
        presence(f, r).setValue(it.visible ? 1 : 0);
        const Module2::MoitiesTag tag = coupetagmenu(it.tag);
        zone(f, "Text8", r).setText(it.texte);
        zone(f, "Text12", r).setText(tag.groupe);
        zone(f, "Text13", r).setText(tag.bloc);
        for (const char* nom : {"Text8", "Text12", "Text13"})
            zone(f, nom, r).setEnabled(m.visible && it.visible);
    }
    f.ggl = 0;
}

void Concepteur::Check10_Click(int r)
{
    if (f.ggl == 1)
        return;
    f.ggl = 1;
    MenuConcu& m = MMenub[std::size_t(menuchoisi())];
    const bool coche = presence(f, r).value() == 1;
    if (r == 20) {
        m.visible = coche;
        zone(f, "Text8", 20).setEnabled(coche);
        for (int k = 0; k < 20; ++k) {
            presence(f, k).setEnabled(coche);
            for (const char* nom : {"Text8", "Text12", "Text13"})
                zone(f, nom, k).setEnabled(coche && presence(f, k).value() == 1);
        }
    } else if (r >= 0 && r < 20) {
        ItemMenu& it = m.items[std::size_t(r)];
        it.visible = coche;
        if (!coche) {
            it = ItemMenu{};
            zone(f, "Text8", r).setText("--");
            zone(f, "Text12", r).setText("0");
            zone(f, "Text13", r).setText("0");
        }
        for (const char* nom : {"Text8", "Text12", "Text13"})
            zone(f, nom, r).setEnabled(coche);
    }
    f.ggl = 0;
    afficheth(*this);
    signaler();
}

// Captions and tags refuse "|" and line ends, which the program file
// cannot keep.
bool Concepteur::refusermenu(const std::string& texte)
{
    if (texte.find_first_of("|\r\n") == std::string::npos)
        return false;
    Module1::affichemessage(
        "Le caract\xE8re | et les retours \xE0 la ligne ne sont pas accept\xE9s dans un menu", &f);
    return true;
}

void Concepteur::Text8_KeyPress(int r, int& touche)
{
    if (touche != 13)
        return;
    touche = 0;
    const std::string texte = zone(f, "Text8", r).text();
    if (r < 0 || r >= 20 || refusermenu(texte))
        return;
    MMenub[std::size_t(menuchoisi())].items[std::size_t(r)].texte = texte;
    afficheth(*this);
    signaler();
}

void Concepteur::Text12_KeyPress(int r, int& touche)
{
    if (touche != 13 || r < 0 || r >= 20)
        return;
    touche = 0;
    const std::string v = dizaine(zone(f, "Text12", r).text());
    zone(f, "Text12", r).setText(v);
    ItemMenu& it = MMenub[std::size_t(menuchoisi())].items[std::size_t(r)];
    it.tag = v + ":" + coupetagmenu(it.tag).bloc;
    signaler();
}

void Concepteur::Text13_KeyPress(int r, int& touche)
{
    if (touche != 13 || r < 0 || r >= 20)
        return;
    touche = 0;
    const std::string bloc = cp1252::trim(zone(f, "Text13", r).text());
    if (refusermenu(bloc))
        return;
    ItemMenu& it = MMenub[std::size_t(menuchoisi())].items[std::size_t(r)];
    it.tag = coupetagmenu(it.tag).groupe + ":" + bloc;
    signaler();
}

void Concepteur::appliquermenu()
{
    MenuConcu& m = MMenub[std::size_t(menuchoisi())];
    std::string tout = zone(f, "Text8", 20).text();
    for (int r = 0; r < 20; ++r)
        tout += zone(f, "Text8", r).text() + zone(f, "Text13", r).text();
    if (refusermenu(tout))
        return;
    m.legende = zone(f, "Text8", 20).text();
    m.visible = presence(f, 20).value() == 1;
    for (int r = 0; r < 20; ++r) {
        ItemMenu& it = m.items[std::size_t(r)];
        it.texte = cp1252::trim(zone(f, "Text8", r).text());
        zone(f, "Text12", r).setText(dizaine(zone(f, "Text12", r).text()));
        it.tag = cp1252::trim(zone(f, "Text12", r).text()) + ":" + cp1252::trim(zone(f, "Text13", r).text());
        it.visible = presence(f, r).value() == 1;
    }
    afficheth(*this);
    Module1::affichetexte(120, &f);
    signaler();
}

// ---- The bar on the preview.

std::vector<std::pair<int, int>> Concepteur::placesmenus()
{
    std::vector<std::pair<int, int>> p;
    const QFontMetrics m(QFont("DejaVu Sans", 9));
    int x = 4;
    for (const MenuConcu& menu : MMenub) {
        const int l = menu.visible ? m.horizontalAdvance(QString::fromLatin1(menu.legende.c_str())) + 16 : 0;
        p.push_back({x, l});
        x += l;
    }
    return p;
}

void Concepteur::dessinerbarremenus()
{
    const int W = std::max(1, int(barremenus.width())), H = std::max(1, int(barremenus.height()));
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter p(&image);
    p.setPen(QColor(0xC8, 0xC8, 0xC8));
    p.drawLine(0, H - 1, W, H - 1);
    p.setPen(Qt::black);
    p.setFont(QFont("DejaVu Sans", 9));
    const auto places = placesmenus();
    for (std::size_t m = 0; m < MMenub.size(); ++m)
        if (MMenub[m].visible)
            p.drawText(QRect(places[m].first, 0, places[m].second, H), Qt::AlignCenter,
                       QString::fromLatin1(MMenub[m].legende.c_str()));
    p.end();
    barremenus.setPicture(image);
}

void Concepteur::ouvrirmenu(int x)
{
    const auto places = placesmenus();
    for (std::size_t m = 0; m < MMenub.size(); ++m) {
        if (!MMenub[m].visible || x < places[m].first || x >= places[m].first + places[m].second)
            continue;
        QMenu menu;
        for (std::size_t k = 0; k < 20; ++k) {
            const ItemMenu& it = MMenub[m].items[k];
            if (!it.visible)
                continue;
            QAction* a = menu.addAction(QString::fromLatin1(it.texte.c_str()));
            QObject::connect(a, &QAction::triggered, [this, m, k] { cliquermenu(int(m), int(k)); });
        }
        if (!menu.isEmpty())
            menu.exec(QCursor::pos());
        return;
    }
}

void Concepteur::cliquermenu(int m, int k)
{
    const std::string tag = MMenub[std::size_t(m)].items[std::size_t(k)].tag;
    if (tag.empty())
        return;
    // The tag and comment header of the menu block (element type 50) the
    // main window opens.
    f.tagmenu = tag;
    f.commentairemenu = std::string(Module1::motcle(Module1::Instr::MENUBAR)) + "  " + std::to_string(m) +
                        " - " + std::to_string(k);
    if (ouvrebloc)
        ouvrebloc(0, 50, 0);
}

} // namespace designer
