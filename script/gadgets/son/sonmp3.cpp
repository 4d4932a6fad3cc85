// The WAV editor's MP3 side: decoding a file into a buffer, and encoding a
// saved WAV file with the window's encoder settings and progress bar.
#include <cmath>
#include <cstdio>

#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/cheminlocal.h"
#include "platform/fs/fichiers.h"
#include "platform/media/mp3.h"
#include "script/gadgets/son/son.h"
#include "script/gadgets/son/tamponsson.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

bool decodemp3(const std::string& chemin, int tampon)
{
    std::vector<int16_t> echantillons;
    bool decodeur = false;
    const bool fait = media::decodermp3(chemin, echantillons, &decodeur, [] { forms::cederSiSaisie(); });
    if (!decodeur) {
        Module1::affichetexte(26);
        return false;
    }
    if (!fait)
        return false;
    echantillons.push_back(0);
    if (tampon >= 0 && tampon <= 3)
        tamponsson[std::size_t(tampon)].swap(echantillons);
    return true;
}

namespace
{

// The bar in the middle of the sheet's area (or of the window's), half as wide.
void placerbarre(FrmVexo1& f)
{
    controls::XP_ProgressBar& b = f.son.Blame;
    if (f.Visual.visible()) {
        b.setWidth(std::trunc(f.Visual.width() / 2));
        b.setLeft(f.Visual.left() + std::trunc((f.Visual.width() - b.width()) / 2));
        b.setTop(f.Visual.top() + std::trunc((f.Visual.height() - b.height()) / 2));
    } else {
        b.setWidth(std::trunc(f.scaleWidth() / 2));
        b.setLeft(std::trunc((f.scaleWidth() - b.width()) / 2));
        b.setTop(std::trunc((f.scaleHeight() - b.height()) / 2));
    }
    b.setValue(0);
    b.setVisible(true);
    b.zorder(0);
}

double pourcent(int32_t fait, int32_t total)
{
    const double r = total == 0 ? 0 : double(fait) / total;
    if (!(r >= 0))
        return 0;
    return std::nearbyint(100 * std::min(r, 1.0));
}

} // namespace

bool encodemp3(const std::string& wav, const std::string& mp3)
{
    if (!fichiers::estFichier(wav))
        return false;
    FrmVexo1* f = fenetrechargee();
    if (f)
        placerbarre(*f);
    forms::doEvents();
    // Encoded beside the target, then renamed over it once whole.
    const std::string travail = mp3 + ".tmp";
    fichiers::supprimerFichier(travail);
    media::cLameEncoder e;
    e.setWavFile(wav);
    e.setMp3File(travail);
    e.BitRate = debitmp3;
    e.EncodingPreset = qualitemp3;
    e.Progress = [f](int32_t fait, int32_t total, int16_t&) {
        if (f && fenetrechargee() == f)
            f->son.Blame.setValue(pourcent(fait, total));
    };
    bool fait = e.Encode();
    // rename() replaces the old file in one step.
    if (fait)
        fait = std::rename(chemins::octetslocaux(travail).c_str(), chemins::octetslocaux(mp3).c_str()) == 0;
    fichiers::supprimerFichier(travail);
    if (f && fenetrechargee() == f)
        f->son.Blame.setVisible(false);
    return fait;
}

} // namespace Vexo
