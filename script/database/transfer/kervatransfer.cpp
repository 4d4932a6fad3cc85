// KERVATRANSFER: the frame, and the records themselves: A adds or removes a
// record by key, B counts them, C gives the key at a position, D the
// position of a key, E gives a record a new key, Y keeps a table file open.
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/database/catalogue/nombres.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/transfer/transfer.h"
#include "script/database/transfer/transfert.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo2
{

using fichierfixe::FichierFixe;
namespace op = operandes;

namespace
{

// The database and the table named by the operands, or false.
bool tablenommee(const std::string& base, const std::string& table, int32_t& b, int32_t& t)
{
    if (!op::racineprete() || base.empty() || table.empty())
        return false;
    b = chercherbase(base);
    t = tabledans(static_cast<int16_t>(b), table);
    return b != introuvable && t != introuvable;
}

// Writes the new record at the end of the open table file; the detail
// tables it makes come in `details`. False when a file was not written whole.
bool ecrirefiche(FichierFixe& f, EntreeTable& table, int32_t n, int32_t b, int32_t t, const std::string& cle,
                 const std::string& dossier, std::vector<std::string>& details)
{
    int64_t s = slotcle(n - 1, table.nbchamps);
    fichierfixe::Tranche tranche(f, s, table.nbchamps + 1);
    tranche.ecriretexte(s, cle);
    for (const EntreeChamp& c : table.champs) {
        ++s;
        if (c.genre == 13) {
            // The name must fit the slot whole, or the record would not name its files.
            const std::string nom = nomdetail(b, t, dossier, table.longueur - 2);
            if (nom.empty() || !tranche.ecriretexte(s, nom) || !creerdetail(dossier, nom, table.longueur))
                return false;
            details.push_back(nom);
        } else if (genretexte(c.genre)) {
            tranche.ecriretexte(s, "");
        } else {
            tranche.ecrirereel(s, 0.0);
        }
    }
    return tranche.ecrire();
}

// The bytes of a new record as ecrirefiche writes them into a file that
// ends before the record's key slot, for a table with no detail field: the
// key, then each field's empty value (an empty text or 0.0, zeros alike)
// up to the end of the value that ends last. One text serves every add:
// only its first `cle` bytes (the key before) are other than zeros.
struct OctetsNeufs {
    std::string octets;
    std::size_t cle = 0;
};
void octetsneufs(const EntreeTable& table, std::string_view cle, OctetsNeufs& o)
{
    const auto longueur = static_cast<std::size_t>(table.longueur);
    std::size_t fin = 2 + cle.size();
    for (std::size_t j = 0; j < table.champs.size(); ++j)
        fin = std::max(fin, (j + 1) * longueur + (genretexte(table.champs[j].genre) ? 2 : 8));
    if (o.octets.size() == fin)
        std::memset(o.octets.data(), 0, std::min(o.cle, fin));
    else
        o.octets.assign(fin, '\0');
    const auto n = static_cast<int16_t>(cle.size());
    std::memcpy(o.octets.data(), &n, sizeof n);
    std::memcpy(o.octets.data() + sizeof n, cle.data(), cle.size());
    o.cle = sizeof n + cle.size();
}

// The record goes at the end of the file, then the count grows; when a
// write fails the file goes back to its old length and count, and the
// detail tables made for the record go. A table with no detail field
// (`dossier` empty) whose file ends before the new record writes the
// record's bytes at once, without keeping them in the file's runs (the add
// then notes that file in `direct`, the record's fields known to be zeros).
// `garde`, when not nullptr, is the table's file that stays open as the
// statement before used it.
int ajouterfiche(EntreeTable& table, int32_t b, int32_t t, std::string& cle, uint32_t h,
                 const std::string& chemin, const std::string& dossier, FichierFixe* garde,
                 FichierFixe*& direct)
{
    const uint64_t evenements = Vexo::evenementsexternes;
    direct = nullptr;
    const std::size_t entier = cle.size();
    couperdansslot(cle, table.longueur);
    if (cle.size() != entier)
        h = IndexCles::hacher(cle);
    if (cle.empty() || chercherfiche(b, t, cle, h) != aucunefiche)
        return 0;
    // The file that stays open as the statement before left it, while the
    // look-up yielded to nothing (fichiergarde would give that one).
    std::shared_ptr<FichierFixe> tenu;
    FichierFixe* f = garde;
    if (!f || Vexo::evenementsexternes != evenements || !f->seulecrivain() ||
        f->longueur() != table.longueur) {
        tenu = fichiergarde(chemin, table.longueur);
        f = tenu.get();
    }
    if (!f)
        return 0;
    // A file just made reads a count of 0.
    const int16_t compte = f->lirecourt(1);
    const int32_t avant = compte;
    // A damaged count, or a table already at 32767 records, takes no more.
    if (avant < 0 || avant >= 32767)
        return 0;
    // The count's own bytes are all the add changes in place.
    const auto noter = static_cast<std::size_t>(std::clamp<int64_t>(f->taille(), 0, sizeof compte));
    const std::string_view notes(reinterpret_cast<const char*>(&compte), noter);
    const int32_t n = avant + 1;
    const int64_t s = slotcle(avant, table.nbchamps);
    const bool suivi = table.nbfiches == avant && avant > 0;
    if (ajoutsdirects && dossier.empty() && f->taille() <= (s - 1) * table.longueur) {
        ++comptesdirects.ajouts;
        // One text for every add, given back when it grew large.
        static OctetsNeufs neufs;
        octetsneufs(table, cle, neufs);
        std::string& octets = neufs.octets;
        const auto nouveau = static_cast<int16_t>(n);
        const int64_t taille = f->taille();
        f->oublierechec();
        const bool ecrit = f->ecrireoctetsseuls(s, octets) &&
                           f->ecrireoctetsseuls(
                               1, std::string_view(reinterpret_cast<const char*>(&nouveau), sizeof nouveau));
        if (octets.capacity() > 64 * 1024)
            octets = std::string();
        if (!ecrit) {
            f->remettre(taille, 1, notes);
            return 0;
        }
        direct = f;
    } else {
        fichierfixe::Ajout ajout(*f, 1, notes);
        std::vector<std::string> details;
        const bool ecrit = ecrirefiche(*f, table, n, b, t, cle, dossier, details) &&
                           f->ecrirecourt(1, static_cast<int16_t>(n));
        if (!(ecrit ? ajout.garder() : ajout.annuler())) {
            for (const std::string& d : details)
                supprimerdetail(dossier, d);
            return 0;
        }
    }
    // The cache follows the file as a re-read would, when it held the file's records.
    if (suivi)
        Vexo2::ajouterfiche(table, cle, static_cast<int32_t>(s), h);
    else
        viderfiches(table);
    return 1;
}

int retirerfiche(int32_t b, int32_t t, const std::string& cle, const std::string& chemin,
                 const std::string& dossier)
{
    EntreeTable& table = *tableen(b, t);
    const int32_t p = chercherfiche(b, t, cle);
    if (p == aucunefiche)
        return 0;
    const std::vector<Objet> objets = objetsdefiche(b, t, cle);
    FichierFixe source;
    if (!source.ouvrir(chemin, table.longueur))
        return 0;
    const int32_t nf = table.nbchamps;
    const bool fait = fichierfixe::remplacer(chemin, table.longueur, [&](FichierFixe& cible) {
        const int32_t n = source.lirecourt(1);
        cible.ecrirecourt(1, static_cast<int16_t>(n - 1));
        if (n - 1 < 1)
            return true;
        const int32_t records = recordsacopier(source, n, nf);
        int64_t w = 2;
        for (int32_t i = 0; i < records; ++i) {
            Vexo::ceder(0);
            // Exactly the record found goes, so the count matches the records left.
            if (i == p)
                continue;
            const int64_t r = slotcle(i, nf);
            cible.ecriretexte(w++, source.liretexte(r));
            for (int32_t j = 0; j < nf; ++j)
                copierslot(source, r + 1 + j, cible, w++,
                           genretexte(table.champs[static_cast<std::size_t>(j)].genre));
        }
        return true;
    });
    if (!fait)
        return 0;
    supprimerobjets(dossier, objets);
    viderfiches(table);
    return 1;
}

// A on its operands read (names trimmed and in lower case): mode 1 adds
// the record of key `cle`, 0 removes it; the status.
int ajoutouretrait(int32_t mode, const std::string& base, const std::string& tab, std::string& cle)
{
    DernierAjout& d = dernierajout;
    // The table and its file as the add or write before on these names
    // left them, when nothing else ran since.
    const bool suite = d.garde && d.vu + 1 == Vexo::evenementsexternes && d.rendues == gardesrendues() &&
                       mode == 1 && ajoutsdirects && tab == d.table && base == d.base;
    FichierFixe* garde = suite ? d.garde : nullptr;
    d.valide = false;
    d.fichier = d.garde = nullptr;
    FichierFixe* direct = nullptr;
    int32_t b = 0, t = 0;
    int statut = 0;
    EntreeTable* table = nullptr;
    if (suite) {
        b = d.b;
        t = d.t;
        table = tableen(b, t);
    } else if (!cle.empty() && tablenommee(base, tab, b, t)) {
        table = tableen(b, t);
    }
    if (!cle.empty() && table && table->nbchamps >= 1) {
        // The key is looked up below: its case is fetched meanwhile.
        const uint32_t h = IndexCles::hacher(cle);
        if (table->indexajour)
            table->index.prevoir(h);
        // The path kept for these names (the root changes only by a statement).
        const std::string& chemin = garde ? table->chemin : chemintabde(*table, base, tab);
        // The object folder only for a removal or a record with detail tables.
        const std::vector<EntreeChamp>& champs = table->champs;
        const bool details =
            std::any_of(champs.begin(), champs.end(), [](const EntreeChamp& c) { return c.genre == 13; });
        const std::string dossier = mode == 0 || details ? chemindossiertable(base, tab) : std::string();
        // Adding a record only writes into the table file; removing one
        // rewrites it.
        fermertables(mode == 0);
        if (mode == 1)
            statut = ajouterfiche(*table, b, t, cle, h, chemin, dossier, garde, direct);
        else if (fichiers::estFichier(chemin))
            statut = retirerfiche(b, t, cle, chemin, dossier);
    }
    // A record added into the cache, for the statement after.
    if (mode == 1 && statut == 1 && table->nbfiches > 0 && table->cles.back() == cle) {
        d.evenements = Vexo::evenementsexternes;
        d.b = b;
        d.t = t;
        d.position = table->nbfiches - 1;
        // The same names come back add after add.
        if (!suite) {
            d.base = base;
            d.table = tab;
        }
        d.cle = cle;
        d.fichier = d.garde = direct;
        d.rendues = gardesrendues();
        d.vu = d.evenements;
        d.fin = direct ? direct->taille() : 0;
        d.valide = true;
    }
    return statut;
}

void lettreA()
{
    int32_t mode = 0;
    std::string base, tab, cle;
    if (!op::entier(mode, 0, 1) || !op::nom(base) || !op::nom(tab) || !op::nom(cle))
        return;
    op::resultat(ajoutouretrait(mode, base, tab, cle));
}

// A from its decoded form (a number, three texts, the numeric place): the
// texts taken in place, the decoder's variables left as the reads of the
// bytes leave them.
// The names of the A before as written and as read: the same bytes read
// the same, so a loop adding into one table reads its names once. Unless
// an A runs inside this one (from a yield to the window system): that one
// reads its own.
struct NomsLus {
    std::string base, tab;       // as written
    std::string basenom, tabnom; // as read
    bool pris = false;
};

void nomlu(std::string_view ecrit, std::string& brut, std::string& nom)
{
    // Names are short: compared byte by byte.
    if (ecrit.size() == brut.size() && std::equal(ecrit.begin(), ecrit.end(), brut.begin()))
        return;
    op::nom(ecrit, nom);
    brut.assign(ecrit);
}

bool lettreAdecodee(const Vexo::OperandesDecodes& o)
{
    static NomsLus lus;
    const int32_t mode = entierborne(o.lire(0), 0, 1);
    std::string cle;
    op::nom(o.contenu(3), cle);
    int statut = 0;
    if (!lus.pris) {
        lus.pris = true;
        nomlu(o.contenu(1), lus.base, lus.basenom);
        nomlu(o.contenu(2), lus.tab, lus.tabnom);
        o.lireentexte(1, 4);
        statut = ajoutouretrait(mode, lus.basenom, lus.tabnom, cle);
        lus.pris = false;
    } else {
        std::string base, tab;
        op::nom(o.contenu(1), base);
        op::nom(o.contenu(2), tab);
        o.lireentexte(1, 4);
        statut = ajoutouretrait(mode, base, tab, cle);
    }
    o.rendre(4, statut);
    return true;
}

void lettreB()
{
    std::string base, tab;
    if (!op::nom(base) || !op::nom(tab))
        return;
    int32_t b = 0, t = 0;
    op::resultat(tablenommee(base, tab, b, t) ? lirefiches(0, b, t) : 0);
}

void lettreC()
{
    std::string base, tab;
    int32_t position = 0;
    if (!op::nom(base) || !op::nom(tab) || !op::entier(position, 0, 65535))
        return;
    std::string cle;
    int32_t slot = 0;
    int32_t b = 0, t = 0;
    if (tablenommee(base, tab, b, t)) {
        EntreeTable& table = *tableen(b, t);
        const int32_t n = table.nbfiches != 0 ? table.nbfiches : lirefiches(0, b, t);
        if (n >= 1 && position < table.nbfiches) {
            cle = table.cles[static_cast<std::size_t>(position)];
            slot = table.emplacements[static_cast<std::size_t>(position)];
        }
    }
    if (op::resultattexte(cle))
        op::resultat(slot);
}

void lettreD()
{
    std::string base, tab, cle;
    if (!op::nom(base) || !op::nom(tab) || !op::nom(cle))
        return;
    int32_t b = 0, t = 0;
    int32_t position = -1;
    if (!cle.empty() && tablenommee(base, tab, b, t))
        position = chercherfiche(b, t, cle);
    op::resultat(position);
}

void lettreE()
{
    std::string base, tab, ancienne, nouvelle;
    if (!op::nom(base) || !op::nom(tab) || !op::nom(ancienne) || !op::nom(nouvelle))
        return;
    int32_t b = 0, t = 0;
    int statut = 0;
    if (!ancienne.empty() && !nouvelle.empty() && ancienne != nouvelle && tablenommee(base, tab, b, t)) {
        EntreeTable& table = *tableen(b, t);
        const int32_t n = table.nbfiches != 0 ? table.nbfiches : lirefiches(0, b, t);
        const std::size_t max = static_cast<std::size_t>(std::max(table.longueur - 2, 0));
        if (nouvelle.size() > max)
            nouvelle.resize(max);
        const int32_t p = n >= 1 && positioncle(table, nouvelle) == -1 ? positioncle(table, ancienne) : -1;
        if (p >= 0) {
            const int32_t slot = table.emplacements[static_cast<std::size_t>(p)];
            AccesTable acces(table, chemintab(base, tab));
            fichierfixe::Ajout ajout(acces.fichier(), slot, 1);
            acces->ecriretexte(slot, nouvelle);
            if (ajout.garder()) {
                table.cles[static_cast<std::size_t>(p)] = nouvelle;
                table.indexajour = false;
                statut = 1;
            }
        }
    }
    op::resultat(statut);
}

void lettreY()
{
    std::string base, tab;
    int32_t mode = 0;
    if (!op::nom(base) || !op::nom(tab) || !op::entier(mode, 0, 1))
        return;
    int32_t b = 0, t = 0;
    if (!tablenommee(base, tab, b, t))
        return;
    EntreeTable& table = *tableen(b, t);
    if (mode == 0) {
        if (table.ouverte == 1 && table.numfichier != pasdefichier)
            fermerfichier(table.numfichier);
        table.numfichier = pasdefichier;
        table.ouverte = 0;
    } else if (table.ouverte == 0) {
        table.numfichier = pasdefichier;
        table.ouverte = 1;
    }
}

void valeurs()
{
    lettresvaleurs(static_cast<char>(Vexo::octet(Vexo::ptrinstr - 1)));
}
void fiches()
{
    lettresfiches(static_cast<char>(Vexo::octet(Vexo::ptrinstr - 1)));
}
void selections()
{
    lettresselection(static_cast<char>(Vexo::octet(Vexo::ptrinstr - 1)));
}

constexpr std::array<Vexo::stockage::Lettre, 25> branches = {
    lettreA,    lettreB,    lettreC,    lettreD,    lettreE,    valeurs,    valeurs, valeurs, valeurs,
    valeurs,    valeurs,    valeurs,    valeurs,    fiches,     fiches,     fiches,  fiches,  selections,
    selections, selections, selections, selections, selections, selections, lettreY,
};

} // namespace

void execkervatransfer()
{
    Vexo::stockage::executerlettre(branches);
}

void installerlettresdecodees()
{
    Vexo::installerlettredecodee(Vexo::Instr::KERVATRANSFER,
                                 {execkervatransfer, 'A', "ntttd", 5, 5, lettreAdecodee});
    Vexo::installerlettredecodee(Vexo::Instr::KERVATRANSFER,
                                 {execkervatransfer, 'O', "ttttd", 5, 5, lettreOdecodee});
}

} // namespace Vexo2
