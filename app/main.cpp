// Start of the system: one copy per user (a later copy brings the running
// one to the front), a screen wide enough, the splash, a user, the data tree
// and the global tables, the script engine, then the start chooser and the
// main window.
#include "archive/tarvo.h"
#include "designer/concepteur.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmdemarre.h"
#include "platform/forms/application.h"
#include "platform/forms/langue.h"
#include "platform/fs/chemins.h"
#include "platform/print/imprimante.h"
#include "platform/shell/corbeille.h"
#include "platform/shell/instance.h"
#include "platform/shell/utilisateur.h"
#include "platform/text/cp1252.h"
#include "script/compiler/syntaxe.h"
#include "script/database/objects/window/objetsfenetre.h"
#include "script/installation/installation.h"
#include "script/instructions/instructions.h"
#include "script/instructions/instructionsfichiers.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo.h"
#include "script/layout/window/fenetrepao.h"
#include "settings/installation.h"
#include "start/demarrage.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/archives/installation.h"
#include "tools/audio/installation.h"
#include "tools/backup/installation.h"
#include "tools/books/installation.h"
#include "tools/docviewer/installation.h"
#include "tools/finder/installation.h"
#include "tools/imageeditor/installation.h"
#include "tools/video/installation.h"
#include "tools/web/installation.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

namespace
{

constexpr int largeurminimale = 1280;

// Messages of the start go to the standard error in the session's encoding.
void signaler(const std::string& texte)
{
    std::fprintf(stderr, "%s\n", cp1252::toUtf8(texte).c_str());
    std::fflush(stderr);
}

// A message for the user: on the standard error, and in the program's own
// box, which the user closes.
void annoncer(const std::string& texte)
{
    signaler(texte);
    Module1::affichemessage(texte);
}

int largeurecran()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry().width() : 0;
}

// What the user is told of a damaged text file (the built-in texts serve).
std::string messagetextes()
{
    const std::string langdat =
        Module1::Frmdemarre::cheminutilisateur(Module1::dossierdonnees + "\\conf\\lang.dat");
    const std::string& ecarte = Module1::textesecartes();
    if (ecarte.empty())
        return "Le fichier des textes " + langdat +
               " est endommag\xE9 et ne peut pas \xEAtre mis de c\xF4t\xE9 : les textes d'origine "
               "servent pour cette fois";
    return "Le fichier des textes " + langdat + " \xE9tait endommag\xE9 : il est gard\xE9 sous le nom " +
           ecarte.substr(ecarte.find_last_of('\\') + 1) + " et les textes d'origine le remplacent";
}

} // namespace

int main(int argc, char** argv)
{
    if (!instance::prendreVerrou()) {
        // Another copy runs: it comes to the front and this one ends.
        QCoreApplication seconde(argc, argv);
        instance::demanderActivation();
        return 0;
    }

    // One framework pixel is one device pixel.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    forms::installerFrancais();
    QApplication::setApplicationName("Tarvo");
    instance::ecouterActivations([] { Module1::ramenerfenetres(); });

    const int largeur = largeurecran();
    if (largeur < largeurminimale) {
        annoncer("Mode Video insuffisant : " + std::to_string(largeur) +
                 " -> (Min : " + std::to_string(largeurminimale) + ")");
        return 1;
    }

    Module1::droitadmin = utilisateur::estAdministrateur() ? -1 : 0;

    // The splash is on the screen before the work starts, and stays until
    // the start chooser is.
    Module1::Frmdemarre& demarre = forms::instance<Module1::Frmdemarre>();
    demarre.tp = 1;
    demarre.show(forms::Modeless);
    Module1::peindremaintenant(demarre);

    Module1::nomutilisateur = utilisateur::nom();
    if (Module1::nomutilisateur.empty()) {
        demarre.unload();
        annoncer("Nom d'utilisateur introuvable : d\xE9marrage impossible");
        return 1;
    }
    Module1::languesysteme = utilisateur::langueSysteme();

    if (Module1::dossierprogramme.empty())
        Module1::dossierprogramme =
            Module1::dossierprogrammepardefaut(QCoreApplication::applicationDirPath());

    const Module1::ResultatDemarrage demarrage =
        Module1::preparerdonnees(utilisateur::dossierDonneesApplication());
    for (const std::string& avertissement : demarrage.avertissements)
        signaler(avertissement);
    forms::doEvents();
    if (!demarrage.ok) {
        demarre.unload();
        annoncer(demarrage.message);
        return 1;
    }
    if (demarrage.source == Module1::SourceTextes::Endommage)
        annoncer(messagetextes());
    // Restores cut short by an earlier end of the program are carried to
    // their end (or taken back) before anything reads the data.
    tarvo::definirRegistre(chemins::joindre(Module1::dossiertarvo, "restaurations"));
    tarvo::reprendre([](std::string_view ancien) { return corbeille::deplacer(ancien); });

    Module1::fixerimprimantes(impression::imprimanteParDefaut());

    // The compiler's tables, then the script engine and its instructions.
    Vexo::initsyntaxe();
    forms::doEvents();
    Vexo::initmoteur();
    Vexo::installertout();
    forms::waitUntil([] { return Vexo::reinitencours == 0; });

    // The main window loads behind the splash, the start chooser shows
    // (the splash goes once it is on the screen), then the main window.
    Module1::installerhotebureau();
    if (!Module1::affichebureau())
        return 0;
    // The designer and the tool windows plug themselves into the main window.
    Module1::FrmVexo& principal = forms::instance<Module1::FrmVexo>();
    designer::installer(principal);
    tools::finder::installer(principal);
    tools::backup::installer(principal);
    tools::archives::installer(principal);
    tools::web::installer(principal);
    tools::video::installer(principal);
    tools::audio::installer(principal);
    tools::books::installer(principal);
    tools::imageeditor::installer(principal);
    tools::docviewer::installer(principal);
    settings::installer(principal);
    return QApplication::exec();
}
