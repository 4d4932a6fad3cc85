/*
 * Forwards calls to libzip through a table of function pointers filled at the first call that
 * needs it and then kept for the whole program. Work begins with open, which reports a missing
 * library as an ordinary failure, and ends with close or discard. The three zip_error_t calls also
 * cope without the library, so a caller can describe that failure in the usual way. The other
 * calls rely on the table being there and need an archive, or something obtained through one.
 */
#include "archive/libzip_charge.h"

#include "platform/shell/bibliotheque.h"

namespace libzip
{

namespace
{

// libzip's functions, found in the library once it is loaded.
struct Fonctions {
    // Types come from libzip's header through decltype, which creates no link to the library. Each
    // pointer needs its line in fonctions(), since a forgotten one would stay null and crash at
    // its first use.
    decltype(&::zip_open) open = nullptr;
    decltype(&::zip_close) close = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_get_num_entries) get_num_entries = nullptr;
    decltype(&::zip_register_progress_callback_with_state) register_progress_callback_with_state = nullptr;
    decltype(&::zip_get_error) get_error = nullptr;
    decltype(&::zip_error_init_with_code) error_init_with_code = nullptr;
    decltype(&::zip_error_strerror) error_strerror = nullptr;
    decltype(&::zip_error_fini) error_fini = nullptr;
    decltype(&::zip_stat_init) stat_init = nullptr;
    decltype(&::zip_stat_index) stat_index = nullptr;
    decltype(&::zip_name_locate) name_locate = nullptr;
    decltype(&::zip_source_file) source_file = nullptr;
    decltype(&::zip_source_buffer) source_buffer = nullptr;
    decltype(&::zip_source_free) source_free = nullptr;
    decltype(&::zip_dir_add) dir_add = nullptr;
    decltype(&::zip_file_add) file_add = nullptr;
    decltype(&::zip_file_replace) file_replace = nullptr;
    decltype(&::zip_set_file_compression) set_file_compression = nullptr;
    decltype(&::zip_file_set_mtime) file_set_mtime = nullptr;
    decltype(&::zip_file_set_external_attributes) file_set_external_attributes = nullptr;
};

// Loads libzip (ABI 4 since its 1.0) on the first call; null when it or one
// of its functions is missing. The library stays loaded.
const Fonctions* fonctions()
{
    // Runs once, under the language's lock for local statics. The result is final: after a failed
    // load, later calls get null at once without trying again.
    static const Fonctions* const chargees =
        bibliotheque::charger<Fonctions>("libzip.so.4", [](void* b, Fonctions& f) {
            using bibliotheque::trouver;
            // One missing function makes the whole load fail, so code that has a table may call
            // any pointer in it.
            return trouver(b, "zip_open", f.open) && trouver(b, "zip_close", f.close) &&
                   trouver(b, "zip_discard", f.discard) &&
                   trouver(b, "zip_get_num_entries", f.get_num_entries) &&
                   trouver(b, "zip_register_progress_callback_with_state",
                           f.register_progress_callback_with_state) &&
                   trouver(b, "zip_get_error", f.get_error) &&
                   trouver(b, "zip_error_init_with_code", f.error_init_with_code) &&
                   trouver(b, "zip_error_strerror", f.error_strerror) &&
                   trouver(b, "zip_error_fini", f.error_fini) && trouver(b, "zip_stat_init", f.stat_init) &&
                   trouver(b, "zip_stat_index", f.stat_index) &&
                   trouver(b, "zip_name_locate", f.name_locate) &&
                   trouver(b, "zip_source_file", f.source_file) &&
                   trouver(b, "zip_source_buffer", f.source_buffer) &&
                   trouver(b, "zip_source_free", f.source_free) && trouver(b, "zip_dir_add", f.dir_add) &&
                   trouver(b, "zip_file_add", f.file_add) && trouver(b, "zip_file_replace", f.file_replace) &&
                   trouver(b, "zip_set_file_compression", f.set_file_compression) &&
                   trouver(b, "zip_file_set_mtime", f.file_set_mtime) &&
                   trouver(b, "zip_file_set_external_attributes", f.file_set_external_attributes);
        });
    return chargees;
}

} // namespace

// Asking is not free: the first call loads the library.
bool disponible()
{
    return fonctions() != nullptr;
}

zip_t* open(const char* chemin, int drapeaux, int* erreur)
{
    if (const Fonctions* f = fonctions())
        return f->open(chemin, drapeaux, erreur);
    // Gives the caller a code as libzip itself would. creerzip passes it to error_init_with_code,
    // and error_strerror then answers "libzip introuvable" whatever the code.
    if (erreur)
        *erreur = ZIP_ER_INTERNAL;
    return nullptr;
}

// The error calls also serve a failed open, so they work without libzip.

void error_init_with_code(zip_error_t* erreur, int code)
{
    if (const Fonctions* f = fonctions()) {
        f->error_init_with_code(erreur, code);
        return;
    }
    // Fills the structure by hand so that no field is left undefined. With `str` null there is no
    // text to release, which is why error_fini may do nothing without libzip.
    erreur->zip_err = code;
    erreur->sys_err = 0;
    erreur->str = nullptr;
}

// The text is either a constant or held by `erreur`; the caller must not free it and must copy it
// before error_fini.
const char* error_strerror(zip_error_t* erreur)
{
    const Fonctions* f = fonctions();
    return f ? f->error_strerror(erreur) : "libzip introuvable";
}

void error_fini(zip_error_t* erreur)
{
    if (const Fonctions* f = fonctions())
        f->error_fini(erreur);
}

// The calls below get an archive, a source or a stat that follows one, which
// only a loaded libzip could have given.

int close(zip_t* za)
{
    return fonctions()->close(za);
}

// Frees za and drops the pending changes; the file on disk stays as it was.
void discard(zip_t* za)
{
    fonctions()->discard(za);
}

zip_int64_t get_num_entries(zip_t* za, zip_flags_t drapeaux)
{
    return fonctions()->get_num_entries(za, drapeaux);
}

// `liberer`, when given, is called on `etat` once libzip no longer needs it; creerzip passes null
// for both because its callback keeps no state.
int register_progress_callback_with_state(zip_t* za, double precision, zip_progress_callback rappel,
                                          void (*liberer)(void*), void* etat)
{
    return fonctions()->register_progress_callback_with_state(za, precision, rappel, liberer, etat);
}

// The result points into za: it must not be freed and dies with the archive.
zip_error_t* get_error(zip_t* za)
{
    return fonctions()->get_error(za);
}

void stat_init(zip_stat_t* st)
{
    fonctions()->stat_init(st);
}

int stat_index(zip_t* za, zip_uint64_t index, zip_flags_t drapeaux, zip_stat_t* st)
{
    return fonctions()->stat_index(za, index, drapeaux, st);
}

// Gives a negative value when the name is absent, so the result must be tested before it is cast
// to the unsigned index that the other calls take.
zip_int64_t name_locate(zip_t* za, const char* nom, zip_flags_t drapeaux)
{
    return fonctions()->name_locate(za, nom, drapeaux);
}

// `longueur` -1 means up to the end of the file. The content is read at close, so the file must
// still be there at that time.
zip_source_t* source_file(zip_t* za, const char* chemin, zip_uint64_t debut, zip_int64_t longueur)
{
    return fonctions()->source_file(za, chemin, debut, longueur);
}

// With `liberer` at 0 the bytes stay the caller's and must live until the archive is closed;
// otherwise libzip releases them with free, so they must come from malloc.
zip_source_t* source_buffer(zip_t* za, const void* donnees, zip_uint64_t taille, int liberer)
{
    return fonctions()->source_buffer(za, donnees, taille, liberer);
}

// Only for a source that no archive has accepted: after a successful file_add or file_replace,
// freeing it here would release it twice.
void source_free(zip_source_t* source)
{
    if (source)
        fonctions()->source_free(source);
}

zip_int64_t dir_add(zip_t* za, const char* nom, zip_flags_t drapeaux)
{
    return fonctions()->dir_add(za, nom, drapeaux);
}

// Returns the new entry's index, which the calls for compression, date and attributes need, or a
// negative value, in which case the source remains the caller's.
zip_int64_t file_add(zip_t* za, const char* nom, zip_source_t* source, zip_flags_t drapeaux)
{
    return fonctions()->file_add(za, nom, source, drapeaux);
}

int file_replace(zip_t* za, zip_uint64_t index, zip_source_t* source, zip_flags_t drapeaux)
{
    return fonctions()->file_replace(za, index, source, drapeaux);
}

// Only records the choice; the compression itself takes place at close.
int set_file_compression(zip_t* za, zip_uint64_t index, zip_int32_t methode, zip_uint32_t niveau)
{
    return fonctions()->set_file_compression(za, index, methode, niveau);
}

int file_set_mtime(zip_t* za, zip_uint64_t index, time_t date, zip_flags_t drapeaux)
{
    return fonctions()->file_set_mtime(za, index, date, drapeaux);
}

// `systeme` tells readers how to interpret `attributs`: the mode in the upper 16 bits built by
// attributsUnix has a meaning only with ZIP_OPSYS_UNIX.
int file_set_external_attributes(zip_t* za, zip_uint64_t index, zip_flags_t drapeaux, zip_uint8_t systeme,
                                 zip_uint32_t attributs)
{
    return fonctions()->file_set_external_attributes(za, index, drapeaux, systeme, attributs);
}

} // namespace libzip
