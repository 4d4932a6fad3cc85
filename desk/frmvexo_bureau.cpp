// The main window after the start chooser: shown over the screen, the desk
// restarted on the start desk, and what the start windows ask of the desk.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "desk/fichiers/motdepasse.h"
#include "desk/fichiers/reglages.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmdemarre.h"
#include "dialogs/frmgadget.h"
#include "dialogs/frmrequete.h"
#include "dialogs/hotebureau.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace Module1
{

void FrmVexo::montrer()
{
    show();
    QWidget* fenetre = fenetreQt();
    if (!fenetre)
        return;
    // Over the desktop's panels in display modes 0 and 1, and while a
    // script keeps them out of sight; beside them in mode 2.
    if (modeaffichage != 2 || fenetrecachee != 0)
        fenetre->setWindowState(fenetre->windowState() | Qt::WindowFullScreen);
}

// The keyword help panel's empty state: its places in the layout, its
// texts and lists here.
void FrmVexo::preparerfichemot(Disposition& d)
{
    placerfichemot(d);
    for (int i = 0; i <= 15; ++i) {
        controle<forms::TextBox>("Text10", i).setText("");
        controle<forms::TextBox>("Text10", i).setTag("");
    }
    for (int i = 0; i <= 5; ++i) {
        controle<forms::Label>("Label20", i).setBackColor(0x80000005u);
        controle<forms::Label>("Label20", i).setTag("");
    }
    controle<controls::FlatBtn>("Command8").setCaption(texte(31));
    controle<ocx::RichTextBox>("Doc2").setText("");
    combo("Combo7").setText("");
    combo("Combo8").setText("");
    combo("Combo9").clear();
}

// ---- What the start windows ask of the desk.

namespace
{

class HoteBureauVexo : public HoteBureau
{
public:
    bool byeprg() override { return forms::instance<FrmVexo>().byeprg(); }
    void dembur() override
    {
        FrmVexo& f = forms::instance<FrmVexo>();
        f.Picture3(41).zorder(0);
        f.Picture3(41).setVisible(true);
        optionsdejalues = -1;
        f.paneloptionsgeneral();
        f.dembur();
    }
    void Confprotb() override { forms::instance<FrmVexo>().Confprotb(); }
    bool deverrouiller() override { return forms::instance<FrmVexo>().motdepasseclient(); }
};

HoteBureauVexo hote;

} // namespace

void installerhotebureau()
{
    fixerhotebureau(&hote);
}

bool affichebureau()
{
    return affichebureau(forms::instance<FrmVexo>());
}

bool affichebureau(FrmVexo& f)
{
    // The splash stays on the screen until the chooser is: no blank
    // screen between them.
    f.garderdemarrage = true;
    if (!f.load())
        return false;
    forms::cederSiSaisie();
    Frmgadget& choix = forms::instance<Frmgadget>();
    Frmdemarre& demarre = forms::instance<Frmdemarre>();
    QTimer::singleShot(0, qApp, [&choix, &demarre] {
        peindremaintenant(choix);
        demarre.unload();
    });
    choix.show(forms::Modal);
    demarre.unload();
    premiereactivation = 0;
    forms::doEvents();
    if (choix.quitter || forms::applicationQuitte() || !f.isLoaded())
        return false;
    f.paneloptionsgeneral();
    f.montrer();
    forms::cederSiSaisie();
    f.razlpa0();
    f.combolpa();
    f.onglets("Onglet").setCurrentTab(0);
    f.Onglet_Click();
    forms::doEvents();
    if (f.listesarefaire == 1)
        f.combolpa1();
    forms::doEvents();
    f.ecrireetat();
    return true;
}

} // namespace Module1
