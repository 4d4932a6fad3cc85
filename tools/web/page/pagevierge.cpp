/*
 * Builds two fixed pages from one skeleton, so that they can differ only in their META line, the
 * content of the body and what follows "</HTML>".
 */
#include "tools/web/page/pagevierge.h"

namespace pageweb
{

namespace
{

constexpr std::string_view corps =
    "<BODY bgcolor=#FFFFFF text=#000000 vlink=#000000 alink=#000000 link=#000000 "
    "leftMargin=0 topMargin=0 rightmargin=0 bottommargin=0>";

std::string page(std::string_view meta, std::string_view contenu, std::string_view fin)
{
    std::string p(doctypehtml);
    p += "\r\n<HTML>\r\n<HEAD>\r\n";
    p += meta;
    p += "\r\n<TITLE>Vexo</TITLE>\r\n</HEAD>\r\n";
    p += corps;
    p += "\r\n";
    p += contenu;
    p += "\r\n</BODY>\r\n</HTML>";
    p += fin;
    return p;
}

} // namespace

// The text is built on the first call and kept until the program ends, so callers may hold the
// reference.
const std::string& pagevierge()
{
    static const std::string p =
        page("<META http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">", "", "");
    return p;
}

const std::string& pagecreee()
{
    // The last argument gives the line end after "</HTML>", which the other page lacks.
    static const std::string p =
        page("<META http-equiv=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">", "<DIV></DIV>",
             "\r\n");
    return p;
}

} // namespace pageweb
