// The site browser: its controls, its load and placement, the navigation
// buttons, the desk list, the page check and the page menu.
#include "tools/docviewer/frmsit1.h"

#include "desk/etatoutils.h"
#include "desk/outils.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/runwindow/frmvexo1.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"
#include "tools/docviewer/pagemenu.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace docviewer
{

namespace
{

// The pictures of the two toolbars: 1 the page menu, 2 back, 3 forward,
// 4 stop, 5 close.
class ImagesSite : public ocx::SourceImages
{
public:
    int nombre() const override { return 5; }
    QImage image(int numero) const override
    {
        if (numero < 1 || numero > 5)
            return {};
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor bleu(0x30, 0x60, 0xA8), rouge(0xC0, 0x30, 0x30);
        QPainterPath fleche;
        switch (numero) {
        case 1:
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.setBrush(Qt::white);
            p.drawRect(5, 2, 14, 19);
            p.setPen(bleu);
            for (int y = 6; y <= 17; y += 3)
                p.drawLine(8, y, 16, y);
            break;
        case 2:
        case 3: {
            const bool gauche = numero == 2;
            const auto x = [gauche](double v) { return gauche ? v : 24 - v; };
            fleche.moveTo(x(3), 12);
            fleche.lineTo(x(12), 4);
            fleche.lineTo(x(12), 9);
            fleche.lineTo(x(21), 9);
            fleche.lineTo(x(21), 15);
            fleche.lineTo(x(12), 15);
            fleche.lineTo(x(12), 20);
            fleche.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(bleu);
            p.drawPath(fleche);
            break;
        }
        case 4:
            p.setPen(Qt::NoPen);
            p.setBrush(rouge);
            p.drawRoundedRect(5, 5, 14, 14, 2, 2);
            break;
        default:
            p.setPen(QPen(rouge, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(6, 6, 18, 18);
            p.drawLine(18, 6, 6, 18);
            break;
        }
        return image;
    }
};

const ImagesSite imagessite;

} // namespace

std::string pagebureau(int bureau)
{
    const std::string page = Module1::dossierdonnees + "\\vexo\\vexo3\\projet" + std::to_string(bureau) +
                             "\\common-ddn\\wwwroot\\htdocs\\index.html";
    return fichiers::estFichier(page) ? page : "about:blank";
}

Frmsit1::Frmsit1() : FenetreOutil("Frmsit1", 20)
{
    Toolbar1.onButtonClick = [this](int bouton) { Toolbar1_ButtonClick(bouton); };
    MMenub1.onButtonMenuClick = [this](int, int entree) { MMenub1_ButtonMenuClick(entree); };
    Combo1.onClick = [this] { Combo1_Click(); };
    onUnload = [this](int&) { dechargement(); };
    // Escape ends the wait for a page in progress; with no wait, it does
    // what the tool bar's "Fermer" does.
    onKeyDown = [this](int& touche, int) {
        if (touche != 27)
            return;
        if (attente_) {
            echap_ = true;
            Web1.stop();
            return;
        }
        touche = 0;
        for (int i = 1; i <= Toolbar1.count(); ++i)
            if (const ocx::Toolbar::Bouton* b = Toolbar1.button(i); b && b->cle == "terminer") {
                Toolbar1_ButtonClick(i);
                return;
            }
    };
    accord = [this](const std::string& a) {
        const std::string executer = "Ex\xE9"
                                     "cuter";
        const std::string question = executer + " le programme venu de " + a + " ?";
        return choisir(0, {executer, Module1::texte(18)}, question) == 7;
    };
    message = [this](int n) { Module1::affichetexte(n, this); };
}

Frmsit1::~Frmsit1() = default;

std::string Frmsit1::dossiertravail()
{
    return Module1::dossiertelechargement + "\\vexo";
}

// The load, in its order; the first page is shown at the first activation.
void Frmsit1::concevoir()
{
    placercontroles();
    Module1::tabulationsoff(*this);
    placerfenetre();
    // The page starts below the strip of the tool bars and the desk list,
    // never under them.
    const float haut =
        std::round(std::max({Toolbar1.top() + Toolbar1.height(), MMenub1.top() + MMenub1.height(),
                             Combo1.top() + Combo1.height()}) +
                   120);
    Picture3.move(0, haut, width(), height() - haut);
    Web1.move(-60, -30, Picture3.width() + 60, Picture3.height() + 60);
    habillage_ = Module1::habillercombos(*this);
    adresse = estadresseweb(adresse) ? adresse : cp1252::trim(adresse);
    menuoccupe = 0;
    entreescript = 0;
    dernierhtml_.clear();
    // The page's own dialogues stay quiet; the page shows without the
    // view's own bars: the window has its buttons and its page menu.
    Web1.setSilent(true);
    Web1.setMenuBar(false);
    Web1.setStatusBar(false);
    Web1.setTheaterMode(false);
    Web1.setAddressBar(false);
    derniereadresse_.clear();
    Animat1.zorder(0);
    Animat1.setVisible(false);
    Animat1.setFileName(Module1::dossierprogramme + "\\data\\gif\\ani1.gif");
    Animat1.stop();
    Animat1.move(float(int(width() - Animat1.width()) / 2), float(int(height() - Animat1.height()) / 2));
    Web1.surfin = [this](const std::string& chargee) {
        // Examined once the engine's own handler has returned.
        QTimer::singleShot(0, [this, chargee] {
            if (isLoaded())
                documentcomplet(chargee);
        });
    };
    premiere_ = true;
    onActivate = [this] {
        if (!premiere_)
            return;
        premiere_ = false;
        // A page of a file is examined from its file while the engine loads
        // it: its menu shows without waiting for the engine's drawing, and
        // the check at the load's end examines the page the view then holds.
        if (!Vexo::fenetrechargee())
            if (std::optional<std::string> page = ocx::WebBrowser::lirefichier(adresse))
                montrermenu(std::move(*page));
        naviguer(adresse);
        verifierpage(true);
        Module1::verrououtil = 0;
        if (nvtp >= 1) {
            Module1::cacheranimationprincipale("Animat2");
            forms::doEvents();
            Combo1.setLeft(Picture3.width() - Combo1.width() - 360);
            Combo1.clear();
            for (int n = 1; n <= 12; ++n)
                Combo1.addItem(Module1::texte(9) + " " + std::to_string(n));
            Combo1.setText(Module1::texte(9) + " " + std::to_string(nvtp));
            Combo1.setVisible(true);
            Combo1.zorder(0);
        }
        Module1::etatachange();
    };
    Module1::arrondifenetre(*this, 12, 1, Module1::couleurbordure);
    Module1::inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
}

void Frmsit1::placercontroles()
{
    Module1::cadrefenetre(*this, "Site", 0xFFFFFF);
    setKeyPreview(true);
    move(0, 0, 16470, 10335);
    Picture3.setBorderStyle(0);
    Picture3.setBackColor(0xFFFFFF);
    Toolbar1.setStyle(1);
    Toolbar1.setImageList(&imagessite);
    std::vector<ocx::Toolbar::Bouton> boutons;
    const char* cles[] = {"precedent", "suivant", "stopper", "terminer"};
    const char* bulles[] = {"Pr\xE9"
                            "c\xE9"
                            "dent",
                            "Suivant",
                            "Arr\xEA"
                            "ter",
                            "Fermer"};
    for (int i = 0; i < 4; ++i) {
        ocx::Toolbar::Bouton b;
        b.cle = cles[i];
        b.infobulle = bulles[i];
        b.image = i + 2;
        boutons.push_back(b);
    }
    Toolbar1.setButtons(boutons);
    Toolbar1.move(240, 220, 2280);
    MMenub1.setStyle(1);
    MMenub1.setImageList(&imagessite);
    ocx::Toolbar::Bouton menu;
    menu.cle = "jopt19";
    menu.legende = "Explorateur";
    menu.image = 1;
    menu.style = 5;
    for (int i = 1; i <= entreesmax; ++i)
        menu.menu.push_back({"a", "a" + std::to_string(i), "", false, true});
    MMenub1.setButtons({menu});
    MMenub1.move(240, 220, 660);
    // As wide as its caption needs, so that the whole word shows.
    if (const QToolButton* bouton = MMenub1.outil(1))
        MMenub1.setWidth(std::max(660.0f, float(bouton->sizeHint().width() + 12) * 15));
    MMenub1.setVisible(false);
    Combo1.move(12600, 200, 1520);
    Combo1.font().setName("Arial");
    Combo1.font().setSize(8.25);
    Combo1.setBackColor(0xFFFFFF);
    Combo1.setForeColor(0);
    Combo1.setVisible(false);
    Animat1.move(3480, 120, 1965, 1965);
    Toolbar1.zorder(0);
    MMenub1.zorder(0);
}

// A desk's browser takes the main part of the screen by the display mode;
// the others stand where their opener put them.
void Frmsit1::placerfenetre()
{
    if (nvtp == 0) {
        move(Px, py, lg, ht);
        return;
    }
    const float l = forms::Screen::width(), h = forms::Screen::height();
    const int16_t mode = Module1::modeaffichage;
    if (mode == 0) {
        move(880, 1170, l - 960, h - 1720);
        return;
    }
    float hauteur = h - 1740;
    if (mode == 2)
        hauteur -= float(Module1::hauteurtaches(0));
    move(880, 1650, l - 960, hauteur);
}

// Navigation and its wait: the wait ends when the page completes, at
// Escape or the window's close, or after the browser's time limit.
void Frmsit1::naviguer(const std::string& a)
{
    forms::doEvents();
    const Attente attente(*this);
    // Fetched afresh: a page just published shows as it now stands.
    Web1.navigateSansCache(a.empty() ? "about:blank" : a);
    Web1.attendre();
}

std::optional<std::string> Frmsit1::htmlpage(const std::string& adresse)
{
    const Attente attente(*this);
    return Web1.lirepage(adresse);
}

// The browser's waits end by its own rule while it shows, whether a run
// is open behind it or not.
Frmsit1::Attente::Attente(Frmsit1& f) : f_(f), englobante_(std::exchange(f.attente_, true))
{
    f.echap_ = false;
    garde_ = std::exchange(ocx::WebBrowser::interrompre, [&f] { return f.echap_ || !f.isLoaded(); });
}

Frmsit1::Attente::~Attente()
{
    f_.attente_ = englobante_;
    ocx::WebBrowser::interrompre = std::move(garde_);
}

void Frmsit1::cachermenu()
{
    MMenub1.setVisible(false);
    Toolbar1.setLeft(240);
}

// The page check: a page that carries a mark gets the page menu. While a
// program runs in the run-time window no page is examined.
void Frmsit1::verifierpage(bool apreschargement, const std::string& adresse)
{
    if (Vexo::fenetrechargee()) {
        if (apreschargement)
            cachermenu();
        return;
    }
    montrermenu(htmlpage(adresse).value_or(""));
}

void Frmsit1::montrermenu(std::string html)
{
    dernierhtml_ = std::move(html);
    if (pagemarquee(dernierhtml_)) {
        construiremenu();
        MMenub1.setVisible(true);
        MMenub1.zorder(0);
        Toolbar1.setLeft(MMenub1.left() + MMenub1.width() + 120);
    } else {
        cachermenu();
        entreescript = 0;
    }
    Module1::etatachange();
}

// A load's end is examined under the address that load was for, not the
// one the view shows: during a back step heard late the view already shows
// the next address over the page being left, and taking that address as
// checked would leave the next page unexamined.
void Frmsit1::documentcomplet(const std::string& chargee)
{
    if (chargee != derniereadresse_) {
        derniereadresse_ = chargee;
        verifierpage(false, chargee);
    }
    forms::doEvents();
}

void Frmsit1::construiremenu()
{
    forms::cederSiSaisie();
    const MenuPage menu = docviewer::construiremenu(dernierhtml_);
    entreescript = menu.entreescript ? 1 : 0;
    for (std::string& nom : nomsentrees)
        nom.clear();
    MMenub1.changeButton(1, [&](ocx::Toolbar::Bouton& b) {
        for (std::size_t i = 0; i < b.menu.size(); ++i) {
            b.menu[i].visible = i < menu.entrees.size();
            if (b.menu[i].visible)
                b.menu[i].texte = menu.entrees[i];
        }
    });
    for (std::size_t i = menu.entreescript ? 1 : 0; i < menu.entrees.size(); ++i)
        nomsentrees[i + 1] = menu.entrees[i];
}

void Frmsit1::Toolbar1_ButtonClick(int bouton)
{
    const ocx::Toolbar::Bouton* b = Toolbar1.button(bouton);
    if (!b)
        return;
    if (b->cle == "precedent") {
        Web1.goBack();
    } else if (b->cle == "suivant") {
        Web1.goForward();
    } else if (b->cle == "stopper") {
        // The load stops; the page the last choice ran from comes back,
        // fetched as the cache holds it.
        Web1.stop();
        if (pagetravail.empty())
            return;
        forms::doEvents();
        const Attente attente(*this);
        Web1.navigate(pagetravail);
        Web1.attendre();
    } else if (b->cle == "terminer") {
        Web1.stop();
        const int16_t protocole = nvtp1;
        unload();
        if (protocole == 0)
            fermerparlutilisateur();
    }
}

void Frmsit1::Combo1_Click()
{
    const int i = Combo1.listIndex();
    if (i < 0)
        return;
    adresse = pagebureau(i + 1);
    naviguer(adresse);
    if (adresse == "about:blank") {
        cachermenu();
        Module1::etatachange();
        return;
    }
    verifierpage(true);
}

void Frmsit1::MMenub1_ButtonMenuClick(int entree)
{
    if (menuoccupe == 1 || entree < 1 || entree > entreesmax)
        return;
    menuoccupe = 1;
    Module1::etatachange(true);
    if (entreescript == 1 && entree == 1) {
        const ocx::Toolbar::Bouton* b = MMenub1.button(1);
        lancerscriptpage(b ? b->menu[0].texte : std::string());
    } else if (estadresseweb(adresse)) {
        const std::string cible = adresseweb(adresse, nomsentrees[std::size_t(entree)]);
        const std::size_t barre = cible.rfind('/');
        lancerprogrammeweb(cible.substr(0, barre + 1), cible.substr(barre + 1));
    } else {
        lancerprogramme(entree);
    }
    ++choixfinis_;
    Module1::etatachange();
}

void Frmsit1::decharger()
{
    finirdechargement(nvtp1 == 0);
}

void Frmsit1::dechargement()
{
    Web1.stop();
    Web1.surfin = nullptr;
    Module1::retirerblocoutil(*this);
    habillage_.reset();
    Module1::etatachange();
}

void Frmsit1::ecrireetat(QJsonObject& bloc)
{
    bloc["adresse"] = cp1252::toUnicode(Web1.adresse());
    bloc["menuoccupe"] = menuoccupe;
    bloc["choixfinis"] = choixfinis_;
    bloc["entreescript"] = entreescript;
    QJsonArray entrees;
    if (const ocx::Toolbar::Bouton* b = MMenub1.button(1))
        for (const ocx::Toolbar::Entree& e : b->menu)
            if (e.visible)
                entrees.append(cp1252::toUnicode(e.texte));
    bloc["entrees"] = entrees;
    Module1::completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        if (nom == "Toolbar1")
            c["lignes"] = Module1::boutonsetat(Toolbar1);
        else if (nom == "MMenub1")
            c["lignes"] = Module1::boutonsetat(MMenub1);
    });
    // The page menu while it is open: its entries where they show.
    if (const auto menu = Module1::menuouvert())
        bloc["menu"] = *menu;
}

void ouvrirnavigateur(forms::Form* proprietaire, int gauche, int haut, int largeur, int hauteur,
                      const std::string& adresse)
{
    Frmsit1& f = forms::instance<Frmsit1>();
    if (f.isLoaded())
        return;
    f.nvtp = 0;
    f.nvtp1 = 1;
    f.Px = float(gauche);
    f.py = float(haut);
    f.lg = float(largeur);
    f.ht = float(hauteur);
    f.adresse = adresse;
    f.show(forms::Modal, proprietaire);
}

} // namespace docviewer
