// ITCoolwindows: the designer's preview of a themed window (COOLWINDOWS).
// It keeps nothing of the design and raises no events: a mock-up of the
// themed chrome (a header band 116 pixels high with the title, two large
// legends and the icon sockets, the right-hand corner with its close box
// and help button, an optional second band, a left or right side panel by
// style, and a thin edge or a bar along the bottom) in the light model
// (`Modele` 1) or the dark one (0), from the run-time chrome's pictures.
// The stored values are kept as given; only the drawing limits them.
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/sacproprietes.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"

#include <string>

namespace designer
{

class ITCoolwindows : public controls::ControleUtilisateur
{
public:
    ITCoolwindows() = default;
    ITCoolwindows(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ITCoolwindows"; }

    // Texts: stored and put into their label at once; no drawing.
    const std::string& Titre() const { return titre_; }
    void setTitre(std::string_view v);
    const std::string& Legende1() const { return legendes_[0]; }
    void setLegende1(std::string_view v) { legende(0, v); }
    const std::string& Legende2() const { return legendes_[1]; }
    void setLegende2(std::string_view v) { legende(1, v); }
    const std::string& Legende3() const { return legendes_[2]; }
    void setLegende3(std::string_view v) { legende(2, v); }
    const std::string& Legende4() const { return legendes_[3]; }
    void setLegende4(std::string_view v) { legende(3, v); }
    // The style (drawn 0..7), the model (1 light, 0 dark) and the bottom
    // bar's height (drawn 0..320, 0 the thin edge): each draws.
    int32_t Interface() const { return interface_; }
    void setInterface(int32_t v);
    int32_t Modele() const { return modele_; }
    void setModele(int32_t v);
    int32_t Bpage() const { return bpage_; }
    void setBpage(int32_t v);

    void ReadProperties(const controls::SacProprietes& sac);
    void WriteProperties(controls::SacProprietes& sac);

    // The pieces, named as in the run-time chrome.
    forms::Label Label4;
    forms::Image Image1;
    forms::Label Label5, Label3;
    forms::Image Image14, Image13;
    forms::Label Label2;
    forms::Image Image11, Image6, Image7_4, Image7_3, Image12, Image10, Image7_0, Image4;
    forms::Label Label1, Label6;
    forms::Image Image5, Image3;
    forms::Shape Shape1;
    forms::Image Image9_0, Image9_1;

protected:
    void initialiser() override;
    void redimensionner() override { dessinerapercu(); }

private:
    void legende(int i, std::string_view v);
    void dessinerapercu();
    void poserpieces();

    std::string titre_ = "Tarvo";
    std::string legendes_[4] = {"Legende 1", "Legende 2", "Legende 3", "Legende 4"};
    int32_t interface_ = 5, modele_ = 1, bpage_ = 0;
    // The sizes the drawing sets, kept when a new one comes out negative.
    struct Tailles {
        int image1 = 440, image5 = 749, label5 = 680, image12 = 32, image14 = 129;
    } tailles_;
};

} // namespace designer
