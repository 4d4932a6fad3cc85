#include "tools/web/page/insertion.h"

#include "platform/text/cp1252.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pageweb
{

namespace
{

template <std::size_t N> bool parmi(std::string_view nom, const std::array<std::string_view, N>& noms)
{
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// Elements without an end tag.
constexpr std::array<std::string_view, 16> vides = {"area",  "base",  "br",       "col",    "embed", "hr",
                                                    "img",   "input", "link",     "meta",   "param", "source",
                                                    "track", "wbr",   "basefont", "isindex"};
// Elements whose content is text as it stands, up to their end tag.
constexpr std::array<std::string_view, 10> textebrut = {
    "script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes", "noscript", "plaintext"};
// Elements that never take an insertion inside them.
constexpr std::array<std::string_view, 9> fermes = {"a",      "object",   "iframe", "button", "select",
                                                    "applet", "textarea", "label",  "map"};
// Elements that hold text and inline elements only.
constexpr std::array<std::string_view, 33> enligne = {
    "p",    "h1",   "h2", "h3",   "h4",  "h5",   "h6",     "pre",  "address", "dt",    "caption",
    "span", "font", "b",  "i",    "u",   "s",    "strike", "em",   "strong",  "small", "big",
    "sub",  "sup",  "tt", "code", "kbd", "samp", "var",    "cite", "dfn",     "abbr",  "q"};
// Elements that make a block of their own.
constexpr std::array<std::string_view, 20> blocs = {
    "p",  "div", "table", "h1", "h2",      "h3",     "h4",         "h5",   "h6",       "ul",
    "ol", "dl",  "pre",   "hr", "address", "center", "blockquote", "form", "fieldset", "noscript"};

struct Ouvert {
    std::string nom;
    std::string attributs; // lower case
};

// A layer: a division placed on its own.
bool calque(const Ouvert& e)
{
    return e.nom == "div" && e.attributs.find("position") != std::string::npos &&
           e.attributs.find("absolute") != std::string::npos;
}

bool lettre(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The page's tags read one after the other, with the elements open at the
// place reached.
class Lecteur
{
public:
    explicit Lecteur(std::string_view page) : page_(page) {}

    std::size_t place() const { return pos_; }
    const std::vector<Ouvert>& ouverts() const { return ouverts_; }

    // The next '<' that starts something, the place set on it; false at the end.
    bool suivant()
    {
        pos_ = page_.find('<', pos_);
        return pos_ != std::string_view::npos;
    }
    bool surmarque() const { return page_.substr(pos_, marquecurseur.size()) == marquecurseur; }

    // Reads what starts at the place (a '<') and goes past it: the name of
    // a start tag read, "" for anything else.
    std::string lire()
    {
        const std::string_view reste = page_.substr(pos_);
        if (reste.substr(0, 4) == "<!--") {
            aller(page_.find("-->", pos_ + 4), 3);
            return {};
        }
        if (reste.size() > 1 && (reste[1] == '!' || reste[1] == '?')) {
            aller(page_.find('>', pos_), 1);
            return {};
        }
        const bool fin = reste.size() > 1 && reste[1] == '/';
        const std::size_t debutnom = pos_ + (fin ? 2 : 1);
        if (debutnom >= page_.size() || !lettre(page_[debutnom])) {
            ++pos_;
            return {};
        }
        std::size_t finnom = debutnom;
        while (finnom < page_.size() &&
               (lettre(page_[finnom]) || (page_[finnom] >= '0' && page_[finnom] <= '9')))
            ++finnom;
        const std::string nom = cp1252::lower(page_.substr(debutnom, finnom - debutnom));
        const std::size_t finbalise = finde(finnom);
        if (fin) {
            fermer(nom);
            pos_ = finbalise;
            return {};
        }
        const std::string attributs = cp1252::lower(page_.substr(finnom, finbalise - 1 - finnom));
        pos_ = finbalise;
        if (parmi(std::string_view(nom), vides) || (!attributs.empty() && attributs.back() == '/'))
            return nom;
        if (parmi(std::string_view(nom), textebrut)) {
            // Its text up to its end tag, which closes it.
            const std::size_t finelement = cp1252::lower(page_.substr(pos_)).find("</" + nom);
            if (finelement == std::string::npos) {
                pos_ = page_.size();
                return nom;
            }
            pos_ += finelement;
        }
        ouverts_.push_back({nom, attributs});
        return nom;
    }

private:
    // Past the '>' that ends the tag begun before `depuis`, quotes heeded.
    std::size_t finde(std::size_t depuis) const
    {
        char guillemet = 0;
        for (std::size_t i = depuis; i < page_.size(); ++i) {
            const char c = page_[i];
            if (guillemet) {
                if (c == guillemet)
                    guillemet = 0;
            } else if (c == '"' || c == '\'') {
                guillemet = c;
            } else if (c == '>') {
                return i + 1;
            }
        }
        return page_.size();
    }
    void aller(std::size_t trouve, std::size_t longueur)
    {
        pos_ = trouve == std::string_view::npos ? page_.size() : trouve + longueur;
    }
    // An end tag closes its element and those left open inside it; one
    // that matches nothing open changes nothing.
    void fermer(const std::string& nom)
    {
        for (std::size_t i = ouverts_.size(); i-- > 0;)
            if (ouverts_[i].nom == nom) {
                ouverts_.resize(i);
                return;
            }
    }

    std::string_view page_;
    std::size_t pos_ = 0;
    std::vector<Ouvert> ouverts_;
};

} // namespace

bool fragmentbloc(std::string_view fragment)
{
    Lecteur l(fragment);
    while (l.suivant())
        if (parmi(std::string_view(l.lire()), blocs))
            return true;
    return false;
}

std::string sansmarque(std::string_view page)
{
    std::string p(page);
    for (std::size_t i = p.find(marquecurseur); i != std::string::npos; i = p.find(marquecurseur, i))
        p.erase(i, marquecurseur.size());
    return p;
}

std::optional<std::string> insererau(std::string_view page, std::string_view fragment)
{
    Lecteur l(page);
    while (l.suivant() && !l.surmarque())
        l.lire();
    if (l.place() == std::string_view::npos || !l.surmarque())
        return std::nullopt;
    const std::size_t marque = l.place();
    const bool bloc = fragmentbloc(fragment);
    // The outermost element around the caret that must not hold the fragment.
    const std::vector<Ouvert>& autour = l.ouverts();
    std::size_t niveau = autour.size();
    for (std::size_t i = 0; i < autour.size(); ++i)
        if (parmi(std::string_view(autour[i].nom), fermes) || calque(autour[i]) ||
            (bloc && parmi(std::string_view(autour[i].nom), enligne))) {
            niveau = i;
            break;
        }
    std::size_t place = marque;
    if (niveau < autour.size()) {
        // After that element's end tag.
        while (l.ouverts().size() > niveau && l.suivant())
            l.lire();
        place = l.ouverts().size() > niveau ? marque : l.place();
    }
    std::string resultat(page);
    resultat.insert(place, fragment);
    return sansmarque(resultat);
}

} // namespace pageweb
