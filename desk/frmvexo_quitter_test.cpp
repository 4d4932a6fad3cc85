// Every way out of the program asks about the editor's unsaved work first;
// the session's end keeps a recovery copy until someone answers, and the
// next open of the program offers it.
#include "desk/essaisediteur.h"

#include "desk/fichiers/secours.h"
#include "platform/text/cp1252.h"
#include "tests/support/testenv.h"

#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

using namespace Module1;

namespace
{

constexpr int16_t oui = 6, non = 7, annuler = 8;

class Quitter : public essai::Editeur
{
protected:
    // The program "essai" stored with one script, opened, and a line typed
    // into the editor that nothing stored yet.
    void ouvrirmodifie()
    {
        ecrire("essai", {"x = 0\r\n"});
        ouvrir("essai");
        ASSERT_EQ(cp1252::trim(f->Text1().text()), "x=0");
        f->Text1().setText(tape);
        f->dialogues.choix = [this](int16_t, const std::vector<std::string>&) {
            questions.push_back(std::exchange(f->questionchoix, {}));
            if (pendantquestion)
                pendantquestion();
            return reponse;
        };
    }
    std::string copie() const { return banque() + "essai.secours"; }

    const std::string tape = "x = 0\r\ny = 1";
    int16_t reponse = annuler;
    std::function<void()> pendantquestion;
    std::vector<std::string> questions;
};

// Runs `quitter` inside an event loop of a process of its own; the process
// ends with status 0 when the program ended and `verifier` holds.
void quitteret(const std::function<void()>& quitter, const std::function<bool()>& verifier)
{
    QEventLoop boucle;
    QTimer::singleShot(0, quitter);
    const bool fini = boucle.exec() == 0;
    _exit(fini && verifier() ? 0 : 1);
}

} // namespace

// The chooser's "Quitter" and the window's close box both ask once; Annuler
// keeps the program and its text as they were.
TEST_F(Quitter, EveryWayOutAsksAndAnnulerKeepsTheProgramOpen)
{
    const std::vector<std::pair<const char*, std::function<void()>>> sorties = {
        {"quit routine", [this] { EXPECT_FALSE(f->byeprg()); }},
        {"close box", [this] { f->fermetureDemandee(forms::vbFormControlMenu); }},
    };
    ouvrirmodifie();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [nom, sortie] : sorties) {
        SCOPED_TRACE(nom);
        questions.clear();
        sortie();
        EXPECT_EQ(questions, std::vector<std::string>{"Enregistrer les modifications ?"});
        EXPECT_TRUE(f->isLoaded());
        EXPECT_EQ(f->fermetureencours, 0);
        EXPECT_EQ(f->Text1().text(), tape);
    }
}

TEST_F(Quitter, OuiStoresTheTextBeforeTheProgramEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const testenv::TemporairesIci temporaires;
    ouvrirmodifie();
    ASSERT_FALSE(HasFatalFailure());
    reponse = oui;
    EXPECT_EXIT(quitteret([this] { f->fermetureDemandee(forms::vbFormControlMenu); },
                          [this] {
                              std::string travail;
                              return deballer(banque() + "essai.bin", travail) &&
                                     lirecontenu(travail).scripts ==
                                         std::vector<std::string>{"x=0\r\ny=1\r\n"} &&
                                     questions.size() == 1 && !f->isLoaded();
                          }),
                ::testing::ExitedWithCode(0), "");
}

// Nothing unsaved: no question, the program ends.
TEST_F(Quitter, NothingUnsavedEndsWithoutAQuestion)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const testenv::TemporairesIci temporaires;
    ouvrirmodifie();
    ASSERT_FALSE(HasFatalFailure());
    f->Text1().setText("x=0"); // the script as it is stored
    EXPECT_EXIT(quitteret([this] { f->byeprg(); }, [this] { return questions.empty() && !f->isLoaded(); }),
                ::testing::ExitedWithCode(0), "");
}

// The session's end writes the copy before it asks: while the question
// waits, the typed text is on the disk; an answer takes the copy away.
TEST_F(Quitter, TheSessionsEndKeepsACopyUntilSomeoneAnswers)
{
    ouvrirmodifie();
    ASSERT_FALSE(HasFatalFailure());
    CopieSecours vue;
    bool lue = false;
    pendantquestion = [&] { lue = lirecopiesecours(copie(), vue); };
    f->finirsession();
    ASSERT_TRUE(lue) << "no recovery copy while the question waited";
    EXPECT_EQ(vue.texte, tape);
    EXPECT_EQ(vue.script, 10);
    EXPECT_EQ(lirecontenu(vue.travail).scripts, std::vector<std::string>{"x=0\r\n"});
    EXPECT_EQ(questions, std::vector<std::string>{"Enregistrer les modifications ?"});
    EXPECT_TRUE(f->isLoaded()) << "Annuler keeps the program open";
    EXPECT_FALSE(fichiers::existe(copie()));
}

// The next open of the program offers the copy: Oui takes it up (unsaved),
// Non drops it, Annuler keeps it for later; the stored program is never
// changed by the offer.
TEST_F(Quitter, TheNextOpenOffersTheCopy)
{
    struct Cas {
        int16_t reponse;
        const char* texte;
        bool modifie, garde;
    };
    for (const Cas& c : {Cas{oui, "x = 0\r\ny = 1", true, false}, Cas{non, "x=0", false, false},
                         Cas{annuler, "x=0", false, true}}) {
        SCOPED_TRACE(c.reponse);
        const std::string programme = ecrire("essai", {"x = 0\r\n"});
        std::string avant;
        ASSERT_TRUE(fichiers::lire(programme, avant));
        ASSERT_TRUE(ecrirecopiesecours(banque() + "essai.secours",
                                       {10, tape, textetravail(0, {"x=0\r\n"}, nullptr)}));
        f->razlpa0();
        std::vector<std::string> vues;
        f->dialogues.choix = [&](int16_t, const std::vector<std::string>&) {
            vues.push_back(std::exchange(f->questionchoix, {}));
            return c.reponse;
        };
        ouvrir("essai");
        ASSERT_EQ(vues.size(), 1u);
        EXPECT_NE(vues[0].find("copie de secours"), std::string::npos) << vues[0];
        EXPECT_EQ(cp1252::trim(f->Text1().text()), c.texte);
        EXPECT_EQ(f->modificationsnonenregistrees(), c.modifie);
        EXPECT_EQ(fichiers::existe(banque() + "essai.secours"), c.garde);
        std::string apres;
        ASSERT_TRUE(fichiers::lire(programme, apres));
        EXPECT_EQ(apres, avant);
        fichiers::supprimerFichier(banque() + "essai.secours");
    }
}

// Work that had no name yet is kept apart, and offered when the editor
// next opens empty.
TEST_F(Quitter, UnnamedWorkIsOfferedWhenTheEditorOpensEmpty)
{
    f->razlpa0();
    f->Text1().setText("z = 2");
    f->dialogues.choix = [](int16_t, const std::vector<std::string>&) { return annuler; };
    ASSERT_TRUE(f->ecriresecours());
    ASSERT_TRUE(fichiers::estFichier(dossierdonnees + "\\vexo\\sans nom.secours"));
    f->Text1().setText("");
    f->dialogues.choix = [](int16_t, const std::vector<std::string>&) { return oui; };
    f->reprendresecourssansnom();
    EXPECT_EQ(f->Text1().text(), "z = 2");
    EXPECT_FALSE(fichiers::existe(dossierdonnees + "\\vexo\\sans nom.secours"));
}

// A tool window that keeps its work (its own Annuler) keeps the program
// open after the editor's question; the editor's Annuler asks no tool.
TEST_F(Quitter, AToolWithWorkIsAskedAfterTheEditor)
{
    ouvrirmodifie();
    ASSERT_FALSE(HasFatalFailure());
    forms::Form outil("OutilEssai");
    outil.show();
    int demandes = 0;
    bool garde = false;
    inscrireoutil(&outil, [&] {
        ++demandes;
        return garde;
    });
    reponse = non;
    EXPECT_FALSE(f->byeprg());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(demandes, 1);
    EXPECT_TRUE(f->isLoaded());
    reponse = annuler;
    f->Text1().setText(tape);
    EXPECT_FALSE(f->byeprg());
    EXPECT_EQ(demandes, 1) << "asked after the editor's Annuler";
    desinscrireoutil(&outil);
}
