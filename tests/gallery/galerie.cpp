// Test-only gallery of the program's own controls in their states and
// styles (not part of the product). Run it under Xvfb and take a
// screenshot:
//   xvfb-run -s "-screen 0 1920x1080x24" build/bin/tarvo-gallery [milliseconds]
// It quits by itself after the given time (default: stays open).
#include "controls/cadres.h"
#include "controls/flatbtn.h"
#include "controls/roundpicture.h"
#include "controls/xp_progressbar.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

#include <QApplication>
#include <QTimer>
#include <deque>
#include <functional>

using namespace forms;
using namespace controls;

namespace {

constexpr gdi::Couleur FOND = gdi::RGB(246, 247, 250);

class Galerie : public Form {
public:
    Galerie();

protected:
    void concevoir() override
    {
        setBorderStyle(0);
        setScaleMode(ScaleMode::Pixels);
        move(0, 0, 1920 * 15, 1080 * 15);
        setBackColor(FOND);
        for (auto& f : reglages_)
            f();
    }

private:
    template <class T>
    T& ajouter(std::deque<T>& liste, std::function<void(T&)> reglage)
    {
        T& c = liste.emplace_back(*this, std::string(T().typeName()) + std::to_string(liste.size()));
        reglages_.push_back([&c, reglage] { reglage(c); });
        return c;
    }
    void titre(int x, int y, std::string texte, bool grand = false)
    {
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

    std::deque<Label> titres_;
    std::deque<FlatBtn> boutons_;
    std::deque<XP_ProgressBar> barres_;
    std::deque<Cadres> cadres_;
    std::deque<RoundPicture> arrondis_;
    std::vector<std::function<void()>> reglages_;
};

Galerie::Galerie() : Form("Galerie")
{
    titre(24, 14, "Contr\xF4les de Tarvo \x97 galerie", true);
    sectionBoutons(24, 56);
    sectionBarres(24, 360);
    sectionCadres(980, 56);
    sectionArrondis(980, 470);
}

void Galerie::sectionBoutons(int x, int y)
{
    titre(x, y, "FlatBtn \x97 formes, \xE9tats et ic\xF4nes", true);
    struct Cas {
        const char* texte;
        int tforme, etat;   // etat: 0 normal, 1 checked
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
        {"Enregistrer", 3, 0, 3, 0, 0, 1, true},
        {"Suivant", 3, 0, 9, 0, 2, 2, true},
        {"Valider", 0, 0, 7, 1, 0, 0, true},
        {"Musique", 1, 0, 12, 1, 0, 1, true},
        {"", 3, 0, 14, 2, 1, 0, true},
    };
    int i = 0;
    for (const Cas& c : cas) {
        const int col = i % 6, lig = i / 6;
        const int bx = x + col * 150, by = y + 40 + lig * 64;
        ajouter<FlatBtn>(boutons_, [=](FlatBtn& b) {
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
            const int bx = x + (t * 3 + forme) * 75, by = y + 190;
            ajouter<FlatBtn>(boutons_, [=](FlatBtn& b) {
                b.move(float(bx), float(by), 68, 30);
                b.font().setName("Arial");
                b.font().setSize(8.25);
                b.font().setBold(true);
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
    const char* noms[] = {"0 blocs", "1 lisse", "2 recherche", "3 plat", "4 grav\xE9",
                          "5 brillant", "6 sombre", "7 hachur\xE9", "8 image", "9 deux tons"};
    const double valeurs[] = {45, 60, 50, 70, 35, 80, 55, 65, 50, 40};
    QImage motif(8, 8, QImage::Format_RGB32);
    for (int yy = 0; yy < 8; ++yy)
        for (int xx = 0; xx < 8; ++xx)
            motif.setPixel(xx, yy, ((xx + yy) / 2) % 2 ? qRgb(250, 190, 60) : qRgb(240, 120, 40));
    for (int s = 0; s < 10; ++s) {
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

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Galerie galerie;
    galerie.show();
    if (argc > 1)
        QTimer::singleShot(std::atoi(argv[1]), &app, &QApplication::quit);
    return app.exec();
}
