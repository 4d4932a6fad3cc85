/*
 * Runs the command named by the first argument: --bytes and --list are handled here, the other
 * modes go to their own functions. For these two, control passes from reading the files to
 * compiling them into the engine's global program store, then to a writer that walks that store.
 * The writers take no scripts as parameters, so compilation has to come first. The reading and
 * compiling helpers answer false and append the reason to a string, which becomes exit code 2 for
 * unreadable files and 1 for a compile error.
 */
#include "tests/harness/harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "common/liredeclarations.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/listeur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/variables.h"

namespace harness
{

// Works through the engine's globals: the source is handed over in textesource and the outcome
// read from etatexec, where 0 means success.
bool compilersources(const std::vector<std::string>& sources, std::string& erreurs)
{
    Vexo::initsyntaxe();
    Vexo::viderstock();
    Vexo::videvariables();
    for (size_t i = 0; i < sources.size(); ++i) {
        Vexo::textesource = sources[i];
        Vexo::codermotscles(1);
        // The compiler takes a zero-based index, while messages use script numbers: index 2 is
        // script 30.
        Vexo::compiler(0, static_cast<int16_t>(i));
        if (Vexo::etatexec != 0) {
            erreurs += "status " + std::to_string(Vexo::etatexec) + " line " +
                       std::to_string(Vexo::lignecompil) + " (script " + std::to_string((i + 1) * 10) + ")\n";
            return false;
        }
    }
    return true;
}

// Appends to `sources` without clearing it, so after a failure the texts read earlier are still
// there. An empty file counts as read and adds an empty text.
bool lirefichiers(const std::vector<std::string>& fichiers, std::vector<std::string>& sources,
                  std::string& erreurs)
{
    for (const std::string& nom : fichiers) {
        // Binary mode keeps the bytes and line ends as they are on disk.
        std::FILE* f = std::fopen(nom.c_str(), "rb");
        std::string texte;
        char tampon[4096];
        size_t n = 0;
        while (f && (n = std::fread(tampon, 1, sizeof tampon, f)) > 0)
            texte.append(tampon, n);
        // A read of zero bytes means either end of file or an error; only ferror tells them apart.
        if (!f || std::ferror(f)) {
            if (f)
                std::fclose(f);
            erreurs += "cannot read " + nom + "\n";
            return false;
        }
        std::fclose(f);
        sources.push_back(std::move(texte));
    }
    return true;
}

void ecrireoctets(std::ostream& sortie)
{
    for (int n = 10; n <= Vexo::nbscripts * 10; n += 10) {
        const int32_t tete = Vexo::adressescript(n);
        if (tete == 0)
            continue;
        const int32_t longueur = Vexo::longueurscript(n);
        sortie << "script " << n << " (" << longueur << " bytes)\n";
        for (int32_t i = 0; i < longueur; ++i) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02X", Vexo::lireoctet(tete + i));
            // Sixteen bytes a line, with a line end after the last byte too: 20 bytes give lines
            // of 16 and 4, and 16 bytes give just one line.
            sortie << hex << ((i % 16 == 15 || i + 1 == longueur) ? "\n" : " ");
        }
    }
}

bool ecrirelistage(std::ostream& sortie)
{
    bool ok = true;
    for (int n = 10; n <= Vexo::nbscripts * 10; n += 10) {
        if (Vexo::adressescript(n) == 0)
            continue;
        std::string texte;
        // A script that cannot be listed is reported in the output and the loop goes on, but the
        // final answer is false.
        if (!Vexo::listerscript(n, texte)) {
            sortie << "script " << n << ": not listable\n";
            ok = false;
            continue;
        }
        sortie << "script " << n << "\n" << texte;
    }
    return ok;
}

// Starts at 1 because argument 0 is the mode. An option in last place, with no value after it, is
// taken as a file name. A timeout that is not a number reads as 0 and becomes 1.
OptionsFenetre lireoptions(const std::vector<std::string>& arguments)
{
    OptionsFenetre o;
    for (size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--dir" && i + 1 < arguments.size())
            o.dossier = arguments[++i];
        else if (arguments[i] == "--timeout" && i + 1 < arguments.size())
            o.delai = std::max(1, std::atoi(arguments[++i].c_str()));
        else if (arguments[i] == "--manette" && i + 1 < arguments.size())
            o.manette = arguments[++i];
        else
            o.fichiers.push_back(arguments[i]);
    }
    return o;
}

// Static because QApplication keeps a reference to the count, which must outlive it.
int& argcfenetre()
{
    static int argc = 1;
    return argc;
}

char** preparerplateforme()
{
    // Must run before the QApplication is built, which reads these variables. A platform already
    // chosen in the environment is kept, whereas the scaling setting is overwritten.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    // A writable static array, since argv needs non-const characters that last as long as the
    // application.
    static char nom[] = "vexo-harness";
    static char* argv[] = {nom, nullptr};
    return argv;
}

int principal(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs)
{
    if (!arguments.empty() && arguments[0] == "--run")
        return lancerprogramme(arguments, sortie, erreurs);
    if (!arguments.empty() && arguments[0] == "--window") {
        // The window mode fills strings, which reach the streams only once it has returned.
        std::string s, e;
        const int code = lancerfenetre(arguments, s, e);
        erreurs << e;
        sortie << s;
        return code;
    }
    if (!arguments.empty() && arguments[0] == "--designer")
        return lancerconcepteur(arguments, sortie, erreurs);
    if (arguments.size() < 2 || (arguments[0] != "--bytes" && arguments[0] != "--list")) {
        erreurs << "usage: vexo-harness --bytes|--list|--run|--window|--designer FILE...\n";
        return 2;
    }
    std::vector<std::string> sources;
    std::string e;
    if (!lirefichiers({arguments.begin() + 1, arguments.end()}, sources, e)) {
        erreurs << e;
        return 2;
    }
    if (!compilersources(sources, e)) {
        erreurs << e;
        return 1;
    }
    if (arguments[0] == "--bytes") {
        ecrireoctets(sortie);
        return 0;
    }
    // One unlistable script is enough for exit code 1, though the others are still printed.
    return ecrirelistage(sortie) ? 0 : 1;
}

} // namespace harness
