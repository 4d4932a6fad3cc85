#include "desk/fichiers/motdepasse.h"

#include "platform/text/cp1252.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>

#include <algorithm>
#include <cctype>
#include <vector>

namespace Module1
{

namespace
{

constexpr std::string_view prefixe = "pbkdf2-sha256$";

bool chiffres(std::string_view s, int (*classe)(int))
{
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [classe](char c) { return classe(static_cast<unsigned char>(c)) != 0; });
}

std::vector<std::string_view> champs(std::string_view s)
{
    std::vector<std::string_view> parts;
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == '$') {
            parts.push_back(s.substr(debut, i - debut));
            debut = i + 1;
        }
    return parts;
}

} // namespace

bool formehachee(std::string_view stocke)
{
    if (stocke.substr(0, prefixe.size()) != prefixe)
        return false;
    const auto parts = champs(stocke.substr(prefixe.size()));
    if (parts.size() != 3 || !chiffres(parts[0], ::isdigit) || !chiffres(parts[1], ::isxdigit) ||
        !chiffres(parts[2], ::isxdigit))
        return false;
    // A count of up to nine digits, at least 1.
    return parts[0].size() <= 9 && parts[1].size() % 2 == 0 && parts[2].size() == 64 &&
           std::stoll(std::string(parts[0])) >= 1;
}

bool motdepassecorrect(std::string_view stocke, std::string_view tape)
{
    if (stocke.empty())
        return true;
    const std::string propre = cp1252::trim(tape);
    if (!formehachee(stocke))
        return propre == stocke;
    const auto parts = champs(stocke.substr(prefixe.size()));
    const int iterations = int(std::min(std::stoll(std::string(parts[0])), 10'000'000LL));
    const QByteArray sel = QByteArray::fromHex(QByteArray(parts[1].data(), qsizetype(parts[1].size())));
    const QByteArray utf8 = QByteArray::fromStdString(cp1252::toUtf8(propre));
    const QByteArray calcule =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, utf8, sel, iterations, 32).toHex();
    return calcule == QByteArray(parts[2].data(), qsizetype(parts[2].size())).toLower();
}

} // namespace Module1
