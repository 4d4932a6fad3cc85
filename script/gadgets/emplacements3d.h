// The slot tables of SPHERE, CYLINDER and POLYHEDRON: 65 numbered slots of
// numbers and two names (material and texture, trimmed and lower case),
// each a template from which the instruction makes objects. The tables live
// as long as the program; only their own A and B letters clear them.
#pragma once

#include <array>
#include <cstddef>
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

} // namespace Vexo::emplacements
