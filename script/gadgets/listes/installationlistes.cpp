// The list family's controls on the run-time window: the designs of member
// 0 of its kinds (white boxes with black text, the check lists' boxes, the
// cool lists' looks), the picture combo boxes, the image lists and
// LISTBOXLIST's sixteen fixed lists with their click.
#include "controls/coollistbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/listbox.h"
#include "platform/ocx/imagecombo.h"
#include "script/gadgets/fabriquesgadgets.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listesimages.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/frmvexo1.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;

void blanc(forms::Control& c)
{
    c.setBackColor(0xFFFFFF);
    c.setForeColor(0);
}

// The cool lists' templates: the sheet's with a rounded grey box, the
// window's filled; both flat with a line, Arial 9.
void concevoircool(controls::CoolListBox& l, bool fenetre)
{
    l.setAppearance(0);
    l.setBorderstyle(1);
    l.font().setName("Arial");
    l.font().setSize(9);
    l.setFontNormal(0);
    l.setFontSelected(0xFFFFFF);
    l.setBackNormal(0xFFFFFF);
    l.setBackSelected(0xE0E0E0);
    l.setBackSelectedG1(0xE0E0E0);
    l.setBackSelectedG2(0xFFFFFF);
    l.setBoxBorder(fenetre ? 0 : 0xE0E0E0);
    l.setBoxOffset(1);
    l.setBoxRadius(0);
    l.setItemHeightAuto(true);
    l.setitemHeight(15);
    l.setItemOffset(0);
    l.setItemTextLeft(fenetre ? 2 : 0);
    l.setSelectModeStyle(fenetre ? 0 : 4);
}

Fabrique fabriqueimagecombo()
{
    Fabrique f = fabriqueavec<ocx::ImageCombo>([](forms::ControlArray<ocx::ImageCombo>& t) {
        t.on(&ocx::ImageCombo::onClick,
             [&t](int i) { evenements::tirersiselection(t[i].text(), t[i].tag()); });
    });
    f.texte = [](forms::Control& c) { return static_cast<ocx::ImageCombo&>(c).text(); };
    f.valeur = [](forms::Control& c) { return static_cast<ocx::ImageCombo&>(c).selectedItem(); };
    return f;
}

// The template of the picture combo boxes: image-list element 0.
void concevoirimagecombo(ocx::ImageCombo& b, bool fenetre)
{
    if (auto* images = frmvexo1().element<ElementImages>(genres::imagel, 0))
        b.setImageList(images->source());
    if (!fenetre)
        return;
    b.font().setName("Arial");
    b.font().setSize(9);
}

// The sixteen fixed lists: one column, white, the click on an entry.
TableauFixe colonnes(const char* nom, Surface surface)
{
    TableauFixe t;
    t.nom = nom;
    t.surface = surface;
    t.fabrique = fabriqueavec<forms::ListBox>(
        [](forms::ControlArray<forms::ListBox>& a) {
            a.on(&forms::ListBox::onClick,
                 [&a](int i) { evenements::tirersiselection(a[i].text(), a[i].tag()); });
        },
        8);
    t.conception = concevoir<forms::ListBox>([](forms::ListBox& l) {
        blanc(l);
        l.setColumns(1);
    });
    return t;
}

} // namespace

void installerlistes()
{
    installerlistesimages();
    for (int g : {genres::combo, genres::fcomb, genres::list, genres::flist1})
        installerconception(g, blanc);
    for (int g : {genres::xlist, genres::xflist1})
        installerconception(g, concevoir<forms::ListBox>([](forms::ListBox& l) {
                                blanc(l);
                                l.setStyle(1);
                            }));
    installerconception(genres::cool,
                        concevoir<controls::CoolListBox>([](auto& l) { concevoircool(l, false); }));
    installerconception(genres::coolf,
                        concevoir<controls::CoolListBox>([](auto& l) { concevoircool(l, true); }));
    installerfabrique(genres::imagecombo2, fabriqueimagecombo());
    installerfabrique(genres::imagecombo1, fabriqueimagecombo());
    installerconception(genres::imagecombo2,
                        concevoir<ocx::ImageCombo>([](auto& b) { concevoirimagecombo(b, false); }));
    installerconception(genres::imagecombo1,
                        concevoir<ocx::ImageCombo>([](auto& b) { concevoirimagecombo(b, true); }));
    installerfixe(colonnes("clList", Surface::Feuille));
    installerfixe(colonnes("fclList", Surface::Fenetre));
}

} // namespace Vexo
