// The desk and theme manager in the tarvo program itself, opened from the
// desktop's menu and driven with the real pointer through its block of the
// state file: a program and a theme copied from desk 1 to desk 2, both
// refusals met, then desk 2 emptied into the trash.
#include "tests/xvfb/premiereheure_x.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

class Gestion : public EssaiTarvo
{
protected:
    static QStringList lignes(Tarvo& t, const QString& nom)
    {
        QStringList v;
        for (const QJsonValue l : t.controle(nom, "FrmConf")["lignes"].toArray())
            v << l.toObject()["text"].toString();
        return v;
    }
    // The choice box's first button, once it reads `action`.
    static void confirmer(Tarvo& t, const QString& action)
    {
        ASSERT_TRUE(t.attendre([&] { return t.controle("Bouton2", "Frmopt1")["text"].toString() == action; }))
            << t.controle("Bouton2", "Frmopt1")["text"].toString().toStdString();
        ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1").isEmpty(); }));
    }
    static void fermermessage(Tarvo& t, const QString& texte)
    {
        ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox")["texte"].toString() == texte; }))
            << t.bloc("fmsgbox")["texte"].toString().toStdString();
        ASSERT_TRUE(t.cliquer("Bouton1", "fmsgbox"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); }));
    }
    static bool ecrire(const QString& chemin, const QByteArray& octets)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    }
};

TEST_F(Gestion, ProgramAndThemeCopiedThenDeskEmptied)
{
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    const QString d = donnees.path() + "/Tarvo/data/vexo/vexo3/";
    ASSERT_TRUE(ecrire(d + "projet1/jeux/abc.bin", QByteArray(3000, 'x')));
    ASSERT_TRUE(ecrire(d + "projet1/jeux/abc-ddn/d.dat", QByteArray(100, 'x')));
    ASSERT_TRUE(QDir().mkpath(d + "projet2"));

    // The desktop's menu, « Gestion de Bureau ».
    xvfb::deplacer({1500, 300});
    xvfb::appuyer(3);
    xvfb::relacher(3);
    const bool menu = t.cliquerLigne("InfoBulle1", "Gestion de Bureau");
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "gestion-menu");
    ASSERT_TRUE(menu) << QJsonDocument(t.controle("InfoBulle1")).toJson().toStdString();
    ASSERT_TRUE(t.attendre([&] { return lignes(t, "Bur1").contains("Bureau 2"); })) << "no manager";
    EXPECT_EQ(t.etat()["tictac"].toInt(), 5);
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "gestion-ouverte");

    // The program from desk 1's theme Jeux to desk 2's Root.
    ASSERT_TRUE(t.cliquerLigne("Bur1", "Bureau 1", "FrmConf"));
    ASSERT_TRUE(t.cliquerLigne("Thm1", "Jeux", "FrmConf"));
    ASSERT_TRUE(t.cliquerLigne("Listbur1", "Abc\t3 KO", "FrmConf"));
    ASSERT_TRUE(t.cliquerLigne("Bur2", "Bureau 2", "FrmConf"));
    ASSERT_TRUE(t.cliquerLigne("Thm2", "Root", "FrmConf"));
    ASSERT_TRUE(t.attendre([&] {
        const QJsonObject b = t.bloc("FrmConf");
        return b["themesource"] == "jeux" && b["themecible"] == "sys";
    }));
    ASSERT_TRUE(t.cliquer("xLabel1(3)", "FrmConf"));
    confirmer(t, "Copier : Abc");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return lignes(t, "Listbur2").contains("Abc\t3 KO"); }));
    EXPECT_TRUE(QFileInfo::exists(d + "projet2/Abc-ddn/d.dat"));
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "gestion-programme");

    // The same program again: refused.
    ASSERT_TRUE(t.cliquer("xLabel1(3)", "FrmConf"));
    confirmer(t, "Copier : Abc");
    fermermessage(t, "Ce fichier existe d\u00e9ja");
    ASSERT_FALSE(HasFatalFailure());

    // The theme Jeux to desk 2, then again: refused, nothing merged.
    ASSERT_TRUE(t.cliquer("xLabel1(0)", "FrmConf"));
    confirmer(t, "Copier : Jeux");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return lignes(t, "Thm2").contains("Jeux"); }));
    EXPECT_TRUE(QFileInfo::exists(d + "projet2/jeux/abc.bin"));
    ASSERT_TRUE(t.cliquerLigne("Thm1", "Jeux", "FrmConf"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmConf")["themesource"] == "jeux"; }));
    ASSERT_TRUE(t.cliquer("xLabel1(0)", "FrmConf"));
    confirmer(t, "Copier : Jeux");
    fermermessage(t, "Ce theme existe d\u00e9ja");
    ASSERT_FALSE(HasFatalFailure());

    // Desk 2 emptied into the trash.
    ASSERT_TRUE(t.cliquerLigne("Bur1", "Bureau 2", "FrmConf"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmConf")["bureausource"] == "vexo\\vexo3\\projet2"; }));
    ASSERT_TRUE(t.cliquer("xLabel1(6)", "FrmConf"));
    confirmer(t, "Vider : Bureau 2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return lignes(t, "Thm1") == QStringList{"Root"}; }));
    EXPECT_TRUE(QDir(d + "projet2").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    const QString corbeille = donnees.path() + "/Trash/files/";
    EXPECT_TRUE(QFileInfo::exists(corbeille + "jeux/abc.bin"));
    EXPECT_TRUE(QFileInfo::exists(corbeille + "Abc.bin"));
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "gestion-videe");

    // Its own close button.
    ASSERT_TRUE(t.cliquer("xLabel1(8)", "FrmConf"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmConf").isEmpty(); }));
}

} // namespace
