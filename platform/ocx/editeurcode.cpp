#include "platform/ocx/editeurcode.h"

#include "platform/forms/conteneur.h"
#include "platform/text/cp1252.h"

#include <Qsci/qscilexercustom.h>
#include <Qsci/qsciscintilla.h>

#include <QSignalBlocker>

#include <algorithm>
#include <set>

namespace ocx
{

namespace
{

// Markers of the margin: the arrow and the line's background.
constexpr int marqueFleche = 0, marqueFond = 1;
constexpr int margeNumeros = 0, margeMarques = 1;

bool lettre(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c >= 0x80;
}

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
    Styleur(std::string_view t, const std::set<std::string>& mots, std::string_view bloc)
        : t_(t), mots_(mots), bloc_(bloc), s_(t.size(), EditeurCode::stylePlain)
    {
    }

    std::vector<unsigned char> styler()
    {
        std::size_t p = 0;
        while (p < t_.size()) {
            if (dansBloc_) {
                p = finBloc(p);
                continue;
            }
            const std::size_t fin = std::min(t_.find('\n', p), t_.size());
            ligne(p, fin);
            p = fin + 1;
        }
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
        const std::size_t fin = diese == std::string_view::npos ? t_.size() : diese + 1;
        marquer(p, fin, EditeurCode::styleBloc);
        dansBloc_ = false;
        if (fin >= t_.size())
            return fin;
        const std::size_t finLigne = std::min(t_.find('\n', fin), t_.size());
        ligne(fin, finLigne);
        return finLigne + 1;
    }

    void ligne(std::size_t debut, std::size_t fin)
    {
        std::size_t p = debut;
        while (p < fin && (t_[p] == ' ' || t_[p] == '\t'))
            ++p;
        if (p >= fin || t_[p] == '\r') {
            return; // blank: the block keyword still waits for its "#"
        }
        if (attenteBloc_) {
            attenteBloc_ = false;
            if (t_[p] == '#') {
                marquer(p, fin, EditeurCode::styleBloc);
                dansBloc_ = true;
                return;
            }
        }
        const std::size_t arret = t_.find_first_of("=(!", p);
        if (arret < fin && t_[arret] == '!') {
            const bool signet = t_.substr(arret, fin - arret).find("!?") != std::string_view::npos;
            marquer(p, fin, signet ? EditeurCode::styleSignet : EditeurCode::styleCommentaire);
            return;
        }
        bool premier = true;
        while (p < fin) {
            const unsigned char c = static_cast<unsigned char>(t_[p]);
            if (c == '"') {
                const std::size_t ferme = t_.find('"', p + 1);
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
            if (p < fin && t_[p] == '(') {
                const std::string nom = majuscules(t_.substr(mot, p - mot));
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

} // namespace

// The lexer: the whole text restyled at each change (scripts are small).
class LexiqueScript : public QsciLexerCustom
{
public:
    explicit LexiqueScript(QObject* parent) : QsciLexerCustom(parent) {}

    const char* language() const override { return "Vexo"; }
    QString description(int style) const override
    {
        switch (style) {
        case EditeurCode::stylePlain:
            return QStringLiteral("Texte");
        case EditeurCode::styleMotCle:
            return QStringLiteral("Mot clé");
        case EditeurCode::styleCommentaire:
            return QStringLiteral("Commentaire");
        case EditeurCode::styleSignet:
            return QStringLiteral("Signet");
        case EditeurCode::styleBloc:
            return QStringLiteral("Bloc de texte");
        case EditeurCode::styleChaine:
            return QStringLiteral("Texte entre guillemets");
        default:
            return {};
        }
    }
    QColor defaultColor(int style) const override
    {
        switch (style) {
        case EditeurCode::styleMotCle:
            return QColor(0x00, 0x33, 0xB3);
        case EditeurCode::styleCommentaire:
            return QColor(0x2E, 0x7D, 0x32);
        case EditeurCode::styleSignet:
            return QColor(0x8E, 0x24, 0xAA);
        case EditeurCode::styleBloc:
            return QColor(0x8D, 0x5A, 0x00);
        case EditeurCode::styleChaine:
            return QColor(0xB0, 0x1E, 0x1E);
        default:
            return encre;
        }
    }
    QColor defaultPaper(int style) const override
    {
        return style == EditeurCode::styleBloc ? fond.darker(104) : fond;
    }
    QFont defaultFont(int style) const override
    {
        QFont f = police;
        f.setBold(style == EditeurCode::styleMotCle || style == EditeurCode::styleSignet);
        return f;
    }

    void styleText(int, int) override
    {
        QsciScintilla* e = editor();
        if (!e)
            return;
        const int longueur = e->length();
        const QByteArray octets = e->bytes(0, longueur);
        const std::vector<unsigned char> styles =
            Styleur(std::string_view(octets.constData(), std::size_t(std::max(0, longueur))), mots, bloc)
                .styler();
        startStyling(0);
        std::size_t i = 0;
        while (i < styles.size()) {
            std::size_t j = i;
            while (j < styles.size() && styles[j] == styles[i])
                ++j;
            setStyling(int(j - i), styles[i]);
            i = j;
        }
    }

    // Restyles every style after a change of colours or font.
    void appliquer()
    {
        for (int s = EditeurCode::stylePlain; s <= EditeurCode::styleChaine; ++s) {
            setColor(defaultColor(s), s);
            setPaper(defaultPaper(s), s);
            setFont(defaultFont(s), s);
        }
        setDefaultColor(encre);
        setDefaultPaper(fond);
        setDefaultFont(police);
    }

    std::set<std::string> mots;
    std::string bloc;
    QColor encre = Qt::black, fond = Qt::white;
    QFont police;
};

EditeurCode::~EditeurCode() = default;

void EditeurCode::reinitialiser()
{
    zone_ = nullptr;
    lexique_ = nullptr;
    dernier_.clear();
    ligneErreur_ = -1;
    lignesNumerotees_ = -1;
}

void EditeurCode::liberer()
{
    zone_ = nullptr;
    lexique_ = nullptr;
}

QWidget* EditeurCode::construireWidget(QWidget* parent)
{
    zone_ = new QsciScintilla(parent);
    zone_->setUtf8(true);
    zone_->setEolMode(QsciScintilla::EolWindows);
    zone_->SendScintilla(QsciScintillaBase::SCI_SETPASTECONVERTENDINGS, 1UL);
    zone_->setIndentationsUseTabs(true);
    zone_->setTabWidth(4);
    zone_->setWrapMode(QsciScintilla::WrapNone);
    zone_->setContextMenuPolicy(Qt::NoContextMenu);
    zone_->setCaretLineVisible(true);
    zone_->setCaretLineBackgroundColor(QColor(0xF2, 0xF6, 0xFC));
    zone_->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    zone_->setMarginType(margeNumeros, QsciScintilla::NumberMargin);
    zone_->setMarginLineNumbers(margeNumeros, true);
    zone_->setMarginWidth(margeNumeros, QStringLiteral("00000"));
    zone_->setMarginType(margeMarques, QsciScintilla::SymbolMargin);
    zone_->setMarginWidth(margeMarques, 14);
    zone_->setMarginMarkerMask(margeMarques, 1 << marqueFleche);
    zone_->setMarginMarkerMask(margeNumeros, 0);
    zone_->markerDefine(QsciScintilla::RightTriangle, marqueFleche);
    zone_->setMarkerBackgroundColor(QColor(0xD3, 0x2F, 0x2F), marqueFleche);
    zone_->setMarkerForegroundColor(QColor(0x8E, 0x00, 0x00), marqueFleche);
    zone_->markerDefine(QsciScintilla::Background, marqueFond);
    zone_->setMarkerBackgroundColor(QColor(0xFF, 0xDD, 0xDD), marqueFond);
    lexique_ = new LexiqueScript(zone_);
    lexique_->mots.insert(mots_.begin(), mots_.end());
    lexique_->bloc = motBloc_;
    zone_->setLexer(lexique_);
    QObject::connect(zone_, &QsciScintilla::textChanged, [this] { texteModifie(); });
    QObject::connect(zone_, &QsciScintilla::linesChanged, [this] { numeroter(); });
    numeroter();
    return zone_;
}

void EditeurCode::appliquerApparence()
{
    Control::appliquerApparence();
    if (!zone_ || !lexique_)
        return;
    zone_->setReadOnly(verrou_);
    // Scintilla sizes its styles in points.
    QFont police = font().qfont();
    if (police.pointSizeF() <= 0 && police.pixelSize() > 0)
        police.setPointSizeF(police.pixelSize() * 72.0 / 96.0);
    lexique_->police = police;
    lexique_->encre = gdi::versQColor(foreColor());
    lexique_->fond = gdi::versQColor(backColor());
    lexique_->appliquer();
    zone_->setMarginsFont(lexique_->police);
    zone_->setMarginWidth(margeNumeros, QStringLiteral("00000"));
    zone_->setCaretForegroundColor(lexique_->encre);
}

void EditeurCode::texteModifie()
{
    if (!zone_)
        return;
    std::string t = cp1252::fromUnicode(zone_->text());
    if (t == dernier_)
        return;
    dernier_ = std::move(t);
    onChange.raise();
}

long EditeurCode::versOctets(int position)
{
    if (!zone_ || position <= 0)
        return 0;
    const long longueur = zone_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const long caracteres = zone_->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, 0UL, longueur);
    if (position >= caracteres)
        return longueur;
    return zone_->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE, 0UL, long(position));
}

int EditeurCode::versPosition(long octets)
{
    if (!zone_ || octets <= 0)
        return 0;
    return int(zone_->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, 0UL, octets));
}

std::string EditeurCode::text()
{
    assurer();
    return dernier_;
}

void EditeurCode::setText(std::string_view t)
{
    if (!assurer() || !zone_)
        return;
    // CR LF lines, whatever the caller gave.
    std::string nouveau;
    nouveau.reserve(t.size() + t.size() / 16);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' || t[i] == '\n') {
            nouveau += "\r\n";
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                ++i;
            continue;
        }
        nouveau += t[i];
    }
    {
        const QSignalBlocker b(zone_);
        zone_->setText(cp1252::toUnicode(nouveau));
    }
    numeroter(); // its signal was held back with the others
    marquerErreur(-1);
    if (nouveau == dernier_)
        return;
    dernier_ = std::move(nouveau);
    onChange.raise();
}

int EditeurCode::selStart()
{
    if (!assurer() || !zone_)
        return 0;
    return versPosition(zone_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

void EditeurCode::setSelStart(int v)
{
    if (!assurer() || !zone_)
        return;
    const long p = versOctets(std::clamp(v, 0, int(dernier_.size())));
    zone_->SendScintilla(QsciScintillaBase::SCI_SETSEL, p, p);
}

int EditeurCode::selLength()
{
    if (!assurer() || !zone_)
        return 0;
    const long debut = zone_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long fin = zone_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    return versPosition(fin) - versPosition(debut);
}

void EditeurCode::setSelLength(int v)
{
    if (!assurer() || !zone_)
        return;
    const int debut = selStart();
    v = std::clamp(v, 0, int(dernier_.size()) - debut);
    zone_->SendScintilla(QsciScintillaBase::SCI_SETSEL, versOctets(debut), versOctets(debut + v));
}

std::string EditeurCode::selText()
{
    if (!assurer())
        return {};
    const int d = selStart(), l = selLength();
    if (d < 0 || d > int(dernier_.size()))
        return {};
    return dernier_.substr(std::size_t(d), std::size_t(std::max(0, l)));
}

void EditeurCode::setSelText(std::string_view t)
{
    if (!assurer() || !zone_)
        return;
    const QByteArray octets = cp1252::toUnicode(t).toUtf8();
    {
        const QSignalBlocker b(zone_); // one Change for the whole replacement
        zone_->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, octets.constData());
    }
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
    verrou_ = v;
    if (zone_)
        zone_->setReadOnly(v);
}

void EditeurCode::undo()
{
    if (assurer() && zone_)
        zone_->undo();
}

void EditeurCode::cut()
{
    if (assurer() && zone_)
        zone_->cut();
}

void EditeurCode::copy()
{
    if (assurer() && zone_)
        zone_->copy();
}

void EditeurCode::paste()
{
    if (assurer() && zone_)
        zone_->paste();
}

bool EditeurCode::canUndo()
{
    return assurer() && zone_ && zone_->isUndoAvailable();
}

void EditeurCode::setMotsCles(const std::vector<std::string>& mots)
{
    mots_.clear();
    for (const std::string& m : mots)
        if (!m.empty())
            mots_.push_back(majuscules(m));
    if (lexique_) {
        lexique_->mots = std::set<std::string>(mots_.begin(), mots_.end());
        zone_->recolor();
    }
}

void EditeurCode::setMotBloc(std::string_view mot)
{
    motBloc_ = majuscules(mot);
    if (lexique_) {
        lexique_->bloc = motBloc_;
        zone_->recolor();
    }
}

void EditeurCode::marquerErreur(int ligne)
{
    ligneErreur_ = ligne;
    appliquerMarque();
}

void EditeurCode::appliquerMarque()
{
    if (!zone_)
        return;
    zone_->markerDeleteAll(marqueFleche);
    zone_->markerDeleteAll(marqueFond);
    if (ligneErreur_ < 0 || ligneErreur_ >= zone_->lines())
        return;
    zone_->markerAdd(ligneErreur_, marqueFleche);
    zone_->markerAdd(ligneErreur_, marqueFond);
}

int EditeurCode::ligneDe(int position)
{
    if (!assurer() || !zone_)
        return 0;
    return int(zone_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, versOctets(position)));
}

int EditeurCode::premiereLigneVisible()
{
    if (!assurer() || !zone_)
        return 0;
    return zone_->firstVisibleLine();
}

int EditeurCode::style(int position)
{
    if (!assurer() || !zone_)
        return 0;
    zone_->recolor();
    return int(zone_->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, versOctets(position)));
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
            zone_->clearMarginText();
            zone_->setMarginType(margeNumeros, QsciScintilla::NumberMargin);
            lignesNumerotees_ = -1;
        }
        return;
    }
    const int lignes = zone_->lines();
    if (lignes == lignesNumerotees_)
        return;
    zone_->setMarginType(margeNumeros, QsciScintilla::TextMarginRightJustified);
    zone_->clearMarginText();
    for (int i = 0; i < lignes; ++i)
        zone_->setMarginText(i, QString::number(i), QsciScintillaBase::STYLE_LINENUMBER);
    lignesNumerotees_ = lignes;
}

void EditeurCode::copierReglages(Control& modele)
{
    Control::copierReglages(modele);
    auto* m = dynamic_cast<EditeurCode*>(&modele);
    if (!m)
        return;
    setMotsCles(m->mots_);
    setMotBloc(m->motBloc_);
    setLocked(m->verrou_);
    setNumerosDepuisZero(m->depuisZero_);
}

} // namespace ocx
