// The image-acquisition devices SANE knows: scanners, cameras and the
// other sources it lists.
#pragma once

#include <string>
#include <vector>

namespace numerisation
{

struct Appareil {
    std::string nom;    // SANE's device name ("backend:device"), its bytes as SANE gave them
    std::string marque; // vendor (Windows-1252, as the texts below)
    std::string modele;
    std::string type; // "flatbed scanner", "still camera", "virtual device" ...
};

// SANE's devices, in its order; only those that are no camera when
// `sanscameras` (the first choice asks for a scanner: every source that
// does not call itself a camera). SANE must be initialised.
std::vector<Appareil> appareils(bool sanscameras);

// The name shown in a choice: vendor, model and device name.
std::string libelle(const Appareil& a);

} // namespace numerisation
