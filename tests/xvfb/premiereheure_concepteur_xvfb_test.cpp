// The window designer as a newcomer uses it: the size typed in the panel's
// rows before "Creer" is the new element's, and the element stands centred
// on the middle of the surface (each one in turn, so several made one after
// the other lie on the same point).
#include "tests/xvfb/concepteur_x.h"

namespace
{

class PremiereHeureConcepteur : public xvfb::ConcepteurX
{
protected:
    // Types a text over a panel row, without Enter.
    void saisir(int rangee, const char* texte)
    {
        cliquer(QString("Text11(%1)").arg(rangee));
        xvfb::toucheAvec("Control_L", "a");
        for (const char* c = texte; *c; ++c)
            xvfb::touche(std::string(1, *c).c_str());
    }
};

TEST_F(PremiereHeureConcepteur, CreerTakesTheTypedSizeAndCentresTheElement)
{
    cliquer("Toolbar8(listcom)");
    cliquer("Toolbar7(A3)");
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return e["panel"].toObject()["type"].toInt() == 2; }));
    const struct {
        int index;
        const char *largeur, *hauteur;
    } cas[] = {{1, "200", "40"}, {2, "120", "60"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.index);
        saisir(4, c.largeur);
        saisir(5, c.hauteur);
        cliquer("btoolbar17(10)");
        // A state written while "Creer" lets events run can hold the new
        // element before it took its size and place: the element once sized.
        const double largeur = QString(c.largeur).toDouble(), hauteur = QString(c.hauteur).toDouble();
        const bool dimensionne = attendre([&](const QJsonObject& e) {
            const QJsonObject l = element(e, 2, c.index);
            return !l.isEmpty() && l["Width"].toDouble() == largeur && l["Height"].toDouble() == hauteur;
        });
        const QJsonObject l = element(lire(), 2, c.index);
        ASSERT_TRUE(dimensionne) << l["Width"].toDouble() << " x " << l["Height"].toDouble();
        // Centred on the surface's middle point, whatever its size.
        EXPECT_EQ(l["Left"].toDouble() + largeur / 2, element(lire(), 2, 1)["Left"].toDouble() + 100);
    }
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "premiere-heure-concepteur");
}

} // namespace
