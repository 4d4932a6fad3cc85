/*
 * Shows the progress of an FTP transfer and lets the user cancel it. SuiviTransfert installs two
 * callbacks on the session given by connexionftp(): one records the byte counts, the other is
 * polled and answers whether to stop. That poll also drives the Frmtransfert window, which appears
 * only when a transfer lasts. A click travels back through the form's annule flag, read at the
 * next poll.
 */
#include "tools/archives/frmtransfert.h"

#include "common/connexionftp.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"

#include <cmath>

namespace Module1
{

namespace
{

constexpr int64_t delaiaffichage = 1000; // ms before the window shows

std::string enko(int64_t octets)
{
    // Rounds up, so 1 byte gives "1 Ko" and 1025 bytes give "2 Ko"; 0 stays "0 Ko".
    return std::to_string((octets + 1023) / 1024) + " Ko";
}

} // namespace

std::string texteavancement(int64_t fait, int64_t total)
{
    if (total <= 0)
        return enko(fait);
    return enko(fait) + " sur " + enko(total);
}

Frmtransfert::Frmtransfert() : Form("Frmtransfert")
{
    // Only raises a flag; the transfer goes on until verifier() reads it.
    const auto annuler = [this] {
        annule = true;
        Bouton1.setEnabled(false);
    };
    Bouton1.onClick = annuler;
    onKeyDown = [annuler](int& code, int) {
        if (code == 27)
            annuler();
    };
}

void Frmtransfert::concevoir()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setBackColor(gdi::Couleur(couleurfonddialogue()));
    setCaption(cp1252::fromUtf8("Téléchargement"));
    font().setName("Arial");
    font().setSize(9);
    move(0, 0, 6000, 1860);
    Label1.move(300, 240, 5400, 300);
    Label1.setBackStyle(0);
    ProgressBar1.move(300, 660, 5400, 300);
    ProgressBar1.setBackColor(0xFFFFFF);
    ProgressBar1.setBarColor(0x909090);
    Bouton1.move(2100, 1200, 1800, 390);
    boutonplat(Bouton1);
    Bouton1.setCaption(texte(18));
    annule = false;
    avancer(0, 0);
    centrerfenetre(*this);
    arrondifenetre(*this, 20, 1, couleurborduredialogue());
}

void Frmtransfert::avancer(int64_t fait, int64_t total)
{
    // fichier is joined unconverted to CP1252 text, so it must already be in that encoding.
    Label1.setCaption(cp1252::fromUtf8("Téléchargement de « ") + fichier +
                      " \xBB : " + texteavancement(fait, total));
    // 512 of 2048 bytes gives 25; a total of 0 leaves the bar empty and avoids the division.
    ProgressBar1.setValue(total > 0 ? float(std::clamp<double>(100.0 * double(fait) / double(total), 0, 100))
                                    : 0.0f);
}

SuiviTransfert::SuiviTransfert(forms::Form& proprietaire, std::string fichier)
    : proprietaire_(proprietaire), fichier_(std::move(fichier))
{
    depuis_.start();
    ftp::Session& session = connexionftp();
    session.definirProgression([this](int64_t fait, int64_t total) {
        fait_ = fait;
        total_ = total;
    });
    session.definirAnnulation([this] { return verifier(); });
}

SuiviTransfert::~SuiviTransfert()
{
    // Both callbacks capture this, so they must be cleared before the object dies.
    ftp::Session& session = connexionftp();
    session.definirProgression({});
    session.definirAnnulation({});
    // The owner is disabled only once the window is shown, so otherwise there is nothing to undo.
    if (!montre_)
        return;
    Frmtransfert& f = forms::instance<Frmtransfert>();
    if (f.isLoaded())
        f.unload();
    if (proprietaire_.isLoaded())
        proprietaire_.setEnabled(true);
}

// Polled while the transfer waits: the window shown once a second has gone
// by, kept up to date, and whether the user stopped the transfer.
bool SuiviTransfert::verifier()
{
    if (annule_)
        return true;
    Frmtransfert& f = forms::instance<Frmtransfert>();
    if (!montre_) {
        if (depuis_.elapsed() < delaiaffichage || !proprietaire_.isLoaded())
            return false;
        montre_ = true;
        f.fichier = fichier_;
        if (f.isLoaded())
            f.unload();
        proprietaire_.setEnabled(false);
        f.show(forms::Modeless, &proprietaire_);
        // A window owned by a disabled one starts disabled itself.
        f.setEnabled(true);
    }
    // A window closed by other means does not count as a cancel: the transfer continues, and
    // montre_ keeps the window from reopening.
    if (!f.isLoaded())
        return false;
    f.avancer(fait_, total_);
    annule_ = f.annule;
    return annule_;
}

} // namespace Module1
