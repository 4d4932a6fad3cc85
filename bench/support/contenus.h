// Made-up file contents for the benchmarks that build folder trees: French
// words with a line end now and then, as the users' text files hold.
#pragma once

#include <QByteArray>

#include <iterator>
#include <random>

namespace banc
{

inline QByteArray texte(std::mt19937& alea, qint64 taille)
{
    static const char* const mots[] = {"archive", "dossier", "fichier", "donnée", "texte", "été",
                                       "zéro",    "vingt",   "bureau",  "script", "image", "réseau",
                                       "page",    "livre",   "chanson", "valeur"};
    QByteArray t;
    t.reserve(taille + 32);
    while (t.size() < taille) {
        t += mots[alea() % std::size(mots)];
        t += (alea() % 12 == 0) ? "\r\n" : " ";
    }
    t.truncate(taille);
    return t;
}

} // namespace banc
