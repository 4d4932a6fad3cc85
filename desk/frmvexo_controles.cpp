// The main window's controls, made from the design table, and how the
// places of a layout reach them.
#include "desk/frmvexo.h"
#include "desk/menuedition.h"
#include "script/instructions/transmit.h"

#include "controls/xp_progressbar.h"
#include "platform/forms/controlarray.h"
#include "platform/media/gif89.h"
#include "platform/ocx/toolbar.h"
#include "platform/ocx/updown.h"
#include "skin/clsrcmcombo.h"

namespace Module1
{

int16_t modeaffichage = 2;
int16_t bureauvisible = 0;
int16_t verrououtil = 0;
int16_t fenetrecachee = 0;
int16_t optionsdejalues = 0;
std::string chemincourant;
std::array<std::array<int16_t, 2>, 45> indexcourant{};

namespace
{

// Makes the control of the class that matches a row's genre, each with the same container, name
// and index. The switch has no default, so a compiler can warn when a new Genre has no case; a
// value without one gives nullptr.
std::unique_ptr<forms::Control> fabriquer(Genre g, forms::Conteneur& c, const std::string& nom, int index)
{
    switch (g) {
    case Genre::Image:
        return std::make_unique<forms::Image>(c, nom, index);
    case Genre::Label:
        return std::make_unique<forms::Label>(c, nom, index);
    case Genre::Line:
        return std::make_unique<forms::Line>(c, nom, index);
    case Genre::Shape:
        return std::make_unique<forms::Shape>(c, nom, index);
    case Genre::PictureBox:
        return std::make_unique<forms::PictureBox>(c, nom, index);
    case Genre::TextBox:
        return std::make_unique<forms::TextBox>(c, nom, index);
    case Genre::ComboBox:
        return std::make_unique<forms::ComboBox>(c, nom, index);
    case Genre::ListBox:
        return std::make_unique<forms::ListBox>(c, nom, index);
    case Genre::CheckBox:
        return std::make_unique<forms::CheckBox>(c, nom, index);
    case Genre::HScrollBar:
        return std::make_unique<forms::HScrollBar>(c, nom, index);
    case Genre::VScrollBar:
        return std::make_unique<forms::VScrollBar>(c, nom, index);
    case Genre::FlatBtn:
        return std::make_unique<controls::FlatBtn>(c, nom, index);
    case Genre::KLBTab:
        return std::make_unique<controls::KLBTab>(c, nom, index);
    case Genre::CoolListBox:
        return std::make_unique<controls::CoolListBox>(c, nom, index);
    case Genre::ToolBoxBar:
        return std::make_unique<controls::ToolBoxBarCtl>(c, nom, index);
    case Genre::RichText:
        return std::make_unique<ocx::RichTextBox>(c, nom, index);
    case Genre::ProgressBar:
        return std::make_unique<controls::XP_ProgressBar>(c, nom, index);
    case Genre::Code:
        return std::make_unique<ocx::EditeurCode>(c, nom, index);
    case Genre::Toolbar:
        return std::make_unique<BarreOutils>(c, nom, index);
    case Genre::Boutons:
        return std::make_unique<ocx::Toolbar>(c, nom, index);
    case Genre::ListView:
        return std::make_unique<VueListe>(c, nom, index);
    case Genre::TreeView:
        return std::make_unique<VueArbre>(c, nom, index);
    case Genre::Animation:
        return std::make_unique<media::Gif89>(c, nom, index);
    case Genre::Video:
        return std::make_unique<media::LecteurMedia>(c, nom, index);
    case Genre::UpDown:
        return std::make_unique<ocx::UpDown>(c, nom, index);
    case Genre::TabStrip:
        return std::make_unique<OngletsDroits>(c, nom, index);
    case Genre::IconView:
        return std::make_unique<ocx::VueIcones>(c, nom, index);
    case Genre::InfoBulle:
        return std::make_unique<controls::InfoBulle>(c, nom, index);
    case Genre::RoundPicture:
        return std::make_unique<controls::RoundPicture>(c, nom, index);
    }
    return nullptr;
}

} // namespace

FrmVexo::FrmVexo() : Form("FrmVexo")
{
    // The controls come first: the wiring that follows and the handlers set below work on a window
    // whose controls exist.
    creercontroles();
    brancherbureau();
    brancherediteur();
    onLoad = [this] { Form_Load(); };
    // The window's close box (and Alt+F4) is one more way out: it asks
    // first, as every other one.
    onQueryUnload = [this](int& annuler, int mode) {
        // An unload asked for by the program's own code goes through. Without this test it would
        // be cancelled too, and the window could not be closed even after the user had agreed.
        if (mode == forms::vbFormCode)
            return;
        // The close is refused at once and handed to byeprg, so this event by itself never lets
        // the window go.
        annuler = 1;
        byeprg();
    };
    onUnload = [this](int&) { Form_Unload(); };
    onClick = [this] { Form_Click(); };
}

// Builds the controls row by row, in table order. A parent must stand before its children, because
// a row whose parent is not yet made is passed over and its control is not created.
void FrmVexo::creercontroles()
{
    for (const MembreConception& m : membresConception()) {
        const ConceptionControle& l = *m.ligne;
        forms::Conteneur* conteneur = this;
        // An empty parent name leaves the window itself as the container. Otherwise the name must
        // be the parent's full one, as controles_ is keyed by full names.
        if (*l.parent) {
            auto it = controles_.find(std::string_view(l.parent));
            // A parent that exists but cannot hold children has a null conteneur and is treated
            // like an absent one.
            if (it == controles_.end() || !it->second.conteneur)
                continue;
            conteneur = it->second.conteneur;
        }
        Entree e;
        e.controle = fabriquer(l.genre, *conteneur, l.nom, m.index);
        // The cast is done once here and kept in the entry for the children that follow; it is
        // null for a control that is no container.
        e.conteneur = dynamic_cast<forms::Conteneur*>(e.controle.get());
        // ordre_ keeps a plain pointer in creation order, while controles_ owns the control.
        // Moving the entry into the map does not move the control itself, so the pointer stays
        // good. Full names must be unique, since emplace does not replace an existing key.
        ordre_.push_back(e.controle.get());
        controles_.emplace(nomcomplet(l.nom, m.index), std::move(e));
    }
}

// Returns nullptr for an unknown name, which the callers test for. The control still belongs to
// the window, so the pointer must not be deleted.
forms::Control* FrmVexo::trouver(std::string_view nomcomplet)
{
    auto it = controles_.find(nomcomplet);
    return it == controles_.end() ? nullptr : it->second.controle.get();
}

// Gives the controls the places, visibility and the few settings that a
// layout holds, in the units of their containers.
void FrmVexo::appliquerdisposition(const Disposition& d)
{
    for (const Place* p : d.places()) {
        forms::Control* c = trouver(p->nom());
        // A layout may name a control that the window does not have; that place is skipped and the
        // others still apply.
        if (!c)
            continue;
        // A line is set by its two end points, in the container's units, and not by a rectangle.
        if (auto* ligne = dynamic_cast<forms::Line*>(c)) {
            ligne->setX1(float(p->x1()));
            ligne->setY1(float(p->y1()));
            ligne->setX2(float(p->x2()));
            ligne->setY2(float(p->y2()));
        } else if (c->container()) {
            // Only the controls whose pixels change are moved.
            const forms::Echelle& e = c->container()->echelleEnfants();
            // Positions and lengths have separate conversions, and each of the four results is
            // rounded on its own. Where 15 units make a pixel, a width of 300 becomes 20 pixels.
            // The comparison is made after rounding, so a difference that vanishes in whole pixels
            // causes no move.
            const QRect cible(forms::arrondiPixels(e.versPixelX(p->left())),
                              forms::arrondiPixels(e.versPixelY(p->top())),
                              forms::arrondiPixels(e.longueurVersPixelsX(p->width())),
                              forms::arrondiPixels(e.longueurVersPixelsY(p->height())));
            if (cible != c->pixels())
                c->setPixels(cible);
        }
        // Visibility follows the move, so a control that was hidden appears directly in its new
        // place. It is touched only when it differs.
        if (c->visible() != p->visible())
            c->setVisible(p->visible());
        // A tab length of 0 means that the layout gives none, and the control keeps its own. The
        // two settings below work the same way, taking only values above 0.
        if (auto* onglet = dynamic_cast<controls::KLBTab*>(c); onglet && p->lenTab != 0)
            onglet->setLenTab(p->lenTab);
        if (auto* bande = dynamic_cast<OngletsDroits*>(c); bande && p->longueurOnglet > 0)
            bande->setLongueurOnglet(p->longueurOnglet);
        if (auto* riche = dynamic_cast<ocx::RichTextBox*>(c); riche && p->margeDroite > 0)
            riche->setRightMargin(int(p->margeDroite));
    }
    // Done after all the places are set. Each control named here is brought to the front in turn,
    // so the last name in the list ends up on top; unknown names are skipped.
    for (const std::string& nom : d.devant)
        if (forms::Control* c = trouver(nom))
            c->zorder(0);
}

} // namespace Module1
