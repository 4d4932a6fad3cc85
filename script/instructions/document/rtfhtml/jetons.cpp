// The converter's token handler: control words change the formatting
// state, text writes the waiting mark-up and then itself.
#include "script/instructions/document/rtfhtml/rtfhtml.h"

#include "platform/text/cp1252.h"

#include <algorithm>

namespace Module3
{

namespace
{

// Turns each token into changes of state and delays the mark-up until there is text to carry it.
// Control words queue elements in attente, mark open ones in pile as Etat::K, or rebuild
// policevoulue, the font tag wanted next. texte then settles all of this at once: it closes what
// is marked, commits the queue, writes the opening tags and appends the escaped text. Formatting
// switched on and off with no text between thus leaves no tags.
constexpr Etat groupeecrit = Etat::G;
constexpr const char* finliste = "</li>";
constexpr const char* fintable = "</td></tr></table>";

// The number after a control word's letters: an optionally signed whole
// number, and nothing else.
bool nombre(std::string_view s, long& n)
{
    // An empty text or a lone sign gives false, and n is set on success alone. Values are capped
    // at 1000000000.
    std::size_t i = s.empty() || (s[0] != '-' && s[0] != '+') ? 0 : 1;
    if (i >= s.size())
        return false;
    long v = 0;
    for (std::size_t j = i; j < s.size(); ++j) {
        if (s[j] < '0' || s[j] > '9')
            return false;
        v = std::min(v * 10 + (s[j] - '0'), 1000000000L);
    }
    n = s[0] == '-' ? -v : v;
    return true;
}

} // namespace

void Convertisseur::traiterjeton(std::string jeton)
{
    if (jetonsasauter > 0) {
        --jetonsasauter;
        return;
    }
    // Escaped backslashes and braces start like control words but are text, so they are sorted out
    // first.
    const bool echappe = jeton.starts_with("\\\\") || jeton.starts_with("\\{") || jeton.starts_with("\\}");
    if (echappe || (jeton[0] != '\\' && jeton[0] != '{' && jeton[0] != '}')) {
        texte(std::move(jeton));
        return;
    }
    const std::size_t a = jeton.find_first_not_of(' ');
    jeton = jeton.substr(a, jeton.find_last_not_of(' ') - a + 1);

    if (jeton == "}") {
        // Closes all but the written groups (Etat::G), so a table or list item outlives the brace.
        // Of the queue, what stands before the first waiting list item is dropped, or everything
        // if there is none.
        marquerfermeture("*", &groupeecrit);
        viderattente(finliste);
        razpolice();
    } else if (jeton == "{") {
    } else if (jeton.starts_with("\\'")) {
        // \'e9 gives the byte 0xE9, but \'7b gives \{, the form that the escape test above takes
        // as text and not as a group.
        remettre(caracterehexa(std::string_view(jeton).substr(2)));
    } else if (jeton == "\\b") {
        basculer1("</b>", "<b>");
    } else if (jeton == "\\i") {
        basculer1("</i>", "<i>");
    } else if (jeton == "\\ul") {
        basculer1("</u>", "<u>");
    } else if (jeton == "\\strike") {
        basculer2("</s>", "<s>");
    } else if (jeton == "\\super") {
        basculer2("</sup>", "<sup>");
    } else if (jeton == "\\sub") {
        basculer2("</sub>", "<sub>");
    } else if (jeton == "\\b0") {
        eteindre("</b>", false);
    } else if (jeton == "\\i0") {
        eteindre("</i>", false);
    } else if (jeton == "\\ulnone") {
        eteindre("</u>", false);
    } else if (jeton == "\\strike0") {
        eteindre("</s>", false);
    } else if (jeton == "\\nosupersub") {
        eteindre("</sub>", true);
        eteindre("</sup>", true);
    } else if (jeton == "\\cf0") {
        policecouleur.clear();
        policevoulue = balisepolice(policecouleur, policetaille, policenom);
    } else if (jeton == "\\par") {
        finparagraphe();
    } else if (jeton == "\\pard") {
        razparagraphe();
    } else if (jeton == "\\plain") {
        marquerfermeture("*", &groupeecrit);
        razpolice();
    } else if (jeton == "\\qc") {
        alignement("center");
    } else if (jeton == "\\qr") {
        alignement("right");
    } else if (jeton == "\\pntext") {
        elementliste();
    } else if (jeton == "\\pnlvlblt") {
        if (!estenattente(finliste))
            mettreenattente(finliste, "<li>");
    } else if (jeton == "\\bullet") {
        mettreenattente(finliste, "<li>");
    } else if (jeton == "\\pntxta" || jeton == "\\pntxtb") {
        jetonsasauter = 1;
    } else if (jeton == "\\tab") {
        remettre("\t");
    } else {
        long n = 0;
        const std::string_view s(jeton);
        if (s.starts_with("\\fs") && nombre(s.substr(3), n))
            taille(n);
        else if (s.starts_with("\\f") && nombre(s.substr(2), n)) {
            if (policesactives)
                face(n);
        } else if (s.starts_with("\\cf") && nombre(s.substr(3), n))
            couleur(n);
    }
}

// Bold, italic, underline: nothing while a written one is open.
void Convertisseur::basculer1(const char* fermante, const char* ouvrante)
{
    if (!estouvert(fermante, true))
        mettreenattente(fermante, ouvrante);
}

// Strike, raised, lowered: only the outermost open element is looked at.
void Convertisseur::basculer2(const char* fermante, const char* ouvrante)
{
    if (pile.empty() || pile.front().fermante != fermante)
        mettreenattente(fermante, ouvrante);
}

void Convertisseur::eteindre(std::string_view fermante, bool ecritsseulement)
{
    // With <b><i> open, \b0 queues <i> again and marks </b>; the next text then writes
    // </i></b><i>, which keeps the nesting.
    if (estouvert(fermante, ecritsseulement)) {
        rouvririnternes(fermante);
        marquerfermeture(fermante, nullptr);
    }
    if (estenattente(fermante))
        retirerattente(fermante);
}

void Convertisseur::taille(long n)
{
    // Half-points in sevens; 7 is the largest size HTML has.
    taillenum = static_cast<int32_t>(std::clamp(n / 7, 1L, 7L));
    policetaille = taillenum == tailledefaut ? std::string() : std::to_string(taillenum);
    policevoulue = balisepolice(policecouleur, policetaille, policenom);
}

void Convertisseur::face(long n)
{
    // An index outside the table keeps the face chosen before.
    if (n >= 0 && static_cast<std::size_t>(n) < tablepolices.size())
        policenom = tablepolices[static_cast<std::size_t>(n)];
    policevoulue = balisepolice(policecouleur, policetaille, policenom);
}

void Convertisseur::couleur(long n)
{
    if (n >= 1 && static_cast<std::size_t>(n) < tablecouleurs.size())
        policecouleur = "#" + tablecouleurs[static_cast<std::size_t>(n)];
    if (policecouleur == "#")
        return;
    policevoulue = balisepolice(policecouleur, policetaille, policenom);
    if (estenattente("</font>")) {
        remplacerouvrante("</font>", policevoulue);
    } else if (estouvert("</font>", false)) {
        mettreenattente("</font>", policevoulue);
        rouvririnternes("</font>");
        marquerfermeture("</font>", nullptr);
    } else {
        mettreenattente("</font>", policevoulue);
    }
}

void Convertisseur::finparagraphe()
{
    if (estouvert(finliste, false)) {
        // The paragraph ends a list item: no line break.
        marquerfermeture(finliste, nullptr);
        if (estenattente(finliste))
            retirerattente(finliste);
    } else {
        // The break waits for the next text, which places it after the closing tags and before the
        // new opening ones.
        sautsattente += "<br />" + sautligne;
    }
    espacesinsecables = true;
    debutparagraphe = true;
}

void Convertisseur::razparagraphe()
{
    // Ends tables and list items, not character formatting: bold inside a table is closed with it,
    // then queued again by fermermarques.
    for (Element& e : pile)
        if (e.etat == Etat::G || e.etat == Etat::PG)
            e.etat = Etat::K;
    if (!documentliste && estouvert(finliste, false) && estenattente(finliste))
        retirerattente(finliste);
    debutparagraphe = true;
}

void Convertisseur::alignement(const char* mot)
{
    // Alignment is a full-width table of one cell. While one is still waiting, a further word
    // swaps its opening tag: \qc\qr gives a single table, aligned right.
    tablealignement = std::string("<table width=\"100%\"><tr><td align=\"") + mot + "\">";
    if (estenattente(fintable)) {
        remplacerouvrante(fintable, tablealignement);
    } else if (estouvert(fintable, false)) {
        mettreenattente(fintable, tablealignement);
        rouvririnternes(fintable);
    } else {
        mettreenattente(fintable, tablealignement);
    }
}

void Convertisseur::elementliste()
{
    if (estenattente(finliste))
        return;
    // With <b><i> open the queue becomes b, i, li; validerattente later moves the item to the
    // front, giving li, b, i.
    mettreenattente(finliste, "<li>");
    // The formatting open before the item is closed and reopened inside it.
    rouvririnternes("");
    // Must follow rouvririnternes, which skips elements in Etat::K: marked first, none would be
    // reopened.
    marquerfermeture("*", nullptr);
}

void Convertisseur::texte(std::string t)
{
    if (t == "\\\\" || t == "\\{" || t == "\\}")
        t = t.substr(1);
    // Blank text goes straight out and leaves the waiting mark-up untouched; at a paragraph's
    // start its spaces become &nbsp; so that HTML does not collapse them.
    if (t.find_first_not_of(' ') == std::string::npos) {
        sortiehtml += espacesinsecables ? cp1252::replaceAll(t, " ", "&nbsp;") : t;
        return;
    }
    // fermermarques comes first because it queues again what it closed merely for lying inside a
    // marked element; validerattente then commits those entries in the same pass.
    fermeturesattente += fermermarques();
    validerattente();
    if (debutparagraphe) {
        ouverturesattente = ecrireouvertures();
        debutparagraphe = false;
    } else {
        // Within a paragraph, elements outside the innermost alignment table stay unwritten until
        // the next paragraph starts; with no table the whole stack is searched.
        ouverturesattente = ecrireouverturesjusqua(fintable);
    }
    purgerfermes();
    sortiehtml += fermeturesattente;
    sortiehtml += sautsattente;
    sortiehtml += ouverturesattente;
    sortiehtml += enhtml(t);
    fermeturesattente.clear();
    sautsattente.clear();
    ouverturesattente.clear();
    espacesinsecables = false;
}

} // namespace Module3
