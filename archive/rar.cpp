/*
 * Reads RAR archives through libarchive, either to list the entries or to unpack them below a
 * folder. Both calls open a Lecture, then ask for one header after another until ARCHIVE_EOF. An
 * entry's data must be read or skipped before the next header is asked for. Listing turns names
 * into Windows-1252, while extraction cuts the Unicode name into path pieces and hands them to a
 * DossierCible. An entry that fails makes the final answer false but lets the next ones through,
 * whereas an unreadable header stops the loop at once.
 */
#include "archive/rar.h"

#include "archive/extraction.h"
#include "archive/libarchive_charge.h"
#include "platform/fs/cheminlocal.h"
#include "platform/fs/dossiercible.h"
#include "platform/text/cp1252.h"

#include <QFileInfo>

namespace archiverar
{

namespace
{

// An archive opened for reading, released on every path.
class Lecture
{
public:
    explicit Lecture(std::string_view chemin)
    {
        // On each failure here a_ stays or becomes null, so callers have a single test to make, on
        // get().
        const QString local = chemins::versLocal(chemin);
        if (local.isEmpty() || !QFileInfo(local).isFile())
            return;
        // No reader when libarchive cannot be loaded: the archive does not open.
        a_ = libarchive::read_new();
        if (!a_)
            return;
        // The two RAR formats are the ones enabled, so a file of another format is not read as an
        // archive.
        libarchive::read_support_format_rar(a_);
        libarchive::read_support_format_rar5(a_);
        if (libarchive::read_open_filename(a_, chemins::octetslocaux(local).c_str(), 64 * 1024) !=
            ARCHIVE_OK) {
            // Freed here because the destructor skips a null a_; setting it to null also prevents
            // a second release.
            libarchive::read_free(a_);
            a_ = nullptr;
        }
    }
    ~Lecture()
    {
        if (a_)
            libarchive::read_free(a_);
    }
    Lecture(const Lecture&) = delete;
    Lecture& operator=(const Lecture&) = delete;

    archive* get() const { return a_; }

private:
    archive* a_ = nullptr;
};

// Tries the UTF-8 name, then the wide one, then the raw bytes in the local encoding, since a form
// that cannot be converted comes back null. The result is empty when the entry has none of the
// three.
QString nomEntree(archive_entry* e)
{
    if (const char* u = libarchive::entry_pathname_utf8(e))
        return QString::fromUtf8(u);
    if (const wchar_t* w = libarchive::entry_pathname_w(e))
        return QString::fromWCharArray(w);
    if (const char* p = libarchive::entry_pathname(e))
        return QString::fromLocal8Bit(p);
    return {};
}

std::string nomWindows(const QString& nom)
{
    std::string s = cp1252::fromUnicode(nom);
    for (char& c : s) {
        if (c == '/')
            c = '\\';
    }
    // Folder names may end with a separator: "docs/" becomes "docs\" and then "docs". A name made
    // of separators alone ends up empty.
    while (!s.empty() && s.back() == '\\')
        s.pop_back();
    return s;
}

// Writes the data of the current entry to `pieces` below the target; false
// when the data cannot be read whole or the file cannot be written (a link
// on its way, a folder in its place).
bool ecrireDonnees(archive* a, archive_entry* e, fichiers::DossierCible& dest, const QStringList& pieces)
{
    fichiers::FichierCible sortie;
    if (sortie.ouvrir(dest, pieces) != fichiers::Acces::Ok)
        return false;
    // Counts the bytes written so far, to be compared with the offset of each block. With 100
    // bytes written and a block at 70,000, the loop below writes 65,536 zeros, then 4,364.
    la_int64_t ecrit = 0;
    static const std::vector<char> zeros(64 * 1024, 0);
    for (;;) {
        const void* bloc = nullptr;
        size_t taille = 0;
        la_int64_t position = 0;
        const int r = libarchive::read_data_block(a, &bloc, &taille, &position);
        if (r == ARCHIVE_EOF)
            break;
        // Warnings are let through. A block that starts before the bytes already written is
        // refused, because the output is written forward without going back.
        if (r < ARCHIVE_WARN || position < ecrit)
            return false;
        while (ecrit < position) { // a hole in the data reads as zeros
            const auto n = std::min<la_int64_t>(position - ecrit, static_cast<la_int64_t>(zeros.size()));
            if (!sortie.ecrire(zeros.data(), n))
                return false;
            ecrit += n;
        }
        if (!sortie.ecrire(static_cast<const char*>(bloc), static_cast<qint64>(taille)))
            return false;
        ecrit += static_cast<la_int64_t>(taille);
    }
    QDateTime date;
    if (libarchive::entry_mtime_is_set(e))
        date = QDateTime::fromSecsSinceEpoch(libarchive::entry_mtime(e));
    return sortie.terminer(date);
}

} // namespace

bool lister(std::string_view archiveChemin, std::vector<EntreeRar>& entrees)
{
    // Cleared before the archive is opened, so a failed opening leaves an empty list and not the
    // previous one.
    entrees.clear();
    Lecture lecture(archiveChemin);
    archive* a = lecture.get();
    if (!a)
        return false;
    for (;;) {
        archive_entry* e = nullptr;
        const int r = libarchive::read_next_header(a, &e);
        if (r == ARCHIVE_EOF)
            return true;
        if (r < ARCHIVE_WARN)
            return false;
        EntreeRar entree;
        entree.nom = nomWindows(nomEntree(e));
        entree.taille = libarchive::entry_size_is_set(e) ? libarchive::entry_size(e) : 0;
        entree.dossier = libarchive::entry_filetype(e) == AE_IFDIR;
        entree.chiffree = libarchive::entry_is_encrypted(e) != 0;
        entrees.push_back(std::move(entree));
        if (libarchive::read_data_skip(a) < ARCHIVE_WARN)
            return false;
    }
}

bool extraire(std::string_view archiveChemin, std::string_view dossier)
{
    Lecture lecture(archiveChemin);
    archive* a = lecture.get();
    if (!a)
        return false;
    fichiers::DossierCible dest;
    // Comes after the archive is open, so a missing or unreadable archive leaves the target alone.
    if (!dest.ouvrirWindows(dossier))
        return false;
    bool toutBon = true;
    for (;;) {
        extraction::ceder();
        archive_entry* e = nullptr;
        const int r = libarchive::read_next_header(a, &e);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN)
            return false; // a header that cannot be read ends the archive

        QStringList pieces;
        // Works on the Unicode name, not on the Windows-1252 one of the listing. An encrypted
        // entry is turned down here, before a file is opened for it in the target.
        bool ok = extraction::decouperNom(nomEntree(e), pieces) && !libarchive::entry_is_encrypted(e);
        const auto type = libarchive::entry_filetype(e);
        if (ok && type == AE_IFDIR) {
            fichiers::Repertoire fait;
            ok = dest.dossier(pieces, true, fait) == fichiers::Acces::Ok;
        } else if (ok && type == AE_IFREG) {
            ok = ecrireDonnees(a, e, dest, pieces);
        } else {
            ok = false; // links and special files are not made
        }
        if (!ok) {
            toutBon = false;
            // Passes over what the failed entry has left unread, whether it was refused outright
            // or broke off in the middle of its data, so that the loop can go on to the next
            // header.
            if (libarchive::read_data_skip(a) < ARCHIVE_WARN)
                return false;
        }
    }
    return toutBon;
}

} // namespace archiverar

namespace Module1
{

std::int16_t extrairerar(std::string_view archive, std::string_view dossier, std::string_view /*motdepasse*/)
{
    return archiverar::extraire(archive, dossier) ? -1 : 0;
}

} // namespace Module1
