// The window's own interactive parts: the script menus of MENUBAR, the
// message panel of MESSAGEBOX (and RETURN E / F), the zip reader's progress.
#include "controls/xp_progressbar.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "script/instructions/archive_instr.h"
#include "script/instructions/hote.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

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
    opt2.on(&forms::Menu::onClick, [this](int i) { choisirmenu(1, i); });
    opt3.on(&forms::Menu::onClick, [this](int i) { choisirmenu(2, i); });
    opt4.on(&forms::Menu::onClick, [this](int i) { choisirmenu(3, i); });
    opt5.on(&forms::Menu::onClick, [this](int i) { choisirmenu(4, i); });
    opt6.on(&forms::Menu::onClick, [this](int i) { choisirmenu(5, i); });
    msglpa1.onClick = [this] { cliquerpanneau(msglpa1, 1); };
    msglpa2.onClick = [this] { cliquerpanneau(msglpa2, 2); };
    msglpa.onClick = [this] { cliquerpanneau(msglpa, 3); };
    msglpa3.onKeyPress = [this](int& touche) {
        reponsemessage = 4;
        if (touche == 13)
            tirerpanneau(msglpa3);
    };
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
    reponsemessage = code;
    tirerpanneau(bouton);
}

// Item `index` of menu mn1..mn5: its tag, or the common menu event while
// MENUBAR switched it on; an item without a script closes the panel.
void FrmVexo1::choisirmenu(int menu, int index)
{
    forms::ControlArray<forms::Menu>* items[] = {&opt2, &opt3, &opt4, &opt5, &opt6};
    forms::Menu& item = (*items[menu - 1])[index];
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
