// What a call of the controls that may fail answers: numero 0 when it
// succeeded, else the framework's error number (9 subscript out of range,
// 13 type mismatch, 380 invalid property value, 381 invalid property array
// index, 457 key already in use, or a control's own) with its description
// and, for the errors a control raises as a component, their source (the
// program's name followed by the control's type, "tarvo.ToolBoxBarCtl").
#pragma once

#include <string>
#include <utility>

namespace controls
{

struct Statut {
    Statut() = default;
    Statut(int n, std::string d, std::string s = {})
        : numero(n), description(std::move(d)), source(std::move(s))
    {
    }

    int numero = 0;
    std::string description;
    std::string source;
    bool ok() const { return numero == 0; }
};

} // namespace controls
