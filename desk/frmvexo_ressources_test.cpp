// The resources view: its bar refilled from the program's data folder and
// the viewer each kind of file opens in.
#include "desk/essaisediteur.h"

#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "platform/ocx/editeurcode.h"
#include "platform/ocx/richtextbox.h"

#include <QImage>

using namespace Module1;

namespace
{

class Ressources : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        ecrire("jeu", {"x=1\r\n"});
        ouvrir("Jeu");
        ddn = banque() + "jeu-ddn\\";
        for (const char* d : {"Images", "textes", "2024"})
            fichiers::creerChemin(ddn + d);
        fichiers::ecrire(ddn + "racine.txt", "x\r\n");
        fichiers::ecrire(ddn + "textes\\Notes.txt", "bonjour\r\n");
        fichiers::ecrire(ddn + "textes\\vide.dat", "\r");
        fichiers::ecrire(ddn + "textes\\page.rtf", "{\\rtf1\\ansi Une page\\par}");
        fichiers::ecrire(ddn + "textes\\son.wav", "RIFF");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(chemins::versLocal(ddn + "Images\\ciel.bmp"), "BMP");
    }
    std::vector<std::string> barres()
    {
        std::vector<std::string> r;
        controls::cToolBoxBarCollection b = f->docmodele(3).Bars();
        for (int i = 1; i <= b.Count(); ++i) {
            controls::cToolBoxBar barre = *b.item(double(i)).valeur;
            std::string t = barre.Key().valeur + "=" + barre.Caption().valeur + ":";
            controls::cToolItemCollection articles = *barre.Items().valeur;
            for (int k = 1; k <= articles.Count().valeur; ++k)
                t += " " + articles.item(double(k)).valeur->Caption().valeur;
            r.push_back(t);
        }
        return r;
    }
    controls::cToolItem article(const std::string& cle)
    {
        controls::cToolBoxBarCollection b = f->docmodele(3).Bars();
        for (int i = 1; i <= b.Count(); ++i)
            if (auto a = b.item(double(i)).valeur->Items().valeur->item(cle).valeur)
                return *a;
        ADD_FAILURE() << cle;
        return {};
    }
    std::string ddn;
};

} // namespace

TEST_F(Ressources, OneBarPerSubFolderOneItemPerFile)
{
    f->TabStrip2().setCourant(2);
    ASSERT_TRUE(f->Picture3(24).visible());
    // Numbers are no keys; files at the root get no item; captions keep
    // the extension.
    EXPECT_EQ(barres(), (std::vector<std::string>{"IMAGES=Images: Ciel.bmp",
                                                  "TEXTES=Textes: Notes.txt Page.rtf Son.wav Vide.dat"}));
    EXPECT_EQ(f->selressources.clebarre, "IMAGES");
    EXPECT_EQ(f->selressources.numbarre, 1);
    EXPECT_EQ(visionneuse(), 0);
    // A second visit lists the folder again, without doubles.
    fichiers::creerChemin(ddn + "sons");
    f->TabStrip2().setCourant(1);
    f->TabStrip2().setCourant(2);
    EXPECT_EQ(barres().size(), 3u);
}

TEST_F(Ressources, EachFileInItsViewer)
{
    f->TabStrip2().setCourant(2);
    f->articleressources(article("TEXTES:NOTES.TXT"));
    EXPECT_EQ(visionneuse(), 2);
    EXPECT_EQ(f->Code15(2).text(), "bonjour");
    EXPECT_EQ(f->selressources.clebarre, "TEXTES");
    EXPECT_EQ(f->selressources.numbarre, 2);
    EXPECT_EQ(f->selressources.titrefichier, "Notes.txt");
    f->articleressources(article("TEXTES:VIDE.DAT"));
    EXPECT_EQ(f->Code15(2).text(), "");
    f->articleressources(article("IMAGES:CIEL.BMP"));
    EXPECT_EQ(visionneuse(), 1);
    EXPECT_TRUE(f->controle<forms::PictureBox>("Picimage", 0).visible());
    EXPECT_NEAR(f->controle<forms::PictureBox>("Picimage", 0).width(), 40 * 15, 15);
    f->articleressources(article("TEXTES:PAGE.RTF"));
    EXPECT_EQ(visionneuse(), 3);
    EXPECT_NE(f->controle<ocx::RichTextBox>("Text3").text().find("Une page"), std::string::npos);
    f->articleressources(article("TEXTES:SON.WAV"));
    EXPECT_EQ(visionneuse(), 0);
    // Opening a bar hides the viewers.
    f->articleressources(article("TEXTES:NOTES.TXT"));
    controls::cToolBoxBar images = *f->docmodele(3).Bars().item(1.0).valeur;
    f->barreressources(images);
    EXPECT_EQ(visionneuse(), 0);
    EXPECT_EQ(f->selressources.numbarre, 1);
}
