// KERVATRANSFER N to Q: a whole record as one text, its field values in
// field order joined by "|": N (by key) and P (by position) read it, O and
// Q write every field from such a text.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/text/cp1252.h"
#include "script/database/catalogue/nombres.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/transfer/transfer.h"
#include "script/database/transfer/transfert.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo2
{

namespace op = operandes;

namespace
{

constexpr std::string_view marquevide = "*#*";

// The pieces of a text cut at every "|", one after the other, pointing
// into the text; an empty text has none.
class Morceaux
{
public:
    explicit Morceaux(std::string_view texte) : reste_(texte), fini_(texte.empty()) {}
    // The number of pieces of a text.
    static std::size_t nombre(std::string_view texte)
    {
        return texte.empty() ? 0 : static_cast<std::size_t>(std::count(texte.begin(), texte.end(), '|')) + 1;
    }
    // The next piece; false when none is left.
    bool suivant(std::string_view& m)
    {
        if (fini_)
            return false;
        const std::size_t barre = reste_.find('|');
        m = reste_.substr(0, barre);
        if (barre == std::string_view::npos)
            fini_ = true;
        else
            reste_.remove_prefix(barre + 1);
        return true;
    }

private:
    std::string_view reste_;
    bool fini_;
};

void retirermarques(std::string& s)
{
    for (std::size_t p = s.find(marquevide); p != std::string::npos; p = s.find(marquevide, p))
        s.erase(p, marquevide.size());
}

// The record at a cache position, by names (database, table, key) or by
// positions (tabargs 0 .. 2); `pieces` is the number of pieces a text to
// write holds (0 when reading).
bool trouverfiche(bool parnoms, const std::string& base, const std::string& tab, const std::string& cle,
                  std::size_t pieces, bool ecrire, CibleFiche& c)
{
    if (!op::racineprete() || (ecrire && pieces < 2))
        return false;
    int32_t p = 0;
    if (parnoms) {
        if (base.empty() || tab.empty() || cle.empty())
            return false;
        if (depuisdernierajout(base, tab, cle, c))
            return c.table->nbchamps >= 1 &&
                   (!ecrire || pieces == static_cast<std::size_t>(c.table->nbchamps));
        c.b = chercherbase(base);
        c.t = tabledans(static_cast<int16_t>(c.b), tab);
        if (c.b == introuvable || c.t == introuvable)
            return false;
        c.table = tableen(c.b, c.t);
    } else {
        c.b = op::argument(0, 0, 65535);
        c.t = op::argument(1, 0, 65535);
        p = op::argument(2, 0, 65535);
        c.table = tableen(c.b, c.t);
        if (!c.table)
            return false;
    }
    if (c.table->nbchamps < 1 || (ecrire && pieces != static_cast<std::size_t>(c.table->nbchamps)))
        return false;
    if (parnoms) {
        p = chercherfiche(c.b, c.t, cle);
        if (p == aucunefiche)
            return false;
        c.chemin = &chemintabde(*c.table, base, tab);
    } else {
        if (c.table->nbfiches == 0)
            lirefiches(0, c.b, c.t);
        if (p >= c.table->nbfiches)
            return false;
        c.chemin = &chemintabde(*c.table, catbases[static_cast<std::size_t>(c.b)].nom, c.table->nom);
    }
    c.slot = c.table->emplacements[static_cast<std::size_t>(p)];
    return true;
}

std::string lirefiche(CibleFiche& c)
{
    AccesTable acces(*c.table, *c.chemin);
    std::string texte;
    for (std::size_t i = 0; i < c.table->champs.size(); ++i) {
        const int16_t genre = c.table->champs[i].genre;
        if (genre < 1)
            continue;
        const int64_t slot = c.slot + 1 + static_cast<int64_t>(i);
        const std::string v =
            cp1252::trim(genretexte(genre) ? acces->liretexte(slot) : textereel(acces->lirereel(slot)));
        if (texte.empty())
            texte = v.empty() ? std::string(marquevide) : v;
        else
            texte += "|" + v;
    }
    retirermarques(texte);
    return texte;
}

// The values of the pieces into the fields' slots, as `ecrirereel(slot,
// v)` and `ecriretexte(slot, t)` take them (a text cut to the slot), field
// after field.
template <typename Reel, typename Texte>
void poserchamps(const CibleFiche& c, std::string_view texte, Reel ecrirereel, Texte ecriretexte)
{
    Morceaux pieces(texte);
    std::string_view piece;
    for (std::size_t i = 0; i < c.table->champs.size() && pieces.suivant(piece); ++i) {
        const EntreeChamp& champ = c.table->champs[i];
        const int64_t slot = c.slot + 1 + static_cast<int64_t>(i);
        if (champ.genre >= 2 && champ.genre <= 4) {
            ecrirereel(slot, convertirnombre(valeurtexte(piece), champ));
        } else if (champ.genre == 1 || (champ.genre >= 5 && champ.genre <= 13)) {
            const std::size_t max = static_cast<std::size_t>(std::max(c.table->longueur - 2, 0));
            ecriretexte(slot, piece.substr(0, max));
        }
    }
}

// The fields of the record the last add appended through `f`, the file
// still as that add left it: its slots past the key are zeros as far as the
// file holds them, so the values go from a run of zeros with nothing read
// back, written as a Tranche over those bytes writes them. False, and the
// slots as they were, when the write was not whole.
bool ecrirefichedirecte(fichierfixe::FichierFixe& f, CibleFiche& c, std::string_view texte)
{
    const auto longueur = static_cast<std::size_t>(c.table->longueur);
    const std::size_t n = c.table->champs.size();
    const int64_t debut = c.slot * c.table->longueur; // the first field's first byte
    const auto lus = static_cast<std::size_t>(
        std::clamp<int64_t>(f.taille() - debut, 0, static_cast<int64_t>(n * longueur)));
    static std::string octets; // one text for every write, given back when it grew large
    octets.assign(n * longueur, '\0');
    std::size_t fin = lus;
    // Where `taille` bytes of a field's slot go, the text made long enough.
    const auto place = [&](int64_t slot, std::size_t taille) {
        const auto pos = static_cast<std::size_t>(slot - c.slot - 1) * longueur;
        if (octets.size() < pos + taille)
            octets.resize(pos + taille, '\0');
        fin = std::max(fin, pos + taille);
        return octets.data() + pos;
    };
    poserchamps(
        c, texte, [&](int64_t slot, double v) { std::memcpy(place(slot, sizeof v), &v, sizeof v); },
        [&](int64_t slot, std::string_view t) {
            const auto l = static_cast<int16_t>(t.size());
            char* d = place(slot, sizeof l + t.size());
            std::memcpy(d, &l, sizeof l);
            std::memcpy(d + sizeof l, t.data(), t.size());
        });
    const int64_t taille = f.taille();
    f.oublierechec();
    const bool ecrit = f.ecrireoctetsseuls(c.slot + 1, std::string_view(octets.data(), fin));
    if (octets.capacity() > 64 * 1024)
        octets = std::string();
    if (!ecrit)
        f.remettre(taille, c.slot + 1, std::string(lus, '\0'));
    return ecrit;
}

// The write of the fields of the record the last add just appended, its
// file as that add left it (no write through another file since, the same
// length): true when it applies, `ecrit` then telling how it went; false,
// nothing done, otherwise. Nothing ran since that add
// (depuisdernierajout), so its file is still the one that stays open for
// the table, which fichiergarde would give.
bool ecriresurlajout(CibleFiche& c, std::string_view texte, bool& ecrit)
{
    DernierAjout& d = dernierajout;
    if (!c.ajoutee || !d.fichier || d.rendues != gardesrendues() || !ajoutsdirects || c.table->ouverte == 1 ||
        d.fichier->taille() != d.fin || !d.fichier->seulecrivain())
        return false;
    fichierfixe::FichierFixe& f = *d.fichier;
    d.fichier = nullptr;
    ++comptesdirects.ecritures;
    ecrit = ecrirefichedirecte(f, c, texte);
    // An add on the same names may follow as after the add itself.
    if (ecrit)
        d.vu = Vexo::evenementsexternes;
    return true;
}

// The values go into the record's slots; false, and the slots as they
// were, when the write was not whole.
bool ecrirefiche(CibleFiche& c, std::string_view texte)
{
    if (bool ecrit = false; ecriresurlajout(c, texte, ecrit))
        return ecrit;
    AccesTable acces(*c.table, *c.chemin);
    fichierfixe::Ajout ajout(acces.fichier(), c.slot + 1, static_cast<int64_t>(c.table->champs.size()));
    fichierfixe::Tranche tranche(acces.fichier(), c.slot + 1, static_cast<int64_t>(c.table->champs.size()),
                                 ajout.notes());
    poserchamps(
        c, texte, [&](int64_t slot, double v) { tranche.ecrirereel(slot, v); },
        [&](int64_t slot, std::string_view t) { tranche.ecriretexte(slot, t); });
    return tranche.ecrire() ? ajout.garder() : ajout.annuler();
}

// N and P.
void lire(bool parnoms)
{
    std::string base, tab, cle;
    if (parnoms ? !(op::nom(base) && op::nom(tab) && op::texte(cle)) : !op::reels(3, true))
        return;
    CibleFiche c;
    const bool trouve = trouverfiche(parnoms, base, tab, cle, 0, false, c);
    const std::string texte = trouve ? lirefiche(c) : std::string();
    if (op::resultattexte(texte))
        op::resultat(trouve ? 1 : 0);
}

// O and Q on their operands read: the status.
int ecrireoperandes(bool parnoms, const std::string& base, const std::string& tab, const std::string& cle,
                    const std::string& texte)
{
    const std::size_t pieces = Morceaux::nombre(texte);
    CibleFiche c;
    const bool trouve = trouverfiche(parnoms, base, tab, cle, pieces, true, c);
    return trouve && ecrirefiche(c, texte) ? 1 : 0;
}

// O and Q.
void ecrire(bool parnoms)
{
    std::string base, tab, cle, texte;
    if (parnoms ? !(op::nom(base) && op::nom(tab) && op::texte(cle)) : !op::reels(3, true))
        return;
    if (!op::texte(texte))
        return;
    op::resultat(ecrireoperandes(parnoms, base, tab, cle, texte));
}

} // namespace

DernierAjout dernierajout;
bool ajoutsdirects = true;
ComptesDirects comptesdirects;

namespace
{

// The record of the last add, named as it was by the statement's own
// checks (depuisdernierajout), at its cache position.
bool fichedernierajout(CibleFiche& c)
{
    const DernierAjout& d = dernierajout;
    EntreeTable* e = tableen(d.b, d.t);
    const auto p = static_cast<std::size_t>(d.position);
    if (!e || d.position >= e->nbfiches || p >= e->cles.size() || e->cles[p] != d.cle)
        return false;
    c.b = d.b;
    c.t = d.t;
    c.table = e;
    c.slot = e->emplacements[p];
    // The path the add kept for these names (the root changes only by a statement).
    c.chemin = &e->chemin;
    c.ajoutee = true;
    return !e->chemin.empty();
}

// O on its texts in place, as written, when they name the record the last
// add just appended and its fields go by the direct write: the status
// into `statut`, and true. False, nothing done, for any other O (the
// general reading then runs).
bool ecriredirecte(std::string_view base, std::string_view tab, std::string_view cle, std::string_view texte,
                   int& statut)
{
    cle = cp1252::trimmed(cle);
    texte = cp1252::trimmed(texte);
    const DernierAjout& d = dernierajout;
    if (!ajoutsdirects || !d.valide || !d.fichier || Vexo::evenementsexternes != d.evenements + 1 ||
        cle != d.cle || !memenom(tab, d.table) || !memenom(base, d.base) || !op::racineprete())
        return false;
    const std::size_t pieces = Morceaux::nombre(texte);
    CibleFiche c;
    bool ecrit = false;
    if (pieces < 2 || !fichedernierajout(c) || c.table->nbchamps < 1 ||
        pieces != static_cast<std::size_t>(c.table->nbchamps) || !ecriresurlajout(c, texte, ecrit))
        return false;
    statut = ecrit ? 1 : 0;
    return true;
}

} // namespace

bool depuisdernierajout(const std::string& base, const std::string& table, const std::string& cle,
                        CibleFiche& c)
{
    const DernierAjout& d = dernierajout;
    return d.valide && Vexo::evenementsexternes == d.evenements + 1 && cle == d.cle && table == d.table &&
           base == d.base && fichedernierajout(c);
}

bool lettreOdecodee(const Vexo::OperandesDecodes& o)
{
    // The record the add before just made: its fields written from the
    // texts in place (nothing the write does reads the decoder's variables
    // or writes a text), the decoder's variables then left as the reads of
    // the bytes leave them.
    if (int statut = 0; ecriredirecte(o.contenu(0), o.contenu(1), o.contenu(2), o.contenu(3), statut)) {
        o.lireentexte(0, 4);
        o.rendre(4, statut);
        return true;
    }
    // The record's text goes into a text kept from one statement to the
    // next (no allocation for a long one), unless an O runs inside this one
    // (from a yield to the window system).
    static std::string garde;
    static bool pris = false;
    std::string propre;
    const bool mien = !pris;
    std::string& texte = mien ? garde : propre;
    pris = true;
    std::string base, tab, cle;
    op::nom(o.contenu(0), base);
    op::nom(o.contenu(1), tab);
    op::texte(o.contenu(2), cle);
    op::texte(o.contenu(3), texte);
    o.lireentexte(0, 4);
    o.rendre(4, ecrireoperandes(true, base, tab, cle, texte));
    if (mien) {
        pris = false;
        if (garde.capacity() > 64 * 1024)
            garde = std::string();
    }
    return true;
}

void lettresfiches(char lettre)
{
    if (lettre == 'N' || lettre == 'P')
        lire(lettre == 'N');
    else
        ecrire(lettre == 'O');
}

} // namespace Vexo2
