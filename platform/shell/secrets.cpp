#include "platform/shell/secrets.h"

#include "platform/shell/bibliotheque.h"
#include "platform/text/cp1252.h"

#include <cstdlib>

// The GLib headers name a structure member "signals", which Qt defines.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace secrets
{

namespace
{

const SecretSchema* schema()
{
    static const SecretSchema s = {"org.tarvo.MotDePasse",
                                   SECRET_SCHEMA_NONE,
                                   {{"genre", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"nom", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"hote", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    return &s;
}

// libsecret, loaded by the first call that needs the keyring (its library,
// GIO's and GObject's stay out of a program that never does); null when
// missing. The GLib and GObject functions come through it, from the
// libraries it brings.
struct Fonctions {
    decltype(&::secret_service_get_sync) service_get_sync = nullptr;
    decltype(&::secret_password_store_sync) password_store_sync = nullptr;
    decltype(&::secret_password_lookup_sync) password_lookup_sync = nullptr;
    decltype(&::secret_password_clear_sync) password_clear_sync = nullptr;
    decltype(&::secret_password_free) password_free = nullptr;
    decltype(&::g_error_free) error_free = nullptr;
    decltype(&::g_object_unref) object_unref = nullptr;
};

const Fonctions* libsecret()
{
    static const Fonctions* const chargees =
        bibliotheque::charger<Fonctions>("libsecret-1.so.0", [](void* b, Fonctions& f) {
            using bibliotheque::trouver;
            return trouver(b, "secret_service_get_sync", f.service_get_sync) &&
                   trouver(b, "secret_password_store_sync", f.password_store_sync) &&
                   trouver(b, "secret_password_lookup_sync", f.password_lookup_sync) &&
                   trouver(b, "secret_password_clear_sync", f.password_clear_sync) &&
                   trouver(b, "secret_password_free", f.password_free) &&
                   trouver(b, "g_error_free", f.error_free) && trouver(b, "g_object_unref", f.object_unref);
        });
    return chargees;
}

bool busdesession()
{
    const char* adresse = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return adresse && *adresse;
}

// The attribute texts in UTF-8, kept alive for the call: the service takes
// attributes and labels as D-Bus strings, and refuses any other bytes (a
// profile named "Club été" in Windows-1252 would never be kept).
struct Cles {
    std::string genre, nom, hote;
    Cles(std::string_view g, std::string_view n, std::string_view h)
        : genre(cp1252::toUtf8(g)), nom(cp1252::toUtf8(n)), hote(cp1252::toUtf8(h))
    {
    }
};

} // namespace

bool disponible()
{
    const Fonctions* f = busdesession() ? libsecret() : nullptr;
    if (!f)
        return false;
    GError* erreur = nullptr;
    SecretService* service = f->service_get_sync(SECRET_SERVICE_NONE, nullptr, &erreur);
    if (erreur)
        f->error_free(erreur);
    if (!service)
        return false;
    f->object_unref(service);
    return true;
}

bool stocker(std::string_view genre, std::string_view nom, std::string_view hote, std::string_view motdepasse)
{
    const Fonctions* f = busdesession() ? libsecret() : nullptr;
    if (!f)
        return false;
    const Cles c(genre, nom, hote);
    const std::string mot(motdepasse);
    const std::string libelle = "Tarvo " + c.genre + " " + c.nom;
    GError* erreur = nullptr;
    const gboolean ok = f->password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, libelle.c_str(),
                                               mot.c_str(), nullptr, &erreur, "genre", c.genre.c_str(), "nom",
                                               c.nom.c_str(), "hote", c.hote.c_str(), nullptr);
    if (erreur)
        f->error_free(erreur);
    return ok;
}

std::optional<std::string> lire(std::string_view genre, std::string_view nom, std::string_view hote)
{
    const Fonctions* f = busdesession() ? libsecret() : nullptr;
    if (!f)
        return std::nullopt;
    const Cles c(genre, nom, hote);
    GError* erreur = nullptr;
    gchar* mot = f->password_lookup_sync(schema(), nullptr, &erreur, "genre", c.genre.c_str(), "nom",
                                         c.nom.c_str(), "hote", c.hote.c_str(), nullptr);
    if (erreur)
        f->error_free(erreur);
    if (!mot)
        return std::nullopt;
    std::string r(mot);
    f->password_free(mot);
    return r;
}

bool effacer(std::string_view genre, std::string_view nom, std::string_view hote)
{
    const Fonctions* f = busdesession() ? libsecret() : nullptr;
    if (!f)
        return false;
    const Cles c(genre, nom, hote);
    GError* erreur = nullptr;
    f->password_clear_sync(schema(), nullptr, &erreur, "genre", c.genre.c_str(), "nom", c.nom.c_str(), "hote",
                           c.hote.c_str(), nullptr);
    const bool ok = !erreur;
    if (erreur)
        f->error_free(erreur);
    return ok;
}

} // namespace secrets
