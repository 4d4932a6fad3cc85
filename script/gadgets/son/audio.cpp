// AUDIO: MP3 and WAV files in the window's media player, the header values
// of MP3 files, their ID3v1 tag (`tagmp3`) with the genre names, and the
// MP3 encoder's settings.
#include <cmath>
#include <cstdio>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/media/infomp3.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/son/son.h"
#include "script/gadgets/son/tagmp3.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"

namespace Vexo
{

TagMp3 tagmp3 = tagvide();

namespace
{

media::LecteurMedia* lecteur()
{
    // Null while no window is loaded, so each user of lecteur tests the pointer first.
    FrmVexo1* f = fenetrechargee();
    return f ? &f->medias.Video1 : nullptr;
}

void vider(media::LecteurMedia* v)
{
    if (!v)
        return;
    v->stop();
    v->close();
    v->setUrl("");
}

std::string fin(const std::string& t)
{
    // A text under four characters comes back whole, which keeps substr in range. "SONG.MP3" gives
    // ".mp3", so the callers compare in lower case.
    return t.size() >= 4 ? cp1252::lower(t.substr(t.size() - 4)) : cp1252::lower(t);
}

void jouer()
{
    std::string t;
    if (!gadgets::texte(t))
        return;
    const std::string chemin = traduirechemin(0, cp1252::trim(t));
    const std::string e = fin(chemin);
    // Another ending empties the player, whereas a missing .mp3 or .wav file leaves it as it was.
    if (e != ".mp3" && e != ".wav") {
        vider(lecteur());
        return;
    }
    media::LecteurMedia* v = lecteur();
    if (v && fichiers::estFichier(chemin))
        v->setUrl(chemin);
}

void informations()
{
    std::string t;
    if (!gadgets::texte(t))
        return;
    // A bare name is accepted here: "Song" is looked up as "song.mp3".
    std::string chemin = traduirechemin(0, cp1252::trim(cp1252::lower(t)));
    if (fin(chemin) != ".mp3")
        chemin += ".mp3";
    if (!fichiers::estFichier(chemin)) {
        // Three zeros, because the statement has three destinations to fill even on failure.
        gadgets::rendre({0, 0, 0});
        return;
    }
    const modMP3Info::InfoMp3 i = modMP3Info::lireinfomp3(chemin);
    gadgets::rendre({double(i.duree), double(i.frequence), double(i.debit)});
}

void position()
{
    media::LecteurMedia* v = lecteur();
    const int64_t ms = v ? v->position() : 0;
    // The number is rounded while the text below is cut to whole seconds: at 3700 ms the script
    // gets 4 and "00:03".
    const double s = std::nearbyint(ms / 1000.0);
    if (!gadgets::rendre(s))
        return;
    char texte[32];
    const int64_t secondes = ms / 1000;
    // Minutes are not carried into hours: 3725 seconds gives "62:05". At position 0 the text is
    // empty.
    std::snprintf(texte, sizeof texte, "%02lld:%02lld", static_cast<long long>(secondes / 60),
                  static_cast<long long>(secondes % 60));
    gadgets::rendrechaine(ms > 0 ? texte : "");
}

void reglages()
{
    if (!gadgets::nombres(2))
        return;
    // The operands are positions in these lists, limited before use as an index: 7 and 1 choose
    // preset 5 and rate 224.
    static const int32_t presets[3] = {0, 2, 5}, debits[4] = {192, 224, 256, 320};
    qualitemp3 = presets[static_cast<int>(borner(tabargs[0], 0, 2))];
    debitmp3 = debits[static_cast<int>(borner(tabargs[1], 0, 3))];
}

void etiquette()
{
    if (!gadgets::nombres(1))
        return;
    const int mode = static_cast<int>(borner(tabargs[0], 0, 1));
    std::string t;
    if (!gadgets::texte(t))
        return;
    t = cp1252::trim(t);
    // Unlike informations, a name without the .mp3 ending is refused, not completed.
    if (t.empty() || fin(t) != ".mp3") {
        gadgets::rendre(0);
        return;
    }
    const std::string chemin = traduirechemin(0, t);
    if (!cheminpermis(chemin)) {
        gadgets::rendre(0);
        return;
    }
    // Mode 0 loads tagmp3 from the file and mode 1 writes it there, so the fields must be set
    // before mode 1.
    gadgets::rendre(gadgets::oui(mode == 0 ? liretag(chemin, tagmp3) : ecriretag(chemin, tagmp3)));
}

void champ()
{
    if (!gadgets::nombres(2))
        return;
    const int mode = static_cast<int>(borner(tabargs[0], 0, 1));
    const int n = static_cast<int>(borner(tabargs[1], 0, 5));
    std::string t;
    // Read in both modes, since the operand has its place in the statement even when it receives
    // the field.
    if (!gadgets::texte(t))
        return;
    if (mode == 1) {
        // The text operand is the destination: a literal cannot take it.
        if (typeoperande == 254 && indtexte == 0)
            etatexec = 1;
        else
            rendretexte(lirechamp(tagmp3, n, Module1::tabgenres()));
        return;
    }
    // Mode 0 changes the tag in memory; the file follows at the next I 1.
    ecrirechamp(tagmp3, n, t, Module1::tabgenres());
}

} // namespace

void execaudio()
{
    switch (lirelettre()) {
    case 'A':
        return jouer();
    case 'B':
        return vider(lecteur());
    case 'C':
        return informations();
    case 'D':
        return position();
    case 'E': {
        media::LecteurMedia* v = lecteur();
        gadgets::rendre(v ? v->volume() : 0);
        return;
    }
    case 'F': {
        if (!gadgets::nombres(1))
            return;
        // The volume operand is read before this test, so the statement is consumed even without a
        // player.
        if (media::LecteurMedia* v = lecteur())
            v->setVolume(static_cast<int>(borner(tabargs[0], 0, 100)));
        return;
    }
    case 'G':
        return reglages();
    case 'H':
        tagmp3 = tagvide();
        return;
    case 'I':
        return etiquette();
    case 'J':
        return champ();
    default:
        return;
    }
}

} // namespace Vexo
