// The example programs that a first start puts on the first desk, each run
// from the very program file that ships (unpacked and read as the desk
// reads it) in the run-time window and used as a newcomer would: the
// greeting window closes with its button, the counter counts the clicks,
// the drawing shows its colours, the list shows the fruit double-clicked.
#include "tests/xvfb/programme_x.h"

#include <QImage>

namespace
{

class Exemples : public xvfb::Programme
{
protected:
    // Script 10 of a shipped example, as its program file holds it.
    static std::string script(const char* nom)
    {
        return xvfb::premierscript(
            QStringLiteral(TARVO_SOURCE_DIR "/assets/user/default/exemples/%1.bin").arg(nom));
    }
    // Starts an example and waits for its window: its state then.
    QJsonObject ouvrir(const char* nom)
    {
        const std::string source = script(nom);
        EXPECT_FALSE(source.empty()) << nom;
        lancer({source});
        return attendrefenetre();
    }
};

} // namespace

TEST_F(Exemples, BonjourGreetsAndItsButtonClosesTheWindow)
{
    const QJsonObject e = ouvrir("bonjour");
    EXPECT_EQ(texte(e, "LABEL", 1), "Bonjour et bienvenue dans Tarvo !");
    EXPECT_EQ(texte(e, "COMMANDBUTTON", 2), "Fermer");
    xvfb::garder(xvfb::capturer(xvfb::geometrieX(xvfb::fenetreNommee("Bonjour"))), "exemple-bonjour");
    xvfb::cliquer(centre(e, "COMMANDBUTTON", 2));
    const QJsonObject r = fin();
    EXPECT_EQ(r["status"].toInt(), 0);
}

TEST_F(Exemples, CompteurCountsEveryClick)
{
    const QJsonObject e = ouvrir("compteur");
    EXPECT_EQ(texte(e, "LABEL", 1), "0");
    for (int n = 1; n <= 3; ++n) {
        xvfb::cliquer(centre(e, "COMMANDBUTTON", 2));
        EXPECT_TRUE(attendrevar("clics", n)) << n;
        xvfb::pauseDoubleClic();
    }
    EXPECT_EQ(texte(lireetat(), "LABEL", 1), "3");
    xvfb::garder(xvfb::capturer(xvfb::geometrieX(xvfb::fenetreNommee("Compteur"))), "exemple-compteur");
}

TEST_F(Exemples, DessinShowsItsSkyItsGrassItsSunAndItsDoor)
{
    ouvrir("dessin");
    const unsigned long fenetre = xvfb::fenetreNommee("Dessin");
    ASSERT_NE(fenetre, 0u);
    // Each colour of the drawing covers a good part of the window.
    const struct {
        const char* quoi;
        QRgb couleur;
        int pixels; // at least
    } cas[] = {
        {"sky", qRgb(0xAD, 0xD8, 0xE6), 40000},
        {"grass", qRgb(0x00, 0xB0, 0x50), 30000},
        {"sun", qRgb(0xFF, 0xCC, 0x33), 3000},
        {"door", qRgb(0x80, 0x40, 0x40), 2000},
    };
    const auto compte = [](const QImage& i, QRgb c) {
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                n += i.pixel(x, y) == c;
        return n;
    };
    const QImage image = xvfb::capturerQuand(xvfb::geometrieX(fenetre), [&](const QImage& i) {
        for (const auto& c : cas)
            if (compte(i, c.couleur) < c.pixels)
                return false;
        return true;
    });
    for (const auto& c : cas)
        EXPECT_GE(compte(image, c.couleur), c.pixels) << c.quoi;
    xvfb::garder(image, "exemple-dessin");
}

TEST_F(Exemples, ListeShowsTheFruitDoubleClicked)
{
    const QJsonObject e = ouvrir("liste");
    const QJsonObject liste = element(e, "LISTBOX", 1);
    ASSERT_FALSE(liste.isEmpty());
    // The first row, a few pixels below the list's top.
    xvfb::doubleCliquer({liste["x"].toInt() + 30, liste["y"].toInt() + 8});
    EXPECT_TRUE(xvfb::attendre([&] { return texte(lireetat(), "LABEL", 2) == "Pomme"; }))
        << texte(lireetat(), "LABEL", 2);
    xvfb::garder(xvfb::capturer(xvfb::geometrieX(xvfb::fenetreNommee("Liste"))), "exemple-liste");
}
