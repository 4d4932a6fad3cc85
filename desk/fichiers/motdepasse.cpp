#include "desk/fichiers/motdepasse.h"

#include "platform/text/cp1252.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace Module1
{

namespace
{

constexpr std::string_view prefixe = "pbkdf2-sha256$";
constexpr int tailledigest = 32;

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

// Standard base64, padding required: none when the text is not.
std::optional<QByteArray> base64(std::string_view s)
{
    const auto r =
        QByteArray::fromBase64Encoding(QByteArray(s.data(), qsizetype(s.size())),
                                       QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r || s.empty() || s.size() % 4 != 0)
        return std::nullopt;
    return r.decoded;
}

// PBKDF2 with HMAC-SHA-256 (RFC 8018), made here so that the desk does not
// need Qt's network library for it.
QByteArray pbkdf2(const QByteArray& motdepasse, const QByteArray& sel, int iterations, int longueur)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, motdepasse);
    QByteArray cle;
    for (quint32 bloc = 1; cle.size() < longueur; ++bloc) {
        const char numero[4] = {char(bloc >> 24), char(bloc >> 16), char(bloc >> 8), char(bloc)};
        hmac.reset();
        hmac.addData(sel);
        hmac.addData(numero, 4);
        QByteArray u = hmac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype k = 0; k < t.size(); ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        cle += t;
    }
    cle.truncate(longueur);
    return cle;
}

QByteArray deriver(std::string_view tape, const QByteArray& sel, int iterations)
{
    const QByteArray utf8 = QByteArray::fromStdString(cp1252::toUtf8(cp1252::trim(tape)));
    return pbkdf2(utf8, sel, iterations, tailledigest);
}

// Equal in a time that depends on the lengths alone.
bool egaux(std::string_view a, std::string_view b)
{
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        difference |= unsigned(x ^ y);
    }
    return difference == 0;
}

} // namespace

bool formehachee(std::string_view stocke)
{
    if (stocke.substr(0, prefixe.size()) != prefixe)
        return false;
    const auto parts = champs(stocke.substr(prefixe.size()));
    if (parts.size() != 3 || parts[0].empty() || parts[0].size() > 9 ||
        !std::all_of(parts[0].begin(), parts[0].end(), [](char c) { return std::isdigit((unsigned char)c); }))
        return false;
    const auto sel = base64(parts[1]), digest = base64(parts[2]);
    return std::stoll(std::string(parts[0])) >= 1 && sel && !sel->isEmpty() && digest &&
           digest->size() == tailledigest;
}

std::string hachermotdepasse(std::string_view tape)
{
    QByteArray sel(taillesel, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sel.data()), taillesel / 4);
    const QByteArray digest = deriver(tape, sel, iterationsmotdepasse);
    return std::string(prefixe) + std::to_string(iterationsmotdepasse) + "$" + sel.toBase64().toStdString() +
           "$" + digest.toBase64().toStdString();
}

bool motdepassecorrect(std::string_view stocke, std::string_view tape)
{
    if (stocke.empty())
        return true;
    if (!formehachee(stocke))
        return egaux(cp1252::trim(tape), stocke);
    const auto parts = champs(stocke.substr(prefixe.size()));
    const int iterations = int(std::min(std::stoll(std::string(parts[0])), 10'000'000LL));
    const QByteArray calcule = deriver(tape, *base64(parts[1]), iterations);
    const QByteArray attendu = *base64(parts[2]);
    return egaux(std::string_view(calcule.constData(), std::size_t(calcule.size())),
                 std::string_view(attendu.constData(), std::size_t(attendu.size())));
}

bool formeclaire(std::string_view stocke)
{
    return !stocke.empty() && !formehachee(stocke);
}

} // namespace Module1
