// The same ten labels in a bare Qt window, for compare.sh: once the window
// is painted, writes the file named by the argument, then runs on until
// killed.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace
{

class Fenetre : public QWidget
{
public:
    explicit Fenetre(QString fichier) : fichier_(std::move(fichier))
    {
        setWindowTitle(QStringLiteral("Dix"));
        resize(400, 300);
        for (int n = 1; n <= 10; ++n) {
            auto* l = new QLabel(QStringLiteral("Etiquette %1").arg(n), this);
            l->setFont(QFont(QStringLiteral("Arial"), 9));
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setAutoFillBackground(true);
            l->setStyleSheet(QStringLiteral("background: white; color: black"));
            l->setGeometry(((n - 1) % 2) * 190 + 10, ((n - 1) / 2) * 50 + 10, 180, 40);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (ecrit_)
            return;
        ecrit_ = true;
        QTimer::singleShot(0, this, [this] {
            QFile f(fichier_);
            f.open(QIODevice::WriteOnly);
        });
    }

private:
    QString fichier_;
    bool ecrit_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    Fenetre f(QString::fromLocal8Bit(argv[1]));
    f.show();
    return QApplication::exec();
}
