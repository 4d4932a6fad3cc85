// Frmtransfert: how far a file's transfer over the site's FTP connection
// has gone, with "Annuler" to stop it. SuiviTransfert shows it once the
// transfer has lasted a second.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/progressbar.h"

#include <QElapsedTimer>

#include <cstdint>
#include <string>

namespace Module1
{

// "64 Ko sur 200 Ko" (the size alone while the whole is unknown).
std::string texteavancement(int64_t fait, int64_t total);

class Frmtransfert : public forms::Form
{
public:
    Frmtransfert();

    std::string fichier; // the file's name as the user knows it
    bool annule = false; // "Annuler" was pressed (or Escape)

    // The label and the bar at `fait` bytes of `total` (0: unknown).
    void avancer(int64_t fait, int64_t total);

    forms::Label Label1{*this, "Label1"};
    forms::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    controls::FlatBtn Bouton1{*this, "Bouton1"};

protected:
    void concevoir() override;
};

// For its life, the transfers of the process's FTP connection are followed:
// after a second the window shows over `proprietaire`, which takes no input
// until the end, and its "Annuler" ends the transfer (ftp::Resultat::Annule).
class SuiviTransfert
{
public:
    SuiviTransfert(forms::Form& proprietaire, std::string fichier);
    ~SuiviTransfert();
    SuiviTransfert(const SuiviTransfert&) = delete;
    SuiviTransfert& operator=(const SuiviTransfert&) = delete;

    bool annule() const { return annule_; }

private:
    bool verifier();

    forms::Form& proprietaire_;
    std::string fichier_;
    QElapsedTimer depuis_;
    int64_t fait_ = 0, total_ = 0;
    bool montre_ = false, annule_ = false;
};

} // namespace Module1
