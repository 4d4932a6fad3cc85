#include "common/preparerimage.h"
#include "dialogs/fmsgbox.h"
#include "dialogs/frmfichier2.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "dialogs/signets.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/echap.h"
#include "tests/support/testenv.h"

#include "tests/support/quand_visible.h"
#include <QBuffer>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Module1;

namespace
{

class Fichier2 : public ::testing::Test
{
protected:
    std::string dossier;
    void SetUp() override
    {
        tabtextes = textesfrancais();
        const QString base = testenv::freshDir();
        dossierdonnees = chemins::versWindows(base + "/data");
        dossierracine = chemins::versWindows(base + "/Root");
        dossiertemporaire = chemins::versWindows(base + "/Temp");
        fichiers::creerChemin(dossiertemporaire);
        dossier = chemins::versWindows(base + "/images");
        fichiers::creerChemin(dossier);
    }
    // A picture file of that size in a format (or packed as .cbm).
    void image(const std::string& nom, int l, int h, const char* format)
    {
        QImage i(l, h, QImage::Format_RGB32);
        i.fill(QColor(40, 120, 200));
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        ASSERT_TRUE(i.save(&tampon, format));
        std::string contenu(octets.constData(), size_t(octets.size()));
        if (nom.ends_with(".cbm")) {
            ASSERT_TRUE(fichiers::ecrire(dossier + "\\brut.bmp", contenu));
            ASSERT_TRUE(packer::compresser(dossier + "\\brut.bmp", dossier + "\\" + nom));
            fichiers::supprimerFichier(dossier + "\\brut.bmp");
            return;
        }
        ASSERT_TRUE(fichiers::ecrire(dossier + "\\" + nom, contenu));
    }
    static std::vector<std::string> liste(Frmfichier2& f)
    {
        std::vector<std::string> v;
        for (int i = 0; i < f.File1.listCount(); ++i)
            v.push_back(f.File1.list(i));
        return v;
    }
    static void choisir(Frmfichier2& f, const std::string& nom)
    {
        for (int i = 0; i < f.File1.listCount(); ++i)
            if (f.File1.list(i) == nom)
                f.File1.setListIndex(i);
    }
    void montrer(Frmfichier2& f, std::function<void()> pendant)
    {
        f.fchemin = dossier;
        testenv::quandVisible(f, std::move(pendant));
        f.show(forms::Modal);
        EXPECT_FALSE(f.isLoaded());
    }
    // Answers the next choice box with its first (7) or second (6) button,
    // or closes it (0).
    static void repondre(int reponse, std::string* question = nullptr)
    {
        Frmopt1& choix = forms::instance<Frmopt1>();
        testenv::quandVisible(choix, [&choix, reponse, question] {
            if (question)
                *question = choix.Bouton2.Caption();
            if (reponse == 7)
                choix.Bouton2.onClick.raise();
            else if (reponse == 6)
                choix.bouton3.onClick.raise();
            else
                choix.unload();
        });
    }
    // Types the answer of the next prompt (nullptr: closes it), keeping its
    // caption and starting text.
    static void taper(const char* texte, std::string* legende = nullptr, std::string* depart = nullptr)
    {
        Frmrequete& requete = forms::instance<Frmrequete>();
        testenv::quandVisible(requete, [&requete, texte, legende, depart] {
            if (legende)
                *legende = requete.Label1.caption();
            if (depart)
                *depart = requete.Text1.text();
            if (!texte) {
                requete.unload();
                return;
            }
            requete.Text1.setText(texte);
            requete.valider();
        });
    }
    // Closes the next message box, keeping its text.
    static void message(std::string* texte)
    {
        fmsgbox& boite = forms::instance<fmsgbox>();
        testenv::quandVisible(boite, [&boite, texte] {
            *texte = boite.Bouton1.Caption();
            boite.Bouton1.onClick.raise();
        });
    }
};

using Liste = std::vector<std::string>;

TEST_F(Fichier2, ListsPicturesAndConfirmsTheNameBox)
{
    image("a.bmp", 10, 10, "BMP");
    image("b.jpg", 10, 10, "JPEG");
    image("c.png", 10, 10, "PNG");
    ASSERT_TRUE(fichiers::ecrire(dossier + "\\d.gif", "GIF89a")); // listed, never shown
    image("e.cbm", 10, 10, "BMP");
    ASSERT_TRUE(fichiers::ecrire(dossier + "\\notes.txt", "x"));
    Frmfichier2 f;
    f.ffichier = "depart";
    Liste vus;
    std::string boite, legendes;
    montrer(f, [&] {
        vus = liste(f);
        boite = f.Text1.text();
        for (int i : {2, 0, 3, 1})
            legendes += f.Label1[i].Caption() + "/";
        choisir(f, "c.png");
        f.Label1[2].onClick.raise();
    });
    EXPECT_EQ(vus, (Liste{"a.bmp", "b.jpg", "c.png", "d.gif"})); // the default patterns
    EXPECT_EQ(boite, "depart");
    EXPECT_EQ(legendes, "Exporter/Repertoire/Renommer/Supprimer/");
    EXPECT_EQ(f.fopt, 2);
    EXPECT_EQ(f.ffichier, "c.png");
    EXPECT_TRUE(cp1252::equalsNoCase(f.fchemin, dossier));
    // The shared pictures folder is made at load.
    EXPECT_TRUE(fichiers::estDossier(dossierimagescommun()));

    // Confirm with an empty name box; the caller's pattern.
    Frmfichier2 g;
    g.ffiltre = "*.cbm;*.jpg";
    montrer(g, [&] {
        vus = liste(g);
        g.Text1.setText("");
        g.Label1[2].onClick.raise();
    });
    EXPECT_EQ(vus, (Liste{"b.jpg", "e.cbm"}));
    EXPECT_EQ(g.fopt, 2);
    EXPECT_EQ(g.ffichier, "");
}

TEST_F(Fichier2, ClosingAnswersZero)
{
    for (forms::Image Frmfichier2::*coin : {&Frmfichier2::Image2_10, &Frmfichier2::Image2_11}) {
        Frmfichier2 f;
        f.fopt = 7;
        montrer(f, [&] { (f.*coin).onClick.raise(); });
        EXPECT_EQ(f.fopt, 0);
    }
    // Escape closes as the close picture does.
    Frmfichier2 f;
    f.fopt = 7;
    montrer(f, [&] { testenv::echap(f.fenetreQt()); });
    EXPECT_EQ(f.fopt, 0);
}

TEST_F(Fichier2, PreviewFitsThePictureIntoTheArea)
{
    // The preview area is 488 x 420 pixels.
    struct Cas {
        const char* nom;
        int l, h;
        const char* format;
        QRect attendu; // pixels of the area
    } cas[] = {
        {"petite.png", 100, 50, "PNG", QRect(194, 185, 100, 50)},  // natural size, centred
        {"large.jpg", 976, 420, "JPEG", QRect(0, 105, 488, 210)},  // twice as wide, as high
        {"grande.bmp", 1000, 1000, "BMP", QRect(34, 0, 420, 420)}, // larger both ways
        {"haute.cbm", 200, 840, "BMP", QRect(194, 0, 100, 420)},   // packed, twice as high
    };
    for (const Cas& c : cas)
        image(c.nom, c.l, c.h, c.format);
    Frmfichier2 f;
    f.ffiltre = "*.cbm;*.jpg;*.bmp;*.gif;*.png";
    std::vector<QRect> vus;
    std::vector<bool> visibles;
    bool videAuDepart = false;
    montrer(f, [&] {
        videAuDepart = !f.Image1.visible();
        for (const Cas& c : cas) {
            choisir(f, c.nom);
            visibles.push_back(f.Image1.visible() && !f.Image1.picture().isNull());
            vus.push_back(f.Image1.pixels());
        }
        f.unload();
    });
    EXPECT_TRUE(videAuDepart);
    ASSERT_EQ(vus.size(), std::size(cas));
    for (size_t i = 0; i < vus.size(); ++i) {
        EXPECT_TRUE(visibles[i]) << cas[i].nom;
        EXPECT_EQ(vus[i], cas[i].attendu) << cas[i].nom;
    }
    // The PNG went through the JPEG work file.
    EXPECT_TRUE(fichiers::estFichier(Vexo2::fichierjpgtravail()));
}

TEST_F(Fichier2, ExtensionButtonsReplaceTheLastFourCharacters)
{
    struct Cas {
        const char* texte;
        int bouton; // 0 JPG, 1 BMP, 2 GIF, 3 PNG, 4 CBM
        const char* attendu;
    } cas[] = {
        {"photo.jpg", 3, "photo.png"},
        {"photo.jpeg", 1, "photo..bmp"},
        {"ab", 2, "ab.gif"},
        {"   ", 4, "   "},
        {"", 0, ""},
    };
    Frmfichier2 f;
    std::vector<std::string> vus;
    montrer(f, [&] {
        for (const Cas& c : cas) {
            f.Text1.setText(c.texte);
            f.FlatBtn1[c.bouton].onClick.raise();
            vus.push_back(f.Text1.text());
        }
        f.unload();
    });
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(vus[i], cas[i].attendu) << cas[i].texte;
}

TEST_F(Fichier2, NewFolder)
{
    fichiers::creerDossier(dossier + "\\Existant");
    ASSERT_TRUE(fichiers::ecrire(dossier + "\\Existant\\garde.txt", "x"));
    Frmfichier2 f;
    std::string refus, legende;
    bool apresAnnuler = true;
    montrer(f, [&] {
        // The second button of the question gives up.
        repondre(6);
        f.Label1[0].onClick.raise();
        apresAnnuler = fichiers::existe(dossier + "\\Nouveau");
        // Created as typed.
        repondre(7);
        taper(" Nouveau ", &legende);
        f.Label1[0].onClick.raise();
        // An existing name: nothing happens, silently.
        repondre(7);
        taper("existant");
        f.Label1[0].onClick.raise();
        // A name that would leave the folder is refused.
        for (const char* nom : {"..", ".", "a\\b", "..\\evade", "c:x", "x/y"}) {
            repondre(7);
            taper(nom);
            message(&refus);
            f.Label1[0].onClick.raise();
        }
        f.unload();
    });
    EXPECT_FALSE(apresAnnuler);
    EXPECT_EQ(legende, "Nom de r\xE9pertoire");
    EXPECT_TRUE(fichiers::estDossier(dossier + "\\Nouveau"));
    EXPECT_TRUE(fichiers::estFichier(dossier + "\\Existant\\garde.txt"));
    EXPECT_NE(refus.find("nom refus\xE9"), std::string::npos) << refus;
    EXPECT_FALSE(fichiers::existe(dossier + "\\a"));
    EXPECT_FALSE(fichiers::existe(dossier + "\\x"));
    EXPECT_FALSE(fichiers::existe(chemins::dossierParent(dossier) + "\\evade"));
    EXPECT_EQ(fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers), (Liste{"Existant", "Nouveau"}));
}

TEST_F(Fichier2, DeleteAsksFirst)
{
    image("a.bmp", 10, 10, "BMP");
    image("b.bmp", 10, 10, "BMP");
    Frmfichier2 f;
    std::string question;
    Liste apres;
    bool apercuVide = false;
    std::string boite;
    montrer(f, [&] {
        choisir(f, "a.bmp");
        repondre(6); // cancel
        f.Label1[1].onClick.raise();
        repondre(0); // closed
        f.Label1[1].onClick.raise();
        repondre(7, &question);
        f.Label1[1].onClick.raise();
        apres = liste(f);
        apercuVide = !f.Image1.visible() && f.Image1.picture().isNull();
        boite = f.Text1.text();
        f.unload();
    });
    EXPECT_EQ(question, "Supprimer : a.bmp");
    EXPECT_EQ(apres, (Liste{"b.bmp"}));
    EXPECT_TRUE(apercuVide);
    EXPECT_EQ(boite, "");
    EXPECT_FALSE(fichiers::existe(dossier + "\\a.bmp"));
}

TEST_F(Fichier2, RenameAFile)
{
    image("a.bmp", 10, 10, "BMP");
    image("b.bmp", 10, 10, "BMP");
    Frmfichier2 f;
    std::string depart, existe, refus;
    Liste apres;
    montrer(f, [&] {
        choisir(f, "a.bmp");
        // Onto an existing name: a message, nothing renamed.
        repondre(6);
        taper("b.bmp", nullptr, &depart);
        message(&existe);
        f.Label1[3].onClick.raise();
        // Out of the folder: refused.
        choisir(f, "a.bmp");
        repondre(6);
        taper("..\\a.bmp");
        message(&refus);
        f.Label1[3].onClick.raise();
        // Renamed.
        choisir(f, "a.bmp");
        repondre(6);
        taper(" c.bmp ");
        f.Label1[3].onClick.raise();
        apres = liste(f);
        f.unload();
    });
    EXPECT_EQ(depart, "a.bmp");
    EXPECT_EQ(existe, "B.bmp : Ce fichier existe d\xE9ja");
    EXPECT_NE(refus.find("nom refus\xE9"), std::string::npos) << refus;
    EXPECT_EQ(apres, (Liste{"b.bmp", "c.bmp"}));
    EXPECT_FALSE(fichiers::existe(chemins::dossierParent(dossier) + "\\a.bmp"));
}

TEST_F(Fichier2, RenameTheCurrentFolder)
{
    const std::string ancien = dossier + "\\vieux";
    ASSERT_TRUE(fichiers::creerDossier(ancien));
    ASSERT_TRUE(fichiers::creerDossier(dossier + "\\pris"));
    image("vieux\\a.bmp", 10, 10, "BMP");
    Frmfichier2 f;
    std::string existe, refus;
    std::string chemin;
    Liste apres;
    montrer(f, [&] {
        f.Dir1.setPath(ancien);
        repondre(7);
        taper("pris");
        message(&existe);
        f.Label1[3].onClick.raise();
        repondre(7);
        taper("../ailleurs");
        message(&refus);
        f.Label1[3].onClick.raise();
        repondre(7);
        taper("neuf");
        f.Label1[3].onClick.raise();
        chemin = f.Dir1.path();
        apres = liste(f);
        f.unload();
    });
    EXPECT_NE(existe.find("existe d\xE9j\xE0"), std::string::npos) << existe;
    EXPECT_NE(refus.find("nom refus\xE9"), std::string::npos) << refus;
    EXPECT_TRUE(fichiers::estFichier(dossier + "\\neuf\\a.bmp"));
    EXPECT_FALSE(fichiers::existe(ancien));
    EXPECT_TRUE(cp1252::equalsNoCase(chemin, dossier + "\\neuf")) << chemin;
    EXPECT_EQ(apres, (Liste{"a.bmp"}));
}

TEST_F(Fichier2, BookmarksLiveInThePictureFile)
{
    ASSERT_TRUE(fichiers::creerDossier(dossier + "\\sous"));
    image("sous\\s.bmp", 10, 10, "BMP");
    Frmfichier2 f;
    Liste combo, apres;
    montrer(f, [&] {
        f.Dir1.setPath(dossier + "\\sous");
        repondre(7);
        taper("Sous");
        f.Command4.onClick.raise();
        for (int i = 0; i < f.Combo1.listCount(); ++i)
            combo.push_back(f.Combo1.list(i));
        f.Dir1.setPath(dossier);
        f.Combo1.setListIndex(1); // "Sous", after "Mes Documents"
        apres = liste(f);
        f.unload();
    });
    EXPECT_EQ(combo, (Liste{"Mes Documents", "Sous"}));
    EXPECT_EQ(apres, (Liste{"s.bmp"}));
    const std::vector<Signet> signets = liresignets(fichiersignetsimages());
    ASSERT_EQ(signets.size(), 2u);
    EXPECT_EQ(signets[0].dossier, dossierimagescommun());
    EXPECT_FALSE(fichiers::existe(fichiersignetsfichiers()));
}

} // namespace
