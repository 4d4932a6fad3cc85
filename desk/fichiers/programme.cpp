#include "desk/fichiers/programme.h"

#include "common/liredeclarations.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/fs/repartition.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/listeur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/interpreter/vexo.h"
#include "start/globales.h"
#include "start/motscles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace Module1
{

namespace
{

constexpr std::string_view crlf = "\r\n";

void lignenombre(std::string& t, long n)
{
    t += n < 0 ? '-' : ' ';
    t += std::to_string(n < 0 ? -static_cast<long long>(n) : static_cast<long long>(n));
    t += ' ';
    t += crlf;
}

// The work folder an operation needs (made when missing), without a stale
// work file in it; false when it cannot be made.
bool dossiertravail()
{
    fichiers::creerDossier(dossiertemporaire);
    fichiers::supprimerFichier(fichiertravail());
    return fichiers::estDossier(dossiertemporaire);
}

// A reader of the work text, line by line and by count.
struct Lecteur {
    std::string_view t;
    std::size_t p = 0;

    std::string_view ligne()
    {
        const std::size_t fin = std::min(t.find('\n', p), t.size());
        std::string_view l = t.substr(std::min(p, t.size()), fin - std::min(p, t.size()));
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        p = std::min(fin + 1, t.size());
        return l;
    }
    // A line ended by CR LF only (a lone LF stays in it); the rest when
    // no CR LF follows.
    std::string_view lignecrlf()
    {
        const std::size_t debut = std::min(p, t.size());
        const std::size_t fin = std::min(t.find("\r\n", debut), t.size());
        p = std::min(fin + 2, t.size());
        return t.substr(debut, fin - debut);
    }
    double nombre()
    {
        const double v = numtext::val(ligne());
        return std::isfinite(v) ? std::trunc(v) : 0;
    }
    std::string_view caracteres(long n)
    {
        const std::size_t debut = std::min(p, t.size());
        const std::size_t pris = std::min(t.size() - debut, static_cast<std::size_t>(std::max(0L, n)));
        p = debut + pris;
        return t.substr(debut, pris);
    }
    bool fini() const { return p >= t.size(); }
};

long borne32(double v)
{
    return static_cast<long>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// The token at `p` ("#code#(" of an instruction keyword): its code, and its
// length in `longueur`; 0 when there is none.
int jeton(std::string_view t, std::size_t p, std::size_t& longueur)
{
    std::size_t q = p + 1;
    int code = 0;
    while (q < t.size() && q - p <= 3 && t[q] >= '0' && t[q] <= '9')
        code = code * 10 + (t[q++] - '0');
    const std::size_t chiffres = q - p - 1;
    if (chiffres == 0 || chiffres > 3 || t[p + 1] == '0' || q + 1 >= t.size() || t[q] != '#' ||
        t[q + 1] != '(')
        return 0;
    if (code < octetinstr(premiereinstruction) || code >= nbmotscles)
        return 0;
    longueur = q + 2 - p;
    return code;
}

// Tokens back to keywords: the text between two "#" is copied in runs.
std::string decoder(std::string_view t)
{
    std::string r;
    r.reserve(t.size() + t.size() / 8);
    std::size_t copie = 0; // the text before is in r
    for (std::size_t i = t.find('#'); i != std::string_view::npos; i = t.find('#', i + 1)) {
        if (t.substr(i + 1, 2) == "0#") {
            r.append(t, copie, i + 1 - copie);
            i += 2;
            copie = i + 1;
            continue;
        }
        std::size_t longueur = 0;
        if (const int code = jeton(t, i, longueur)) {
            r.append(t, copie, i - copie);
            r += tabmotscles[static_cast<std::size_t>(code)];
            r += '(';
            i += longueur - 1;
            copie = i + 1;
        }
    }
    r.append(t, copie, t.size() - copie);
    return r;
}

// A blank (TAB, LF, CR, space) or a "#": where the coding looks.
constexpr std::array<bool, 256> marques = [] {
    std::array<bool, 256> m{};
    for (const unsigned char c : {'\t', '\n', '\r', ' ', '#'})
        m[c] = true;
    return m;
}();

// The coding stops a word at a "#": no keyword holds one.
static_assert(
    [] {
        for (const std::string_view mot : tabmotscles)
            if (mot.find('#') != std::string_view::npos)
                return false;
        return true;
    }(),
    "a keyword with a # would be cut by the coding");

bool marque(char c)
{
    return marques[static_cast<unsigned char>(c)];
}

// The keywords of instructions 31..190 and their tokens, found by an open
// hash on the length and the first and last letters (the lowest code when
// a keyword stands twice, as a replacement in code order gives).
class Motscles
{
public:
    Motscles()
    {
        for (int c = nbmotscles - 1; c >= octetinstr(premiereinstruction); --c) {
            const std::string_view mot = tabmotscles[static_cast<std::size_t>(c)];
            if (mot.empty())
                continue;
            longueurmax_ = std::max(longueurmax_, mot.size());
            std::size_t k = cle(mot);
            while (codes_[k] != 0 && tabmotscles[static_cast<std::size_t>(codes_[k])] != mot)
                k = (k + 1) % taille;
            codes_[k] = static_cast<int16_t>(c);
            std::string& jeton = jetons_[static_cast<std::size_t>(c)];
            jeton = '#';
            jeton += std::to_string(c);
            jeton += "#(";
        }
    }
    // The code of `mot`, 0 when it is no such keyword.
    int code(std::string_view mot) const
    {
        if (mot.empty() || mot.size() > longueurmax_)
            return 0;
        for (std::size_t k = cle(mot);; k = (k + 1) % taille) {
            const int c = codes_[k];
            if (c == 0 || tabmotscles[static_cast<std::size_t>(c)] == mot)
                return c;
        }
    }
    const std::string& jeton(int code) const { return jetons_[static_cast<std::size_t>(code)]; }
    std::size_t longueurmax() const { return longueurmax_; }

private:
    static constexpr std::size_t taille = 1024; // a power of two, well over the 160 keywords
    static std::size_t cle(std::string_view mot)
    {
        const auto premier = static_cast<unsigned char>(mot.front());
        const auto dernier = static_cast<unsigned char>(mot.back());
        return (mot.size() * 97 + premier * 31 + dernier * 7 +
                static_cast<unsigned char>(mot[mot.size() / 2])) %
               taille;
    }
    std::array<int16_t, taille> codes_{};
    std::array<std::string, nbmotscles> jetons_;
    std::size_t longueurmax_ = 0;
};

const Motscles& motscles()
{
    static const Motscles m;
    return m;
}

// Keywords to tokens, in one pass: what Vexo::codermotscles(0) makes of
// the text (each keyword followed by "(" right after a TAB, LF, CR or
// blank becomes "#code#("), the literal "#" before a digit escaped on the
// way (no keyword holds a "#", so escaping first finds the same words).
// The text between changes is copied in runs.
std::string coder(std::string_view t)
{
    const Motscles& mots = motscles();
    std::string r;
    r.reserve(t.size() + t.size() / 8);
    const std::size_t n = t.size();
    constexpr std::size_t aucun = std::string_view::npos;
    std::size_t copie = 0; // the text before is in r
    // Only a "(" or a "#" asks for a change: the text goes from one to the
    // next, in the order they stand.
    std::size_t parenthese = t.find('('), diese = t.find('#');
    while (parenthese != aucun || diese != aucun) {
        if (diese < parenthese) {
            if (diese + 1 < n && t[diese + 1] >= '0' && t[diese + 1] <= '9') {
                r.append(t, copie, diese + 1 - copie);
                r += "0#";
                copie = diese + 1;
            }
            diese = t.find('#', diese + 1);
            continue;
        }
        // The word before the "(", back to a blank: no blank, "(" or "#"
        // in it (no keyword holds one), at most as long as a keyword.
        const std::size_t j = parenthese;
        parenthese = t.find('(', j + 1);
        std::size_t i = j;
        while (i > 0 && j - i <= mots.longueurmax() && !marque(t[i - 1]) && t[i - 1] != '(')
            --i;
        if (i == 0 || i == j || t[i - 1] == '#' || t[i - 1] == '(')
            continue;
        const int code = mots.code(t.substr(i, j - i));
        if (code == 0)
            continue;
        r.append(t, copie, i - copie);
        r += mots.jeton(code);
        copie = j + 1;
    }
    r.append(t, copie, n - copie);
    return r;
}

} // namespace

std::string convertirmotscles(int direction, std::string_view texte)
{
    return direction == 0 ? coder(texte) : decoder(texte);
}

namespace
{

// The work text around scripts already coded as the file keeps them, in
// place of what `t` held.
void assembler(std::string& t, int16_t marque, const std::vector<std::string>& codes,
               const std::vector<std::string>* interface)
{
    const int n = static_cast<int>(codes.size());
    std::size_t taille = 64;
    for (const std::string& code : codes)
        taille += code.size() + 16;
    t.clear();
    t.reserve(taille);
    lignenombre(t, marque);
    lignenombre(t, n);
    for (int c = 2; c <= n && c < nbcolonnescmdutil; ++c) {
        for (int r = 0; r < nblignescmdutil; ++r) {
            const std::string& texte = tabcmdutil[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const std::string_view entree = cp1252::trim(texte).empty() ? std::string_view("#") : texte;
            lignenombre(t, static_cast<long>(entree.size()));
            t += entree;
            t += crlf;
        }
    }
    for (const std::string& code : codes) {
        lignenombre(t, static_cast<long>(code.size()) + 2);
        t += code;
        t += crlf;
    }
    if (interface) {
        t += "itf";
        t += crlf;
        for (const std::string& l : *interface) {
            t += l;
            t += crlf;
        }
    }
    t += "fin";
    t += crlf;
}

// Scripts 10 .. n x 10 listed and coded ("" when one cannot be listed). The
// listings only read the program store, which nothing writes meanwhile
// (the engine runs on this thread): a large program is shared among a few
// threads.
std::vector<std::string> scriptscodes(int n)
{
    std::vector<std::string> codes(static_cast<std::size_t>(std::max(0, n)));
    repartition::pourchaque(n, 16, 4, [&codes](int i) {
        std::string liste;
        Vexo::listerscript((i + 1) * 10, liste);
        codes[static_cast<std::size_t>(i)] = coder(liste);
    });
    return codes;
}

} // namespace

std::string textetravail(int16_t marque, const std::vector<std::string>& scripts,
                         const std::vector<std::string>* interface)
{
    std::vector<std::string> codes;
    codes.reserve(scripts.size());
    for (const std::string& s : scripts)
        codes.push_back(coder(s));
    std::string t;
    assembler(t, marque, codes, interface);
    return t;
}

std::string textetravail(int16_t marque, int n, const std::vector<std::string>* interface)
{
    std::string t;
    assembler(t, marque, scriptscodes(n), interface);
    return t;
}

ContenuProgramme lirecontenu(std::string_view travail)
{
    ContenuProgramme c;
    Lecteur l{travail};
    c.marque = static_cast<int16_t>(std::clamp(l.nombre(), -32768.0, 32767.0));
    c.nombre = static_cast<int32_t>(borne32(l.nombre()));
    liredeclarations(travail, l.p, c.nombre);
    std::vector<std::string_view> codes;
    for (int32_t i = 1; i <= c.nombre && !l.fini(); ++i) {
        const long longueur = borne32(l.nombre());
        std::string_view texte = l.caracteres(longueur);
        texte.remove_suffix(std::min<std::size_t>(2, texte.size()));
        codes.push_back(texte);
    }
    // Each script decodes on its own: a large program on a few threads.
    c.scripts.resize(codes.size());
    repartition::pourchaque(static_cast<int>(codes.size()), 16, 4, [&c, &codes](int i) {
        c.scripts[static_cast<std::size_t>(i)] = decoder(codes[static_cast<std::size_t>(i)]);
    });
    if (cp1252::trim(l.ligne()) != "itf")
        return c;
    c.avecinterface = true;
    // The design section's records may hold a lone LF: a section written
    // with CR LF is cut at CR LF only; one without any, at LF.
    const bool crlf = travail.find("\r\n", l.p) != std::string_view::npos;
    while (!l.fini())
        c.interface.emplace_back(crlf ? l.lignecrlf() : l.ligne());
    if (!c.interface.empty() && cp1252::trim(c.interface.back()) == "fin")
        c.interface.pop_back();
    return c;
}

std::string fichiertravail()
{
    return dossiertemporaire + "\\fichier.tmp";
}

bool ecrireprogramme(std::string_view cible, int16_t marque, int n, const std::vector<std::string>* interface)
{
    // The work text is made in room the thread keeps from one store to the
    // next (a fresh buffer of a large program costs a fault for every page
    // on its first write); a very large one lets its room go afterwards.
    thread_local std::string texte;
    struct Rendre {
        ~Rendre()
        {
            if (texte.capacity() > (std::size_t{1} << 22))
                std::string().swap(texte);
        }
    } rendre;
    assembler(texte, marque, scriptscodes(n), interface);
    // The bank and folder may not stand yet: every missing level is made.
    const std::string dossier = chemins::dossierParent(cible);
    if (!dossier.empty() && !fichiers::estDossier(dossier) && !fichiers::creerChemin(dossier))
        return false;
    // Packed in memory, in the one stream the file is, and written once.
    std::string paquet;
    return dossiertravail() && packer::compresserOctetsEnPieces(texte, paquet) &&
           fichiers::ecrireSansAttendreAncien(cible, paquet);
}

bool deballer(std::string_view chemin, std::string& travail)
{
    travail.clear();
    if (!fichiers::estFichier(chemin))
        return false;
    std::string paquet;
    // Unpacked in memory: reading a program needs no work folder.
    return fichiers::lire(chemin, paquet) && packer::decompresserOctets(paquet, travail);
}

std::string nomfichierprogramme(std::string_view nom)
{
    std::string r = cp1252::lower(cp1252::trim(nom));
    if (r.size() < 4 || r.compare(r.size() - 4, 4, ".bin") != 0)
        r += ".bin";
    return r;
}

std::string nomprogramme(std::string_view nom)
{
    std::string r = nomfichierprogramme(nom);
    r.resize(r.size() - 4);
    return r;
}

std::string dossierdonneesprogramme(std::string_view chemin)
{
    return std::string(chemin.substr(0, chemin.size() >= 4 ? chemin.size() - 4 : 0)) + "-ddn";
}

std::string sitedorigine(std::string_view chemin)
{
    std::vector<std::string> lignes;
    if (!fichiers::lireLignes(dossierdonneesprogramme(chemin) + "\\origine.txt", lignes) || lignes.empty())
        return {};
    return cp1252::trim(lignes.front());
}

int16_t tirermarque(bool executionseule)
{
    static std::mt19937 generateur{std::random_device{}()};
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    const auto marque = static_cast<int16_t>(std::min(15999.0, std::floor(uniforme(generateur) * 16000)));
    return executionseule ? static_cast<int16_t>(marque + marqueexecutionseule + 1) : marque;
}

void reinitialisermoteur(int16_t mode)
{
    Vexo::reinitencours = 1;
    Vexo::nbscripts = 0;
    Vexo::razinterpreteur(mode);
    do
        Vexo::ceder(0);
    while (Vexo::reinitencours != 0);
}

int compilerscripts(const ContenuProgramme& c)
{
    for (std::size_t i = 0; i < c.scripts.size(); ++i) {
        Vexo::textesource = c.scripts[i];
        Vexo::compiler(0, Vexo::nbscripts);
        if (Vexo::etatexec != 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

Installation installerprogramme(std::string_view chemin)
{
    Installation r;
    if (!fichiers::estFichier(chemin))
        return r;
    fichiers::creerDossier(dossierdonneesprogramme(chemin));
    std::string travail;
    const bool lu = deballer(chemin, travail);
    reinitialisermoteur(0);
    if (!lu) {
        r.issue = Installation::Illisible;
        return r;
    }
    const ContenuProgramme c = lirecontenu(travail);
    r.marque = c.marque;
    r.nombre = c.nombre;
    r.script = compilerscripts(c);
    r.issue = Installation::Installe;
    if (r.script == 0)
        return r;
    r.issue = Installation::Erreur;
    r.etat = Vexo::etatexec;
    reinitialisermoteur(0);
    Vexo::etatexec = 0;
    return r;
}

} // namespace Module1
