#!/usr/bin/env bash
# Makes the sound fixtures once into the folder given (default: ./son):
# a 3 s stereo 44100 Hz 16-bit WAV (two tones), the same as a 128 kbit/s
# constant-bit-rate MP3 and as a variable-bit-rate MP3 with its Xing tag.
# Tests call it when the folder lacks a file.
set -euo pipefail
dir=${1:-son}
mkdir -p "$dir"
cd "$dir"
if [ ! -s ton3s.wav ]; then
  sox -n -r 44100 -c 2 -b 16 ton3s.wav.tmp.wav synth 3 sine 440 sine 660 vol 0.5
  mv ton3s.wav.tmp.wav ton3s.wav
fi
if [ ! -s cbr128.mp3 ]; then
  lame --quiet --noreplaygain -b 128 --cbr ton3s.wav cbr128.mp3.tmp
  mv cbr128.mp3.tmp cbr128.mp3
fi
if [ ! -s vbr.mp3 ]; then
  lame --quiet --noreplaygain -V 4 ton3s.wav vbr.mp3.tmp
  mv vbr.mp3.tmp vbr.mp3
fi
