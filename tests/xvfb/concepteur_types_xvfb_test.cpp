// The window designer under a real X server, element types 5 to 44: one
// element of each type the surface holds is made from the toolbox, placed
// and sized through the panel, moved with the left button and resized with
// the right; a check list set to "Pas de bordure" draws no border and keeps
// it in the design; a second picture scroll is refused; a line's end point
// dragged past the edge stays inside the surface.
#include "tests/xvfb/concepteur_x.h"

#include "designer/typeselement.h"

namespace
{

class ConcepteurTypes : public xvfb::ConcepteurX
{
protected:
    static QString rangee(const QJsonObject& e, int i)
    {
        return e["panel"].toObject()["rows"].toArray()[i].toObject()["text"].toString();
    }
    // The panel row of that caption, shown; -1 when the type has none.
    static int rangeenommee(const QJsonObject& e, const QString& legende)
    {
        const QJsonArray rangees = e["panel"].toObject()["rows"].toArray();
        for (int i = 2; i < rangees.size(); ++i) {
            const QJsonObject r = rangees[i].toObject();
            if (r["caption"].toString() == legende && r["visible"].toBool())
                return i;
        }
        return -1;
    }
    static QRect rect(const QJsonObject& o)
    {
        return {o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt()};
    }
    void taper(int rangee, const QString& texte)
    {
        cliquer(QString("Text11(%1)").arg(rangee));
        xvfb::toucheAvec("Control_L", "a");
        for (QChar c : texte)
            xvfb::touche(c == '-' ? "minus" : QString(c).toLatin1().constData());
        xvfb::touche("Return");
    }
    // Makes an element of type t from the toolbox, at a place and size of the surface.
    void creer(int t, int x, int y)
    {
        cliquer("Toolbar8(listcom)");
        cliquer(QString("Toolbar7(A%1)").arg(t + 1));
        ASSERT_TRUE(
            attendre([t](const QJsonObject& e) { return e["panel"].toObject()["type"].toInt() == t; }));
        ASSERT_TRUE(creerelement(t, 1)) << t;
        const QJsonObject e = lire();
        taper(2, QString::number(x));
        taper(3, QString::number(y));
        if (const int l = rangeenommee(e, "Largeur"); l > 0)
            taper(l, "110");
        if (const int h = rangeenommee(e, "Hauteur"); h > 0 && t != 11)
            taper(h, "80");
        ASSERT_TRUE(attendre([t, x, y](const QJsonObject& e) {
            const QJsonObject o = element(e, t, 1);
            return o["Left"].toDouble() == x && o["Top"].toDouble() == y;
        })) << t;
    }
    // One element of each type made on the surface, looked at, then each
    // moved 10 pixels right with the left button and grown with the right.
    void fairetypes(const std::vector<int>& types, const std::string& capture)
    {
        for (std::size_t k = 0; k < types.size(); ++k) {
            creer(types[k], 5 + int(k % 4) * 123, 5 + int(k / 4) * 98);
            if (HasFatalFailure())
                return;
        }
        xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), capture);
        for (int t : types) {
            const QJsonObject o = element(lire(), t, 1);
            EXPECT_TRUE(o["visible"].toBool()) << t;
            EXPECT_GT(o["w"].toInt(), 0) << t;
        }
        for (int t : types) {
            const QJsonObject avant = element(lire(), t, 1);
            const QRect r = rect(avant);
            const QPoint p(r.left() + std::min(6, r.width() / 2), r.top() + std::min(6, r.height() / 2));
            // The element follows the pointer on the screen while it is dragged.
            glisser(p, p + QPoint(10, 0), 1, [&](const QJsonObject& e, QPoint d) {
                return element(e, t, 1)["x"].toInt() == avant["x"].toInt() + d.x();
            });
            EXPECT_TRUE(attendre([&](const QJsonObject& e) {
                return element(e, t, 1)["Left"].toDouble() == avant["Left"].toDouble() + 10;
            })) << t;
            const QJsonObject apres = element(lire(), t, 1);
            const QPoint q = rect(apres).topLeft() + (p - r.topLeft());
            glisser(q, q + QPoint(8, 6), 3);
            const bool hauteurseule = typeelement(t)->suivi == designer::Suivi::HauteurSeuleRebasee;
            const bool largeurseule = typeelement(t)->suivi == designer::Suivi::LargeurSeule;
            EXPECT_TRUE(attendre([&](const QJsonObject& e) {
                const QJsonObject o = element(e, t, 1);
                if (hauteurseule)
                    return o["Height"].toDouble() > apres["Height"].toDouble();
                return o["Width"].toDouble() == apres["Width"].toDouble() + 8;
            })) << t;
            if (largeurseule) {
                EXPECT_EQ(element(lire(), t, 1)["Height"].toDouble(), apres["Height"].toDouble()) << t;
            }
        }
        xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), capture + "_glisses");
    }
    static const designer::TypeElement* typeelement(int t) { return designer::typeelement(t); }
    // Ends the designer and starts it again on a design file.
    void relancer(const QString& fichier)
    {
        processus.kill();
        processus.waitForFinished(10000);
        QFile::remove(etat);
        processus.start(QStringLiteral(TARVO_BINARY_DIR "/bin/vexo-harness"),
                        {"--designer", "--timeout", "600", "--dir", dossier.filePath("donnees"), fichier});
        ASSERT_TRUE(processus.waitForStarted(10000));
        attendreconcepteur();
    }
    // The records of the elements, in the state's order.
    static QStringList fiches(const QJsonObject& e)
    {
        QStringList l;
        for (const QJsonValue v : e["elements"].toArray())
            l << QString::number(v.toObject()["type"].toInt()) + ":" + v.toObject()["record"].toString();
        return l;
    }
};

TEST_F(ConcepteurTypes, EveryTypeIsMadeMovedAndResized)
{
    fairetypes({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, "concepteur_types");
}

// The types of the second half that the surface holds (the picture box,
// image, HTML editor and chart live on the sheet only; lines below).
TEST_F(ConcepteurTypes, EverySurfaceTypeOfTheSecondHalfIsMadeMovedAndResized)
{
    fairetypes({24, 25, 26, 27, 28, 29, 30, 31, 33, 35, 36, 37, 39, 41, 42, 43}, "concepteur_types_24_43");
}

// A second picture scroll on the surface is refused: once the X typed
// after it has moved the first, it has not come.
TEST_F(ConcepteurTypes, OnePictureScrollOnTheSurface)
{
    creer(29, 50, 50);
    ASSERT_FALSE(HasFatalFailure());
    cliquer("btoolbar17(10)");
    taper(2, "77");
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return element(e, 29, 1)["Left"].toDouble() == 77; }));
    EXPECT_TRUE(element(lire(), 29, 2).isEmpty());
    EXPECT_FALSE(element(lire(), 29, 1).isEmpty());
}

// A line's second end point, dragged with the right button past the
// surface's right edge, ends inside it.
TEST_F(ConcepteurTypes, ALineDraggedPastTheEdgeEndsInside)
{
    cliquer("Toolbar8(listcom)");
    cliquer("Toolbar7(A45)");
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return e["panel"].toObject()["type"].toInt() == 44; }));
    ASSERT_TRUE(creerelement(44, 1));
    const QJsonObject avant = element(lire(), 44, 1);
    const QStringList champs = avant["record"].toString().split('|');
    ASSERT_GT(champs.size(), 6);
    const double x2 = champs[4].toDouble();
    const QRect surface = controle("Picture2");
    ASSERT_FALSE(surface.isEmpty());
    // The end point (X2, Y2), in the surface's pixels.
    const QPoint bout = surface.topLeft() + QPoint(int(x2), int(champs[5].toDouble()));
    glisserligne(1, bout, QPoint(surface.right() + 60, bout.y()), 3); // the right button: the second end
    ASSERT_FALSE(HasFatalFailure());
    // The release keeps the end point on the last pixel of the surface.
    const auto x2vu = [](const QJsonObject& e) { return boutx(e, 1, 3); };
    ASSERT_TRUE(attendre([&](const QJsonObject& e) { return x2vu(e) == surface.width() - 1; }))
        << x2vu(lire());
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "concepteur_ligne");
    const double fin = x2vu(lire());
    EXPECT_GT(fin, x2);
    EXPECT_EQ(fin, surface.width() - 1); // the last pixel of the surface
}

TEST_F(ConcepteurTypes, ACheckListWithoutBorder)
{
    creer(9, 100, 100);
    ASSERT_FALSE(HasFatalFailure());
    // "Pas de bordure", the last of the border list opened by its arrow.
    // Once open, the list takes the keys.
    const QRect liste = controle("Combo22(8)");
    const std::size_t fenetres = xvfb::fenetresMontrees().size();
    xvfb::cliquer(QPoint(liste.right() - 8, liste.center().y()));
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::fenetresMontrees().size() > fenetres; }));
    xvfb::touche("End");
    xvfb::touche("Return");
    ASSERT_TRUE(attendre([](const QJsonObject& e) {
        return element(e, 9, 1)["record"].toString().startsWith("1|1|100|100|110|");
    }));
    ASSERT_TRUE(attendre([](const QJsonObject& e) {
        return element(e, 9, 1)["record"].toString().split('|').value(8) == "2";
    }));
    const QRect r = rect(element(lire(), 9, 1));
    const QImage vue =
        xvfb::capturerQuand(r, [](const QImage& i) { return i.pixelColor(0, 0) == QColor(Qt::white); });
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "concepteur_liste_sans_bordure");
    // No border: the list's corner is its white background.
    EXPECT_EQ(vue.pixelColor(0, 0), QColor(Qt::white));
    // The design section keeps the 2.
    EXPECT_TRUE(lire()["section"].toString().contains("|Arial|9|2|16777215|0|0|-|-|-|"));
}

// A design of elements of both halves, kept in a file and read back by a
// designer started again, comes back whole.
TEST_F(ConcepteurTypes, TheDesignSurvivesASaveAndAReload)
{
    const std::vector<int> types = {7, 9, 17, 26, 28, 31, 35, 36, 43};
    for (std::size_t k = 0; k < types.size(); ++k) {
        creer(types[k], 5 + int(k % 4) * 123, 5 + int(k / 4) * 98);
        ASSERT_FALSE(HasFatalFailure());
    }
    const QJsonObject avant = lire();
    const QString section = avant["section"].toString();
    ASSERT_FALSE(section.isEmpty());
    const QString fichier = dossier.filePath("dessin.itf");
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(section.toLatin1());
    }
    relancer(fichier);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(attendre([&](const QJsonObject& e) { return e["section"].toString() == section; }))
        << lire()["section"].toString().toStdString();
    EXPECT_EQ(fiches(lire()), fiches(avant));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "concepteur_relu");
}

// With a plain window of one page the design has a sheet: the four types
// that live on the sheet only are made on it.
TEST_F(ConcepteurTypes, TheSheetOnlyTypesAreMadeOnTheSheet)
{
    pageconcepteur(0);
    liste("Combo26", -3); // SCRIPT up to WINDOWS
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return e["window"].toObject()["kind"].toInt() == 0; }));
    cliquer("Check1(0)"); // pages, one of them
    cliquer("Text4(8)");
    xvfb::toucheAvec("Control_L", "a");
    xvfb::touche("1");
    xvfb::touche("Return");
    ASSERT_TRUE(attendre([](const QJsonObject& e) { return e["window"].toObject()["pages"].toInt() == 1; }));
    pageconcepteur(1);
    for (int t : {32, 34, 38, 40}) {
        cliquer("Toolbar8(listcom)");
        cliquer(QString("Toolbar7(A%1)").arg(t + 1));
        const bool choisi =
            attendre([t](const QJsonObject& e) { return e["panel"].toObject()["type"].toInt() == t; });
        ASSERT_TRUE(choisi) << lire()["panel"].toObject()["type"].toInt();
        ASSERT_TRUE(creerelement(t, 1)) << t;
        const QJsonObject o = element(lire(), t, 1);
        EXPECT_EQ(o["container"].toInt(), 0) << t;
        EXPECT_TRUE(o["visible"].toBool()) << t;
        EXPECT_TRUE(o["record"].toString().startsWith("0|1|")) << t;
    }
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "concepteur_feuille");
}

} // namespace
