// The balloon: properties, the list, the picture and text files, the
// display timer, the close box and the property bag.
#include "controls/infobulle.h"

#include "platform/fs/fichiers.h"
#include "platform/gdi/bitmap.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace controls
{

namespace
{

// The close box: an orange square with a white rim and a pale cross.
QImage iconeFermeture()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(gdi::versQColor(FondInfoBulle));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(236, 120, 40));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
    p.setPen(QPen(QColor(255, 236, 214), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
    return image;
}

} // namespace

// While the balloon shows, Escape anywhere in the program closes it.
class InfoBulle::Echappement : public QObject
{
public:
    explicit Echappement(InfoBulle& bulle) : bulle_(bulle) { qApp->installEventFilter(this); }
    ~Echappement() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
            return false;
        QWidget* w = bulle_.widgetQt();
        if (!w || !w->isVisible())
            return false;
        bulle_.Arreter();
        return true;
    }

private:
    InfoBulle& bulle_;
};

InfoBulle::InfoBulle(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

QRect InfoBulle::twips(forms::Control& c)
{
    const QRect p = c.pixels();
    return QRect(p.x() * 15, p.y() * 15, p.width() * 15, p.height() * 15);
}

void InfoBulle::initialiser()
{
    Memtext.clear();
    Memvar = Groupe = Bloc = ListSelect = 0;
    ListText.clear();
    CheminImage.clear();
    PosImage = imgcharge = centreimage = txtcharge = 0;
    TextCH.clear();
    Px = py = 0;
    TextHT_ = 240;
    TextLG_ = 1000;
    ListeLarg_ = 2610;
    ListeHaut_ = 1890;
    TypeBullet_ = BalloonIcon_ = PosBulle_ = 0;
    Text_ = "Text";
    TitleText_ = "Title";
    enfantsPrets_ = false;
    profondeur_ = 0;
    setCouleurMasque(gdi::Couleur(0xFF00FF));
    if (!echappement_ && qApp)
        echappement_ = std::make_unique<Echappement>(*this);
    Timer1.onTimer = [this] {
        // The pointer rests on the balloon: it is being read, it stays.
        if (pointeurDessus())
            return;
        const bool actif = Timer1.interval() != 0;
        Timer1.setEnabled(false);
        if (actif)
            onfermeture.raise();
    };
    Picture1.onMouseUp = [this](int bouton, int, float, float) {
        if (bouton != forms::vbLeftButton)
            return;
        Timer1.setEnabled(false);
        onfermeture.raise();
    };
    List1.onClick = [this] { choixListe(); };
}

bool InfoBulle::pointeurDessus()
{
    QWidget* w = widgetQt();
    return w && w->isVisible() && w->rect().contains(w->mapFromGlobal(QCursor::pos()));
}

void InfoBulle::preparerEnfants()
{
    // The children are made after the balloon itself.
    if (enfantsPrets_ || !Texte.exists())
        return;
    enfantsPrets_ = true;
    Timer1.setEnabled(false);
    Timer1.setInterval(3000);
    Conteneur.setBorderStyle(0);
    Conteneur.setBackColor(FondInfoBulle);
    Image1.setVisible(false);
    Image1.setAutoSize(true);
    Image1.setScaleMode(forms::ScaleMode::Pixels);
    Image1.setBackColor(FondInfoBulle);
    Image1.move(480, 960, 1695, 975);
    Textbox.setVisible(false);
    Textbox.setBorderStyle(0);
    Textbox.setLocked(true);
    Textbox.setScrollBars(2);
    Textbox.setBackColor(FondInfoBulle);
    Textbox.move(480, 960, 2415, 1815);
    Picture2.setBorderStyle(0);
    Picture2.setBackColor(FondInfoBulle);
    Picture2.move(0, 0, 240, 240);
    Picture1.setBorderStyle(0);
    Picture1.move(6960, 0, 240, 240);
    Picture1.setPicture(iconeFermeture());
    Picture3.setVisible(false);
    Picture3.setBorderStyle(0);
    Picture3.setBackColor(FondInfoBulle);
    Picture3.move(0, 0, 2610, 1890);
    List1.move(-10, -10, 2640, 1920);
    List1.setBackColor(FondInfoBulle);
    List1.setForeColor(0);
    Line1.setVisible(false);
    Line1.setBorderStyle(3);
    Line1.setBorderColor(0x00C0C0);
    Line1.setX1(480);
    Line1.setY1(720);
    Line1.setX2(3120);
    Line1.setY2(720);
    for (forms::Label* l : {&Titre, &Texte}) {
        l->setAutoSize(true);
        l->setBackStyle(0);
        l->setUseMnemonic(false);
        l->setForeColor(0);
    }
    Titre.move(480, 120);
    Titre.font().setName("Segoe UI Semibold");
    Titre.font().setSize(9.75);
    Titre.font().setBold(true);
    Texte.move(480, 480);
    Texte.font().setName("Arial");
    Texte.font().setSize(8.25);
}

// ------------------------------------------------------------ properties

void InfoBulle::changement()
{
    Refresh();
    proprieteModifiee();
}

CONTROLE_LECTURE(InfoBulle, int, TextHT, TextHT_)
CONTROLE_ECRITURE(InfoBulle, int, setTextHT, TextHT_, std::max(v, 480), changement())
CONTROLE_LECTURE(InfoBulle, int, TextLG, TextLG_)
CONTROLE_ECRITURE(InfoBulle, int, setTextLG, TextLG_, std::max(v, 480), changement())
CONTROLE_LECTURE(InfoBulle, int, TypeBullet, TypeBullet_)
CONTROLE_ECRITURE(InfoBulle, int, setTypeBullet, TypeBullet_, std::min(v, 5), changement())
CONTROLE_LECTURE(InfoBulle, int, BalloonIcon, BalloonIcon_)
CONTROLE_ECRITURE(InfoBulle, int, setBalloonIcon, BalloonIcon_, v, changement())
CONTROLE_LECTURE(InfoBulle, int, PosBulle, PosBulle_)
CONTROLE_ECRITURE(InfoBulle, int, setPosBulle, PosBulle_, std::min(v, 4), changement())

int InfoBulle::ListeLarg()
{
    assurer();
    return ListeLarg_;
}

void InfoBulle::setListeLarg(int v)
{
    if (!assurer())
        return;
    preparerEnfants();
    ListeLarg_ = std::max(v, 480);
    List1.setWidth(float(ListeLarg_));
    Picture3.setWidth(List1.width() - 30);
    changement();
}

int InfoBulle::ListeHaut()
{
    assurer();
    return ListeHaut_;
}

void InfoBulle::setListeHaut(int v)
{
    if (!assurer())
        return;
    preparerEnfants();
    List1.setHeight(float(std::max(v, 480)));
    ListeHaut_ = int(List1.height());
    Picture3.setHeight(List1.height() - 30);
    changement();
}

std::string InfoBulle::Text()
{
    assurer();
    return Text_;
}

void InfoBulle::setText(std::string_view v)
{
    ecrirePropriete(Text_, std::string(v), [this] { changement(); });
}

std::string InfoBulle::TitleText()
{
    assurer();
    return TitleText_;
}

void InfoBulle::setTitleText(std::string_view v)
{
    ecrirePropriete(TitleText_, std::string(v), [this] { changement(); });
}

// ---------------------------------------------------------------- methods

void InfoBulle::Listclear()
{
    if (!assurer())
        return;
    List1.clear();
    Refresh();
}

void InfoBulle::Listrefresh()
{
    List1.refresh();
}

void InfoBulle::ListAdd(std::string_view texte)
{
    if (!assurer())
        return;
    const std::string t = cp1252::trim(texte);
    if (t.empty())
        return;
    List1.addItem(t);
    Refresh();
}

bool InfoBulle::chargerImage(std::string_view chemin)
{
    const gdi::Bitmap b = gdi::Bitmap::charger(chemin);
    if (!b.valide())
        return false;
    Image1.setPicture(b.image());
    return true;
}

bool InfoBulle::Imageload(std::string_view chemin)
{
    if (!assurer() || chemin.empty())
        return true;
    preparerEnfants();
    if (!chargerImage(chemin))
        return false;
    Image1.setVisible(true);
    Refresh();
    return true;
}

void InfoBulle::Demarrer(int secondes)
{
    if (!assurer())
        return;
    if (secondes == 0) {
        Timer1.setEnabled(false);
        return;
    }
    // The display time is held between 0 and 60 seconds.
    const double borne = std::clamp(double(secondes), 0.0, 60.0);
    Timer1.setInterval(int(borne * 1000));
    Timer1.setEnabled(true);
}

void InfoBulle::Arreter()
{
    if (!assurer())
        return;
    Timer1.setEnabled(false);
    onfermeture.raise();
}

void InfoBulle::ChargeTexte(std::string_view chemin)
{
    if (!assurer())
        return;
    preparerEnfants();
    if (!fichiers::estFichier(chemin)) {
        Textbox.setText("");
        TextCH.clear();
        return;
    }
    std::string contenu;
    if (fichiers::lire(chemin, contenu))
        Textbox.setTextRTF(contenu);
    TextCH = std::string(chemin);
}

void InfoBulle::raztexte()
{
    if (!assurer())
        return;
    Textbox.setText("");
}

void InfoBulle::choixListe()
{
    if (List1.listCount() == 0)
        return;
    const int i = List1.listIndex();
    if (i < 0)
        return;
    ListSelect = i;
    ListText = List1.list(i);
    onchoixliste.raise();
}

// --------------------------------------------------------------- the bag

void InfoBulle::ReadProperties(const SacProprietes& sac)
{
    if (!assurer())
        return;
    preparerEnfants();
    BalloonIcon_ = int(sac.lireEntier("BalloonIcon", 0));
    Text_ = sac.lireTexte("Text", "Text");
    TitleText_ = sac.lireTexte("TitleText", "Title");
    PosBulle_ = int(sac.lireEntier("PosBulle", 0));
    TypeBullet_ = int(sac.lireEntier("TypeBullet", 0));
    ListeHaut_ = int(sac.lireEntier("ListeHaut", int(Picture3.height())));
    ListeLarg_ = int(sac.lireEntier("ListeLarg", int(Picture3.width())));
    TextHT_ = int(sac.lireEntier("TextHT", 240));
    TextLG_ = int(sac.lireEntier("TextLG", 1000));
    Refresh();
}

void InfoBulle::WriteProperties(SacProprietes& sac)
{
    if (!assurer())
        return;
    preparerEnfants();
    using L = long long;
    sac.ecrire("BalloonIcon", L(BalloonIcon_), L(0));
    sac.ecrire("Text", Text_, std::string("Text"));
    sac.ecrire("TitleText", TitleText_, std::string("Title"));
    sac.ecrire("PosBulle", L(PosBulle_), L(0));
    sac.ecrire("TypeBullet", L(TypeBullet_), L(0));
    sac.ecrire("ListeHaut", L(ListeHaut_), L(Picture3.height()));
    sac.ecrire("ListeLarg", L(ListeLarg_), L(Picture3.width()));
    sac.ecrire("TextHT", L(TextHT_), L(240));
    sac.ecrire("TextLG", L(TextLG_), L(1000));
    Refresh();
}

} // namespace controls
