/*
 * Keeps the list of names for an archive and hands it with the options to CodeModule::creerzip,
 * which does the work. Names are compared without case, and the placeholder counts as listed until
 * it is removed.
 */
#include "archive/cgzipfiles.h"

#include "platform/text/cp1252.h"

#include <algorithm>

static constexpr std::string_view Substitut = "querty";
static constexpr std::size_t NomsMax = 100; // the placeholder included

std::uint32_t CGZipFiles::AddFile(std::string_view sFileName)
{
    if (substitut_ && cp1252::equalsNoCase(sFileName, Substitut))
        return ErreurDejaDansLaListe;
    const bool present = std::any_of(
        noms_.begin(), noms_.end(), [&](const std::string& n) { return cp1252::equalsNoCase(n, sFileName); });
    if (present)
        return ErreurDejaDansLaListe;
    noms_.emplace_back(sFileName);
    return 0;
}

void CGZipFiles::RemoveFile(std::string_view sFileName)
{
    if (substitut_ && cp1252::equalsNoCase(sFileName, Substitut)) {
        substitut_ = false;
        return;
    }
    auto it = std::find_if(noms_.begin(), noms_.end(),
                           [&](const std::string& n) { return cp1252::equalsNoCase(n, sFileName); });
    if (it != noms_.end())
        noms_.erase(it);
}

std::int32_t CGZipFiles::MakeZipFile()
{
    // With the placeholder still listed, 99 names pass (99 + 1 = 100) and one more is refused; the
    // check comes before anything is written.
    if (noms_.size() + (substitut_ ? 1 : 0) > NomsMax)
        return ZipTropDeNoms;
    return CodeModule::creerzip(nomZip_, noms_, recursif_, miseAJour_, racine_, stockeEnTete_);
}

std::string CGZipFiles::GetLastMessage() const
{
    return CodeModule::messageszip;
}
