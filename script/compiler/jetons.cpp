// Keyword tokens: program files keep every instruction keyword as "#code#(".
#include <string>

#include "script/compiler/compilateur.h"
#include "start/motscles.h"

namespace Vexo
{

namespace
{

// Replaces every `avant` by `apres` in one pass from the start.
void remplacer(std::string& texte, const std::string& avant, const std::string& apres)
{
    size_t p = texte.find(avant);
    if (p == std::string::npos)
        return;
    std::string sortie;
    sortie.reserve(texte.size());
    size_t debut = 0;
    for (; p != std::string::npos; p = texte.find(avant, debut)) {
        sortie.append(texte, debut, p - debut);
        sortie += apres;
        debut = p + avant.size();
    }
    sortie.append(texte, debut, std::string::npos);
    texte = std::move(sortie);
}

} // namespace

void codermotscles(int16_t direction)
{
    static constexpr char blancs[] = {'\t', '\n', '\r', ' '};
    for (int c = octetinstr(Module1::premiereinstruction); c < Module1::nbmotscles; ++c) {
        std::string motcle(Module1::tabmotscles[static_cast<size_t>(c)]);
        motcle += '(';
        std::string jeton(1, '#');
        jeton += std::to_string(c);
        jeton += "#(";
        if (direction != 0) {
            remplacer(textesource, jeton, motcle);
            continue;
        }
        for (char b : blancs) {
            std::string avant(1, b);
            std::string apres(1, b);
            avant += motcle;
            apres += jeton;
            remplacer(textesource, avant, apres);
        }
    }
}

} // namespace Vexo
