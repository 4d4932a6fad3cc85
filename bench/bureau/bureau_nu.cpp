// The bare window as a program of its own, for compare.sh: shows the bare
// window (titled "FenetreNue") and runs until it is killed, so that its
// time to the screen and its memory are measured as the desk's are.
#include "bench/bureau/fenetrenue.h"

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    const std::unique_ptr<QWidget> fenetre = fenetreNue();
    fenetre->setWindowTitle(QStringLiteral("FenetreNue"));
    fenetre->show();
    return QApplication::exec();
}
