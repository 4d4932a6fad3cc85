#include "designer/elementtexte.h"

#include "platform/forms/application.h"
#include "platform/forms/police.h"
#include "platform/gdi/couleurs.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/objets.h"
#include "platform/text/cp1252.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>

namespace designer
{

namespace
{

constexpr gdi::Couleur fondtexte = 0xEEEEEE; // the surface's own background

int niveaudiffere = 0;
// The members whose apply waits, in the order they asked.
std::vector<ElementTexte*>& differes()
{
    static std::vector<ElementTexte*> v;
    return v;
}

Qt::Alignment alignementqt(int32_t a)
{
    switch (a) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

// ---- The frame.

ElementTexte::ElementTexte(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

ElementTexte::~ElementTexte()
{
    if (differe_)
        std::erase(differes(), this);
}

ElementTexte::ApplicationDifferee::ApplicationDifferee()
{
    ++niveaudiffere;
}

ElementTexte::ApplicationDifferee::~ApplicationDifferee()
{
    if (--niveaudiffere > 0)
        return;
    // One at a time: an apply may end another member.
    while (!differes().empty()) {
        ElementTexte* e = differes().front();
        differes().erase(differes().begin());
        e->differe_ = false;
        e->appliquerproprietes();
    }
}

QWidget* ElementTexte::construireWidget(QWidget* parent)
{
    QWidget* hote = ControleUtilisateur::construireWidget(parent);
    interieur_ = construireinterieur(hote);
    // The focus goes to the surface, never to the inner control: disabling
    // the inner control then never moves it.
    interieur_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : interieur_->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
    return hote;
}

void ElementTexte::initialiser()
{
    gdi::FillRect(dc(), gdi::Rect{0, 0, largeurPx(), hauteurPx()}, gdi::CreateSolidBrush(fondtexte));
    afficher();
    InitProperties();
}

void ElementTexte::InitProperties()
{
    valeursinitiales();
    appliquerproprietes();
}

void ElementTexte::ReadProperties(const controls::SacProprietes& sac)
{
    lirecles(cles(), sac);
    appliquerproprietes();
}

void ElementTexte::WriteProperties(controls::SacProprietes& sac) const
{
    ecrirecles(const_cast<ElementTexte*>(this)->cles(), sac);
}

void ElementTexte::copierReglages(forms::Control& modele)
{
    ControleUtilisateur::copierReglages(modele);
    auto* m = dynamic_cast<ElementTexte*>(&modele);
    if (!m)
        return;
    // Every stored value, defaults included: the bag would leave out a value
    // equal to its default, which is not the value a new member starts with.
    copiercles(cles(), m->cles());
    appliquerproprietes();
}

void ElementTexte::appliquerproprietes()
{
    // A let that comes while a resize applies (the combo's height) applies
    // once more afterwards, never inside itself.
    if (!interieur_ || enapplication_)
        return;
    if (niveaudiffere > 0) {
        if (!differe_)
            differes().push_back(this);
        differe_ = true;
        return;
    }
    enapplication_ = true;
    interieur_->setGeometry(0, 0, largeurPx(), hauteurPx());
    appliquerinterieur();
    enapplication_ = false;
    if (cedeapresapplication())
        forms::doEvents();
}

void ElementTexte::appliquerpolice(QWidget& w) const
{
    forms::Font f;
    f.setName(FontName_);
    f.setSize(double(FontSize_));
    w.setFont(f.qfont());
}

void ElementTexte::appliquercouleurs(QWidget& w, bool fond) const
{
    QPalette p = w.palette();
    const QColor arriere = gdi::versQColor(BackColor()), texte = gdi::versQColor(ForeColor());
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, arriere);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Active, role, texte);
        p.setColor(QPalette::Inactive, role, texte);
    }
    w.setPalette(p);
    w.setAutoFillBackground(fond);
}

void ElementTexte::prendrehauteur(QWidget& w)
{
    const int hauteur = w.sizeHint().height();
    if (hauteur <= 0 || hauteur == hauteurPx())
        return;
    QRect r = pixels();
    r.setHeight(hauteur);
    setPixels(r); // its resize applies nothing while this apply runs
    w.setGeometry(0, 0, largeurPx(), hauteur);
}

bool ElementTexte::souris(QEvent::Type type, QMouseEvent* me)
{
    // Presses on the inner control come here too.
    return me && leversouris(*this, type, me, boutonSouris(me->button()), etatMaj(me->modifiers()));
}

bool ElementTexte::evenementWidget(QEvent* e)
{
    // The focus enters the control or its inner control: the inner control
    // is disabled, so that presses reach the surface; it comes back when
    // the focus leaves.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const bool entree = e->type() == QEvent::FocusIn;
        if (interieur_)
            interieur_->setEnabled(!entree);
        forms::doEvents();
    }
    return ControleUtilisateur::evenementWidget(e);
}

// ---- The keys and the starting values.

std::vector<ElementTexte::Cle> ElementTexte::clescommunes(Cle infobulle, Cle tag)
{
    using V = controls::SacProprietes::Valeur;
    return {
        infobulle,
        tag,
        {"BackColor", nullptr, &BackColor_, V((long long)fondtexte)},
        {"ForeColor", nullptr, &ForeColor_, V(0LL)},
        {"FontName", &FontName_, nullptr, V(std::string("Arial"))},
        {"FontSize", nullptr, &FontSize_, V(9LL)},
        {"Caption", &Caption_, nullptr, V(std::string(legendeinitiale()))},
    };
}

void ElementTexte::valeursinitiales()
{
    BackColor_ = 0xFFFFFF;
    ForeColor_ = 0;
    Caption_ = legendeinitiale();
    FontName_ = "Arial";
    FontSize_ = 9;
}

std::vector<ElementTexte::Cle> ElementAligne::cles()
{
    using V = controls::SacProprietes::Valeur;
    std::vector<Cle> c = clescommunes({"ToolTipText", &ToolTipText_, nullptr, V(std::string())},
                                      {"Tag", &Tag_, nullptr, V(std::string("0:0"))});
    c.push_back({"Alignment", nullptr, &Alignment_, V(0LL)});
    c.push_back({"Appearance", nullptr, &Appearance_, V(0LL)});
    c.push_back({"BorderStyle", nullptr, &Borderstyle_, V(0LL)});
    return c;
}

void ElementAligne::valeursinitiales()
{
    ElementTexte::valeursinitiales();
    ToolTipText_.clear();
    Tag_ = "0:0";
    Alignment_ = Appearance_ = Borderstyle_ = 0;
}

// ---- ITLabel.

ITLabel::ITLabel(forms::Conteneur& conteneur, std::string nom, int index)
    : ElementAligne(conteneur, std::move(nom), index)
{
}

std::vector<ElementTexte::Cle> ITLabel::cles()
{
    std::vector<Cle> c = ElementAligne::cles();
    c.push_back({"BackStyle", nullptr, &BackStyle_, controls::SacProprietes::Valeur(1LL)});
    return c;
}

void ITLabel::valeursinitiales()
{
    ElementAligne::valeursinitiales();
    BackStyle_ = 1;
}

QWidget* ITLabel::construireinterieur(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return l;
}

void ITLabel::appliquerinterieur()
{
    auto* l = static_cast<QLabel*>(interieur_);
    appliquerpolice(*l);
    l->setText(cp1252::toUnicode(Caption_));
    // An alignment outside 0..2 keeps the one the label had.
    if (Alignment_ >= 0 && Alignment_ <= 2)
        l->setAlignment(alignementqt(Alignment_) | Qt::AlignTop);
    if (Borderstyle_ == 0 || Borderstyle_ == 1) {
        l->setFrameShape(Borderstyle_ == 1 ? QFrame::Box : QFrame::NoFrame);
        l->setLineWidth(1);
    }
    appliquercouleurs(*l, BackStyle_ != 0);
    l->update();
}

// ---- ITTextBoxText and ITTextBox.

ITTextBoxText::ITTextBoxText(forms::Conteneur& conteneur, std::string nom, int index)
    : ElementAligne(conteneur, std::move(nom), index)
{
}

QWidget* ITTextBoxText::construireinterieur(QWidget* parent)
{
    auto* t = new QPlainTextEdit(parent);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return t;
}

void ITTextBoxText::appliquerinterieur()
{
    auto* t = static_cast<QPlainTextEdit*>(interieur_);
    appliquerpolice(*t);
    t->setPlainText(cp1252::toUnicode(Caption_));
    if (Borderstyle_ == 0 || Borderstyle_ == 1)
        t->setFrameShape(Borderstyle_ == 1 ? QFrame::Box : QFrame::NoFrame);
    if (Appearance_ == 1 && Borderstyle_ == 1)
        t->setFrameShadow(QFrame::Sunken);
    appliquercouleurs(*t, true);
}

ITTextBox::ITTextBox(forms::Conteneur& conteneur, std::string nom, int index)
    : ITTextBoxText(conteneur, std::move(nom), index)
{
}

QWidget* ITTextBox::construireinterieur(QWidget* parent)
{
    return new QLineEdit(parent);
}

void ITTextBox::appliquerinterieur()
{
    auto* t = static_cast<QLineEdit*>(interieur_);
    appliquerpolice(*t);
    t->setText(cp1252::toUnicode(Caption_));
    if (Alignment_ >= 0 && Alignment_ <= 2)
        t->setAlignment(alignementqt(Alignment_) | Qt::AlignVCenter);
    if (Borderstyle_ == 0 || Borderstyle_ == 1)
        t->setFrame(Borderstyle_ == 1);
    appliquercouleurs(*t, true);
}

// ---- ITcombo.

ITcombo::ITcombo(forms::Conteneur& conteneur, std::string nom, int index)
    : ElementTexte(conteneur, std::move(nom), index)
{
}

std::vector<ElementTexte::Cle> ITcombo::cles()
{
    using V = controls::SacProprietes::Valeur;
    return clescommunes({"ToolTipText1", &ToolTipText1_, nullptr, V(std::string())},
                        {"Tag1", &Tag1_, nullptr, V(std::string("0:0"))});
}

void ITcombo::valeursinitiales()
{
    ElementTexte::valeursinitiales();
    ToolTipText1_.clear();
    Tag1_ = "0:0";
}

namespace
{

// The completer of every combo element's line edit: the line edit is
// read-only and never takes the focus, so that nothing is ever completed,
// and a completer of its own for each would cost more than the rest of
// the combo box.
QCompleter* completeurpartage()
{
    static QPointer<QCompleter> partage;
    if (!partage)
        partage = new QCompleter(QCoreApplication::instance());
    return partage;
}

// The combo box of a combo element. On a new font Qt gives the font to the
// drop-down list at once, making the list (which costs as much as the rest
// of the combo box) when it was never made. The list of an element opens
// seldom, if ever: a font that comes before the list is made and before
// the combo box was ever asked its size goes to the list when it opens,
// and the size is first reckoned in that font.
class ComboElement : public QComboBox
{
public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override
    {
        tailledemandee_ = true;
        return QComboBox::sizeHint();
    }
    void showPopup() override
    {
        if (policeenattente_) {
            policeenattente_ = false;
            view()->parentWidget()->setFont(font());
            view()->doItemsLayout();
        }
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* e) override
    {
        if (e->type() != QEvent::FontChange || tailledemandee_ || listefaite()) {
            QComboBox::changeEvent(e);
            return;
        }
        policeenattente_ = true;
        QComboBox::resizeEvent(nullptr); // the edit field placed again, as on a font change
        QWidget::changeEvent(e);
    }

private:
    bool listefaite() const
    {
        const QObjectList& enfants = children();
        return std::any_of(enfants.begin(), enfants.end(),
                           [](const QObject* o) { return o->inherits("QComboBoxPrivateContainer"); });
    }

    mutable bool tailledemandee_ = false;
    bool policeenattente_ = false;
};

} // namespace

QWidget* ITcombo::construireinterieur(QWidget* parent)
{
    auto* c = new ComboElement(parent);
    // Editable as setEditable(true) makes it, with the shared completer; its
    // size is the element's from the first apply on (the size it would ask
    // for now is the one of a font it does not keep).
    auto* ligne = new QLineEdit(c);
    ligne->setPalette(c->palette());
    ligne->setCompleter(completeurpartage());
    c->setLineEdit(ligne);
    if (!c->testAttribute(Qt::WA_Resized))
        c->resize(parent->size());
    ligne->setReadOnly(true);
    return c;
}

void ITcombo::appliquerinterieur()
{
    auto* c = static_cast<QComboBox*>(interieur_);
    appliquerpolice(*c);
    c->setEditText(cp1252::toUnicode(Caption_));
    appliquercouleurs(*c, true);
    appliquercouleurs(*c->lineEdit(), true);
    prendrehauteur(*c);
}

} // namespace designer
