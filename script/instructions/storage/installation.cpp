// Installs the four data-storage instructions, MEM and COL, and the steps
// that the engine's events run on the stores (see stockage.h).
#include "script/instructions/instructions.h"
#include "script/instructions/storage/indextextes.h"
#include "script/instructions/storage/memory.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"

namespace Vexo
{

int16_t gardedonnees = 0;

namespace
{

void effacertablesvar()
{
    for (int t = 0; t < 10; ++t)
        stockage::effacertablevar(t);
    effacercasiers();
}

// Before a compile or a run: areas 0 to 4 are freed, 5 to 9 kept.
void razstockages()
{
    for (std::size_t a = 0; a < 5; ++a)
        zonesmemoire[a] = ZoneMemoire{};
    zonechoisie = 0;
    formatchoisi = 0;
}

// The engine initialisation (start-up and the end of every run); the
// interpreter erases the ten variable tables itself.
void initstockages()
{
    effacercasiers();
    tamponcopietextes = {};
    tamponcopienombres = {};
    zonechoisie = 0;
    formatchoisi = 0;
}

// The run-time window's clean-up after the engine initialisation: the
// areas always go; the stacks, the variable tables and slot list, and the
// data tables stay while a manager program keeps its data.
void nettoyerstockages()
{
    effacerzones();
    if (gardedonnees == 1)
        return;
    effacerpiles();
    effacertablesvar();
    effacertablesdonnees();
}

} // namespace

void effacertablesdonnees()
{
    tablesdonnees = {};
}

void effacercasiers()
{
    casiersvar = {};
}

void stockagesdepart()
{
    effacertablesdonnees();
    effacertablesvar();
    tamponcopietextes = {};
    tamponcopienombres = {};
    effacerpiles();
    effacerzones();
}

void liberergardedonnees()
{
    if (gardedonnees != 1)
        return;
    gardedonnees = 0;
    effacertablesdonnees();
    effacertablesvar();
    effacerpiles();
}

void installerinstructionsstockage()
{
    static bool installees = false;
    if (installees)
        return;
    installees = true;
    installerhandler(Instr::DATATABLES, execdatatables);
    installerlettrestablesdonnees();
    installerhandler(Instr::STACK, execstack);
    installerlettrespile();
    installerlettrespileliste();
    installerhandler(Instr::MEMORY, execmemory);
    installerlettresmemoire();
    installerlettrestextesmemoire();
    installerhandler(Instr::VARTABLE, execvartable);
    installerlettrestablesvar();
    installerlettrestextestablesvar();
    stockage::installerindextextes();
    installerfonction(Instr::MEM, fonctionmem);
    memlue = true; // it reads the areas, nothing else
    installerfonction(Instr::COL, fonctioncol);
    ajouterreinit(razstockages);
    ajouterinitmoteur(initstockages);
    ajouterfinexecution(nettoyerstockages);
    // MANAGER A: 1 the stacks, 2 the slot list (it erases the variable
    // tables itself), 3 the data tables; 5 frees all three.
    ajouterliberationmanager(1, effacerpiles);
    ajouterliberationmanager(2, effacercasiers);
    ajouterliberationmanager(3, effacertablesdonnees);
    stockagesdepart();
}

} // namespace Vexo
