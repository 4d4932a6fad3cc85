/*
 * Keeps a script as Windows-1252 text in dernier_ and shows it in a Scintilla area that is made
 * late. The area holds UTF-8, so positions pass through versOctets and versPosition whenever they
 * cross. Edits in the area lead to texteModifie, which reads the text back and raises onChange if
 * it differs; setText goes the other way and updates the copy itself. While zone_ is null,
 * settings wait in fields and construireZone hands them over. Styleur works out the colours from
 * the bytes and the keywords.
 */
#include "platform/ocx/editeurcode.h"

#include "platform/forms/conteneur.h"
#include "platform/ocx/cadrediffere.h"
#include "platform/ocx/zonecode.h"
#include "platform/text/cp1252.h"

#include <Qsci/qsciscintillabase.h>

#include <QFrame>
#include <QSignalBlocker>

#include <algorithm>
#include <set>

namespace ocx
{

namespace
{

// The bytes that make up a word. Those from 0x80 up count, so an accented letter, two bytes or
// more in UTF-8, does not cut a word in two.
bool lettre(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c >= 0x80;
}

// Changes a to z alone, whatever the C locale, so the bytes of a UTF-8 sequence pass through
// intact.
char majuscule(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string majuscules(std::string_view s)
{
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), majuscule);
    return r;
}

// The styles of a script's bytes (UTF-8; only ASCII bytes are special), as
// the compiler reads the lines: a comment is a line whose first "=", "(" or
// "!" is "!"; a statement of the block keyword followed by a line that
// begins with "#" opens a text block that runs to the next "#".
class Styleur
{
public:
    // The text, the keyword set and the block keyword are held by view or reference and must
    // outlive this object.
    Styleur(std::string_view t, const std::set<std::string>& mots, std::string_view bloc)
        : t_(t), mots_(mots), bloc_(bloc), s_(t.size(), EditeurCode::stylePlain)
    {
    }

    // Gives one style per byte of the text. Both block flags carry over from line to line, so the
    // walk has to start at the beginning of the text.
    std::vector<unsigned char> styler()
    {
        std::size_t p = 0;
        while (p < t_.size()) {
            if (dansBloc_) {
                p = finBloc(p);
                continue;
            }
            // The last line may have no line feed; find then gives npos, which min brings back to
            // the end of the text.
            const std::size_t fin = std::min(t_.find('\n', p), t_.size());
            ligne(p, fin);
            p = fin + 1;
        }
        // The result is moved out, so an object can style its text once.
        return std::move(s_);
    }

private:
    void marquer(std::size_t de, std::size_t a, unsigned char style)
    {
        std::fill(s_.begin() + std::ptrdiff_t(de), s_.begin() + std::ptrdiff_t(std::min(a, s_.size())),
                  style);
    }

    // Inside a text block: up to its closing "#"; the rest of that line is
    // read as a line of its own.
    std::size_t finBloc(std::size_t p)
    {
        const std::size_t diese = t_.find('#', p);
        // A block with no closing "#" runs to the end of the text.
        const std::size_t fin = diese == std::string_view::npos ? t_.size() : diese + 1;
        marquer(p, fin, EditeurCode::styleBloc);
        dansBloc_ = false;
        if (fin >= t_.size())
            return fin;
        const std::size_t finLigne = std::min(t_.find('\n', fin), t_.size());
        ligne(fin, finLigne);
        return finLigne + 1;
    }

    // Styles one line, in an order that matters: blank lines first, then a pending text block,
    // then comments, and words last. What no step marks stays plain.
    void ligne(std::size_t debut, std::size_t fin)
    {
        std::size_t p = debut;
        while (p < fin && (t_[p] == ' ' || t_[p] == '\t'))
            ++p;
        if (p >= fin || t_[p] == '\r') {
            return; // blank: the block keyword still waits for its "#"
        }
        if (attenteBloc_) {
            // The wait ends at the first line that is not blank, whether or not it opens a block.
            attenteBloc_ = false;
            if (t_[p] == '#') {
                // The whole opening line belongs to the block. The search for the closing "#"
                // begins on the next line, so a second "#" on this one closes nothing.
                marquer(p, fin, EditeurCode::styleBloc);
                dansBloc_ = true;
                return;
            }
        }
        // The search may run past this line, hence the test against fin. "x = 1 ! y" meets "="
        // first and is no comment; "note ! y" is one, from its first letter on.
        const std::size_t arret = t_.find_first_of("=(!", p);
        if (arret < fin && t_[arret] == '!') {
            // The "!?" may stand anywhere from the first "!" on, so "! a !? b" is a bookmark too.
            const bool signet = t_.substr(arret, fin - arret).find("!?") != std::string_view::npos;
            marquer(p, fin, signet ? EditeurCode::styleSignet : EditeurCode::styleCommentaire);
            return;
        }
        // True until a word has been read: in "IF(1) SCRIPT(" the second word can be coloured but
        // opens no block.
        bool premier = true;
        while (p < fin) {
            const unsigned char c = static_cast<unsigned char>(t_[p]);
            if (c == '"') {
                const std::size_t ferme = t_.find('"', p + 1);
                // A quote left open, or closed on a later line, ends with this line.
                const std::size_t a = ferme < fin ? ferme + 1 : fin;
                marquer(p, a, EditeurCode::styleChaine);
                p = a;
                continue;
            }
            if (!lettre(c)) {
                ++p;
                continue;
            }
            const std::size_t mot = p;
            while (p < fin && lettre(static_cast<unsigned char>(t_[p])))
                ++p;
            // The "(" must touch the word: "loop(A" matches LOOP, while "loop (A" does not. In
            // "loopy(1)" the word compared is LOOPY.
            if (p < fin && t_[p] == '(') {
                const std::string nom = majuscules(t_.substr(mot, p - mot));
                // The block keyword must be among the keywords as well, since it is looked for
                // only after this test succeeds.
                if (mots_.count(nom)) {
                    marquer(mot, p, EditeurCode::styleMotCle);
                    if (premier && !bloc_.empty() && nom == bloc_)
                        attenteBloc_ = true;
                }
            }
            premier = false;
        }
    }

    std::string_view t_;
    const std::set<std::string>& mots_;
    std::string_view bloc_;
    std::vector<unsigned char> s_;
    bool attenteBloc_ = false, dansBloc_ = false;
};

// The styles' looks in this ink, paper and font.
std::vector<code::Style> stylesScript(const QColor& encre, const QColor& fond, const QFont& police)
{
    const auto style = [&](const char* nom, const QColor& couleur, bool gras, const QColor& papier) {
        QFont f = police;
        f.setBold(gras);
        return code::Style{QString::fromUtf8(nom), couleur, papier, f};
    };
    // The order is that of the style enum, from stylePlain (0) to styleChaine (5), because the
    // bytes made by Styleur are these numbers. Ink and paper follow the control; the other text
    // colours are fixed.
    return {style("Texte", encre, false, fond),
            style("Mot cl\303\251", QColor(0x00, 0x33, 0xB3), true, fond),
            style("Commentaire", QColor(0x2E, 0x7D, 0x32), false, fond),
            style("Signet", QColor(0x8E, 0x24, 0xAA), true, fond),
            style("Bloc de texte", QColor(0x8D, 0x5A, 0x00), false, fond.darker(104)),
            style("Texte entre guillemets", QColor(0xB0, 0x1E, 0x1E), false, fond)};
}

} // namespace

EditeurCode::~EditeurCode() = default;

// Clears the text, the mark and the pointers. The keywords, the lock and the choice of numbering
// are left as they were.
void EditeurCode::reinitialiser()
{
    zone_ = nullptr;
    cadre_ = nullptr;
    dernier_.clear();
    ligneErreur_ = -1;
    lignesNumerotees_ = -1;
}

void EditeurCode::liberer()
{
    // The pointers are dropped and nothing is deleted here; the text in dernier_ stays.
    zone_ = nullptr;
    cadre_ = nullptr;
}

QWidget* EditeurCode::construireWidget(QWidget* parent)
{
    // Only the frame is made at this point. Its callback may come after zonePrete has already made
    // the area, in which case construireZone changes nothing.
    cadre_ = new CadreDiffere(
        parent, [this] { construireZone(); }, CadreDiffere::EnVue);
    return cadre_;
}

// Makes the area once and gives it all that was kept: text, numbers, error mark, then lock and
// look through appliquerApparence. Later calls return the same area, and a call without a frame or
// module returns null.
code::ZoneScript* EditeurCode::construireZone()
{
    if (zone_ || !cadre_)
        return zone_;
    code::Module* module = code::module();
    if (!module)
        return nullptr;
    // The function reads the keywords at each call, so a change of keywords needs no more than a
    // recolouring. Black on white serves until appliquerApparence sets the real styles below.
    zone_ = module->creerScript(
        cadre_, [this](std::string_view t) { return Styleur(t, motsCles_, motBloc_).styler(); },
        stylesScript(Qt::black, Qt::white, QFont()));
    // The text kept so far, before the area's handlers listen.
    zone_->setTexte(cp1252::toUnicode(dernier_));
    zone_->surTexte = [this] { texteModifie(); };
    zone_->surLignes = [this] { numeroter(); };
    lignesNumerotees_ = -1;
    numeroter();
    appliquerMarque();
    appliquerApparence();
    cadre_->accueillir(zone_->widget());
    suivreNouveauxEnfants();
    return zone_;
}

void EditeurCode::appliquerApparence()
{
    Control::appliquerApparence();
    if (!zone_)
        return;
    // The cast is unchecked: the area's widget has to be a QFrame.
    auto* zone = static_cast<QFrame*>(zone_->widget());
    cadre_->passerFocus(zone);
    CadreDiffere::encadrer(zone, appearance());
    zone_->setLectureSeule(verrou_);
    // Scintilla sizes its styles in points.
    QFont police = font().qfont();
    // A font sized in pixels reports no point size. At 96 pixels to the inch, 16 pixels become 12
    // points.
    if (police.pointSizeF() <= 0 && police.pixelSize() > 0)
        police.setPointSizeF(police.pixelSize() * 72.0 / 96.0);
    const QColor encre = gdi::versQColor(foreColor()), fond = gdi::versQColor(backColor());
    zone_->setStyles(stylesScript(encre, fond, police), code::Style{{}, encre, fond, police});
}

// Brings dernier_ up to date with the area. A notice that leaves the text equal raises nothing.
void EditeurCode::texteModifie()
{
    if (!zone_)
        return;
    std::string t = cp1252::fromUnicode(zone_->texte());
    if (t == dernier_)
        return;
    // Stored before the event, so that a handler calling text() reads the new text.
    dernier_ = std::move(t);
    onChange.raise();
}

// Turns a character position into Scintilla's byte position. In "été", position 3 is byte 5, as
// each "é" takes two bytes. Positions below 0 give the start.
long EditeurCode::versOctets(int position)
{
    if (!zone_ || position <= 0)
        return 0;
    const long longueur = zone_->envoyer(QsciScintillaBase::SCI_GETLENGTH);
    const long caracteres = zone_->envoyer(QsciScintillaBase::SCI_COUNTCHARACTERS, 0UL, longueur);
    // SCI_POSITIONRELATIVE answers 0 when it would pass the end, which would send the caret to the
    // start.
    if (position >= caracteres)
        return longueur;
    return zone_->envoyer(QsciScintillaBase::SCI_POSITIONRELATIVE, 0UL, long(position));
}

// The way back from versOctets: byte 5 of "été" is position 3.
int EditeurCode::versPosition(long octets)
{
    if (!zone_ || octets <= 0)
        return 0;
    return int(zone_->envoyer(QsciScintillaBase::SCI_COUNTCHARACTERS, 0UL, octets));
}

std::string EditeurCode::text()
{
    assurer();
    return dernier_;
}

void EditeurCode::setText(std::string_view t)
{
    if (!assurer())
        return;
    // CR LF lines, whatever the caller gave.
    std::string nouveau;
    nouveau.reserve(t.size() + t.size() / 16);
    for (std::size_t i = 0; i < t.size(); ++i) {
        // "a\nb\rc\r\n" becomes "a\r\nb\r\nc\r\n". A CR followed by LF is taken as one break, or
        // each Windows line end would be doubled.
        if (t[i] == '\r' || t[i] == '\n') {
            nouveau += "\r\n";
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                ++i;
            continue;
        }
        nouveau += t[i];
    }
    if (zone_)
        zone_->setTexte(cp1252::toUnicode(nouveau));
    // The area said nothing of its new lines, and a text of as many lines
    // as the last one has lost the numbers of the lines it replaced.
    lignesNumerotees_ = -1;
    numeroter();
    marquerErreur(-1);
    // An equal text raises no Change, though by now the area has been filled again and the error
    // mark removed.
    if (nouveau == dernier_)
        return;
    dernier_ = std::move(nouveau);
    onChange.raise();
}

// An editor whose area was never made has its caret at the start and
// nothing selected: reading them (the state file does) makes no area.
int EditeurCode::selStart()
{
    if (!zone_)
        return 0;
    return versPosition(zone_->envoyer(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

void EditeurCode::setSelStart(int v)
{
    if (!zonePrete())
        return;
    // Windows-1252 has one byte per character, so the size of dernier_ is also the last valid
    // position.
    const long p = versOctets(std::clamp(v, 0, int(dernier_.size())));
    zone_->envoyer(QsciScintillaBase::SCI_SETSEL, p, p);
}

int EditeurCode::selLength()
{
    if (!zone_)
        return 0;
    const long debut = zone_->envoyer(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long fin = zone_->envoyer(QsciScintillaBase::SCI_GETSELECTIONEND);
    // Each end is converted before subtracting, as a difference in bytes would count a "€" as
    // three.
    return versPosition(fin) - versPosition(debut);
}

void EditeurCode::setSelLength(int v)
{
    if (!zonePrete())
        return;
    const int debut = selStart();
    // The length is cut at the end of the text: with 15 characters and the caret at 5, 500 becomes
    // 10.
    v = std::clamp(v, 0, int(dernier_.size()) - debut);
    zone_->envoyer(QsciScintillaBase::SCI_SETSEL, versOctets(debut), versOctets(debut + v));
}

std::string EditeurCode::selText()
{
    if (!assurer())
        return {};
    const int d = selStart(), l = selLength();
    // substr throws when the start lies beyond the end of the string.
    if (d < 0 || d > int(dernier_.size()))
        return {};
    // Character positions index dernier_ directly, so the selected text needs no conversion from
    // the area.
    return dernier_.substr(std::size_t(d), std::size_t(std::max(0, l)));
}

void EditeurCode::setSelText(std::string_view t)
{
    if (!zonePrete())
        return;
    const QByteArray octets = cp1252::toUnicode(t).toUtf8();
    {
        // One Change for the whole replacement.
        const QSignalBlocker b(zone_->widget());
        zone_->envoyer(QsciScintillaBase::SCI_REPLACESEL, 0UL, octets.constData());
    }
    // With the widget's signals blocked, the numbers and the kept text are brought up to date by
    // hand.
    numeroter();
    texteModifie();
}

bool EditeurCode::locked()
{
    assurer();
    return verrou_;
}

void EditeurCode::setLocked(bool v)
{
    if (!assurer())
        return;
    // Kept even without an area; appliquerApparence passes it on once there is one.
    verrou_ = v;
    if (zone_)
        zone_->setLectureSeule(v);
}

// Like the other editing commands, this makes the area if needed and does nothing if that fails.
void EditeurCode::undo()
{
    if (zonePrete())
        zone_->annuler();
}

void EditeurCode::cut()
{
    if (zonePrete())
        zone_->couper();
}

void EditeurCode::copy()
{
    if (zonePrete())
        zone_->copier();
}

void EditeurCode::paste()
{
    if (zonePrete())
        zone_->coller();
}

// Asking is enough to have the area made, unlike reading the selection.
bool EditeurCode::canUndo()
{
    return zonePrete() && zone_->peutAnnuler();
}

void EditeurCode::setMotsCles(const std::vector<std::string>& mots)
{
    // The list serves copierReglages and the set serves the colouring. Both are in capitals,
    // because Styleur raises each word of the text before looking it up.
    mots_.clear();
    for (const std::string& m : mots)
        if (!m.empty())
            mots_.push_back(majuscules(m));
    motsCles_ = std::set<std::string>(mots_.begin(), mots_.end());
    // The text has not changed, so the area must be told to colour it again.
    if (zone_)
        zone_->recolorer();
}

void EditeurCode::setMotBloc(std::string_view mot)
{
    // An empty word means that no statement opens a text block.
    motBloc_ = majuscules(mot);
    if (zone_)
        zone_->recolorer();
}

void EditeurCode::marquerErreur(int ligne)
{
    // The line is remembered so that an area made later can still show it.
    ligneErreur_ = ligne;
    appliquerMarque();
}

void EditeurCode::appliquerMarque()
{
    if (!zone_)
        return;
    zone_->marquer(ligneErreur_);
}

int EditeurCode::ligneDe(int position)
{
    if (!zonePrete())
        return 0;
    return int(zone_->envoyer(QsciScintillaBase::SCI_LINEFROMPOSITION, versOctets(position)));
}

int EditeurCode::premiereLigneVisible()
{
    if (!zonePrete())
        return 0;
    return zone_->premiereLigneVisible();
}

int EditeurCode::style(int position)
{
    if (!zonePrete())
        return 0;
    // Colouring may still be pending for text not yet drawn, so it is done before the style is
    // read.
    zone_->recolorer();
    return int(zone_->envoyer(QsciScintillaBase::SCI_GETSTYLEAT, versOctets(position)));
}

void EditeurCode::setNumerosDepuisZero(bool v)
{
    // A setting kept until the window is made: it does not load the form.
    depuisZero_ = v;
    lignesNumerotees_ = -1;
    numeroter();
}

// Numbers from 0 are margin texts, one per line, written again whenever
// the count of lines changes (a line put in shifts every number below).
void EditeurCode::numeroter()
{
    if (!zone_)
        return;
    if (!depuisZero_) {
        if (lignesNumerotees_ != -1) {
            zone_->numerosDepuisUn();
            lignesNumerotees_ = -1;
        }
        return;
    }
    const int lignes = zone_->lignes();
    // Typing within a line keeps the count and leaves the margin alone; going from three lines to
    // four writes all the numbers again.
    if (lignes == lignesNumerotees_)
        return;
    zone_->numerosDepuisZero();
    lignesNumerotees_ = lignes;
}

void EditeurCode::copierReglages(Control& modele)
{
    Control::copierReglages(modele);
    auto* m = dynamic_cast<EditeurCode*>(&modele);
    if (!m)
        return;
    // The setters are used rather than the fields, so an area already made takes the new settings
    // at once. The text and the error mark are not copied here.
    setMotsCles(m->mots_);
    setMotBloc(m->motBloc_);
    setLocked(m->verrou_);
    setNumerosDepuisZero(m->depuisZero_);
}

} // namespace ocx
