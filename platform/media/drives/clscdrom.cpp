#include "platform/media/drives/clscdrom.h"

#include <algorithm>
#include <cstdio>

using namespace lecteursoptiques;

namespace
{

std::unique_ptr<clsCDROM>& instanceCommune()
{
    static std::unique_ptr<clsCDROM> instance;
    return instance;
}

char majuscule(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

clsCDROM::clsCDROM(std::unique_ptr<TransportScsi> transport) : transport_(std::move(transport)) {}

clsCDROM::~clsCDROM() = default;

clsCDROM& clsCDROM::commun()
{
    std::unique_ptr<clsCDROM>& c = instanceCommune();
    if (!c)
        c = std::make_unique<clsCDROM>(transportSysteme());
    return *c;
}

void clsCDROM::remplacerCommun(std::unique_ptr<TransportScsi> transport)
{
    instanceCommune() = std::make_unique<clsCDROM>(std::move(transport));
}

// The device of a letter's drive; the table of drives is filled on first use
// and kept until Goodbye.
PeripheriqueScsi* clsCDROM::ouvrirlecteur(const std::string& lettre)
{
    if (!tableOuverte_) {
        for (const LecteurOptique& l : transport_->lecteurs())
            if (l.lettre >= 'A' && l.lettre <= 'Z')
                peripheriques_[static_cast<std::size_t>(l.lettre - 'A')] = transport_->ouvrir(l.chemin);
        tableOuverte_ = true;
    }
    if (lettre.empty())
        return nullptr;
    const char c = majuscule(lettre[0]);
    if (c < 'A' || c > 'Z')
        return nullptr;
    return peripheriques_[static_cast<std::size_t>(c - 'A')].get();
}

void clsCDROM::Goodbye()
{
    for (auto& p : peripheriques_)
        p.reset();
    tableOuverte_ = false;
}

// The pass-through answers when the first optical drive takes a TEST UNIT
// READY; the drive's own status does not count, so an empty drive passes.
bool clsCDROM::testerspti()
{
    const std::vector<LecteurOptique> lecteurs = transport_->lecteurs();
    if (lecteurs.empty())
        return false;
    PeripheriqueScsi* p = ouvrirlecteur(std::string(1, lecteurs.front().lettre));
    if (!p)
        return false;
    uint8_t aucun = 0;
    CommandeScsi c;
    c.longueur = 6;
    c.tampon = &aucun;
    c.taille = 0;
    c.delaiSecondes = 10;
    return p->executer(c).transmis;
}

bool clsCDROM::ChooseInterface(bool ForceASPI)
{
    if (ForceASPI)
        return false;
    return testerspti();
}

bool clsCDROM::InterfaceAvailable(int32_t I)
{
    return I == 2 && testerspti();
}

bool clsCDROM::ExecCMD(const std::string& DrvID, const uint8_t* cmd, int CmdLen, bool WFE, int32_t eDir,
                       uint8_t* BufPtr, int32_t buflen, int16_t Timeout)
{
    PeripheriqueScsi* p = ouvrirlecteur(DrvID);
    if (!p || !cmd)
        return false;
    CommandeScsi c;
    c.longueur = std::clamp(CmdLen, 0, 16);
    std::copy(cmd, cmd + c.longueur, c.cdb.begin());
    c.versLecteur = eDir != kDonneesEntrantes;
    c.tampon = BufPtr;
    c.taille = BufPtr ? std::max(buflen, 0) : 0;
    c.delaiSecondes = WFE ? 9999 : (Timeout <= 0 ? 10 : Timeout);
    const ResultatScsi r = p->executer(c);
    lastSK_ = r.sense[2] & 0x0F;
    lastASC_ = r.sense[12];
    lastASCQ_ = r.sense[13];
    return r.transmis && r.reussi;
}

std::string clsCDROM::CDROMGetName(const std::string& strDrvID, int flags)
{
    const uint8_t inquiry[6] = {0x12, 0, 0, 0, 0x38, 0};
    uint8_t reponse[57] = {};
    ExecCMD(strDrvID, inquiry, 6, true, kDonneesEntrantes, reponse, sizeof reponse, 5);
    const char* texte = reinterpret_cast<const char*>(reponse);
    std::string nom;
    if (flags & 1)
        nom.append(texte + 8, 8);
    if (flags & 2)
        nom.append(texte + 16, 16);
    if (flags & 4)
        nom.append(texte + 32, 4);
    return nom;
}

bool clsCDROM::IsCDROM(const std::string& strDrv)
{
    if (strDrv.empty())
        return false;
    const char lettre = majuscule(strDrv[0]);
    const std::vector<LecteurOptique> lecteurs = transport_->lecteurs();
    return std::any_of(lecteurs.begin(), lecteurs.end(),
                       [&](const LecteurOptique& l) { return l.lettre == lettre; });
}

std::string clsCDROM::DrvIDFromDrvChr(const std::string& strDrv) const
{
    return strDrv.substr(0, 1);
}

std::string clsCDROM::DrvChrFromDrvID(const std::string& strDrvID) const
{
    return strDrvID;
}

std::string clsCDROM::HAIDFromDrvChr(const std::string& strDrv)
{
    PeripheriqueScsi* p = ouvrirlecteur(strDrv);
    if (!p)
        return {};
    const std::optional<AdresseScsi> a = p->adresse();
    if (!a)
        return {};
    return {static_cast<char>(a->port), static_cast<char>(a->cible)};
}

bool clsCDROM::IsBitSet(int InByte, int Bit)
{
    if (Bit < 0 || Bit > 7)
        return false;
    return (InByte >> Bit) & 1;
}

// Block 0 is at 00:02:00; times from 90 minutes on stand for the negative
// addresses of the lead-in unless the caller asks for positive ones.
int32_t clsCDROM::MSF2LBA(int32_t mins, int32_t secs, int32_t Frames, bool positive)
{
    const int32_t f = (mins * 60 + secs) * 75 + Frames;
    if (!positive && mins >= 90)
        return f - 450150;
    return f - 150;
}

std::string clsCDROM::LBA2MSF(int32_t LBA)
{
    const int32_t x = LBA + (LBA < -150 ? 450150 : 150);
    const int32_t m = x / 4500;
    const int32_t s = (x - m * 4500) / 75;
    const int32_t f = x - m * 4500 - s * 75;
    char texte[40];
    std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", m, s, f);
    return texte;
}

int32_t clsCDROM::RShift(int32_t lThis, int32_t lBits)
{
    if (lBits < 1)
        return lThis;
    if (lBits > 31)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(lThis) >> lBits);
}

int32_t clsCDROM::LShift(int32_t lThis, int32_t lBits)
{
    if (lBits <= 0)
        return lThis;
    if (lBits > 31)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(lThis) << lBits);
}
