// The program editor's tests: a main window on a fresh data tree, the
// user's answers given in advance and the messages recorded.
#pragma once

#include "common/liredeclarations.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/ocx/editeurcode.h"
#include "platform/ocx/richtextbox.h"
#include "platform/shell/corbeille.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/listeur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace essai
{

class Editeur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace Module1;
        tabtextes = textesfrancais();
        fixerdossiers(testenv::freshDir());
        dossierprogramme = chemins::versWindows(testenv::freshDir());
        projetcourant = "vexo3\\projet1";
        for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1\\Jeux",
                              "\\vexo\\vexo2\\Bank-D", "\\vexo\\vexo2\\Bank-H", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        fichiers::creerChemin(dossiertemporaire);
        Vexo::initsyntaxe();
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
        f->dialogues.texte = [this](int n) { textes.push_back(n); };
        f->dialogues.message = [this](const std::string& m) { messages.push_back(m); };
        f->dialogues.choix = [this](int16_t typ, const std::vector<std::string>& legendes) {
            choixvus.push_back({typ, legendes});
            if (reponses.empty())
                return int16_t(0);
            const int16_t r = reponses.front();
            reponses.pop_front();
            return r;
        };
        f->dialogues.demande = [this](const std::string& legende, const std::string& depart) {
            demandes.push_back({legende, depart});
            reponsedemande.clear();
            if (saisies.empty() || !saisies.front()) {
                if (!saisies.empty())
                    saisies.pop_front();
                return false;
            }
            reponsedemande = *saisies.front();
            saisies.pop_front();
            return true;
        };
    }
    void TearDown() override
    {
        if (f && f->isLoaded())
            f->hide();
    }

    // The bank folder's path, with a trailing backslash.
    static std::string banque()
    {
        return Module1::dossierdonnees + "\\vexo\\" + Module1::projetcourant + "\\";
    }

    // A program file of the current bank (or of `dossier`) holding these
    // scripts, their keywords spelled out.
    static std::string ecrire(const std::string& nom, const std::vector<std::string>& scripts,
                              int16_t marque = 0, const std::string& dossier = banque())
    {
        std::string paquet;
        packer::compresserOctets(Module1::textetravail(marque, scripts, nullptr), paquet);
        const std::string chemin = dossier + nom + ".bin";
        fichiers::ecrire(chemin, paquet);
        return chemin;
    }

    // A small red picture (8 x 6) in the data folder's picture folder, and
    // the picture chooser answering nothing at its first call, then that
    // picture; each call's folder and filter go to `demandesimage`.
    void choisirimagerouge()
    {
        QImage rouge(8, 6, QImage::Format_RGB32);
        rouge.fill(Qt::red);
        const std::string chemin = Module1::dossierdonnees + "\\tarvo\\img\\rouge.bmp";
        ASSERT_TRUE(rouge.save(chemins::versLocal(chemin), "BMP"));
        f->dialogues.image = [this, chemin](const std::string& d, const std::string& filtre) {
            demandesimage.push_back(d + "|" + filtre);
            return demandesimage.size() == 1 ? std::string() : chemin;
        };
    }

    // Opens a program of the bank folder as a double click in the list does.
    void ouvrir(const std::string& nom)
    {
        f->combolpa();
        f->liste("Combo2").clear();
        f->liste("Combo2").addItem(nom);
        f->liste("Combo2").setListIndex(0);
        f->Combo2_DblClick();
    }

    static std::vector<std::string> listings()
    {
        std::vector<std::string> r;
        for (int n = 10; n <= Vexo::nbscripts * 10; n += 10) {
            std::string t;
            Vexo::listerscript(n, t);
            r.push_back(t);
        }
        return r;
    }

    // The program-data panel's viewer shown: 1 picture, 2 text, 3 rich
    // text, 0 none (digits side by side when several show).
    int visionneuse()
    {
        int n = 0;
        if (f->controle<forms::PictureBox>("picScrollbox", 0).visible())
            n = n * 10 + 1;
        if (f->Code15(2).visible())
            n = n * 10 + 2;
        if (f->controle<ocx::RichTextBox>("Text3").visible())
            n = n * 10 + 3;
        return n;
    }

    // Every bar as "KEY=Caption|" followed by its items as "KEY=Caption/icon".
    std::vector<std::string> contenu(int k)
    {
        std::vector<std::string> r;
        controls::cToolBoxBarCollection b = f->docmodele(k).Bars();
        for (int i = 1; i <= b.Count(); ++i) {
            controls::cToolBoxBar barre = *b.item(double(i)).valeur;
            std::string t = barre.Key().valeur + "=" + barre.Caption().valeur + "|";
            controls::cToolItemCollection articles = *barre.Items().valeur;
            for (int n = 1; n <= articles.Count().valeur; ++n) {
                controls::cToolItem a = *articles.item(double(n)).valeur;
                const int icone = f->docmodele(k).BarList()[size_t(i - 1)].Items[size_t(n - 1)].IconIndex;
                t += " " + a.Key().valeur + "=" + a.Caption().valeur + "/" + std::to_string(icone);
            }
            r.push_back(t);
        }
        return r;
    }
    // Bar b (from 1) of explorer bar k opened, then its item n when n is not 0.
    void cliquer(int k, int b, int n = 0)
    {
        controls::cToolBoxBar barre = *f->docmodele(k).Bars().item(double(b)).valeur;
        f->docmodele_BarSelected(k, barre);
        if (n != 0)
            f->docmodele_ItemClick(k, *barre.Items().valeur->item(double(n)).valeur);
    }
    // Waits, events processed, until the condition holds or a minute passed.
    static bool attendre(const std::function<bool()>& condition)
    {
        QElapsedTimer t;
        t.start();
        while (!condition()) {
            if (t.elapsed() > 60000)
                return false;
            forms::doEvents();
            QThread::msleep(10);
        }
        return true;
    }
    // Whether an item of that name lies in the trash.
    static bool danscorbeille(const std::string& nom)
    {
        return QFileInfo(corbeille::dossierPrincipal() + "/files/" + QString::fromStdString(nom)).exists();
    }
    // A small text file, its folders made.
    static void fichier(const std::string& chemin)
    {
        const auto p = chemin.rfind('\\');
        fichiers::creerChemin(chemin.substr(0, p));
        fichiers::ecrire(chemin, "x\r\n");
    }

    std::vector<std::string> liste(const char* nom)
    {
        std::vector<std::string> r;
        forms::ComboBox& c = f->combo(nom);
        for (int i = 0; i < c.listCount(); ++i)
            r.push_back(c.list(i));
        return r;
    }

    std::unique_ptr<Module1::FrmVexo> f;
    std::vector<int> textes;
    std::vector<std::string> messages;
    std::vector<std::string> demandesimage;
    std::deque<int16_t> reponses;
    std::deque<std::optional<std::string>> saisies;
    std::vector<std::pair<int16_t, std::vector<std::string>>> choixvus;
    std::vector<std::pair<std::string, std::string>> demandes;
};

} // namespace essai
