#include "controls/skin/clsrcmcombo.h"

#include "platform/forms/form.h"

namespace skin
{

struct clsRCMCombo::Habille
{
    QPointer<QWidget> widget;
    int genre = 1;
};

clsRCMCombo::clsRCMCombo() = default;
clsRCMCombo::~clsRCMCombo() { ReleaseSkin(); }

forms::Form* clsRCMCombo::p_OParentObj() const { return vieForme_.expired() ? nullptr : forme_; }
void clsRCMCombo::p_OParentObj(forms::Form* f)
{
    forme_ = f;
    vieForme_ = f ? f->jetonVie() : std::weak_ptr<const bool>{};
}
void clsRCMCombo::p_FrameColor(std::int32_t c) { couleurCadre_ = c; }
void clsRCMCombo::p_FrameHighLite(std::int32_t c) { couleurCadreVif_ = c; }
void clsRCMCombo::Attatch_ComboBox() {}
std::int32_t clsRCMCombo::GetLngColor(std::int32_t& c) const { return c; }
int clsRCMCombo::etatControle(const QWidget*) const { return 0; }
std::int32_t clsRCMCombo::couleurEtat(int) const { return 0; }
std::vector<QWidget*> clsRCMCombo::controlesHabilles() const { return {}; }
bool clsRCMCombo::eventFilter(QObject* o, QEvent* e) { return QObject::eventFilter(o, e); }
void clsRCMCombo::CutCells() {}
void clsRCMCombo::AttachControls() {}
void clsRCMCombo::MakeFrameColors() {}
void clsRCMCombo::DetachControls() {}
void clsRCMCombo::ReleaseSkin() {}
void clsRCMCombo::dessiner(QComboBox*, QPainter&, int) {}
clsRCMCombo::Habille* clsRCMCombo::trouver(const QObject*) { return nullptr; }
const clsRCMCombo::Habille* clsRCMCombo::trouver(const QObject*) const { return nullptr; }

} // namespace skin
