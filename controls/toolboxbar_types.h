// The records of the tool-box bar (one bar, one item), the key-or-index
// argument of its look-ups and the numbered errors it answers.
//
// Every bar and item carries an `Id` handed out once by its control and
// never reused; the bar and item objects name them by `Id`, so that they
// keep naming the same entry whatever happens to the order.
#pragma once

#include "controls/statut.h"
#include "platform/gdi/dc.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace controls
{

struct tToolItem {
    std::string Caption;
    std::string Key;
    std::int32_t ItemData = 0;
    std::int32_t IconIndex = 0; // zero-based in the bound image list; -1 none
    std::string Tag;
    bool Enabled = false;
    bool Selected = false;
    bool CanDrag = false;
    gdi::Rect ItemRect; // unscrolled cell within the open bar
    bool Pressed = false, Hot = false;
    std::int32_t Id = 0;
};

struct tToolBoxBar {
    std::string Caption;
    std::string Key;
    std::int32_t ItemData = 0;
    std::int32_t IconIndex = 0;
    std::string Tag;
    bool ListStyle = false;
    bool Sorted = false;
    bool Visible = false;
    std::vector<tToolItem> Items; // display order; ItemCount is its size
    gdi::Rect HeaderRect;
    gdi::Rect UpButtonRect;
    bool UpButtonPressed = false, UpButtonHot = false;
    gdi::Rect DownButtonRect;
    bool DownButtonPressed = false, DownButtonHot = false;
    gdi::Rect ItemAreaRect;
    bool Pressed = false, Hot = false;
    std::int32_t ContentHeight = 0;
    std::int32_t ScrollOffset = 0; // 0 or negative
    std::int32_t Id = 0;

    int ItemCount() const { return int(Items.size()); }
};

// A key-or-index argument: omitted (or null), a number (a position), or a
// text (a key, unless it reads as a number).
using CleOuIndex = std::variant<std::monostate, double, std::string>;

// The errors of the store and the object model, with the tool-box bar as
// their source.
Statut erreurIndice();      // 9 "Subscript out of range"
Statut erreurType();        // 13 "Type mismatch"
Statut erreurCleEmployee(); // 457 key already in use

// A value or the error that stopped the call.
template <class T> struct ResultatTbb {
    T valeur{};
    Statut erreur;
    bool ok() const { return erreur.ok(); }
    ResultatTbb() = default;
    ResultatTbb(T v) : valeur(std::move(v)) {}
    ResultatTbb(Statut e) : erreur(std::move(e)) {}
};

class ToolBoxBarCtl;

// How the bar and item objects hold their control: weakly, so that an
// object kept after the control's window went answers as the control gone.
struct ProprietaireTbb {
    std::weak_ptr<ToolBoxBarCtl*> ancre;
    ToolBoxBarCtl* resoudre() const
    {
        auto a = ancre.lock();
        return a ? *a : nullptr;
    }
};

// Whether a key-or-index argument reads as a number, and its value.
bool litCommeNombre(const CleOuIndex& v, double* nombre = nullptr);

} // namespace controls
