// Qt's own texts in French whatever the session's locale.
#include "platform/forms/langue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(Langue, QtDialogsSpeakFrenchWhateverTheSessionLocale)
{
    const QLocale avant;
    QLocale::setDefault(QLocale::c()); // as a session under LANG=C.UTF-8
    QTranslator* traducteur = forms::installerFrancais();
    ASSERT_NE(traducteur, nullptr) << "Qt's French translations are missing";
    EXPECT_EQ(QLocale().language(), QLocale::French);
    EXPECT_EQ(QLocale().bcp47Name(), "fr");
    // Texts of the print dialog, the file dialog's overwrite question and
    // the message box buttons.
    const struct {
        const char* contexte;
        const char* texte;
    } cas[] = {
        {"QPrintDialog", "Print"},
        {"QPrintDialog", "%1 already exists.\nDo you want to overwrite it?"},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
        {"QPlatformTheme", "Cancel"},
        {"QPrintSettingsOutput", "Double Sided Printing"},
        {"QPrintSettingsOutput", "Long side binding"},
        {"QPrintSettingsOutput", "Short side binding"},
    };
    for (const auto& c : cas) {
        const QString traduit = QCoreApplication::translate(c.contexte, c.texte);
        EXPECT_FALSE(traduit.isEmpty()) << c.texte;
        EXPECT_NE(traduit, QString::fromUtf8(c.texte)) << c.contexte << ": " << c.texte;
    }
    QCoreApplication::removeTranslator(traducteur);
    delete traducteur;
    QLocale::setDefault(avant);
}
