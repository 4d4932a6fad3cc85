// Start of the system: one copy per user, a screen wide enough, a user, the
// data tree and the global tables, then the main window.
#include "platform/shell/utilisateur.h"
#include "platform/text/cp1252.h"
#include "script/compiler/syntaxe.h"
#include "start/demarrage.h"
#include "start/globales.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

#include <cstdio>

namespace
{

constexpr int largeurminimale = 1280;

// Messages of the start go to the standard error in the session's encoding.
void signaler(const std::string& texte)
{
    std::fprintf(stderr, "%s\n", cp1252::toUtf8(texte).c_str());
    std::fflush(stderr);
}

int largeurecran()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry().width() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!instance::prendreVerrou())
        return 0;

    // One framework pixel is one device pixel.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tarvo");

    const int largeur = largeurecran();
    if (largeur < largeurminimale) {
        signaler("Mode Video insuffisant : " + std::to_string(largeur) +
                 " -> (Min : " + std::to_string(largeurminimale) + ")");
        return 1;
    }

    Module1::droitadmin = utilisateur::estAdministrateur() ? -1 : 0;

    Module1::nomutilisateur = utilisateur::nom();
    if (Module1::nomutilisateur.empty()) {
        signaler("Nom d'utilisateur introuvable : d\xE9marrage impossible");
        return 1;
    }
    Module1::languesysteme = utilisateur::langueSysteme();

    if (Module1::dossierprogramme.empty())
        Module1::dossierprogramme =
            Module1::dossierprogrammepardefaut(QCoreApplication::applicationDirPath());

    const Module1::ResultatDemarrage demarrage =
        Module1::preparerdonnees(utilisateur::dossierDonneesApplication());
    for (const std::string& avertissement : demarrage.avertissements)
        signaler(avertissement);
    if (!demarrage.ok) {
        signaler(demarrage.message);
        return 1;
    }

    Module1::fixerimprimantes(cp1252::fromUnicode(QPrinterInfo::defaultPrinterName()));

    // The compiler's tables; the script engine's own start follows once it exists.
    Vexo::initsyntaxe();

    // The main window takes its place here once the desk exists.
    QWidget fenetre;
    fenetre.setWindowTitle(QString::fromUtf8("Tarvo - Bureau en préparation"));
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        fenetre.setGeometry(ecran->geometry());  // also without a window manager
    fenetre.showFullScreen();
    return QApplication::exec();
}
