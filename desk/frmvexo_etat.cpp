// The main window's state for tests (TARVO_ETAT): when the variable names
// a file, the window writes one JSON object there after its load and,
// once idle, after each input, at most every 100 ms. Controls are given in
// screen pixels, so that an outside test can find and click them.
#include "controls/dirbox.h"
#include "desk/etatoutils.h"
#include "desk/frmvexo.h"
#include "desk/menuedition.h"

#include "dialogs/fmsgbox.h"
#include "dialogs/frmchfichier.h"
#include "dialogs/frmdemarre.h"
#include "dialogs/frmgadget.h"
#include "dialogs/frmgadget1.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "dialogs/frmsuppressioncompte.h"
#include "platform/forms/controlarray.h"
#include "platform/text/cp1252.h"
#include "script/compiler/compilateur.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/elementvu.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/lancement.h"
#include "script/runwindow/registre.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace Module1
{

namespace
{

QString u(std::string_view texte)
{
    return cp1252::toUnicode(texte);
}

void rect(QJsonObject& o, const QRect& r)
{
    o["x"] = r.x();
    o["y"] = r.y();
    o["w"] = r.width();
    o["h"] = r.height();
}

// What a text box shows: a password box's text stays out of the state
// file, which only gets its mask, one character for each.
std::string texteaffiche(forms::TextBox& t)
{
    const std::string masque = t.passwordChar();
    const std::string texte = t.text();
    if (masque.empty())
        return texte;
    return std::string(texte.size(), masque.front());
}

QJsonObject ligne(const std::string& texte, const QRect& r)
{
    QJsonObject o;
    o["text"] = u(texte);
    rect(o, r);
    return o;
}

// Where the control stands on the screen; none while it does not show. A
// line is the box of its segment, its last point left out.
std::optional<QRect> surEcran(forms::Control& c)
{
    if (auto* ligne = dynamic_cast<forms::Line*>(&c)) {
        QWidget* hote = c.container() ? c.container()->widgetHote() : nullptr;
        if (!c.visible() || !hote || !hote->isVisible())
            return std::nullopt;
        const forms::Echelle& e = c.container()->echelleEnfants();
        const QPoint a(forms::arrondiPixels(e.versPixelX(ligne->x1())),
                       forms::arrondiPixels(e.versPixelY(ligne->y1())));
        const QPoint b(forms::arrondiPixels(e.versPixelX(ligne->x2())),
                       forms::arrondiPixels(e.versPixelY(ligne->y2())));
        const QPoint coin = hote->mapToGlobal(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())));
        return QRect(coin, QSize(std::max(1, std::abs(b.x() - a.x())), std::max(1, std::abs(b.y() - a.y()))));
    }
    if (QWidget* w = c.widgetQt())
        return w->isVisible() ? std::optional(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())) : std::nullopt;
    QWidget* hote = c.container() ? c.container()->widgetHote() : nullptr;
    if (!c.visible() || !hote || !hote->isVisible())
        return std::nullopt;
    const QRect px = c.pixels();
    return QRect(hote->mapToGlobal(px.topLeft()), px.size());
}

void lignesliste(QJsonObject& o, forms::Control& c, const QRect& ecran)
{
    QJsonArray lignes;
    if (auto* boite = dynamic_cast<controls::ToolBoxBarCtl*>(&c)) {
        // Every bar's header, then the items that the open bar shows.
        const int e = boite->Borderstyle() == 1 ? 1 : 0;
        const QPoint origine = ecran.topLeft() + QPoint(e, e);
        const std::vector<controls::tToolBoxBar>& barres = boite->BarList();
        for (int p = 1; p <= int(barres.size()); ++p) {
            const controls::tToolBoxBar& b = barres[std::size_t(p - 1)];
            QJsonObject l = ligne(b.Caption, b.HeaderRect.versQRect().translated(origine));
            l["barre"] = true;
            lignes.append(l);
            if (p != boite->SelectedBarIndex())
                continue;
            for (const controls::tToolItem& it : b.Items) {
                const QRect r = it.ItemRect.versQRect().translated(0, b.ScrollOffset);
                if (r.bottom() < b.ItemAreaRect.top || r.top() > b.ItemAreaRect.bottom)
                    continue;
                QJsonObject article = ligne(it.Caption, r.translated(origine));
                article["barre"] = false;
                lignes.append(article);
            }
        }
    } else if (auto* arbre = dynamic_cast<controls::Dirbox*>(&c)) {
        // The rows that show, each with its folder's real path as its key.
        for (const auto& [n, place] : arbre->lignesAffichees())
            if (const controls::Dirbox::Noeud* x = arbre->noeud(n)) {
                QJsonObject l = ligne(x->texte, place.translated(ecran.topLeft()));
                l["key"] = u(x->cle);
                l["selected"] = n == arbre->selection();
                lignes.append(l);
            }
    } else if (auto* liste = dynamic_cast<forms::ListBox*>(&c)) {
        for (int i = 0; liste->widgetQt() && i < liste->listCount(); ++i)
            lignes.append(ligne(liste->list(i), liste->rectLigne(i)));
    } else if (auto* cool = dynamic_cast<controls::CoolListBox*>(&c)) {
        const QRect surface = cool->surfaceListe();
        for (int r = 0; r < cool->nblignes(); ++r) {
            std::string texte;
            if (!cool->ItemText(cool->TopIndex() + r, texte).ok())
                break;
            const QRect place =
                cool->rectligne(r).versQRect().translated(ecran.topLeft() + surface.topLeft());
            lignes.append(ligne(texte, place));
        }
    } else if (auto* vue = dynamic_cast<ocx::VueIcones*>(&c)) {
        for (int i = 1; i <= vue->count(); ++i)
            lignes.append(ligne(vue->item(i)->Text, vue->itemRect(i).translated(ecran.topLeft())));
    } else if (auto* bulle = dynamic_cast<controls::InfoBulle*>(&c)) {
        // The balloon's menu entries, where its list shows them.
        const QWidget* w = bulle->List1.widgetQt();
        for (int i = 0; w && w->isVisible() && i < bulle->List1.listCount(); ++i)
            lignes.append(ligne(bulle->List1.list(i), bulle->List1.rectLigne(i)));
    } else if (auto* combo = dynamic_cast<forms::ComboBox*>(&c)) {
        for (int i = 0; i < combo->listCount(); ++i) {
            QJsonObject l;
            l["text"] = u(combo->list(i));
            lignes.append(l);
        }
    } else if (auto* w = qobject_cast<QListWidget*>(c.widgetQt())) {
        // The file, folder and other lists: their rows as the list shows them.
        for (int i = 0; i < w->count(); ++i) {
            const QRect r = w->visualItemRect(w->item(i));
            QJsonObject l;
            l["text"] = w->item(i)->text();
            rect(l, QRect(w->viewport()->mapToGlobal(r.topLeft()), r.size()));
            lignes.append(l);
        }
    } else {
        return;
    }
    o["lignes"] = lignes;
}

void onglets(QJsonObject& o, forms::Control& c, const QRect& ecran)
{
    QJsonArray liste;
    if (auto* barre = dynamic_cast<controls::KLBTab*>(&c)) {
        for (int i = 0; i < barre->Tabs(); ++i)
            if (const auto* f = barre->onglet(i))
                liste.append(ligne(f->legende, QRect(QPoint(f->gauche, f->haut), QPoint(f->droite, f->bas))
                                                   .translated(ecran.topLeft())));
    } else if (auto* droits = dynamic_cast<OngletsDroits*>(&c)) {
        for (int n = 1; n <= droits->nombre(); ++n)
            liste.append(ligne(droits->legende(n), droits->placeOnglet(n).translated(ecran.topLeft())));
    } else {
        return;
    }
    o["onglets"] = liste;
}

// The elements of the open run-time window, as the script harness lists
// them: kind (the instruction's keyword), index, surface (0 sheet, 1
// window), text, value, visible (as a person sees it: false where the
// sheet covers a window element) and the screen rectangle.
QJsonArray elementsexecution()
{
    QJsonArray elements;
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    for (int g = 0; f && g < Vexo::nbgenres; ++g) {
        forms::ControlArrayBase* t = Vexo::genreutilise(g) ? f->tableau(g) : nullptr;
        for (int i : t ? t->indices() : std::vector<int>()) {
            forms::Control* c = t->membre(i);
            if (!c)
                continue;
            QRect r = c->pixels();
            if (QWidget* hote = c->container() ? c->container()->widgetHote() : nullptr)
                r.moveTopLeft(hote->mapToGlobal(r.topLeft()));
            const Vexo::GenreElement* genre = Vexo::genreelement(g);
            QJsonObject o;
            o["kind"] = genre->motcle;
            o["index"] = i;
            o["surface"] = genre->surface == Vexo::Surface::Fenetre ? 1 : 0;
            auto* boite = dynamic_cast<forms::TextBox*>(c);
            const bool masque = boite && !boite->passwordChar().empty();
            o["text"] = u(masque ? texteaffiche(*boite) : Vexo::texteelement(g, *c));
            o["value"] = Vexo::valeurelement(g, *c);
            o["visible"] = Vexo::elementvu(*c);
            rect(o, r);
            elements.append(o);
        }
    }
    return elements;
}

QJsonObject decrire(forms::Control& c, const QRect& ecran)
{
    QJsonObject o;
    o["nom"] = u(nomcomplet(c.name(), c.index()));
    o["kind"] = c.typeName();
    rect(o, ecran);
    if (auto* t = dynamic_cast<forms::TextBox*>(&c)) {
        o["text"] = u(texteaffiche(*t));
        o["selstart"] = t->selStart();
        o["sellength"] = t->selLength();
    } else if (auto* code = dynamic_cast<ocx::EditeurCode*>(&c)) {
        o["text"] = u(code->text());
        o["selstart"] = code->selStart();
        o["sellength"] = code->selLength();
        o["erreur"] = code->ligneErreur();
    } else if (auto* combo = dynamic_cast<forms::ComboBox*>(&c)) {
        o["text"] = u(combo->text());
    } else if (auto* riche = dynamic_cast<ocx::RichTextBox*>(&c)) {
        o["text"] = u(riche->text());
    } else if (auto* lecteur = dynamic_cast<media::LecteurMedia*>(&c)) {
        o["playState"] = lecteur->playState();
        o["url"] = u(lecteur->url());
    } else if (auto legende = c.captionIfAny()) {
        o["text"] = u(*legende);
    }
    lignesliste(o, c, ecran);
    onglets(o, c, ecran);
    // A tool bar's buttons that show: caption, tool tip and rectangle.
    if (auto* barre = dynamic_cast<ocx::Toolbar*>(&c))
        o["lignes"] = boutonsetat(*barre);
    return o;
}

// The visible controls of a form, as the main window's are listed.
QJsonArray controlesvisibles(forms::Form& f)
{
    QJsonArray liste;
    for (forms::Control* c : f.controls())
        if (c->exists() && !dynamic_cast<forms::Menu*>(c))
            if (auto ecran = surEcran(*c))
                liste.append(decrire(*c, *ecran));
    return liste;
}

bool montree(forms::Form& f)
{
    return f.isLoaded() && f.fenetreQt() && f.fenetreQt()->isVisible();
}

// The start windows and the shared boxes that show over the main window
// (or before it): each under its form name, the boxes with their text.
void blocsdialogues(QJsonObject& etat)
{
    const auto bloc = [&etat](forms::Form& f, std::optional<std::string> texte = std::nullopt) {
        if (!montree(f))
            return;
        QJsonObject o;
        QWidget* w = f.fenetreQt();
        rect(o, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        o["titre"] = w->windowTitle();
        o["controles"] = controlesvisibles(f);
        if (texte)
            o["texte"] = u(*texte);
        etat[u(f.name())] = o;
    };
    bloc(forms::instance<Frmgadget>());
    bloc(forms::instance<Frmgadget1>());
    bloc(forms::instance<Frmdemarre>());
    bloc(forms::instance<Frmsuppressioncompte>());
    bloc(forms::instance<Frmchfichier>());
    bloc(forms::instance<fmsgbox>(), forms::instance<fmsgbox>().lemes);
    bloc(forms::instance<Frmrequete>(), forms::instance<Frmrequete>().Legende1);
    Frmopt1& choix = forms::instance<Frmopt1>();
    std::string legendes;
    for (controls::FlatBtn* b :
         {&choix.Bouton2, &choix.bouton3, &choix.bouton5, &choix.bouton6, &choix.bouton7, &choix.bouton8})
        if (montree(choix) && b->visible())
            legendes += (legendes.empty() ? "" : "|") + b->Caption();
    bloc(choix, legendes);
}

// What the shared message, prompt and choice boxes say, by their window.
std::optional<std::string> textedialogue(QWidget* w)
{
    const auto est = [w](forms::Form& f) { return f.isLoaded() && f.fenetreQt() == w; };
    if (est(forms::instance<fmsgbox>()))
        return forms::instance<fmsgbox>().lemes;
    if (est(forms::instance<Frmrequete>()))
        return forms::instance<Frmrequete>().Legende1;
    Frmopt1& choix = forms::instance<Frmopt1>();
    if (!est(choix))
        return std::nullopt;
    std::string legendes;
    for (controls::FlatBtn* b :
         {&choix.Bouton2, &choix.bouton3, &choix.bouton5, &choix.bouton6, &choix.bouton7, &choix.bouton8})
        if (b->visible())
            legendes += (legendes.empty() ? "" : "|") + b->Caption();
    return legendes;
}

// The tool windows that add their blocks, with their writers.
std::vector<std::pair<forms::Form*, std::function<void(QJsonObject&)>>>& blocsoutils()
{
    static std::vector<std::pair<forms::Form*, std::function<void(QJsonObject&)>>> blocs;
    return blocs;
}

void ecrireblocsoutils(QJsonObject& etat)
{
    // Taken from a copy: a block's writer may let events through, during
    // which a dialog opens or closes and the list changes.
    const auto blocs = blocsoutils();
    for (const auto& [fenetre, remplir] : blocs) {
        if (!montree(*fenetre))
            continue;
        QJsonObject o;
        QWidget* w = fenetre->fenetreQt();
        rect(o, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        o["titre"] = w->windowTitle();
        o["controles"] = controlesvisibles(*fenetre);
        if (remplir)
            remplir(o);
        etat[u(fenetre->name())] = o;
    }
}

// Every other window of the program that shows and has no block yet (a
// panel's dialog, a notice, a recorder's box): a block under its form name
// with its rectangle, title and visible controls, so that whatever a person
// can open reports itself.
void blocsautres(QJsonObject& etat, const forms::Form& principale)
{
    Vexo::FrmVexo1* execution = Vexo::fenetrechargee();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        forms::Form* f = w->isVisible() ? forms::Form::deFenetre(w) : nullptr;
        if (!f || f == &principale || f == execution || etat.contains(u(f->name())))
            continue;
        QJsonObject o;
        rect(o, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        o["titre"] = w->windowTitle();
        o["controles"] = controlesvisibles(*f);
        etat[u(f->name())] = o;
    }
}

// Whether a window opening or closing changes the state: any but the
// run-time window, whose elements the state keeps as its run left them.
bool fenetredialogue(QWidget* w)
{
    if (!w->isWindow())
        return false;
    Vexo::FrmVexo1* execution = Vexo::fenetrechargee();
    return !execution || execution->fenetreQt() != w;
}

} // namespace

void FrmVexo::ecrireetat()
{
    const QString chemin = qEnvironmentVariable("TARVO_ETAT");
    if (chemin.isEmpty() || !isLoaded())
        return;
    QJsonObject etat;
    etat["mode"] = modeaffichage;
    etat["bureau"] = bpgbur;
    etat["tictac"] = tictac;
    etat["outilactif"] = outilactif;
    etat["banque"] = u(projetcourant);
    etat["dossier"] = u(repcourant);
    etat["programme"] = u(nomprogcourant);
    etat["script"] = Vexo::scriptedite;
    etat["controles"] = controlesvisibles(*this);
    QJsonArray fenetres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == fenetreQt())
            continue;
        QJsonObject f;
        f["titre"] = w->windowTitle();
        rect(f, w->geometry());
        if (const std::optional<std::string> texte = textedialogue(w))
            f["texte"] = u(*texte);
        fenetres.append(f);
    }
    etat["fenetres"] = fenetres;
    if (Vexo::fenetrechargee())
        etat["elements"] = elementsexecution();
    QJsonObject enregistrement;
    enregistrement["running"] = enregistrementencours();
    enregistrement["nbimages"] = int(nbimages);
    enregistrement["nbsecondes"] = int(nbsecondes);
    enregistrement["label"] = u(controle<forms::Label>("Label3", 0).caption());
    etat["enregistrement"] = enregistrement;
    ecrireblocsoutils(etat);
    blocsdialogues(etat);
    blocsautres(etat, *this);
    // The drop-down menu that shows, wherever it was opened: its entries.
    if (const std::optional<QJsonArray> menu = menuouvert())
        etat["menu"] = *menu;
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return;
    fichier.write(QJsonDocument(etat).toJson(QJsonDocument::Compact));
    fichier.commit();
}

// Watches the program's input: after a key, a button or a window opening
// or closing, the state is written once the program waits for more input
// (its handlers done, or a box waiting for an answer), not more often than
// every 100 ms. A handler that lets events through on its way is not
// caught half done.
class FrmVexo::SuiviEtat : public QObject
{
public:
    explicit SuiviEtat(FrmVexo& f) : fenetre_(f)
    {
        minuterie_.setSingleShot(true);
        derniere_.start();
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                         [this] { auRepos(); });
        qApp->installEventFilter(this);
    }
    ~SuiviEtat() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }

    void demander() { aecrire_ = true; }

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            // A window opens or closes: the state follows without input.
            if (!objet->isWidgetType() || !fenetredialogue(static_cast<QWidget*>(objet)))
                break;
            [[fallthrough]];
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            aecrire_ = true;
            ++evenements_;
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The event loop is about to wait: the state pending is written, or
    // once 100 ms have passed since the last one (the timer wakes the loop).
    void auRepos()
    {
        if (!aecrire_ || minuterie_.isActive())
            return;
        if (const qint64 passe = derniere_.elapsed(); passe < 100) {
            minuterie_.start(int(100 - passe));
            return;
        }
        aecrire_ = false;
        const int avant = evenements_;
        fenetre_.ecrireetat();
        derniere_.restart();
        // A block's writer may let events through (the web editor reads its
        // page from the engine): what they changed came after parts of this
        // state were taken, so it is written again.
        if (evenements_ != avant) {
            aecrire_ = true;
            minuterie_.start(100);
        }
    }

    FrmVexo& fenetre_;
    QTimer minuterie_;
    QElapsedTimer derniere_;
    bool aecrire_ = false;
    int evenements_ = 0;
};

// What a control holds goes before it.
FrmVexo::~FrmVexo()
{
    suivi_.reset();
    Vexo::fixerediteurprogramme(nullptr);
    Vexo::arreteranimationouvreur = nullptr;
    Vexo::signalerblocplein = nullptr;
    for (auto it = ordre_.rbegin(); it != ordre_.rend(); ++it)
        controles_.find(nomcomplet((*it)->name(), (*it)->index()))->second.controle.reset();
}

void inscrireblocoutil(forms::Form& fenetre, std::function<void(QJsonObject&)> remplir)
{
    retirerblocoutil(fenetre);
    blocsoutils().emplace_back(&fenetre, std::move(remplir));
}

void retirerblocoutil(forms::Form& fenetre)
{
    std::erase_if(blocsoutils(), [&](const auto& b) { return b.first == &fenetre; });
}

QJsonObject ligneetat(const std::string& texte, const QRect& ecran)
{
    return ligne(texte, ecran);
}

void etatachange(bool maintenant)
{
    FrmVexo& f = forms::instance<FrmVexo>();
    if (maintenant)
        f.ecrireetat();
    else if (f.suivi_)
        static_cast<FrmVexo::SuiviEtat*>(f.suivi_.get())->demander();
}

void FrmVexo::suivreetat()
{
    if (qEnvironmentVariableIsEmpty("TARVO_ETAT"))
        return;
    if (!suivi_)
        suivi_ = std::make_unique<SuiviEtat>(*this);
    ecrireetat();
}

} // namespace Module1
