/*
 * Copies SANE's device list into strings of its own, so that it outlasts SANE's, and builds the
 * label a choice shows.
 */
#include "platform/scan/appareils.h"

#include "platform/scan/sane_charge.h"
#include "platform/text/cp1252.h"

namespace numerisation
{

std::vector<Appareil> appareils(bool sanscameras)
{
    const SANE_Device** liste = nullptr;
    std::vector<Appareil> r;
    // SANE_FALSE lists network devices too; a failure gives the same empty list as no device.
    if (libsane::get_devices(&liste, SANE_FALSE) != SANE_STATUS_GOOD || !liste)
        return r;
    for (int i = 0; liste[i]; ++i) {
        const SANE_Device* d = liste[i];
        // SANE's texts are UTF-8; the name goes back to SANE as it came.
        const auto texte = [](const char* s) { return s ? cp1252::fromUtf8(s) : std::string(); };
        Appareil a{d->name ? std::string(d->name) : std::string(), texte(d->vendor), texte(d->model),
                   texte(d->type)};
        // A device without a type has an empty one here and is kept.
        if (sanscameras && cp1252::lower(a.type).find("camera") != std::string::npos)
            continue;
        r.push_back(std::move(a));
    }
    return r;
}

std::string libelle(const Appareil& a)
{
    // Only the name is still UTF-8 here.
    return a.marque + " " + a.modele + " (" + cp1252::fromUtf8(a.nom) + ")";
}

} // namespace numerisation
