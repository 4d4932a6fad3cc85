/*
 * Puts a proxy over the application's style so that two tool bar extension icons are fetched late.
 * The proxy answers requests for them with a QIcon built on an engine that remembers what was
 * asked, and that engine queries the base style on first real use. Installation needs an existing
 * QApplication and does nothing without one.
 */
#include "platform/forms/style_application.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <optional>

namespace forms
{

namespace
{

// An icon of the style made the first time it is drawn, measured or
// listed; before that, it reads nothing.
class IconeTardive : public QIconEngine
{
public:
    IconeTardive(const QStyle* style, QStyle::StandardPixmap genre, const QWidget* widget)
        : style_(style), genre_(genre), widget_(widget)
    {
    }

    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State etat) override
    {
        icone().paint(p, r, Qt::AlignCenter, mode, etat);
    }
    QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        return icone().actualSize(taille, mode, etat);
    }
    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        return icone().pixmap(taille, mode, etat);
    }
    QPixmap scaledPixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat, qreal echelle) override
    {
        return icone().pixmap(taille, echelle, mode, etat);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State etat) override
    {
        return icone().availableSizes(mode, etat);
    }
    QString key() const override { return QStringLiteral("IconeTardive"); }
    // The copy takes along an icon already fetched; a copy made earlier fetches its own.
    QIconEngine* clone() const override { return new IconeTardive(*this); }
    // The style's extension icons always have a picture.
    bool isNull() override { return reelle_ ? reelle_->isNull() : false; }

private:
    // Fetches once and keeps the result, even the empty icon given when the style is already gone.
    QIcon& icone()
    {
        if (!reelle_)
            reelle_ = style_ ? style_->standardIcon(genre_, nullptr, widget_) : QIcon();
        return *reelle_;
    }

    // An icon can outlive the style or widget it came from; these pointers then read as null
    // instead of dangling.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap genre_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> reelle_;
};

class StyleApplication : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap genre, const QStyleOption* option, const QWidget* widget) const override
    {
        // An option belongs to the caller and may be gone by drawing time, so a request carrying
        // one is answered at once.
        if (option ||
            (genre != SP_ToolBarHorizontalExtensionButton && genre != SP_ToolBarVerticalExtensionButton))
            return QProxyStyle::standardIcon(genre, option, widget);
        // The engine must hold the base style: asking this proxy again would only produce another
        // late icon, without end.
        return QIcon(new IconeTardive(baseStyle(), genre, widget));
    }
};

} // namespace

void installerStyleApplication()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QStyle* actuel = QApplication::style();
    if (!actuel || dynamic_cast<StyleApplication*>(actuel))
        return;
    // A new instance is wrapped because setStyle() deletes the application's previous style; the
    // proxy owns this one.
    QStyle* base = QStyleFactory::create(actuel->name());
    if (!base)
        return;
    QApplication::setStyle(new StyleApplication(base));
}

} // namespace forms
