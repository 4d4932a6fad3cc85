// The desk shell's common ground: its handlers bound to the controls, the
// look of its controls, and the first steps its handlers share (the
// overlay panels hidden, the memo note saved, a run beside the desk ended).
#include "desk/frmvexo.h"

#include "controls/icones.h"
#include "desk/fichiers/programme.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/storage/stockage.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"
#include "start/options.h"

namespace Module1
{

int16_t managerdepuisbureau = 0;

int16_t& modeclient()
{
    return optionsdemarrage.verroumotdepasse;
}

namespace
{

constexpr gdi::Couleur orange = 0xECA900; // the side-bar menu
constexpr gdi::Couleur blanc = 0xFFFFFF;
constexpr gdi::Couleur notesgrises = 0xEEEEEE, boutonsgris = 0xF0F0F0, survolgris = 0xFAFAFA;

// Icon n of the 16-pixel list, whose pictures come round in turn.
void poserimage(forms::Image& image, int icone)
{
    image.setStretch(true);
    const int n = (icone - 1) % controls::NOMBRE_ICONES + 1;
    image.setPicture(controls::icone(controls::ListeIcones::Petites, n).value_or(QImage()));
}

} // namespace

void FrmVexo::brancherbureau()
{
    for (int i : {0, 1}) {
        controls::CoolListBox& liste = Bbureau(i);
        liste.onClick = [this, i] { Bbureau_Click(i); };
        liste.onMouseDown = [this, i](int b, int, float, float) { Bbureau_MouseDown(i, b); };
        liste.onMouseUp = [this, i](int b, int, float, float) { Bbureau_MouseUp(i, b); };
    }
    ocx::VueIcones& vue = ListView1();
    vue.onMouseDown = [this](int b, int, float, float) { ListView1_MouseDown(b); };
    vue.onMouseUp = [this](int b, int, float, float) { ListView1_MouseUp(b); };
    vue.onItemClick = [this](int article) { ListView1_ItemClick(article); };
    Bvueicone().onItemClick = [this](int article) { Bvueicone_ItemClick(article); };
    controls::InfoBulle& bulle = InfoBulle1();
    bulle.onchoixliste = [this] { choisirmenu(); };
    bulle.onfermeture = [this] {
        InfoBulle1().setVisible(false);
        forms::doEvents();
    };
    for (int i :
         {0, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}) {
        forms::Image& icone = Image1(i);
        icone.onClick = [this, i] { Image1_Click(i); };
        icone.onMouseDown = [this, i](int b, int, float, float) { Image1_MouseDown(i, b); };
        icone.onMouseUp = [this, i](int b, int, float, float) { Image1_MouseUp(i, b); };
    }
    for (int i = 3; i <= 32; ++i)
        if (i != 25 && i != 26)
            Image4(i).onClick = [this, i] { Image4_Click(i); };
    for (int i = 7; i <= 42; ++i)
        if (i != 11)
            Label2(i).onClick = [this, i] { Label2_Click(i); };
    for (int i : {56, 57})
        Label2(i).onClick = [this, i] { Label2_Click(i); };
    Label7(0).onClick = [this] { Label7_Click(0); };
    Label7(1).onClick = [this] { Label7_Click(1); };
    Barsys1().onClick = [this] { Barsys1_Click(); };
    // The note button and the notes' own "x": the memo notes shown or
    // hidden in turn, in the program side's grey look, at their place below
    // the title strip.
    const auto grises = [this] {
        forms::PictureBox& notes = Picture3(67);
        notes.setVisible(!notes.visible());
        // The memo notes and the notepad take the same place: one at a time.
        if (notes.visible())
            Picture3(66).setVisible(false);
        if (notes.backColor() != notesgrises) {
            dossiermemo = dossierracine + "\\COMMON\\data\\Memo\\Vexo\\";
            listerdossiersnotes();
            Text15(12).setText("");
            RoundPict(1).setVisible(false);
            notes.setBackColor(notesgrises);
            Text15(12).setBackColor(notesgrises);
            List1(8).setBackColor(notesgrises);
            for (int i = 1; i <= 7; ++i) {
                controls::FlatBtn& bouton = controle<controls::FlatBtn>("Bnote", i);
                bouton.setColor(boutonsgris);
                bouton.setMouseOnColor(survolgris);
                bouton.setBackColor(notesgrises);
            }
        }
        notes.setTop(1880);
        notes.zorder(0);
    };
    controle<controls::FlatBtn>("Bnote", 0).onClick = grises;
    controle<controls::FlatBtn>("Bnote", 1).onClick = grises;
}

// The look of the desk shell's own controls (after the window's design).
void FrmVexo::concevoirbureau()
{
    const std::pair<int, int> entrees[] = {{4, 24},  {0, 206}, {2, 283}, {3, 235}, {5, 249},
                                           {6, 153}, {27, 72}, {28, 71}, {8, 97}};
    for (auto [index, icone] : entrees)
        poserimage(Image1(index), icone);
    poserimage(Image2(25), 46);
    poserimage(Image2(26), 47);
    for (int i = 17; i <= 28; ++i)
        poserimage(Image4(i), 37);
    for (int i = 5; i <= 16; ++i)
        poserimage(Image4(i), 283);
    Picture3(49).setBackColor(orange);
    for (int n : {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}) {
        forms::Label& l = Label2(n);
        l.setBackStyle(0);
        l.font().setName("Liberation Sans");
        l.font().setSize(9);
        l.setForeColor(n >= 30 ? blanc : gdi::Couleur(0));
    }
    Label2(27).font().setBold(true);
    Label2(28).setWordWrap(true);
    Label2(29).font().setBold(true);
    for (int n : {16, 17})
        Text9(n).setPasswordChar("*");
    Combo35(9).clear();
    for (int n = 1; n <= 12; ++n)
        Combo35(9).addItem(std::to_string(n));
    Combo35(9).setText("1");
    for (int i = 10; i <= 25; ++i)
        Image1(i).setStretch(true);
    // The desk lists: rows of 32 pixels, the text 26 pixels in, Arial 9.
    for (int i : {0, 1}) {
        controls::CoolListBox& liste = Bbureau(i);
        liste.setBorderstyle(0); // ten rows exactly in its 320 pixels
        liste.setItemHeightAuto(false);
        liste.setitemHeight(32);
        liste.setItemTextLeft(26);
        liste.font().setName("Arial");
        liste.font().setSize(9);
    }
    // The side-bar button and the unlock icon stand above the bar's right label.
    Image4(30).zorder(0);
    Image1(26).zorder(0);
    // The bar's own pieces leave its clicks to the bar.
    for (int i : {21, 22})
        Image2(i).setEnabled(false);
    ListView1().setIcons([this](int n) { return ImageList3.image(n).value_or(QImage()); });
    Bvueicone().setIcons([this](int n) { return ImageList3.image(n).value_or(QImage()); });
}

// Hides the panels of the list that show, in that order: a Picture3 index,
// -1 for the client-mode frame RoundPict(0), -2 for the memo notes with
// their frame. The memo note being edited is saved before it hides.
void FrmVexo::cacherpanneaux(std::initializer_list<int> panneaux)
{
    for (int n : panneaux) {
        if (n == -1) {
            if (RoundPict(0).visible())
                RoundPict(0).setVisible(false);
            continue;
        }
        if (n == -2) {
            if (Picture3(67).visible()) {
                Picture3(67).setVisible(false);
                RoundPict(1).setVisible(false);
            }
            continue;
        }
        if (!Picture3(n).visible())
            continue;
        if (n == 50)
            sauvernote();
        Picture3(n).setVisible(false);
    }
}

// The memo note's rich text into the file its box names.
void FrmVexo::sauvernote()
{
    ocx::RichTextBox& note = controle<ocx::RichTextBox>("TextCom", 1);
    if (!note.tag().empty())
        note.saveFile(note.tag(), ocx::rtfRTF);
}

// A desk control used while a run stands beside the desk: the run ends,
// the program panel comes back (unless a manager program of the banks
// holds the window; `memesifini` also when the run had ended).
// The run-time window's own state says whether a run stands beside the
// desk (1 running, 2 ended); a manager program that keeps its data
// (`gardedonnees`) keeps the program panel where it is.
void FrmVexo::finirexecutionbureau(bool memesifini)
{
    if (Vexo::etatgestionnaire <= 0)
        return;
    const int16_t etat = Vexo::etatgestionnaire;
    if (etat == 1)
        if (Vexo::FrmVexo1* f = Vexo::fenetrechargee())
            f->term_Click();
    if (Vexo::gardedonnees == 0 || (memesifini && etat == 2))
        revenirprog();
    Vexo::etatgestionnaire = 0;
}

void FrmVexo::outilabsent()
{
    affichemessage(messageindisponible, this);
}

void FrmVexo::ouvrirdocumentation()
{
    if (!documentation) {
        dialogues.message(std::string(messageindisponible));
        return;
    }
    documentation();
}

} // namespace Module1
