// The preview of a found file (a double click on the result list): text,
// rich text, pictures fitted to the panel, audio and video in the media
// player; the timer that follows playback and plays the next ticked entry
// of the same kind; the stepping through pictures and audio entries.
#include "tools/finder/frmrecherche.h"

#include "common/preparerimage.h"
#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/documents.h"
#include "platform/text/cp1252.h"
#include "script/runwindow/liensbureau.h"
#include "start/globales.h"
#include "tools/finder/ajustement.h"

#include <cmath>

namespace Module1
{

namespace
{

// The kind decides which preview List1_DblClick opens, and it is also how suivant and pasaudio
// find the next entry to play.
enum class Genre { Aucun, Html, Texte, Riche, Audio, Image, Video };

// The kind comes from the extension alone, dot included and in lower case: "Photo.JPG" gives
// ".jpg", so Image. Nothing here looks into the file, and an unlisted extension gives Aucun, for
// which a double click opens no preview.
Genre genredefichier(const std::string& nom)
{
    const std::string e = cp1252::lower(extrairefin(nom, "."));
    if (e == ".htm" || e == ".html")
        return Genre::Html;
    if (e == ".txt" || e == ".dat" || e == ".js" || e == ".css")
        return Genre::Texte;
    if (e == ".rtf")
        return Genre::Riche;
    if (e == ".mp3" || e == ".wav")
        return Genre::Audio;
    if (e == ".jpg" || e == ".bmp" || e == ".png" || e == ".gif" || e == ".cbm")
        return Genre::Image;
    if (e == ".avi" || e == ".mp4" || e == ".mkv" || e == ".asf" || e == ".fvl")
        return Genre::Video;
    return Genre::Aucun;
}

// Cuts a fixed four characters, which fits the ".mp3" and ".wav" entries it is called for:
// "song.mp3" becomes "song". A name of four characters or fewer gives an empty string.
std::string sansextension(const std::string& nom)
{
    return nom.size() > 4 ? nom.substr(0, nom.size() - 4) : std::string();
}

// The player's position as text ("m:ss"); empty while nothing plays.
std::string position(media::LecteurMedia& lecteur)
{
    if (lecteur.playState() != 3 && lecteur.playState() != 2)
        return {};
    // The position is divided by 1000 to get whole seconds, and seconds below ten get a leading
    // zero: 65000 gives 65, shown as "1:05".
    const long secondes = long(lecteur.position() / 1000);
    const std::string s = std::to_string(secondes % 60);
    return std::to_string(secondes / 60) + ":" + (s.size() < 2 ? "0" : "") + s;
}

// Decodes from the bytes in memory, so Qt recognises the format by content and not by the file's
// extension. A file that cannot be read or decoded gives a null image, which the caller has to
// test.
QImage lireimage(const std::string& chemin)
{
    std::string contenu;
    QImage image;
    if (fichiers::lire(chemin, contenu))
        image.loadFromData(reinterpret_cast<const uchar*>(contenu.data()), int(contenu.size()));
    return image;
}

} // namespace

void FrmRecherche::afficherimage(const std::string& chemin)
{
    // Hidden until the new picture has its final place and size, so the changes in between are not
    // seen.
    Image1.setVisible(false);
    if (cp1252::trim(chemin).empty()) {
        Image1.setPicture(QImage());
        Picscrollbox.setVisible(false);
        return;
    }
    const QImage image = lireimage(Vexo2::preparerimage(cp1252::trim(chemin)));
    if (!image.isNull()) {
        // The picture goes in with stretching off and is stretched afterwards; the fit below
        // starts from the width and height Image1 has at that point.
        Image1.setStretch(false);
        Image1.setPicture(image);
        Image1.setStretch(true);
    }
    forms::cederSiSaisie();
    const Ajustement a =
        ajusterimage(Image1.width(), Image1.height(), Picscrollbox.scaleWidth(), Picscrollbox.scaleHeight());
    Image1.move(float(a.gauche), float(a.haut), float(a.largeur), float(a.hauteur));
    Image1.setVisible(true);
    Picscrollbox.setVisible(true);
    Picscrollbox.zorder(0);
}

void FrmRecherche::arretermedia()
{
    // The timer goes off before the player stops. A tick after the stop would take it for the end
    // of the file and call suivant, which starts another entry.
    Timer1.setEnabled(false);
    drapeaumedia_ = 0;
    Video1.stop();
    Video1.close();
}

void FrmRecherche::jouer(const std::string& chemin)
{
    Video1.setUrl(chemin);
    // A flag left at 1 would make Timer1_Timer return at every tick, so it is cleared before the
    // timer starts.
    drapeaumedia_ = 0;
    Timer1.setEnabled(true);
}

void FrmRecherche::List1_DblClick()
{
    const int i = List1.listIndex();
    // List1 and tabfichiers run in parallel: row i of the list shows the name whose full path is
    // tabfichiers[i]. An index outside either one ends the click here.
    if (tabfichiers.empty() || i < 0 || i >= nbfichiers())
        return;
    const std::string nom = List1.list(i);
    const std::string& chemin = tabfichiers[std::size_t(i)];
    const Genre genre = genredefichier(nom);
    // A playing audio entry is closed whatever kind is opened next, so a text or a picture does
    // not appear with the sound still running.
    if (Picture2.visible()) {
        Picture2.setVisible(false);
        Picture25.setVisible(false);
        arretermedia();
        forms::cederSiSaisie();
    }
    switch (genre) {
    case Genre::Html:
        // The site browser, modal over the finder, over its list and trees;
        // the desktop's browser where no site browser is installed.
        if (Vexo::liensbureau().navigateur)
            Vexo::liensbureau().navigateur(*this, int(std::lround(left() + 180)),
                                           int(std::lround(top() + 960)), int(std::lround(width() - 340)),
                                           int(std::lround(scaleHeight() - 1080)), chemin);
        else
            documents::ouvrir(chemin);
        forms::cederSiSaisie();
        break;
    case Genre::Texte: {
        Textdoc.setText("");
        Textdoc.font().setName("Arial");
        Textdoc.font().setSize(10);
        std::string contenu;
        // Unreadable files, those above 65000 bytes and those under 2 leave the text panel closed.
        // The lower limit also keeps the subtraction below from wrapping around.
        if (!fichiers::lire(chemin, contenu) || contenu.size() > 65000 || contenu.size() < 2)
            break;
        // The last two bytes are left off: "abc" followed by CR LF is 5 bytes and shows as "abc".
        Textdoc.setText(contenu.substr(0, contenu.size() - 2));
        Picture4.setVisible(true);
        Picture4.zorder(0);
        break;
    }
    case Genre::Riche:
        Textdoc.loadFile(chemin);
        Picture4.setVisible(true);
        Picture4.zorder(0);
        break;
    case Genre::Audio:
        // Also stops a video that may be playing, since audio and video share the one player
        // Video1. If the file is gone, the player simply stays stopped.
        arretermedia();
        if (!fichiers::estFichier(chemin))
            break;
        Picture2.setVisible(true);
        Picture2.zorder(0);
        forms::cederSiSaisie();
        Label23.setCaption(sansextension(nom));
        jouer(chemin);
        break;
    case Genre::Image:
        afficherimage(chemin);
        break;
    case Genre::Video:
        arretermedia();
        if (!fichiers::estFichier(chemin))
            break;
        // Marks the busy animation as still up; Timer1_Timer takes it down and clears the mark
        // once the player reports state 3.
        debutvideo_ = 1;
        Picture25.setVisible(true);
        Picture25.zorder(0);
        forms::cederSiSaisie();
        Animat1.stop();
        Animat1.setVisible(true);
        Animat1.play();
        Animat1.zorder(0);
        jouer(chemin);
        break;
    case Genre::Aucun:
        break;
    }
    etatachange();
}

// Each second: the audio position shown, the busy animation down once a
// video plays, and at the end of a file the next ticked one of its kind.
void FrmRecherche::Timer1_Timer()
{
    // A tick that arrives while an earlier one is still at work is dropped, as suivant can let
    // events run.
    if (drapeaumedia_ == 1)
        return;
    drapeaumedia_ = 1;
    const std::string pos = position(Video1);
    const int etat = Video1.playState();
    if (pos.empty() && etat != 3 && etat != 6 && etat != 10) {
        // Switched off before suivant and not after, because suivant switches the timer on again
        // when it finds an entry to play.
        Timer1.setEnabled(false);
        suivant();
        drapeaumedia_ = 0;
        return;
    }
    if (etat == 3 && !pos.empty()) {
        // The caption is rewritten only when the text differs, so ticks within the same second do
        // not signal a change of state.
        if (Picture2.visible() && Label24.caption() != pos) {
            Label24.setCaption(pos);
            etatachange();
        } else if (!Picture2.visible() && debutvideo_ == 1) {
            Animat1.stop();
            Animat1.setVisible(false);
            debutvideo_ = 0;
        }
    }
    drapeaumedia_ = 0;
}

void FrmRecherche::suivant()
{
    const int i = List1.listIndex();
    if (i < 0 || i >= nbfichiers()) {
        // 17 has no case of its own in Label1_Click; it is sent for the closing of the previews
        // that comes before the switch there.
        Label1_Click(17);
        return;
    }
    // The open panel tells which kind is playing, so this must be read before anything closes it.
    const bool video = Picture25.visible(), audio = Picture2.visible();
    int k = -1;
    // Searches downwards only, without going back to the top. With audio at row 2, a ticked
    // picture at 3, an unticked mp3 at 4 and a ticked one at 5, k becomes 5.
    for (int j = i + 1; j < nbfichiers() && k < 0; ++j) {
        const Genre g = genredefichier(List1.list(j));
        if (((video && g == Genre::Video) || (audio && g == Genre::Audio)) && List1.selected(j))
            k = j;
    }
    if (k < 0) {
        Label1_Click(17);
        Label23.setCaption("");
        Label24.setCaption("");
        etatachange();
        return;
    }
    // The current row moves along with playback, so the next search starts from this entry.
    List1.setListIndex(k);
    if (audio)
        Label23.setCaption(sansextension(List1.list(k)));
    Video1.stop();
    Video1.close();
    Video1.setUrl(tabfichiers[std::size_t(k)]);
    forms::cederSiSaisie();
    Timer1.setEnabled(true);
    drapeaumedia_ = 0;
    etatachange();
}

// "<" and ">" of the audio panel: the previous or next ticked audio entry.
void FrmRecherche::pasaudio(int sens)
{
    const int i = List1.listIndex();
    // The step must be 1 or -1, as 0 would never leave the row. From a list index of -1, a step of
    // 1 begins at row 0.
    for (int k = i + sens; k >= 0 && k < List1.listCount() && k < nbfichiers(); k += sens) {
        if (genredefichier(cp1252::lower(List1.list(k))) != Genre::Audio || !List1.selected(k))
            continue;
        List1.setListIndex(k);
        arretermedia();
        if (!fichiers::estFichier(tabfichiers[std::size_t(k)]))
            return;
        // Shown again because Label1_Click has already closed the audio panel by the time it calls
        // this method. When no ticked audio entry is left in that direction, the panel stays
        // closed.
        Picture2.setVisible(true);
        Picture2.zorder(0);
        forms::cederSiSaisie();
        Label23.setCaption(sansextension(List1.list(k)));
        jouer(tabfichiers[std::size_t(k)]);
        return;
    }
}

// "<" and ">" of the picture panel: the previous or next picture, ticked or not.
void FrmRecherche::pasimage(int sens)
{
    const int i = List1.listIndex();
    for (int k = i + sens; k >= 0 && k < List1.listCount() && k < nbfichiers(); k += sens) {
        const std::string e = cp1252::lower(extrairefin(List1.list(k), "."));
        if (e != ".jpg" && e != ".bmp" && e != ".png" && e != ".gif")
            continue;
        // Label1_Click leaves the previews open for the picture steps, so at either end of the
        // list the picture on show simply stays.
        List1.setListIndex(k);
        afficherimage(tabfichiers[std::size_t(k)]);
        return;
    }
}

} // namespace Module1
