// The run-time window's controls, its element arrays and its design.
#include "script/runwindow/frmvexo1.h"

#include "platform/forms/textbox.h"
#include "script/instructions/hote.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/hotefenetre.h"
#include "script/runwindow/touches.h"
#include "skin/clsrcmcombo.h"
#include "skin/skwop.h"
#include "start/textes.h"

#include <string>

namespace Vexo
{

namespace
{
bool fenetrefaite = false; // the window's one instance exists
}

FrmVexo1& frmvexo1()
{
    fenetrefaite = true;
    return forms::instance<FrmVexo1>();
}

FrmVexo1* fenetrechargee()
{
    // Asking does not make the window (and its pictures) before it is used.
    if (!fenetrefaite)
        return nullptr;
    FrmVexo1& f = frmvexo1();
    return f.isLoaded() ? &f : nullptr;
}

FrmVexo1::FrmVexo1() : Form("FrmVexo1")
{
    // The fixed arrays are installed before the window is first made.
    fixes_.resize(tableauxfixes().size());
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onQueryUnload = [this](int& annuler, int mode) { Form_QueryUnload(annuler, mode); };
    onUnload = [this](int&) { Form_Unload(); };
    term.onClick = [this] { term_Click(); };
    TTCom2.onClick = [this] { fermer(false); };
    ImageP.onClick = [this] { fermer(false); };
    Timer.on(&forms::Timer::onTimer, [](int n) { tichorloge(n); });
    OPicture.on(&forms::PictureBox::onDblClick, [this](int n) { evenements::tirer(OPicture[n].tag()); });
    brancherfeuille();
    brancherpanneau();
    brancherchrome();
    brancherbureau();
    brancherjeux();
}

FrmVexo1::~FrmVexo1() = default;

forms::Conteneur& FrmVexo1::conteneur(Surface s)
{
    if (s == Surface::Feuille)
        return Feuille;
    return *this;
}

namespace
{

// The items of a script menu as it opens: item 0 "!194" (the text of an
// empty menu), the others "a" and hidden, no tag, nothing checked.
void concevoiritems(forms::ControlArray<forms::Menu>& items)
{
    for (int i = 0; i < 20; ++i) {
        items[i].setCaption(i == 0 ? "!194" : "a");
        items[i].setVisible(i == 0);
        items[i].setEnabled(true);
        items[i].setChecked(false);
        items[i].setTag("");
    }
}

// A script menu as it opens: its head hidden, its items (when made) as above.
void cachermenu(forms::Menu& menu, forms::ControlArray<forms::Menu>* items)
{
    menu.setVisible(false);
    menu.setEnabled(true);
    if (items)
        concevoiritems(*items);
}

// The pen, fill and font of the drawing surfaces, the sheet and the window
// (the drawing instructions start from these at each load).
void concevoirsurfaces(FrmVexo1& f)
{
    for (int i = 0; i < 25; ++i) {
        forms::PictureBox& p = f.OPicture[i];
        p.setBorderStyle(0);
        p.setScaleMode(forms::ScaleMode::Pixels);
        p.setBackColor(0x80000005u);
        p.setForeColor(0x80000008u);
        p.setFillColor(i == 1 || i == 2 ? 0x8000u : 0u);
        p.setFillStyle(0);
        p.font().setName("MS Sans Serif");
        p.font().setSize(8.25);
    }
    f.Feuille.setForeColor(0x80000008u);
    f.Feuille.setFillColor(0);
    f.Feuille.setFillStyle(0);
    f.Feuille.font().setName("Arial");
    f.Feuille.font().setSize(8.25);
    f.setForeColor(0x80000016u);
    f.setFillColor(0xC0C0C0u);
    f.setFillStyle(1);
    f.font().setName("Arial");
    f.font().setSize(9);
    f.Xfractal.setVisible(false);
    f.Xfractal.move(8, 48, 300, 16);
}

} // namespace

forms::Menu* FrmVexo1::menu(int n)
{
    forms::Menu* m[] = {&com, &mn1, &mn2, &mn3, &mn4, &mn5};
    if (n < 0 || n > 5)
        return nullptr;
    // Whoever shows a script menu finds its items there.
    items(n);
    return m[n];
}

forms::ControlArray<forms::Menu>* FrmVexo1::items(int n)
{
    if (n == 0)
        return &opt1;
    if (n < 1 || n > 5)
        return nullptr;
    if (!itemsmenus_[static_cast<std::size_t>(n - 1)])
        faireitems(n);
    return itemsmenus_[static_cast<std::size_t>(n - 1)].get();
}

forms::ControlArray<forms::Menu>* FrmVexo1::itemssicrees(int n)
{
    if (n == 0)
        return &opt1;
    return n >= 1 && n <= 5 ? itemsmenus_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// The items of mn1..mn5 made while the window is loaded are made as its
// load makes them (after their menu, whose popup, while it waits, makes
// their actions when it opens), designed as the design does and, after
// the first activation, given the texts of their captions.
void FrmVexo1::faireitems(int n)
{
    forms::Menu* tetes[] = {&mn1, &mn2, &mn3, &mn4, &mn5};
    auto& t = itemsmenus_[static_cast<std::size_t>(n - 1)];
    t = std::make_unique<forms::ControlArray<forms::Menu>>(*tetes[n - 1], "opt" + std::to_string(n + 1), 20);
    t->on(&forms::Menu::onClick, [this, n](int i) { choisirmenu(n, i); });
    if (!isLoaded())
        return;
    for (int i : t->indices())
        t->membre(i)->creer();
    t->formeChargee();
    if (!concevoirencours_)
        return; // made by the load itself, before its design
    concevoiritems(*t);
    if (controlespreparees_)
        for (int i : t->indices())
            textemenu(*t->get(i));
}

void FrmVexo1::concevoir()
{
    tableauxcharges();
    setScaleMode(forms::ScaleMode::Pixels);
    setWidth(640 * 15);
    setHeight(480 * 15);
    setCaption("Vexo");
    setKeyPreview(true);
    setBackColor(0xEDEDED);
    Visual.setBorderStyle(0);
    Visual.setScaleMode(forms::ScaleMode::Pixels);
    Visual.move(0, 0, scaleWidth(), scaleHeight());
    Feuille.setBorderStyle(0);
    Feuille.setScaleMode(forms::ScaleMode::Pixels);
    Feuille.move(0, 0, Visual.width(), Visual.height());
    HScroll.move(0, Visual.height() - 13, Visual.width() - 13, 13);
    HScroll.setVisible(false);
    VScroll.move(Visual.width() - 13, 0, 13, Visual.height() - 13);
    VScroll.setVisible(false);
    KFeuille.setVisible(false);
    for (int i = 0; i < 25; ++i) {
        OPicture[i].setVisible(false);
        OPicture[i].setTag("0:0");
    }
    EDitpao.setVisible(false);
    EDitpao.setTag("0:0");

    com.setCaption(Module1::texte(1));
    com.setVisible(true);
    com.setEnabled(true);
    for (int i = 0; i < 20; ++i) {
        opt1[i].setCaption(i == 0 ? "!194" : "a");
        opt1[i].setVisible(false);
        opt1[i].setEnabled(true);
        opt1[i].setChecked(false);
        opt1[i].setTag("");
    }
    term.setCaption("!2");
    term.setVisible(true);
    couleurmenus(-1);
    forms::Menu* tetes[] = {&mn1, &mn2, &mn3, &mn4, &mn5};
    for (std::size_t k = 0; k < 5; ++k)
        cachermenu(*tetes[k], itemsmenus_[k].get());

    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&TTCom2, &Image23, &ImageP, &Image25, &XFiltre, &XArchiv})
        c->setVisible(false);
    TTCom2.move(0, 0, 26, 26);
    TTCom2.setCaption("X");
    for (forms::PictureBox* p : {&Image23, &ImageP, &Image25, &Image24[0], &Image24[1], &Image24[2],
                                 &Image24[3], &Image26[0], &Image26[1], &Image26[2], &Image26[3]}) {
        p->setVisible(false);
        p->setBorderStyle(0);
        p->setAutoSize(true);
    }
    for (int i = 0; i < 2; ++i) {
        Line7[i].setVisible(false);
        Line7[i].setX1(i == 0 ? 1 : 0);
        Line7[i].setX2(i == 0 ? 1 : 0);
    }
    XFiltre.move(8, 8, 300, 16);
    XArchiv.move(8, 28, 300, 16);

    concevoirpanneau();
    chrome.concevoir();
    bureau.concevoir();
    medias.concevoir();
    son.concevoir();

    for (int n = 0; n < 9; ++n) {
        Timer[n].setEnabled(false);
        Timer[n].setInterval(0);
        Timer[n].setTag("0:0");
    }
    placefeuille.setVisible(false);
    placefenetre.setVisible(false);
    concevoirtableaux();
    concevoirsurfaces(*this);
    concevoirjeux();
}

} // namespace Vexo
