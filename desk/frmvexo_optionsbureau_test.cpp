// The desk options page's save button on the loaded main window: the two
// password boxes, the file chosen by the desk box, the start desk, and the
// old password asked before a password is removed.
#include "desk/essaisediteur.h"
#include "desk/fichiers/motdepasse.h"
#include "desk/fichiers/optionsbureau.h"
#include "dialogs/frmrequete.h"
#include "platform/forms/application.h"

#include <QCoreApplication>
#include <QTimer>

using namespace Module1;

namespace
{

// Answers the masked prompt with a text once it shows, and keeps its mask.
void repondre(const std::string& texte, std::string* masque = nullptr)
{
    // Owned by the application, and gone once the prompt is answered.
    auto* minuterie = new QTimer(QCoreApplication::instance());
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, texte, masque] {
        Frmrequete& r = forms::instance<Frmrequete>();
        if (!r.isLoaded() || !r.fenetreQt() || !r.fenetreQt()->isVisible())
            return;
        minuterie->stop();
        minuterie->deleteLater();
        if (masque)
            *masque = r.Text1.passwordChar();
        r.Text1.setText(texte);
        r.valider();
    });
    minuterie->start(10);
}

class OptionsBureau : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        optionsdemarrage = OptionsDemarrage();
        for (int n = 1; n <= 12; ++n)
            fichiers::creerChemin(dossierdonnees + "\\tarvo\\" + std::to_string(n));
    }
    void enregistrer(const std::string& p, const std::string& c)
    {
        f->Text9(16).setText(p);
        f->Text9(17).setText(c);
        f->Picture3(48).setVisible(true);
        textes.clear();
        f->btoolbar7_Click(10);
    }
    static std::vector<std::string> lignes(const std::string& chemin)
    {
        std::vector<std::string> l;
        fichiers::lireLignes(chemin, l);
        return l;
    }
    static std::string general() { return fichieroptionsgeneral(dossierdonnees); }
    static std::string propre(int n) { return fichieroptionsbureau(dossierdonnees, n); }
};

} // namespace

TEST_F(OptionsBureau, ThePasswordBoxes)
{
    struct Cas {
        const char *p, *c;
        int message; // 0: saved
    };
    for (const Cas& k : {Cas{"clef", "", 374},
                         {"", "clef", 374},
                         {"Clef", "clef", 157},
                         {"", "", 0},
                         {"  clef ", "clef", 0}}) {
        fichiers::supprimerFichier(general());
        enregistrer(k.p, k.c);
        SCOPED_TRACE(std::string(k.p) + "/" + k.c);
        if (k.message != 0) {
            EXPECT_EQ(textes, std::vector<int>{k.message});
            EXPECT_FALSE(fichiers::existe(general()));
            EXPECT_TRUE(f->Picture3(48).visible());
            continue;
        }
        EXPECT_TRUE(textes.empty());
        const auto l = lignes(general());
        ASSERT_EQ(l.size(), 11u);
        if (*k.p)
            EXPECT_TRUE(motdepassecorrect(l[10], "clef")) << l[10];
        else
            EXPECT_EQ(l[10], "?");
        EXPECT_FALSE(f->Picture3(48).visible());
        EXPECT_FALSE(f->RoundPict(0).visible());
    }
    // A stored line left in both boxes is written again as it is; a
    // password typed again gets a new salt.
    const std::string stocke = optionsdemarrage.motdepasse;
    enregistrer(stocke, stocke);
    EXPECT_EQ(lignes(general())[10], stocke);
    enregistrer("clef", "clef");
    EXPECT_NE(lignes(general())[10], stocke);
    // A password kept in clear by an older file, saved unchanged: its digest.
    fichiers::ecrireLignes(general(), {"1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "sesame"});
    f->lireoptionsbureau();
    enregistrer(f->Text9(16).text(), f->Text9(17).text());
    const std::string ligne = lignes(general())[10];
    EXPECT_TRUE(formehachee(ligne)) << ligne;
    EXPECT_TRUE(motdepassecorrect(ligne, "sesame"));
}

TEST_F(OptionsBureau, TheDeskBoxChoosesTheFile)
{
    fichiers::ecrireLignes(propre(4), {"0", "1", "1", "0", "0", "0", "0", "0", "0", "5", "?"});
    fichiers::ecrireLignes(general(), {"0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "?"});
    f->bpgbur = 4;
    f->lireoptionsbureau();
    ASSERT_EQ(f->Check1(16).value(), 1);
    // Unchecked: the desk's own file goes, the general one is written.
    f->Check1(16).setValue(0);
    f->Check1(14).setValue(1);
    enregistrer("", "");
    EXPECT_FALSE(fichiers::existe(propre(4)));
    EXPECT_EQ(lignes(general())[6], " 1 ");
    f->lireoptionsbureau();
    EXPECT_EQ(f->Check1(16).value(), 0);
    // Checked: the desk's own file, the general one untouched.
    std::string avant, apres;
    fichiers::lire(general(), avant);
    f->Check1(16).setValue(1);
    f->Combo35(9).setText("2.5");
    enregistrer("", "");
    EXPECT_EQ(lignes(propre(4))[9], " 2 ");
    f->Combo35(9).setText("7");
    enregistrer("", "");
    EXPECT_EQ(lignes(propre(4))[9], " 7 ");
    fichiers::lire(general(), apres);
    EXPECT_EQ(avant, apres);
    // Desk 1's own file is written, never read.
    f->bpgbur = 1;
    f->Combo35(9).setText("bureau");
    enregistrer("", "");
    EXPECT_EQ(lignes(propre(1))[9], " 0 ");
    f->lireoptionsbureau();
    EXPECT_EQ(f->Check1(16).value(), 0);
}

TEST_F(OptionsBureau, ADeskWithoutPasswordEmptiesTheBoxes)
{
    const std::string hache = hachermotdepasse("clef");
    fichiers::ecrireLignes(propre(4), {"1", "0", "0", "0", "0", "0", "0", "0", "0", "4", hache});
    fichiers::ecrireLignes(propre(5), {"0", "0", "0", "0", "0", "0", "0", "0", "0", "5", "?"});
    f->bpgbur = 4;
    f->lireoptionsbureau();
    EXPECT_EQ(f->Text9(16).text(), hache);
    f->bpgbur = 5;
    f->lireoptionsbureau();
    EXPECT_EQ(f->Text9(16).text(), "");
    EXPECT_EQ(f->Text9(17).text(), "");
    // Saved as it is, desk 5 keeps no password.
    enregistrer(f->Text9(16).text(), f->Text9(17).text());
    EXPECT_EQ(lignes(propre(5))[10], "?");
}

TEST_F(OptionsBureau, AnEmptySaveAsksForTheOldPassword)
{
    const std::string hache = hachermotdepasse("clef");
    fichiers::ecrireLignes(general(), {"1", "0", "0", "0", "0", "0", "0", "0", "0", "1", hache});
    f->lireoptionsbureau();
    std::string avant;
    fichiers::lire(general(), avant);
    // A wrong answer: text 374, nothing changes.
    std::string masque;
    repondre("faux", &masque);
    enregistrer("", "");
    EXPECT_EQ(masque, "*");
    EXPECT_EQ(textes, std::vector<int>{374});
    std::string apres;
    fichiers::lire(general(), apres);
    EXPECT_EQ(avant, apres);
    EXPECT_EQ(optionsdemarrage.motdepasse, hache);
    EXPECT_TRUE(f->Picture3(48).visible());
    // No answer: the same.
    repondre("");
    enregistrer("", "");
    EXPECT_EQ(textes, std::vector<int>{374});
    // The right one removes the password.
    repondre("clef");
    enregistrer("", "");
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(lignes(general())[10], "?");
    EXPECT_TRUE(optionsdemarrage.motdepasse.empty());
}
