// The page document: the HTML put into the editing view and read back,
// the three views, the unsaved-changes check and the save.
#include "tools/web/frmdhtml.h"

#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/web/page/noms.h"
#include "tools/web/page/pagevierge.h"
#include "tools/web/page/rangerhtml.h"

namespace Module1
{

namespace
{

// The engine gives back no placeholder and no absolutised links: only an
// empty read (a page not drawn yet) is tried again, three times at most.
constexpr int essais = 3;

// A page up to this length is drawn before its opening returns, as the
// engine draws it at once; a longer one is drawn while the window answers.
constexpr std::size_t pagelongue = 256 * 1024;

const std::string messageenregistrement = "La page n'a pas pu \xEAtre enregistr\xE9"
                                          "e.";
const std::string messagelecture = "La page ne peut pas \xEAtre lue.";

} // namespace

std::string FrmDhtml::chemincourant() const
{
    return chemins::joindre(cp1252::trim(chemin1), cp1252::trim(fichierpage));
}

// The page folder as the base of its relative links.
std::string FrmDhtml::cheminbase() const
{
    std::string base = cp1252::replaceAll(chemin1, "\\", "/");
    if (base.empty() || base.back() != '/')
        base += "/";
    return cp1252::trim(base);
}

void FrmDhtml::attendreediteur()
{
    forms::waitUntil([this] { return !DHTMLEdit1.busy() || fermeture_; },
                     DHTMLEdit1.delai > 0 ? DHTMLEdit1.delai : 10000);
}

bool FrmDhtml::vueprete()
{
    attendreediteur();
    return !DHTMLEdit1.busy();
}

void FrmDhtml::chargerhtml(const std::string& html)
{
    if (html.empty())
        return;
    DHTMLEdit1.setFocus();
    const std::string base = cheminbase();
    for (int i = 0; i < essais; ++i) {
        attendreediteur();
        pagedonnee_.clear();
        DHTMLEdit1.setBaseUrl(base);
        DHTMLEdit1.setDocumentHtml(html);
        forms::doEvents();
        // An engine still loading after its wait is not asked again.
        if (DHTMLEdit1.busy() || fermeture_)
            break;
        const auto lu = DHTMLEdit1.documentHtml();
        if (lu && !lu->empty())
            break;
    }
    htmlmemo = html;
    etatachange();
}

// The page handed over without waiting for the view: until it is drawn
// the page is the text given (what the view will show, and nothing in it
// can have been edited yet); once drawn, the view's HTML read back before
// it became editable is what `modifie` compares to.
void FrmDhtml::chargerenfond(const std::string& html)
{
    DHTMLEdit1.setFocus();
    attendreediteur();
    DHTMLEdit1.setBaseUrl(cheminbase());
    // The page without the line end that ends its file, which a save adds.
    pagedonnee_ = html.substr(0, html.find_last_not_of("\r\n") + 1);
    htmlmemo = html;
    reference_ = fichierpage.empty() ? std::string() : pagerangee(pagedonnee_);
    DHTMLEdit1.commencerDocumentHtml(pagedonnee_, [this](const std::optional<std::string>& lu) {
        pagedonnee_.clear();
        if (lu && !lu->empty() && isLoaded() && !fichierpage.empty())
            reference_ = pagerangee(pageweb::lignescrlf(*lu));
        etatachange();
    });
    etatachange();
}

std::string FrmDhtml::pageaffichee()
{
    return DHTMLEdit1.busy() && !pagedonnee_.empty() ? pagedonnee_ : lirehtml();
}

std::string FrmDhtml::lirehtml()
{
    for (int i = 0; i < essais; ++i) {
        attendreediteur();
        const auto lu = DHTMLEdit1.documentHtml();
        if (lu && !lu->empty())
            return pageweb::lignescrlf(*lu);
        if (htmlmemo.empty() || fermeture_ || DHTMLEdit1.busy())
            return {};
        chargerhtml(htmlmemo);
    }
    return {};
}

void FrmDhtml::memoriserhtml()
{
    if (const auto lu = DHTMLEdit1.documentHtml(); lu && !lu->empty())
        htmlmemo = pageweb::lignescrlf(*lu);
}

std::string FrmDhtml::pagerangee(const std::string& html) const
{
    return cp1252::trim(pageweb::sansdivvides(pageweb::rangerhtml(html, chemin1)));
}

// What `modifie` compares to: the page as the editor holds it now, tidied.
void FrmDhtml::memoriserreference()
{
    reference_ = fichierpage.empty() ? std::string() : pagerangee(lirehtml());
}

bool FrmDhtml::modifie()
{
    if (fichierpage.empty() || !isLoaded())
        return false;
    const std::string courant = vuecourante == 2 ? pageweb::lignescrlf(Text1.text()) : pageaffichee();
    if (courant.empty())
        return false;
    return pagerangee(courant) != reference_;
}

bool FrmDhtml::abandonnerpage()
{
    if (sansquestion || !modifie())
        return true;
    switch (dialogues.choix3("Enregistrer les modifications ?", "Oui", "Non", texte(18))) {
    case 6:
        return enregistrerpage();
    case 7:
        return true;
    default:
        return false;
    }
}

bool FrmDhtml::ecrirepage(const std::string& chemin, const std::string& texte)
{
    if (!pageweb::dansracine(chemin, chemin2))
        return false;
    return fichiers::ecrire(chemin, texte + "\r\n");
}

bool FrmDhtml::enregistrerpage()
{
    const std::string nom = cp1252::trim(fichierpage);
    if (nom.empty() || nom == ".html")
        return false;
    if (vuecourante == 2)
        changervue(0);
    // A long page still being drawn is saved as it was given, without
    // waiting for the view: never both.
    std::string html;
    if (DHTMLEdit1.busy() && !pagedonnee_.empty()) {
        html = pagedonnee_;
    } else {
        attendreediteur();
        html = lirehtml();
        attendreediteur();
    }
    const std::string texte = pagerangee(html);
    if (texte.empty() || !ecrirepage(chemincourant(), texte)) {
        dialogues.message(messageenregistrement);
        return false;
    }
    reference_ = texte;
    etatachange();
    return true;
}

void FrmDhtml::ecriremarque(const std::string& texte)
{
    chargerhtml(texte);
    const std::string rangee = pagerangee(texte);
    if (fichierpage.empty() || rangee.empty() || !ecrirepage(chemincourant(), rangee)) {
        dialogues.message(messageenregistrement);
        return;
    }
    forms::doEvents();
    lireprogrammespage(0);
    ouvrirpage();
}

void FrmDhtml::ouvrirpage()
{
    if (fichierpage.empty())
        return;
    const std::string chemin = chemincourant();
    std::string texte;
    if (!fichiers::lire(chemin, texte)) {
        // Nothing of it is shown, so nothing can be saved over it.
        fichierpage.clear();
        chemin1 = chemin2 + "\\";
        dialogues.message(messagelecture);
        return;
    }
    if (texte.empty())
        return;
    if (htmlmemo.empty())
        htmlmemo = texte;
    forms::cederSiSaisie();
    if (texte.size() > pagelongue) {
        chargerenfond(texte);
        return;
    }
    chargerhtml(texte);
    memoriserreference();
}

void FrmDhtml::fermerpage()
{
    if (fichierpage.empty())
        return;
    chemin1 = chemin2 + "\\";
    fichierpage.clear();
    reference_.clear();
    Text1.setText("");
    chargerhtml(pageweb::pagevierge());
}

// Shows the controls of a view (1 edit, 2 source, 3 preview).
void FrmDhtml::selectionner(int vue)
{
    Picture2.setVisible(vue == 1);
    Text1.setVisible(vue == 2);
    Picture3.setVisible(vue == 3);
    FontCombo.setEnabled(vue == 1);
    FontSizeCombo.setEnabled(vue == 1);
}

void FrmDhtml::changervue(int code)
{
    if (operationencours == 1 || code < 0 || code > 2 || vuecourante == code + 1)
        return;
    operationencours = 1;
    const int avant = vuecourante;
    if (code == 0) {
        if (avant == 3)
            Web1.stop();
        selectionner(1);
        if (avant == 2)
            chargerhtml(pageweb::lignescrlf(Text1.text()));
        forms::doEvents();
        const std::string travail = chemins::joindre(cp1252::trim(chemin1), "edition.htm");
        if (fichiers::estFichier(travail) && pageweb::dansracine(travail, chemin2))
            fichiers::supprimerFichier(travail);
        vuecourante = 1;
    } else if (code == 1) {
        if (avant == 3)
            Web1.stop();
        selectionner(2);
        Text1.setText(pageweb::rangerhtml(pageaffichee(), chemin1));
        vuecourante = 2;
    } else {
        previsualiser();
        return;
    }
    operationencours = 0;
    etatachange();
}

FrmDhtml::AttenteApercu::AttenteApercu(FrmDhtml& f)
    : garde_(std::exchange(ocx::WebBrowser::interrompre, [&f] { return f.fermeture_; }))
{
}

FrmDhtml::AttenteApercu::~AttenteApercu()
{
    ocx::WebBrowser::interrompre = std::move(garde_);
}

void FrmDhtml::previsualiser()
{
    const AttenteApercu attente(*this);
    const int avant = vuecourante;
    selectionner(3);
    const std::string travail = chemins::joindre(cp1252::trim(chemin1), "edition.htm");
    if (fichiers::estFichier(travail) && pageweb::dansracine(travail, chemin2))
        fichiers::supprimerFichier(travail);
    Web1.viderCache();
    Web1.navigate("about:blank");
    // Still loading when its wait ended, the blank page is stopped: a load
    // asked for while another is under way may never begin nor end in the
    // engine, and the program menu is made when the page's load ends.
    if (!Web1.attendre())
        Web1.stop();
    const std::string texte = avant == 1 ? pageaffichee() : pageweb::lignescrlf(Text1.text());
    // The source's edits reach the editing view too: the edit view, entered
    // next from here, shows them and saves them.
    if (avant == 2)
        chargerhtml(texte);
    forms::doEvents();
    if (pageweb::dansracine(travail, chemin2))
        fichiers::ecrire(travail, pageweb::retirerdossier(texte, chemin1) + "\r\n");
    forms::doEvents();
    operationencours = 0;
    vuecourante = 3;
    Web1.navigate(travail);
    Web1.attendre();
    forms::cederSiSaisie();
    etatachange();
}

void FrmDhtml::donnerfocus()
{
    if (vuecourante == 1)
        DHTMLEdit1.setFocus();
    else if (vuecourante == 2)
        Text1.setFocus();
    else if (vuecourante == 3)
        Web1.setFocus();
}

int FrmDhtml::testerinsertion()
{
    if (vuecourante != 1)
        return 1;
    const std::string racine = cp1252::lower(cp1252::trim(dossierdonnees.substr(0, 3)));
    return cp1252::lower(cp1252::trim(chemin1)) == racine ? 1 : 0;
}

} // namespace Module1
