// Test-only viewer of the tool-box bar and themed button gallery page:
// shows the page and, with an output file name, saves a picture of it
// (and of a balloon tooltip beside) and quits.
#include "tests/gallery/page_toolbox.h"

#include "controls/themebutton.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto page = galerie::creerPageToolbox();
    page->show();
    if (argc < 2)
        return app.exec();
    QTimer::singleShot(300, [&] {
        QImage image = page->fenetreQt()->grab().toImage();
        // A balloon tooltip, as the mouse over a button shows it.
        controls::InfobulleTheme::Reglages r;
        r.texte = "Enregistre le document sous son nom actuel.";
        r.titre = "Enregistrer";
        r.icone = 1;
        controls::InfobulleTheme bulle(nullptr, r);
        r.ballon = false;
        r.titre.clear();
        r.icone = 0;
        controls::InfobulleTheme rect(nullptr, r);
        QPainter p(&image);
        p.drawImage(image.width() - bulle.width() - 24, image.height() - bulle.height() - 80, bulle.image());
        p.drawImage(image.width() - rect.width() - 24, image.height() - rect.height() - 24, rect.image());
        p.end();
        image.save(QString::fromLocal8Bit(argv[1]));
        app.quit();
    });
    return app.exec();
}
