// The slot tables of SPHERE, CYLINDER and POLYHEDRON: 65 numbered slots of
// numbers and two names (material and texture, trimmed and lower case),
// each a template from which the instruction makes objects. The tables live
// as long as the program; only their own A and B letters clear them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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
    // A pair of letters: the first stores, the next one gives back, either
    // `n` columns from `premiere` or a name (material names are stored
    // always, or for SPHERE only when the material exists; the storing
    // letter's result is whether it exists).
    enum class Nom : uint8_t { aucun, materiau, materiausitrouve, texture };
    struct Paire {
        uint8_t lettre;
        std::size_t premiere = 0;
        int n = 0;
        Nom nom = Nom::aucun;
    };
    // Runs the letters all three tables share (A clears every slot, B one,
    // C and D store and give back the centre, columns 0..2) and the pairs
    // given; false for any other letter.
    bool simples(uint8_t lettre, std::initializer_list<Paire> paires);
    // A slot alone (truncated, limited); false on an operand error.
    bool lireemplacement(Emplacement*& e);
    // The slot alone, then the values of `n` columns from `premiere`.
    void rendre(std::size_t premiere, int n);

private:
    bool paire(uint8_t lettre, const Paire& p);
    // The slot and `n` numbers read together (tabargs[1..n], not truncated):
    // they go to columns `premiere` onwards.
    void ecrire(std::size_t premiere, int n);
    // The slot, then a text result: the material (or texture) name.
    void rendrenom(bool texture);
    // The slot, then a name stored in the slot (always, or only when found);
    // the result is found. `chercher` answers the name's position.
    void nom(bool texture, bool toujours, int16_t (*chercher)(const std::string&));

    std::size_t colonnes_;
    std::array<Emplacement, 65> e_;
};

// The material of a slot for the making letters: its position in the
// scene, or 0 with the result 0 given when no scene is started or no
// material has that name (every object needs one).
int16_t materiau(const Emplacement& e);

} // namespace Vexo::emplacements
