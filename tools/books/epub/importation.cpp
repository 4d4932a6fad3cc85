#include "tools/books/epub/importation.h"

#include "archive/clszip_unzip.h"
#include "common/dossiers.h"
#include "common/nomvalide.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/rtf_ecrivain.h"
#include "platform/text/cp1252.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <map>
#include <vector>

namespace tools::livres::epub
{

namespace
{

// A page document that loads no picture, style sheet or other resource.
class PageSansRessources : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

bool estUtf8(const std::string& octets)
{
    QStringDecoder d(QStringDecoder::Utf8);
    (void)d(QByteArrayView(octets.data(), qsizetype(octets.size())));
    return !d.hasError();
}

QString decoder(const std::string& octets)
{
    static const QRegularExpression declaration(R"((?:encoding|charset)\s*=\s*["']?\s*([A-Za-z0-9_.:\-]+))",
                                                QRegularExpression::CaseInsensitiveOption);
    const QString tete =
        QString::fromLatin1(octets.data(), qsizetype(std::min<std::size_t>(octets.size(), 4096)));
    const QRegularExpressionMatch m = declaration.match(tete);
    const QByteArray nom = m.hasMatch() ? m.captured(1).toLower().toLatin1() : QByteArray("utf-8");
    const QByteArrayView vue(octets.data(), qsizetype(octets.size()));
    if (nom == "utf-8" || nom == "utf8")
        return QString::fromUtf8(vue);
    static const std::vector<QByteArray> occidentaux = {"iso-8859-1", "iso8859-1",   "latin1",
                                                        "latin-1",    "iso-8859-15", "windows-1252",
                                                        "cp1252",     "us-ascii",    "ascii"};
    QString texte;
    if (std::find(occidentaux.begin(), occidentaux.end(), nom) != occidentaux.end()) {
        texte = cp1252::toUnicode(octets);
    } else {
        QStringDecoder d(nom.constData());
        texte = d.isValid() ? d(vue) : QString::fromUtf8(vue);
    }
    // UTF-8 that declares a single-byte set: its accents read as these pairs.
    for (const char16_t* marque : {u"\u00C3\u00A9", u"\u20AC\u2122", u"\u00C3\u00AA"})
        if (texte.contains(QStringView(marque)) && estUtf8(octets))
            return QString::fromUtf8(vue);
    return texte;
}

void supprimer(const std::string& dossier)
{
    if (!fichiers::estDossier(dossier))
        return;
    Module1::videdossier(dossier);
    if (fichiers::estDossier(dossier))
        Module1::supprimearbre(dossier);
}

// A name taken from the archive's navigation: relative, never climbing up.
bool nomsur(const std::string& nom)
{
    if (nom.empty() || nom[0] == '/' || nom[0] == '\\' || nom.find(':') != std::string::npos)
        return false;
    std::size_t debut = 0;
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

    // A page of the work folder handed to the renderer, once.
    void convertir(const std::string& prefixe, std::string nom)
    {
        nom = cp1252::trim(nom.substr(0, nom.find('#')));
        if (nom.empty() || !nomsur(nom))
            return;
        const std::string source = archive_ + "\\" + prefixe + nom;
        if (!fichiers::estFichier(source))
            return;
        std::string n = std::to_string(compteur_);
        if (n.size() < 3)
            n.insert(0, 3 - n.size(), '0');
        rendrepage(source, pages_ + "\\" + nomPage_ + " " + n + ".rtf");
        fichiers::supprimerFichier(source);
        ++compteur_;
    }

    // The numbered pages of one folder, in number order; false when none
    // is numbered above 0.
    bool dossier(const std::string& prefixe)
    {
        const std::string chemin =
            prefixe.empty() ? archive_ : archive_ + "\\" + prefixe.substr(0, prefixe.size() - 1);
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
            break;
        }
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
};

// The pages named by the navigation file, in its order; false to end the
// import without a message (no navigation file, or one out of bounds).
enum class Navigation { Lue, Absente, HorsLimites };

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
    if (fichiers::renommer(source, cible))
        return true;
    if (!fichiers::creerDossier(cible))
        return false;
    for (const std::string& nom : fichiers::lister(source, "*", fichiers::Sorte::Fichiers))
        if (!fichiers::copier(source + "\\" + nom, cible + "\\" + nom)) {
            supprimer(cible);
            return false;
        }
    return true;
}

} // namespace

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

bool rendrepage(std::string_view source, std::string_view cible)
{
    std::string octets;
    if (!fichiers::lire(source, octets))
        return false;
    // The HTML reader keeps the line ends between two blocks as a blank at
    // the end of the first: they go before it reads the page.
    static const QRegularExpression entreBlocs(
        R"(\s+(?=</?(?:p|div|h[1-6]|li|ul|ol|dl|dt|dd|table|tr|td|th|blockquote|pre|hr|br|body|html|head)[\s/>]))",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression apresBloc(
        R"((</(?:p|div|h[1-6]|li|ul|ol|dl|dt|dd|table|tr|td|th|blockquote|pre|head|title)>)\s+)",
        QRegularExpression::CaseInsensitiveOption);
    PageSansRessources page;
    page.setHtml(decoder(octets).replace(entreBlocs, QString()).replace(apresBloc, QStringLiteral("\\1")));
    return fichiers::ecrire(cible, ocx::rtf::ecrire(page));
}

Import importerepub(std::string_view epub, std::string_view dossierAuteur, std::string_view dossierTemporaire,
                    const DemandeTitre& titre, const std::function<void(int)>& progression,
                    std::string_view nomPage)
{
    Import r;
    const std::string archive = std::string(dossierTemporaire) + "\\archive";
    const std::string construction = std::string(dossierTemporaire) + "\\importation";
    supprimer(archive);
    supprimer(construction);
    struct Menage {
        std::string a, b;
        ~Menage()
        {
            supprimer(a);
            supprimer(b);
        }
    } menage{archive, construction};

    {
        clsZip_UnZip zip;
        if (progression)
            zip.Progress = [&progression](std::int32_t p, bool&) { progression(p); };
        if (zip.ZipOpen(epub))
            zip.ExtractAllFiles(archive, true, true);
        zip.ZipClose();
    }
    if (!fichiers::estDossier(archive)) {
        r.fin = FinImport::NonReconnu;
        return r;
    }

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
    if (fichiers::existe(categorie)) {
        r.fin = FinImport::CategorieExiste;
        return r;
    }
    if (!fichiers::creerChemin(construction)) {
        r.fin = FinImport::NonReconnu;
        return r;
    }

    Importateur imp(archive, construction, std::string(nomPage));
    bool trouve = false;
    for (const std::string& prefixe : candidats(archive))
        if ((trouve = imp.dossier(prefixe)))
            break;
    if (!trouve && parnavigation(imp, archive) == Navigation::HorsLimites)
        return r;
    r.fin = FinImport::NonReconnu;
    if (imp.convertis() == 0)
        return r;
    const bool livreExistait = fichiers::estDossier(livre);
    if (!fichiers::creerChemin(livre) || !deplacer(construction, categorie)) {
        if (!livreExistait)
            supprimer(livre);
        return r;
    }
    r.fin = FinImport::Reussi;
    r.pages = imp.convertis();
    r.categorie = categorie;
    return r;
}

} // namespace tools::livres::epub
