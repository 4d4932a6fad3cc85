// AVI: films a drawing surface into an AVI file (MVideoAvi: one film at a
// time, its frame size that of the surface's picture when it starts).
#include "platform/media/ecrivainavi.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/son/son.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/nettoyage.h"

namespace MVideoAvi
{

int32_t qualiteavi = 0;
int16_t drapavi = 0;
int32_t nbimagesavi = 0;

namespace
{

media::EcrivainAvi& film()
{
    // One writer, built at first use, serves all films; this is why a new film has to close the
    // previous one.
    static media::EcrivainAvi e;
    return e;
}

QImage imagesurface(int n)
{
    // Without a window the image is null, which ouvreavi tests before it asks for a size.
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    return f ? f->OPicture[n].image() : QImage();
}

} // namespace

void fermeavi()
{
    drapavi = 0;
    film().fermer();
}

// -1 when the film was started from surface n's picture, else 0.
int16_t ouvreavi(int n, const std::string& fichier, int cadence)
{
    // 100 means uncompressed, like 0, and 1..19 rise to 20. The global itself changes, so the
    // adjusted value also holds for later films.
    if (qualiteavi == 100)
        qualiteavi = 0;
    if (qualiteavi >= 1 && qualiteavi <= 19)
        qualiteavi = 20;
    // Done before the new start is known to succeed: a failed start still ends the running film
    // and leaves drapavi at 0.
    fermeavi();
    const QImage image = imagesurface(n);
    if (image.isNull() || !film().ouvrir(fichier, image.width(), image.height(), cadence, qualiteavi))
        return 0;
    // Reset on success alone, so the count of the last film can still be read after it is closed.
    nbimagesavi = 0;
    drapavi = 1;
    return -1;
}

int16_t ajoutimageavi(int n)
{
    if (drapavi != 1 || !film().ajouter(imagesurface(n)))
        return 0;
    ++nbimagesavi;
    return -1;
}

} // namespace MVideoAvi

namespace Vexo
{

namespace
{

// The surface chosen by A, kept because B carries no operand and must film the same one.
int16_t imageavi = 0;
std::string dossieravi;

void commencer()
{
    if (!gadgets::nombres(2))
        return;
    const int n = static_cast<int>(borner(tabargs[0], 0, 24));
    const int cadence = static_cast<int>(borner(tabargs[1], 1, 25));
    std::string dossier, nom;
    if (!gadgets::texte(dossier) || !gadgets::texte(nom))
        return;
    dossier = traduirechemin(0, cp1252::trim(dossier));
    // The separator lets folder and name be joined directly: "C:\films" and "essai" give
    // "C:\films\essai.avi".
    if (dossier.empty() || dossier.back() != '\\')
        dossier += '\\';
    dossieravi = dossier;
    nom = cp1252::trim(nom);
    // The length is tested first, as substr would throw on a name shorter than four characters.
    if (nom.size() < 4 || cp1252::lower(nom.substr(nom.size() - 4)) != ".avi")
        nom += ".avi";
    const int16_t fait = cheminpermis(dossier + nom) ? MVideoAvi::ouvreavi(n, dossier + nom, cadence) : 0;
    imageavi = static_cast<int16_t>(n);
    gadgets::rendre(gadgets::oui(fait != 0));
}

} // namespace

void execavi()
{
    using namespace MVideoAvi;
    switch (lirelettre()) {
    case 'A':
        return commencer();
    case 'B':
        gadgets::rendre(gadgets::oui(drapavi == 1 && ajoutimageavi(imageavi) != 0));
        return;
    case 'C':
        fermeavi();
        // fermeavi has just cleared drapavi, so C gives back 0.
        gadgets::rendre(drapavi);
        return;
    case 'D':
        gadgets::rendre(drapavi);
        return;
    case 'E':
        gadgets::rendre(nbimagesavi);
        return;
    case 'F':
        // ouvreavi passes the quality on when a film starts, so a change made during a film counts
        // from the next one.
        if (gadgets::nombres(1))
            qualiteavi = static_cast<int32_t>(borner(tabargs[0], 0, 100));
        return;
    default:
        return;
    }
}

} // namespace Vexo
