#include "platform/ocx/web/webbrowser.h"

#include "platform/forms/boites.h"
#include "platform/fs/cheminlocal.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/peripherique.h"
#include "platform/ocx/web/attente.h"
#include "platform/ocx/web/moteurweb.h"
#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QUrl>
#include <QVBoxLayout>

#include <array>

namespace ocx
{

namespace
{

constexpr std::array<double, 5> facteurs = {0.5, 0.75, 1.0, 1.25, 1.5};

QUrl versUrl(std::string_view adresse)
{
    const QString a = cp1252::toUnicode(adresse);
    if (a.contains(QStringLiteral("://")) || a.startsWith(QStringLiteral("about:")))
        return QUrl(a);
    return chemins::urllocale(adresse);
}

// The page's whole HTML (Windows-1252), or nothing when the wait ended
// first. The answer may come after the wait gave up: it lands in a state
// the callback shares, never in this frame.
std::optional<std::string> htmlde(web::Page& page, const std::function<bool()>& vivant)
{
    struct Reponse {
        bool fini = false;
        QString texte;
    };
    const auto reponse = std::make_shared<Reponse>();
    page.html([reponse](const QString& h) {
        reponse->texte = h;
        reponse->fini = true;
    });
    if (!web::attendreque([reponse] { return reponse->fini; }, vivant))
        return std::nullopt;
    return cp1252::fromUnicode(reponse->texte);
}

} // namespace

WebBrowser::~WebBrowser()
{
    liberer();
}

void WebBrowser::reinitialiser()
{
    liberer();
    complet_ = true;
    zoom_ = 2;
    silencieux_ = false;
    barres_ = {};
}

// The frame goes (later) with its page and bars: nothing of them is
// reached from now on.
void WebBrowser::liberer()
{
    if (vue_) {
        vue_->surDebut = nullptr;
        vue_->surFin = nullptr;
        vue_->surMenu = nullptr;
    }
    vue_ = nullptr;
    cadre_ = nullptr;
    menu_ = nullptr;
    barreadresse_ = nullptr;
    barreetat_ = nullptr;
}

// The frame only: the page view, and with it the web engine, starts at
// the first use (most windows never show a page).
QWidget* WebBrowser::construireWidget(QWidget* parent)
{
    cadre_ = new QWidget(parent);
    auto* disposition = new QVBoxLayout(cadre_);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    return cadre_;
}

web::Page* WebBrowser::vue()
{
    if (vue_ || !assurer() || !cadre_)
        return vue_;
    web::Moteur* moteur = web::preparermoteur();
    if (!moteur)
        return nullptr;
    vue_ = moteur->creerVue(cadre_);
    // The page takes the room between the top bars and the status bar.
    static_cast<QVBoxLayout*>(cadre_->layout())
        ->insertWidget(int(menu_ != nullptr) + int(barreadresse_ != nullptr), vue_->widget(), 1);
    vue_->surDebut = [this] {
        complet_ = false;
        direetat(QString::fromUtf8("Chargement de la page\u2026"));
    };
    vue_->surFin = [this](bool ok, const QUrl& adresse) {
        complet_ = true;
        direetat(ok ? QString::fromUtf8("Termin\u00e9") : QStringLiteral("Page introuvable"));
        if (surfin)
            surfin(cp1252::fromUnicode(adresse.toString()));
    };
    vue_->setZoom(facteurs[static_cast<std::size_t>(zoom_)]);
    vue_->setSilencieux(silencieux_);
    return vue_;
}

void WebBrowser::setSilent(bool oui)
{
    silencieux_ = oui;
    if (vue_)
        vue_->setSilencieux(oui);
}

void WebBrowser::setMenuBar(bool oui)
{
    barres_.menu = oui;
    montrerbarres();
}

void WebBrowser::setAddressBar(bool oui)
{
    barres_.adresse = oui;
    montrerbarres();
}

void WebBrowser::setStatusBar(bool oui)
{
    barres_.etat = oui;
    montrerbarres();
}

void WebBrowser::setTheaterMode(bool oui)
{
    barres_.theatre = oui;
    montrerbarres();
}

// Each bar shown or hidden as the switches say, made at its first showing:
// the menu bar first, then the address bar, the page, the status bar.
void WebBrowser::montrerbarres()
{
    if (!assurer() || !cadre_)
        return;
    auto* disposition = static_cast<QVBoxLayout*>(cadre_->layout());
    const bool menu = barres_.menu && !barres_.theatre, adresse = barres_.adresse && !barres_.theatre,
               etat = barres_.etat && !barres_.theatre;
    if (menu && !menu_) {
        menu_ = new QMenuBar(cadre_);
        menu_->setNativeMenuBar(false);
        QMenu* page = menu_->addMenu(QStringLiteral("&Page"));
        page->addAction(QString::fromUtf8("Page &pr\u00e9c\u00e9dente"), menu_, [this] { goBack(); });
        page->addAction(QStringLiteral("Page &suivante"), menu_, [this] { goForward(); });
        page->addAction(QString::fromUtf8("&Arr\u00eater"), menu_, [this] { stop(); });
        page->addAction(QStringLiteral("A&ctualiser"), menu_, [this] { refresh2(); });
        disposition->insertWidget(0, menu_);
    }
    if (adresse && !barreadresse_) {
        barreadresse_ = new QLineEdit(cadre_);
        barreadresse_->setReadOnly(true);
        disposition->insertWidget(int(menu_ != nullptr), barreadresse_);
    }
    if (etat && !barreetat_) {
        barreetat_ = new QLabel(cadre_);
        disposition->addWidget(barreetat_, 0, Qt::AlignBottom);
    }
    if (menu_)
        menu_->setVisible(menu);
    if (barreadresse_) {
        barreadresse_->setVisible(adresse);
        barreadresse_->setText(vue_ ? vue_->adresse().toString() : QString());
    }
    if (barreetat_)
        barreetat_->setVisible(etat);
}

// A load's news, in the status bar and the address bar when they exist.
void WebBrowser::direetat(const QString& texte)
{
    if (barreetat_)
        barreetat_->setText(texte);
    if (barreadresse_ && vue_)
        barreadresse_->setText(vue_->adresse().toString());
}

// The control may be freed by the events the wait runs (a member loaded
// at run time, unloaded by a handler): nothing of it is read once it is.
bool WebBrowser::attendreque(const std::function<bool()>& fini)
{
    const auto vivant = jetonVie();
    return web::attendreque([&] { return !vivant.expired() && fini(); },
                            [this, vivant] { return !vivant.expired() && vue_ != nullptr; });
}

void WebBrowser::navigate(std::string_view adresse)
{
    if (!vue())
        return;
    complet_ = false;
    vue_->charger(versUrl(adresse));
}

void WebBrowser::navigateSansCache(std::string_view adresse)
{
    if (!vue())
        return;
    complet_ = false;
    vue_->chargerSansCache(versUrl(adresse));
}

bool WebBrowser::attendre()
{
    return attendreque([this] { return complet_; });
}

void WebBrowser::viderCache()
{
    if (web::Page* page = vue())
        page->viderCache();
}

void WebBrowser::stop()
{
    if (vue())
        vue_->arreter();
}

void WebBrowser::refresh2()
{
    if (vue())
        vue_->recharger();
}

void WebBrowser::goBack()
{
    if (vue())
        vue_->precedente();
}

void WebBrowser::goForward()
{
    if (vue())
        vue_->suivante();
}

void WebBrowser::setZoom(int niveau)
{
    zoom_ = std::clamp(niveau, 0, 4);
    if (vue_)
        vue_->setZoom(facteurs[static_cast<std::size_t>(zoom_)]);
}

void WebBrowser::enregistrer(bool sousNom)
{
    if (!vue())
        return;
    const QString titre =
        sousNom ? QStringLiteral("Enregistrer la page sous") : QStringLiteral("Enregistrer la page");
    // Over the page, not a child of its frame: the frame goes by a deferred
    // delete when its window unloads, which the box's events may carry out.
    QFileDialog boite(nullptr, titre, vue_->titre() + QStringLiteral(".html"),
                      QStringLiteral("Pages web (*.html *.htm)"));
    boite.setAcceptMode(QFileDialog::AcceptSave);
    forms::placerDessus(boite, vue_->widget());
    const auto vivant = jetonVie();
    if (boite.exec() != QDialog::Accepted || vivant.expired() || !vue_)
        return;
    const QStringList chemins = boite.selectedFiles();
    if (!chemins.isEmpty() && !chemins.constFirst().isEmpty())
        vue_->enregistrer(chemins.constFirst());
}

void WebBrowser::miseEnPage()
{
    if (!vue())
        return;
    if (impression::Module* m = impression::module())
        m->miseEnPage(vue_->widget());
}

void WebBrowser::apercu()
{
    if (!vue())
        return;
    if (impression::Module* m = impression::module())
        m->apercu(vue_->widget(), [this, vivant = jetonVie()](impression::Peripherique& p) {
            if (!vivant.expired())
                imprimersur(p);
        });
}

void WebBrowser::imprimer()
{
    if (!vue())
        return;
    impression::Module* m = impression::module();
    const auto vivant = jetonVie();
    const std::unique_ptr<impression::Peripherique> imprimante = m ? m->choisir(vue_->widget()) : nullptr;
    if (imprimante && !vivant.expired())
        imprimersur(*imprimante);
}

// Prints the page and waits until the printing is over. The end may come
// after the wait gave up: it lands in a state the callback shares.
void WebBrowser::imprimersur(impression::Peripherique& imprimante)
{
    // The page may have gone with its window while a print box was up.
    if (!vue_)
        return;
    const auto fini = std::make_shared<bool>(false);
    vue_->imprimer(imprimante, [fini](bool) { *fini = true; });
    attendreque([fini] { return *fini; });
}

std::optional<std::string> WebBrowser::evaluer(std::string_view script)
{
    if (!vue())
        return std::nullopt;
    const QVariant valeur = web::evaluer(*vue_, cp1252::toUnicode(script), [this, vivant = jetonVie()] {
        return !vivant.expired() && vue_ != nullptr;
    });
    if (!valeur.isValid() || valeur.isNull())
        return std::nullopt;
    if (valeur.typeId() == QMetaType::Double)
        return cp1252::fromUnicode(QString::number(valeur.toDouble()));
    return cp1252::fromUnicode(valeur.toString());
}

std::optional<std::string> WebBrowser::html()
{
    if (!vue())
        return std::nullopt;
    return htmlde(*vue_, [this, vivant = jetonVie()] { return !vivant.expired() && vue_ != nullptr; });
}

std::optional<std::string> WebBrowser::lirepage(std::string_view adresse)
{
    const QUrl url(adresse.empty() ? cp1252::toUnicode(this->adresse()) : cp1252::toUnicode(adresse));
    std::string contenu;
    if (url.isLocalFile() && fichiers::lire(chemins::versWindows(url.toLocalFile()), contenu))
        return contenu;
    return html();
}

std::optional<std::string> WebBrowser::lirefichier(std::string_view adresse)
{
    const QUrl url = versUrl(adresse);
    std::string contenu;
    if (url.isLocalFile() && fichiers::lire(chemins::versWindows(url.toLocalFile()), contenu))
        return contenu;
    return std::nullopt;
}

std::optional<std::string> htmlpage(std::string_view adresse)
{
    web::Moteur* moteur = web::preparermoteur();
    if (!moteur)
        return std::nullopt;
    const std::unique_ptr<web::Page> page = moteur->creerPage();
    const auto charge = std::make_shared<bool>(false);
    page->surFin = [charge](bool, const QUrl&) { *charge = true; };
    page->charger(versUrl(adresse));
    if (!web::attendreque([charge] { return *charge; }))
        return std::nullopt;
    return htmlde(*page, {});
}

void ouvrirsite(const QRect& place, std::string_view adresse)
{
    web::Moteur* moteur = web::preparermoteur();
    if (!moteur)
        return;
    // Over the active window, not its child, which the page's events may
    // unload (and delete) while the site is shown.
    QDialog fenetre;
    fenetre.setWindowTitle(cp1252::toUnicode(adresse));
    fenetre.setGeometry(place);
    forms::placerDessus(fenetre);
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->setContentsMargins(0, 0, 0, 0);
    web::Page* vue = moteur->creerVue(&fenetre);
    vue->widget()->setContextMenuPolicy(Qt::DefaultContextMenu);
    vue->setSilencieux(true); // as in the site browser
    disposition->addWidget(vue->widget());
    vue->charger(versUrl(adresse));
    fenetre.exec();
}

std::string WebBrowser::adresse() const
{
    return vue_ ? cp1252::fromUnicode(vue_->adresse().toString()) : std::string();
}

} // namespace ocx
