/*
 * Packs backup archives and their descriptions into one bundle, lists a bundle's contents, and
 * installs its entries below the root. Writing turns a list line into a relative path with
 * traduireligne and sends the bytes through Ecrivain. Reading goes through Lecteur, and on an
 * install poser puts names through nomdelot and archives through verifier before a target is
 * replaced. The format holds lengths but no offsets, so fields must be read in the order they were
 * written, even for entries that are left out.
 */
#include "archive/lot.h"

#include "archive/tarvo.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <QSaveFile>

#include <cstdint>
#include <memory>

namespace tarvo::lot
{

namespace
{

std::string deuxchiffres(std::size_t k)
{
    return {static_cast<char>('0' + k / 10 % 10), static_cast<char>('0' + k % 10)};
}

// The separator is added only when the root lacks it, so "X\vexo" and "X\vexo\" give the same
// path; an empty root leaves the relative path as it is.
std::string sousracine(const Contexte& c, std::string_view relatif)
{
    std::string r = c.racine;
    if (!r.empty() && r.back() != '\\')
        r += '\\';
    return r + std::string(relatif);
}

void ceder(const Contexte& c)
{
    if (c.ceder)
        c.ceder();
}

// Little-endian fields into a file being written.
class Ecrivain
{
public:
    explicit Ecrivain(QSaveFile& f) : f_(f) {}
    void mot(int v)
    {
        const char o[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
        octets(o, 2);
    }
    void long32(int64_t v)
    {
        const char o[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
        octets(o, 4);
    }
    void texte(std::string_view t)
    {
        mot(static_cast<int>(t.size()));
        octets(t.data(), t.size());
    }
    // The first short write clears ok_ and turns later writes into no-ops, so creerlot can write
    // every field unchecked and test ok() once before it commits.
    void octets(const char* p, std::size_t n)
    {
        if (ok_ && f_.write(p, static_cast<qint64>(n)) != static_cast<qint64>(n))
            ok_ = false;
    }
    bool ok() const { return ok_; }

private:
    QSaveFile& f_;
    bool ok_ = true;
};

// Little-endian fields out of a bundle; a field that would pass the end of
// the file fails the reader and every read after it.
class Lecteur
{
public:
    explicit Lecteur(QFile& f) : f_(f) {}
    int mot()
    {
        unsigned char o[2] = {0, 0};
        octets(reinterpret_cast<char*>(o), 2);
        // The value is sign-extended: bytes FF FF give -1, not 65535. As a text length that
        // reaches bloc as a negative count and fails the reader.
        return static_cast<int16_t>(o[0] | (o[1] << 8));
    }
    int64_t long32()
    {
        unsigned char o[4] = {0, 0, 0, 0};
        octets(reinterpret_cast<char*>(o), 4);
        // Each byte is widened to unsigned before the shift, because a high byte of 80 or more
        // shifted by 24 would not fit a signed int.
        return static_cast<int32_t>(static_cast<uint32_t>(o[0]) | (static_cast<uint32_t>(o[1]) << 8) |
                                    (static_cast<uint32_t>(o[2]) << 16) |
                                    (static_cast<uint32_t>(o[3]) << 24));
    }
    std::string bloc(int64_t n)
    {
        // The length comes from the file, so it is compared with the bytes left before the string
        // is allocated; a false length of 2,000,000,000 in a small bundle fails here instead of
        // claiming that memory.
        if (n < 0 || n > f_.size() - f_.pos()) {
            ok_ = false;
            return {};
        }
        std::string s(static_cast<std::size_t>(n), '\0');
        octets(s.data(), s.size());
        return ok_ ? s : std::string();
    }
    std::string texte() { return bloc(mot()); }
    bool ok() const { return ok_; }

private:
    void octets(char* p, std::size_t n)
    {
        if (ok_ && f_.read(p, static_cast<qint64>(n)) != static_cast<qint64>(n))
            ok_ = false;
    }
    QFile& f_;
    bool ok_ = true;
};

// Writes `donnees` under `nom` below the root when the category folder is
// there; an archive first goes into a work file beside its target and
// replaces it only once the archive library has read it through.
enum class Pose { Ecrit, Refuse, Saute };

// Refuse means the name or the archive itself was rejected, and installerlot reports it. Saute
// covers a missing folder or a failed disk operation, which adds to no count.
Pose poser(const Contexte& c, const std::string& nom, const std::string& donnees, bool archive)
{
    if (!nomdelot(nom))
        return Pose::Refuse;
    const std::string cible = sousracine(c, nom);
    if (!fichiers::estDossier(chemins::dossierParent(cible)))
        return Pose::Saute;
    if (!archive)
        return fichiers::ecrire(cible, donnees) ? Pose::Ecrit : Pose::Saute;
    const std::string travail = fichierfixe::nomtravail(cible);
    if (!fichiers::ecrire(travail, donnees))
        return Pose::Saute;
    // The check reads the work file, so a damaged archive is deleted without the present target
    // having been touched.
    if (!verifier(travail).ok()) {
        fichiers::supprimerFichier(travail);
        return Pose::Refuse;
    }
    if (!fichierfixe::renommersur(travail, cible)) {
        fichiers::supprimerFichier(travail);
        return Pose::Saute;
    }
    return Pose::Ecrit;
}

// The only name a description of the archive `archive` may have: its path
// with ".txt" in place of ".tarvo".
bool descriptionde(const std::string& archive, const std::string& note)
{
    // Both names are lowered, so "A\a-bon.tarvo" accepts "A\A-BON.TXT". The size test asks for at
    // least one character before the six of ".tarvo" and keeps the subtraction from wrapping.
    const std::string a = cp1252::lower(archive);
    return a.size() > 6 && a.compare(a.size() - 6, 6, ".tarvo") == 0 &&
           cp1252::lower(note) == a.substr(0, a.size() - 6) + ".txt";
}

// `compte` is one of r's own counters, so the count and the shared list of names grow together.
void refuser(Installation& r, const std::string& nom, int& compte)
{
    ++compte;
    r.refus.push_back(nom);
}

} // namespace

std::string traduireligne(std::string_view ligne, const std::vector<std::string>& groupes)
{
    // The line is lowered first, so the captions must be lowered too to match. "Bureau : A : Un"
    // becomes "bureau : a : un", then "a : un", then "a-un", and the first letter in upper case
    // gives the folder: "A\a-un".
    std::string t = cp1252::lower(ligne);
    for (const std::string& g : groupes)
        t = cp1252::replaceAll(std::move(t), cp1252::lower(g) + " : ", "");
    t = cp1252::replaceAll(std::move(t), " : ", "-");
    if (t.empty())
        return t;
    return std::string(1, cp1252::upper(t[0])) + "\\" + t;
}

std::string codergroupes(int direction, std::string_view ligne, const std::vector<std::string>& groupes)
{
    std::string t(ligne);
    // The index is the caption's position in `groupes`: the eleventh caption is written "10 : ".
    // Reordering that list would give the lines of existing bundles other captions.
    for (std::size_t k = 0; k < groupes.size(); ++k) {
        const std::string index = deuxchiffres(k) + " : ";
        const std::string legende = groupes[k] + " : ";
        t = direction == 0 ? cp1252::replaceAll(std::move(t), legende, index)
                           : cp1252::replaceAll(std::move(t), index, legende);
    }
    return t;
}

bool nomdelot(std::string_view nom)
{
    // Three characters are the least a name can have: letter, backslash, one more. This test also
    // makes the indexing and substr(2) below valid.
    if (nom.size() < 3 || nom[1] != '\\')
        return false;
    const unsigned char c = static_cast<unsigned char>(nom[0]);
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
        return false;
    const std::string_view fichier = nom.substr(2);
    return fichier.find_first_of("\\/:") == std::string_view::npos &&
           fichier.find("..") == std::string_view::npos && nomSur(nom);
}

bool creerlot(std::vector<Ligne>& lignes, std::string_view chemin, const Contexte& contexte)
{
    if (lignes.empty())
        return false;
    // Every archive is opened before anything is written, so that the count
    // written first is the count of the archives that follow.
    struct Membre {
        // Points into the caller's vector, which must not grow or shrink while members exist; it
        // is cleared below only when there are none.
        const Ligne* ligne;
        std::string relatif;
        std::unique_ptr<QFile> archive;
    };
    std::vector<Membre> membres;
    for (Ligne& l : lignes) {
        const std::string relatif = cp1252::trim(traduireligne(l.texte, contexte.groupes));
        auto f = std::make_unique<QFile>(chemins::versLocal(sousracine(contexte, relatif + ".tarvo")));
        // An archive that exists but cannot be opened is ticked and left out like a missing one.
        l.cochee =
            !fichiers::estFichier(sousracine(contexte, relatif + ".tarvo")) || !f->open(QIODevice::ReadOnly);
        if (!l.cochee)
            membres.push_back({&l, relatif, std::move(f)});
    }
    if (membres.empty()) {
        lignes.clear();
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so each early
    // return below leaves an older bundle in place.
    QSaveFile sortie(chemins::versLocal(cp1252::lower(cp1252::trim(chemin))));
    if (!sortie.open(QIODevice::WriteOnly))
        return false;
    Ecrivain e(sortie);
    e.mot(3);
    e.mot(static_cast<int>(membres.size()));
    for (const Membre& m : membres)
        e.texte(codergroupes(0, cp1252::trim(m.ligne->texte), contexte.groupes));
    for (Membre& m : membres) {
        ceder(contexte);
        const QByteArray donnees = m.archive->readAll();
        // readAll reports an error only by returning fewer bytes; without this comparison a
        // partial archive would be bundled as if whole.
        if (donnees.size() != m.archive->size()) {
            sortie.cancelWriting();
            return false;
        }
        e.texte(m.relatif + ".tarvo");
        e.long32(donnees.size());
        e.octets(donnees.constData(), static_cast<std::size_t>(donnees.size()));
        std::string description;
        const std::string note = sousracine(contexte, m.relatif + ".txt");
        if (fichiers::estFichier(note) && fichiers::lire(note, description)) {
            e.texte(m.relatif + ".txt");
            e.long32(static_cast<int64_t>(description.size()));
            e.octets(description.data(), description.size());
        } else {
            // A zero length stands for "no description", also when the file exists but could not
            // be read.
            e.mot(0);
        }
    }
    if (!e.ok()) {
        sortie.cancelWriting();
        return false;
    }
    return sortie.commit();
}

bool lirecontenulot(std::string_view chemin, std::vector<Ligne>& lignes, const Contexte& contexte)
{
    lignes.clear();
    QFile f(chemins::versLocal(chemin));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    Lecteur l(f);
    l.mot();
    const int n = l.mot();
    for (int i = 0; i < n && l.ok(); ++i) {
        std::string ligne = l.texte();
        // A line cut by the end of the file comes back empty and is not listed.
        if (l.ok())
            lignes.push_back({codergroupes(1, ligne, contexte.groupes), false});
    }
    return l.ok();
}

Installation installerlot(std::string_view chemin, std::vector<Ligne>& lignes, const Contexte& contexte)
{
    Installation r;
    QFile f(chemins::versLocal(chemin));
    if (!f.open(QIODevice::ReadOnly)) {
        r.lisible = false;
        return r;
    }
    Lecteur l(f);
    l.mot();
    const int n = l.mot();
    // The contents lines are read only to move past them; the entries carry their own paths.
    for (int i = 0; i < n && l.ok(); ++i)
        l.texte();
    for (int i = 0; i < n && l.ok(); ++i) {
        // Entries and lines are paired by position, so `lignes` must keep the order lirecontenulot
        // gave it.
        const bool garde = static_cast<std::size_t>(i) >= lignes.size() || !lignes[i].cochee;
        const std::string nom = l.texte();
        const std::string donnees = l.bloc(l.long32());
        // Leaving before poser means that an entry whose archive is cut short writes nothing.
        if (!l.ok())
            break;
        Pose archive = Pose::Saute;
        if (garde) {
            ceder(contexte);
            const bool forme = nom.size() > 6 && cp1252::lower(nom.substr(nom.size() - 6)) == ".tarvo";
            archive = forme ? poser(contexte, nom, donnees, true) : Pose::Refuse;
            r.archives += archive == Pose::Ecrit;
            if (archive == Pose::Refuse)
                refuser(r, nom, r.refusees);
        }
        // The archive is already in place here, so a cut inside its description leaves it
        // installed while lisible becomes false.
        const int longueur = l.mot();
        if (longueur != 0) {
            const std::string note = l.bloc(longueur);
            const std::string texte = l.bloc(l.long32());
            // The description has been read even when it is not wanted, which leaves the reader at
            // the next entry.
            if (!l.ok() || !garde || archive == Pose::Refuse)
                continue;
            if (!descriptionde(nom, note))
                refuser(r, note, r.descriptionsrefusees);
            else if (archive == Pose::Ecrit) // under its archive's name, as that is spelled
                r.descriptions +=
                    poser(contexte, nom.substr(0, nom.size() - 6) + ".txt", texte, false) == Pose::Ecrit;
        }
    }
    r.lisible = l.ok();
    for (Ligne& x : lignes)
        x.cochee = false;
    return r;
}

} // namespace tarvo::lot
