#include "script/instructions/listing.h"

#include <cstdio>

#include "common/ceder.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "start/textes.h"

namespace Vexo2
{

namespace
{

// Reads the unpacked program text field by field.
class Champs
{
public:
    explicit Champs(const std::string& t) : t_(t) {}
    std::string ligne()
    {
        std::size_t fin = t_.find_first_of("\r\n", p_);
        if (fin == std::string::npos)
            fin = t_.size();
        std::string l = t_.substr(p_, fin - p_);
        p_ = fin;
        if (p_ < t_.size() && t_[p_] == '\r')
            ++p_;
        if (p_ < t_.size() && t_[p_] == '\n')
            ++p_;
        return l;
    }
    double nombre() { return numtext::val(ligne()); }
    std::string caracteres(std::size_t n)
    {
        std::string s = t_.substr(std::min(p_, t_.size()), n);
        p_ = std::min(t_.size(), p_ + n);
        return s;
    }
    bool fini() const { return p_ >= t_.size(); }

private:
    const std::string& t_;
    std::size_t p_ = 0;
};

const char* crlf = "\r\n";

} // namespace

std::string listerscript(const std::string& chemin, const std::string& titre)
{
    if (chemin.empty() || !fichiers::estFichier(chemin))
        return std::string();
    Module1::cederboucle();
    std::string paquet, texte;
    if (!fichiers::lire(chemin, paquet) || !packer::decompresserOctets(paquet, texte))
        return std::string();
    Champs c(texte);
    if (c.nombre() != 0)
        return Module1::tabtextes[446];
    std::string resultat = "! " + titre + crlf + "!" + crlf;
    double n = c.nombre();
    if (!(n >= 0 && n <= 64))
        n = 0;
    const int nb = static_cast<int>(n);
    for (int s = 2; s <= nb; ++s)
        for (int d = 0; d < 27 && !c.fini(); ++d) {
            double l = c.nombre();
            c.caracteres(l > 0 ? static_cast<std::size_t>(l) + 2 : 2);
        }
    for (int i = 1; i <= nb && !c.fini(); ++i) {
        double l = c.nombre();
        std::string source = c.caracteres(l > 0 ? static_cast<std::size_t>(l) : 0);
        source.resize(source.size() >= 2 ? source.size() - 2 : 0);
        Vexo::textesource = source;
        Vexo::codermotscles(1);
        char grp[16];
        std::snprintf(grp, sizeof grp, "%03d", i * 10);
        if (i > 1)
            resultat += std::string("!") + crlf + "!" + crlf + "!" + crlf;
        resultat += std::string("! [GRP") + grp + "] : VEXO SCRIPT <------------------- " +
                    std::to_string(i * 10) + " -------------------> VEXO SCRIPT" + crlf;
        resultat += std::string("!") + crlf + "!" + crlf + "!" + crlf;
        resultat += Vexo::textesource;
    }
    Module1::cederboucle();
    return resultat;
}

} // namespace Vexo2
