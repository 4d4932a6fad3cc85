// Playback: a row of either grid started, the stop, and the one-second
// timer that shows the position and, at the end of a track, plays the
// next row of the grid it came from.
#include "tools/audio/frmaudio.h"

#include "desk/etatoutils.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "tools/video/lecteurcommun.h"

namespace Module1
{

namespace
{

std::string cellule(ocx::FlexGrid& g, int r, int c)
{
    return g.textMatrix(r, c);
}

} // namespace

std::string FrmAudio::positionpiste()
{
    return lecteurs::position(Video1);
}

void FrmAudio::arreterlecture()
{
    Timer1.setEnabled(false);
    minuterieoccupee_ = 0;
    Label24.setCaption("");
    Label23.setCaption("");
    Video1.stop();
    Video1.close();
}

void FrmAudio::demarrerligne(ocx::FlexGrid& g)
{
    const int r = g.row();
    const std::string chemin = cellule(g, r, 3);
    if (chemin.empty() || !fichiers::estFichier(chemin))
        return;
    arreterlecture();
    if (Vexo2::testerlecteur(chemin) == 0)
        return;
    Video1.setUrl(chemin);
    Label23.setCaption(cp1252::upper(cellule(g, r, 1)) + " - " + cp1252::upper(cellule(g, r, 2)));
    g.setCol(2);
    sourcelecture = &g == &Listemp3 ? 0 : 1;
    Timer1.setEnabled(true);
    etatachange();
}

void FrmAudio::Timer1_Timer()
{
    if (minuterieoccupee_ == 1)
        return;
    minuterieoccupee_ = 1;
    if (Video1.illisible()) {
        const std::string chemin = Video1.url();
        arreterlecture();
        etatachange();
        dialogues.message(lecteurs::messageillisible(chemin));
        return;
    }
    ocx::FlexGrid& g = sourcelecture == 0 ? Listemp3 : lstlecture;
    const std::string position = positionpiste();
    const int etat = Video1.playState();
    if (etat == 3 && !position.empty()) {
        Label24.setCaption(position);
        minuterieoccupee_ = 0;
        etatachange();
        return;
    }
    // Ended: the backend reports the end of the file, or a stop without
    // a position.
    if (etat != 8 && !(etat == 1 && position.empty())) {
        minuterieoccupee_ = 0;
        return;
    }
    Label24.setCaption("");
    Label23.setCaption("");
    const int n = g.rows(), r = g.row();
    if (n > 0 && r > 0 && r < n - 1) {
        g.setRow(r + 1);
        const std::string chemin = cellule(g, r + 1, 3);
        Video1.stop();
        Video1.close();
        if (chemin.empty() || !fichiers::estFichier(chemin) || Vexo2::testerlecteur(chemin) == 0) {
            Timer1.setEnabled(false);
        } else {
            Video1.setUrl(chemin);
            Label23.setCaption(cp1252::upper(cellule(g, r + 1, 1)) + " - " +
                               cp1252::upper(cellule(g, r + 1, 2)));
        }
    } else {
        Video1.stop();
        Video1.close();
        Timer1.setEnabled(false);
    }
    minuterieoccupee_ = 0;
    etatachange();
}

} // namespace Module1
