// Reads and sets one control of a line of the sound card's mixer, by default
// the volume of the speakers, as a percentage. Over ALSA's simple mixer on
// the default card: the speakers line is the element "Master".
#pragma once

#include <cstdint>
#include <string>

typedef struct _snd_mixer snd_mixer_t;
typedef struct _snd_mixer_elem snd_mixer_elem_t;

class clsMixer
{
public:
    // Line types (component types) and control types a caller may choose.
    static constexpr int32_t kLigneHautParleurs = 4;
    static constexpr int32_t kLigneCasque = 5;
    static constexpr int32_t kLigneEnregistrement = 7;
    static constexpr int32_t kLigneLigne = 0x1002;
    static constexpr int32_t kLigneMicro = 0x1003;
    static constexpr int32_t kLigneCD = 0x1005;
    static constexpr int32_t kLigneSon = 0x1008;
    static constexpr int32_t kControleVolume = 0x50030001;
    static constexpr int32_t kControleMuet = 0x20010002;

    // Opens the card's mixer and chooses the speakers' volume.
    explicit clsMixer(const std::string& carte = "default");
    ~clsMixer();
    clsMixer(const clsMixer&) = delete;
    clsMixer& operator=(const clsMixer&) = delete;

    std::string ChannelName() const { return nomControle_; } // the chosen control's name
    bool Choose(int32_t typeComposant, int32_t typeControle);
    std::string ControlName() const { return nomLigne_; } // the chosen line's name
    bool Success() const { return succes_; }
    // The control's value as a percentage of its range; 0 without a mixer.
    int32_t Value();
    // Sets the value from a percentage; anything outside 0..100 is ignored.
    void Value(int32_t pourcent);

    // The conversions, halves rounded to even.
    static int32_t pourcentage(int64_t valeur, int64_t minimum, int64_t maximum);
    static int64_t valeurDe(int32_t pourcent, int64_t minimum, int64_t maximum);

private:
    snd_mixer_t* mixer_ = nullptr;
    snd_mixer_elem_t* element_ = nullptr; // the chosen line
    int32_t typeControle_ = 0;
    bool capture_ = false;
    long minimum_ = 0;
    long maximum_ = 0;
    bool succes_ = false;
    std::string nomControle_;
    std::string nomLigne_;
};
