#include "designer/concepteur.h"

#include "designer/metadonnees.h"
#include "desk/frmvexo.h"
#include "platform/forms/checkbox.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

#include <map>

namespace designer
{

namespace
{

std::unique_ptr<Concepteur>& installe()
{
    static std::unique_ptr<Concepteur> d;
    return d;
}

// The toolbox's buttons in their order, each with the short text drawn on it.
constexpr std::pair<std::string_view, std::string_view> boiteaoutils[] = {
    {"COMMANDBUTTON", "Btn"}, {"SHAPE", "Shp"},        {"FRAME", "Frm"},         {"BORDER", "Brd"},
    {"LINE", "Lin"},          {"COMBOBOX", "Cmb"},     {"IMAGECOMBO", "ICb"},    {"LISTBOX", "Lst"},
    {"LISTBOXCASE", "LCs"},   {"LISTBOXLIST", "LLs"},  {"LABEL", "Lbl"},         {"TEXTBOX", "Txt"},
    {"TEXTBOXTEXT", "TxT"},   {"TEXTBOXRTF", "Rtf"},   {"CODEMAX", "Cod"},       {"CHECKBOX", "Chk"},
    {"OPTIONBUTTON", "Opt"},  {"SLIDER", "Sld"},       {"PROGRESSBAR", "Prg"},   {"PROGRESSBARXP", "PXP"},
    {"UPDOWNV", "UDv"},       {"UPDOWNH", "UDh"},      {"HSCROLLBAR", "HSc"},    {"VSCROLLBAR", "VSc"},
    {"DRIVELISTBOX", "Drv"},  {"DIRLISTBOX", "Dir"},   {"FILELISTBOX", "Fil"},   {"MSFLEXGRID", "Grd"},
    {"TREEVIEW", "Tre"},      {"LISTVIEWLIST", "LVl"}, {"LISTVIEWICON", "LVi"},  {"TOOLBOXBAR", "TBx"},
    {"TABSTRIP", "Tab"},      {"TOOLBARICON", "TbI"},  {"TOOLBARLIST", "TbL"},   {"COOLLIST", "Col"},
    {"ANIMATION", "Ani"},     {"GIF", "Gif"},          {"PICTURESCROLL", "PSc"}, {"PICTUREBOX", "Pic"},
    {"IMAGEBOX", "IBx"},      {"IMAGE", "Img"},        {"DHTMLEDIT", "Htm"},     {"WEBBROWSER", "Web"},
    {"MSCHART", "Cht"},
};

int typedumot(std::string_view mot)
{
    for (int t = 0; t < nbtypes; ++t)
        if (typeelement(t)->motcle == mot)
            return t;
    return -1;
}

} // namespace

// ---- The mouse on the members: one filter on every member's windows.

class Concepteur::FiltreElements : public QObject
{
public:
    explicit FiltreElements(Concepteur& d) : d_(d) {}

    struct Cible {
        int type, conteneur, index;
    };

    void suivre(QWidget* w, Cible c)
    {
        if (!w)
            return;
        for (QWidget* x : w->findChildren<QWidget*>())
            inscrire(x, c);
        inscrire(w, c);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            break;
        default:
            return false;
        }
        auto it = cibles_.find(o);
        if (it == cibles_.end() ||
            !d_.elements.membre(it->second.type, it->second.conteneur, it->second.index))
            return false;
        const Cible c = it->second;
        auto* me = static_cast<QMouseEvent*>(e);
        if (e->type() == QEvent::MouseButtonPress) {
            const int bouton = me->button() == Qt::RightButton ? 2 : me->button() == Qt::MiddleButton ? 4 : 1;
            d_.presse(c.type, c.conteneur, c.index, bouton);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            d_.relache(c.type, c.conteneur, c.index);
        }
        // The element does nothing of its own in the designer.
        return true;
    }

private:
    void inscrire(QWidget* w, Cible c)
    {
        if (!cibles_.count(w))
            QObject::connect(w, &QObject::destroyed, this, [this](QObject* o) { cibles_.erase(o); });
        cibles_[w] = c;
        w->installEventFilter(this);
    }

    Concepteur& d_;
    std::map<QObject*, Cible> cibles_;
};

// ---- Construction.

SurfacesConcepteur::SurfacesConcepteur(Module1::FrmVexo& fenetre)
    : f(fenetre), VisuBase(f.Picture3(11), "VisuBase"), Picture2(VisuBase, "Picture2"),
      Visual(Picture2, "Visual"), Feuille(Visual, "Feuille")
{
    for (forms::PictureBox* b : {&VisuBase, &Picture2, &Visual, &Feuille}) {
        b->creer();
        b->setScaleMode(forms::ScaleMode::Pixels);
        b->setBorderStyle(0);
    }
    // The preview panel is white; the designed window stands on it, framed.
    f.Picture3(11).setBackColor(0xFFFFFF);
    VisuBase.setBackColor(0xEEEEEE);
    VisuBase.setBorderStyle(1);
    VisuBase.move(20, 20, 502, 502);
    Picture2.setBackColor(0xEEEEEE);
    Picture2.move(0, 0, 500, 500);
    // The sheet shows only when the designed window has pages.
    Visual.setBackColor(0xFFFFFF);
    Visual.move(0, 0, 500, 500);
    Visual.setVisible(false);
    Feuille.setBackColor(0xFFFFFF);
    Feuille.move(0, 0, 500 * 32, 500);
}

Concepteur::Concepteur(Module1::FrmVexo& fenetre)
    : SurfacesConcepteur(fenetre), cadrefeuille(Feuille, "Shape1", 0), cadresurface(Picture2, "Shape1", 1),
      Timer1(f, "Timer1"), titre(VisuBase, "Label2", 3), KFeuille(Picture2, "KFeuille"),
      barremenus(VisuBase, "MMenub"), VexoDesk(Picture2, "VexoDesk"), Coolwindows(Picture2, "Coolwindows"),
      Combo25(f.Picture3(14), "Combo25"), separateur(f.Picture3(14), "Line3", 50),
      boiteoutils(f.Picture3(14), "Picture3", 58), Toolbar7(boiteoutils, "Toolbar7"),
      Toolbar8(f.Picture3(14), "Toolbar8"), elements(Feuille, Picture2),
      filtre_(std::make_unique<FiltreElements>(*this))
{
    curseur = [] { return QCursor::pos(); };
    boutons = [] { return QGuiApplication::mouseButtons(); };
    construire();
    placerpanneau();
    lier();
    meta = std::make_unique<PanneauMeta>(*this);
}

Concepteur::~Concepteur()
{
    meta.reset();
    if (curseurpose_ && QGuiApplication::instance())
        QGuiApplication::restoreOverrideCursor();
    // The main window's controls no longer reach this designer.
    Combo21().onClick = nullptr;
    for (int i = 0; i < 16; ++i) {
        Combo22(i).onClick = nullptr;
        Text11(i).onKeyPress = nullptr;
    }
    Combo23().onClick = nullptr;
    f.btoolbar17(10).onClick = nullptr;
    f.btoolbar17(11).onClick = nullptr;
    f.onglets("Onglet3").onClick = nullptr;
    delierfenetre();
    delierfmenus();
}

void Concepteur::construire()
{
    for (int i = 0; i < 16; ++i)
        libelles[std::size_t(i)] = std::make_unique<forms::Label>(f.Picture3(14), "Label4", i);
    for (int k = 0; k < 4; ++k)
        pastilles[std::size_t(k)] = std::make_unique<forms::Label>(f.Picture3(14), "Label5", k);
    for (forms::Control* c :
         {static_cast<forms::Control*>(&cadrefeuille), static_cast<forms::Control*>(&cadresurface),
          static_cast<forms::Control*>(&Timer1), static_cast<forms::Control*>(&titre),
          static_cast<forms::Control*>(&KFeuille), static_cast<forms::Control*>(&barremenus),
          static_cast<forms::Control*>(&VexoDesk), static_cast<forms::Control*>(&Coolwindows),
          static_cast<forms::Control*>(&Combo25), static_cast<forms::Control*>(&separateur),
          static_cast<forms::Control*>(&boiteoutils), static_cast<forms::Control*>(&Toolbar7),
          static_cast<forms::Control*>(&Toolbar8)})
        c->creer();
    for (auto& l : libelles)
        l->creer();
    for (auto& s : pastilles)
        s->creer();

    // The selection frames: dotted, dark grey, drawn over what lies under
    // them (mask pen), hollow.
    for (forms::Shape* s : {&cadrefeuille, &cadresurface}) {
        s->setBorderStyle(3);
        s->setBorderColor(gdi::RGB(64, 64, 64));
        s->setDrawMode(9);
        s->setFillStyle(1);
        s->setBackStyle(0);
        s->setVisible(false);
    }
    Timer1.setInterval(100);
    Timer1.setEnabled(false);
    titre.setBackStyle(0);
    titre.setVisible(false);
    KFeuille.setVisible(false);
    barremenus.setScaleMode(forms::ScaleMode::Pixels);
    barremenus.setBorderStyle(0);
    barremenus.setVisible(false);
    VexoDesk.setVisible(false);
    Coolwindows.setVisible(false);
    VexoDesk.icones = [this] { return &f.ImageList3; };
    VexoDesk.onPanneau = [this] { signaler(); };

    // The toolbox: one button per type, key "A" and the type number + 1.
    for (auto [mot, abrege] : boiteaoutils) {
        const int t = typedumot(mot);
        Toolbar7.ajouter({"A" + std::to_string(t + 1), std::string(mot), std::string(abrege), {}});
    }
    // The element toolbar.
    auto image = [this](int n) { return f.ImageList1.image(n).value_or(QImage()); };
    Toolbar8.ajouter({"code", "script", "", image(335)});
    Toolbar8.ajouter({});
    Toolbar8.ajouter({"calc", "Calculatrice", "", image(73)});
    Toolbar8.ajouter({});
    Toolbar8.ajouter({"avplan", "Avant plan", "", image(157)});
    Toolbar8.ajouter({"arplan", "Arrier plan", "", image(154)});
    Toolbar8.ajouter({});
    Toolbar8.ajouter({"listcom", "listecommande", "", image(262)});
}

// The panel's places (twips of `Picture3(14)`).
void Concepteur::placerpanneau()
{
    Toolbar8.move(0, 100, 2300, 360);
    Combo21().move(2400, 130, 2300);
    for (int i = 0; i < 16; ++i) {
        forms::Label& l = Label4(i);
        l.move(40, float(880 + 360 * i), 2175, 255);
        l.setVisible(false);
        const float haut = float(hautsediteurs[std::size_t(i)]);
        Text11(i).move(2400, haut, 2420, 330);
        Combo22(i).move(2400, haut, i == 1 ? 1485 : 2420, 330);
    }
    for (int k = 0; k < 4; ++k) {
        forms::Label& s = Label5(k);
        s.move(4500, 0, 315, 330);
        s.setBorderStyle(1);
        s.setBackStyle(1);
        s.setBackColor(0xFFFFFF);
        s.setCaption("");
        s.setVisible(false);
    }
    Combo23().move(2400, Combo23().top(), 2420);
    Combo25.move(4110, 1220, 700, 330);
    Combo25.setVisible(false);
    separateur.setX1(20);
    separateur.setX2(4820);
    separateur.setBorderColor(0xB0B0B0);
    separateur.setBorderStyle(3);
    boiteoutils.setBorderStyle(1);
    boiteoutils.setBackColor(0xEEEEEE);
    boiteoutils.setScaleMode(forms::ScaleMode::Pixels);
    boiteoutils.move(0, 480, 4840, 1620);
    boiteoutils.setVisible(false);
    Toolbar7.move(4, 4, float(4840 / 15 - 10), float(4 * BarreBoutons::cote));
    boiteoutils.zorder(0);
}

void Concepteur::lier()
{
    Combo21().onClick = [this] { Combo21_Click(); };
    for (int i = 0; i < 16; ++i) {
        Combo22(i).onClick = [this, i] { Combo22_Click(i); };
        Text11(i).onKeyPress = [this, i](int& touche) { Text11_KeyPress(i, touche); };
    }
    Combo25.onClick = [this] { Combo25_Click(); };
    Combo23().onClick = [this] { Combo23_Click(); };
    for (int k = 0; k < 4; ++k)
        Label5(k).onClick = [this, k] { Label5_Click(k); };
    Toolbar7.onButtonClick = [this](const std::string& cle) { Toolbar7_ButtonClick(cle); };
    Toolbar8.onButtonClick = [this](const std::string& cle) { Toolbar8_ButtonClick(cle); };
    f.btoolbar17(10).onClick = [this] { creer(); };
    f.btoolbar17(11).onClick = [this] { supprimer(); };
    f.onglets("Onglet3").onClick = [this] { Onglet3_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Feuille.onMouseDown = [this](int bouton, int, float, float) { pressecontenant(0, bouton); };
    Feuille.onMouseUp = [this](int, int, float, float) { relachecontenant(0); };
    Picture2.onMouseDown = [this](int bouton, int, float, float) { pressecontenant(1, bouton); };
    Picture2.onMouseUp = [this](int, int, float, float) { relachecontenant(1); };
    elements.surchargement = [this](int t, int c, int i, forms::Control& m) { lierelement(t, c, i, m); };
    lierfenetre();
    liermenus();
}

// A new member: its windows report the mouse to the designer, and the
// types whose elements show themselves on the focus get that handler.
void Concepteur::lierelement(int type, int conteneur, int index, forms::Control& membre)
{
    filtre_->suivre(membre.widgetQt(), {type, conteneur, index});
    if (typeelement(type)->focus)
        membre.onGotFocus = [this, type, conteneur, index] { focus(type, conteneur, index); };
}

void Concepteur::signaler()
{
    if (onChangement)
        onChangement();
}

// ---- The panel by name.

forms::TextBox& Concepteur::Text11(int i)
{
    return f.controle<forms::TextBox>("Text11", i);
}

forms::ComboBox& Concepteur::Combo22(int i)
{
    return f.controle<forms::ComboBox>("Combo22", i);
}

forms::ComboBox& Concepteur::Combo21()
{
    return f.combo("Combo21");
}

forms::ComboBox& Concepteur::Combo23()
{
    return f.combo("Combo23");
}

forms::Label& Concepteur::Label4(int i)
{
    static forms::Label inerte;
    return i >= 0 && i < 16 ? *libelles[std::size_t(i)] : inerte;
}

forms::Label& Concepteur::Label5(int k)
{
    static forms::Label inerte;
    return k >= 0 && k < 4 ? *pastilles[std::size_t(k)] : inerte;
}

// ---- Pages.

void Concepteur::setpagevue(int page)
{
    pagevue_ = std::max(1, page);
    Feuille.setLeft(-float(largeurpage() * (pagevue_ - 1)));
}

double Concepteur::largeurpage()
{
    return Visual.width();
}

bool Concepteur::afeuille()
{
    switch (f.combo("Combo26").listIndex()) {
    case 0:
        return f.controle<forms::CheckBox>("Check1", 0).value() == 1;
    case 1:
        return f.controle<forms::CheckBox>("Check1", 6).value() == 1;
    case 2:
        return true;
    default:
        return false;
    }
}

// ---- Installation.

Concepteur* actif()
{
    return installe().get();
}

void installer(Module1::FrmVexo& f)
{
    installe().reset();
    if (!f.isLoaded())
        f.load();
    installe() = std::make_unique<Concepteur>(f);
}

void desinstaller()
{
    installe().reset();
}

void afficherpage()
{
    Concepteur* d = actif();
    if (!d)
        return;
    Module1::FrmVexo& f = d->f;
    Module1::bureauvisible = 0;
    f.Picture3(41).setVisible(false);
    f.Picture3(0).setVisible(true);
    f.Picture3(10).setVisible(true);
    f.Picture3(10).zorder(0);
    // The designer's tab bar stands where the editor's is.
    f.onglets("Onglet1").setVisible(false);
    f.onglets("Onglet3").setVisible(true);
    f.onglets("Onglet3").zorder(0);
    controls::KLBTab& onglets = f.onglets("Onglet3");
    if (onglets.CurrentTab() != 1)
        onglets.setCurrentTab(1);
    d->Onglet3_Click();
}

} // namespace designer
