#include "platform/ocx/web/webbrowser.h"

#include "platform/fs/chemins.h"
#include "platform/ocx/web/attente.h"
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
#include <QWebEnginePage>
#include <QWebEngineView>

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
    return QUrl::fromLocalFile(chemins::versLocal(adresse));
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

QWebEngineView* WebBrowser::vue()
{
    if (vue_ || !assurer() || !cadre_)
        return vue_;
    web::preparermoteur();
    vue_ = new QWebEngineView(cadre_);
    cadre_->layout()->addWidget(vue_);
    vue_->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(vue_, &QWebEngineView::loadStarted, [this] { complet_ = false; });
    QObject::connect(vue_, &QWebEngineView::loadFinished, [this](bool) { complet_ = true; });
    vue_->setZoomFactor(facteurs[static_cast<std::size_t>(zoom_)]);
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
    vue_->load(versUrl(adresse));
}

bool WebBrowser::attendre()
{
    return attendreque([this] { return complet_; });
}

void WebBrowser::stop()
{
    if (vue())
        vue_->stop();
}

void WebBrowser::refresh2()
{
    if (vue())
        vue_->reload();
}

void WebBrowser::goBack()
{
    if (vue())
        vue_->back();
}

void WebBrowser::goForward()
{
    if (vue())
        vue_->forward();
}

void WebBrowser::setZoom(int niveau)
{
    zoom_ = std::clamp(niveau, 0, 4);
    if (vue_)
        vue_->setZoomFactor(facteurs[static_cast<std::size_t>(zoom_)]);
}

void WebBrowser::enregistrer(bool sousNom)
{
    if (!vue())
        return;
    const QString titre =
        sousNom ? QStringLiteral("Enregistrer la page sous") : QStringLiteral("Enregistrer la page");
    const QString chemin = QFileDialog::getSaveFileName(vue_, titre, vue_->title() + QStringLiteral(".html"),
                                                        QStringLiteral("Pages web (*.html *.htm)"));
    if (!chemin.isEmpty())
        vue_->page()->save(chemin, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
}

void WebBrowser::miseEnPage()
{
    if (!vue())
        return;
    QPrinter imprimante;
    QPageSetupDialog(&imprimante, vue_).exec();
}

void WebBrowser::apercu()
{
    if (!vue())
        return;
    QPrinter imprimante;
    QPrintPreviewDialog apercu(&imprimante, vue_);
    QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, [this](QPrinter* p) {
        bool fini = false;
        QObject::connect(vue_, &QWebEngineView::printFinished, [&fini](bool) { fini = true; });
        vue_->print(p);
        attendreque([&fini] { return fini; });
    });
    apercu.exec();
}

void WebBrowser::imprimer()
{
    if (!vue())
        return;
    QPrinter imprimante;
    if (QPrintDialog(&imprimante, vue_).exec() != QDialog::Accepted)
        return;
    bool fini = false;
    const auto lien = QObject::connect(vue_, &QWebEngineView::printFinished, [&fini](bool) { fini = true; });
    vue_->print(&imprimante);
    attendreque([&fini] { return fini; });
    QObject::disconnect(lien);
}

std::optional<std::string> WebBrowser::evaluer(std::string_view script)
{
    if (!vue())
        return std::nullopt;
    const QVariant valeur =
        web::evaluer(*vue_->page(), cp1252::toUnicode(script), [this] { return vue_ != nullptr; });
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
    bool fini = false;
    QString texte;
    vue_->page()->toHtml([&fini, &texte](const QString& h) {
        texte = h;
        fini = true;
    });
    if (!attendreque([&fini] { return fini; }))
        return std::nullopt;
    return cp1252::fromUnicode(texte);
}

std::optional<std::string> htmlpage(std::string_view adresse)
{
    web::preparermoteur();
    QWebEnginePage page;
    bool charge = false, fini = false;
    QString texte;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&charge](bool) { charge = true; });
    page.load(versUrl(adresse));
    const auto attendre = [](const bool& drapeau) {
        return web::attendreque([&drapeau] { return drapeau; });
    };
    if (!attendre(charge))
        return std::nullopt;
    page.toHtml([&fini, &texte](const QString& h) {
        texte = h;
        fini = true;
    });
    if (!attendre(fini))
        return std::nullopt;
    return cp1252::fromUnicode(texte);
}

void ouvrirsite(const QRect& place, std::string_view adresse)
{
    web::preparermoteur();
    QDialog fenetre(QApplication::activeWindow());
    fenetre.setWindowTitle(cp1252::toUnicode(adresse));
    fenetre.setGeometry(place);
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* vue = new QWebEngineView(&fenetre);
    disposition->addWidget(vue);
    vue->load(versUrl(adresse));
    fenetre.exec();
}

std::string WebBrowser::adresse() const
{
    return vue_ ? cp1252::fromUnicode(vue_->url().toString()) : std::string();
}

} // namespace ocx
