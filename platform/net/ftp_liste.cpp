#include "platform/net/ftp_liste.h"

#include "platform/text/cp1252.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace ftp
{

namespace
{

// The line as Latin-1, so that positions and bytes match one for one.
QString octetsEnTexte(std::string_view octets)
{
    return QString::fromLatin1(octets.data(), static_cast<qsizetype>(octets.size()));
}

std::string texteEnOctets(const QString& texte)
{
    return texte.toLatin1().toStdString();
}

int mois(const QString& jeton)
{
    static const char* const noms[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString bas = jeton.toLower();
    for (int i = 0; i < 12; ++i) {
        if (bas == QLatin1String(noms[i]))
            return i + 1;
    }
    return 0;
}

bool chiffres(const QString& jeton)
{
    if (jeton.isEmpty())
        return false;
    for (QChar c : jeton) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

bool droitsUnix(const QString& jeton)
{
    if (jeton.size() < 10 || !QStringLiteral("-dlbcpsD").contains(jeton[0]))
        return false;
    for (int i = 1; i < 10; ++i) {
        if (!QStringLiteral("rwxsStTl-").contains(jeton[i]))
            return false;
    }
    return true;
}

struct Jeton {
    QString texte;
    qsizetype fin; // position just after the token
};

QList<Jeton> jetons(const QString& ligne)
{
    QList<Jeton> liste;
    qsizetype i = 0;
    while (i < ligne.size()) {
        while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t'))
            ++i;
        const qsizetype debut = i;
        while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t')
            ++i;
        if (i > debut)
            liste.append({ligne.mid(debut, i - debut), i});
    }
    return liste;
}

// "12:05" or "2023" after month and day; the year is chosen when missing.
bool dateUnix(int m, const QString& jour, const QString& heureOuAnnee, const QDate& aujourdhui,
              QDateTime& date)
{
    const int j = jour.toInt();
    if (j < 1 || j > 31)
        return false;
    if (heureOuAnnee.contains(':')) {
        const QTime t = QTime::fromString(heureOuAnnee, "H:mm");
        if (!t.isValid())
            return false;
        QDate d(aujourdhui.year(), m, j);
        if (d.isValid() && d > aujourdhui.addDays(1))
            d = QDate(aujourdhui.year() - 1, m, j);
        if (!d.isValid())
            return false;
        date = QDateTime(d, t);
        return true;
    }
    if (!chiffres(heureOuAnnee) || heureOuAnnee.size() != 4)
        return false;
    const QDate d(heureOuAnnee.toInt(), m, j);
    if (!d.isValid())
        return false;
    date = QDateTime(d, QTime(0, 0));
    return true;
}

bool ligneUnix(const QString& ligne, const QDate& aujourdhui, Entree& entree)
{
    const QList<Jeton> t = jetons(ligne);
    if (t.size() < 6 || !droitsUnix(t[0].texte))
        return false;
    static const QRegularExpression iso("^\\d{4}-\\d{2}-\\d{2}$");
    for (qsizetype i = 2; i + 1 < t.size(); ++i) {
        if (!chiffres(t[i - 1].texte))
            continue;
        QDateTime date;
        qsizetype dernier = 0; // the last token of the date
        if (const int m = mois(t[i].texte);
            m && i + 2 < t.size() && dateUnix(m, t[i + 1].texte, t[i + 2].texte, aujourdhui, date)) {
            dernier = i + 2;
        } else if (iso.match(t[i].texte).hasMatch()) {
            const QDate d = QDate::fromString(t[i].texte, "yyyy-MM-dd");
            const QTime h = QTime::fromString(t[i + 1].texte.left(5), "HH:mm");
            if (!d.isValid() || !h.isValid())
                continue;
            date = QDateTime(d, h);
            dernier = i + 1;
        } else {
            continue;
        }
        // The name is what follows the date after one blank (names may
        // begin or end with blanks of their own).
        QString nom = ligne.mid(t[dernier].fin + 1);
        entree.lien = t[0].texte[0] == 'l';
        if (entree.lien) {
            const qsizetype fleche = nom.indexOf(" -> ");
            if (fleche >= 0)
                nom.truncate(fleche);
        }
        if (nom.isEmpty())
            return false;
        entree.nom = nomDepuisServeur(texteEnOctets(nom));
        entree.dossier = t[0].texte[0] == 'd';
        entree.taille = entree.dossier ? 0 : t[i - 1].texte.toLongLong();
        entree.date = date;
        return true;
    }
    return false;
}

bool ligneDos(const QString& ligne, Entree& entree)
{
    // 01-05-24  12:00PM  <DIR>  name / 2024-01-05  12:00  1234  name
    static const QRegularExpression dos(
        "^(\\d{2})-(\\d{2})-(\\d{2,4})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s+(<DIR>|\\d+)\\s(.*)$");
    static const QRegularExpression iso(
        "^(\\d{4})-(\\d{2})-(\\d{2})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s+(<DIR>|\\d+)\\s(.*)$");
    QRegularExpressionMatch m = dos.match(ligne);
    int annee = 0, mois = 0, jour = 0;
    if (m.hasMatch()) {
        mois = m.captured(1).toInt();
        jour = m.captured(2).toInt();
        annee = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            annee += annee < 70 ? 2000 : 1900;
        else if (m.captured(3).size() != 4)
            return false;
    } else {
        m = iso.match(ligne);
        if (!m.hasMatch())
            return false;
        annee = m.captured(1).toInt();
        mois = m.captured(2).toInt();
        jour = m.captured(3).toInt();
    }
    int heure = m.captured(4).toInt();
    const QString midi = m.captured(6).toUpper();
    if (midi == "PM" && heure < 12)
        heure += 12;
    else if (midi == "AM" && heure == 12)
        heure = 0;
    // DOS listings align names after several blanks; the name keeps only
    // blanks of its own after the first character.
    QString nom = m.captured(8);
    while (nom.startsWith(' '))
        nom.remove(0, 1);
    if (nom.isEmpty())
        return false;
    entree.nom = nomDepuisServeur(texteEnOctets(nom));
    entree.dossier = m.captured(7) == "<DIR>";
    entree.taille = entree.dossier ? 0 : m.captured(7).toLongLong();
    entree.lien = false;
    entree.date = QDateTime(QDate(annee, mois, jour), QTime(heure, m.captured(5).toInt()));
    return true;
}

// Well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool utf8Valide(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int suite = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            suite = 1, min = 0x80, code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2, min = 0x800, code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= suite; ++k) {
            if (i + k >= s.size())
                return false;
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (d & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<size_t>(suite) + 1;
    }
    return true;
}

} // namespace

std::string nomDepuisServeur(std::string_view octets)
{
    if (utf8Valide(octets))
        return cp1252::fromUtf8(octets);
    return std::string(octets);
}

bool lireLigne(std::string_view ligne, const QDate& aujourdhui, Entree& entree)
{
    const QString texte = octetsEnTexte(ligne);
    if (texte.trimmed().isEmpty())
        return false;
    return ligneUnix(texte, aujourdhui, entree) || ligneDos(texte, entree);
}

std::vector<Entree> lireListe(std::string_view texte, const QDate& aujourdhui)
{
    std::vector<Entree> entrees;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        std::string_view ligne = texte.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        Entree e;
        if (lireLigne(ligne, aujourdhui, e) && e.nom != "." && e.nom != "..")
            entrees.push_back(std::move(e));
        debut = fin + 1;
    }
    return entrees;
}

} // namespace ftp
