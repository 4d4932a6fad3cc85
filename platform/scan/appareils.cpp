#include "platform/scan/appareils.h"

#include "platform/scan/sane_charge.h"
#include "platform/text/cp1252.h"

namespace numerisation
{

std::vector<Appareil> appareils(bool sanscameras)
{
    const SANE_Device** liste = nullptr;
    std::vector<Appareil> r;
    if (libsane::get_devices(&liste, SANE_FALSE) != SANE_STATUS_GOOD || !liste)
        return r;
    for (int i = 0; liste[i]; ++i) {
        const SANE_Device* d = liste[i];
        const auto texte = [](const char* s) { return s ? std::string(s) : std::string(); };
        Appareil a{texte(d->name), texte(d->vendor), texte(d->model), texte(d->type)};
        if (sanscameras && cp1252::lower(a.type).find("camera") != std::string::npos)
            continue;
        r.push_back(std::move(a));
    }
    return r;
}

std::string libelle(const Appareil& a)
{
    return a.marque + " " + a.modele + " (" + a.nom + ")";
}

} // namespace numerisation
