/*
 * Turns an .epub file into a book folder of numbered RTF pages. importerepub unpacks the archive
 * into a private work folder and reads its package: the package's page list drives the conversion,
 * and only an archive without a container is searched by sanspaquet, folder by folder and then
 * through the navigation file. Both ways end in Importateur::convertir, which renders one page and
 * holds the running number for the whole import. The pages are built inside the work folder and
 * reach the author's folder last, through deplacer, so an earlier failure leaves the library
 * untouched.
 */
#include "tools/books/epub/importation.h"

#include "archive/clszip_unzip.h"
#include "common/dossiers.h"
#include "common/nomvalide.h"
#include "platform/fs/chemins.h"
#include "platform/fs/dossierprive.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "tools/books/epub/ecriture.h"
#include "tools/books/epub/paquet.h"

#include <QXmlStreamReader>

#include <map>
#include <vector>

namespace tools::livres::epub
{

namespace
{

// A name taken from the archive's navigation: relative, never climbing up.
bool nomsur(const std::string& nom)
{
    if (nom.empty() || nom[0] == '/' || nom[0] == '\\' || nom.find(':') != std::string::npos)
        return false;
    std::size_t debut = 0;
    // The bound is <= so that a name ending in a separator gets one last, empty part: for "a/"
    // debut becomes 2, the size, where substr is still valid. Parts are compared whole, so
    // "a/../b" is refused at its second part while "a..b" passes.
    while (debut <= nom.size()) {
        const std::size_t fin = nom.find_first_of("/\\", debut);
        const std::string part =
            nom.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        if (part == "..")
            return false;
        if (fin == std::string::npos)
            break;
        debut = fin + 1;
    }
    return true;
}

class Importateur
{
public:
    Importateur(std::string archive, std::string pages, std::string nomPage)
        : archive_(std::move(archive)), pages_(std::move(pages)), nomPage_(std::move(nomPage))
    {
    }

    int convertis() const { return compteur_ - 1; }
    int tropgrandes() const { return tropgrandes_; }

    // A page of the work folder handed to the renderer, once: its file goes
    // once read, so that a second naming finds nothing. A page too large to
    // read takes no number.
    void convertir(const std::string& prefixe, std::string nom)
    {
        // The fragment goes before the check and the lookup: "fin.html#a" becomes "fin.html".
        // Percent escapes are not decoded here, so a name must already be spelled as the file is.
        nom = cp1252::trim(nom.substr(0, nom.find('#')));
        if (nom.empty() || !nomsur(nom))
            return;
        const std::string source = archive_ + "\\" + prefixe + nom;
        if (!fichiers::estFichier(source))
            return;
        // Three digits make the names sort as the pages do: 7 gives "007", while 1000 stays as it
        // is.
        std::string n = std::to_string(compteur_);
        if (n.size() < 3)
            n.insert(0, 3 - n.size(), '0');
        const Rendu rendu = rendrepage(source, pages_ + "\\" + nomPage_ + " " + n + ".rtf");
        fichiers::supprimerFichier(source);
        if (rendu == Rendu::TropGrande) {
            ++tropgrandes_;
            return;
        }
        // Only a TropGrande result skips this, so a page left out leaves no gap in the numbers.
        ++compteur_;
    }

    // The numbered pages of one folder, in number order; false when none
    // is numbered above 0.
    bool dossier(const std::string& prefixe)
    {
        const std::string chemin =
            prefixe.empty() ? archive_ : archive_ + "\\" + prefixe.substr(0, prefixe.size() - 1);
        // The map sorts by number, so chapter10 comes after chapter2, unlike in a listing by name.
        std::map<int, std::string> table;
        for (const auto& [motif, saute] :
             std::vector<std::pair<std::string, std::string>>{{"*.html", "calibre_title_page.html"},
                                                              {"*.htm", "calibre_title_page.htm"},
                                                              {"*.xhtml", ""}}) {
            const std::vector<std::string> noms = fichiers::lister(chemin, motif, fichiers::Sorte::Fichiers);
            if (noms.empty())
                continue;
            const std::string ext = motif.substr(1);
            for (const std::string& brut : noms) {
                const std::string nom = cp1252::trim(cp1252::lower(brut));
                if (!cp1252::lower(nom).ends_with(ext) || nom == saute)
                    continue;
                const int numero = numeropage(nom.substr(0, nom.size() - ext.size()));
                if (numero >= 0)
                    table[numero] = nom;
            }
            // The first pattern that lists a file decides for the folder: this is reached even
            // when none of its files has a number, and the later patterns are then not tried.
            break;
        }
        // The last key is the greatest. A folder with page0 alone is refused before anything is
        // converted, so the caller can go on to the next place; with page0 and page1 both are
        // converted, page0 first, as 001.
        if (table.empty() || table.rbegin()->first <= 0)
            return false;
        for (const auto& [numero, nom] : table)
            convertir(prefixe, nom);
        return true;
    }

private:
    std::string archive_;
    std::string pages_;
    std::string nomPage_;
    int compteur_ = 1;
    int tropgrandes_ = 0;
};

// The pages named by the navigation file, in its order; false to end the
// import without a message (no navigation file, or one out of bounds).
enum class Navigation { Lue, Absente, HorsLimites };

// The sources are relative to the navigation file's own folder, so prefixe goes with each of them:
// "fin.html" named by ops\toc.ncx is looked up as ops\fin.html.
Navigation parnavigation(Importateur& imp, const std::string& archive)
{
    std::string prefixe;
    std::vector<std::string> ncx = fichiers::lister(archive, "*.ncx", fichiers::Sorte::Fichiers);
    if (ncx.empty()) {
        if (!fichiers::estDossier(archive + "\\ops"))
            return Navigation::Absente;
        ncx = fichiers::lister(archive + "\\ops", "*.ncx", fichiers::Sorte::Fichiers);
        if (ncx.empty())
            return Navigation::Absente;
        prefixe = "ops\\";
    }
    const std::string chemin = archive + "\\" + prefixe + cp1252::trim(ncx.front());
    const long long taille = fichiers::taille(chemin);
    std::string octets;
    if (taille > 65000 || taille < 2 || !fichiers::lire(chemin, octets))
        return Navigation::HorsLimites;
    QXmlStreamReader xml(QByteArray::fromStdString(octets));
    // atEnd is also true after a parse error, so a damaged file keeps the pages converted up to
    // there and the result is still Lue.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name().compare(u"content", Qt::CaseInsensitive) != 0)
            continue;
        for (const QXmlStreamAttribute& a : xml.attributes())
            if (a.name().compare(u"src", Qt::CaseInsensitive) == 0)
                imp.convertir(prefixe, cp1252::fromUnicode(a.value()));
    }
    return Navigation::Lue;
}

// The folders tried for numbered pages, in order.
std::vector<std::string> candidats(const std::string& archive)
{
    // At most one of ops, oebps\text and oebps is kept: an archive that has ops is not searched in
    // oebps. The root comes last, with an empty prefix.
    std::vector<std::string> c;
    if (fichiers::estDossier(archive + "\\content"))
        c.push_back("content\\");
    if (fichiers::estDossier(archive + "\\ops"))
        c.push_back("ops\\");
    else if (fichiers::estDossier(archive + "\\oebps\\text"))
        c.push_back("oebps\\text\\");
    else if (fichiers::estDossier(archive + "\\oebps"))
        c.push_back("oebps\\");
    c.push_back("");
    return c;
}

// Moves the built category into the book, file by file when the folders
// lie on different disks.
bool deplacer(const std::string& source, const std::string& cible)
{
    // A rename needs no copying. When it fails, the files are copied, and a copy that breaks off
    // takes the partly filled target away; the source may stay, since the work folder goes with
    // the import.
    if (fichiers::renommer(source, cible))
        return true;
    if (!fichiers::creerDossier(cible))
        return false;
    for (const std::string& nom : fichiers::lister(source, "*", fichiers::Sorte::Fichiers))
        if (!fichiers::copier(source + "\\" + nom, cible + "\\" + nom)) {
            supprimertravail(cible);
            return false;
        }
    return true;
}

} // namespace

// Tries the longest tail first, so "index_split_012" gives 12 and not 2. Digits before the last
// three are not looked at: "page1001" gives 1 and "1000" gives 0. Three digits at most also keep
// stoi within range.
int numeropage(std::string_view nom)
{
    for (std::size_t n = 3; n >= 1; --n) {
        if (nom.size() < n)
            continue;
        const std::string_view queue = nom.substr(nom.size() - n);
        if (std::all_of(queue.begin(), queue.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoi(std::string(queue));
    }
    return -1;
}

namespace
{

// The private work folder of one import, in the temporary folder: the
// archive unpacked in "archive", the pages built in "pages". Gone with the
// import, whatever it holds (links inside it are removed, never followed).
class Travail
{
public:
    explicit Travail(std::string_view dossierTemporaire) { dossier_.creer(dossierTemporaire, "tarvo-epub"); }
    bool pret() const { return dossier_.cree(); }
    std::string archive() const { return dossier_.chemin() + "\\archive"; }
    std::string pages() const { return dossier_.chemin() + "\\pages"; }

private:
    fichiers::DossierPrive dossier_;
};

// What a package lacks, as the refusal names it.
std::string manquepaquet(const Paquet& p)
{
    // SansPaquet covers two cases told apart by opf: empty when the container names no package,
    // otherwise the path it names. The accents and quotation marks are Windows-1252 bytes.
    switch (p.etat) {
    case Paquet::SansConteneur:
        return "le fichier META-INF/container.xml est absent";
    case Paquet::SansPaquet:
        return p.opf.empty() ? std::string("META-INF/container.xml ne nomme aucun paquet (OPF)")
                             : "le paquet \xAB " + p.opf +
                                   " \xBB nomm\xE9 par META-INF/container.xml est absent ou "
                                   "illisible";
    case Paquet::SansOrdre:
        return "le paquet \xAB " + p.opf + " \xBB n'a pas d'ordre de lecture (spine) qui nomme une page";
    case Paquet::Lu:
        break;
    }
    return {};
}

// The pages of an archive without a package, as older tools laid them out.
// False to end the import without a message (a navigation file out of
// bounds).
bool sanspaquet(Importateur& imp, const std::string& archive)
{
    // Stops at the first folder that gives numbered pages, so two folders are not mixed. Absente
    // counts as true: the import goes on with no page converted, and importerepub then refuses it
    // with a phrase.
    for (const std::string& prefixe : candidats(archive))
        if (imp.dossier(prefixe))
            return true;
    return parnavigation(imp, archive) != Navigation::HorsLimites;
}

} // namespace

Import importerepub(std::string_view epub, std::string_view dossierAuteur, std::string_view dossierTemporaire,
                    const DemandeTitre& titre, const Progression& progression, std::string_view nomPage)
{
    Import r;
    // fin is set ahead of each stage, so an early return carries the result of the stage it
    // leaves.
    r.fin = FinImport::NonReconnu;
    fichiers::creerChemin(dossierTemporaire);
    const Travail travail(dossierTemporaire);
    if (!travail.pret())
        return r;
    {
        // The block ends the zip object, whose callback holds progression by reference, before the
        // pages are read. Whether the unpacking worked is judged afterwards by the presence of the
        // archive folder.
        clsZip_UnZip zip;
        if (progression)
            zip.Progress = [&progression](std::int32_t p, bool&) { progression({p, {}}); };
        if (zip.ZipOpen(epub))
            zip.ExtractAllFiles(travail.archive(), true, true);
        zip.ZipClose();
    }
    if (!fichiers::estDossier(travail.archive())) {
        r.manque = "ce fichier n'est pas une archive zip lisible";
        return r;
    }
    // A package that names what it lacks is refused before anything is asked.
    const Paquet paquet = lirepaquet(travail.archive());
    // SansConteneur is let through, because such an archive may still have the older layout.
    if (paquet.etat == Paquet::SansPaquet || paquet.etat == Paquet::SansOrdre) {
        r.manque = manquepaquet(paquet);
        return r;
    }

    r.fin = FinImport::Abandon;
    std::string defaut = cp1252::replaceAll(cp1252::lower(chemins::nomFichier(epub)), ".epub", "");
    const std::optional<std::string> donne = titre ? titre(defaut) : std::nullopt;
    if (!donne || cp1252::trim(*donne).empty())
        return r;
    const std::string nom = cp1252::trim(*donne);
    if (!Module1::nomvalide(nom)) {
        r.fin = FinImport::TitreRefuse;
        return r;
    }
    const std::string livre = std::string(dossierAuteur) + "\\" + nom;
    const std::string categorie = livre + "\\" + nom;
    // Tested before any rendering, so no page is converted for a title already taken, and deplacer
    // gets a target that did not exist.
    if (fichiers::existe(categorie)) {
        r.fin = FinImport::CategorieExiste;
        return r;
    }
    if (!fichiers::creerChemin(travail.pages())) {
        r.fin = FinImport::NonReconnu;
        return r;
    }

    Importateur imp(travail.archive(), travail.pages(), std::string(nomPage));
    if (paquet.etat == Paquet::Lu) {
        for (std::size_t i = 0; i < paquet.pages.size(); ++i) {
            // Reported before the page is converted: three pages give 0, 33 and 66, and 100 is not
            // reached. An empty list skips the loop and so the division.
            if (progression)
                progression({int(100 * i / paquet.pages.size()), paquet.pages[i].titre});
            imp.convertir("", paquet.pages[i].chemin);
        }
    } else if (!sanspaquet(imp, travail.archive())) {
        return r;
    }
    r.fin = FinImport::NonReconnu;
    r.tropgrandes = imp.tropgrandes();
    if (imp.convertis() == 0) {
        r.manque = paquet.etat == Paquet::Lu ? "aucune page de l'ordre de lecture n'a pu \xEAtre lue"
                                             : manquepaquet(paquet);
        return r;
    }
    // Must be read before creerChemin makes the folder: on failure only a book folder made by this
    // import is removed, and one that held other categories stays.
    const bool livreExistait = fichiers::estDossier(livre);
    if (!fichiers::creerChemin(livre) || !deplacer(travail.pages(), categorie)) {
        if (!livreExistait)
            supprimertravail(livre);
        return r;
    }
    r.fin = FinImport::Reussi;
    r.pages = imp.convertis();
    r.categorie = categorie;
    return r;
}

} // namespace tools::livres::epub
