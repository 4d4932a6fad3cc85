/*
 * Forwards the libsane calls to SANE's own functions through a table of pointers. Each call gets
 * the table from fonctions(), whose first run loads the library and fills it; later runs hand back
 * the same answer. The calls that need no device check that answer for null, while those that take
 * one rely on an earlier open that succeeded.
 */
#include "platform/scan/sane_charge.h"

#include "platform/shell/bibliotheque.h"

namespace libsane
{

namespace
{

// SANE's functions, found in the library once it is loaded.
struct Fonctions {
    // decltype does not evaluate its operand, so naming sane_init here takes its type from the
    // header and leaves the linker nothing to resolve.
    decltype(&::sane_init) init = nullptr;
    decltype(&::sane_exit) exit = nullptr;
    decltype(&::sane_get_devices) get_devices = nullptr;
    decltype(&::sane_open) open = nullptr;
    decltype(&::sane_close) close = nullptr;
    decltype(&::sane_cancel) cancel = nullptr;
    decltype(&::sane_start) start = nullptr;
    decltype(&::sane_get_parameters) get_parameters = nullptr;
    decltype(&::sane_set_io_mode) set_io_mode = nullptr;
    decltype(&::sane_read) read = nullptr;
};

// Loads SANE's front-end library (ABI 1 since SANE 1.0) on the first call;
// null when it or one of its functions is missing. The library stays loaded.
const Fonctions* fonctions()
{
    // The initialiser of a static runs once, even when several threads arrive together. A failure
    // is kept like a success: after a null, SANE is not looked for again in this run.
    static const Fonctions* const chargees =
        bibliotheque::charger<Fonctions>("libsane.so.1", [](void* b, Fonctions& f) {
            using bibliotheque::trouver;
            // The chain stops at the first name not found; charger then answers null, so a partly
            // filled table is never handed out.
            return trouver(b, "sane_init", f.init) && trouver(b, "sane_exit", f.exit) &&
                   trouver(b, "sane_get_devices", f.get_devices) && trouver(b, "sane_open", f.open) &&
                   trouver(b, "sane_close", f.close) && trouver(b, "sane_cancel", f.cancel) &&
                   trouver(b, "sane_start", f.start) && trouver(b, "sane_get_parameters", f.get_parameters) &&
                   trouver(b, "sane_set_io_mode", f.set_io_mode) && trouver(b, "sane_read", f.read);
        });
    return chargees;
}

} // namespace

bool disponible()
{
    return fonctions() != nullptr;
}

SANE_Status init(SANE_Int* version, SANE_Auth_Callback identification)
{
    const Fonctions* f = fonctions();
    return f ? f->init(version, identification) : SANE_STATUS_UNSUPPORTED;
}

void exit()
{
    if (const Fonctions* f = fonctions())
        f->exit();
}

SANE_Status get_devices(const SANE_Device*** liste, SANE_Bool localseulement)
{
    // Without SANE `liste` is left unwritten: read the status before the list.
    const Fonctions* f = fonctions();
    return f ? f->get_devices(liste, localseulement) : SANE_STATUS_UNSUPPORTED;
}

SANE_Status open(SANE_String_Const nom, SANE_Handle* appareil)
{
    const Fonctions* f = fonctions();
    return f ? f->open(nom, appareil) : SANE_STATUS_UNSUPPORTED;
}

// The calls below get a device only a loaded SANE could have opened.

void close(SANE_Handle appareil)
{
    // No null check: once open has succeeded, the static pointer stays non-null.
    fonctions()->close(appareil);
}

void cancel(SANE_Handle appareil)
{
    fonctions()->cancel(appareil);
}

SANE_Status start(SANE_Handle appareil)
{
    return fonctions()->start(appareil);
}

SANE_Status get_parameters(SANE_Handle appareil, SANE_Parameters* p)
{
    return fonctions()->get_parameters(appareil, p);
}

SANE_Status set_io_mode(SANE_Handle appareil, SANE_Bool nonbloquant)
{
    return fonctions()->set_io_mode(appareil, nonbloquant);
}

SANE_Status read(SANE_Handle appareil, SANE_Byte* donnees, SANE_Int taillemax, SANE_Int* lu)
{
    return fonctions()->read(appareil, donnees, taillemax, lu);
}

} // namespace libsane
