#include "platform/text/cp1252.h"

#include <array>

namespace cp1252
{

namespace
{

// Unicode of the bytes 0x80..0x9F; the five bytes the code page leaves
// undefined keep the C1 control of the same value so that they round trip.
constexpr std::array<char16_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Byte for a code point, or '?' when the code page lacks it.
char versOctet(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < kHaut.size(); ++i) {
        if (kHaut[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

bool estBlanc(char c)
{
    return c == ' ';
}

} // namespace

char16_t unicode(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHaut[b - 0x80];
    return b;
}

QString toUnicode(std::string_view bytes)
{
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* d = out.data();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        d[i] = QChar(unicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

QStringList toUnicode(const std::vector<std::string>& textes)
{
    QStringList liste;
    liste.reserve(static_cast<qsizetype>(textes.size()));
    for (const std::string& t : textes)
        liste << toUnicode(t);
    return liste;
}

std::string fromUnicode(QStringView text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            // A character outside the basic plane: never in the code page.
            ++i;
            out.push_back('?');
            continue;
        }
        out.push_back(versOctet(c));
    }
    return out;
}

std::string fromUnicodeHtml(QStringView text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        const char octet = c > 0xFFFF ? '?' : versOctet(c);
        if (octet != '?' || c == U'?') {
            out.push_back(octet);
            continue;
        }
        out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
    }
    return out;
}

std::string fromUtf8(std::string_view utf8)
{
    return fromUnicode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string toUtf8(std::string_view bytes)
{
    return toUnicode(bytes).toStdString();
}

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = upper(c);
    return out;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = lower(c);
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string trimLeft(std::string_view s)
{
    std::size_t debut = 0;
    while (debut < s.size() && estBlanc(s[debut]))
        ++debut;
    return std::string(s.substr(debut));
}

std::string trimRight(std::string_view s)
{
    std::size_t fin = s.size();
    while (fin > 0 && estBlanc(s[fin - 1]))
        --fin;
    return std::string(s.substr(0, fin));
}

std::string trim(std::string_view s)
{
    return std::string(trimmed(s));
}

std::string replaceAll(std::string texte, std::string_view cherche, std::string_view par)
{
    if (cherche.empty())
        return texte;
    std::size_t p = texte.find(cherche);
    if (p == std::string::npos)
        return texte;
    // Built in one pass: replacing in place would move the tail at every
    // occurrence.
    std::string sortie;
    sortie.reserve(texte.size());
    std::size_t debut = 0;
    for (; p != std::string::npos; p = texte.find(cherche, debut)) {
        sortie.append(texte, debut, p - debut);
        sortie += par;
        debut = p + cherche.size();
    }
    sortie.append(texte, debut, std::string::npos);
    return sortie;
}

} // namespace cp1252
