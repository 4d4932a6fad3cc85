/*
 * Forwards calls to libarchive through a table of function pointers filled the first time one of
 * them is needed. The table is shared by the whole program and does not change once filled. A
 * caller starts with read_new, the one reader call that copes with a missing library, and passes
 * the reader it got to the others. Those use the table without testing it, so a null reader must
 * stop the caller first.
 */
#include "archive/libarchive_charge.h"

#include "platform/shell/bibliotheque.h"

namespace libarchive
{

namespace
{

// libarchive's functions, found in the library once it is loaded.
struct Fonctions {
    // decltype takes each signature from libarchive's header without using the function itself, so
    // the program needs no link to the library. A function added here must also be looked up in
    // fonctions(), or its pointer stays null.
    decltype(&::archive_read_new) read_new = nullptr;
    decltype(&::archive_read_free) read_free = nullptr;
    decltype(&::archive_read_support_format_rar) read_support_format_rar = nullptr;
    decltype(&::archive_read_support_format_rar5) read_support_format_rar5 = nullptr;
    decltype(&::archive_read_open_filename) read_open_filename = nullptr;
    decltype(&::archive_read_next_header) read_next_header = nullptr;
    decltype(&::archive_read_data_block) read_data_block = nullptr;
    decltype(&::archive_read_data_skip) read_data_skip = nullptr;
    decltype(&::archive_entry_pathname) entry_pathname = nullptr;
    decltype(&::archive_entry_pathname_utf8) entry_pathname_utf8 = nullptr;
    decltype(&::archive_entry_pathname_w) entry_pathname_w = nullptr;
    decltype(&::archive_entry_filetype) entry_filetype = nullptr;
    decltype(&::archive_entry_is_encrypted) entry_is_encrypted = nullptr;
    decltype(&::archive_entry_size) entry_size = nullptr;
    decltype(&::archive_entry_size_is_set) entry_size_is_set = nullptr;
    decltype(&::archive_entry_mtime) entry_mtime = nullptr;
    decltype(&::archive_entry_mtime_is_set) entry_mtime_is_set = nullptr;
};

// Loads libarchive (ABI 13 since its 3.0) on the first call; null when it or
// one of its functions is missing. The library stays loaded.
const Fonctions* fonctions()
{
    // The static is initialised once, even with several threads calling. A failure is remembered
    // as well: a library installed later is not seen until the program restarts.
    static const Fonctions* const chargees =
        bibliotheque::charger<Fonctions>("libarchive.so.13", [](void* b, Fonctions& f) {
            using bibliotheque::trouver;
            // The chain stops at the first name not found, and the whole table is then refused, so
            // no wrapper can meet a half-filled one.
            return trouver(b, "archive_read_new", f.read_new) &&
                   trouver(b, "archive_read_free", f.read_free) &&
                   trouver(b, "archive_read_support_format_rar", f.read_support_format_rar) &&
                   trouver(b, "archive_read_support_format_rar5", f.read_support_format_rar5) &&
                   trouver(b, "archive_read_open_filename", f.read_open_filename) &&
                   trouver(b, "archive_read_next_header", f.read_next_header) &&
                   trouver(b, "archive_read_data_block", f.read_data_block) &&
                   trouver(b, "archive_read_data_skip", f.read_data_skip) &&
                   trouver(b, "archive_entry_pathname", f.entry_pathname) &&
                   trouver(b, "archive_entry_pathname_utf8", f.entry_pathname_utf8) &&
                   trouver(b, "archive_entry_pathname_w", f.entry_pathname_w) &&
                   trouver(b, "archive_entry_filetype", f.entry_filetype) &&
                   trouver(b, "archive_entry_is_encrypted", f.entry_is_encrypted) &&
                   trouver(b, "archive_entry_size", f.entry_size) &&
                   trouver(b, "archive_entry_size_is_set", f.entry_size_is_set) &&
                   trouver(b, "archive_entry_mtime", f.entry_mtime) &&
                   trouver(b, "archive_entry_mtime_is_set", f.entry_mtime_is_set);
        });
    return chargees;
}

} // namespace

bool disponible()
{
    return fonctions() != nullptr;
}

// Null means either that the library could not be loaded or that libarchive could not create the
// reader; callers handle both alike.
archive* read_new()
{
    const Fonctions* f = fonctions();
    return f ? f->read_new() : nullptr;
}

int read_free(archive* a)
{
    // Accepting null lets cleanup code run after a failed read_new. The table is not touched then,
    // so this does not trigger a load.
    return a ? fonctions()->read_free(a) : ARCHIVE_OK;
}

// The calls below get a reader, or an entry it read, which only a loaded
// libarchive could have given.

int read_support_format_rar(archive* a)
{
    return fonctions()->read_support_format_rar(a);
}

int read_support_format_rar5(archive* a)
{
    return fonctions()->read_support_format_rar5(a);
}

int read_open_filename(archive* a, const char* chemin, size_t bloc)
{
    return fonctions()->read_open_filename(a, chemin, bloc);
}

// The entry belongs to the reader, which reuses it: whatever is needed from it must be copied
// before the next header is read.
int read_next_header(archive* a, archive_entry** entree)
{
    return fonctions()->read_next_header(a, entree);
}

// The block stays in libarchive's memory and is valid only until the next read. `position` is its
// offset in the entry, which can jump forward over a gap.
int read_data_block(archive* a, const void** bloc, size_t* taille, la_int64_t* position)
{
    return fonctions()->read_data_block(a, bloc, taille, position);
}

int read_data_skip(archive* a)
{
    return fonctions()->read_data_skip(a);
}

const char* entry_pathname(archive_entry* e)
{
    return fonctions()->entry_pathname(e);
}

// Like the other two name calls, can give null when the stored name does not convert to the wanted
// encoding.
const char* entry_pathname_utf8(archive_entry* e)
{
    return fonctions()->entry_pathname_utf8(e);
}

const wchar_t* entry_pathname_w(archive_entry* e)
{
    return fonctions()->entry_pathname_w(e);
}

__LA_MODE_T entry_filetype(archive_entry* e)
{
    return fonctions()->entry_filetype(e);
}

int entry_is_encrypted(archive_entry* e)
{
    return fonctions()->entry_is_encrypted(e);
}

// Gives 0 when the archive states no size, so entry_size_is_set is needed to tell that from an
// empty file.
la_int64_t entry_size(archive_entry* e)
{
    return fonctions()->entry_size(e);
}

int entry_size_is_set(archive_entry* e)
{
    return fonctions()->entry_size_is_set(e);
}

// The same holds here: without a date the result is 0, which entry_mtime_is_set tells apart from a
// real one.
time_t entry_mtime(archive_entry* e)
{
    return fonctions()->entry_mtime(e);
}

int entry_mtime_is_set(archive_entry* e)
{
    return fonctions()->entry_mtime_is_set(e);
}

} // namespace libarchive
