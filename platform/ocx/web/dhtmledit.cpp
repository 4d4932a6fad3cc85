#include "platform/ocx/web/dhtmledit.h"

#include "platform/fs/chemins.h"
#include "platform/ocx/web/attente.h"
#include "platform/ocx/web/moteurweb.h"
#include "platform/text/cp1252.h"

#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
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
    QString local = chemins::versLocal(base);
    if (!local.endsWith(QLatin1Char('/')))
        local += QLatin1Char('/');
    return QUrl::fromLocalFile(local);
}

} // namespace

DhtmlEdit::~DhtmlEdit() = default;

void DhtmlEdit::reinitialiser()
{
    cadre_ = nullptr;
    vue_ = nullptr;
    complet_ = true;
}

void DhtmlEdit::liberer()
{
    cadre_ = nullptr;
    vue_ = nullptr;
}

// The frame only: the view, and with it the engine, comes with the first page.
QWidget* DhtmlEdit::construireWidget(QWidget* parent)
{
    cadre_ = new QFrame(parent);
    auto* disposition = new QVBoxLayout(cadre_);
    disposition->setContentsMargins(0, 0, 0, 0);
    setAppearance(appearance_);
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
    cadre_->layout()->addWidget(vue_->widget());
    vue_->surDebut = [this] { complet_ = false; };
    vue_->surFin = [this](bool) {
        // The whole page is editable; its mark-up stays as it was given.
        vue_->executer(QStringLiteral("document.designMode = 'on';"), {});
        complet_ = true;
    };
    return vue_;
}

void DhtmlEdit::charger(const QString& html)
{
    if (!vue())
        return;
    complet_ = false;
    vue_->chargerHtml(html, adressebase(base_));
    web::attendreque([this] { return complet_; }, [this] { return vue_ != nullptr; });
}

void DhtmlEdit::setDocumentHtml(std::string_view html)
{
    charger(cp1252::toUnicode(html));
}

void DhtmlEdit::refresh()
{
    if (!vue_)
        return;
    if (const auto html = documentHtml())
        charger(cp1252::toUnicode(*html));
}

std::optional<std::string> DhtmlEdit::evaluer(const QString& script)
{
    if (!vue_)
        return std::nullopt;
    const QVariant valeur = web::evaluer(*vue_, script, [this] { return vue_ != nullptr; });
    if (!valeur.isValid() || valeur.isNull())
        return std::nullopt;
    return cp1252::fromUnicode(valeur.toString());
}

std::optional<std::string> DhtmlEdit::documentHtml()
{
    return evaluer(QStringLiteral("document.documentElement.outerHTML"));
}

bool DhtmlEdit::execCommand(std::string_view commande, std::string_view valeur)
{
    const QString script = QStringLiteral("String(document.execCommand(%1, false, %2))")
                               .arg(litteral(commande), litteral(valeur));
    return evaluer(script) == "true";
}

bool DhtmlEdit::commandeDisponible(std::string_view commande)
{
    return evaluer(QStringLiteral("String(document.queryCommandEnabled(%1))").arg(litteral(commande))) ==
           "true";
}

} // namespace ocx
