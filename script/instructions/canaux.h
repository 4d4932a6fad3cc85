// The 21 file channels of the scripts (OPENFILE, CLOSEFILE, WRITE, LOAD):
// text files, fixed-length record files and binary files.
#pragma once

#include <QFile>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Vexo
{

enum class SorteCanal : uint8_t { libre, ecriture, ajout, lecture, binaire, enregistrements };

struct Canal {
    SorteCanal sorte = SorteCanal::libre;
    std::unique_ptr<QFile> fichier; // may be closed: the open failed after the channel was taken
    int32_t longueur = 0;           // record length
    int64_t position = 0;           // next record (from 0) or next byte (from 0)
    // A read channel's lines come from this block of the file, read ahead
    // in large pieces; `debut` is the next byte not yet given.
    std::string tampon;
    std::size_t debut = 0;
};

inline constexpr int nbcanaux = 21;
extern std::array<Canal, nbcanaux> canauxfichiers;

// Closes every channel's file and frees it.
void fermercanaux();

void execopenfile();
void execclosefile();
void execwrite();
void execload();

} // namespace Vexo
