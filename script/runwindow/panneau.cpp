// The window's own interactive parts: the script menus of MENUBAR, the
// message panel of MESSAGEBOX (and RETURN E / F), the zip reader's progress.
#include <QMenuBar>

#include "controls/xp_progressbar.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/archive_instr.h"
#include "script/instructions/hote.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

#include <algorithm>
#include <cmath>

namespace Vexo
{

namespace
{
// A tag read for the panel and the menus: the script rounded down to tens.
bool lirepanneau(const std::string& etiquette, int16_t& script, int16_t& bloc)
{
    if (!lireetiquetteevt(etiquette, script, bloc))
        return false;
    script = static_cast<int16_t>(std::floor(script / 10.0) * 10);
    return true;
}
} // namespace

void FrmVexo1::brancherpanneau()
{
    msglpa1.onClick = [this] { cliquerpanneau(msglpa1, 1); };
    msglpa2.onClick = [this] { cliquerpanneau(msglpa2, 2); };
    msglpa.onClick = [this] { cliquerpanneau(msglpa, 3); };
    msglpa3.onKeyPress = [this](int& touche) {
        reponsemsglpa = 4;
        if (touche == 13)
            tirerpanneau(msglpa3);
    };
}

// The panel as the window opens: a strip of 521 x 49 centred in the
// window, its buttons "--", the input line centred black on white, the bar
// from 0 to 100; all hidden, enabled and without a tag.
void FrmVexo1::concevoirpanneau()
{
    msglpa.move(0, 0, 521, 49);
    msglpa1.move(0, 0, 60, 21);
    msglpa2.move(0, 0, 60, 21);
    msglpa3.move(0, 0, 377, 21);
    msglpa4.move(0, 0, 505, 21);
    msglpa.setCaption("");
    msglpa.font().setName("Arial");
    msglpa.font().setSize(6.75);
    for (controls::FlatBtn* b : {&msglpa1, &msglpa2}) {
        b->setCaption("--");
        b->font().setName("Arial");
        b->font().setSize(8.25);
    }
    msglpa3.setText("");
    msglpa3.setAlignment(2);
    msglpa3.setPasswordChar("");
    msglpa3.setBackColor(0xFFFFFF);
    msglpa3.setForeColor(0);
    msglpa3.font().setName("Arial");
    msglpa3.font().setSize(8.25);
    msglpa4.setMin(0);
    msglpa4.setMax(100);
    msglpa4.setValue(0);
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&msglpa, &msglpa1, &msglpa2, &msglpa3, &msglpa4}) {
        c->setVisible(false);
        c->setTag("0:0");
    }
    for (controls::FlatBtn* b : {&msglpa, &msglpa1, &msglpa2})
        b->setEnabled(true);
    msglpa3.setEnabled(true);
    msglpa4.setEnabled(true);
    centrerpanneau();
}

void FrmVexo1::cachermessage()
{
    msglpa.setEnabled(true);
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&msglpa, &msglpa1, &msglpa2, &msglpa3, &msglpa4})
        c->setVisible(false);
}

void FrmVexo1::montrermessage(const std::string& texte)
{
    msglpa.setCaption(texte);
    msglpa.setEnabled(true);
    msglpa.setVisible(true);
    msglpa.zorder(0);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&msglpa1, &msglpa2, &msglpa3, &msglpa4})
        c->setVisible(false);
}

void FrmVexo1::modepanneau(int mode)
{
    // Shown in each mode: panel, first button, second button, input line, bar.
    static constexpr bool montres[5][5] = {{false, false, false, false, false},
                                           {true, false, false, false, false},
                                           {true, true, true, false, false},
                                           {true, false, true, true, false},
                                           {true, false, false, false, true}};
    mode = std::clamp(mode, 0, 4);
    if (mode == 1)
        msglpa.setEnabled(true);
    else if (mode == 2 || mode == 3)
        msglpa.setEnabled(false);
    forms::Control* parties[] = {&msglpa, &msglpa1, &msglpa2, &msglpa3, &msglpa4};
    for (int i = 0; i < 5; ++i)
        parties[i]->setVisible(montres[mode][i]);
    for (int i = 0; i < 5; ++i)
        if (montres[mode][i])
            parties[i]->zorder(0);
}

void FrmVexo1::disposerpanneau()
{
    const float l = msglpa.left(), t = msglpa.top(), w = msglpa.width(), h = msglpa.height();
    msglpa1.move(l + 8, t + (h - msglpa1.height()) / 2);
    msglpa2.move(l + w - (msglpa2.width() + 8), msglpa1.top());
    msglpa3.setTop(t + (h - msglpa3.height()) / 2);
    if (w - (msglpa2.width() + 24) >= 0)
        msglpa3.setWidth(w - (msglpa2.width() + 24));
    msglpa3.setLeft(l + 8);
    msglpa4.setTop(t + (h - msglpa4.height()) / 2);
    if (w - 16 >= 0)
        msglpa4.setWidth(w - 16);
    msglpa4.setLeft(l + 8);
}

void FrmVexo1::centrerpanneau()
{
    auto moitie = [](float v) { return static_cast<float>(static_cast<int>(numtext::roundHalfEven(v)) / 2); };
    msglpa.move(moitie(scaleWidth() - msglpa.width()), moitie(scaleHeight() - msglpa.height()));
    const float l = msglpa.left(), t = msglpa.top(), w = msglpa.width(), h = msglpa.height();
    msglpa1.move(l + 8, t + moitie(h - msglpa1.height()));
    msglpa2.move(l + w - (msglpa2.width() + 8), msglpa1.top());
    msglpa3.move(l + 8, t + moitie(h - msglpa3.height()));
    msglpa3.setWidth(w - (msglpa2.width() + 24));
    msglpa4.move(l + 8, t + moitie(h - msglpa4.height()));
    msglpa4.setWidth(w - 16);
}

// A part of the panel with a tag: the panel closes and the tag fires once
// (it becomes "0:0"). Without a tag the panel stays open.
void FrmVexo1::tirerpanneau(forms::Control& c)
{
    if (cp1252::trim(c.tag()).empty())
        return;
    int16_t script = 0, bloc = 0;
    lirepanneau(c.tag(), script, bloc);
    c.setTag("0:0");
    cachermessage();
    lancerevenement(script, bloc);
}

// A panel button: its answer, then its tag.
void FrmVexo1::cliquerpanneau(controls::FlatBtn& bouton, int16_t code)
{
    reponsemsglpa = code;
    tirerpanneau(bouton);
}

void FrmVexo1::couleurmenus(int64_t couleur)
{
    QMenuBar* barre = barreMenusNue();
    if (!barre)
        return;
    if (couleur < 0 || couleur > 0xFFFFFF) {
        barre->setStyleSheet(QString());
        return;
    }
    const QColor c = gdi::versQColor(static_cast<gdi::Couleur>(couleur));
    barre->setStyleSheet(QStringLiteral("QMenuBar { background-color: %1; }").arg(c.name()));
}

// Item `index` of menu mn1..mn5: its tag, or the common menu event while
// MENUBAR switched it on; an item without a script closes the panel.
void FrmVexo1::choisirmenu(int menu, int index)
{
    forms::Menu& item = (*items(menu))[index];
    int16_t script = 0, bloc = 0;
    if (!lirepanneau(item.tag(), script, bloc))
        return;
    if (script == 0) {
        cachermessage();
        return;
    }
    if (evtmenu.actif == 1) {
        choixmenu = {script, bloc};
        lancerevenement(evtmenu.script, evtmenu.bloc);
        return;
    }
    lancerevenement(script, bloc);
}

// ARCHIVE N's progress on the XP bar of the side it named (1 the window's
// Cpbar, 0 the sheet's Cpbar2), while the bar is visible.
void FrmVexo1::MZip_Progress(int32_t pourcent)
{
    if (barrezip[0] > 0) {
        const int genre = barrezip[1] == 1 ? genres::cpbar : genres::cpbar2;
        auto* barre = element<controls::XP_ProgressBar>(genre, barrezip[0] - 1);
        if (barre && barre->visible()) {
            if (pourcent == 0)
                barre->setMax(100);
            barre->setValue(pourcent);
        }
    }
    forms::doEvents();
}

} // namespace Vexo
