// The list of slots of a stack (vexo_piles.h): slots 0..size() - 1 read and
// written as a vector's, that lie in a room of their own at its start or
// further in. Taking slot 1 out of a list with no item past its count
// (retirerbase) moves the list's start up one slot of its room instead of
// every slot above it down one: a queue kept on a stack takes its oldest
// item at the cost of its newest. The slots are moved back to the room's
// start only when the room past the list's end is used up.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Vexo
{

template <typename T> class ListePile
{
public:
    using value_type = T;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    constexpr ListePile() = default;
    ListePile(std::initializer_list<T> l) { copier(l.begin(), l.size()); }
    ListePile(const ListePile& a) { copier(a.zero_, a.size()); }
    ListePile(ListePile&& a) noexcept : zero_(a.zero_), fin_(a.fin_), debut_(a.debut_), place_(a.place_)
    {
        a.zero_ = a.fin_ = nullptr;
        a.debut_ = a.place_ = 0;
    }
    // Into the room it has when it holds the slots (each slot written over,
    // as a vector's copy writes them), else into a room of their number.
    ListePile& operator=(const ListePile& a)
    {
        if (this == &a)
            return *this;
        if (a.size() > place_) {
            ListePile c(a);
            swap(c);
            return *this;
        }
        T* const s = salle();
        T* fin = std::copy(a.zero_, a.fin_, s);
        for (T* p = fin; p < fin_; ++p)
            *p = T();
        zero_ = s;
        fin_ = fin;
        debut_ = 0;
        return *this;
    }
    ListePile& operator=(ListePile&& a) noexcept
    {
        ListePile c(std::move(a));
        swap(c);
        return *this;
    }
    ListePile& operator=(std::initializer_list<T> l)
    {
        ListePile c(l);
        swap(c);
        return *this;
    }
    ~ListePile() { liberer(); }

    void swap(ListePile& a) noexcept
    {
        std::swap(zero_, a.zero_);
        std::swap(fin_, a.fin_);
        std::swap(debut_, a.debut_);
        std::swap(place_, a.place_);
    }

    T& operator[](std::size_t i) { return zero_[i]; }
    const T& operator[](std::size_t i) const { return zero_[i]; }
    T* data() { return zero_; }
    const T* data() const { return zero_; }
    T* begin() { return zero_; }
    T* end() { return fin_; }
    const T* begin() const { return zero_; }
    const T* end() const { return fin_; }
    std::size_t size() const { return static_cast<std::size_t>(fin_ - zero_); }
    bool empty() const { return fin_ == zero_; }

    // n slots, each v.
    void assign(std::size_t n, const T& v)
    {
        ListePile c;
        c.allouer(n);
        std::fill_n(c.zero_, n, v);
        c.fin_ = c.zero_ + n;
        swap(c);
    }

    // n slots: the first ones kept, those past them empty. (Out of line, as
    // a vector's growth: its callers keep their sizes.)
    [[gnu::noinline]] void resize(std::size_t n)
    {
        if (n <= size()) {
            for (T* p = zero_ + n; p != fin_; ++p)
                *p = T();
            fin_ = zero_ + n;
        } else
            agrandir(n);
    }

    // Slot 1 taken out, every slot above it down one, slot 0 keeping its
    // value, the last slot emptied: the list those moves leave, for a list
    // of two slots at least whose slots past its items are all empty (the
    // slot that comes in at its end is).
    // (Laid where its callers want it: retirerbase, vexo_piles.h.)
    [[gnu::always_inline]] T retirerbase()
    {
        if (fin_ == salle() + place_) [[unlikely]]
            ramener();
        T r = std::move(zero_[1]);
        zero_[1] = std::move(zero_[0]);
        ++zero_;
        ++fin_;
        ++debut_;
        return r;
    }

    // The same, slot 1's value swapped into `dans`, whose old value leaves
    // the list: its room (a string's buffer) goes to the empty slot that
    // comes in at the end, for the next push to write into.
    [[gnu::always_inline]] void retirerbase(T& dans)
    {
        if (fin_ == salle() + place_) [[unlikely]]
            ramener();
        using std::swap;
        swap(dans, zero_[1]);
        zero_[1] = T();
        swap(zero_[1], *fin_);
        swap(zero_[1], zero_[0]);
        ++zero_;
        ++fin_;
        ++debut_;
    }

    friend bool operator==(const ListePile& a, const ListePile& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const ListePile& a, const std::vector<T>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // The room's first slot.
    T* salle() const { return zero_ - debut_; }

    // A room of p slots, every slot empty, the list at its start with no
    // slot.
    void allouer(std::size_t p)
    {
        T* const s = static_cast<T*>(::operator new(p * sizeof(T)));
        std::uninitialized_value_construct_n(s, p);
        zero_ = fin_ = s;
        debut_ = 0;
        place_ = static_cast<uint32_t>(p);
    }

    [[gnu::noinline]] void copier(const T* source, std::size_t n)
    {
        if (n == 0)
            return;
        allouer(n);
        std::copy_n(source, n, zero_);
        fin_ = zero_ + n;
    }

    // More slots than size(), n: those past the list's end in the room
    // (only empty slots), or a room of n slots or twice the list's, as a
    // vector grows. (Out of line, as a vector's growth: its callers keep
    // their sizes.)
    [[gnu::noinline]] void agrandir(std::size_t n)
    {
        if (zero_ && zero_ + n <= salle() + place_) {
            fin_ = zero_ + n;
            return;
        }
        ListePile c;
        c.allouer(std::max(n, 2 * size()));
        std::move(zero_, fin_, c.zero_);
        c.fin_ = c.zero_ + n;
        swap(c);
    }

    void liberer()
    {
        if (!zero_)
            return;
        T* const s = salle();
        std::destroy_n(s, place_);
        ::operator delete(s);
        zero_ = fin_ = nullptr;
        debut_ = place_ = 0;
    }

    // The slots moved back to the room's start, those they leave emptied,
    // or into a room of twice their number when the room would keep fewer
    // free slots than the list holds (a list grown in its room): the moves
    // stay one a slot taken at most.
    [[gnu::noinline]] void ramener()
    {
        const std::size_t n = size();
        if (place_ - n < n) {
            ListePile c;
            c.allouer(2 * n);
            std::move(zero_, fin_, c.zero_);
            c.fin_ = c.zero_ + n;
            swap(c);
            return;
        }
        T* const s = salle();
        T* fin = std::move(zero_, fin_, s);
        for (T* p = fin; p != fin_; ++p)
            *p = T();
        zero_ = s;
        fin_ = fin;
        debut_ = 0;
    }

    // Slot 0 first: the slots are read through it as a vector's through
    // its first member.
    T* zero_ = nullptr;
    T* fin_ = nullptr;
    // The list's start within the room and the room's size, in slots.
    uint32_t debut_ = 0;
    uint32_t place_ = 0;
};

} // namespace Vexo
