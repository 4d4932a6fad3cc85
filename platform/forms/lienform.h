// A form held without owning it: answers null once the form object is gone.
#pragma once

#include <memory>

namespace forms
{

class Form;

class LienForm
{
public:
    LienForm() = default;
    LienForm& operator=(Form* f);
    Form* get() const { return vie_.expired() ? nullptr : forme_; }
    void reset() { *this = nullptr; }

private:
    Form* forme_ = nullptr;
    std::weak_ptr<const bool> vie_;
};

} // namespace forms
