// The screen recorder of the video panel: the settings asked, the film
// opened in the temporary folder with its opening titles, a frame every
// 125 ms and a count every second (with the self-timer's countdown), then
// the closing titles, the next recording's rate and the film put in place
// in the chosen theme; the older video of that name stays until then.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "dialogs/frmenrvideo.h"
#include "dialogs/reglagesvideo.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Module1
{

namespace
{

// A recording runs through shared counters and two timers. lancerenregistrement opens video.avi in
// the temporary folder and writes the opening titles; Timer2_Timer then adds frames while
// Timer3_Timer counts seconds and raises the click of button 41 at the longest length.
// arreterenregistrement must stop the timers, write the closing titles and close the film, in that
// order, before placerenregistrement copies or converts it. A film that can't be placed is kept
// with a note of its target, and offrirenregistrementgarde settles that pair before enregistrer
// begins another.
constexpr gdi::Couleur rougeclair = 0x008080FF, vertclair = 0x0080FF80;

std::string fichiercadence()
{
    return dossierracine + "\\COMMON\\data\\video\\frame.dat";
}

// A recording that could not be put in place, and the file naming where it
// was to go.
std::string filmgarde()
{
    return dossiertemporaire + "\\enregistrement.avi";
}
// The first line holds the full target path. Film and note go together: without a readable note
// the kept film is not offered.
std::string ciblegardee()
{
    return dossiertemporaire + "\\enregistrement.txt";
}

std::string nomfichier(const std::string& chemin)
{
    // With no backslash, rfind gives npos and npos + 1 wraps to 0, so the whole string comes back.
    return chemin.substr(chemin.rfind('\\') + 1);
}

} // namespace

void FrmVexo::dessinertitre(QImage& image, const std::string& texte, int taille)
{
    image.fill(Qt::black);
    std::string t = texte;
    // CR LF becomes the same separator as "|"; a lone LF is left in its line.
    for (std::size_t p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n", p + 1))
        t.replace(p, 2, "|");
    std::vector<std::string> lignes;
    // Splitting an empty text would give one empty line, so it is skipped and the picture stays
    // black. A trailing "|" does add an empty line, which counts in the block's height.
    if (!t.empty())
        for (std::size_t debut = 0;;) {
            const std::size_t p = t.find('|', debut);
            lignes.push_back(t.substr(debut, p == std::string::npos ? std::string::npos : p - debut));
            if (p == std::string::npos)
                break;
            debut = p + 1;
        }
    if (lignes.empty())
        return;
    QPainter peintre(&image);
    QFont police("Segoe UI");
    police.setBold(true);
    // Points to pixels at 96 per inch, rounded down: 26 gives 34 and 16 gives 21. Qt refuses a
    // pixel size of 0 or less, hence the floor of 1.
    police.setPixelSize(std::max(1, taille * 96 / 72));
    peintre.setFont(police);
    peintre.setPen(Qt::white);
    const QFontMetrics mesure(police);
    const auto largeur = [&](const std::string& l) { return mesure.horizontalAdvance(cp1252::toUnicode(l)); };
    const int hauteur = mesure.height();
    // drawText places the baseline, so the ascent is added to let callers give the top of the
    // line.
    const auto ecrire = [&](int x, int y, const std::string& l) {
        peintre.drawText(x, y + mesure.ascent(), cp1252::toUnicode(l));
    };
    if (lignes.size() == 1) {
        ecrire((image.width() - largeur(lignes[0])) / 2, (image.height() - hauteur) / 2, lignes[0]);
        return;
    }
    int w = 0, h = 0;
    for (const std::string& l : lignes) {
        w = std::max(w, largeur(l));
        h += hauteur;
    }
    // A block is clamped, so one that is too large keeps its top left corner and loses its right
    // or bottom. Its lines share this x instead of being centred one by one.
    const int x = std::max(0, (image.width() - w) / 2);
    int y = std::max(0, (image.height() - h) / 2);
    for (const std::string& l : lignes) {
        ecrire(x, y, l);
        y += hauteur;
    }
}

int FrmVexo::cadencesuivante(int32_t images, int32_t secondes, int actuelle)
{
    // Eight frames a second or more keeps the present rate, and so does a stop before the first
    // second, which would divide by zero. Otherwise the whole average is taken, at least 6: 70
    // frames in 10 s give 7, 30 in 10 s give 6. A recomputed rate is thus 6 or 7.
    if (secondes <= 0 || images / 8 >= secondes)
        return actuelle;
    return std::max(6, int(images / secondes));
}

std::string FrmVexo::nomvideo(const std::string& dossier, const std::string& nom)
{
    std::string chemin = dossier + "\\" + nom;
    // The length test comes first because substr would throw on a shorter path. The case of ".avi"
    // is ignored, and another extension stays in the name: essai.mp4 becomes essai.mp4.avi.
    if (chemin.size() < 4 || cp1252::lower(chemin.substr(chemin.size() - 4)) != ".avi")
        chemin += ".avi";
    return chemin;
}

// To be called once: a second call would connect the timers again and run each tick twice. Neither
// timer starts here.
void FrmVexo::brancherenregistreur()
{
    Timer2.setInterval(125);
    Timer3.setInterval(1000);
    QObject::connect(&Timer2, &QTimer::timeout, [this] { Timer2_Timer(); });
    QObject::connect(&Timer3, &QTimer::timeout, [this] { Timer3_Timer(); });
}

void FrmVexo::enregistrer()
{
    Video1().stop();
    Video1().close();
    Video1().setUrl("");
    // Settled first, because a new recording that fails to be placed takes over the kept film's
    // name and note.
    if (!offrirenregistrementgarde())
        return;
    const std::string& dossier = selbarres[4].clebarre;
    if (dossier.empty() || !fichiers::estDossier(dossier))
        return;
    reglagesvideo.nomfichiervideo = selbarres[4].titrefichier;
    FrmEnrVideo& reglages = forms::instance<FrmEnrVideo>();
    reglages.encodeur = enregistreur.encodeur;
    reglages.grabpossible = [] { return media::VideoAvi::grabpossible(); };
    reglages.message = [this](const std::string& m) { dialogues.message(m); };
    // Modal, so the launch below reads what the window left in reglagesvideo; an empty name there
    // ends it without recording.
    reglages.show(forms::Modal, this);
    lancerenregistrement();
}

void FrmVexo::lancerenregistrement()
{
    // Seconds held in 16 bits: up to 546 minutes (32760 s) fit. One minute gives a limit of 60 and
    // an alert from 50.
    dureemaxi = int16_t(reglagesvideo.dureeminutes * 60);
    debutalerte = int16_t(dureemaxi - 10);
    const std::string nom = cp1252::trim(reglagesvideo.nomfichiervideo);
    const std::string& dossier = selbarres[4].clebarre;
    if (nom.empty() || dossier.empty() || !fichiers::estDossier(dossier))
        return;
    fichiervideo = nomvideo(dossier, nom);
    const std::string modele = dossiertemporaire + "\\image.bmp";
    fichiers::supprimerFichier(modele);
    forms::doEvents();
    QSize ecran(1920, 1080);
    if (QScreen* s = QGuiApplication::primaryScreen())
        ecran = s->geometry().size();
    const int format = reglagesvideo.formatvideo;
    // On a 1280x720 screen, format 1 would equal the screen's own size, so only format 2 is kept
    // and the rest become 0, the screen size.
    enregistreur.AviHD = int16_t(ecran == QSize(1280, 720) ? (format == 2 ? 2 : 0) : format);
    const QSize film = enregistreur.AviHD == 1   ? QSize(1280, 720)
                       : enregistreur.AviHD == 2 ? QSize(854, 480)
                                                 : ecran;
    // The template has the film's size, while the grab size and the picture in cible() keep the
    // screen's.
    QImage gabarit(film, QImage::Format_RGB32);
    gabarit.fill(Qt::black);
    gabarit.save(chemins::versLocal(modele), "BMP");
    enregistreur.modele = modele;
    enregistreur.qualitevideo = reglagesvideo.qualitevideo;
    enregistreur.GrabWindowW = ecran.width();
    enregistreur.GrabWindowH = ecran.height();
    controle<forms::Shape>("RecShape").setFillColor(rougeclair);
    Picture3(33).setVisible(true);
    const std::string temporaire = dossiertemporaire + "\\video.avi";
    fichiers::supprimerFichier(temporaire);
    // Button 40 is disabled only after this succeeds, so a failed opening just hides the panel and
    // leaves the button usable.
    if (!enregistreur.Init(temporaire, imagesparseconde)) {
        Picture3(33).setVisible(false);
        return;
    }
    enregistreur.cible() = QImage(ecran, QImage::Format_RGB32);
    enregistreur.cible().fill(Qt::black);
    btoolbar17(40).setEnabled(false);
    imageencours = 0;
    nbimages = 0;
    nbsecondes = 0;
    // With the self-timer only Timer3 starts: the titles and Timer2 wait until Timer3_Timer has
    // counted the delay down.
    if (reglagesvideo.retardateur != 0) {
        controle<forms::Label>("Label3", 0).setCaption(std::to_string(reglagesvideo.delairetardateur));
        controle<forms::Shape>("RecShape").setFillColor(vertclair);
        btoolbar17(41).setVisible(false);
        forms::doEvents();
        Timer3.start();
        return;
    }
    btoolbar17(41).setVisible(true);
    // Titles are written before the timers start, because they let events through and a running
    // Timer2 could slip grabbed frames among them.
    titresdebut();
    Timer2.start();
    Timer3.start();
}

// A title when it is asked for: the picture once, then repeated for
// `duree` seconds.
static void ecriretitre(media::VideoAvi& enregistreur, int cadence, int16_t avec, const std::string& texte,
                        int taille, int duree)
{
    if (avec != 1)
        return;
    FrmVexo::dessinertitre(enregistreur.cible(), texte, taille);
    enregistreur.AddFrame(3);
    forms::doEvents();
    // One drawn frame plus the repeats: 2 s at 7 a second make 15 frames. They are not added to
    // nbimages, so titles do not affect the next rate.
    for (int i = 0; i < duree * cadence; ++i)
        enregistreur.AddFrame(2);
}

void FrmVexo::titresdebut()
{
    const ReglagesVideo& r = reglagesvideo;
    ecriretitre(enregistreur, imagesparseconde, r.avectitredebut, r.titredebut, 26, r.dureetitredebut);
    ecriretitre(enregistreur, imagesparseconde, r.aveccommentairea, r.commentairea, 16, r.dureecommentairea);
}

void FrmVexo::titresfin()
{
    // The reverse of the opening: the comment comes first and the title ends the film.
    const ReglagesVideo& r = reglagesvideo;
    ecriretitre(enregistreur, imagesparseconde, r.aveccommentaireb, r.commentaireb, 16, r.dureecommentaireb);
    ecriretitre(enregistreur, imagesparseconde, r.avectitrefin, r.titrefin, 26, r.dureetitrefin);
}

void FrmVexo::Timer2_Timer()
{
    // A tick that arrives while a frame is being added is dropped and not counted, so slow frames
    // lower the average used for the next rate.
    if (imageencours == 1)
        return;
    imageencours = 1;
    enregistreur.AddFrame(1);
    imageencours = 0;
    ++nbimages;
}

void FrmVexo::Timer3_Timer()
{
    ReglagesVideo& r = reglagesvideo;
    forms::Label& compte = controle<forms::Label>("Label3", 0);
    // A delay of 3 shows 2, 1, 0 on three ticks; the fourth takes the branch below and starts the
    // recording.
    if (r.delairetardateur > 0) {
        --r.delairetardateur;
        compte.setCaption(std::to_string(r.delairetardateur));
    } else if (r.retardateur == 1) {
        // Stopped while the titles are written, since they let events through and this handler
        // could run again inside itself.
        Timer3.stop();
        QApplication::beep();
        r.retardateur = 0;
        controle<forms::Shape>("RecShape").setFillColor(rougeclair);
        btoolbar17(41).setVisible(true);
        forms::doEvents();
        titresdebut();
        // The countdown ticks also increased nbsecondes, so it restarts here; the increment below
        // then makes this tick second 1.
        nbsecondes = 0;
        Timer3.start();
        Timer2.start();
    }
    ++nbsecondes;
    if (nbsecondes >= dureemaxi) {
        // The limit takes the same path as a press on the button, which is already hidden by then.
        btoolbar17(41).onClick.raise();
        return;
    }
    // For a limit of 60, tick 50 shows 10, tick 59 shows 1 and tick 60 stops.
    if (nbsecondes < debutalerte)
        return;
    if (btoolbar17(41).visible())
        btoolbar17(41).setVisible(false);
    compte.setCaption(std::to_string(dureemaxi - nbsecondes));
    forms::doEvents();
}

void FrmVexo::arreterenregistrement()
{
    Timer2.stop();
    Timer3.stop();
    controle<forms::Label>("Label3", 0).setCaption("F");
    forms::doEvents();
    // Needs the film still open and the rate it was recorded at, so it precedes both Fileclose and
    // the change of imagesparseconde.
    titresfin();
    Picture3(33).setVisible(false);
    imageencours = 0;
    enregistreur.Fileclose();
    forms::doEvents();
    const int cadence = cadencesuivante(nbimages, nbsecondes, imagesparseconde);
    if (cadence != imagesparseconde) {
        // Set before the film is placed, so a conversion receives the new rate. The file is
        // rewritten only when the rate changes.
        imagesparseconde = int16_t(cadence);
        fichiers::ecrire(fichiercadence(), std::to_string(cadence) + "\r\n");
    }
    const std::string temporaire = dossiertemporaire + "\\video.avi";
    if (fichiers::estFichier(temporaire)) {
        placerenregistrement(temporaire, fichiervideo);
        fichiers::supprimerFichier(dossiertemporaire + "\\image.bmp");
        remplirbarrevideos();
    }
    enregistreur.cible().fill(Qt::black);
    btoolbar17(40).setEnabled(true);
    forms::doEvents();
}

// The older video is replaced only by a whole file: the encoder's film or
// the recording copied as it is.
bool FrmVexo::placerenregistrement(const std::string& film, const std::string& cible)
{
    bool place = false;
    if (reglagesvideo.convertirxvid == 1) {
        bool copie = false;
        // A failed conversion still counts as placed when the film was copied unconverted, which
        // copie reports.
        place = enregistreur.ConvertirOuCopier(film, cible, imagesparseconde, &copie) || copie;
    } else {
        place = fichiers::copier(film, cible);
    }
    // An empty target counts as a failure. The source is deleted only past this test, so a full
    // copy exists first.
    if (place && fichiers::taille(cible) > 0) {
        fichiers::supprimerFichier(film);
        if (film == filmgarde())
            fichiers::supprimerFichier(ciblegardee());
        return true;
    }
    // Nothing lost: the recording waits under a name of its own, with where
    // it was to go, for the next recording to offer it.
    if (film != filmgarde()) {
        // The note is written before the previous kept film is deleted: if it can't be written,
        // that film stays and the new one remains under its own name. A film already kept skips
        // this and only gets the message.
        const bool note = fichiers::ecrire(ciblegardee(), cible + "\r\n");
        if (note)
            fichiers::supprimerFichier(filmgarde());
        if (!note || !fichiers::renommer(film, filmgarde())) {
            // The literal is cut after \xE9 because a hexadecimal escape would take the following
            // "e" as another digit.
            dialogues.message("La vid\xE9o " + nomfichier(cible) +
                              " n'a pas pu \xEAtre enregistr\xE9"
                              "e ; l'enregistrement reste dans " +
                              film + ".");
            return false;
        }
    }
    dialogues.message("La vid\xE9o " + nomfichier(cible) +
                      " n'a pas pu \xEAtre enregistr\xE9"
                      "e dans " +
                      chemins::dossierParent(cible) +
                      " : l'enregistrement est gard\xE9 et vous sera propos\xE9 au prochain enregistrement.");
    return false;
}

bool FrmVexo::offrirenregistrementgarde()
{
    std::vector<std::string> lignes;
    // True lets the new recording go on, as when there is no complete pair to offer.
    if (!fichiers::estFichier(filmgarde()) || !fichiers::lireLignes(ciblegardee(), lignes) || lignes.empty())
        return true;
    const std::string cible = cp1252::trim(lignes.front());
    auto t = [](int n) { return nompropre(texte(n)); };
    questionchoix = "L'enregistrement de " + nomfichier(cible) + " n'a pas pu \xEAtre plac\xE9 dans " +
                    chemins::dossierParent(cible) + ". Le placer maintenant ?";
    // Layout 2: Oui 6, Non 7 (the recording goes), Annuler.
    const int16_t reponse = dialogues.choix(2, {t(337), t(18), t(336)});
    if (reponse == 6) {
        // If placing fails again, the film and its note stay, the user is told, and the new
        // recording still goes on.
        if (placerenregistrement(filmgarde(), cible))
            remplirbarrevideos();
        return true;
    }
    // Any answer other than 6 or 7 keeps both files and stops the new recording.
    if (reponse != 7)
        return false;
    fichiers::supprimerFichier(filmgarde());
    fichiers::supprimerFichier(ciblegardee());
    return true;
}

} // namespace Module1
