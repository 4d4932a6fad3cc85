// The slot tables of SPHERE, CYLINDER and POLYHEDRON: 65 numbered slots of
// numbers and two names (material and texture, trimmed and lower case),
// each a template from which the instruction makes objects. The tables live
// as long as the program; only their own A and B letters clear them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vexo::emplacements
{

struct Emplacement {
    std::vector<double> nombres;
    std::string materiau, texture;
};

class Table
{
public:
    explicit Table(std::size_t colonnes);
    Emplacement& operator[](double numero); // truncated, limited to 0..64
    void vider();                           // every slot
    void vider(double numero);

    // Letters of the instructions, each reading its own operands.
    // The letters all three share: A clears every slot, B one, C and D
    // write and read the centre (columns 0..2). False for any other letter.
    bool communes(uint8_t lettre);
    // A slot alone (truncated, limited); false on an operand error.
    bool lireemplacement(Emplacement*& e);
    // The slot and `n` numbers read together (tabargs[1..n], not truncated):
    // they go to columns `premiere` onwards.
    void ecrire(std::size_t premiere, int n);
    // The slot alone, then the values of `n` columns from `premiere`.
    void rendre(std::size_t premiere, int n);
    // The slot, then a text result: the material (or texture) name.
    void rendrenom(bool texture);
    // The slot, then a name stored in the slot (always, or only when found);
    // the result is found. `chercher` answers the name's position.
    void nom(bool texture, bool toujours, int16_t (*chercher)(const std::string&));

private:
    std::size_t colonnes_;
    std::array<Emplacement, 65> e_;
};

// The material of a slot for the making letters: its position in the
// scene, or 0 with the result 0 given when no scene is started or no
// material has that name (every object needs one).
int16_t materiau(const Emplacement& e);

} // namespace Vexo::emplacements
