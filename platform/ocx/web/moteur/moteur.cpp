// The web engine's side of moteurweb.h: pages and views over Qt WebEngine.
#include "platform/ocx/web/moteurweb.h"

#include "platform/gdi/peripherique.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QQuickWindow>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

// The engine's own start-up (exported by its library): the OpenGL context
// that its views share. Linked into an executable, the engine runs it as
// the application starts; loaded later, as here, it is called by hand.
namespace QtWebEngineCore
{
Q_DECL_IMPORT void initialize();
}

namespace
{

using ocx::web::Page;

// The engine's page, its own dialogues kept quiet on request: an alert
// is dropped, a question answered no, a prompt left unanswered; the
// question the engine asks before a page that wants it is left is answered
// yes, so that a navigation asked for still goes.
class PageDialogues : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;
    bool silencieux = false;

protected:
    void javaScriptAlert(const QUrl& origine, const QString& message) override
    {
        if (!silencieux)
            QWebEnginePage::javaScriptAlert(origine, message);
    }
    bool javaScriptConfirm(const QUrl& origine, const QString& message) override
    {
        if (!silencieux)
            return QWebEnginePage::javaScriptConfirm(origine, message);
        return message ==
               QCoreApplication::translate(
                   "QWebEnginePage",
                   "Are you sure you want to leave this page? Changes that you made may not be saved.");
    }
    bool javaScriptPrompt(const QUrl& origine, const QString& message, const QString& defaut,
                          QString* reponse) override
    {
        return !silencieux && QWebEnginePage::javaScriptPrompt(origine, message, defaut, reponse);
    }
};

// What a view and a page without view share, over the engine's page.
template <typename Base> class PageMoteur : public Base, public Page
{
public:
    using Base::Base;

    void relier(PageDialogues* page)
    {
        page_ = page;
        // Each load tells its own address: by the time its end is heard the
        // page may already show the address of the next one (a back step).
        QObject::connect(
            page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
                    if (surDebut)
                        surDebut();
                    return;
                }
                if (surFin)
                    surFin(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus, info.url());
            });
    }

    void charger(const QUrl& adresse) override { page_->load(adresse); }
    void chargerSansCache(const QUrl& adresse) override
    {
        if (!adresse.scheme().startsWith(QStringLiteral("http"))) {
            page_->load(adresse);
            return;
        }
        QWebEngineHttpRequest requete(adresse);
        requete.setHeader("Cache-Control", "no-cache");
        requete.setHeader("Pragma", "no-cache");
        page_->load(requete);
    }
    void chargerHtml(const QString& html, const QUrl& base) override { page_->setHtml(html, base); }
    void arreter() override { page_->triggerAction(QWebEnginePage::Stop); }
    void recharger() override { page_->triggerAction(QWebEnginePage::Reload); }
    void precedente() override { page_->triggerAction(QWebEnginePage::Back); }
    void suivante() override { page_->triggerAction(QWebEnginePage::Forward); }
    void setZoom(double facteur) override { page_->setZoomFactor(facteur); }
    QString titre() const override { return page_->title(); }
    QUrl adresse() const override { return page_->url(); }

    void executer(const QString& script, std::function<void(const QVariant&)> reponse) override
    {
        const quint32 monde = scriptsPage_ ? QWebEngineScript::MainWorld : QWebEngineScript::ApplicationWorld;
        if (reponse)
            page_->runJavaScript(script, monde, reponse);
        else
            page_->runJavaScript(script, monde);
    }
    void setScriptsPage(bool oui) override
    {
        scriptsPage_ = oui;
        page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, oui);
    }
    void setPressePapiers(bool oui) override
    {
        page_->settings()->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, oui);
        page_->settings()->setAttribute(QWebEngineSettings::JavascriptCanPaste, oui);
    }
    void viderCache() override { page_->profile()->clearHttpCache(); }
    void setSilencieux(bool oui) override { page_->silencieux = oui; }
    void html(std::function<void(const QString&)> reponse) override { page_->toHtml(reponse); }
    void enregistrer(const QString& chemin) override
    {
        page_->save(chemin, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
    }

protected:
    PageDialogues* page_ = nullptr;
    bool scriptsPage_ = true;
};

class Vue : public PageMoteur<QWebEngineView>
{
public:
    explicit Vue(QWidget* parent) : PageMoteur(parent)
    {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& place) {
            if (!surMenu)
                return;
            int edition = 0;
            if (const QWebEngineContextMenuRequest* r = lastContextMenuRequest()) {
                const auto f = r->editFlags();
                edition = (f & QWebEngineContextMenuRequest::CanCut ? peutCouper : 0) |
                          (f & QWebEngineContextMenuRequest::CanCopy ? peutCopier : 0) |
                          (f & QWebEngineContextMenuRequest::CanPaste ? peutColler : 0) |
                          (f & QWebEngineContextMenuRequest::CanSelectAll ? peutToutSelectionner : 0);
            }
            surMenu(place, edition);
        });
        auto* page = new PageDialogues(this);
        setPage(page);
        relier(page);
        connect(this, &QWebEngineView::printFinished, this, [this](bool ok) {
            if (auto fini = std::exchange(finImpression_, {}))
                fini(ok);
        });
    }
    QWidget* widget() override { return this; }
    void imprimer(impression::Peripherique& imprimante, std::function<void(bool)> fini) override
    {
        // The printing system's devices are its printers.
        auto* p = dynamic_cast<QPrinter*>(imprimante.device());
        if (!p) {
            if (fini)
                fini(false);
            return;
        }
        finImpression_ = std::move(fini);
        print(p);
    }

private:
    std::function<void(bool)> finImpression_;
};

class PageSeule : public PageMoteur<PageDialogues>
{
public:
    // Nobody sees a page without view: it opens no dialogue.
    PageSeule()
    {
        relier(this);
        silencieux = true;
    }
    QWidget* widget() override { return nullptr; }
    void imprimer(impression::Peripherique&, std::function<void(bool)> fini) override
    {
        if (fini)
            fini(false); // a page without view is not printed
    }
};

class MoteurQt : public ocx::web::Moteur
{
public:
    Page* creerVue(QWidget* parent) override { return new Vue(parent); }
    std::unique_ptr<Page> creerPage() override { return std::make_unique<PageSeule>(); }
};

} // namespace

extern "C" Q_DECL_EXPORT ocx::web::Moteur* tarvo_moteur_web()
{
    static MoteurQt* moteur = [] {
        // Pages are drawn in software: the shared OpenGL context that the
        // engine insists on is made, but neither the views nor the engine's
        // compositor render through it (some 30 MB less with a software
        // OpenGL driver, the same pages on the screen).
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        QtWebEngineCore::initialize();
        return new MoteurQt;
    }();
    return moteur;
}
