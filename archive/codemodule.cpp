// The bridge between the zip writer and libzip (loaded at the first archive
// written): gathering the files that the names match, and writing or
// updating the archive.
#include "archive/cgzipfiles.h"

#include "archive/extraction.h"
#include "archive/libzip_charge.h"
#include "platform/fs/cheminlocal.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>

namespace CodeModule
{

// Report of the latest creerzip call, in Windows-1252. creerzip empties it on entry, so a caller
// must read it before starting another archive.
std::string messageszip;

namespace
{

struct Element {
    QString local; // path on disk
    QString nom;   // name in the archive, "/" between folders, no trailing "/"
    bool dossier = false;
};

// One line of messages: a French text (UTF-8 source) and a name already in
// Windows-1252.
void message(std::string_view texte, const std::string& nom = {})
{
    messageszip += cp1252::fromUtf8(texte);
    messageszip += nom;
    messageszip += "\r\n";
}

// Judges the text alone, without touching the disk: "\docs", "/docs" and "c:docs" count as
// absolute, "docs\c:" does not.
bool estAbsolu(std::string_view chemin)
{
    if (!chemin.empty() && (chemin[0] == '\\' || chemin[0] == '/'))
        return true;
    return chemin.size() >= 2 && chemin[1] == ':';
}

// What the names match, in the order of the names, each file or folder once.
class Collecte
{
public:
    Collecte(QString racine, QString exclu, bool recursif)
        : racine_(std::move(racine)), exclu_(std::move(exclu)), recursif_(recursif)
    {
    }

    // Cuts the name at its last separator: "images\*.png" gives the folder "images" and the
    // pattern "*.png", tried on that folder's direct content. A name that is blank, whose folder
    // does not exist or that matches nothing adds nothing and leaves no message.
    void motif(const std::string& brut, std::string_view racineWindows)
    {
        const std::string nom = cp1252::trim(brut);
        if (nom.empty())
            return;
        const std::size_t coupe = nom.find_last_of("\\/");
        const std::string dossier = coupe == std::string::npos ? std::string() : nom.substr(0, coupe);
        const std::string base = coupe == std::string::npos ? nom : nom.substr(coupe + 1);
        QString dossierLocal;
        if (estAbsolu(nom))
            dossierLocal = chemins::versLocal(dossier.empty() ? std::string("\\") : dossier);
        else
            dossierLocal = chemins::versLocal(std::string(racineWindows) + "\\" + dossier);
        if (dossierLocal.isEmpty() || !QFileInfo(dossierLocal).isDir())
            return;
        if (base.empty()) { // "images\" names the folder itself
            ajouter(QFileInfo(dossierLocal));
            return;
        }
        const QFileInfoList contenu =
            QDir(dossierLocal)
                .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
        for (const QFileInfo& e : contenu) {
            if (fichiers::correspond(cp1252::fromUnicode(e.fileName()), base))
                ajouter(e);
        }
    }

    const std::vector<Element>& elements() const { return elements_; }

private:
    // Adds the entry and, in recursive mode, what lies below a folder. The iterator already yields
    // all levels, and ajouter also walks each subfolder it is given; vus_ turns the second visits
    // into an immediate return.
    void ajouter(const QFileInfo& e)
    {
        // Both tests follow links: a link to a file is kept with its target's content, while a
        // link to a folder is neither case and is dropped.
        const bool dossier = e.isDir() && !e.isSymLink();
        if (!dossier && !e.isFile())
            return; // sockets, devices, dangling links, links to folders
        // The archive may lie under the root and match "*"; without this test an update would pack
        // the archive into itself.
        if (!exclu_.isEmpty() && e.absoluteFilePath() == exclu_)
            return;
        QString nom = QDir(racine_).relativeFilePath(e.absoluteFilePath());
        // With the root /data/site, /data/site/img/a.png is named "img/a.png", while /data/b.txt
        // gives "../b.txt" and becomes "data/b.txt". A name with ".." would be refused by
        // extraction::decouperNom.
        if (nom.startsWith(u"../") || nom == u".." || QDir::isAbsolutePath(nom))
            nom = e.absoluteFilePath().mid(1); // outside the root: the path without its leading "/"
        // The root itself gives "." and stops here, before the walk, so naming it adds neither an
        // entry nor its content. When two paths lead to the same archive name, the first one wins.
        if (nom.isEmpty() || nom == u"." || vus_.contains(nom))
            return;
        vus_.insert(nom);
        elements_.push_back({e.absoluteFilePath(), nom, dossier});
        if (elements_.size() % 256 == 0)
            extraction::ceder();
        if (!dossier || !recursif_)
            return;
        QDirIterator it(e.absoluteFilePath(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ajouter(it.fileInfo());
        }
    }

    QString racine_;
    QString exclu_;
    bool recursif_;
    QSet<QString> vus_;
    std::vector<Element> elements_;
};

// Has the signature libzip wants for a progress callback, so that events keep being handled while
// close compresses and writes.
void ceder(zip_t*, double, void*)
{
    extraction::ceder();
}

// The error belongs to the archive, so this must be called before za is discarded.
std::string erreurZip(zip_t* za)
{
    return cp1252::fromUtf8(libzip::error_strerror(libzip::get_error(za)));
}

// Replaces an entry of an updated archive only when the file changed (DOS
// times keep two seconds).
bool aJour(zip_t* za, zip_int64_t index, const QFileInfo& info)
{
    zip_stat_t st;
    libzip::stat_init(&st);
    if (libzip::stat_index(za, static_cast<zip_uint64_t>(index), 0, &st) != 0)
        return false;
    const bool memeTaille = (st.valid & ZIP_STAT_SIZE) && st.size == static_cast<zip_uint64_t>(info.size());
    // A file saved at second 11 may be stored as 10: 11 <= 10 + 1 still counts as unchanged, while
    // 12 causes a replacement.
    const bool pasPlusRecent =
        (st.valid & ZIP_STAT_MTIME) && info.lastModified().toSecsSinceEpoch() <= st.mtime + 1;
    return memeTaille && pasPlusRecent;
}

// The Unix mode goes in the upper 16 bits and the DOS folder flag 0x10 in the lower ones: a folder
// with 0755 gives 0x41ED0010, a file with 0644 gives 0x81A40000.
zip_uint32_t attributsUnix(const QString& local, bool dossier)
{
    struct stat st {
    };
    const QByteArray chemin = QFile::encodeName(local);
    mode_t mode = dossier ? (S_IFDIR | 0755) : (S_IFREG | 0644);
    // Only the permission bits come from the disk; the type follows `dossier`, so it agrees with
    // the entry's name. If stat fails, the defaults above remain.
    if (::stat(chemin.constData(), &st) == 0)
        mode = (st.st_mode & 07777) | (dossier ? S_IFDIR : S_IFREG);
    return (static_cast<zip_uint32_t>(mode) << 16) | (dossier ? 0x10u : 0u);
}

// Adds one file or folder; false when the file cannot be read. A stored
// file is written as it is, not deflated.
bool ajouterElement(zip_t* za, const Element& el, bool miseAJour, bool stocke, bool& ajoute)
{
    ajoute = false;
    // In a zip the trailing "/" is what marks a folder, and the lookup below needs the same
    // spelling to find one already there.
    const QByteArray nom = el.dossier ? (el.nom + u'/').toUtf8() : el.nom.toUtf8();
    const zip_int64_t existant = miseAJour ? libzip::name_locate(za, nom.constData(), 0) : -1;
    const QFileInfo info(el.local);
    zip_int64_t index = existant;
    if (el.dossier) {
        if (existant < 0)
            index = libzip::dir_add(za, nom.constData(), ZIP_FL_ENC_UTF_8);
    } else {
        // Success with `ajoute` still false: the old entry stays and the caller logs nothing.
        if (existant >= 0 && aJour(za, existant, info))
            return true;
        // libzip reads the content only at close, where one unreadable file would make the whole
        // archive fail; testing now costs just this entry.
        if (!info.isReadable())
            return false;
        zip_source_t* src = libzip::source_file(za, chemins::octetslocaux(el.local).c_str(), 0, -1);
        if (!src)
            return false;
        // Once file_replace or file_add succeeds, the archive owns the source; after a failure it
        // is still ours and must be freed here.
        if (existant >= 0) {
            if (libzip::file_replace(za, static_cast<zip_uint64_t>(existant), src, 0) != 0) {
                libzip::source_free(src);
                return false;
            }
        } else {
            index = libzip::file_add(za, nom.constData(), src, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                libzip::source_free(src);
                return false;
            }
        }
    }
    if (index < 0)
        return el.dossier && existant >= 0;
    // The usual level of zip tools; libzip alone would take the slowest one.
    if (!el.dossier)
        libzip::set_file_compression(za, static_cast<zip_uint64_t>(index),
                                     stocke ? ZIP_CM_STORE : ZIP_CM_DEFLATE, stocke ? 0 : 6);
    libzip::file_set_mtime(za, static_cast<zip_uint64_t>(index),
                           static_cast<time_t>(info.lastModified().toSecsSinceEpoch()), 0);
    libzip::file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         attributsUnix(el.local, el.dossier));
    // A folder already in the archive has its date and attributes refreshed but is not reported; a
    // replaced file is.
    ajoute = existant < 0 || !el.dossier;
    return true;
}

// Moves the root file named `nom` to the front; false when no file of the
// list bears that name.
bool mettreEnTete(std::vector<Element>& elements, std::string_view nom)
{
    const QString voulu = cp1252::toUnicode(nom);
    // Compares the whole archive name, so "note.txt" does not find "docs/note.txt".
    auto it = std::find_if(elements.begin(), elements.end(), [&](const Element& el) {
        return !el.dossier && el.nom.compare(voulu, Qt::CaseInsensitive) == 0;
    });
    if (it == elements.end())
        return false;
    // Rotating keeps the order of the others: a, b, c with c wanted becomes c, a, b, where a swap
    // would give c, b, a.
    std::rotate(elements.begin(), it, it + 1);
    return true;
}

} // namespace

// Checks the root and the archive's folder, gathers the elements, then registers them with libzip;
// the archive is written only by the final close. Returns 0 on success. ZipLectureImpossible still
// means that an archive was written, without the elements that were left out.
std::int32_t creerzip(std::string_view fichierZip, const std::vector<std::string>& noms, bool recursif,
                      bool miseAJour, std::string_view racine, std::string_view stockeEnTete)
{
    messageszip.clear();
    const std::string racineDonnee = cp1252::trim(racine);
    const std::string racineW = racineDonnee.empty() ? std::string(1, '.') : racineDonnee;
    const QString racineLocale = chemins::versLocal(racineW);
    if (racineLocale.isEmpty() || !QFileInfo(racineLocale).isDir()) {
        message("Dossier introuvable : ", racineW);
        return CGZipFiles::ZipDossierIntrouvable;
    }
    const std::string nomZip = cp1252::trim(fichierZip);
    if (nomZip.empty()) {
        message("Aucun nom d'archive.");
        return CGZipFiles::ZipEcritureImpossible;
    }
    // A relative archive name is taken from the root, not from the current folder: "out\a.zip"
    // with the root "c:\data" gives "c:\data\out\a.zip".
    const QString zipLocal = chemins::versLocal(estAbsolu(nomZip) ? nomZip : racineW + "\\" + nomZip);
    if (zipLocal.isEmpty() || !QFileInfo(QFileInfo(zipLocal).path()).isDir()) {
        message("Dossier de l'archive introuvable : ", nomZip);
        return CGZipFiles::ZipEcritureImpossible;
    }

    Collecte collecte(QFileInfo(racineLocale).absoluteFilePath(), QFileInfo(zipLocal).absoluteFilePath(),
                      recursif);
    for (const std::string& n : noms)
        collecte.motif(n, racineW);
    // Leaving before the archive is opened keeps an existing one intact, even when it was to be
    // replaced.
    if (collecte.elements().empty()) {
        message("Rien à archiver : aucun fichier ne correspond.");
        return CGZipFiles::ZipRienATraiter;
    }
    std::vector<Element> elements = collecte.elements();
    const std::string enTete = cp1252::trim(stockeEnTete);
    // A name that is not found is no error: the order stays as it was and all files are deflated.
    const bool stockePremier = !enTete.empty() && mettreEnTete(elements, enTete);

    const bool existe = QFileInfo(zipLocal).isFile();
    int code = 0;
    const int mode = (miseAJour && existe) ? 0 : (ZIP_CREATE | ZIP_TRUNCATE);
    zip_t* za = libzip::open(chemins::octetslocaux(zipLocal).c_str(), mode, &code);
    if (!za) {
        // A failed open gives no archive to ask for its error, so the text is built from the code
        // alone.
        zip_error_t e;
        libzip::error_init_with_code(&e, code);
        message("Impossible d'ouvrir l'archive : ",
                nomZip + " (" + cp1252::fromUtf8(libzip::error_strerror(&e)) + ")");
        libzip::error_fini(&e);
        return miseAJour && existe ? CGZipFiles::ZipArchiveIllisible : CGZipFiles::ZipEcritureImpossible;
    }
    libzip::register_progress_callback_with_state(za, 0.01, ceder, nullptr, nullptr);

    std::int32_t resultat = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& el = elements[i];
        bool ajoute = false;
        const std::string nom = cp1252::fromUnicode(el.nom);
        if (!ajouterElement(za, el, miseAJour, stockePremier && i == 0, ajoute)) {
            message("Lecture impossible, laissé de côté : ", nom);
            resultat = CGZipFiles::ZipLectureImpossible;
        } else if (ajoute) {
            message("  ajout : ", nom + (el.dossier ? "\\" : ""));
        }
    }
    // In an update the entries already there count too, so this is reached only if the archive
    // would end up empty.
    if (libzip::get_num_entries(za, 0) <= 0) {
        // libzip deletes the file rather than write an archive without entries.
        libzip::discard(za);
        message("Rien à archiver : aucun fichier n'a pu être lu.");
        return CGZipFiles::ZipRienATraiter;
    }
    // A successful close frees za. After a failure it still exists, so its error is read first and
    // then it is discarded, in that order.
    if (libzip::close(za) != 0) {
        message("Écriture de l'archive impossible : ", erreurZip(za));
        libzip::discard(za);
        return CGZipFiles::ZipEcritureImpossible;
    }
    return resultat;
}

} // namespace CodeModule
