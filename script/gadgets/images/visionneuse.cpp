/*
 * Lists a folder tree into albums and shows them as pages of thumbnails or as one zoomed picture.
 * Viewer 0 and any other viewer each have a panel of controls in the loaded window and a separate
 * state holding the albums and the grid. Listing has to come before paging, because a page is
 * filled from the stored albums and stays empty without them. Both begin by emptying the panel,
 * and pages and zoom share the same fitting of a picture to a box.
 */
#include "script/gadgets/images/visionneuse.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "common/nompropre.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/outilsmedias.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/dossiers_collecte.h"
#include "script/instructions/fichiers_etat.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/medias.h"

namespace Vexo
{

namespace
{

// Null when no window is loaded, so every caller tests it. The state returned by etat exists
// without a window, and both reduce the viewer number the same way, so that controls and albums
// stay paired.
PanneauVisionneuse* panneau(int viewer)
{
    FrmVexo1* f = fenetrechargee();
    return f ? &f->medias.visionneuse(viewer == 0 ? 0 : 1) : nullptr;
}

EtatVisionneuse& etat(int viewer)
{
    return visionneuses[viewer == 0 ? 0 : 1];
}

// A path shorter than four characters is returned whole, in lower case.
std::string queue(const std::string& chemin)
{
    return cp1252::lower(chemin.size() >= 4 ? chemin.substr(chemin.size() - 4) : chemin);
}

} // namespace

namespace visionneuse
{

int sorte(const std::string& chemin)
{
    const std::string q = queue(chemin);
    for (const char* p : {".jpg", ".bmp", ".gif", ".png", ".cbm"})
        if (q == p)
            return 1;
    // "html" stands without its dot because only four characters are compared: "index.html" ends
    // in "html".
    for (const char* t : {".rtf", ".txt", ".dat", ".htm", "html", ".php"})
        if (q == t)
            return 2;
    return 0;
}

void vider(int viewer, bool texte, bool infobulles)
{
    PanneauVisionneuse* p = panneau(viewer);
    if (!p)
        return;
    if (texte) {
        p->texte.setVisible(false);
        p->texte.setTag("");
    }
    p->zoom.setPicture(QImage());
    p->zoom.setTag("");
    p->zoom.setVisible(false);
    // All 36 thumbnails are emptied whatever the grid, so nothing remains from a larger one.
    for (int i = 0; i < 36; ++i) {
        forms::Image& v = p->vignettes[i];
        v.setPicture(QImage());
        v.setVisible(false);
        v.setTag("");
        if (infobulles)
            v.setToolTipText("");
    }
}

// The 8 pixels taken off are the gap between cells. A 640 by 480 frame with 4 columns and 3 rows
// gives cells of 152 by 152.
QSize cellule(int largeurcadre, int hauteurcadre, int colonnes, int lignes)
{
    if (colonnes <= 0 || lignes <= 0)
        return {};
    return {largeurcadre / colonnes - 8, hauteurcadre / lignes - 8};
}

// A picture of a size fitted to a box: shrunk when larger (stretched), or
// at its own size; decoded at the fitted size.
void montrerajuste(forms::Image& i, const std::string& chemin, QSize boite)
{
    // An unreadable picture returns here and leaves the control as the caller set it.
    const QSize propre = medias::tailleimage(chemin);
    if (propre.isEmpty())
        return;
    const QSize taille = medias::ajuster(propre.width(), propre.height(), boite.width(), boite.height());
    const QImage image = medias::chargerimagereduite(chemin, taille);
    if (image.isNull())
        return;
    forms::cederSiSaisie();
    // This branch does not touch the stretch setting, so callers must turn it off beforehand, or a
    // control that last held a shrunk picture would keep its old size.
    if (taille == propre) {
        i.setPicture(image);
        return;
    }
    i.setStretch(true);
    i.setWidth(static_cast<float>(taille.width()));
    i.setHeight(static_cast<float>(taille.height()));
    i.setPicture(image);
}

void afficherzoom(int viewer, const std::string& chemin)
{
    PanneauVisionneuse* p = panneau(viewer);
    if (!p || !medias::fichierordinaire(chemin))
        return;
    forms::Image& z = p->zoom;
    z.setVisible(false);
    z.setStretch(false);
    // The tag holds the path even if the picture then fails to load.
    z.setTag(chemin);
    const int W = static_cast<int>(std::lround(p->cadre.width())),
              H = static_cast<int>(std::lround(p->cadre.height()));
    montrerajuste(z, chemin, QSize(W, H));
    // The size is read back from the control, since montrerajuste may have shrunk it. A picture
    // 400 wide in a frame of 640 starts at 120.
    z.setLeft(static_cast<float>((W - static_cast<int>(std::lround(z.width()))) / 2));
    z.setTop(static_cast<float>((H - static_cast<int>(std::lround(z.height()))) / 2));
    z.setVisible(true);
}

QImage imagesubstitut(int numero)
{
    // Any number other than 167 gives the light version.
    const bool sombre = numero == 167;
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(sombre ? QColor(0, 0, 0) : QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tuile = sombre ? QColor(58, 40, 30) : QColor(176, 176, 176);
    const QColor etoile = sombre ? QColor(0, 0, 0) : QColor(255, 255, 255);
    p.setPen(Qt::NoPen);
    p.setBrush(tuile);
    p.drawRoundedRect(QRectF(4, 4, 120, 120), 16, 16);
    // An eight-armed star: sixteen points alternating far and near.
    QPainterPath chemin;
    for (int k = 0; k < 16; ++k) {
        // The angle starts at -90 degrees, so the first point is straight up at (64, 18); each
        // step turns 22.5 degrees, and k = 4 gives (110, 64).
        const double angle = k * M_PI / 8 - M_PI / 2, rayon = k % 2 == 0 ? 46 : 18;
        const QPointF point(64 + rayon * std::cos(angle), 64 + rayon * std::sin(angle));
        if (k == 0)
            chemin.moveTo(point);
        else
            chemin.lineTo(point);
    }
    chemin.closeSubpath();
    p.setBrush(etoile);
    p.drawPath(chemin);
    return image;
}

} // namespace visionneuse

namespace Vexo1
{

namespace
{
// In the last mode the extension must arrive in lower case with its dot, as listerfichiersvisu
// prepares it. An empty one matches no file.
bool garde(const std::string& chemin, int mode, const std::string& extension)
{
    if (mode == 0)
        return visionneuse::sorte(chemin) == 1;
    if (mode == 1)
        return visionneuse::sorte(chemin) == 2;
    return queue(chemin) == extension;
}
} // namespace

int16_t listerfichiersvisu(int16_t viewer, int16_t mode, std::string extension, std::string dossier)
{
    // The panel and the albums are emptied before the drive is tested, so a result of 0 leaves an
    // empty viewer rather than the old list.
    visionneuse::vider(viewer, true, true);
    EtatVisionneuse& e = etat(viewer);
    e.albums.clear();
    if (Vexo2::testerlecteur(dossier) == 0)
        return 0;
    if (mode == 2 && !extension.empty()) {
        extension = cp1252::lower(extension);
        if (extension[0] != '.')
            extension = "." + extension;
    }
    // The walk writes to lists shared with other code, so they are reset first. It takes every
    // file because the result depends on the tree holding any file; the kind is checked
    // afterwards.
    Vexo2::nbfichiers = 0;
    Vexo2::filtrefichiers = "*.*";
    Vexo2::nbdossiers = 0;
    std::string walk = dossier;
    Vexo2::collecterdossier(walk, "", 0);
    // Copied because viderfichiers empties the shared list, and the loops below let events run.
    const std::vector<std::string> chemins(Vexo2::listefichiers.begin(),
                                           Vexo2::listefichiers.begin() + Vexo2::nbfichiers);
    Vexo2::viderfichiers();
    if (chemins.empty())
        return 0;
    const std::string F = dossier.empty() || dossier.back() != '\\' ? dossier + "\\" : dossier;
    const std::string Fmin = cp1252::lower(F);
    // Compared with the lower-case root, so only paths listed in lower case are shortened: under
    // "C:\Photos", "c:\photos\ete\a.jpg" becomes "ete\a.jpg".
    auto relatif = [&](const std::string& c) {
        return c.compare(0, Fmin.size(), Fmin) == 0 ? c.substr(Fmin.size()) : c;
    };
    std::vector<std::string> cles;
    for (const std::string& c : chemins) {
        if (!garde(c, mode, extension))
            continue;
        const std::string r = relatif(c);
        const std::size_t barre = r.find('\\');
        // A file lying directly in the folder belongs to no album.
        if (barre == std::string::npos)
            continue;
        // The key keeps its backslash, so that "ete\" does not also match files under "ete2\".
        const std::string cle = r.substr(0, barre + 1);
        if (std::find(cles.begin(), cles.end(), cle) == cles.end())
            cles.push_back(cle);
    }
    for (const std::string& cle : cles) {
        AlbumVisu album;
        album.nom = cp1252::lower(cle.substr(0, cle.size() - 1));
        forms::doEvents();
        for (const std::string& c : chemins) {
            const std::string r = cp1252::trim(relatif(c));
            if (!garde(c, mode, extension) || r.compare(0, cle.size(), cle) != 0)
                continue;
            const std::size_t barre = r.find_last_of('\\');
            const std::string nom = r.substr(barre + 1);
            // The two lists grow together, because the page code reads a path and its name at the
            // same index.
            album.chemins.push_back(F + r);
            album.nomsfichiers.push_back(nom.size() > 4 ? nom.substr(0, nom.size() - 4) : std::string());
            forms::cederSiSaisie();
        }
        e.albums.push_back(std::move(album));
    }
    // Still 1 when files were found but none of the wanted kind, with no album stored.
    return 1;
}

void afficherpagevignettes(int viewer, int album, int debut)
{
    // Tooltips are kept here; the loop below replaces them for the files it shows.
    visionneuse::vider(viewer, true, false);
    PanneauVisionneuse* p = panneau(viewer);
    EtatVisionneuse& e = etat(viewer);
    if (!p || e.albums.empty())
        return;
    const int colonnes = e.colonnes, lignes = e.lignes, taillepage = colonnes * lignes;
    const QSize c = visionneuse::cellule(static_cast<int>(std::lround(p->cadre.width())),
                                         static_cast<int>(std::lround(p->cadre.height())), colonnes, lignes);
    // Albums count from 1, and a number outside the list is brought to the nearest end.
    const AlbumVisu& a =
        e.albums[static_cast<std::size_t>(std::clamp<int>(album, 1, int(e.albums.size())) - 1)];
    const int nombre = static_cast<int>(a.chemins.size());
    const int k = std::max<int>(debut, 1);
    if (taillepage <= 0 || nombre < k)
        return;
    // With 12 cells, debut 5 gives 0, raised to 1, and files 1 to 12; debut 30 gives 24 and files
    // up to 35, or fewer if the album ends sooner.
    int premier = (debut / taillepage) * taillepage;
    if (premier == 0)
        premier = 1;
    const int dernier = std::min(premier + taillepage - 1, nombre);
    const bool sombre = p->cadre.backColor() == 0;
    forms::doEvents();
    for (int f = premier; f <= dernier; ++f) {
        // The cell follows from the file number, so a file skipped below leaves its cell empty and
        // the others keep their places. The grid must not exceed the 36 thumbnails that vider
        // clears.
        const int j = f - premier;
        forms::Image& v = p->vignettes[j];
        const std::string& chemin = a.chemins[static_cast<std::size_t>(f - 1)];
        if (Vexo2::testerlecteur(chemin) == 0 || !medias::fichierordinaire(chemin))
            continue;
        v.setTag(chemin);
        v.setStretch(false);
        std::string image = chemin;
        // A file that is not a picture is shown by a .jpg beside it ("note.txt" by "note.jpg"),
        // else by the viewer's text image, else by the drawn placeholder. The tag keeps the file's
        // own path.
        if (visionneuse::sorte(chemin) != 1) {
            std::string compagnon = chemin;
            const std::string fin = chemin.size() >= 4 ? chemin.substr(chemin.size() - 4) : chemin;
            // The search resumes four characters on, the length of ".jpg", so inserted text is not
            // searched again.
            for (std::size_t q = compagnon.find(fin); !fin.empty() && q != std::string::npos;
                 q = compagnon.find(fin, q + 4))
                compagnon.replace(q, fin.size(), ".jpg");
            if (medias::fichierordinaire(compagnon))
                image = compagnon;
            else if (!e.imagetexte.empty() && medias::fichierordinaire(e.imagetexte))
                image = e.imagetexte;
            else
                image.clear();
        }
        v.setToolTipText(Module1::nompropre(a.nomsfichiers[static_cast<std::size_t>(f - 1)]));
        if (image.empty()) {
            const QImage s = visionneuse::imagesubstitut(sombre ? 167 : 166);
            const QSize t = medias::ajuster(s.width(), s.height(), c.width(), c.height());
            // The 128 by 128 placeholder is stretched only when the cell is smaller.
            v.setStretch(t != s.size());
            v.setWidth(static_cast<float>(t.width()));
            v.setHeight(static_cast<float>(t.height()));
            v.setPicture(t == s.size() ? s : s.scaled(t, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            visionneuse::montrerajuste(v, image, c);
        }
        const int w = static_cast<int>(std::lround(v.width())), h = static_cast<int>(std::lround(v.height()));
        // Centred in its cell, with cells 8 pixels apart. With 4 columns of 152, cell 5 is in
        // column 1 and row 1, so a 100 by 80 picture goes to (26 + 160, 36 + 160) = (186, 196).
        v.setLeft(static_cast<float>((c.width() - w) / 2 + (j % colonnes) * (c.width() + 8)));
        v.setTop(static_cast<float>((c.height() - h) / 2 + (j / colonnes) * (c.height() + 8)));
    }
    forms::doEvents();
    // The thumbnails have been hidden since vider and appear together once the whole page is
    // placed.
    for (int j = 0; j <= dernier - premier; ++j)
        p->vignettes[j].setVisible(true);
    forms::doEvents();
}

} // namespace Vexo1

} // namespace Vexo
