// The multimedia backend behind a small interface. Qt Multimedia and what it
// brings (the sound server's client, its codec libraries, Qt Network) are
// heavy, and most programs never play a sound: they stay out of the
// executable and load with the first player or sound output, from the
// module built in moteur/ (lib/tarvo/libtarvo_media.so beside the
// executable's bin/).
#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;
class QWidget;

namespace media::moteur
{

// What a player does, in the backend's own order.
enum class Etat { arrete, enlecture, enpause };
// Where its file stands, in the backend's own order.
enum class Statut { aucun, chargement, charge, bloque, tampon, tamponne, fin, invalide };

// A player of one file at a time.
class Lecteur
{
public:
    virtual ~Lecteur() = default;
    // A local file (chemins::urllocale); an empty URL lets the file go.
    virtual void setSource(const QUrl& fichier) = 0;
    virtual void jouer() = 0;
    virtual void pause() = 0;
    virtual void arreter() = 0;
    // Milliseconds from the start of the file.
    virtual void setPosition(int64_t ms) = 0;
    virtual int64_t position() const = 0;
    virtual Etat etat() const = 0;
    virtual Statut statut() const = 0;
    // Whether the backend failed on the file set (the next play clears it).
    virtual bool enerreur() const = 0;
    // 0..100; nothing for a player without sound.
    virtual void setVolume(int volume) = 0;

    // Heard on the window's thread: a fault of the backend on the file,
    // and each new status.
    std::function<void()> surErreur;
    std::function<void(Statut)> surStatut;
};

// The picture of a player: the film fitted to the widget, its proportions
// kept, on black. Escape or a double click leaves full screen, after which
// the picture fills its parent again.
class Vue
{
public:
    virtual ~Vue() = default;
    virtual QWidget* widget() = 0;
    virtual bool pleinEcran() const = 0;
    virtual void setPleinEcran(bool oui) = 0;
    // The frame shown now (null before the first).
    virtual QImage image() const = 0;
};

// An output of PCM samples to the default sound device, used on the thread
// that made it.
class SortieSon
{
public:
    virtual ~SortieSon() = default;
    // Plays what `source` gives from now on; false when the output cannot start.
    virtual bool demarrer(QIODevice* source) = 0;
    // At once, whatever is still queued.
    virtual void arreter() = 0;
    virtual bool active() const = 0;
    // Microseconds of sound taken by the device.
    virtual int64_t entendu() const = 0;
    // Microseconds of sound the output's buffer holds.
    virtual int64_t dureeTampon() const = 0;
};

class Moteur
{
public:
    virtual ~Moteur() = default;
    // A picture inside `parent`, which owns it.
    virtual Vue* creerVue(QWidget* parent) = 0;
    // A player whose frames go to `vue` as long as it lasts, and whose sound
    // goes to the default device when there is one.
    virtual std::unique_ptr<Lecteur> creerLecteur(Vue& vue) = 0;
    // A silent player whose frames come to `image` as pictures, on the
    // window's thread.
    virtual std::unique_ptr<Lecteur> creerLecteur(std::function<void(const QImage&)> image) = 0;
    // An output of `canaux` channels of `bits`-bit samples (8, 16 or 32).
    virtual std::unique_ptr<SortieSon> creerSortie(int frequence, int canaux, int bits) = 0;
};

// The name of the function, exported by the module, that answers its backend.
inline constexpr const char* fabriquemoteur = "tarvo_moteur_media";

} // namespace media::moteur

namespace media
{

// The backend, its libraries loaded at the first call; null (and a message
// on the standard error, once) when they cannot be loaded.
moteur::Moteur* moteurmedia();

// Whether the backend's libraries are loaded in this process.
bool moteurmediacharge();

} // namespace media
