// Small interactive programs in the run-time window, used as a user uses
// them: typed into, ticked, chosen, clicked and computed with the real
// keyboard and pointer. Each leaves a screenshot in TARVO_CAPTURES when
// that names a folder.
#include "tests/xvfb/programme_x.h"

#include <QDir>

namespace
{

class Formulaire : public xvfb::Programme
{
protected:
    // Keeps what the window shows as <nom>.png (TARVO_CAPTURES).
    static void photographier(const char* titre, const std::string& nom)
    {
        const unsigned long fenetre = xvfb::fenetreNommee(titre);
        if (fenetre != 0)
            xvfb::garder(xvfb::capturer(xvfb::geometrieX(fenetre)), nom);
    }
    // A click on an element, in its middle (a check box or an option
    // button: on its box, 8 pixels in).
    void cliquersur(const QJsonObject& e, const char* genre, int index)
    {
        QPoint p = centre(e, genre, index);
        ASSERT_FALSE(p.isNull()) << genre << " " << index;
        if (std::string(genre) == "CHECKBOX" || std::string(genre) == "OPTIONBUTTON")
            p.setX(element(e, genre, index)["x"].toInt() + 8);
        cliquerseul(p);
    }
    // A click of its own: after a click at the same place, not the second
    // half of a double click.
    void cliquerseul(QPoint p)
    {
        if ((p - dernierclic_).manhattanLength() < 10)
            xvfb::pauseDoubleClic();
        xvfb::cliquer(p);
        dernierclic_ = p;
    }
    // Waits until a run has changed a variable to the value.
    QJsonObject apres(const char* nom, double valeur)
    {
        EXPECT_TRUE(attendrevar(nom, valeur)) << nom;
        return lireetat();
    }

private:
    QPoint dernierclic_{-100, -100};
};

// A login panel: a name, a password behind stars, a button; the block
// checks the password and greets the user.
TEST_F(Formulaire, ALoginPanel)
{
    lancer(
        {"WINDOW(A, 420, 240)\nWINDOW(D,Connexion)\n"
         "LABEL(A, 0, 1, 20, 24, 110, 20, Arial, 9,Utilisateur :, 0, 0, 0, 15658734, 0, 0, 0)\n"
         "LABEL(W, 0, 1, 0)\n"
         "TEXTBOX(A, 0, 1, 140, 20, 240, 24, Arial, 10,, 0, 1, 1, 16777215, 0, 0, 0)\n"
         "LABEL(A, 0, 2, 20, 62, 110, 20, Arial, 9,Mot de passe :, 0, 0, 0, 15658734, 0, 0, 0)\n"
         "LABEL(W, 0, 2, 0)\n"
         "TEXTBOX(A, 0, 2, 140, 58, 240, 24, Arial, 10,, 0, 1, 1, 16777215, 0, 20, 1)\n"
         "TEXTBOX(R, 0, 2, 1)\nTEXTBOX(S, 0, 2, 12)\n"
         "COMMANDBUTTON(A, 0, 1, 140, 100, 130, 32, 5, 15790320, 16771280, Arial, 0, 0, 9,Se connecter, 20, "
         "1)\nCOMMANDBUTTON(U, 0, 1, 0, 16, 1)\n"
         "LABEL(A, 0, 3, 20, 160, 380, 24, Arial, 11,, 2, 0, 0, 15658734, 0, 0, 0)\nLABEL(W, 0, 3, 0)\n",
         "SUBROUTINE(1)\nessais = essais + 1\nTEXTBOX(G, 0, 1, nom$)\nTEXTBOX(G, 0, 2, mdp$)\n"
         "LABEL(E, 0, 9, mdp$)\nLABEL(G, 0, 9,s3cret, ok)\nIF(C, ok)\nLABEL(E, 0, 3,Bienvenue !)\nELSE(A)\n"
         "LABEL(E, 0, 3,Mot de passe incorrect)\nENDIF(A)\nENDSUB(A)\n"});
    QJsonObject e = attendrefenetre();
    cliquersur(e, "TEXTBOX", 1);
    taper("alice");
    cliquersur(e, "TEXTBOX", 2);
    taper("faux");
    cliquersur(e, "COMMANDBUTTON", 1);
    e = apres("essais", 1);
    EXPECT_EQ(var(e, "ok"), 0);
    EXPECT_EQ(texte(e, "LABEL", 3), "Mot de passe incorrect");
    // The password box: Enter runs its tag too.
    cliquersur(e, "TEXTBOX", 2);
    xvfb::toucheAvec("Control_L", "a");
    taper("s3cret");
    photographier("Connexion", "formulaire_connexion");
    xvfb::touche("Return");
    e = apres("essais", 2);
    EXPECT_EQ(vartexte(e, "nom$"), "alice");
    EXPECT_EQ(vartexte(e, "mdp$"), "s3cret");
    EXPECT_EQ(var(e, "ok"), 1);
    EXPECT_EQ(texte(e, "LABEL", 3), "Bienvenue !");
    EXPECT_EQ(texte(e, "TEXTBOX", 2), "s3cret");
    xvfb::touche("Escape");
    EXPECT_EQ(fin()["status"].toInt(), 0);
}

// A unit converter: a typed number, two option buttons, a check box that
// rounds, a button that converts.
TEST_F(Formulaire, AUnitConverter)
{
    lancer(
        {"WINDOW(A, 440, 250)\nWINDOW(D,Convertisseur)\n"
         "LABEL(A, 0, 1, 20, 22, 120, 20, Arial, 9,Distance :, 0, 0, 0, 15658734, 0, 0, 0)\nLABEL(W, 0, 1, "
         "0)\n"
         "TEXTBOX(A, 0, 1, 150, 20, 120, 24, Arial, 10,0, 1, 1, 1, 16777215, 0, 20, 1)\n"
         "OPTIONBUTTON(A, 0, 1, 150, 56, 220, 22, Arial, 9,Kilom\xE8tres vers miles, 1, 15658734, 0, 0, 0)\n"
         "OPTIONBUTTON(A, 0, 2, 150, 80, 220, 22, Arial, 9,Miles vers kilom\xE8tres, 0, 15658734, 0, 0, 0)\n"
         "CHECKBOX(A, 0, 1, 150, 110, 220, 22, Arial, 9,Arrondir au dixi\xE8me, 0, 15658734, 0, 0, 0)\n"
         "COMMANDBUTTON(A, 0, 1, 150, 144, 120, 30, 7, 15790320, 16771280, Arial, 0, 0, 9,Convertir, 20, 1)\n"
         "LABEL(A, 0, 2, 20, 196, 400, 24, Arial, 12,, 0, 0, 0, 15658734, 0, 0, 0)\nLABEL(W, 0, 2, 0)\n",
         "SUBROUTINE(1)\nconversions = conversions + 1\nTEXTBOX(I, 0, 1, v)\nOPTIONBUTTON(S, 0, 1, km)\n"
         "IF(C, km)\nr = v / 1.609344\nELSE(A)\nr = v * 1.609344\nENDIF(A)\nCHECKBOX(S, 0, 1, arrondi)\n"
         "IF(C, arrondi)\nMATHTOOLS(F, 1)\nELSE(A)\nMATHTOOLS(F, 4)\nENDIF(A)\nLABEL(F, 0, 2, "
         "r)\nENDSUB(A)\n"});
    QJsonObject e = attendrefenetre();
    cliquersur(e, "TEXTBOX", 1);
    xvfb::toucheAvec("Control_L", "a");
    taper("42");
    cliquersur(e, "COMMANDBUTTON", 1);
    e = apres("conversions", 1);
    EXPECT_NEAR(var(e, "r"), 26.09759, 1e-5);
    EXPECT_EQ(texte(e, "LABEL", 2), "26.0976");
    cliquersur(e, "OPTIONBUTTON", 2);
    cliquersur(e, "CHECKBOX", 1);
    cliquersur(e, "COMMANDBUTTON", 1);
    e = apres("conversions", 2);
    EXPECT_EQ(element(e, "OPTIONBUTTON", 1)["value"].toDouble(), 0);
    EXPECT_EQ(element(e, "OPTIONBUTTON", 2)["value"].toDouble(), 1);
    EXPECT_EQ(element(e, "CHECKBOX", 1)["value"].toDouble(), 1);
    EXPECT_NEAR(var(e, "r"), 67.592448, 1e-9);
    EXPECT_EQ(texte(e, "LABEL", 2), "67.6");
    photographier("Convertisseur", "formulaire_convertisseur");
    xvfb::touche("Escape");
    EXPECT_EQ(fin()["status"].toInt(), 0);
}

// A to-do list: every tick runs the count of the tasks done.
TEST_F(Formulaire, AToDoList)
{
    std::string taches = "WINDOW(A, 360, 240)\nWINDOW(D,Mes taches)\n";
    const char* intitules[] = {"Acheter du pain", "Appeler le plombier", "Arroser les plantes",
                               "Payer le loyer"};
    for (int i = 0; i < 4; ++i)
        taches += "CHECKBOX(A, 0, " + std::to_string(i + 1) + ", 20, " + std::to_string(20 + 30 * i) +
                  ", 300, 22, Arial, 10," + intitules[i] + ", 0, 15658734, 0, 20, 1)\n";
    taches +=
        "LABEL(A, 0, 1, 20, 150, 160, 22, Arial, 10,T\xE2"
        "ches faites :, 0, 0, 0, 15658734, 0, 0, 0)\n"
        "LABEL(W, 0, 1, 0)\nLABEL(A, 0, 2, 180, 150, 60, 22, Arial, 10,0, 0, 0, 0, 15658734, 0, 0, 0)\n";
    lancer(
        {taches,
         "SUBROUTINE(1)\nclics = clics + 1\nfaites = 0\nCHECKBOX(S, 0, 1, a)\nfaites = faites + a\n"
         "CHECKBOX(S, 0, 2, a)\nfaites = faites + a\nCHECKBOX(S, 0, 3, a)\nfaites = faites + a\n"
         "CHECKBOX(S, 0, 4, a)\nfaites = faites + a\nMATHTOOLS(F, 0)\nLABEL(F, 0, 2, faites)\nENDSUB(A)\n"});
    QJsonObject e = attendrefenetre();
    cliquersur(e, "CHECKBOX", 1);
    apres("clics", 1);
    cliquersur(e, "CHECKBOX", 3);
    e = apres("clics", 2);
    EXPECT_EQ(var(e, "faites"), 2);
    EXPECT_EQ(texte(e, "LABEL", 2), "2");
    photographier("Mes taches", "formulaire_taches");
    cliquersur(e, "CHECKBOX", 1);
    e = apres("clics", 3);
    EXPECT_EQ(var(e, "faites"), 1);
    EXPECT_EQ(texte(e, "LABEL", 2), "1");
    EXPECT_EQ(element(e, "CHECKBOX", 3)["value"].toDouble(), 1);
    xvfb::touche("Escape");
    EXPECT_EQ(fin()["status"].toInt(), 0);
}

// A notes editor: what is typed is saved in the program's folder, the box
// emptied, and the file loaded again.
TEST_F(Formulaire, ANotesEditor)
{
    lancer(
        {"WINDOW(A, 480, 330)\nWINDOW(D,Bloc-notes)\n"
         "TEXTBOXTEXT(A, 0, 1, 10, 10, 460, 220, Arial, 10,, 0, 1, 1, 16777215, 0, 0, 0)\n"
         "COMMANDBUTTON(A, 0, 1, 10, 240, 130, 32, 5, 15790320, 16771280, Arial, 0, 0, 9,Enregistrer, 20, "
         "1)\n"
         "COMMANDBUTTON(U, 0, 1, 0, 3, 1)\n"
         "COMMANDBUTTON(A, 0, 2, 150, 240, 130, 32, 5, 15790320, 16771280, Arial, 0, 0, 9,Ouvrir, 20, 2)\n"
         "COMMANDBUTTON(U, 0, 2, 0, 1, 1)\n"
         "COMMANDBUTTON(A, 0, 3, 290, 240, 130, 32, 5, 15790320, 16771280, Arial, 0, 0, 9,Effacer, 20, 3)\n"
         "COMMANDBUTTON(U, 0, 3, 0, 8, 1)\n"
         "LABEL(A, 0, 1, 10, 286, 460, 22, Arial, 9,, 0, 0, 0, 15658734, 0, 0, 0)\nLABEL(W, 0, 1, 0)\n",
         "SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 0,VEXO:\\notes.txt, ok)\nLABEL(E, 0, 1,Notes enregistr\xE9"
         "es)\n"
         "actions = actions + 1\nENDSUB(A)\n"
         "SUBROUTINE(2)\nTEXTBOXTEXT(Z, 0, 1, 1,VEXO:\\notes.txt, lu)\nLABEL(E, 0, 1,Notes ouvertes)\n"
         "actions = actions + 1\nENDSUB(A)\n"
         "SUBROUTINE(3)\nTEXTBOXTEXT(E, 0, 1,)\nLABEL(E, 0, 1,)\nactions = actions + 1\nENDSUB(A)\n"});
    QJsonObject e = attendrefenetre();
    cliquersur(e, "TEXTBOXTEXT", 1);
    taper("Courses du jour");
    xvfb::touche("Return");
    taper("Pain et lait.");
    photographier("Bloc-notes", "formulaire_notes");
    cliquersur(e, "COMMANDBUTTON", 1);
    e = apres("actions", 1);
    EXPECT_EQ(var(e, "ok"), 1);
    const QString fichier = dossier.filePath("programme-ddn/notes.txt");
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fichier.toStdString();
    EXPECT_EQ(f.readAll(), QByteArray("Courses du jour\r\nPain et lait.\r\n"));
    cliquersur(e, "COMMANDBUTTON", 3);
    e = apres("actions", 2);
    EXPECT_EQ(texte(e, "TEXTBOXTEXT", 1), "");
    cliquersur(e, "COMMANDBUTTON", 2);
    e = apres("actions", 3);
    EXPECT_EQ(var(e, "lu"), 1);
    EXPECT_EQ(texte(e, "TEXTBOXTEXT", 1), "Courses du jour\r\nPain et lait.");
    xvfb::touche("Escape");
    EXPECT_EQ(fin()["status"].toInt(), 0);
}

// The calculator clicked key by key; a button runs a block so that the
// state file shows the display.
TEST_F(Formulaire, TheCalculator)
{
    lancer(
        {"WINDOW(A, 340, 240)\nWINDOW(D,Calculatrice)\nCALCULATOR(A, 30, 20, 273, 121, 16777215, 4210752)\n"
         "COMMANDBUTTON(A, 1, 1, 30, 160, 120, 30, 5, 15790320, 16771280, Arial, 0, 0, 9,Relever, 20, 1)\n",
         "SUBROUTINE(1)\nreleves = releves + 1\nENDSUB(A)\n"});
    const QJsonObject e = attendrefenetre();
    const QJsonObject panneau = element(e, "CALCULATOR", 0);
    ASSERT_FALSE(panneau.isEmpty());
    const QPoint origine(panneau["x"].toInt(), panneau["y"].toInt());
    // The designed layout: keys 34 x 28, columns 41 apart, rows at 24, 59
    // and 93, the double keys at 205.
    const auto touche = [&](const std::string& t) {
        QPoint p;
        if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') {
            const int i = t[0] - '0';
            p = {i % 5 * 41 + 17, (i < 5 ? 24 : 59) + 14};
        } else if (t == "C" || t == "." || t == "=") {
            p = {205 + 34, (t == "C" ? 24 : t == "." ? 59 : 93) + 14};
        } else {
            const std::string rang = "+-X/%";
            p = {static_cast<int>(rang.find(t)) * 41 + 17, 93 + 14};
        }
        cliquerseul(origine + p);
    };
    const auto relever = [&](double n) {
        cliquersur(e, "COMMANDBUTTON", 1);
        return texte(apres("releves", n), "CALCULATOR", 0);
    };
    for (const char* t : {"1", "+", "2", "X", "3", "="})
        touche(t);
    EXPECT_EQ(relever(1), "9");
    for (const char* t : {"C", "1", "2", ".", "5", "+", "1", "0", "%", "="})
        touche(t);
    EXPECT_EQ(relever(2), "1,25"); // the percent key multiplies
    for (const char* t : {"C", "1", "/", "3", "="})
        touche(t);
    photographier("Calculatrice", "formulaire_calculatrice");
    EXPECT_EQ(relever(3), "0,333333333333333");
    xvfb::touche("Escape");
    EXPECT_EQ(fin()["status"].toInt(), 0);
}

} // namespace

// A memory viewer: a click dumps an area into the multi-line text box in
// hexadecimal and characters, replacing what the box held.
TEST_F(Formulaire, AMemoryDumpFillsTheTextBox)
{
    lancer({"WINDOW(A, 480, 330)\nWINDOW(D,Visionneuse)\n"
            "TEXTBOXTEXT(A, 0, 1, 10, 10, 460, 220, Arial, 10,ancien, 0, 1, 1, 16777215, 0, 0, 0)\n"
            "COMMANDBUTTON(A, 0, 1, 10, 240, 130, 32, 5, 15790320, 16771280, Arial, 0, 0, 9,Voir, 20, 1)\n"
            "MEMORY(B, 1, 16, ok)\nMEMORY(H, 1, 0,Bonjour)\n",
            "SUBROUTINE(1)\nMEMORY(Q, 0, 1, 1, 0, 2, 1, 0, 8, 2)\nactions = actions + 1\nENDSUB(A)\n"});
    QJsonObject e = attendrefenetre();
    EXPECT_EQ(var(e, "ok"), 1);
    cliquersur(e, "COMMANDBUTTON", 1);
    e = apres("actions", 1);
    EXPECT_EQ(texte(e, "TEXTBOXTEXT", 1),
              "\r\n42 6F 6E 6A 6F 75 72 00 \tBonjour \r\n00 00 00 00 00 00 00 00 \t        ");
    xvfb::touche("Escape");
    EXPECT_EQ(fin()["status"].toInt(), 0);
}
