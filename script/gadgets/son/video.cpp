// VIDEO: the window's one media player (`Video1`) in its frame on the
// window (`Pvideo1`). The player's tag holds the real path of the file
// VIDEO loaded last; the sound instruction and the database's fields load
// files into the same player without touching it. No events.
#include <QDesktopServices>
#include <QUrl>

#include "platform/fs/cheminlocal.h"
#include "platform/media/medias.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsmedias.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

// A: the frame shown at the place, the player fitted to it and emptied.
void placer(FrmVexo1& f, bool seul)
{
    MediasVexo& m = f.medias;
    if (!seul)
        m.Video1.setTag("");
    m.Pvideo1.setLeft(static_cast<float>(tabargs[0]));
    m.Pvideo1.setTop(static_cast<float>(tabargs[1]));
    if (tabargs[2] >= 0)
        m.Pvideo1.setWidth(static_cast<float>(tabargs[2]));
    if (tabargs[3] >= 0)
        m.Pvideo1.setHeight(static_cast<float>(tabargs[3]));
    if (seul)
        return;
    m.Pvideo1.zorder(0);
    m.Video1.move(0, 0, m.Pvideo1.width(), m.Pvideo1.height());
    m.Pvideo1.setVisible(true);
    m.Video1.stop();
    m.Video1.close();
}

// G: the player stopped and emptied, then the file loaded (it starts at once).
void charger(FrmVexo1* f)
{
    std::string t;
    if (!gadgets::texte(t) || !f)
        return;
    valtexte = traduirechemin(0, t);
    media::LecteurMedia& v = f->medias.Video1;
    v.stop();
    v.close();
    if (!medias::fichierordinaire(cp1252::trim(valtexte))) {
        v.setTag("");
        return;
    }
    v.setTag(cp1252::trim(valtexte));
    v.setUrl(cp1252::trim(valtexte));
}

// J: the desktop's own media application, for sound and video files only:
// a script cannot start programs or launchers through it.
void ailleurs()
{
    std::string t;
    if (!gadgets::texte(t))
        return;
    const std::string chemin = cp1252::trim(traduirechemin(0, t));
    if (medias::fichierordinaire(chemin) && media::estmedia(chemin))
        QDesktopServices::openUrl(chemins::urllocale(chemin));
}

// One number read alone, truncated, limited; false on an operand error.
bool nombre(double bas, double haut, double& v)
{
    v = lirenombre(bas, haut, true);
    return etatexec == 0;
}

void lettre(uint8_t l)
{
    FrmVexo1* f = fenetrechargee();
    double v = 0;
    switch (l) {
    case 'A':
    case 'B':
        if (gadgets::nombres(4) && f)
            placer(*f, l == 'B');
        return;
    case 'C': {
        const float x = f ? f->medias.Pvideo1.left() : 0, y = f ? f->medias.Pvideo1.top() : 0,
                    w = f ? f->medias.Pvideo1.width() : 0, h = f ? f->medias.Pvideo1.height() : 0;
        gadgets::rendre({numtext::roundHalfEven(x), numtext::roundHalfEven(y), numtext::roundHalfEven(w),
                         numtext::roundHalfEven(h)});
        return;
    }
    case 'D':
        if (nombre(0, 1, v) && f)
            f->medias.Pvideo1.setVisible(v == 1);
        return;
    case 'E':
        gadgets::rendre(gadgets::oui(f && f->medias.Pvideo1.visible()));
        return;
    case 'F':
        if (nombre(0, 1, v) && f)
            f->medias.Pvideo1.zorder(static_cast<int>(v));
        return;
    case 'G':
        charger(f);
        return;
    case 'H':
        if (f) {
            f->medias.Video1.stop();
            f->medias.Video1.close();
            f->medias.Video1.setTag("");
        }
        return;
    case 'I':
        gadgets::rendrechaine(f ? cp1252::trim(traduirechemin(1, f->medias.Video1.tag())) : std::string());
        return;
    case 'J':
        ailleurs();
        return;
    case 'K':
        if (!nombre(0, 2, v) || !f)
            return;
        if (v == 0)
            f->medias.Video1.stop();
        else if (v == 1)
            f->medias.Video1.pause();
        else
            f->medias.Video1.play();
        return;
    case 'L':
        if (nombre(0, 100, v) && f)
            f->medias.Video1.setVolume(static_cast<int>(v));
        return;
    case 'M':
        gadgets::rendre(f ? f->medias.Video1.volume() : 50);
        return;
    case 'N':
        gadgets::rendre(f ? f->medias.Video1.playState() : 0);
        return;
    case 'O':
        if (nombre(0, 1, v) && f)
            f->medias.Video1.setFullScreen(v == 1);
        return;
    case 'P':
        gadgets::rendre(gadgets::oui(f && f->medias.Video1.fullScreen()));
        return;
    default:
        return;
    }
}

} // namespace

void execvideo()
{
    lettre(lirelettre());
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
