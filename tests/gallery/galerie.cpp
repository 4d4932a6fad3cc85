// Test-only gallery of the program's own controls in their states and
// styles (not part of the product). Run it under Xvfb and take a
// screenshot:
//   xvfb-run -s "-screen 0 1920x1080x24" build/bin/tarvo-gallery [milliseconds] [toolbox|skins]
// It quits by itself after the given time (default: stays open); "toolbox"
// shows the page of the tool-box bar and the themed button instead.
#include "controls/cadres.h"
#include "controls/coollistbox.h"
#include "controls/dirbox.h"
#include "controls/flatbtn.h"
#include "controls/infobulle.h"
#include "controls/klbtab.h"
#include "controls/listeimages.h"
#include "controls/roundpicture.h"
#include "controls/xp_progressbar.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "tests/gallery/page_habillage.h"
#include "tests/gallery/page_toolbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string_view>

using namespace forms;
using namespace controls;

namespace
{

// Used for the form and again for the tab controls, so that both have the same background.
constexpr gdi::Couleur FOND = gdi::RGB(246, 247, 250);

// Builds the page in two steps. The constructor creates the controls section by section and, for
// each, stores a function that will set it up; concevoir later prepares the form and runs these
// functions in the order they were stored. A new control must therefore get its looks inside its
// stored function, not in the section method itself, where the form has neither its size nor its
// pixel scale yet.
class Galerie : public Form
{
public:
    Galerie();

protected:
    void concevoir() override
    {
        setBorderStyle(0);
        setScaleMode(ScaleMode::Pixels);
        // 15 units to a pixel: the form covers the whole 1920 by 1080 screen of the command given
        // at the top.
        move(0, 0, 1920 * 15, 1080 * 15);
        setBackColor(FOND);
        // Runs after the scale mode is set, because the stored functions give their positions in
        // pixels. Some of them add rows to a list, so a second run would add those rows again.
        for (auto& f : reglages_)
            f();
    }

private:
    // The stored function keeps a reference to the new control. That holds because emplace_back on
    // a deque does not move the elements already there; with a vector, growth would leave earlier
    // references dangling. Callers must name the type, as in ajouter<Label>, because T cannot be
    // deduced from a lambda passed as a std::function.
    template <class T> T& ajouter(std::deque<T>& liste, std::function<void(T&)> reglage)
    {
        // compteur_ is shared by all the kinds of controls, headings included, so the names stay
        // distinct across the lists: Controle0, Controle1 and so on.
        T& c = liste.emplace_back(*this, "Controle" + std::to_string(compteur_++));
        reglages_.push_back([&c, reglage] { reglage(c); });
        return c;
    }
    void titre(int x, int y, std::string texte, bool grand = false)
    {
        // Captures by value, since the function runs long after titre has returned; a reference to
        // texte would then point to nothing.
        ajouter<Label>(titres_, [=](Label& l) {
            l.move(float(x), float(y), 440, grand ? 26 : 18);
            l.setBackStyle(0);
            l.font().setName("Arial");
            l.font().setSize(grand ? 12 : 9);
            l.font().setBold(grand);
            l.setForeColor(grand ? gdi::RGB(40, 60, 100) : gdi::RGB(90, 90, 90));
            l.setCaption(texte);
        });
    }
    void sectionBoutons(int x, int y);
    void sectionBarres(int x, int y);
    void sectionCadres(int x, int y);
    void sectionArrondis(int x, int y);
    void sectionListes(int x, int y);
    void sectionOnglets(int x, int y);
    void sectionBulles(int x, int y);

public:
    // Shows the pointer-over and pressed looks, as a user would.
    void montrerEtats();

private:
    int compteur_ = 0;
    // Declared before listes_, whose controls are given its address. Members are destroyed in
    // reverse order, so the images outlive the lists that use them.
    ListeImages icones_{ListeIcones::Petites};

    std::deque<Label> titres_;
    std::deque<FlatBtn> boutons_;
    std::deque<XP_ProgressBar> barres_;
    std::deque<Cadres> cadres_;
    std::deque<RoundPicture> arrondis_;
    std::deque<CoolListBox> listes_;
    std::deque<KLBTab> onglets_;
    std::deque<InfoBulle> bulles_;
    std::deque<Dirbox> arbres_;
    // Kept apart from boutons_, because montrerEtats finds its two buttons by counting back from
    // the end of that list, and the tab buttons are created later.
    std::deque<FlatBtn> boutonsOnglets_;
    std::vector<std::function<void()>> reglages_;
};

Galerie::Galerie() : Form("Galerie")
{
    titre(24, 14, "Contr\xF4les de Tarvo \x97 galerie", true);
    sectionBoutons(24, 56);
    sectionBarres(24, 360);
    sectionCadres(980, 56);
    sectionArrondis(980, 470);
    sectionListes(24, 690);
    sectionOnglets(520, 690);
    sectionBulles(1400, 470);
    titre(1680, 470, "Dirbox \x97 dossiers", true);
    ajouter<Dirbox>(arbres_, [](Dirbox& a) {
        a.setPixels(QRect(1680, 506, 220, 330));
        // With no root folder there is no entry 0 to take, and the tree is left as it is.
        // Otherwise the first root is unfolded, then selected by a click.
        if (!a.racines().empty()) {
            const int c = a.racines()[0];
            a.deplier(c);
            a.cliquer(c);
        }
    });
}

void Galerie::sectionBoutons(int x, int y)
{
    titre(x, y, "FlatBtn \x97 formes, \xE9tats et ic\xF4nes", true);
    struct Cas {
        const char* texte;
        int tforme, etat; // etat: 0 normal, 1 checked
        int icone, ticone, picone, talign;
        bool bordure;
    };
    const Cas cas[] = {
        {"D\xE9grad\xE9 (0)", 0, 0, 0, 0, 0, 0, true},
        {"Deux tons (1)", 1, 0, 0, 0, 0, 0, true},
        {"Arrondi (3)", 3, 0, 0, 0, 0, 0, true},
        {"Arrondi (6)", 6, 0, 0, 0, 0, 0, true},
        {"Coch\xE9", 3, 1, 0, 0, 0, 0, true},
        {"Sans bordure", 3, 0, 0, 0, 0, 0, false},
        {"Ouvrir", 3, 0, 1, 0, 0, 0, true},
        {"Enregistrer", 3, 0, 3, 0, 0, 0, true},
        {"Suivant", 3, 0, 9, 0, 2, 0, true},
        {"Valider", 0, 0, 7, 1, 0, 0, true},
        {"Musique", 1, 0, 12, 1, 0, 0, true},
        {"", 3, 0, 14, 2, 1, 0, true},
    };
    int i = 0;
    for (const Cas& c : cas) {
        // Six buttons to a row, 150 pixels apart, with rows 64 apart. Case 7 falls in column 1 of
        // row 1: with the section at 24, 56 it stands at 174, 160.
        const int col = i % 6, lig = i / 6;
        const int bx = x + col * 150, by = y + 40 + lig * 64;
        // c is a reference, but capturing it by value copies the whole Cas, so the function does
        // not depend on the array, which is gone when it runs.
        ajouter<FlatBtn>(boutons_, [=](FlatBtn& b) {
            // Buttons with a ticone of 1 or 2 are made 44 pixels high instead of 34, which still
            // fits the 64 pixels between rows.
            b.move(float(bx), float(by), 136, c.ticone >= 1 ? 44 : 34);
            b.font().setName("Arial");
            b.font().setSize(8.25);
            b.settforme(c.tforme);
            b.setbcouleur(12632256);
            b.setColor(15790320);
            b.setMouseOnColor(16448250);
            b.setBackColor(15658734);
            b.setBordure(c.bordure);
            b.setCaption(c.texte);
            b.setIcone(c.icone);
            b.setticone(c.ticone);
            b.setpicone(c.picone);
            b.settalign(c.talign);
            if (c.etat == 1) {
                b.setCheckBox(true);
                b.setValue(true);
                b.setSelectedColor(gdi::RGB(200, 225, 250));
            }
        });
        ++i;
    }
    // Themes in colour.
    const gdi::Couleur themes[][3] = {
        {gdi::RGB(70, 130, 210), gdi::RGB(110, 165, 235), gdi::RGB(230, 238, 250)},
        {gdi::RGB(60, 160, 90), gdi::RGB(95, 195, 125), gdi::RGB(228, 245, 232)},
        {gdi::RGB(210, 90, 70), gdi::RGB(235, 125, 105), gdi::RGB(250, 232, 228)},
        {gdi::RGB(90, 90, 110), gdi::RGB(130, 130, 150), gdi::RGB(235, 235, 240)},
    };
    const char* noms[] = {"Bleu", "Vert", "Rouge", "Ardoise"};
    for (int t = 0; t < 4; ++t)
        for (int forme = 0; forme < 3; ++forme) {
            // Twelve buttons in one row, three for each theme: theme 1 with shape 2 is number 5
            // and starts 375 pixels from x. The last one ends at 917 when x is 24, short of the
            // right-hand sections at 980.
            const int bx = x + (t * 3 + forme) * 75, by = y + 190;
            ajouter<FlatBtn>(boutons_, [=](FlatBtn& b) {
                b.move(float(bx), float(by), 68, 30);
                b.font().setName("Arial");
                b.font().setSize(8.25);
                b.font().setBold(true);
                // The loop runs over 0, 1 and 2, but the third button uses shape 4.
                b.settforme(forme == 2 ? 4 : forme);
                b.setColor(themes[t][0]);
                b.setMouseOnColor(themes[t][1]);
                b.setBackColor(themes[t][2]);
                b.setForeColor(0xFFFFFF);
                b.setCaption(noms[t]);
            });
        }
    // The pointer-over and pressed looks, shown through the mouse.
    titre(x, y + 240, "Survol (\xE0 gauche) et appui (\xE0 droite) :");
    // These two must remain the last buttons added to boutons_: montrerEtats takes the last but
    // one for the pointer-over look and the last for the pressed one. A button added after them
    // would get the mouse events instead.
    for (int k = 0; k < 2; ++k)
        ajouter<FlatBtn>(boutons_, [=](FlatBtn& b) {
            b.move(float(x + 300 + k * 150), float(y + 236), 136, 34);
            b.font().setName("Arial");
            b.font().setSize(8.25);
            b.settforme(3);
            b.setbcouleur(12632256);
            b.setColor(15790320);
            b.setMouseOnColor(gdi::RGB(255, 236, 180));
            b.setBackColor(15658734);
            b.setCaption(k == 0 ? "Survol\xE9" : "Enfonc\xE9");
        });
}

void Galerie::sectionBarres(int x, int y)
{
    titre(x, y, "XP_ProgressBar \x97 les dix styles", true);
    const char* noms[] = {"0 blocs",    "1 lisse",  "2 recherche",  "3 plat",  "4 grav\xE9",
                          "5 brillant", "6 sombre", "7 hachur\xE9", "8 image", "9 deux tons"};
    const double valeurs[] = {45, 60, 50, 70, 35, 80, 55, 65, 50, 40};
    // An 8 by 8 tile of diagonal stripes two pixels wide: along the first row (xx + yy) / 2 gives
    // 0, 0, 1, 1, 2, 2, 3, 3, and its parity picks the colour. The functions below hold it by
    // value, and QImage shares the pixels between such copies.
    QImage motif(8, 8, QImage::Format_RGB32);
    for (int yy = 0; yy < 8; ++yy)
        for (int xx = 0; xx < 8; ++xx)
            motif.setPixel(xx, yy, ((xx + yy) / 2) % 2 ? qRgb(250, 190, 60) : qRgb(240, 120, 40));
    for (int s = 0; s < 10; ++s) {
        // Two columns, filled row by row: style 5 goes to column 1 of row 2. s is also the index
        // into noms and valeurs and the style passed to setScrolling, so the three must keep the
        // same order.
        const int col = s % 2, lig = s / 2;
        const int bx = x + col * 300, by = y + 40 + lig * 48;
        titre(bx, by, noms[s]);
        ajouter<XP_ProgressBar>(barres_, [=](XP_ProgressBar& b) {
            b.move(float(bx + 90), float(by - 2), 190, 22);
            b.font().setName("Arial");
            b.font().setSize(9);
            b.setColor(s == 6 ? gdi::RGB(64, 160, 255) : gdi::RGB(51, 153, 255));
            b.setScrolling(s);
            b.setBrushStyle(s == 7 ? 3 : 0);
            if (s == 8)
                b.setImage(motif);
            b.setShowText(s == 1 || s == 6 || s == 9 || s == 3);
            b.setValue(valeurs[s]);
        });
    }
    titre(x + 620, y + 40, "Verticales");
    for (int s = 0; s < 3; ++s)
        ajouter<XP_ProgressBar>(barres_, [=](XP_ProgressBar& b) {
            b.move(float(x + 620 + s * 40), float(y + 64), 24, 200);
            b.setColor(gdi::RGB(60, 170, 90));
            b.setOrientation(1);
            b.setScrolling(s);
            // Gives 30, 55 and 80 for the three bars, which use styles 0 to 2.
            b.setValue(30 + 25 * s);
        });
}

void Galerie::sectionCadres(int x, int y)
{
    titre(x, y, "Cadres \x97 genres, titres et jeux de couleurs", true);
    struct Cas {
        int type, jeu, titre, alcap;
        const char* texte;
    };
    const Cas cas[] = {
        {0, 0, 0, 0, ""},
        {0, 0, 1800, 0, "Param\xE8tres"},
        {0, 1, 1800, 2, "Centr\xE9"},
        {0, 2, 1800, 1, "Sombre"},
        {39, 0, 0, 0, ""},
        {39, 2, 0, 0, ""},
        {33, 0, 0, 0, ""},
        {32, 1, 0, 0, ""},
    };
    int i = 0;
    for (const Cas& c : cas) {
        // Four frames to a row: case 5 goes to column 1 of row 1, at 1205, 222 when the section
        // starts at 980, 56. The fourth column ends at 1865, still inside the 1920 pixels of the
        // form.
        const int bx = x + (i % 4) * 225, by = y + 36 + (i / 4) * 130;
        ajouter<Cadres>(cadres_, [=](Cadres& f) {
            f.move(float(bx), float(by), 210, 116);
            f.setMDCad(c.jeu);
            f.setTypeCadre(c.type);
            f.setCaption(c.texte);
            f.setALCap(c.alcap);
            f.setTitre(c.titre);
        });
        ++i;
    }
    // Frames side by side read as one divided panel.
    titre(x, y + 300, "Panneau fait de cadres joints (genres 16, 2, 3 ; 18, 28, 17) :");
    const int types[6] = {1, 2, 3, 4, 5, 6};
    for (int k = 0; k < 6; ++k) {
        const int bx = x + (k % 3) * 150, by = y + 322 + (k / 3) * 0;
        if (k >= 3)
            break;
        ajouter<Cadres>(cadres_, [=](Cadres& f) {
            f.move(float(bx), float(by), 150, 80);
            f.setMDCad(1);
            f.setTypeCadre(types[k]);
        });
    }
    // The step equals the width, 140, so the three frames touch and read as one panel. Only the
    // left one gets a title and a caption.
    for (int k = 0; k < 3; ++k)
        ajouter<Cadres>(cadres_, [=](Cadres& f) {
            f.move(float(x + 480 + k * 140), float(y + 322), 140, 80);
            f.setMDCad(0);
            f.setTypeCadre(k == 0 ? 1 : k == 1 ? 2 : 3);
            f.setTitre(k == 0 ? 1500 : 0);
            f.setCaption(k == 0 ? "Onglet" : "");
        });
}

void Galerie::sectionArrondis(int x, int y)
{
    titre(x, y, "RoundPicture \x97 cadre arrondi d\x92un panneau", true);
    for (int k = 0; k < 2; ++k)
        ajouter<RoundPicture>(arrondis_, [=](RoundPicture& r) {
            r.move(float(x + k * 230), float(y + 36), k == 0 ? 210 : 160, k == 0 ? 120 : 90);
        });
}

void Galerie::sectionListes(int x, int y)
{
    titre(x, y, "CoolListBox \x97 styles de s\xE9lection", true);
    const char* textes[] = {"Documents", "Images de vacances", "Musique",     "Programmes", "R\xE9glages",
                            "Archives",  "Mod\xE8les",         "Sauvegardes", "Vid\xE9os",  "Corbeille"};
    const int icones[] = {1, 13, 12, 4, 4, 3, 2, 3, 11, 8};
    // this is named in the capture because the function takes the address of the member icones_;
    // the local arrays are copied with the rest.
    for (int k = 0; k < 3; ++k)
        ajouter<CoolListBox>(listes_, [=, this](CoolListBox& l) {
            l.move(float(x + k * 155), float(y + 36), 145, 300);
            l.font().setName("Arial");
            l.font().setSize(9);
            l.SetImageList(&icones_);
            if (k == 0) {
                l.setItemHeightAuto(false);
                l.setitemHeight(24);
                l.setItemTextLeft(22);
                l.setSelectModeStyle(4);
                l.setBoxRadius(8);
                l.setBoxOffset(2);
                l.setBackSelected(gdi::RGB(215, 232, 252));
                l.setBoxBorder(gdi::RGB(110, 160, 220));
                l.setFontSelected(0);
                l.setWordWrap(false);
            } else if (k == 1) {
                l.setAppearance(0);
                l.setItemHeightAuto(false);
                l.setitemHeight(26);
                l.setItemOffset(4);
                l.setItemTextLeft(20);
                l.setSelectModeStyle(3);
                l.setBackSelectedG1(gdi::RGB(60, 130, 210));
                l.setBackSelectedG2(gdi::RGB(170, 205, 245));
                l.setFontSelected(0xFFFFFF);
                l.setWordWrap(false);
                l.setSelectMode(1);
            } else {
                l.setItemHeightAuto(false);
                l.setitemHeight(22);
                l.setItemTextLeft(22);
                l.setSelectModeStyle(2);
                l.setBackSelectedG1(gdi::RGB(255, 236, 180));
                l.setBackSelectedG2(gdi::RGB(250, 200, 90));
                l.setFontSelected(0);
                l.setWordWrap(false);
            }
            // Each list starts three rows further on and wraps round: list 1 begins with
            // "Programmes", and row 5 of list 2 is (5 + 6) % 10 = 1, "Images de vacances". Text
            // and icons use the same index, so the pairs stay together.
            for (int i = 0; i < 10; ++i)
                l.AddItem(textes[(i + 3 * k) % 10], icones[(i + 3 * k) % 10], icones[(i + 3 * k) % 10]);
            // Five more rows for the third list only: 15 rows of 22 pixels make 330, more than its
            // height of 300, so it has to scroll. The other two need 240 and 260 and fit.
            for (int i = 0; i < (k == 2 ? 5 : 0); ++i)
                l.AddItem(std::string("\xC9l\xE9ment ") + std::to_string(i + 1), 6, 6);
            // Selection comes last, since the rows must exist. The list set to select mode 1 gets
            // three selected rows; the others get one through the list index.
            if (k == 1) {
                l.setItemSelected(1, true);
                l.setItemSelected(2, true);
                l.setItemSelected(4, true);
            } else {
                l.setListIndex(k == 0 ? 2 : 6);
            }
        });
}

void Galerie::sectionOnglets(int x, int y)
{
    titre(x, y, "KLBTab \x97 onglets et pages", true);
    for (int k = 0; k < 2; ++k) {
        // The returned reference is needed as the parent of the two buttons below. The tab
        // control's set-up is stored before theirs, so it is already in place when they are set
        // up.
        KLBTab& t = ajouter<KLBTab>(onglets_, [=](KLBTab& o) {
            o.move(float(x + k * 430) * 15 / 15, float(y + 36), 410, 150);
            o.font().setName("Arial");
            o.font().setSize(9);
            o.setstyle(k);
            if (k == 1) {
                o.setTabs(5);
                o.setLenTab(64);
                o.setTabColor(gdi::RGB(214, 220, 230));
                o.setSelectedTabColor(gdi::RGB(240, 244, 250));
            }
            o.setBackColor(FOND);
            const char* noms[2][5] = {{"G\xE9n\xE9ral", "Affichage", "Avanc\xE9"},
                                      {"A", "B\xE9", "Ci", "D\xE9", "Ensemble"}};
            // setCaption names the current tab, so each tab is made current in turn; the page to
            // show is chosen after the loop. The first row of noms holds three names and then null
            // pointers, so the tab count that the first control has by default must not go above
            // three.
            for (int i = 0; i < o.Tabs(); ++i) {
                o.setCurrentTab(i);
                o.setCaption(noms[k][i]);
            }
            o.setCurrentTab(k == 0 ? 1 : 2);
        });
        for (int b = 0; b < 2; ++b) {
            // Does not go through ajouter, which makes the form the parent; here it is the tab
            // control, and the positions below count from its corner. The function is stored by
            // hand, with b and k by value because the loops have ended when it runs.
            FlatBtn& bouton = boutonsOnglets_.emplace_back(t, "Bouton" + std::to_string(compteur_++));
            reglages_.push_back([&bouton, b, k] {
                bouton.setPixels(QRect(20 + b * 130, 50, 120, 30));
                bouton.font().setName("Arial");
                bouton.font().setSize(8.25);
                bouton.settforme(3);
                bouton.setColor(15790320);
                // On the second tab control this is the colour of its selected tab, so the
                // button's background matches it.
                bouton.setBackColor(k == 0 ? gdi::RGB(200, 208, 212) : gdi::RGB(240, 244, 250));
                bouton.setMouseOnColor(16448250);
                bouton.setbcouleur(12632256);
                bouton.setCaption(b == 0 ? "Appliquer" : "Annuler");
                bouton.setIcone(b == 0 ? 7 : 8);
            });
        }
    }
}

void Galerie::sectionBulles(int x, int y)
{
    titre(x, y, "InfoBulle \x97 bulles", true);
    ajouter<InfoBulle>(bulles_, [=](InfoBulle& b) {
        b.setPixels(QRect(x, y + 36, 10, 10));
        b.setPosBulle(1);
        b.setListeLarg(2500);
        b.setListeHaut(1500);
        b.setBalloonIcon(15);
        b.setTitleText("Bureau");
        b.setText("Choisissez une action :");
        b.setTypeBullet(1);
        for (const char* e : {"Ouvrir", "Renommer", "Copier", "Propri\xE9t\xE9s"})
            b.ListAdd(e);
    });
    // This bubble has a text and no rows, unlike the one above, and stands 224 pixels lower.
    ajouter<InfoBulle>(bulles_, [=](InfoBulle& b) {
        b.setPixels(QRect(x, y + 260, 10, 10));
        b.setPosBulle(3);
        b.setBalloonIcon(7);
        b.setTitleText("Enregistr\xE9");
        b.setText("Le fichier a bien \xE9t\xE9 enregistr\xE9.");
        b.setTypeBullet(0);
    });
}

void Galerie::montrerEtats()
{
    // Builds a mouse event and hands it straight to the widget, without moving the real pointer.
    // sendEvent returns once the event is handled and does not take ownership, so the event can
    // live on the stack. The point 20, 15 lies inside the 136 by 34 buttons it is used on.
    auto envoyer = [](QWidget* w, QEvent::Type type, Qt::MouseButtons tenus) {
        QMouseEvent e(type, QPointF(20, 15), QPointF(w->mapToGlobal(QPoint(20, 15))),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tenus, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    const size_t n = boutons_.size();
    envoyer(boutons_[n - 2].widgetQt(), QEvent::MouseMove, Qt::NoButton);
    // The pointer enters before the button goes down, as with a real mouse. No release follows, so
    // the pressed look remains on the screen.
    envoyer(boutons_[n - 1].widgetQt(), QEvent::MouseMove, Qt::NoButton);
    envoyer(boutons_[n - 1].widgetQt(), QEvent::MouseButtonPress, Qt::LeftButton);
}

} // namespace

// tarvo-gallery [milliseconds] [toolbox|skins]: shows the controls' gallery,
// or with "toolbox" the page of the tool-box bar and the themed button, or
// with "skins" four forms in the four window skins; quits after the given
// time when one is given.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bool pageToolbox = false, pageHabillage = false;
    // Looks at all the arguments, so the page names may stand anywhere. If both are given, "skins"
    // wins, because it is tested first below.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "toolbox")
            pageToolbox = true;
        if (std::string_view(argv[i]) == "skins")
            pageHabillage = true;
    }
    // Built even when another page is asked for, but then not shown. The windows are declared
    // after app and in this scope, so they last through app.exec() and are destroyed before the
    // application object.
    Galerie fenetre;
    std::unique_ptr<forms::Form> page;
    std::vector<std::unique_ptr<forms::Form>> pages;
    if (pageHabillage) {
        pages = galerie::montrerPagesHabillage();
    } else if (pageToolbox) {
        page = galerie::creerPageToolbox();
        page->show();
    } else {
        fenetre.show();
        // Must follow show(): the events go to the buttons' widgets, which have to be set up and
        // placed by then.
        fenetre.montrerEtats();
    }
    // The time is read from the first argument only. atoi gives 0 for a word such as "toolbox", so
    // no timer is started and the window stays open; "5000" quits after five seconds.
    if (argc > 1 && std::atoi(argv[1]) > 0)
        QTimer::singleShot(std::atoi(argv[1]), &app, &QApplication::quit);
    return app.exec();
}
