/*
 * Converts an ID3v1 tag between its 128 bytes and a record of text fields, and moves those bytes
 * from and to the end of an MP3 file. A field number from 0 to 4 picks both a text and its width,
 * so reading, writing and editing share one layout; 5 means the genre. Callers read the tag,
 * change fields in memory, then write it back.
 */
#include "script/gadgets/son/tagmp3.h"

#include <QFile>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

namespace Vexo
{

namespace
{

// With the 3-byte marker and the genre byte these add up to 128; the order must match
// champtexte's.
constexpr int largeurs[5] = {30, 30, 30, 4, 30};

// Null for a number outside 0 to 4, so lirechamp then gives an empty text and ecrirechamp changes
// nothing.
std::string* champtexte(TagMp3& t, int n)
{
    std::string* c[5] = {&t.titre, &t.artiste, &t.album, &t.annee, &t.commentaire};
    return n >= 0 && n < 5 ? c[n] : nullptr;
}

std::string cadrer(std::string s, std::size_t largeur)
{
    // resize both pads and cuts: "2024-01-15" at width 4 becomes "2024".
    s.resize(largeur, ' ');
    return s;
}

} // namespace

TagMp3 tagvide()
{
    TagMp3 t;
    t.marque = "   ";
    for (int n = 0; n < 5; ++n)
        *champtexte(t, n) = std::string(std::size_t(largeurs[n]), ' ');
    t.genre = ' ';
    return t;
}

std::string octetstag(const TagMp3& t)
{
    std::string o = cadrer(t.marque, 3);
    TagMp3 c = t;
    for (int n = 0; n < 5; ++n)
        o += cadrer(*champtexte(c, n), std::size_t(largeurs[n]));
    o += static_cast<char>(t.genre);
    return o;
}

TagMp3 tagoctets(const std::string& octets)
{
    // Padding a short input to 128 keeps substr and the read of byte 127 in range.
    const std::string o = cadrer(octets, 128);
    TagMp3 t;
    t.marque = o.substr(0, 3);
    std::size_t p = 3;
    for (int n = 0; n < 5; ++n) {
        *champtexte(t, n) = o.substr(p, std::size_t(largeurs[n]));
        p += std::size_t(largeurs[n]);
    }
    t.genre = static_cast<unsigned char>(o[127]);
    return t;
}

bool liretag(const std::string& chemin, TagMp3& t)
{
    QFile f(chemins::versLocal(chemin));
    // Opened for reading and writing, as the tag's owner: a missing file is made.
    if (!f.open(QIODevice::ReadWrite))
        return false;
    if (f.size() >= 128 && f.seek(f.size() - 128)) {
        t = tagoctets(f.read(128).toStdString());
        if (t.marque == "TAG")
            return true;
    }
    // tagoctets has already filled t with ordinary file bytes, so they are wiped here.
    t = tagvide();
    return false;
}

bool ecriretag(const std::string& chemin, TagMp3& t)
{
    if (t.marque != "TAG")
        t.marque = "TAG";
    std::string contenu;
    // A missing file is made, holding the tag alone.
    if (fichiers::existe(chemin) && !fichiers::lire(chemin, contenu))
        return false;
    std::size_t ou = contenu.size();
    // A 1000-byte file grows to 1128; on the next write ou falls back to 1000 and the size stays
    // 1128.
    if (ou >= 128 && contenu.compare(ou - 128, 3, "TAG") == 0)
        ou -= 128;
    contenu.replace(ou, std::string::npos, octetstag(t));
    // Written beside the file and renamed over it: a failed write (a full
    // disk, a size limit) leaves the file as it was.
    return fichiers::ecrire(chemin, contenu);
}

std::string lirechamp(const TagMp3& t, int champ, const std::array<std::string, 126>& genres)
{
    if (champ == 5)
        return t.genre > 125 ? "Pas de style" : genres[t.genre];
    TagMp3 c = t;
    const std::string* s = champtexte(c, champ);
    return s ? *s : std::string();
}

void ecrirechamp(TagMp3& t, int champ, const std::string& texte, const std::array<std::string, 126>& genres)
{
    const std::string v = cp1252::trim(texte);
    if (champ == 5) {
        // Stands unless the loop finds the exact name, case included; the first match wins.
        t.genre = 12;
        for (std::size_t g = 0; g < genres.size(); ++g)
            if (genres[g] == v) {
                t.genre = static_cast<unsigned char>(g);
                break;
            }
        return;
    }
    if (std::string* s = champtexte(t, champ))
        *s = cadrer(v, std::size_t(largeurs[champ]));
}

} // namespace Vexo
