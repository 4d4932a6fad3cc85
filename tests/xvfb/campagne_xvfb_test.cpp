// Every saver that the tools' menus reach, under both faults of a write: a
// file-size limit (as `ulimit -f`) and a full disk (the user's folder a
// small file system, filled). Each must leave every user file as it was,
// byte for byte, and report its failure; the table of what each did is
// printed at the end.
#include "desk/frmvexo.h"
#include "dialogs/reglagesvideo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/print/fichierimpression.h"
#include "platform/print/impression_texte.h"
#include "platform/text/cp1252.h"
#include "script/instructions/transmit.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/limitetaille.h"
#include "tests/support/petitdisque.h"
#include "tests/xvfb/premiereheure_x.h"
#include "tests/xvfb/serveur_x.h"
#include "tools/backup/operations.h"
#include "tools/books/frmebook.h"
#include "tools/books/frmepub.h"
#include "tools/imageeditor/frmvoir.h"
#include "tools/web/frmdhtml.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>

using namespace Module1;

namespace
{

// The bytes of every file below a folder, by relative path.
std::map<QString, QByteArray> instantane(const QString& dossier)
{
    // Keys begin with the slash after the folder, as in "/film.avi". A file that can't be opened
    // gets a marker in place of its bytes, so losing access to it counts as a change. Folders
    // themselves are not recorded.
    std::map<QString, QByteArray> r;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        r[chemin.mid(dossier.size())] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
    }
    return r;
}

// The savers take Windows paths, while Qt and the test's own checks work on local ones; this is
// the crossing point between the two.
std::string w(const QString& local)
{
    return chemins::versWindows(local);
}

// A text long enough that no saver's file fits in what the faults leave.
std::string textelong()
{
    // The result is 36,690 bytes: 43 fixed characters for each of the 800 sentences, plus 2,290
    // digits. The size limit used below is 4096.
    std::string t;
    for (int i = 0; i < 800; ++i)
        t += "Ligne " + std::to_string(i) + " d'un long travail de l'utilisateur. ";
    return t;
}

// The archive the restores read: a folder of one large file, packed
// beside the data tree before any fault.
std::string archive()
{
    // The preparation writes this path and the run reads it back, so both must happen after the
    // same call of donnees(), which sets the folders it is built from.
    return dossiertarvo + "\\archive.tarvo";
}
void archivesource()
{
    // The source folder lies outside the user's folder, so neither it nor the archive enters the
    // snapshots. It is called from preparer, before the fault, because the packing itself must
    // succeed.
    const QString source = chemins::versLocal(dossiertarvo) + "/source";
    premiereheure::ecrirefichier(source + "/gros.txt", QByteArray::fromStdString(textelong()));
    archiverdossier(w(source), archive(), true);
}

// What a saver did: whether it said it failed, and its message.
struct Rapport {
    // It starts as false, so a saver counts as silent until its run proves that the failure was
    // told.
    bool echecdit = false;
    std::string message;
};

// A saver: what it needs in the user's folder before the fault, then its
// run (the fault in force) over that folder.
struct EnregistreurCampagne {
    const char* nom;
    // It may lie deeper than disque: the restore works in utilisateur/banque while utilisateur is
    // watched, so anything left beside banque is noticed too.
    const char* dossier; // the user's folder, below the data tree's parent
    const char* disque;  // the folder it lies in that the faults reach
    // It runs once the small disk is mounted but before that disk is filled or the size limit set,
    // so the old files are written whole, on the very disk that will fail.
    std::function<void(const QString& dossier)> preparer;
    std::function<Rapport(const QString& dossier)> enregistrer;
};

// Fixture holding the data tree of the current run and the messages the savers give. A skip in
// SetUp also skips the test's body.
class Campagne : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        tabtextes = textesfrancais();
    }
    // A fresh data tree (data and temporary folders on the ordinary disk).
    void donnees()
    {
        // The new folder is made before the assignment destroys the former one, and with it the
        // previous saver's files. The global folders are then moved to the new tree, so no saver
        // sees what another left.
        base = std::make_unique<QTemporaryDir>();
        fixerdossiers(base->path());
        for (const std::string& d :
             {dossierdonnees + "\\conf", dossierdonnees + "\\tarvo\\img", dossiertemporaire})
            fichiers::creerChemin(d);
    }

    std::unique_ptr<QTemporaryDir> base;
    // The dialogues' closures keep a reference to this vector, so it is emptied between runs and
    // never replaced.
    std::vector<std::string> messages;
};

// Builds the table of savers. Each one works on the real form with its dialogues replaced by fixed
// answers, since nobody is there to reply, and with its messages collected. Forms are fetched
// through forms::instance in each step, which lets one step continue with what another opened.
std::vector<EnregistreurCampagne> enregistreurs(std::vector<std::string>& messages)
{
    return {
        {"image editor store", "utilisateur", "utilisateur",
         [](const QString& d) { premiereheure::ecrirefichier(d + "/image.bmp", "l'ancienne image"); },
         [&messages](const QString& d) {
             Frmvoir& v = forms::instance<Frmvoir>();
             v.osas = 1;
             v.osas1 = 5;
             outilactif = 5;
             v.dialogues.choix = [](int16_t, const std::vector<std::string>&, const std::string&) {
                 return int16_t(6); // "Choisir la destination"
             };
             // The destination given is the old image.bmp itself, so the store has to replace an
             // existing file. The folder is captured by value because the closure stays in the
             // form after this function returns.
             v.dialogues.fichier = [d](std::string& dossier, std::string& nom, const std::string&) {
                 dossier = w(d) + "\\";
                 nom = "image.bmp";
                 return true;
             };
             v.dialogues.message = [&messages](const std::string& m) { messages.push_back(m); };
             v.show();
             v.modifiee = true;
             const bool ok = v.stockerimage();
             v.modifiee = false;
             v.decharger();
             // Here the return value alone decides, and the message is carried for the printed
             // report. Most of the other savers must also have given a message.
             return Rapport{!ok, messages.empty() ? "" : messages.back()};
         }},
        {"book page store", "utilisateur", "utilisateur",
         [](const QString& d) {
             premiereheure::ecrirefichier(d + "/livre/cat/page.rtf", "{\\rtf1 l'ancienne page}");
         },
         [&messages](const QString& d) {
             FrmEpub& e = forms::instance<FrmEpub>();
             e.dialogues.demande = [](const std::string&, const std::string&, bool, bool) {
                 return std::optional<std::string>("Page");
             };
             e.dialogues.message = [&messages](const std::string& m) { messages.push_back(m); };
             // Messages known by number are recorded too, as "texte 12" for number 12, and so
             // count as a failure told.
             e.dialogues.texte = [&messages](int n) { messages.push_back("texte " + std::to_string(n)); };
             e.show();
             // The folder, "CAT" and the answer "Page" correspond, but for case, to the
             // livre/cat/page.rtf prepared above, so the store aims at an existing page.
             e.defchemin1 = w(d + "/livre");
             e.dmt1 = "CAT";
             e.dmta1 = 1;
             e.livrebiblio = 0;
             e.Textdoc.setText(textelong());
             // Counted after the form is shown, so a message given while it opened can't pass for
             // the report of the failure.
             const std::size_t avant = messages.size();
             const bool ok = e.stocker(true);
             return Rapport{!ok && messages.size() > avant, messages.empty() ? "" : messages.back()};
         }},
        {"book ePub", "utilisateur", "utilisateur",
         [](const QString& d) {
             premiereheure::ecrirefichier(d + "/Livre.epub", "l'ancien livre");
             // The page is the long text as RTF, which gives the book real content to pack, while
             // the old Livre.epub is the file to be kept.
             premiereheure::ecrirefichier(
                 d + "/livre/cat/page.rtf",
                 QByteArray::fromStdString("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + textelong() + "}"));
         },
         [&messages](const QString& d) {
             FrmEpub& e = forms::instance<FrmEpub>();
             e.dialogues.demande = [](const std::string&, const std::string&, bool, bool) {
                 return std::optional<std::string>("Livre");
             };
             e.dialogues.choix = [](int, const std::vector<std::string>&, const std::string&) {
                 return int16_t(7);
             };
             e.dialogues.message = [&messages](const std::string& m) { messages.push_back(m); };
             Frmebook& c = forms::instance<Frmebook>();
             c.load();
             c.typ = 1;
             c.auteur = "Hugo";
             c.nomepub = "livre";
             // Frmebook borrows the dialogues of FrmEpub through a pointer, so the answers set on
             // that form above also serve here.
             c.dialogues = &e.dialogues;
             c.pages = {{"Page", w(d + "/livre/cat/page.rtf")}};
             c.choisirdossier(w(d));
             const std::size_t avant = messages.size();
             c.Com_Click(1);
             // Com_Click gives no result to read, so the message decides. One that starts with
             // "Fichier cr" is found at position 0 and means success; any other new message means
             // a failure told, and no new message means silence.
             const bool dit = messages.size() > avant && messages.back().find("Fichier cr") != 0;
             c.unload();
             return Rapport{dit, messages.empty() ? "" : messages.back()};
         }},
        {"web page store", "Tarvo/data/vexo/vexo3/projet1/common-ddn/wwwroot/htdocs/a",
         "Tarvo/data/vexo/vexo3/projet1/common-ddn/wwwroot/htdocs/a",
         // The page opened in the editor before the fault: the page's view
         // (and its helper processes) come up unhindered.
         [](const QString& d) {
             // Sixty paragraphs of 607 characters each, tags included, make a page of 36,448 bytes
             // with its frame, well above the limit.
             std::string corps;
             for (int i = 0; i < 60; ++i)
                 corps += "<P>" + textelong().substr(0, 600) + "</P>";
             premiereheure::ecrirefichier(
                 d + "/p.html", QByteArray::fromStdString("<HTML><BODY>" + corps + "</BODY></HTML>\r\n"));
             FrmDhtml& h = forms::instance<FrmDhtml>();
             // Messages given while the page opens are dropped; the run puts the recording closure
             // in their place.
             h.dialogues.message = [](const std::string&) {};
             h.dialogues.choix3 = [](const std::string&, const std::string&, const std::string&,
                                     const std::string&) { return int16_t(7); };
             h.osas1 = 0;
             h.srf = 2;
             h.show();
             const std::string dossier = cp1252::lower(w(d));
             // The folder is chosen first, then the page within it, and enregistrerpage later
             // works on the page left open here.
             h.Bur1_ItemClick(dossier);
             h.Bur2_ItemClick(dossier + "\\p.html");
         },
         [&messages](const QString&) {
             FrmDhtml& h = forms::instance<FrmDhtml>();
             h.dialogues.message = [&messages](const std::string& m) { messages.push_back(m); };
             const std::size_t avant = messages.size();
             // Without this check a store with no page open could fail for another reason and pass
             // for a correct report. Returning false makes the campaign fail with this text
             // instead.
             if (h.fichierpage != "p.html")
                 return Rapport{false, "the page did not open"};
             const bool ok = h.enregistrerpage();
             // The flag is raised only around the closing, then lowered, because the form is
             // fetched again for the second fault.
             h.sansquestion = true;
             h.decharger();
             h.sansquestion = false;
             return Rapport{!ok && messages.size() > avant, messages.empty() ? "" : messages.back()};
         }},
        {"print to PDF", "utilisateur", "utilisateur",
         [](const QString& d) {
             premiereheure::ecrirefichier(d + "/print.pdf", "%PDF-1.4\n% l'ancien\n%%EOF\n");
         },
         [](const QString& d) {
             QTextDocument document;
             document.setPlainText(QString::fromStdString(textelong()));
             impression::Imprimante pdf;
             pdf.fichier = w(d + "/print.pdf");
             const impression::Resultat r = impression::imprimerDocument(document, pdf, {720, 720, 720, 720});
             // The printing must give both the printer's failure and a non-zero error code. The
             // message is built here from that code, as no dialogue is involved.
             return Rapport{r.issue == impression::Issue::EchecImprimante && r.erreur != 0,
                            impression::messageimpression(pdf.fichier, r.erreur)};
         }},
        {"screen recorder", "utilisateur", "utilisateur",
         [](const QString& d) {
             premiereheure::ecrirefichier(d + "/film.avi", "RIFF l'ancien film");
             // The recording waits in the temporary folder, outside the watched one, and is
             // written before the fault, so only its placing over the old film can fail.
             fichiers::ecrire(dossiertemporaire + "\\video.avi", "RIFF" + textelong());
         },
         [&messages](const QString& d) {
             FrmVexo& f = forms::instance<FrmVexo>();
             f.load();
             f.dialogues.message = [&messages](const std::string& m) { messages.push_back(m); };
             // These settings are global, so they are reset before the one that matters here is
             // set.
             reglagesvideo = {};
             reglagesvideo.convertirxvid = 0;
             const std::string film = dossiertemporaire + "\\video.avi";
             const std::size_t avant = messages.size();
             const bool ok = f.placerenregistrement(film, w(d + "/film.avi"));
             return Rapport{!ok && messages.size() > avant, messages.empty() ? "" : messages.back()};
         }},
        {"backup restore", "utilisateur/banque", "utilisateur",
         [](const QString& d) {
             // This file is not in the archive, which holds only gros.txt, so a failed restore
             // that had emptied or replaced the folder would show as a lost file.
             premiereheure::ecrirefichier(d + "/ancien.txt", "l'ancien travail");
             archivesource();
         },
         [](const QString& d) {
             const tarvo::Resultat r = restaurerdossier(archive(), w(d));
             return Rapport{!r.ok() && !r.message().empty(), r.message()};
         }},
        {"archive extraction", "utilisateur", "utilisateur",
         [](const QString& d) {
             // It has the same name as the archived file, so the extraction meets an existing file
             // and must leave the old bytes when it fails.
             premiereheure::ecrirefichier(d + "/gros.txt", "l'ancien fichier");
             archivesource();
         },
         [](const QString& d) {
             const tarvo::Resultat r = restaurerelements(archive(), w(d));
             return Rapport{!r.ok() && !r.message().empty(), r.message()};
         }},
    };
}

} // namespace

// Runs each saver under each fault on a fresh tree: prepare, set the fault, snapshot, save,
// snapshot again, compare. The checks are EXPECTs, so one bad saver doesn't stop the others and
// the table still covers them all.
TEST_F(Campagne, EverySaverKeepsTheUsersFilesAndSaysItFailed)
{
    struct Ligne {
        std::string enregistreur, faute;
        int changes;
        bool dit;
    };
    std::vector<Ligne> tableau;
    // The size limit comes first because it needs no mount: where mounting is refused, its results
    // have already been obtained and printed line by line.
    for (const bool disque : {false, true}) {
        for (const EnregistreurCampagne& e : enregistreurs(messages)) {
            const char* faute = disque ? "full disk" : "file-size limit";
            SCOPED_TRACE(std::string(e.nom) + ", " + faute);
            donnees();
            const QString dossier = base->path() + "/" + e.dossier;
            const QString atteint = base->path() + "/" + e.disque;
            // Declared inside the loop, the small disk is given up at the end of each turn, before
            // the next donnees() deletes the tree it lies in.
            std::optional<testenv::PetitDisque> petit;
            if (disque) {
                // Mounted before anything is written there, since a mount made later would hide
                // the old files under it.
                petit.emplace(atteint, 2048);
                if (!petit->monte())
                    GTEST_SKIP() << "no right to mount a small file system here";
            }
            QDir().mkpath(dossier);
            e.preparer(dossier);
            if (disque) {
                // Filled to its last block.
                QFile plein(atteint + "/.plein");
                // Unbuffered, so that each write returns what the disk really took; a buffer would
                // accept blocks that have no room.
                ASSERT_TRUE(plein.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                const QByteArray bloc(4096, 'x');
                // The loop ends at the first write that is short or refused. The filler stays in
                // place during the run and is in both snapshots, so it doesn't count as a change.
                while (plein.write(bloc) == bloc.size()) {
                }
                plein.close();
            }
            // Taken after the preparation and the filling, so that only what the saver does can
            // differ.
            const auto avant = instantane(atteint);
            // Messages from the preparation or an earlier saver would otherwise be read as this
            // one's.
            messages.clear();
            Rapport r;
            {
                // The limit lives only in this block: the second snapshot and the printing are
                // done once it has ended.
                std::optional<testenv::LimiteTaille> limite;
                if (!disque)
                    limite.emplace(4096);
                r = e.enregistrer(dossier);
            }
            const auto apres = instantane(atteint);
            int changes = 0;
            // A file that is missing or has other bytes counts one, and so does a new file in the
            // loop below. A page.rtf turned into page.tmp gives 2, and a forgotten temporary file
            // alone gives 1.
            for (const auto& [chemin, octets] : avant)
                changes += !apres.count(chemin) || apres.at(chemin) != octets;
            for (const auto& [chemin, octets] : apres)
                changes += !avant.count(chemin);
            EXPECT_EQ(changes, 0);
            EXPECT_TRUE(r.echecdit) << "reported as success: " << r.message;
            tableau.push_back({e.nom, faute, changes, r.echecdit});
            std::cout << "[campaign] " << e.nom << " / " << faute << ": " << changes
                      << " user files changed, "
                      << (r.echecdit ? "failure said" : "FAILURE REPORTED AS SUCCESS") << " - "
                      << cp1252::toUtf8(r.message) << "\n";
        }
    }
    std::cout << "\n| saver | fault | user files changed | failure said |\n|---|---|---|---|\n";
    for (const Ligne& l : tableau)
        std::cout << "| " << l.enregistreur << " | " << l.faute << " | " << l.changes << " | "
                  << (l.dit ? "yes" : "no") << " |\n";
}
