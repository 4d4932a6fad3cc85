#include "tools/audio/frmaudio.h"

#include "common/nomvalide.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/transmit.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/outils_test.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class FenetreAudio : public outilstest::EssaiFenetre<FrmAudio>
{
protected:
    std::string musique;
    std::vector<std::string> confirmations;
    std::string nomtape;

    // An MP3 of `secondes` at 128 kbit/s (one frame header, the rest
    // sparse), behind an ID3v2 tag of `etiquette` bytes when asked.
    void mp3(const QString& nom, int64_t secondes, uint32_t etiquette = 0)
    {
        const QString chemin = base + "/musique/" + nom;
        QDir().mkpath(QFileInfo(chemin).path());
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        QByteArray t;
        if (etiquette) {
            t = QByteArray("ID3\x04\x00\x00", 6);
            for (int k = 3; k >= 0; --k)
                t.append(char((etiquette >> (7 * k)) & 0x7F));
            t.append(QByteArray(int(etiquette), '\0'));
        }
        fichier.write(t + QByteArray("\xFF\xFB\x90\x44", 4));
        fichier.resize(t.size() + secondes * 16000);
    }
    void SetUp() override
    {
        EssaiFenetre::SetUp();
        fichiers::creerChemin(dossiertemporaire);
        fichiers::creerChemin(dossierdonnees + "\\conf");
        musique = chemins::versWindows(base + "/musique");
        mp3("O/orage - pluie.mp3", 100);
        mp3("O/orage - vent.mp3", 200, 20000);
        mp3("ocean - vague.mp3", 50);
        mp3("1999 - fete.mp3", 10);
        ASSERT_TRUE(fichiers::ecrire(dossierdonnees + "\\conf\\adrmp3.dat", musique + "\r\nma musique\r\n"));
        f.dialogues.confirmer = [this](const std::string& a) {
            confirmations.push_back(a);
            return true;
        };
        f.dialogues.demande = [this](const std::string&) { return nomtape; };
        f.dialogues.message = [this](const std::string& m) { confirmations.push_back("message: " + m); };
        outilactif = 0;
        f.osas1 = 0;
        f.show();
    }
    void onglet(const std::string& legende)
    {
        for (int i = 0; i < f.Lstmp3.Tabs(); ++i) {
            f.Lstmp3.setCurrentTab(i);
            if (f.Lstmp3.Caption() == legende)
                break;
        }
        f.listermp3();
    }
    std::vector<std::string> colonne(ocx::FlexGrid& g, int c)
    {
        std::vector<std::string> v;
        for (int r = 1; r < g.rows(); ++r)
            v.push_back(g.textMatrix(r, c));
        return v;
    }
    void choisirliste(const std::string& groupe, const std::string& liste)
    {
        for (int b = 1; b <= f.Listlec.Bars().Count(); ++b) {
            auto barre = f.Listlec.Bars().item(double(b)).valeur;
            if (!barre || barre->Caption().valeur != groupe)
                continue;
            auto articles = barre->Items().valeur;
            for (int i = 1; articles && i <= articles->Count().valeur; ++i) {
                auto a = articles->item(double(i)).valeur;
                if (a && a->Caption().valeur == liste) {
                    std::optional<controls::cToolItem> article = a;
                    f.Listlec.onItemClick.raise(article, 1, 0, 0.0f, 0.0f);
                    return;
                }
            }
        }
        FAIL() << groupe << "/" << liste;
    }
};

} // namespace

TEST_F(FenetreAudio, Chargement)
{
    EXPECT_EQ(outilactif, 6);
    EXPECT_EQ(dossiermp3, musique);
    EXPECT_EQ(f.Combo21.list(0), "Ma musique");
    EXPECT_EQ(f.Combo1.listCount(), 120);
    EXPECT_EQ(f.Combo1.text(), "1");
    EXPECT_EQ(f.Listemp3.cols(), 4);
    EXPECT_EQ(f.Listemp3.colWidth(3), 0);
    EXPECT_EQ(f.Listemp3.textMatrix(0, 1), "  " + texte(440));
    EXPECT_EQ(f.Listemp3.rows(), 5); // "?" lists the four files
    EXPECT_TRUE(fichiers::estDossier(musique + "\\media"));
    f.decharger();
    EXPECT_EQ(outilactif, 0);
}

// "O" walks the "O" sub-folder only; "#" the whole tree for digits.
TEST_F(FenetreAudio, OngletsDeLaBibliotheque)
{
    onglet("O");
    EXPECT_EQ(colonne(f.Listemp3, 2), (std::vector<std::string>{"Pluie", "Vent"}));
    EXPECT_EQ(colonne(f.Listemp3, 0), (std::vector<std::string>{"001", "002"}));
    EXPECT_EQ(f.Combo27.list(0), "Orage (2)");
    EXPECT_EQ(f.Listemp3.row(), 0);
    onglet("#");
    EXPECT_EQ(colonne(f.Listemp3, 1), std::vector<std::string>{"1999"});
    onglet("Z");
    EXPECT_FALSE(f.Listemp3.visible());
}

// A group and a list made, two entries added (the tagged one counted by
// its real length), moved, written and read back; a path already in the
// list is refused.
TEST_F(FenetreAudio, ListeDeLecture)
{
    nomtape = "Rock";
    f.Scom_Click(7);
    ASSERT_EQ(f.Listlec.Bars().Count(), 1);
    auto barre = f.Listlec.Bars().item(1.0).valeur;
    ASSERT_TRUE(barre);
    f.Listlec.onBarSelected.raise(*barre);
    EXPECT_EQ(f.nomgroupe, "Rock");
    nomtape = "soiree";
    f.Scom_Click(11);
    std::string contenu;
    ASSERT_TRUE(fichiers::lire(musique + "\\media\\rock\\soiree.dat", contenu));
    EXPECT_EQ(contenu, "0\r\n");
    choisirliste("Rock", "Soiree");
    EXPECT_EQ(f.nomliste, "Soiree");

    onglet("O");
    for (int r : {1, 2, 2}) {
        f.Listemp3.setRow(r);
        f.Scom_Click(9);
    }
    EXPECT_EQ(colonne(f.lstlecture, 2), (std::vector<std::string>{"Pluie", "Vent"}));
    EXPECT_EQ(f.totalsecondes(), 300);
    f.lstlecture.setRow(2);
    f.Scom_Click(15);
    EXPECT_EQ(f.lstlecture.row(), 1);
    EXPECT_EQ(colonne(f.lstlecture, 2), (std::vector<std::string>{"Vent", "Pluie"}));
    f.listergroupes();
    EXPECT_TRUE(f.nomliste.empty());
    choisirliste("Rock", "Soiree");
    EXPECT_EQ(colonne(f.lstlecture, 2), (std::vector<std::string>{"Vent", "Pluie"}));
    EXPECT_EQ(f.totalsecondes(), 300);
    EXPECT_EQ(f.capmp3.toolTipText(), "05:00");

    f.lstlecture.setRow(1);
    f.Scom_Click(10);
    EXPECT_EQ(colonne(f.lstlecture, 2), std::vector<std::string>{"Pluie"});
    ASSERT_TRUE(fichiers::lire(musique + "\\media\\rock\\soiree.dat", contenu));
    EXPECT_EQ(contenu.substr(0, 3), "1\r\n");
}

// Names that cannot make a file are refused with a message.
TEST_F(FenetreAudio, NomsRefuses)
{
    nomtape = "a\\b";
    f.Scom_Click(7);
    EXPECT_EQ(f.Listlec.Bars().Count(), 0);
    ASSERT_FALSE(confirmations.empty());
    EXPECT_EQ(confirmations.back(), "message: " + std::string(messagenominvalide));
}

// The search box lists the whole tree and moves the tab; a name of the
// name list lists that name's files, refined by the search box.
TEST_F(FenetreAudio, Recherche)
{
    mp3("P/pluie - douce.mp3", 10);
    f.Text13.setText("  Pluie ");
    f.Scom_Click(4);
    EXPECT_EQ(f.Lstmp3.Caption(), "P");
    EXPECT_EQ(colonne(f.Listemp3, 2), (std::vector<std::string>{"Pluie", "Douce"}));
    ASSERT_GE(f.Combo27.listCount(), 1);

    f.Text13.setText("");
    onglet("?");
    f.Combo27.setListIndex(-1);
    for (int i = 0; i < f.Combo27.listCount(); ++i)
        if (f.Combo27.list(i).starts_with("Orage"))
            f.Combo27.setListIndex(i);
    ASSERT_GE(f.Combo27.listIndex(), 0);
    f.recherchernom();
    EXPECT_EQ(f.Lstmp3.Caption(), "O");
    EXPECT_EQ(colonne(f.Listemp3, 2), (std::vector<std::string>{"Pluie", "Vent"}));
    f.Text13.setText("vent");
    f.recherchernom();
    EXPECT_EQ(colonne(f.Listemp3, 2), std::vector<std::string>{"Vent"});

    // A first character that no tab takes lists nothing.
    f.Text13.setText("(live)");
    f.Scom_Click(4);
    EXPECT_FALSE(f.Listemp3.visible());
    EXPECT_EQ(f.Listemp3.rows(), 1);
}

// The line under the grid's header shows with a listing that has rows and
// goes with one that has none, whatever came before.
TEST_F(FenetreAudio, LaLigneSousLEnteteSuitLaGrille)
{
    mp3("P/pluie - douce.mp3", 10);
    const struct {
        const char* recherche;
        bool lignes;
    } cas[] = {{"pluie", true}, {"pluie", true}, {"(live)", false},
               {"zzz", false},  {"pluie", true}, {"(x", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.recherche);
        f.Text13.setText(c.recherche);
        f.Scom_Click(4);
        EXPECT_EQ(f.Listemp3.rows() > 1, c.lignes);
        EXPECT_EQ(f.Line58.visible(), c.lignes);
        EXPECT_EQ(f.Listemp3.visible(), c.lignes);
    }
    onglet("O");
    EXPECT_TRUE(f.Line58.visible());
}

// The library grid shows what its cells hold, a listing and a search
// alike, its current cell back at the corner.
TEST_F(FenetreAudio, LaGrilleMontreSesCellules)
{
    auto* table = qobject_cast<QTableWidget*>(f.Listemp3.widgetQt());
    ASSERT_NE(table, nullptr);
    const auto montre = [&] {
        ASSERT_GT(f.Listemp3.rows(), 1);
        ASSERT_EQ(table->rowCount(), f.Listemp3.rows() - 1);
        for (int r = 1; r < f.Listemp3.rows(); ++r)
            for (int c = 1; c < 4; ++c) {
                const QTableWidgetItem* i = table->item(r - 1, c - 1);
                EXPECT_EQ(i ? i->text() : QString(), cp1252::toUnicode(f.Listemp3.textMatrix(r, c)))
                    << r << "," << c;
            }
        EXPECT_EQ(f.Listemp3.row(), 0);
        EXPECT_EQ(f.Listemp3.col(), 0);
    };
    onglet("O");
    montre();
    f.Text13.setText("pluie");
    f.Scom_Click(4);
    montre();
}

// Deleting a row's file (after the confirmation) takes the row out, the
// others keeping their numbers; renaming rewrites the row and the file, a
// name already taken is refused with the message and changes nothing.
TEST_F(FenetreAudio, SupprimerEtRenommer)
{
    mp3("O/orage - zen.mp3", 10);
    onglet("O");
    ASSERT_EQ(colonne(f.Listemp3, 2), (std::vector<std::string>{"Pluie", "Vent", "Zen"}));

    // Cancelled: nothing changes.
    f.dialogues.confirmer = [this](const std::string& a) {
        confirmations.push_back(a);
        return false;
    };
    f.Listemp3.setRow(2);
    f.Scom_Click(6);
    EXPECT_TRUE(confirmations.back().starts_with(texte(25) + " : Orage - Vent")) << confirmations.back();
    EXPECT_TRUE(QFile::exists(base + "/musique/O/orage - vent.mp3"));
    EXPECT_EQ(f.Listemp3.rows(), 4);
    f.dialogues.confirmer = [](const std::string&) { return true; };

    f.Scom_Click(6);
    EXPECT_FALSE(QFile::exists(base + "/musique/O/orage - vent.mp3"));
    EXPECT_EQ(colonne(f.Listemp3, 0), (std::vector<std::string>{"001", "003"}));
    EXPECT_EQ(colonne(f.Listemp3, 2), (std::vector<std::string>{"Pluie", "Zen"}));

    std::string saisie = "Calme - Nuit";
    f.dialogues.renommer = [&](const std::string& depart) {
        confirmations.push_back("depart: " + depart);
        return saisie;
    };
    f.Listemp3.setRow(2);
    f.Scom_Click(14);
    EXPECT_EQ(confirmations.back(), "depart: Orage - Zen");
    EXPECT_TRUE(QFile::exists(base + "/musique/O/calme - nuit.mp3"));
    EXPECT_FALSE(QFile::exists(base + "/musique/O/orage - zen.mp3"));
    EXPECT_EQ(colonne(f.Listemp3, 1), (std::vector<std::string>{"Orage", "Calme"}));
    EXPECT_EQ(colonne(f.Listemp3, 2), (std::vector<std::string>{"Pluie", "Nuit"}));
    EXPECT_EQ(cp1252::lower(f.Listemp3.textMatrix(2, 3)), cp1252::lower(musique + "\\o\\calme - nuit.mp3"));

    // Onto a name taken: the message, file and row as they were.
    saisie = "orage - pluie";
    f.Scom_Click(14);
    EXPECT_EQ(confirmations.back(), "message: " + texte(183));
    EXPECT_TRUE(QFile::exists(base + "/musique/O/calme - nuit.mp3"));
    EXPECT_EQ(f.Listemp3.textMatrix(2, 2), "Nuit");

    // The last rows deleted: the folder emptied of its last file goes too,
    // and the grid is listed anew (the whole tree, since "O" is gone).
    f.Listemp3.setRow(2);
    f.Scom_Click(6);
    f.Listemp3.setRow(1);
    f.Scom_Click(6);
    EXPECT_FALSE(QDir(base + "/musique/O").exists());
    EXPECT_EQ(colonne(f.Listemp3, 2), std::vector<std::string>{"Vague"});
}

// A listing asked while one runs (here from the event loop the first one
// lets run) waits for it, then runs: the grid ends with the second tab's
// rows alone.
TEST_F(FenetreAudio, UnListageALaFois)
{
    mp3("P/pluie - douce.mp3", 10);
    QTimer::singleShot(0, [this] { onglet("O"); });
    f.Text13.setText("pluie");
    f.Scom_Click(4);
    EXPECT_EQ(f.Lstmp3.Caption(), "O");
    EXPECT_EQ(colonne(f.Listemp3, 2), (std::vector<std::string>{"Pluie", "Vent"}));
}

// The folder list holds 65 folders: a 66th line of the file is ignored,
// and adding one more is refused with a message, the file unchanged.
TEST_F(FenetreAudio, SoixanteCinqDossiers)
{
    std::string contenu;
    for (int i = 0; i < 66; ++i)
        contenu += musique + "\r\nd" + std::to_string(i) + "\r\n";
    ASSERT_TRUE(fichiers::ecrire(dossierdonnees + "\\conf\\adrmp3.dat", contenu));
    f.decharger();
    f.show();
    EXPECT_EQ(f.Combo21.listCount(), 65);
    bool choisi = false;
    f.dialogues.choixdossier = [] { return int16_t(6); };
    f.dialogues.dossier = [&] {
        choisi = true;
        return musique;
    };
    f.Scom_Click(13);
    EXPECT_FALSE(choisi);
    ASSERT_FALSE(confirmations.empty());
    EXPECT_NE(confirmations.back().find("65"), std::string::npos);
    std::string apres;
    ASSERT_TRUE(fichiers::lire(dossierdonnees + "\\conf\\adrmp3.dat", apres));
    EXPECT_EQ(apres, contenu);
}

// A rename the file system refuses (a name too long for it) is said, and
// the file and the grid stay as they were.
TEST_F(FenetreAudio, RenommageRefuse)
{
    onglet("O");
    f.dialogues.renommer = [](const std::string&) { return "orage - " + std::string(300, 'x'); };
    f.Listemp3.setRow(1);
    f.Scom_Click(14);
    ASSERT_FALSE(confirmations.empty());
    EXPECT_EQ(confirmations.back(), "message: Le fichier n'a pas pu \xEAtre renomm\xE9.");
    EXPECT_TRUE(QFile::exists(base + "/musique/O/orage - pluie.mp3"));
    EXPECT_EQ(colonne(f.Listemp3, 2), (std::vector<std::string>{"Pluie", "Vent"}));
}
