/*
 * Sets the default locale, then stacks two translators on the application: Qt's qtbase catalogue
 * and, over it, a small fixed table. Qt asks the translator installed last first, so the table
 * answers before the catalogue and passes on what it does not know.
 */
#include "platform/forms/langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace forms
{

namespace
{

// Texts of Qt's print dialog that its French translation lacks.
class TextesManquants : public QTranslator
{
public:
    using QTranslator::QTranslator;
    // Nothing is loaded into this translator, so the base class would call it empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* contexte, const char* texte, const char*, int) const override
    {
        if (!contexte || std::strcmp(contexte, "QPrintSettingsOutput") != 0 || !texte)
            return {};
        static const struct {
            const char* anglais;
            const char* francais;
        } textes[] = {
            {"Double Sided Printing", "Impression recto verso"},
            {"Off", "Non"},
            {"Long side binding", "Reliure bord long"},
            {"Short side binding", "Reliure bord court"},
        };
        for (const auto& t : textes)
            if (std::strcmp(texte, t.anglais) == 0)
                return QString::fromUtf8(t.francais);
        // A null string sends Qt on to the next translator.
        return {};
    }
};

} // namespace

QTranslator* installerFrancais()
{
    const QLocale francais(QLocale::French, QLocale::France);
    // Done before the load, so the locale stays French even when null is returned.
    QLocale::setDefault(francais);
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    if (!traducteur->load(francais, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traducteur)) {
        delete traducteur;
        return nullptr;
    }
    // Asked before Qt's own; it goes with it.
    QCoreApplication::installTranslator(new TextesManquants(traducteur));
    return traducteur;
}

} // namespace forms
