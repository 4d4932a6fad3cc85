/*
 * Maps a line type to a named ALSA simple element, and one control of that element to a
 * percentage. The constructor opens the mixer; Choose then stores the element, control type,
 * direction and raw range that both Value methods work from. A failed Choose leaves those as they
 * were and changes at most the names and the success flag. The elements belong to the mixer
 * handle, so element_ is valid only while mixer_ is open.
 */
#include "platform/media/mixer/clsmixer.h"

#include "platform/text/numbers.h"

#include <alsa/asoundlib.h>

namespace
{

// A line type and the simple-mixer element that stands for it; capture lines
// carry their volume on the recording side.
struct Ligne {
    int32_t type;
    const char* element;
    bool capture;
};

constexpr Ligne kLignes[] = {
    {clsMixer::kLigneHautParleurs, "Master", false},
    {clsMixer::kLigneCasque, "Headphone", false},
    {clsMixer::kLigneEnregistrement, "Capture", true},
    {clsMixer::kLigneLigne, "Line", false},
    {clsMixer::kLigneMicro, "Mic", false},
    {clsMixer::kLigneCD, "CD", false},
    {clsMixer::kLigneSon, "PCM", false},
};

const Ligne* ligneDe(int32_t type)
{
    for (const Ligne& l : kLignes)
        if (l.type == type)
            return &l;
    return nullptr;
}

snd_mixer_elem_t* chercherElement(snd_mixer_t* mixer, const char* nom)
{
    snd_mixer_selem_id_t* id = nullptr;
    // The id lives on this function's stack, so it needs no free and must not outlive the call.
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_selem_id_set_name(id, nom);
    return snd_mixer_find_selem(mixer, id);
}

bool aControle(snd_mixer_elem_t* e, int32_t typeControle, bool capture)
{
    if (typeControle == clsMixer::kControleVolume)
        return capture ? snd_mixer_selem_has_capture_volume(e) : snd_mixer_selem_has_playback_volume(e);
    if (typeControle == clsMixer::kControleMuet)
        return capture ? snd_mixer_selem_has_capture_switch(e) : snd_mixer_selem_has_playback_switch(e);
    return false;
}

} // namespace

clsMixer::clsMixer(const std::string& carte)
{
    snd_mixer_t* m = nullptr;
    if (snd_mixer_open(&m, 0) < 0)
        return;
    if (snd_mixer_attach(m, carte.c_str()) < 0 || snd_mixer_selem_register(m, nullptr, nullptr) < 0 ||
        snd_mixer_load(m) < 0) {
        // The handle is already open at this point, so it is closed here; mixer_ stays null, which
        // the other methods test for.
        snd_mixer_close(m);
        return;
    }
    mixer_ = m;
    Choose(kLigneHautParleurs, kControleVolume);
}

clsMixer::~clsMixer()
{
    if (mixer_)
        snd_mixer_close(mixer_);
}

bool clsMixer::Choose(int32_t typeComposant, int32_t typeControle)
{
    if (!mixer_) {
        succes_ = false;
        return succes_;
    }
    nomControle_.clear();
    nomLigne_.clear();
    succes_ = false;
    const Ligne* ligne = ligneDe(typeComposant);
    snd_mixer_elem_t* e = ligne ? chercherElement(mixer_, ligne->element) : nullptr;
    if (!e)
        return succes_;
    // Set before the control is checked: a line that exists but lacks the control keeps its name,
    // while the control's name stays empty.
    nomLigne_ = ligne->element;
    if (!aControle(e, typeControle, ligne->capture))
        return succes_;
    element_ = e;
    typeControle_ = typeControle;
    capture_ = ligne->capture;
    if (typeControle == kControleVolume) {
        if (capture_)
            snd_mixer_selem_get_capture_volume_range(e, &minimum_, &maximum_);
        else
            snd_mixer_selem_get_playback_volume_range(e, &minimum_, &maximum_);
    } else {
        // A switch gets the range 0..1 so that it goes through the same conversions as a volume: 0
        // percent is sound on, 100 is muted.
        minimum_ = 0;
        maximum_ = 1;
    }
    const char* sens = capture_ ? " Capture" : " Playback";
    nomControle_ = nomLigne_ + sens + (typeControle == kControleVolume ? " Volume" : " Switch");
    succes_ = true;
    return succes_;
}

int32_t clsMixer::Value()
{
    if (!mixer_ || !element_)
        return 0;
    snd_mixer_handle_events(mixer_); // take in changes made by others
    long valeur = 0;
    // The front left channel stands for the whole line when reading, whereas the setter writes
    // every channel.
    const auto canal = SND_MIXER_SCHN_FRONT_LEFT;
    if (typeControle_ == kControleVolume) {
        if (capture_)
            snd_mixer_selem_get_capture_volume(element_, canal, &valeur);
        else
            snd_mixer_selem_get_playback_volume(element_, canal, &valeur);
    } else {
        int actif = 0;
        if (capture_)
            snd_mixer_selem_get_capture_switch(element_, canal, &actif);
        else
            snd_mixer_selem_get_playback_switch(element_, canal, &actif);
        valeur = actif ? 0 : 1; // muted is 1
    }
    return pourcentage(valeur, minimum_, maximum_);
}

void clsMixer::Value(int32_t pourcent)
{
    if (!mixer_ || !element_ || pourcent < 0 || pourcent > 100)
        return;
    const long valeur = static_cast<long>(valeurDe(pourcent, minimum_, maximum_));
    if (typeControle_ == kControleVolume) {
        if (capture_)
            snd_mixer_selem_set_capture_volume_all(element_, valeur);
        else
            snd_mixer_selem_set_playback_volume_all(element_, valeur);
        return;
    }
    // The ALSA switch is on when sound passes, the reverse of muted. On the range 0..1, 30 percent
    // rounds to 0 and turns the switch on; 51 rounds to 1 and turns it off.
    const int actif = valeur ? 0 : 1;
    if (capture_)
        snd_mixer_selem_set_capture_switch_all(element_, actif);
    else
        snd_mixer_selem_set_playback_switch_all(element_, actif);
}

int32_t clsMixer::pourcentage(int64_t valeur, int64_t minimum, int64_t maximum)
{
    // A range with no width would divide by zero below.
    if (maximum == minimum)
        return 0;
    return static_cast<int32_t>(numtext::roundHalfEven(static_cast<double>(valeur - minimum) * 100.0 /
                                                       static_cast<double>(maximum - minimum)));
}

// The minimum is added after the rounding, which matters for halves: 50 percent of -1..2 is 1.5,
// rounded to 2, giving 1. Added first, it would make 0.5, which rounds to 0.
int64_t clsMixer::valeurDe(int32_t pourcent, int64_t minimum, int64_t maximum)
{
    return static_cast<int64_t>(
               numtext::roundHalfEven(static_cast<double>(maximum - minimum) * pourcent / 100.0)) +
           minimum;
}
