#include "tools/web/page/nettoyage.h"

#include "platform/text/cp1252.h"

#include <functional>

namespace pageweb
{

namespace
{

constexpr std::string_view crlf = "\r\n";

void remplacer(std::string& t, std::string_view a, std::string_view b)
{
    t = cp1252::replaceAll(std::move(t), a, b);
}

void retirer(std::string& t, std::string_view a)
{
    remplacer(t, a, "");
}

// CR LF CR LF becomes CR LF, in one scan.
void replier(std::string& t, int fois = 1)
{
    for (int i = 0; i < fois; ++i)
        remplacer(t, "\r\n\r\n", crlf);
}

// Every opening tag that begins with `debut` goes, up to its ">"; one with
// no ">" after it leaves the rest as it is.
void oterbalises(std::string& t, std::string_view debut)
{
    size_t p = 0;
    for (;;) {
        const size_t s = t.find(debut, p);
        if (s == std::string::npos)
            return;
        p = s;
        const size_t e = t.find('>', s);
        if (e == std::string::npos)
            return;
        t.erase(s, e - s + 1);
        replier(t);
    }
}

std::string sansgras(std::string s)
{
    retirer(s, "<B>");
    retirer(s, "</B>");
    return s;
}

// Each paragraph found from its opening `debut` to the next "</P>" (its
// start s, the position e of that "</P>") rewritten by `refaire`; the
// search goes on one character after s.
void chaqueparagraphe(std::string& t, std::string_view debut,
                      const std::function<void(std::string& t, size_t s, size_t e)>& refaire)
{
    size_t p = 0;
    for (;;) {
        const size_t s = t.find(debut, p);
        if (s == std::string::npos)
            return;
        p = s + 1;
        const size_t e = t.find("</P>", s);
        if (e != std::string::npos)
            refaire(t, s, e);
    }
}

// A paragraph beginning with bold becomes bold as a whole.
void paragraphesgras(std::string& t)
{
    chaqueparagraphe(t, "<B><P>", [](std::string& t, size_t s, size_t e) {
        const std::string dedans = e >= s + 6 ? sansgras(t.substr(s + 6, e - s - 6)) : std::string();
        t.replace(s, e + 4 - s, "<B><P>" + dedans + "</P></B>");
        remplacer(t, "</B></B>", "</B>");
    });
}

// A paragraph starting a new line loses its bold, with a "</B>" right after it.
void paragraphessimples(std::string& t)
{
    chaqueparagraphe(t, "\r\n<P>", [](std::string& t, size_t s, size_t e) {
        const std::string morceau = sansgras(t.substr(s, e - s)) + "</P>";
        const size_t fin = t.compare(e, 8, "</P></B>") == 0 ? e + 8 : e + 4;
        t.replace(s, fin - s, morceau);
    });
}

} // namespace

std::string nettoyerhtml(std::string t, bool modetexte)
{
    retirer(t, "????");
    replier(t);
    retirer(t, "</FONT>");
    remplacer(t, "<P></P>", "<BR>");
    remplacer(t, "<P>&nbsp;</P>", "<BR>");
    oterbalises(t, "<FONT");
    if (!modetexte) {
        oterbalises(t, "<IMG");
        remplacer(t, "<P align=left>", "<P align=justify>");
        remplacer(t, "<P>", "<P align=justify>");
        replier(t, 3);
        return t;
    }
    oterbalises(t, "<SPAN");
    oterbalises(t, "<IMG");
    retirer(t, "</SPAN>");
    replier(t);
    remplacer(t, "\x85", "..."); // the one-character ellipsis
    for (const std::string_view balise : {"<DIR>", "</DIR>", "<U>", "</U>", "<I>", "</I>"}) {
        retirer(t, balise);
        replier(t);
    }
    remplacer(t, "</P><B>", "</P>\r\n<B>");
    replier(t);
    for (const std::string_view a :
         {"<P align=center>", "<P align=left>", "<P align=right>", "<P align=justify>"})
        remplacer(t, a, "<P>");
    for (const std::string_view vide : {"<P> </P>", "<P></P>", "<B></B>"}) {
        retirer(t, vide);
        replier(t);
    }
    remplacer(t, "<P><B>", "<B><P>");
    remplacer(t, "</B></P>", "</P></B>");
    replier(t, 3);
    remplacer(t, "<B>\r\n<P>", "<B><P>");
    remplacer(t, "</P>\r\n</B>", "</P></B>");
    paragraphesgras(t);
    paragraphessimples(t);
    for (const std::string_view vide : {"<B>\r\n</B>", "<B> </B>", "<B></B>"}) {
        retirer(t, vide);
        replier(t);
    }
    remplacer(t, "</B><B>", "</B>\r\n<B>");
    remplacer(t, "<P>", "<P align=\"justify\">");
    remplacer(t, "</P>", "</P>\r\n\r\n");
    return t;
}

std::string grasdansparagraphes(std::string t)
{
    remplacer(t, "<B><P align=\"justify\">", "<P align=\"justify\"><B>");
    remplacer(t, "</P>\r\n\r\n</B>", "</B></P>\r\n\r\n");
    return t;
}

} // namespace pageweb
