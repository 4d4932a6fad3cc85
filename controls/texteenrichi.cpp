#include "controls/texteenrichi.h"

#include <cctype>
#include <vector>

namespace controls {

std::string texteBrutRtf(std::string_view rtf)
{
    if (rtf.substr(0, 5) != "{\\rtf")
        return std::string(rtf);
    std::string sortie;
    // Per group: whether its text is dropped (font tables, pictures ...).
    std::vector<bool> ignore{false};
    size_t i = 0;
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            ignore.push_back(ignore.back());
            ++i;
            continue;
        }
        if (c == '}') {
            if (ignore.size() > 1)
                ignore.pop_back();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            if (!ignore.back())
                sortie += c;
            ++i;
            continue;
        }
        // A control symbol or word.
        ++i;
        if (i >= rtf.size())
            break;
        const char s = rtf[i];
        if (s == '\\' || s == '{' || s == '}') {
            if (!ignore.back())
                sortie += s;
            ++i;
            continue;
        }
        if (s == '\'') {
            if (i + 2 < rtf.size() + 0 && !ignore.back()) {
                const std::string hex(rtf.substr(i + 1, 2));
                sortie += char(std::strtol(hex.c_str(), nullptr, 16));
            }
            i += 3;
            continue;
        }
        if (s == '*') {
            ignore.back() = true;
            ++i;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(s))) {
            ++i;
            continue;
        }
        size_t debut = i;
        while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i])))
            ++i;
        const std::string mot(rtf.substr(debut, i - debut));
        if (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
            ++i;
            while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i])))
                ++i;
        }
        if (i < rtf.size() && rtf[i] == ' ')
            ++i;
        if (mot == "fonttbl" || mot == "colortbl" || mot == "stylesheet" || mot == "info" || mot == "pict")
            ignore.back() = true;
        else if (!ignore.back() && (mot == "par" || mot == "line"))
            sortie += "\r\n";
        else if (!ignore.back() && mot == "tab")
            sortie += '\t';
    }
    while (sortie.size() >= 2 && sortie.substr(sortie.size() - 2) == "\r\n")
        sortie.resize(sortie.size() - 2);
    return sortie;
}

}  // namespace controls
