// vexo-harness --window: compiles the files as scripts 10, 20 ..., opens
// the run-time window as the desk does (origin 5, argument 1) and lets it
// run until the program ends, the window closes or the time runs out.
// Prints the fields of --run and the elements created; vars, locals and
// elements come from the snapshot taken when the last run returned (before
// the clean-up resets the engine), status and end from the very end. Each
// snapshot is also written, safely replaced, to the file VEXO_ETAT names.
// With --manette FILE a virtual joystick stands in for joystick 0 and
// plays the lines of FILE, each "ms axe|bouton n valeur" at ms
// milliseconds after the start: axis n (0 X, 1 Y) to a position 0..65535,
// or button n (1..32) pressed (valeur not 0) or released.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/forms/application.h"
#include "platform/forms/controlarray.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/media/manette.h"
#include "script/compiler/syntaxe.h"
#include "script/database/objects/window/objetsfenetre.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/hote.h"
#include "script/instructions/transmit.h"
#include "script/interpreter/vexo.h"
#include "script/layout/window/fenetrepao.h"
#include "script/runwindow/elementvu.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/lancement.h"
#include "script/runwindow/registre.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/harness/etat.h"
#include "tests/harness/harness.h"

namespace harness
{

namespace
{

// One element as the harness lists it: its screen rectangle in pixels.
std::string jsonelement(const char* motcle, bool fenetre, int index, forms::Control& c,
                        const std::string& texte, double valeur)
{
    QRect r = c.pixels();
    if (QWidget* hote = c.container() ? c.container()->widgetHote() : nullptr)
        r.moveTopLeft(hote->mapToGlobal(r.topLeft()));
    return std::string("{\"kind\":") + chaine(motcle) + ",\"index\":" + std::to_string(index) +
           ",\"surface\":" + std::to_string(fenetre ? 1 : 0) + ",\"text\":" + chaine(texte) +
           ",\"value\":" + nombrejson(valeur) + ",\"visible\":" + (Vexo::elementvu(c) ? "true" : "false") +
           ",\"x\":" + std::to_string(r.x()) + ",\"y\":" + std::to_string(r.y()) +
           ",\"w\":" + std::to_string(r.width()) + ",\"h\":" + std::to_string(r.height()) + "}";
}

// Every member of the kinds a statement asked for, then the fixed controls
// that an instruction drives (the balloon, the calculator) while they are
// shown.
std::string jsonelements()
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    std::string o = "[";
    bool premier = true;
    const auto ajouter = [&](const std::string& e) {
        o += (premier ? "" : ",") + e;
        premier = false;
    };
    for (int g = 0; f && g < Vexo::nbgenres; ++g) {
        forms::ControlArrayBase* t = Vexo::genreutilise(g) ? f->tableau(g) : nullptr;
        const Vexo::GenreElement* genre = Vexo::genreelement(g);
        for (int i : t ? t->indices() : std::vector<int>{})
            if (forms::Control* c = t->membre(i))
                ajouter(jsonelement(genre->motcle, genre->surface == Vexo::Surface::Fenetre, i, *c,
                                    Vexo::texteelement(g, *c), Vexo::valeurelement(g, *c)));
    }
    for (const Vexo::TableauFixe& fixe : f ? Vexo::tableauxfixes() : std::vector<Vexo::TableauFixe>{}) {
        // One never made shows nothing: the listing makes none.
        forms::ControlArrayBase* t = fixe.motcle ? f->fixesicree(fixe.nom) : nullptr;
        for (int i : t ? t->indices() : std::vector<int>{})
            if (forms::Control* c = t->membre(i); c && c->visible())
                ajouter(jsonelement(fixe.motcle, fixe.surface == Vexo::Surface::Fenetre, i, *c,
                                    fixe.fabrique.texte ? fixe.fabrique.texte(*c) : std::string(), 0));
    }
    return o + "]";
}

struct Instantane {
    std::string vars = "{}", locals = "{}", elements = "[]", files = "[]";
};

std::string json(const Instantane& i)
{
    return "{\"status\":" + std::to_string(Vexo::etatexec) + ",\"end\":" + std::to_string(Vexo::drapfin) +
           ",\"vars\":" + i.vars + ",\"locals\":" + i.locals + ",\"files\":" + i.files +
           ",\"elements\":" + i.elements + "}\n";
}

// Ends the run when the time is up: the escape flag stops a run in
// progress (the runner then closes the window), otherwise the close
// command runs now.
void arreter()
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (!f)
        return;
    Vexo::escprg = 1;
    if (Vexo::drapoccupe == 0)
        f->term_Click();
}

// Schedules the lines of a joystick file; false when it cannot be read.
bool jouermanette(const std::string& fichier, std::string& erreurs)
{
    std::vector<std::string> lignes;
    if (!fichiers::lireLignes(chemins::versWindows(QString::fromStdString(fichier)), lignes)) {
        erreurs += "cannot read " + fichier + "\n";
        return false;
    }
    if (!media::attacherManetteVirtuelle()) {
        erreurs += "no virtual joystick\n";
        return false;
    }
    // The times count from the moment the window shows, however long its
    // load run took.
    auto* attente = new QTimer(QCoreApplication::instance());
    QObject::connect(attente, &QTimer::timeout, [attente, lignes] {
        Vexo::FrmVexo1* f = Vexo::fenetrechargee();
        if (!f || !f->visible())
            return;
        attente->stop();
        attente->deleteLater();
        for (const std::string& ligne : lignes) {
            int ms = 0, n = 0;
            long valeur = 0;
            char genre[16] = {};
            if (std::sscanf(ligne.c_str(), "%d %15s %d %ld", &ms, genre, &n, &valeur) != 4)
                continue;
            const bool axe = std::string_view(genre) == "axe";
            QTimer::singleShot(std::max(0, ms), [axe, n, valeur] {
                if (axe)
                    media::reglerAxeVirtuel(n, static_cast<uint32_t>(std::clamp(valeur, 0L, 65535L)));
                else
                    media::reglerBoutonVirtuel(n, valeur != 0);
            });
        }
    });
    attente->start(10);
    return true;
}

} // namespace

int lancerfenetre(const std::vector<std::string>& arguments, std::string& sortie, std::string& erreurs)
{
    const OptionsFenetre options = lireoptions(arguments);
    QString dossier = QString::fromStdString(options.dossier);
    const int delai = options.delai;
    const std::vector<std::string>& fichiers = options.fichiers;
    const std::string& manette = options.manette;
    if (fichiers.empty()) {
        erreurs += "usage: vexo-harness --window [--dir DIR] [--timeout S] [--manette FILE] FILE...\n";
        return 2;
    }
    std::vector<std::string> sources;
    if (!lirefichiers(fichiers, sources, erreurs))
        return 2;
    char** argv = preparerplateforme();
    QApplication application(argcfenetre(), argv);

    QTemporaryDir temporaire;
    if (dossier.isEmpty())
        dossier = temporaire.path();
    QDir().mkpath(dossier);
    dossier = QDir(dossier).absolutePath();
    Module1::dossiertemporaire = chemins::versWindows(dossier);
    Module1::progcourant = chemins::versWindows(dossier + "/programme.bin");
    Module1::origineexec = 5;
    Module1::copierfrancais(Module1::tabtextes);
    Vexo::installertout();
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    if (!compilersources(sources, erreurs))
        return 1;

    Instantane dernier;
    Vexo::FrmVexo1& f = Vexo::frmvexo1();
    f.onFinExecution = [&] {
        dernier = {jsonvariables(), jsonlocales(), jsonelements(), jsoncanaux()};
        ecrireetat(json(dernier));
    };
    // The elements' places once the window shows where the user sees it.
    f.onAffichee = [&] {
        dernier.elements = jsonelements();
        ecrireetat(json(dernier));
    };
    if (!manette.empty() && !jouermanette(manette, erreurs))
        return 2;
    QTimer::singleShot(delai * 1000, [] { arreter(); });
    Vexo::executerprogramme(nullptr, 1);
    const std::string resultat = json(dernier);
    sortie += resultat;
    ecrireetat(resultat);
    Vexo::razinterpreteur(1);
    media::fermerManette();
    return 0;
}

} // namespace harness
