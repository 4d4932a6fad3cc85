// The application's style: a menu bar reads no picture file (nor loads the
// image-format plug-ins that reading one tries) until its extension button
// is drawn, and the button then shows the icon the style has always given.
#include "platform/forms/style_application.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace forms;

namespace
{

bool greffonsImagesCharges()
{
    QFile cartes(QStringLiteral("/proc/self/maps"));
    return cartes.open(QIODevice::ReadOnly) && cartes.readAll().contains("/imageformats/");
}

QImage image(const QIcon& icone)
{
    return icone.pixmap(QSize(16, 16)).toImage();
}

} // namespace

TEST(StyleApplication, MenuBarReadsItsExtensionIconOnlyWhenDrawn)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_TRUE(base);
    ASSERT_FALSE(greffonsImagesCharges());
    installerStyleApplication();
    QStyle* const style = QApplication::style();
    installerStyleApplication(); // once only
    EXPECT_EQ(QApplication::style(), style);

    QWidget fenetre;
    auto* barre = new QMenuBar(&fenetre);
    auto* extension = barre->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_TRUE(extension);
    EXPECT_FALSE(greffonsImagesCharges());
    EXPECT_FALSE(extension->icon().isNull());

    const QImage montree = image(extension->icon());
    EXPECT_FALSE(montree.isNull());
    EXPECT_EQ(montree, image(base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
    EXPECT_EQ(image(style->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton)),
              image(base->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton)));
    // Other icons come from the style as they are.
    EXPECT_EQ(image(style->standardIcon(QStyle::SP_DialogOkButton)),
              image(base->standardIcon(QStyle::SP_DialogOkButton)));
}
