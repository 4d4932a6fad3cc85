#include "platform/ocx/web/dhtmledit.h"

#include "platform/fs/cheminlocal.h"
#include "platform/ocx/web/attente.h"
#include "platform/ocx/web/moteurweb.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace ocx
{

namespace
{

// A text as a script literal of the page.
QString litteral(std::string_view texte)
{
    const QByteArray json =
        QJsonDocument(QJsonArray{cp1252::toUnicode(texte)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QUrl adressebase(const std::string& base)
{
    const QString b = cp1252::toUnicode(base);
    if (b.contains(QStringLiteral("://")))
        return QUrl(b);
    return chemins::urldossier(base);
}

// The engine takes a page handed over whole only below about 2 MB.
constexpr qsizetype longueurdirecte = 1500 * 1024;

// The display aids' style sheet carries this id; the read-back leaves it out.
const QString idaides = QStringLiteral("tarvo-aides-affichage");

// Tells the editor when its view takes the focus or a mouse button goes
// down in it.
class FiltreVue : public QObject
{
public:
    FiltreVue(QWidget* cadre, DhtmlEdit& editeur) : QObject(cadre), cadre_(cadre), editeur_(editeur)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nouveau) {
            if (nouveau && cadre_->isAncestorOf(nouveau) && editeur_.surFocus)
                editeur_.surFocus();
        });
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress || !editeur_.surSourisBas)
            return false;
        auto* w = qobject_cast<QWidget*>(objet);
        if (w && cadre_->isAncestorOf(w))
            editeur_.surSourisBas();
        return false;
    }

private:
    QWidget* cadre_;
    DhtmlEdit& editeur_;
};

} // namespace

DhtmlEdit::~DhtmlEdit() = default;

void DhtmlEdit::reinitialiser()
{
    liberer();
    complet_ = true;
}

void DhtmlEdit::liberer()
{
    cadre_ = nullptr;
    vue_ = nullptr;
    filtre_ = nullptr;
    ++chargement_;
    lecture_ = {};
    travail_.reset();
}

// The frame only: the view, and with it the engine, comes with the first page.
QWidget* DhtmlEdit::construireWidget(QWidget* parent)
{
    cadre_ = new QFrame(parent);
    auto* disposition = new QVBoxLayout(cadre_);
    disposition->setContentsMargins(0, 0, 0, 0);
    setAppearance(appearance_);
    filtre_ = new FiltreVue(cadre_, *this);
    return cadre_;
}

void DhtmlEdit::setAppearance(int a)
{
    appearance_ = a == 0 ? 0 : 1;
    if (!cadre_)
        return;
    cadre_->setFrameStyle(appearance_ == 0 ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Sunken);
    cadre_->setLineWidth(appearance_ == 0 ? 1 : 2);
}

web::Page* DhtmlEdit::vue()
{
    if (vue_ || !assurer() || !cadre_)
        return vue_;
    web::Moteur* moteur = web::preparermoteur();
    if (!moteur)
        return nullptr;
    vue_ = moteur->creerVue(cadre_);
    vue_->setScriptsPage(false);
    // Cut, copy and paste run as our own scripts.
    vue_->setPressePapiers(true);
    cadre_->layout()->addWidget(vue_->widget());
    vue_->surMenu = [this](const QPoint& place, int edition) { montrermenu(place, edition); };
    vue_->surDebut = [this] { complet_ = false; };
    vue_->surFin = [this](bool, const QUrl&) {
        if (moteurbloque)
            return;
        // A page set without a wait is read as drawn, before it becomes
        // editable: the engine runs the scripts in the order they are sent.
        if (lecture_) {
            const QPointer<QFrame> garde(cadre_);
            vue_->executer(scriptdocument(), [this, garde, n = chargement_](const QVariant& lu) {
                if (garde && n == chargement_)
                    terminerenfond(lu);
            });
        }
        // The whole page is editable; its mark-up stays as it was given.
        vue_->executer(QStringLiteral("document.designMode = 'on';"), {});
        appliqueraides();
        if (!lecture_)
            complet_ = true;
    };
    return vue_;
}

// The editor may be freed by the events the wait runs (a member loaded at
// run time, unloaded by a handler): nothing of it is read once it is.
bool DhtmlEdit::attendre(const std::function<bool()>& fini)
{
    QElapsedTimer chrono;
    chrono.start();
    const auto vivant = jetonVie();
    return web::attendreque([&] { return !vivant.expired() && fini(); },
                            [this, vivant, &chrono] {
                                return !vivant.expired() && vue_ != nullptr &&
                                       !(interrompre && interrompre()) &&
                                       (delai <= 0 || chrono.elapsed() < delai);
                            },
                            !interrompre);
}

// The load's end, and then the page's DocumentComplete: sent from here,
// once the wait is over, since the page answers nothing to a handler that
// runs from the engine's own end of load.
void DhtmlEdit::attendrechargement()
{
    if (attendre([this] { return complet_; }) && surDocumentComplet)
        surDocumentComplet();
}

// Long pages go through a work file beside the page, in the code page of
// the page file, so that its relative links resolve as in the file.
bool DhtmlEdit::lancer(const QString& html, std::string_view octets)
{
    if (!vue())
        return false;
    ++chargement_;
    lecture_ = {};
    complet_ = false;
    const QUrl base = adressebase(base_);
    travail_.reset();
    if (html.size() > longueurdirecte && base.isLocalFile()) {
        auto travail =
            std::make_unique<QTemporaryFile>(base.toLocalFile() + QStringLiteral(".tarvo-XXXXXX.html"));
        if (travail->open() &&
            travail->write(octets.data(), qint64(octets.size())) == qint64(octets.size()) &&
            travail->flush()) {
            vue_->charger(QUrl::fromLocalFile(travail->fileName()));
            travail_ = std::move(travail);
            return true;
        }
    }
    vue_->chargerHtml(html, base);
    return true;
}

void DhtmlEdit::charger(const QString& html, std::string_view octets)
{
    if (!lancer(html, octets))
        return;
    const auto vivant = jetonVie();
    attendrechargement();
    if (!vivant.expired())
        travail_.reset();
}

void DhtmlEdit::setDocumentHtml(std::string_view html)
{
    charger(cp1252::toUnicode(html), html);
}

void DhtmlEdit::commencerDocumentHtml(std::string_view html,
                                      std::function<void(const std::optional<std::string>&)> lu)
{
    if (lancer(cp1252::toUnicode(html), html))
        lecture_ = std::move(lu);
}

// The page set without a wait is drawn and read: it is the editor's now.
// DocumentComplete comes from the event loop, where the page answers.
void DhtmlEdit::terminerenfond(const QVariant& lu)
{
    travail_.reset();
    complet_ = true;
    std::optional<std::string> html;
    if (lu.isValid() && !lu.isNull())
        html = cp1252::fromUnicodeHtml(lu.toString());
    if (auto lecture = std::exchange(lecture_, {}))
        lecture(html);
    if (!cadre_)
        return;
    QTimer::singleShot(0, cadre_, [this, n = chargement_] {
        if (n == chargement_ && complet_ && surDocumentComplet)
            surDocumentComplet();
    });
}

void DhtmlEdit::refresh()
{
    if (!vue_)
        return;
    const auto vivant = jetonVie();
    if (const auto html = documentHtml(); html && !vivant.expired())
        setDocumentHtml(*html);
}

std::optional<std::string> DhtmlEdit::evaluer(const QString& script, bool references)
{
    if (!vue_)
        return std::nullopt;
    QElapsedTimer chrono;
    chrono.start();
    const QVariant valeur = web::evaluer(
        *vue_, script,
        [this, vivant = jetonVie(), &chrono] {
            return !vivant.expired() && vue_ != nullptr && !(interrompre && interrompre()) &&
                   (delai <= 0 || chrono.elapsed() < delai);
        },
        !interrompre);
    if (!valeur.isValid() || valeur.isNull())
        return std::nullopt;
    return references ? cp1252::fromUnicodeHtml(valeur.toString()) : cp1252::fromUnicode(valeur.toString());
}

// The script that gives the page's whole HTML, display aids left out.
QString DhtmlEdit::scriptdocument()
{
    return QStringLiteral(
               "(function () {"
               " var aides = document.getElementById(%1); var parent = aides ? aides.parentNode : null;"
               " if (aides) parent.removeChild(aides);"
               " var d = document.doctype, t = '';"
               " if (d) { t = '<!DOCTYPE ' + d.name.toUpperCase();"
               "  if (d.publicId) t += ' PUBLIC \"' + d.publicId + '\"';"
               "  if (d.systemId) t += (d.publicId ? ' ' : ' SYSTEM ') + '\"' + d.systemId + '\"';"
               "  t += '>\\r\\n'; }"
               " t += document.documentElement.outerHTML;"
               " if (aides) parent.appendChild(aides);"
               " return t; })()")
        .arg(litteral(cp1252::fromUnicode(idaides)));
}

std::optional<std::string> DhtmlEdit::documentHtml()
{
    if (!complet_)
        return std::nullopt;
    return evaluer(scriptdocument(), true);
}

void DhtmlEdit::appliqueraides()
{
    if (!vue_)
        return;
    QString css;
    if (details_)
        css += QStringLiteral("body * { outline: 1px dotted #8080c0; } "
                              "p::before, div::before, span::before, a::before, table::before, li::before, "
                              "h1::before, h2::before, h3::before { font: 9px sans-serif; color: #6060a0; } "
                              "p::before { content: '<P>'; } div::before { content: '<DIV>'; } "
                              "span::before { content: '<SPAN>'; } a::before { content: '<A>'; } "
                              "li::before { content: '<LI>'; } h1::before, h2::before, h3::before "
                              "{ content: '<H>'; } ");
    if (bordures_)
        css += QStringLiteral("table, td, th { border: 1px dashed #909090 !important; } "
                              "[style*='position'] { border: 1px dashed #909090 !important; } ");
    const QString script = QStringLiteral("(function () { var s = document.getElementById(%1);"
                                          " if (!%2) { if (s) s.parentNode.removeChild(s); return; }"
                                          " if (!s) { s = document.createElement('style'); s.id = %1;"
                                          "  (document.head || document.documentElement).appendChild(s); }"
                                          " s.textContent = %3; })()")
                               .arg(litteral(cp1252::fromUnicode(idaides)),
                                    css.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"),
                                    litteral(cp1252::fromUnicode(css)));
    // Sent without waiting for its answer: it may run from the end of a load,
    // where the engine answers only once that handler has returned.
    vue_->executer(script, {});
}

void DhtmlEdit::setShowDetails(bool oui)
{
    details_ = oui;
    appliqueraides();
}

void DhtmlEdit::setShowBorders(bool oui)
{
    bordures_ = oui;
    appliqueraides();
}

bool DhtmlEdit::execCommand(std::string_view commande, std::string_view valeur)
{
    const QString script = QStringLiteral("String(document.execCommand(%1, false, %2))")
                               .arg(litteral(commande), litteral(valeur));
    return evaluer(script) == "true";
}

// The fragment goes in as written, through the document's range: the
// engine's own insertion drops the event attributes (onclick...) that
// links and rollovers carry. The caret then stands after it.
bool DhtmlEdit::pasteHtml(std::string_view html)
{
    const QString script =
        QStringLiteral("(function (h) {"
                       " var s = window.getSelection(), b = document.body, r;"
                       " if (!b) return 'false';"
                       " if (s.rangeCount && b.contains(s.getRangeAt(0).startContainer)) r = s.getRangeAt(0);"
                       " else { r = document.createRange(); r.selectNodeContents(b); r.collapse(false); }"
                       " r.deleteContents();"
                       " var f = r.createContextualFragment(h), dernier = f.lastChild;"
                       " r.insertNode(f);"
                       " if (dernier) { r.setStartAfter(dernier); r.collapse(true); s.removeAllRanges(); "
                       "s.addRange(r); }"
                       " return 'true'; })(%1)")
            .arg(litteral(html));
    return evaluer(script) == "true";
}

int DhtmlEdit::queryStatus(std::string_view commande)
{
    if (editionmenu_) {
        const int bit = commande == "cut"         ? web::Page::peutCouper
                        : commande == "copy"      ? web::Page::peutCopier
                        : commande == "paste"     ? web::Page::peutColler
                        : commande == "selectAll" ? web::Page::peutToutSelectionner
                                                  : 0;
        if (bit != 0)
            return *editionmenu_ & bit ? disponible : indisponible;
    }
    const QString script =
        QStringLiteral("(function (c) {"
                       " var s = window.getSelection();"
                       " var plein = !!s && s.rangeCount > 0 && !s.isCollapsed;"
                       " var edition = document.designMode == 'on';"
                       " if (c == 'cut') return String(edition && plein ? 3 : 1);"
                       " if (c == 'copy') return String(plein ? 3 : 1);"
                       " if (c == 'paste') return String(edition ? 3 : 1);"
                       " if (c == 'selectAll') return String(document.body ? 3 : 1);"
                       " if (c == 'fontName' || c == 'fontSize') return String(edition ? 3 : 1);"
                       " var e = false, a = false;"
                       " try { e = document.queryCommandEnabled(c); a = document.queryCommandState(c); }"
                       " catch (x) {}"
                       " return String(!e ? 1 : a ? 7 : 3); })(%1)")
            .arg(litteral(commande));
    const auto reponse = evaluer(script);
    int statut = reponse == "7" ? actif : reponse == "3" ? disponible : indisponible;
    if (statut != indisponible && commande == "paste") {
        const QMimeData* contenu = QGuiApplication::clipboard()->mimeData();
        if (!contenu || (!contenu->hasText() && !contenu->hasHtml() && !contenu->hasImage()))
            statut = indisponible;
    }
    return statut;
}

void DhtmlEdit::setContextMenu(const std::vector<std::string>& textes, const std::vector<int>& etats)
{
    menu_.clear();
    for (std::size_t i = 0; i < textes.size(); ++i)
        menu_.push_back({textes[i], i < etats.size() ? etats[i] : 0});
}

// Asked for by the engine, which answers no script until this returns:
// the clipboard commands' status comes from what it said of the place.
void DhtmlEdit::montrermenu(const QPoint& place, int edition)
{
    if (!vue_ || !surMenuContextuel)
        return;
    menu_.clear();
    editionmenu_ = edition;
    // The handler may unload the editor, and its array free it while a
    // box of the handler's is up.
    const auto vivant = jetonVie();
    surMenuContextuel(place.x(), place.y());
    if (vivant.expired())
        return;
    editionmenu_.reset();
    if (menu_.empty() || !vue_)
        return;
    auto* menu = new QMenu(vue_->widget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (std::size_t i = 0; i < menu_.size(); ++i) {
        if (menu_[i].texte.empty()) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(cp1252::toUnicode(menu_[i].texte));
        a->setEnabled(menu_[i].etat != grise);
        const int index = int(i);
        // Once the menu is closed and gone: the handler waits on the page.
        QObject::connect(
            a, &QAction::triggered, cadre_,
            [this, index] {
                if (surActionMenu)
                    surActionMenu(index);
            },
            Qt::QueuedConnection);
    }
    menu->popup(vue_->widget()->mapToGlobal(place));
}

std::string DhtmlEdit::queryCommandValue(std::string_view commande)
{
    return evaluer(QStringLiteral("String(document.queryCommandValue(%1))").arg(litteral(commande)), true)
        .value_or("");
}

bool DhtmlEdit::commandeDisponible(std::string_view commande)
{
    return evaluer(QStringLiteral("String(document.queryCommandEnabled(%1))").arg(litteral(commande))) ==
           "true";
}

} // namespace ocx
