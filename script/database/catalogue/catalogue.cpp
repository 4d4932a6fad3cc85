#include "script/database/catalogue/catalogue.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

std::string racinebases;
int32_t nbbases = 0;
std::vector<EntreeBase> catbases;

namespace
{

// The files of the tables kept open, by number (1 .. 511, the lowest free first).
std::map<int16_t, std::unique_ptr<fichierfixe::FichierFixe>>& fichiers()
{
    static std::map<int16_t, std::unique_ptr<fichierfixe::FichierFixe>> f;
    return f;
}

// The files that stay open for the databases, by path as given (two
// spellings of one file share it), with the outside events counted when it
// was last used (Vexo::evenementsexternes) and the closings of the tables
// (fermertables) it has seen.
struct Garde {
    std::shared_ptr<fichierfixe::FichierFixe> f;
    uint64_t evenements = 0;
    uint64_t fermetures = 0;
};
std::unordered_map<std::string, Garde>& gardes()
{
    static std::unordered_map<std::string, Garde> g;
    return g;
}
constexpr std::size_t gardesmax = 64;
uint64_t fermetures = 0;
uint64_t rendues = 0;

int16_t numerolibre()
{
    int16_t n = 1;
    for (const auto& [numero, f] : fichiers()) {
        if (numero != n)
            break;
        ++n;
    }
    return n;
}

} // namespace

std::string nettoyer(std::string_view s)
{
    return cp1252::lower(cp1252::trim(s));
}

namespace
{

// nettoyer(a) == nettoyer(b) for a name b already without its spaces,
// without building either text (looked up on every statement).
bool memenomnettoye(std::string_view a, std::string_view b)
{
    a = cp1252::trimmed(a);
    // The names as written most often match byte for byte.
    return a == b || cp1252::equalsNoCase(a, b);
}

} // namespace

bool memenom(std::string_view a, std::string_view b)
{
    return memenomnettoye(a, cp1252::trimmed(b));
}

bool nomdescriptible(std::string_view nom)
{
    if (nom.empty() || nom.front() == '"' || nom == marquetable || nom == marquechamp)
        return false;
    return nom.find_first_of(",\r\n") == std::string_view::npos;
}

bool nomdefichier(std::string_view nom)
{
    if (!nomdescriptible(nom) || nom == "." || nom == "..")
        return false;
    return nom.find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

int16_t chercherbase(std::string_view base)
{
    if (racinebases.empty() || nbbases == 0)
        return introuvable;
    const std::string_view n = cp1252::trimmed(base);
    for (std::size_t b = 0; b < catbases.size() && b < static_cast<std::size_t>(nbbases); ++b)
        if (memenomnettoye(catbases[b].nom, n))
            return static_cast<int16_t>(b);
    return introuvable;
}

int16_t cherchertable(std::string_view base, std::string_view table)
{
    return tabledans(chercherbase(base), table);
}

int16_t chercherchamp(std::string_view base, std::string_view table, std::string_view champ)
{
    const int16_t b = chercherbase(base);
    return champdans(b, tabledans(b, table), champ);
}

int16_t tabledans(int16_t b, std::string_view table)
{
    if (b < 0 || b >= nbbases || static_cast<std::size_t>(b) >= catbases.size())
        return introuvable;
    const EntreeBase& e = catbases[static_cast<std::size_t>(b)];
    const std::string_view n = cp1252::trimmed(table);
    for (std::size_t t = 0; t < e.tables.size() && t < static_cast<std::size_t>(e.nbtables); ++t)
        if (memenomnettoye(e.tables[t].nom, n))
            return static_cast<int16_t>(t);
    return introuvable;
}

int16_t champdans(int16_t b, int16_t t, std::string_view champ)
{
    const EntreeTable* e = tableen(b, t);
    if (!e)
        return introuvable;
    const std::string_view n = cp1252::trimmed(champ);
    for (std::size_t c = 0; c < e->champs.size() && c < static_cast<std::size_t>(e->nbchamps); ++c)
        if (memenomnettoye(e->champs[c].nom, n))
            return static_cast<int16_t>(c);
    return introuvable;
}

EntreeTable* tableen(int32_t b, int32_t t)
{
    if (b < 0 || b >= nbbases || static_cast<std::size_t>(b) >= catbases.size())
        return nullptr;
    EntreeBase& e = catbases[static_cast<std::size_t>(b)];
    if (t < 0 || t >= e.nbtables || static_cast<std::size_t>(t) >= e.tables.size())
        return nullptr;
    return &e.tables[static_cast<std::size_t>(t)];
}

std::string cheminbnx(std::string_view base)
{
    return racinebases + std::string(base) + ".bnx";
}
std::string chemindossierbase(std::string_view base)
{
    return racinebases + std::string(base);
}
// Built in one piece: the paths are built again on every statement.
std::string chemintab(std::string_view base, std::string_view table)
{
    std::string s = chemindossiertable(base, table);
    s += ".tab";
    return s;
}
const std::string& chemintabde(EntreeTable& t, std::string_view base, std::string_view table)
{
    // The text kept is one chemintab made: the same length, root, names and
    // separator make the same path.
    const std::string_view c = t.chemin, r = racinebases;
    const std::size_t b = r.size() + base.size();
    const bool meme = c.size() == b + 1 + table.size() + 4 && c.substr(0, r.size()) == r &&
                      c.substr(r.size(), base.size()) == base && c[b] == '\\' &&
                      c.substr(b + 1, table.size()) == table;
    if (!meme)
        t.chemin = chemintab(base, table);
    return t.chemin;
}

std::string chemindossiertable(std::string_view base, std::string_view table)
{
    std::string s;
    s.reserve(racinebases.size() + base.size() + table.size() + 5);
    s += racinebases;
    s += base;
    s += '\\';
    s += table;
    return s;
}

namespace
{

// FNV-1a over the lower-case bytes.
uint32_t hachercle(std::string_view cle)
{
    uint32_t h = 2166136261u;
    for (const char c : cle) {
        h ^= static_cast<unsigned char>(cp1252::lower(c));
        h *= 16777619u;
    }
    return h;
}

} // namespace

void IndexCles::vider()
{
    cases_.clear();
    nombre_ = 0;
}

std::size_t IndexCles::place(const std::vector<std::string>& cles, std::string_view cle, uint32_t h) const
{
    const std::size_t masque = cases_.size() - 1;
    for (std::size_t i = h & masque;; i = (i + 1) & masque) {
        const uint64_t c = cases_[i];
        if (c == 0)
            return i;
        const std::size_t p = static_cast<uint32_t>(c) - 1;
        if (static_cast<uint32_t>(c >> 32) == h && p < cles.size() &&
            (cles[p] == cle || cp1252::equalsNoCase(cles[p], cle)))
            return i;
    }
}

uint32_t IndexCles::hacher(std::string_view cle)
{
    return hachercle(cle);
}

int32_t IndexCles::chercher(const std::vector<std::string>& cles, std::string_view cle) const
{
    return chercher(cles, cle, hachercle(cle));
}

int32_t IndexCles::chercher(const std::vector<std::string>& cles, std::string_view cle, uint32_t h) const
{
    if (cases_.empty())
        return -1;
    const uint64_t c = cases_[place(cles, cle, h)];
    return c == 0 ? -1 : static_cast<int32_t>(static_cast<uint32_t>(c) - 1);
}

void IndexCles::prevoir(std::string_view cle) const
{
    prevoir(hachercle(cle));
}

void IndexCles::prevoir(uint32_t h) const
{
    if (!cases_.empty())
        __builtin_prefetch(&cases_[h & (cases_.size() - 1)]);
}

void IndexCles::ajouter(const std::vector<std::string>& cles, std::string_view cle, int32_t position)
{
    ajouter(cles, cle, position, hachercle(cle));
}

void IndexCles::ajouter(const std::vector<std::string>& cles, std::string_view cle, int32_t position,
                        uint32_t h)
{
    if (position < 0)
        return;
    if ((nombre_ + 1) * 2 > cases_.size()) {
        // Twice as many cases; the hashes kept place the positions again.
        std::vector<uint64_t> anciennes(std::max<std::size_t>(16, cases_.size() * 2), 0);
        anciennes.swap(cases_);
        const std::size_t masque = cases_.size() - 1;
        for (const uint64_t c : anciennes) {
            if (c == 0)
                continue;
            std::size_t i = static_cast<uint32_t>(c >> 32) & masque;
            while (cases_[i] != 0)
                i = (i + 1) & masque;
            cases_[i] = c;
        }
    }
    uint64_t& c = cases_[place(cles, cle, h)];
    if (c != 0)
        return;
    c = static_cast<uint64_t>(h) << 32 | (static_cast<uint32_t>(position) + 1);
    ++nombre_;
}

void viderfiches(EntreeTable& t)
{
    t.nbfiches = 0;
    t.cles.clear();
    t.emplacements.clear();
    t.index.vider();
    t.indexajour = false;
}

void ajouterfiche(EntreeTable& t, const std::string& cle, int32_t emplacement)
{
    ajouterfiche(t, cle, emplacement, t.indexajour ? hachercle(cle) : 0);
}

void ajouterfiche(EntreeTable& t, const std::string& cle, int32_t emplacement, uint32_t h)
{
    t.cles.push_back(cle);
    t.emplacements.push_back(emplacement);
    if (t.indexajour)
        t.index.ajouter(t.cles, cle, t.nbfiches, h);
    ++t.nbfiches;
}

int32_t positioncle(EntreeTable& t, std::string_view cle)
{
    return positioncle(t, cle, hachercle(cle));
}

int32_t positioncle(EntreeTable& t, std::string_view cle, uint32_t h)
{
    if (!t.indexajour) {
        t.index.vider();
        for (std::size_t i = 0; i < t.cles.size(); ++i)
            t.index.ajouter(t.cles, t.cles[i], static_cast<int32_t>(i));
        t.indexajour = true;
    }
    return t.index.chercher(t.cles, cle, h);
}

std::shared_ptr<fichierfixe::FichierFixe> fichiergarde(const std::string& chemin, int32_t longueur)
{
    auto& g = gardes();
    const uint64_t evenements = Vexo::evenementsexternes;
    auto it = g.find(chemin);
    if (it != g.end()) {
        Garde& e = it->second;
        // Since its last use, only this statement's own call: no other
        // instruction, no yield to the window system, no table closed before
        // files were deleted, renamed or rewritten, and no other file of the
        // process written; the file is the one it was. Otherwise it is looked
        // at again, and the bytes it kept go when something outside may have
        // written to it.
        const bool calme = evenements - e.evenements <= 1 && e.fermetures == fermetures;
        if (!calme && evenements - e.evenements > 1)
            e.f->oublier();
        if (e.f->longueur() == longueur && ((calme && e.f->seulecrivain()) || e.f->valide())) {
            e.evenements = evenements;
            e.fermetures = fermetures;
            return e.f;
        }
        g.erase(it);
        ++rendues;
    }
    auto f = std::make_shared<fichierfixe::FichierFixe>();
    if (!f->ouvrir(chemin, longueur))
        return nullptr;
    // Another spelling of the path may hold the file open already.
    uint64_t appareil = 0, inode = 0, a = 0, i = 0;
    if (f->identite(appareil, inode)) {
        for (auto& [nom, e] : g) {
            if (e.f->longueur() == longueur && e.f->identite(a, i) && a == appareil && i == inode &&
                e.f->valide()) {
                f = e.f;
                break;
            }
        }
    }
    f->garderecrits(true);
    // The oldest ones are not known: past the bound, all go (an access in
    // course keeps its own).
    if (g.size() >= gardesmax) {
        g.clear();
        ++rendues;
    }
    g[chemin] = Garde{f, evenements, fermetures};
    return f;
}

void liberergardes()
{
    gardes().clear();
    ++rendues;
}

uint64_t gardesrendues()
{
    return rendues;
}

AccesTable::AccesTable(EntreeTable& table, const std::string& chemin) : table_(table), f_(&local_)
{
    if (table_.ouverte != 1) {
        garde_ = fichiergarde(chemin, table_.longueur);
        if (garde_)
            f_ = garde_.get();
        return;
    }
    if (fichierfixe::FichierFixe* f = fichierouvert(table_.numfichier)) {
        f_ = f;
        return;
    }
    const int16_t n = numerolibre();
    auto f = std::make_unique<fichierfixe::FichierFixe>();
    f->ouvrir(chemin, table_.longueur);
    f_ = f.get();
    fichiers()[n] = std::move(f);
    table_.numfichier = n;
}

AccesTable::~AccesTable()
{
    if (f_ == &local_)
        local_.fermer();
}

fichierfixe::FichierFixe* fichierouvert(int16_t numero)
{
    auto it = fichiers().find(numero);
    return it == fichiers().end() ? nullptr : it->second.get();
}

void fermerfichier(int16_t numero)
{
    fichiers().erase(numero);
}

void fermertables(bool avantchangement)
{
    if (avantchangement)
        ++fermetures;
    for (EntreeBase& b : catbases)
        for (EntreeTable& t : b.tables)
            if (t.ouverte == 1 && t.numfichier != pasdefichier) {
                fermerfichier(t.numfichier);
                t.numfichier = pasdefichier;
            }
    // Files whose table left the catalogue (a re-read) close too.
    fichiers().clear();
}

void viderbases()
{
    fermertables();
    liberergardes();
    racinebases.clear();
    catbases.clear();
    nbbases = 0;
}

} // namespace Vexo2
