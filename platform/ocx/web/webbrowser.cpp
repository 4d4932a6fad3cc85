#include "platform/ocx/web/webbrowser.h"

#include "platform/fs/cheminlocal.h"
#include "platform/ocx/web/attente.h"
#include "platform/ocx/web/moteurweb.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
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

WebBrowser::~WebBrowser() = default;

void WebBrowser::reinitialiser()
{
    vue_ = nullptr;
    cadre_ = nullptr;
    complet_ = true;
    zoom_ = 2;
}

void WebBrowser::liberer()
{
    vue_ = nullptr;
    cadre_ = nullptr;
}

// The frame only: the page view, and with it the web engine, starts at
// the first use (most windows never show a page).
QWidget* WebBrowser::construireWidget(QWidget* parent)
{
    cadre_ = new QWidget(parent);
    auto* disposition = new QVBoxLayout(cadre_);
    disposition->setContentsMargins(0, 0, 0, 0);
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
    cadre_->layout()->addWidget(vue_->widget());
    vue_->surDebut = [this] { complet_ = false; };
    vue_->surFin = [this](bool, const QUrl& adresse) {
        complet_ = true;
        if (surfin)
            surfin(cp1252::fromUnicode(adresse.toString()));
    };
    vue_->setZoom(facteurs[static_cast<std::size_t>(zoom_)]);
    return vue_;
}

bool WebBrowser::attendreque(const std::function<bool()>& fini)
{
    return web::attendreque(fini, [this] { return vue_ != nullptr; });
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
    const QString chemin =
        QFileDialog::getSaveFileName(vue_->widget(), titre, vue_->titre() + QStringLiteral(".html"),
                                     QStringLiteral("Pages web (*.html *.htm)"));
    if (!chemin.isEmpty())
        vue_->enregistrer(chemin);
}

void WebBrowser::miseEnPage()
{
    if (!vue())
        return;
    QPrinter imprimante;
    QPageSetupDialog(&imprimante, vue_->widget()).exec();
}

void WebBrowser::apercu()
{
    if (!vue())
        return;
    QPrinter imprimante;
    QPrintPreviewDialog apercu(&imprimante, vue_->widget());
    QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, [this](QPrinter* p) { imprimersur(*p); });
    apercu.exec();
}

void WebBrowser::imprimer()
{
    if (!vue())
        return;
    QPrinter imprimante;
    if (QPrintDialog(&imprimante, vue_->widget()).exec() != QDialog::Accepted)
        return;
    imprimersur(imprimante);
}

// Prints the page and waits until the printing is over. The end may come
// after the wait gave up: it lands in a state the callback shares.
void WebBrowser::imprimersur(QPrinter& imprimante)
{
    const auto fini = std::make_shared<bool>(false);
    vue_->imprimer(imprimante, [fini](bool) { *fini = true; });
    attendreque([fini] { return *fini; });
}

std::optional<std::string> WebBrowser::evaluer(std::string_view script)
{
    if (!vue())
        return std::nullopt;
    const QVariant valeur =
        web::evaluer(*vue_, cp1252::toUnicode(script), [this] { return vue_ != nullptr; });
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
    return htmlde(*vue_, [this] { return vue_ != nullptr; });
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
    QDialog fenetre(QApplication::activeWindow());
    fenetre.setWindowTitle(cp1252::toUnicode(adresse));
    fenetre.setGeometry(place);
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->setContentsMargins(0, 0, 0, 0);
    web::Page* vue = moteur->creerVue(&fenetre);
    vue->widget()->setContextMenuPolicy(Qt::DefaultContextMenu);
    disposition->addWidget(vue->widget());
    vue->charger(versUrl(adresse));
    fenetre.exec();
}

std::string WebBrowser::adresse() const
{
    return vue_ ? cp1252::fromUnicode(vue_->adresse().toString()) : std::string();
}

} // namespace ocx
