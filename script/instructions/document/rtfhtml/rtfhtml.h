// The RTF-to-HTML converter: the rich text of a box becomes an HTML
// fragment (bold, italic, underline, strike, raised and lowered text, font
// tags, list items, one-cell tables for centred and right-aligned
// paragraphs, line breaks).
//
// Formatting is written lazily: a control word only queues elements, marks
// open ones for closing or changes the wanted font; the mark-up reaches the
// output just before the next text that holds more than blanks. An element
// is known by its closing tag. Texts are Windows-1252 bytes; the output
// writes "<", ">", "&" and the Latin-1 characters as entities, and the
// characters 0x80..0x9F as they stand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Module3
{

// The state of an element on the open stack.
enum class Etat : uint8_t {
    P,  // committed, opening tag not written yet
    PG, // the same for a group element (alignment table, list item)
    A,  // opening tag written
    G,  // opening tag written, group element
    K,  // to be closed before the next text
};

struct Element {
    std::string fermante, ouvrante;
    Etat etat = Etat::P;
    bool ecrit = false; // its opening tag is in the output
};

class Convertisseur
{
public:
    // The HTML of an RTF text. Options: "+CR" (a line end after each line
    // break and list item), "+F=" and digits (a font size never written),
    // "-FF" (no font faces).
    std::string rtfenhtml(std::string_view rtf, std::string_view options);

    // ---- Reading (the text and the current line are cut from the front).
    // The next line of `texte` from `pos` on, without its CR LF; `pos`
    // moves past it.
    static std::string lignesuivante(const std::string& texte, std::size_t& pos, std::size_t& fin);
    // The next token of the current line, cut off it.
    std::string jetonsuivant();
    // The brace group around the keyword at `k`, cut out of `texte`.
    static std::string extrairegroupe(std::string& texte, std::size_t k);
    void lirecouleurs(const std::string& groupe);
    void lirepolices(const std::string& groupe);

    // ---- The pending list and the open stack.
    void mettreenattente(const std::string& fermante, const std::string& ouvrante);
    void insererenattente(const std::string& fermante, const std::string& ouvrante);
    bool estenattente(std::string_view fermante) const;
    void retirerattente(std::string_view fermante);
    int remplacerouvrante(std::string_view fermante, const std::string& ouvrante);
    bool estouvert(std::string_view fermante, bool ecritsseulement) const;
    std::string policeouverte() const;
    void marqueractif(std::string_view fermante);
    // "*" marks every element; `exclu` spares one state (none when null).
    void marquerfermeture(std::string_view fermante, const Etat* exclu);
    void rouvririnternes(std::string_view fermante);
    void validerattente();
    std::string ecrireouvertures();
    std::string ecrireouverturesjusqua(std::string_view fermante);
    std::string fermermarques();
    void purgerfermes();
    std::string balisepolice(const std::string& couleur, const std::string& taille,
                             const std::string& face) const;
    void initialiser();
    void razpolice();
    void viderattente(std::string_view fermante);
    std::string toutfermer() const;

    // ---- Tokens.
    void traiterjeton(std::string jeton);

    // ---- State (module state: it lasts from one conversion to the next).
    std::string sortiehtml, fermeturesattente, sautsattente, ouverturesattente;
    std::string sautligne;
    int16_t tailledefaut = 0;
    bool policesactives = true;
    std::vector<std::string> tablecouleurs{""}, tablepolices{""};
    int32_t niveauignore = 0;
    bool documentliste = false;
    int32_t jetonsasauter = 0;
    bool espacesinsecables = true;
    bool debutparagraphe = false;
    std::string policevoulue, policenom, policecouleur, policetaille, tablealignement;
    int32_t taillenum = 0;

    // The open stack, outermost first and innermost (the most recently
    // opened) last; the pending list in queue order. Together they hold at
    // most `maxelements`: what would be queued beyond is dropped, so that
    // damaged input cannot make the work grow with the square of its size.
    std::vector<Element> pile;
    std::vector<Element> attente;
    static constexpr std::size_t maxelements = 1024;

private:
    // The current line: `ligne` from `debut` on.
    std::string ligne;
    std::size_t debut = 0;
    void remettre(std::string_view texte); // put back at the front of the line
    std::string ecriredepuis(std::size_t a);

    void basculer1(const char* fermante, const char* ouvrante);
    void basculer2(const char* fermante, const char* ouvrante);
    void eteindre(std::string_view fermante, bool ecritsseulement);
    void taille(long n);
    void face(long n);
    void couleur(long n);
    void finparagraphe();
    void razparagraphe();
    void alignement(const char* mot);
    void elementliste();
    void texte(std::string t);

    friend class Essai;
};

// The character of an escape "\'hh" as the text to read back in its place:
// the Windows-1252 character of hh (either case), "\" and braces escaped,
// nothing for control characters and unused codes; "00" a no-break space.
std::string caracterehexa(std::string_view cle);
// Blanks off both ends once, then CR and LF off both ends.
std::string nettoyerbords(std::string_view texte);
bool estchiffre(std::string_view c);
// The text written for a text token: "<", ">", "&" and the Latin-1
// characters as entities.
std::string enhtml(std::string_view texte);

// The program's one converter (its tables and counters last for the run).
std::string rtfenhtml(std::string_view rtf, std::string_view options);

} // namespace Module3
