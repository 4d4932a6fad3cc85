// The lists' one handler, the scrolling viewers and the picture and object
// libraries on the loaded main window.
#include "desk/essaisediteur.h"

#include "platform/ocx/richtextbox.h"
#include "script/instructions/outilsfichiers.h"

#include <QImage>

using namespace Module1;

namespace
{

class Bibliotheques : public essai::Editeur
{
protected:
    static std::string images() { return dossierracine + "\\COMMON\\data\\pictures\\"; }
    static void image(const std::string& chemin, int largeur, int hauteur, const char* format = "BMP")
    {
        QImage i(largeur, hauteur, QImage::Format_RGB32);
        i.fill(Qt::red);
        ASSERT_TRUE(i.save(chemins::versLocal(chemin), format));
    }
    std::vector<std::string> entrees(int n)
    {
        std::vector<std::string> r;
        for (int i = 0; i < f->Combo1(n).listCount(); ++i)
            r.push_back(f->Combo1(n).list(i));
        return r;
    }
    forms::PictureBox& vue(int n) { return f->controle<forms::PictureBox>("picScrollbox", n); }
    forms::PictureBox& img(int n) { return f->controle<forms::PictureBox>("Picimage", n); }
    forms::HScrollBar& h(int n) { return f->controle<forms::HScrollBar>("HscScroll", n); }
    forms::VScrollBar& v(int n) { return f->controle<forms::VScrollBar>("VscScroll", n); }
};

} // namespace

TEST_F(Bibliotheques, TheViewersCentreOrScroll)
{
    const std::string d = dossiertemporaire + "\\";
    // The view 3000 x 2000 twips: 2805 x 1805 less a bar's room, 187 x 120.33
    // pixels. Places land on whole pixels: within 15 twips.
    vue(1).move(0, 0, 3000, 2000);
    image(d + "juste.bmp", 187, 50);
    image(d + "etroite.bmp", 186, 50);
    image(d + "grande.bmp", 400, 300);
    f->afficherimage("1", d + "juste.bmp");
    EXPECT_TRUE(h(1).visible());
    EXPECT_EQ(h(1).value(), 0);
    EXPECT_EQ(img(1).left(), 0);
    EXPECT_FALSE(v(1).visible());
    EXPECT_NEAR(img(1).top(), (1805 - 750) / 2, 15);
    f->afficherimage("1", d + "etroite.bmp");
    EXPECT_FALSE(h(1).visible());
    EXPECT_NEAR(img(1).left(), (2805 - 2790) / 2, 15);

    // Both bars: each stops short of the other, each maximum counts it.
    f->afficherimage("1", d + "grande.bmp");
    ASSERT_TRUE(h(1).visible() && v(1).visible());
    EXPECT_EQ(h(1).max(), (6000 - 3000 + 195) / 15);
    EXPECT_NEAR(v(1).max(), (4500 - 2000 + 195) / 15, 1);
    EXPECT_EQ(h(1).width(), 3000 - 195);
    EXPECT_NEAR(h(1).top(), 2000 - 195, 15);
    EXPECT_NEAR(v(1).height(), 2000 - 195, 15);
    EXPECT_EQ(h(1).smallChange(), 32);
    EXPECT_EQ(h(1).largeChange(), 1);
    h(1).setValue(32);
    v(1).setValue(5);
    EXPECT_EQ(img(1).left(), -32 * 15);
    EXPECT_EQ(img(1).top(), -5 * 15);
    f->razdefilement(1);
    EXPECT_EQ(img(1).left(), 0);
    EXPECT_EQ(img(1).top(), 0);

    // A second picture after scrolling starts at 0.
    h(1).setValue(40);
    f->afficherimage("1", d + "grande.bmp");
    EXPECT_EQ(h(1).value(), 0);
    EXPECT_EQ(img(1).left(), 0);
    // A blank path clears: picture and bars hidden.
    f->afficherimage("1", "  ");
    EXPECT_FALSE(img(1).visible());
    EXPECT_FALSE(h(1).visible() || v(1).visible());
    EXPECT_NEAR(img(1).width(), 100, 15);
    // Capitals in ".PNG" are converted as small letters are.
    image(d + "petite.PNG", 20, 10, "PNG");
    f->afficherimage("1", d + "petite.PNG");
    EXPECT_TRUE(img(1).visible());
    EXPECT_EQ(img(1).width(), 20 * 15);
}

TEST_F(Bibliotheques, ThePictureLibrary)
{
    const std::string chats = images() + "animaux\\chats\\";
    fichiers::creerChemin(chats);
    fichiers::creerChemin(images() + ".cache");
    fichiers::creerChemin(images() + "fleurs\\roses");
    // Read-only folders are left out of the lists.
    fichiers::creerChemin(images() + "archives\\anciens");
    fichiers::creerChemin(images() + "animaux\\figes");
    Vexo::outils::lectureseule(images() + "archives", true);
    Vexo::outils::lectureseule(images() + "animaux\\figes", true);
    image(chats + "chat.PNG", 30, 20, "PNG");
    image(chats + "tigre.cbm.bmp", 10, 10);
    for (const char* n : {"lion.jpeg", "notes.txt"})
        fichiers::ecrire(chats + n, "x");
    fichiers::ecrire(chats + "puma.cbm", "x");
    f->listerimages();
    EXPECT_EQ(entrees(12), (std::vector<std::string>{"Animaux", "Fleurs"}));
    f->Combo1(12).setText("Animaux");
    f->Combo1_Click(12);
    EXPECT_EQ(entrees(13), std::vector<std::string>{"Chats"});
    f->Combo1(13).setText("Chats");
    f->Combo1_Click(13);
    EXPECT_EQ(entrees(16), (std::vector<std::string>{"Chat.PNG", "Puma.cbm", "Tigre.cbm.bmp"}));

    // A picture chosen: its virtual path in small letters, the viewer shows it.
    f->Combo1(16).setListIndex(0);
    EXPECT_EQ(f->Text9(18).text(), "COMMON:\\data\\pictures\\animaux\\chats\\chat.png");
    EXPECT_TRUE(img(1).visible());
    EXPECT_EQ(f->Combo1(16).tag(), images() + "Animaux\\Chats\\");
    // Next and previous, one entry at a time, the first and last ends held.
    f->btoolbar17(49).onClick.raise();
    EXPECT_EQ(f->Combo1(16).listIndex(), 1);
    EXPECT_EQ(f->Text9(18).text(), "COMMON:\\data\\pictures\\animaux\\chats\\puma.cbm");
    f->btoolbar17(49).onClick.raise();
    f->btoolbar17(49).onClick.raise();
    EXPECT_EQ(f->Combo1(16).listIndex(), 2);
    f->btoolbar17(19).onClick.raise();
    EXPECT_EQ(f->Combo1(16).listIndex(), 1);

    // Another theme: lists below and the path emptied, the viewer hidden,
    // the tag kept.
    f->Combo1(12).setText("Fleurs");
    f->Combo1_Click(12);
    EXPECT_EQ(entrees(13), std::vector<std::string>{"Roses"});
    EXPECT_TRUE(entrees(16).empty());
    EXPECT_EQ(f->Text9(18).text(), "");
    EXPECT_FALSE(img(1).visible());
    EXPECT_FALSE(f->Combo1(16).tag().empty());
    Vexo::outils::lectureseule(images() + "archives", false);
    Vexo::outils::lectureseule(images() + "animaux\\figes", false);
}

TEST_F(Bibliotheques, ThePageCopiesThePictureIntoTheProgram)
{
    const std::string chats = images() + "animaux\\chats\\";
    fichiers::creerChemin(chats);
    image(chats + "chat.jpg", 8, 8, "JPG");
    f->listerimages();
    f->Combo1(12).setText("Animaux");
    f->Combo1_Click(12);
    f->Combo1(13).setText("Chats");
    f->Combo1_Click(13);
    f->Combo1(16).setListIndex(0);
    f->dossierressources = essai::Editeur::banque() + "jeu-ddn";
    // "Annuler": nothing copied, the folders are there.
    reponses.push_back(6);
    f->btoolbar17(52).onClick.raise();
    const std::string cible = f->dossierressources + "\\Pictures\\";
    EXPECT_TRUE(fichiers::estDossier(cible));
    EXPECT_FALSE(fichiers::existe(cible + "Chat.jpg"));
    ASSERT_EQ(choixvus.size(), 1u);
    EXPECT_EQ(choixvus[0].second[0], texte(509) + " VEXO:\\");
    reponses.push_back(7);
    f->btoolbar17(52).onClick.raise();
    EXPECT_EQ(fichiers::lister(cible), std::vector<std::string>{"Chat.jpg"});
    EXPECT_EQ(textes, std::vector<int>{510});
}

TEST_F(Bibliotheques, TheChoicesOfTheListsHead)
{
    // Choice 0: blank does nothing, a number is the script, no digit 0.
    Vexo::scriptedite = 30;
    for (auto [texteliste, attendu] : {std::pair{"  ", 30}, {"abc", 0}, {"40000", 0}}) {
        f->Combo1(0).setText(texteliste);
        f->Combo1_Click(0);
        EXPECT_EQ(Vexo::scriptedite, attendu) << texteliste;
    }
    // Choice 2: the size of RFText1's selection, a size that is no number kept.
    ocx::RichTextBox& pane = f->controle<ocx::RichTextBox>("RFText1");
    pane.setText("abc");
    pane.setSelStart(0);
    pane.setSelLength(3);
    f->Combo1(2).setText("12");
    f->Combo1_Click(2);
    EXPECT_EQ(pane.selFontSize(), 12);
    f->Combo1(2).setText("grand");
    f->Combo1_Click(2);
    EXPECT_EQ(pane.selFontSize(), 12);
    f->Combo1(1).setText("Liberation Serif");
    f->Combo1_Click(1);
    EXPECT_EQ(pane.selFontName(), "Liberation Serif");
    // Choice 11: the folder by its exact text, case counted.
    f->Combo1(11).setText("Tarvo");
    f->Combo1_Click(11);
    EXPECT_EQ(f->dossierdoc, dossierdonnees + "\\documentation\\Tarvo\\");
    f->Combo1(11).setText("tarvo");
    f->Combo1_Click(11);
    EXPECT_EQ(f->dossierdoc, dossierdonnees + "\\documentation\\tarvo\\");
    // Indices out of range change nothing.
    for (int i : {18, -1})
        f->Combo1_Click(i);
    EXPECT_EQ(f->dossierdoc, dossierdonnees + "\\documentation\\tarvo\\");
}
