// One picture from a scanner or a camera into a BMP file: the device
// chosen (no dialog when one device fits, else a list), its first frame
// transferred under a progress box that Annuler or Escape cancels, fitted
// to a largest size with its proportions kept when asked, and saved. An
// older file of that name is replaced only by a whole new picture (written
// beside it, renamed over it at the end): a cancel, the bound without data
// or a failed write leave it as it was.
#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

namespace numerisation
{

// A transfer ends, without a picture, after this long without data.
inline constexpr int delaisansdonnees = 60000; // ms

// The frame of the open device `nom`, read under the progress box;
// `ceder` runs between reads. Null when cancelled or failed.
QImage transferer(const std::string& nom, const std::function<void()>& ceder);

} // namespace numerisation

namespace Vexo2
{

// Acquires one picture into the Windows-style `chemin` as BMP; with
// `echelle` not 0 and both sizes above 0, fitted within them (smooth
// scaling). `ceder` yields to the window system while the transfer runs.
// True when a new picture is in place.
bool acqueririmage(int16_t echelle, int16_t largeurmax, int32_t hauteurmax, const std::string& chemin,
                   const std::function<void()>& ceder = {});

} // namespace Vexo2
