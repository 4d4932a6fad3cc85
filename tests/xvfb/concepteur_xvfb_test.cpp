// The window designer under a real X server: vexo-harness --designer opens
// the main window on the designer's page, its state file says where the
// panel's controls and the elements stand, and the real pointer and
// keyboard make, edit, move and resize elements.
#include "tests/xvfb/concepteur_x.h"

namespace
{

class Concepteur : public xvfb::ConcepteurX
{
protected:
    static QString rangee(const QJsonObject& e, int i)
    {
        return e["panel"].toObject()["rows"].toArray()[i].toObject()["text"].toString();
    }
    static QPoint centre(const QJsonObject& o)
    {
        return {o["x"].toInt() + o["w"].toInt() / 2, o["y"].toInt() + o["h"].toInt() / 2};
    }
    // Types a text over the text of a panel row, then Enter.
    void taper(int rangee, const char* texte)
    {
        cliquer(QString("Text11(%1)").arg(rangee));
        xvfb::toucheAvec("Control_L", "a");
        for (const char* c = texte; *c; ++c) {
            if (*c == '|')
                xvfb::toucheAvec("Shift_L", "bar");
            else
                xvfb::touche(std::string(1, *c).c_str());
        }
        xvfb::touche("Return");
    }
    // A drag of element (type, index) at the pace of the designer's
    // tracker, which follows the pointer on a tick of its own: the press,
    // then each move once the tracker has followed the one before (its
    // first tick takes the grab and shows the frame; the left button moves
    // the element, the right one widens it). The state as it stood just
    // before the release; the release is over once the frame has gone.
    QJsonObject glisser(int type, int index, QPoint vers, int bouton, const std::string& capture = "")
    {
        const QJsonObject avant = element(lire(), type, index);
        const QPoint depuis = centre(avant);
        xvfb::deplacer(depuis);
        xvfb::appuyer(bouton);
        EXPECT_TRUE(attendre(cadremontre)) << "the tracker did not take the element";
        for (int i = 1; i <= 4; ++i) {
            const QPoint d = (vers - depuis) * i / 4;
            xvfb::deplacer(depuis + d);
            EXPECT_TRUE(attendre([&](const QJsonObject& e) {
                const QJsonObject o = element(e, type, index);
                return bouton == 1 ? o["x"].toInt() == avant["x"].toInt() + d.x() &&
                                         o["y"].toInt() == avant["y"].toInt() + d.y()
                                   : o["w"].toInt() == avant["w"].toInt() + d.x();
            })) << "step "
                << i;
        }
        if (!capture.empty())
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), capture);
        const QJsonObject pendant = lire();
        xvfb::relacher(bouton);
        EXPECT_TRUE(attendre([](const QJsonObject& e) { return !cadremontre(e); }));
        return pendant;
    }
    // The top-most window of the screen: a dialog the designer opened.
    QRect dialogue()
    {
        const std::vector<unsigned long> f = xvfb::fenetresMontrees();
        return f.empty() ? QRect() : xvfb::geometrieX(f.back());
    }
};

TEST_F(Concepteur, ALabelIsMadeEditedMovedAndResized)
{
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "concepteur_depart");
    // LABEL from the toolbox, then "Creer".
    cliquer("Toolbar8(listcom)");
    cliquer("Toolbar7(A3)");
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return e["panel"].toObject()["type"].toInt() == 2; }));
    ASSERT_TRUE(creerelement(2, 1));
    EXPECT_EQ(element(lire(), 2, 1)["Left"].toDouble(), 250 - 145);
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "concepteur_label");

    // X 40 and Y 100, confirmed with Enter.
    taper(2, "40");
    taper(3, "100");
    ASSERT_TRUE(attendre([](const QJsonObject& e) {
        const QJsonObject l = element(e, 2, 1);
        return l["Left"].toDouble() == 40 && l["Top"].toDouble() == 100;
    }));

    // Red from the colour chooser, through the background swatch.
    const std::size_t fenetres = xvfb::fenetresMontrees().size();
    cliquer("Label5(0)");
    const QRect choix = attendredialogue(fenetres);
    ASSERT_TRUE(choix.isValid());
    for (QPoint saisie : {QPoint(21 + 72 + 37, 183 + 18 + 9), QPoint(21 + 145 + 37, 183 + 18 + 9)}) {
        xvfb::cliquer(choix.topLeft() + saisie);
        xvfb::toucheAvec("Control_L", "a");
        xvfb::touche("0");
    }
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "concepteur_couleur");
    xvfb::cliquer(choix.topLeft() + QPoint(576 + 46, 21 + 11));
    // The row shows the colour before the element has taken it: a state
    // written while the panel is applied may hold the row alone.
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return rangee(e, 12) == "255"; }));
    EXPECT_TRUE(attendre([](const QJsonObject& e) {
        return element(e, 2, 1)["record"].toString().contains("|255|0|0:0|");
    })) << element(lire(), 2, 1)["record"].toString().toStdString();

    // A left drag 100 pixels to the right: the frame shows while it runs,
    // the X row says 140 after.
    const QPoint p = centre(element(lire(), 2, 1));
    const QJsonObject pendant = glisser(2, 1, p + QPoint(100, 0), 1, "concepteur_glisser");
    EXPECT_TRUE(pendant["frames"].toArray()[1].toObject()["visible"].toBool());
    QJsonObject e = lire();
    EXPECT_EQ(element(e, 2, 1)["Left"].toDouble(), 140);
    EXPECT_EQ(rangee(e, 2), " 140");
    EXPECT_FALSE(e["frames"].toArray()[1].toObject()["visible"].toBool());

    // A right drag resizes it.
    const double largeur = element(e, 2, 1)["Width"].toDouble();
    const QPoint q = centre(element(e, 2, 1));
    glisser(2, 1, q + QPoint(30, 12), 3);
    e = lire();
    EXPECT_EQ(element(e, 2, 1)["Width"].toDouble(), largeur + 30);
    EXPECT_EQ(rangee(e, 4), QString(" %1").arg(largeur + 30));

    // A second label; a click on the first shows the first again.
    ASSERT_TRUE(creerelement(2, 2));
    EXPECT_EQ(rangee(lire(), 1), "2");
    xvfb::cliquer(centre(element(lire(), 2, 1)));
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return rangee(e, 1) == "1"; }));
    EXPECT_EQ(rangee(lire(), 2).trimmed(), "140");
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "concepteur_deux");

    // A "|" in the caption is refused with a message; the record stays.
    const QString avant = element(lire(), 2, 1)["record"].toString();
    const std::size_t avantmessage = xvfb::fenetresMontrees().size();
    taper(8, "a|b");
    const QRect message = attendredialogue(avantmessage);
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "concepteur_barre");
    ASSERT_TRUE(message.isValid());
    xvfb::cliquer(message.center());
    EXPECT_TRUE(xvfb::attendre([&] { return xvfb::fenetresMontrees().size() == avantmessage; }));
    EXPECT_EQ(element(lire(), 2, 1)["record"].toString(), avant);
}

} // namespace
