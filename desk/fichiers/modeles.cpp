#include "desk/fichiers/modeles.h"

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "start/motscles.h"

#include <algorithm>

namespace Module1
{

namespace
{

std::string coder(std::string_view texte, int16_t direction)
{
    Vexo::textesource = std::string(texte);
    Vexo::codermotscles(direction);
    return Vexo::textesource;
}

} // namespace

std::string modeledefaut()
{
    const std::string sub(motcle(Instr::SUBROUTINE)), menu(motcle(Instr::MENUBAR)),
        win(motcle(Instr::WINDOW)), fin(motcle(Instr::ENDSUB)), call(motcle(Instr::CALL));
    const std::string lignes[] = {
        "!\t-------",
        "!\tVEXO",
        "!\t--------------",
        "!",
        sub + "(0)",
        "\t" + menu + "(B,0,0,1)",
        "\t" + win + "(F,2,V1)",
        "\t" + win + "(A,800,400)",
        "\t" + win + "(D,TARVO)",
        "\t" + win + "(K,1,V1,V2)",
        "\t" + win + "(G,0,0,0,0,V1,V2)",
        "\t" + win + "(H,0,0,V1,V2)",
        "\t" + win + "(V)",
        fin + "(A)",
        "!",
        sub + "(1)",
        "\t" + call + "(B,0)",
        fin + "(A)",
    };
    std::string r;
    for (const std::string& l : lignes)
        r += (r.empty() ? "" : "\r\n") + l;
    return r;
}

std::string ecrirefichiermodele(std::string_view texte)
{
    const std::string code = coder(texte, 0);
    return " " + std::to_string(code.size() + 2) + " \r\n" + code + "\r\n";
}

std::string lirefichiermodele(std::string_view contenu)
{
    const std::size_t fin = contenu.find("\r\n");
    if (fin == std::string_view::npos)
        return {};
    const double n = numtext::val(cp1252::trim(contenu.substr(0, fin)));
    if (!(n > 0))
        return {};
    const std::string_view reste = contenu.substr(fin + 2);
    // What the first line announces, its CR LF left out; of a file cut
    // short, what is there.
    std::string_view texte = reste.substr(0, std::size_t(std::min(n, double(reste.size()))));
    if (std::size_t(n) <= reste.size() || texte.ends_with("\r\n"))
        texte.remove_suffix(std::min<std::size_t>(2, texte.size()));
    return coder(cp1252::trim(texte), 1);
}

} // namespace Module1
