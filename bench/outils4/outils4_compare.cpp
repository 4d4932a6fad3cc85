// Times the everyday work of the finder and the video player that no other
// benchmark times, for compare.sh: "outils4_compare folder [runs]" works on
// the trees that compare.sh made in the folder and prints one line per
// operation, "name seconds", the best of the runs, each from the click to
// the window answering again (every run on the trees as made, put back
// between runs without the clock):
//   list        plat/ (20,000 files) chosen in the search tree, its files
//               listed;
//   collect     arbre/ (200 folders of 100 files) walked by Collecter, every
//               file listed and ticked;
//   copy        the 5,000 files of lot/ ticked and copied into an empty
//               folder;
//   foldercopy  arbre/ copied whole into an empty folder;
//   rename      the 5,000 files of lot/ numbered by the rename panel;
//   delete      the 5,000 files of lot/ sent to the trash;
//   videolist   films/ (100 folders of 50 videos) chosen among the video
//               player's bookmarks, its play list filled;
//   mp3search   musique/ (5,000 MP3 files in 26 folders, one in ten named
//               with "pluie") searched by the audio player for "pluie",
//               its library grid filled.
// Names after the runs ("outils4_compare folder runs copy mp3search") time
// those rows alone.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/instructions/transmit.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/audio/frmaudio.h"
#include "tools/finder/frmrecherche.h"
#include "tools/video/frmvideo.h"

namespace
{

// The best of the runs in seconds, each after `preparer` (not timed).
double meilleur(int runs, const std::function<void()>& preparer, const std::function<void()>& travail)
{
    double m = 1e30;
    for (int k = 0; k < runs; ++k) {
        preparer();
        QElapsedTimer t;
        t.start();
        travail();
        m = std::min(m, double(t.nsecsElapsed()) / 1e9);
    }
    return m;
}

// lot/: 5,000 small files "f0000.txt" .. "f4999.txt", made anew.
void refairelot(const QString& lot)
{
    QDir(lot).removeRecursively();
    QDir().mkpath(lot);
    for (int i = 0; i < 5000; ++i) {
        QFile f(lot + QString("/f%1.txt").arg(i, 4, 10, QChar('0')));
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(100 + i % 400, char('a' + i % 26)));
    }
}

void refairedossier(const QString& d)
{
    QDir(d).removeRecursively();
    QDir().mkpath(d);
}

int compterfichiers(const QString& d)
{
    return int(QDir(d).entryList(QDir::Files).size());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: outils4_compare folder [runs [row...]]\n");
        return 2;
    }
    using namespace Module1;
    const QString ici = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    tabtextes = textesfrancais();
    dossierdonnees = chemins::versWindows(ici + "/data");
    dossiertemporaire = chemins::versWindows(ici + "/Temp");
    fichiers::creerChemin(dossierdonnees + "\\conf");
    fichiers::creerChemin(dossiertemporaire);
    auto windows = [&](const char* relatif) { return chemins::versWindows(ici + "/" + relatif); };
    const auto voulu = [&](std::initializer_list<const char*> noms) {
        if (argc <= 3)
            return true;
        for (int k = 3; k < argc; ++k)
            for (const char* n : noms)
                if (std::strcmp(argv[k], n) == 0)
                    return true;
        return false;
    };

    if (voulu({"list", "collect", "copy", "foldercopy", "rename", "delete"})) {
        FrmRecherche& f = forms::instance<FrmRecherche>();
        outilactif = 5;
        f.tfa = 0;
        f.tfa1 = 3;
        f.dialogues.choix = [](const std::string&, const std::string&) -> int16_t { return 7; };
        f.dialogues.conflit = [](const std::string&) { return ReponseConflit{}; };
        f.dialogues.texte = [](int) {};
        f.dialogues.message = [](const std::string&) {};
        f.show();
        forms::doEvents();
        // A folder chosen in a tree, as a click on its node gives it.
        auto choisir = [](controls::Dirbox& arbre, const std::string& chemin) {
            arbre.typefichier = 2;
            arbre.cheminfichier = chemin + "\\";
            arbre.Nomfichier = chemins::nomFichier(chemin);
            arbre.onchoix.raise();
            forms::doEvents();
        };
        auto tout = [&] {
            for (int i = 0; i < f.List1.listCount(); ++i)
                f.List1.setSelected(i, true);
        };
        auto verifier = [](bool bon, const char* quoi) {
            if (!bon) {
                std::fprintf(stderr, "%s went wrong\n", quoi);
                std::exit(1);
            }
        };

        const QString lot = ici + "/lot", cible = ici + "/cible";
        refairelot(lot);
        if (voulu({"list"})) {
            const double liste = meilleur(
                runs, [] {}, [&] { choisir(f.Dirbox1, windows("plat")); });
            verifier(f.List1.listCount() == 20000, "list");
            std::printf("list %.6f\n", liste);
        }

        if (voulu({"collect"})) {
            const double collecte = meilleur(
                runs, [&] { choisir(f.Dirbox1, windows("arbre")); },
                [&] {
                    f.Label1_Click(1);
                    forms::doEvents();
                });
            verifier(f.nbfichiers() == 20000, "collect");
            std::printf("collect %.6f\n", collecte);
        }

        if (voulu({"copy"})) {
            const double copie = meilleur(
                runs,
                [&] {
                    refairedossier(cible);
                    choisir(f.Dirbox1, windows("lot"));
                    tout();
                    choisir(f.Dirbox2, windows("cible"));
                },
                [&] {
                    f.Label1_Click(2);
                    forms::doEvents();
                });
            verifier(compterfichiers(cible) == 5000, "copy");
            std::printf("copy %.6f\n", copie);
        }

        if (voulu({"foldercopy"})) {
            const double dossier = meilleur(
                runs,
                [&] {
                    refairedossier(cible);
                    choisir(f.Dirbox1, windows("arbre"));
                    choisir(f.Dirbox2, windows("cible"));
                },
                [&] {
                    f.Label1_Click(12);
                    forms::doEvents();
                });
            verifier(compterfichiers(cible + "/arbre/d199") == 100, "foldercopy");
            std::printf("foldercopy %.6f\n", dossier);
            refairedossier(cible);
        }

        if (voulu({"rename"})) {
            const double renommage = meilleur(
                runs,
                [&] {
                    refairelot(lot);
                    choisir(f.Dirbox1, windows("lot"));
                    tout();
                    f.Label1_Click(8);
                    f.Check1[0].setValue(1);
                },
                [&] {
                    f.Label1_Click(9);
                    forms::doEvents();
                });
            verifier(QFile::exists(lot + "/4999f4999.txt") || QFile::exists(lot + "/5000f4999.txt"),
                     "rename");
            std::printf("rename %.6f\n", renommage);
            f.Check1[0].setValue(0);
        }

        if (voulu({"delete"})) {
            const double suppression = meilleur(
                runs,
                [&] {
                    refairelot(lot);
                    choisir(f.Dirbox1, windows("lot"));
                    tout();
                },
                [&] {
                    f.Label1_Click(5);
                    forms::doEvents();
                });
            verifier(compterfichiers(lot) == 0, "delete");
            std::printf("delete %.6f\n", suppression);
            refairelot(lot);
        }
        f.decharger();
    }

    if (voulu({"videolist"})) {
        fichiers::ecrire(dossierdonnees + "\\conf\\adrvideo.dat",
                         windows("films") + "\r\nfilms\r\n" + windows("vide") + "\r\nvide\r\n");
        FrmVideo& v = forms::instance<FrmVideo>();
        v.dialogues.texte = [](int) {};
        v.dialogues.message = [](const std::string&) {};
        v.osas1 = 0;
        v.show();
        forms::doEvents();
        // A bookmark chosen in the list: the list's click lists its folder
        // once, as a user's choice of another entry does.
        const double videos = meilleur(
            runs, [&] { v.Combo22.setListIndex(1); },
            [&] {
                v.Combo22.setListIndex(0);
                forms::doEvents();
            });
        if (v.Listvid.BarList().size() != 100) {
            std::fprintf(stderr, "videolist went wrong\n");
            return 1;
        }
        std::printf("videolist %.6f\n", videos);
        v.decharger();
    }

    if (voulu({"mp3search"})) {
        fichiers::ecrire(dossierdonnees + "\\conf\\adrmp3.dat", windows("musique") + "\r\nmusique\r\n");
        FrmAudio& a = forms::instance<FrmAudio>();
        a.dialogues.message = [](const std::string&) {};
        outilactif = 0;
        a.osas1 = 0;
        a.show();
        forms::doEvents();
        const double recherche = meilleur(
            runs, [&] { a.Text13.setText("pluie"); },
            [&] {
                a.Scom_Click(4);
                forms::doEvents();
            });
        if (a.Listemp3.rows() != 501) {
            std::fprintf(stderr, "mp3search went wrong (%d rows)\n", a.Listemp3.rows());
            return 1;
        }
        std::printf("mp3search %.6f\n", recherche);
        a.decharger();
    }
    return 0;
}
