// The designed window's preview under a real X server: vexo-harness
// --designer, the window page driven with the real pointer and keyboard,
// the preview's frames looked at on the screen, the sheet's pages walked.
#include "tests/xvfb/concepteur_x.h"

#include <cctype>

namespace
{

class FenetreConcue : public xvfb::ConcepteurX
{
protected:
    QJsonObject fenetre() const { return lire()["window"].toObject(); }
    bool attendrefenetre(const std::function<bool(const QJsonObject&)>& condition, int ms = 60000)
    {
        return xvfb::attendre([&] { return condition(fenetre()); }, ms);
    }
    // A text typed over a cell of the grid, then Enter.
    void cellule(int n, const char* texte)
    {
        cliquer(QString("Text4(%1)").arg(n));
        xvfb::toucheAvec("Control_L", "a");
        for (const char* c = texte; *c; ++c) {
            if (std::isupper(static_cast<unsigned char>(*c)))
                xvfb::toucheAvec("Shift_L", std::string(1, char(std::tolower(*c))).c_str());
            else
                xvfb::touche(std::string(1, *c).c_str());
        }
        xvfb::touche("Return");
        EXPECT_TRUE(attendrefenetre([&](const QJsonObject& w) {
            return w["cells"].toArray()[n].toString().trimmed() == texte;
        })) << "cell "
            << n;
    }
    // The window page: the first tab of the designer's tab bar.
    void pagefenetre() { pageconcepteur(0); }
};

TEST_F(FenetreConcue, PlainStylesAreDrawnAndPagesWalked)
{
    pagefenetre();
    liste("Combo26", -3); // SCRIPT to WINDOWS
    ASSERT_TRUE(attendrefenetre([](const QJsonObject& w) { return w["kind"].toInt() == 0; }));
    cellule(0, "400");
    cellule(1, "500");
    cellule(3, "Essai");
    ASSERT_TRUE(
        attendrefenetre([](const QJsonObject& w) { return w["cells"].toArray()[3].toString() == "Essai"; }));

    // The seven styles a program outside the tool banks can take, each
    // looked at once the preview has changed from the style before.
    const QColor fond(0xEE, 0xEE, 0xEE);
    QImage precedent;
    for (int s = 0; s <= 6; ++s) {
        if (s > 0)
            liste("Combo14", 1);
        ASSERT_TRUE(attendrefenetre([s](const QJsonObject& w) { return w["style"].toInt() == s; })) << s;
        const QRect v = controle("VisuBase");
        EXPECT_EQ(v.size(), QSize(500, 400)) << s;
        // Frames 1 to 4 draw a title band over the window's top; the title
        // is written on it in a light colour. Styles 5 and 6 put a band over
        // the top right corner.
        auto titre = [s](const QImage& i) {
            int n = 0;
            for (int x = 0; x < i.width(); ++x)
                for (int y = 2; y < 22; ++y) {
                    const QColor c = i.pixelColor(x, y);
                    n += s == 2 ? c.green() > c.red() + 50 : c.lightness() > 230;
                }
            return n;
        };
        auto dessine = [&](const QImage& i) {
            if (i == precedent)
                return false;
            if (s <= 3)
                return i.pixelColor(100, 10) != fond && titre(i) > 10;
            if (s >= 5)
                return i.pixelColor(480, 12) != fond;
            return true;
        };
        const QImage image = xvfb::capturerQuand(v, dessine);
        precedent = image;
        xvfb::garder(image, "fenetreconcue_style" + std::to_string(s));
        if (s <= 3) {
            EXPECT_NE(image.pixelColor(100, 10), fond) << s;
            EXPECT_GT(titre(image), 10) << "no title on style " << s;
        }
        if (s >= 5) {
            EXPECT_NE(image.pixelColor(480, 12), fond) << s;
        }
    }

    // Three pages: the selector and the sheet tabs walk them.
    liste("Combo14", -6);
    cliquer("Check1(0)");
    cellule(8, "3");
    ASSERT_TRUE(attendrefenetre(
        [](const QJsonObject& w) { return w["selector"].toBool() && w["pages"].toInt() == 3; }));
    const int largeur = fenetre()["largeurpage"].toInt();
    const QRect sel = controle("Selpage");
    xvfb::cliquer(QPoint(sel.right() - 4, sel.center().y()));
    ASSERT_TRUE(attendrefenetre([](const QJsonObject& w) { return w["page"].toInt() == 2; }));
    EXPECT_EQ(fenetre()["sheetleft"].toInt(), -largeur);
    cliquer("Check1(4)");
    cellule(27, "3");
    ASSERT_TRUE(attendrefenetre(
        [](const QJsonObject& w) { return w["tabs"].toInt() == 3 && w["tab"].toInt() == 1; }));
    xvfb::garder(xvfb::capturer(controle("VisuBase")), "fenetreconcue_onglets");
    const QRect k = controle("KFeuille");
    xvfb::cliquer(k.topLeft() + QPoint(12, 12)); // the first tab
    ASSERT_TRUE(attendrefenetre([](const QJsonObject& w) { return w["page"].toInt() == 1; }));
    EXPECT_EQ(fenetre()["sheetleft"].toInt(), 0);

    // A label made on page 2 stays in its page when the right margin grows.
    xvfb::cliquer(QPoint(sel.right() - 4, sel.center().y()));
    ASSERT_TRUE(attendrefenetre([](const QJsonObject& w) { return w["page"].toInt() == 2; }));
    pageconcepteur(1);
    cliquer("Toolbar8(listcom)");
    cliquer("Toolbar7(A3)");
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return e["panel"].toObject()["type"].toInt() == 2; }));
    ASSERT_TRUE(creerelement(2, 1));
    const double avant = element(lire(), 2, 1)["Left"].toDouble();
    pagefenetre();
    const int page = fenetre()["largeurpage"].toInt();
    EXPECT_GE(avant, page);
    cellule(4, "50");
    ASSERT_TRUE(attendrefenetre([&](const QJsonObject& w) { return w["largeurpage"].toInt() == page - 50; }));
    EXPECT_EQ(element(lire(), 2, 1)["Left"].toDouble(), avant - 50);
}

} // namespace

namespace
{

TEST_F(FenetreConcue, DeskAndThemedKinds)
{
    pagefenetre();
    liste("Combo26", -1); // SCRIPT to VEXODESK
    ASSERT_TRUE(attendrefenetre([](const QJsonObject& w) { return w["kind"].toInt() == 2; }));
    // The desk's bottom lies below the viewport: the bar's lower arrow held.
    const QRect barre = controle("FlatScrollBar2");
    xvfb::deplacer(QPoint(barre.center().x(), barre.bottom() - 4));
    xvfb::appuyer(1);
    const bool enbas = attendrefenetre([](const QJsonObject& w) {
        const QJsonObject d = w["scroll"].toObject();
        return d["v"].toInt() == d["vmax"].toInt();
    });
    xvfb::relacher(1);
    ASSERT_TRUE(enbas);
    const QRect depart = controle("Image18");
    xvfb::cliquer(depart.center());
    ASSERT_TRUE(xvfb::attendre([&] { return lire()["window"].isObject() && controlevu("StartPanel"); }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "fenetreconcue_bureau");
    // The bar itself is drawn: dark under the start button's right.
    EXPECT_TRUE(xvfb::attendre([&] {
        return xvfb::capturer(QRect(depart.right() + 40, depart.top() + 20, 4, 4))
                   .pixelColor(1, 1)
                   .lightness() < 100;
    }));
    xvfb::pauseDoubleClic(); // a second click, not a double click
    xvfb::cliquer(depart.center());
    ASSERT_TRUE(xvfb::attendre([&] { return !controlevu("StartPanel"); }));

    // The themed kind: white in the grey model, near black in the dark one.
    liste("Combo26", -1);
    ASSERT_TRUE(attendrefenetre([](const QJsonObject& w) { return w["kind"].toInt() == 1; }));
    const QRect v = controle("VisuBase");
    EXPECT_TRUE(xvfb::attendre([&] {
        return xvfb::capturer(QRect(v.left() + 300, v.top() + 300, 2, 2)).pixelColor(0, 0) ==
               QColor(Qt::white);
    }));
    liste("Combo30", -1);
    EXPECT_TRUE(xvfb::attendre([&] {
        return xvfb::capturer(QRect(v.left() + 300, v.top() + 300, 2, 2)).pixelColor(0, 0) ==
               QColor(0x11, 0x11, 0x11);
    }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "fenetreconcue_theme");
}

} // namespace
