/*
 * Builds the gallery form in two steps. The constructor creates the titles, bars and buttons and
 * queues closures that hold their settings; concevoir then sets up the form itself and runs the
 * queue in the order it was filled. The closures refer to controls kept in deques, so those
 * controls must live as long as the queue may run. Both sections take the top left corner of their
 * area in pixels.
 */
#include "tests/gallery/page_toolbox.h"

#include "controls/icones.h"
#include "controls/listeimages.h"
#include "controls/themebutton.h"
#include "controls/toolboxbar.h"
#include "platform/forms/label.h"

#include <deque>
#include <functional>

using namespace forms;
using namespace controls;

namespace galerie
{

namespace
{

constexpr gdi::Couleur FOND = gdi::RGB(246, 247, 250);

class PageToolbox : public Form
{
public:
    PageToolbox() : Form("PageToolbox")
    {
        titre(24, 14, "Barre d'outils \xE0 volets et bouton \xE0 th\xE8mes", true);
        sectionBarres(24, 52);
        sectionBoutons(420, 52);
    }

protected:
    void concevoir() override
    {
        setBorderStyle(0);
        setScaleMode(ScaleMode::Pixels);
        // The form's own size is given at 15 units to the pixel, while its controls are placed in
        // pixels: 1120 * 15 = 16800 wide, 760 * 15 = 11400 high.
        move(0, 0, 1120 * 15, 760 * 15);
        setBackColor(FOND);
        for (auto& f : reglages_)
            f();
    }

private:
    void titre(int x, int y, std::string texte, bool grand = false)
    {
        // Adding at the end of a deque leaves references to earlier elements valid, which the
        // closures depend on; a vector could move its labels as it grows.
        Label& l = titres_.emplace_back(*this, "Titre" + std::to_string(titres_.size()));
        // Only the label is captured by reference. The parameters are copied, as they are gone by
        // the time concevoir runs.
        reglages_.push_back([&l, x, y, texte, grand] {
            l.move(float(x), float(y), 640, grand ? 26 : 18);
            l.setBackStyle(0);
            l.font().setName("Arial");
            l.font().setSize(grand ? 12 : 9);
            l.font().setBold(grand);
            l.setForeColor(grand ? gdi::RGB(40, 60, 100) : gdi::RGB(90, 90, 90));
            l.setCaption(texte);
        });
    }

    void sectionBarres(int x, int y);
    void sectionBoutons(int x, int y);

    // Declared ahead of barres_, so the image lists are destroyed after the bars that were given
    // their addresses.
    ListeImages icones_{ListeIcones::Petites};
    ListeImages grandes_{ListeIcones::Grandes};
    std::deque<Label> titres_;
    std::deque<ToolBoxBarCtl> barres_;
    std::deque<ThemeButton> boutons_;
    std::vector<std::function<void()>> reglages_;
};

void remplir(ToolBoxBarCtl& t, bool liste)
{
    // Literals are cut after \xE9 where the next letter is also a hex digit (d here, f in noms),
    // or the escape would swallow it.
    static const char* const volets[] = {"Contr\xF4les", "Dessin", "Fichiers", "R\xE9seau",
                                         "Multim\xE9"
                                         "dia"};
    static const char* const noms[] = {"Bouton",
                                       "Case \xE0 cocher",
                                       "Zone de texte",
                                       "Liste",
                                       "Image",
                                       "Cadre",
                                       "Barre de d\xE9"
                                       "filement",
                                       "Minuterie",
                                       "Onglets",
                                       "Arbre"};
    cToolBoxBarCollection barres = t.Bars();
    int icone = 0;
    for (int v = 0; v < 5; ++v) {
        auto barre = barres.Add("V" + std::to_string(v), {}, volets[v]);
        if (!barre.ok() || !barre.valeur)
            continue;
        barre.valeur->setListStyle(liste);
        auto items = *barre.valeur->Items().valeur;
        // Pane 0 shows each name once; panes 1 to 4 take the first 5, 6, 7 and 8 names. With all
        // panes added that makes 36 items, so icone goes from 0 to 35 and stays below the wrap at
        // 60.
        const int n = v == 0 ? 10 : 4 + v;
        for (int i = 0; i < n; ++i) {
            auto it =
                items.Add("V" + std::to_string(v) + "I" + std::to_string(i), {}, noms[i % 10], icone++ % 60);
            if (v == 0 && i == 6 && it.valeur)
                it.valeur->setEnabled(false);
        }
    }
}

void PageToolbox::sectionBarres(int x, int y)
{
    titre(x, y, "ToolBoxBarCtl \x97 liste, volet ouvert");
    ToolBoxBarCtl& a = barres_.emplace_back(*this, "Tbb0");
    titre(x + 200, y, "ic\xF4nes");
    ToolBoxBarCtl& b = barres_.emplace_back(*this, "Tbb1");
    titre(x, y + 400, "bordure, autre volet");
    ToolBoxBarCtl& c = barres_.emplace_back(*this, "Tbb2");
    reglages_.push_back([this, &a, &b, &c, x, y] {
        a.move(float(x), float(y + 22), 180, 360);
        a.setImageList(&icones_);
        remplir(a, true);
        // Selection comes after remplir, since the pane and the item must exist before they can be
        // looked up.
        a.Bars().item(1.0).valeur->Items().valeur->item(3.0).valeur->setSelected(true);
        b.move(float(x + 200), float(y + 22), 160, 360);
        b.setImageList(&grandes_);
        remplir(b, false);
        c.move(float(x), float(y + 422), 180, 260);
        c.setBorderstyle(1);
        c.setBackColor(gdi::RGB(232, 238, 247));
        c.setImageList(&icones_);
        remplir(c, true);
        c.Bars().item(3.0).valeur->setSelected(true);
    });
}

void PageToolbox::sectionBoutons(int x, int y)
{
    static const char* const etats[] = {"normal", "survol\xE9", "enfonc\xE9", "d\xE9sactiv\xE9"};
    titre(x, y, "ThemeButton \x97 styles 0 \xE0 9 (ligne) et \xE9tats (colonne)");
    for (int e = 0; e < 4; ++e)
        titre(x + 60 + e * 150, y + 22, etats[e]);
    for (int s = 0; s <= 9; ++s) {
        titre(x, y + 50 + s * 46 + 2, "style " + std::to_string(s));
        for (int e = 0; e < 4; ++e) {
            ThemeButton& b = boutons_.emplace_back(*this, "Tb" + std::to_string(s) + std::to_string(e));
            reglages_.push_back([this, &b, s, e, x, y] {
                b.move(float(x + 60 + e * 150), float(y + 48 + s * 46), 130, 25);
                b.setCaption(e == 0 ? "Enregistrer" : e == 1 ? "Ouvrir" : e == 2 ? "Fermer" : "Imprimer");
                // Each button gets its own icon number: style 0, normal, takes 1 and style 9,
                // disabled, takes 1 + 36 + 3 = 40.
                b.setIcon(*icone(ListeIcones::Petites, 1 + s * 4 + e));
                b.setstyle(s);
                // The first three columns paint states 1 to 3, so hover, at e = 1, is state 2. The
                // last column disables the button instead.
                if (e == 3)
                    b.setEnabled(false);
                else
                    b.peindreEtat(e + 1);
            });
        }
    }
    titre(x, y + 518,
          "bascule, couleurs propres, ic\xF4ne centr\xE9"
          "e, focus");
    // The last style row ends at y + 48 + 9 * 46 + 25 = y + 487, above the title at y + 518. An
    // eleventh style would end at y + 533 and run into it.
    const int y2 = y + 542;
    ThemeButton& bascule = boutons_.emplace_back(*this, "Bascule");
    ThemeButton& perso = boutons_.emplace_back(*this, "Perso");
    ThemeButton& perso6 = boutons_.emplace_back(*this, "Perso6");
    ThemeButton& icone0 = boutons_.emplace_back(*this, "Icone0");
    ThemeButton& focus9 = boutons_.emplace_back(*this, "Focus9");
    // The default capture reaches the buttons inside boutons_, which outlive this call; x and y2
    // are locals and have to be copied.
    reglages_.push_back([&, x, y2] {
        bascule.move(float(x + 60), float(y2), 130, 25);
        bascule.setCaption("Bascule (oui)");
        bascule.setstyle(7);
        bascule.setButtonType(1);
        bascule.setValue(true);
        perso.move(float(x + 210), float(y2), 130, 25);
        perso.setCaption("Couleurs");
        perso.setUseCustomColors(true);
        perso.setBackColor(gdi::RGB(236, 233, 216));
        perso.setHighlightColor(gdi::RGB(49, 106, 197));
        perso.setstyle(5);
        perso.peindreEtat(2);
        perso6.move(float(x + 360), float(y2), 130, 25);
        perso6.setCaption("Vert");
        perso6.setUseCustomColors(true);
        perso6.setBackColor(gdi::RGB(190, 225, 190));
        perso6.setstyle(8);
        perso6.peindreEtat(1);
        icone0.move(float(x + 510), float(y2), 60, 48);
        icone0.setCaption("");
        icone0.setIcon(*icone(ListeIcones::Grandes, 12));
        icone0.setIconSize(32);
        icone0.setIconAlign(0);
        icone0.setstyle(4);
        icone0.peindreEtat(2);
        focus9.move(float(x + 60), float(y2 + 50), 130, 25);
        focus9.setCaption("Focus");
        focus9.setstyle(9);
        focus9.peindreEtat(1, true);
    });
}

} // namespace

std::unique_ptr<Form> creerPageToolbox()
{
    // The controls already exist in the returned page, but their settings stay queued until
    // concevoir runs.
    return std::make_unique<PageToolbox>();
}

} // namespace galerie
