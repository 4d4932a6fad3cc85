// A scripted drive for the tests of the drive component: replies chosen by
// command (and by page or feature for MODE SENSE and GET CONFIGURATION), a
// journal of the blocks sent, and counted waits instead of real ones.
#pragma once

#include "platform/media/drives/clscdrom.h"
#include "platform/media/drives/transportscsi.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>

namespace essaislecteurs
{

using namespace lecteursoptiques;

struct Reponse {
    bool reussi = true;
    std::vector<uint8_t> donnees;
    uint8_t sk = 0, asc = 0, ascq = 0;
    bool transmis = true;
};

inline Reponse echec(uint8_t sk, uint8_t asc, uint8_t ascq)
{
    return Reponse{false, {}, sk, asc, ascq};
}

// A command as the drive saw it.
struct Envoi {
    std::vector<uint8_t> cdb;
    bool versLecteur = false;
    int taille = 0;
    int delaiSecondes = 0;
    std::vector<uint8_t> donnees; // what went to the drive
};

struct Etat {
    std::vector<LecteurOptique> lecteurs{{'D', "/dev/sr0"}};
    std::map<std::string, AdresseScsi> adresses{{"/dev/sr0", {1, 3}}};
    std::set<std::string> fermes; // devices that cannot be opened
    std::map<uint32_t, std::deque<Reponse>> reponses;
    std::vector<Envoi> journal;
    int pauses = 0;
    int ouvertures = 0;

    static uint32_t cle(uint8_t code, int detail = 0)
    {
        return (uint32_t{code} << 16) | static_cast<uint32_t>(detail);
    }

    static uint32_t cleDe(const uint8_t* cdb)
    {
        if (cdb[0] == 0x5A)
            return cle(cdb[0], cdb[2] & 0x3F);
        if (cdb[0] == 0x46)
            return cle(cdb[0], (cdb[2] << 8) | cdb[3]);
        return cle(cdb[0]);
    }

    // Replies to a command, in turn; the last one repeats.
    void repondre(uint8_t code, std::vector<Reponse> suite) { repondre(code, 0, std::move(suite)); }
    void repondre(uint8_t code, int detail, std::vector<Reponse> suite)
    {
        auto& file = reponses[cle(code, detail)];
        file.assign(suite.begin(), suite.end());
    }

    std::vector<Envoi> envois(uint8_t code) const
    {
        std::vector<Envoi> out;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(out),
                     [&](const Envoi& e) { return e.cdb[0] == code; });
        return out;
    }

    ResultatScsi executer(const CommandeScsi& c)
    {
        Envoi e{std::vector<uint8_t>(c.cdb.begin(), c.cdb.begin() + c.longueur),
                c.versLecteur,
                c.taille,
                c.delaiSecondes,
                {}};
        if (c.versLecteur && c.tampon)
            e.donnees.assign(c.tampon, c.tampon + c.taille);
        journal.push_back(e);
        auto it = reponses.find(cleDe(c.cdb.data()));
        // A command the drive was not given a reply for: invalid operation code.
        Reponse r = echec(5, 0x20, 0);
        if (it != reponses.end() && !it->second.empty()) {
            r = it->second.front();
            if (it->second.size() > 1)
                it->second.pop_front();
        }
        if (!c.versLecteur && c.tampon)
            std::memcpy(c.tampon, r.donnees.data(), std::min<std::size_t>(r.donnees.size(), c.taille));
        ResultatScsi res;
        res.transmis = r.transmis;
        res.reussi = r.reussi;
        if (!r.reussi) {
            res.sense[0] = 0x70;
            res.sense[2] = r.sk;
            res.sense[12] = r.asc;
            res.sense[13] = r.ascq;
        }
        return res;
    }
};

class Peripherique final : public PeripheriqueScsi
{
public:
    Peripherique(std::shared_ptr<Etat> etat, std::string chemin)
        : etat_(std::move(etat)), chemin_(std::move(chemin))
    {
    }
    ResultatScsi executer(const CommandeScsi& c) override { return etat_->executer(c); }
    std::optional<AdresseScsi> adresse() override
    {
        auto it = etat_->adresses.find(chemin_);
        if (it == etat_->adresses.end())
            return std::nullopt;
        return it->second;
    }

private:
    std::shared_ptr<Etat> etat_;
    std::string chemin_;
};

class Transport final : public TransportScsi
{
public:
    explicit Transport(std::shared_ptr<Etat> etat) : etat_(std::move(etat)) {}
    std::vector<LecteurOptique> lecteurs() override { return etat_->lecteurs; }
    std::unique_ptr<PeripheriqueScsi> ouvrir(const std::string& chemin) override
    {
        if (etat_->fermes.count(chemin))
            return nullptr;
        ++etat_->ouvertures;
        return std::make_unique<Peripherique>(etat_, chemin);
    }
    void ceder() override {}
    void dormir(int) override { ++etat_->pauses; }

private:
    std::shared_ptr<Etat> etat_;
};

// A fresh shared clsCDROM over a scripted drive D.
inline std::shared_ptr<Etat> installer()
{
    auto etat = std::make_shared<Etat>();
    clsCDROM::remplacerCommun(std::make_unique<Transport>(etat));
    return etat;
}

// A MODE SENSE(10) reply: the 8-byte header (its mode data length set from
// the size) and the page bytes at the given reply offsets.
inline std::vector<uint8_t> pageMode(std::size_t taille,
                                     std::initializer_list<std::pair<int, uint8_t>> octets)
{
    std::vector<uint8_t> r(taille, 0);
    r[0] = static_cast<uint8_t>((taille - 2) >> 8);
    r[1] = static_cast<uint8_t>((taille - 2) & 0xFF);
    for (auto [i, v] : octets)
        r[static_cast<std::size_t>(i)] = v;
    return r;
}

} // namespace essaislecteurs
