#include "script/installation/installation.h"

#include <gtest/gtest.h>

#include <QImage>

#include <iostream>
#include <string>

#include "graphics/mfilterg.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_interne.h"
#include "start/motscles.h"

namespace
{

using Module1::Instr;

// The instructions that still fall to the default step-over once every
// family of the program is installed: printed for the reader, not a fault.
TEST(Installation, ListsTheInstructionsLeftWithoutAHandler)
{
    Vexo::installertout();
    std::string absents;
    int nombre = 0;
    for (int code = Module1::octetinstr(Module1::premiereinstruction);
         code <= Module1::octetinstr(Module1::derniereinstruction); ++code) {
        const Instr i = static_cast<Instr>(code);
        if (Vexo::handlerinstalle(i))
            continue;
        absents += (absents.empty() ? "" : " ") + std::string(Module1::motcle(i)) + " (" +
                   std::to_string(code) + ")";
        ++nombre;
    }
    std::cout << nombre << " instruction(s) without a handler: " << (absents.empty() ? "none" : absents)
              << "\n";
    RecordProperty("sans_handler", absents);
    // The element families and the engine's own flow are always installed.
    for (Instr i : {Instr::SUBROUTINE, Instr::WINDOW, Instr::LABEL, Instr::TEXTBOXRTF, Instr::KERVA,
                    Instr::PAO, Instr::VOCAL, Instr::FORM, Instr::DATATABLES, Instr::SYSTEM})
        EXPECT_TRUE(Vexo::handlerinstalle(i)) << Module1::motcle(i);
}

// The random filters draw from the script's generator: the same state
// gives the same picture, another state another one.
TEST(Installation, TheRandomFiltersDrawFromTheScriptsGenerator)
{
    Vexo::installertout();
    auto filtre = [](int numero, uint64_t graine) {
        QImage image(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) & 255));
        Vexo::etathasard = graine;
        mFilterG::appliquefiltre(numero, image, 6, 0, 0, 0, 0);
        return image;
    };
    for (int numero : {4, 29}) {
        const QImage a = filtre(numero, 0x1234), b = filtre(numero, 0x1234), c = filtre(numero, 0x9876);
        EXPECT_EQ(a, b) << "filter " << numero;
        EXPECT_NE(a, c) << "filter " << numero;
    }
}

} // namespace
