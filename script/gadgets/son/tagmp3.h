// The ID3v1 tag of an MP3 file: its last 128 bytes, "TAG" then the title,
// artist, album, year, comment and the genre number, fixed-width texts
// padded with spaces.
#pragma once

#include <array>
#include <string>

namespace Vexo
{

struct TagMp3 {
    std::string marque, titre, artiste, album, annee, commentaire;
    unsigned char genre = ' ';
};
// Every field spaces, the marker included.
TagMp3 tagvide();
extern TagMp3 tagmp3;

// The 128 bytes of a tag, and back.
std::string octetstag(const TagMp3& t);
TagMp3 tagoctets(const std::string& octets);

// Reads the file's tag: false (the record emptied) when it has none.
bool liretag(const std::string& chemin, TagMp3& t);
// Writes the tag in place of the file's own, or appends it: only the last
// 128 bytes change. The file is written anew beside and renamed over the
// old one, so a failed write answers false with the file unchanged. A
// missing file is created holding the tag alone.
bool ecriretag(const std::string& chemin, TagMp3& t);

// Field 0..5 as read (texts at full width; the genre as a name, "Pas de
// style" above 125), and set from a text (trimmed, cut, padded; a genre
// name not in the table stores 12).
std::string lirechamp(const TagMp3& t, int champ, const std::array<std::string, 126>& genres);
void ecrirechamp(TagMp3& t, int champ, const std::string& texte, const std::array<std::string, 126>& genres);

} // namespace Vexo
