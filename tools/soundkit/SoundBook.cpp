#include "tools/soundkit/SoundBook.h"

#include "tools/soundkit/Envelope.h"
#include "tools/soundkit/Filter.h"
#include "tools/soundkit/NoiseSource.h"
#include "tools/soundkit/Oscillator.h"

#include <cmath>
#include <numbers>

namespace soundkit {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kEdgeFade = 0.004;
// Headroom, so that several sounds at once rarely clip the mix.
constexpr double kPeakLimit = 0.8;

double note(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

SampleBuffer shaped(Oscillator oscillator, Envelope envelope, double seconds) {
  SampleBuffer out = oscillator.render(seconds);
  envelope.apply(out);
  return out;
}

// A soft bell: a few partials, the higher ones dying sooner.
SampleBuffer chime(double hz, double seconds) {
  struct Partial {
    double ratio, gain, decayShare;
  };
  static constexpr Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.6}, {3.01, 0.12, 0.4}, {4.2, 0.05, 0.25}};
  SampleBuffer out(seconds);
  for (const Partial& p : partials) {
    if (hz * p.ratio > 0.45 * kSampleRate) continue;
    out.mix(shaped(Oscillator(Waveform::Sine, hz * p.ratio), Envelope::pluck(0.003, seconds * p.decayShare), seconds),
            0.0, p.gain);
  }
  return out;
}

// A bubble: a sine that rises quickly and dies.
SampleBuffer bubble(double fromHz, double toHz, double seconds) {
  return shaped(Oscillator(Waveform::Sine, fromHz, toHz), Envelope::pluck(0.004, seconds), seconds);
}

SampleBuffer filteredNoise(std::uint32_t seed, double seconds, const Filter& filter, const Envelope& envelope) {
  SampleBuffer out = NoiseSource(seed).render(seconds);
  filter.apply(out);
  envelope.apply(out);
  return out;
}

SampleBuffer softTone(Waveform waveform, double fromHz, double toHz, double seconds, const Envelope& envelope,
                      double lowPassHz) {
  SampleBuffer out = Oscillator(waveform, fromHz, toHz).render(seconds);
  Filter(FilterMode::LowPass, lowPassHz).apply(out);
  envelope.apply(out);
  return out;
}

// Rising major arpeggio that rings out on a held chord.
SampleBuffer levelComplete() {
  SampleBuffer out(1.35);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) out.mix(chime(note(notes[i]), 0.9), 0.11 * i, 0.8);
  out.mix(chime(note(88), 0.95), 0.4, 0.45);
  for (int n : {72, 76, 79})
    out.mix(softTone(Waveform::Triangle, note(n), note(n), 0.95, Envelope::swell(0.08, 0.5), 2500.0), 0.4, 0.18);
  return out;
}

// Three falling steps and a last note that sags: deflated, not alarming.
SampleBuffer outOfEnergy() {
  SampleBuffer out(1.05);
  const int steps[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i)
    out.mix(softTone(Waveform::SoftSquare, note(steps[i]), note(steps[i]) * 0.98, 0.2, Envelope::swell(0.015, 0.06),
                     1400.0),
            0.2 * i, 0.6);
  SampleBuffer sag = Oscillator(Waveform::SoftSquare, note(64), note(64) * 0.89).vibrato(0.25, 5.5).render(0.45);
  Filter(FilterMode::LowPass, Filter::sweep(1400.0, 500.0, 0.45)).apply(sag);
  Envelope::swell(0.02, 0.3).apply(sag);
  out.mix(sag, 0.6, 0.7);
  return out;
}

// A soft thump and two bright coins, then a sprinkle of sparkles.
SampleBuffer collectReward() {
  SampleBuffer out(0.8);
  out.mix(shaped(Oscillator(Waveform::Sine, 180.0, 90.0), Envelope::pluck(0.004, 0.18), 0.2), 0.0, 0.5);
  out.mix(chime(note(88), 0.5), 0.0, 0.6);
  out.mix(chime(note(95), 0.7), 0.08, 0.55);
  const double sparkles[][2] = {{0.18, 2637.0}, {0.26, 3136.0}, {0.33, 2793.8}, {0.41, 3520.0}};
  for (const auto& s : sparkles) out.mix(bubble(s[1] * 0.9, s[1], 0.12), s[0], 0.18);
  return out;
}

// Air rushing past: band-passed noise whose centre rises as the net flies off.
SampleBuffer netThrow() {
  SampleBuffer out = filteredNoise(0x5EA1u, 0.45, Filter(FilterMode::BandPass, Filter::sweep(300.0, 3000.0, 0.38), 2.5),
                                   Envelope::pluck(0.17, 0.3));
  out.mix(filteredNoise(0x7E57u, 0.45, Filter(FilterMode::LowPass, 450.0), Envelope::pluck(0.12, 0.25)), 0.0, 0.25);
  return out;
}

// A splash: a burst of noise that darkens as it falls back, a low thud and a few droplets.
SampleBuffer netLand() {
  SampleBuffer out =
      filteredNoise(0x5B1A5u, 0.6, Filter(FilterMode::LowPass, Filter::sweep(6000.0, 450.0, 0.35), 0.9),
                    Envelope::pluck(0.006, 0.45));
  out.mix(shaped(Oscillator(Waveform::Sine, 130.0, 60.0), Envelope::pluck(0.004, 0.16), 0.18), 0.0, 0.5);
  const double drops[][3] = {{0.09, 650.0, 1400.0}, {0.17, 900.0, 1900.0}, {0.27, 760.0, 1600.0}};
  for (const auto& d : drops) out.mix(bubble(d[1], d[2], 0.07), d[0], 0.22);
  return out;
}

// Two low, round "bwoop"s that droop: too big to catch.
SampleBuffer bigFishPopup() {
  SampleBuffer out(0.62);
  out.mix(bubble(400.0, 700.0, 0.05), 0.0, 0.3);
  for (int i = 0; i < 2; ++i)
    out.mix(softTone(Waveform::SoftSquare, 330.0, 210.0, 0.24, Envelope::swell(0.012, 0.1), 1300.0), 0.04 + 0.3 * i,
            0.8);
  return out;
}

// A happy upward bloop and a bright bell on top.
SampleBuffer caughtFish() {
  SampleBuffer out(0.45);
  out.mix(bubble(380.0, 950.0, 0.14), 0.0, 0.7);
  out.mix(chime(note(81), 0.35), 0.08, 0.5);
  out.mix(chime(note(88), 0.32), 0.13, 0.35);
  return out;
}

// One small, quick pop per fish counted.
SampleBuffer countFish() {
  SampleBuffer out = shaped(Oscillator(Waveform::Sine, 1150.0, 1600.0), Envelope::pluck(0.003, 0.1), 0.12);
  out.mix(shaped(Oscillator(Waveform::Sine, 2300.0, 3200.0), Envelope::pluck(0.002, 0.05), 0.12), 0.0, 0.15);
  return out;
}

// Ding-ding: a rising fourth.
SampleBuffer targetComplete() {
  SampleBuffer out(0.72);
  out.mix(chime(note(79), 0.55), 0.0, 0.8);
  out.mix(chime(note(84), 0.6), 0.12, 0.8);
  return out;
}

// A quick shimmering run up and a glowing chord: something special.
SampleBuffer rareFishPopup() {
  SampleBuffer out(1.0);
  out.mix(shaped(Oscillator(Waveform::Sine, 300.0, 1200.0), Envelope::swell(0.05, 0.15), 0.3), 0.0, 0.25);
  const int run[] = {81, 85, 88, 93, 97};
  for (int i = 0; i < 5; ++i) out.mix(chime(note(run[i]), 0.6), 0.06 * i, 0.45);
  for (int n : {81, 85, 88}) {
    SampleBuffer glow = Oscillator(Waveform::Triangle, note(n)).vibrato(0.12, 6.0).render(0.7);
    Filter(FilterMode::LowPass, 3000.0).apply(glow);
    Envelope::swell(0.1, 0.45).apply(glow);
    out.mix(glow, 0.3, 0.15);
  }
  return out;
}

// The classic coin: a short note and a higher ringing one.
SampleBuffer countCash() {
  SampleBuffer out(0.26);
  out.mix(softTone(Waveform::SoftSquare, note(83), note(83), 0.06, Envelope::swell(0.003, 0.01), 4000.0), 0.0, 0.6);
  out.mix(softTone(Waveform::SoftSquare, note(88), note(88), 0.2, Envelope::pluck(0.003, 0.2), 4000.0), 0.06, 0.6);
  return out;
}

// A wobbling rise into a bright chord: power going up.
SampleBuffer upgrade() {
  SampleBuffer out(0.72);
  SampleBuffer rise = Oscillator(Waveform::Triangle, 300.0, 1250.0).vibrato(0.6, 14.0).render(0.34);
  Filter(FilterMode::LowPass, 3500.0).apply(rise);
  Envelope::swell(0.03, 0.06).apply(rise);
  out.mix(rise, 0.0, 0.6);
  for (int n : {84, 88, 91}) out.mix(chime(note(n), 0.4), 0.3, 0.35);
  return out;
}

// A short soft click with a little body under it.
SampleBuffer buttonClick() {
  SampleBuffer out = shaped(Oscillator(Waveform::Sine, 1700.0, 1400.0), Envelope::pluck(0.001, 0.035), 0.1);
  out.mix(shaped(Oscillator(Waveform::Sine, 600.0, 450.0), Envelope::pluck(0.001, 0.06), 0.1), 0.0, 0.5);
  out.mix(filteredNoise(0xC11Cu, 0.1, Filter(FilterMode::BandPass, 3000.0, 1.0), Envelope::pluck(0.0005, 0.012)), 0.0,
          0.4);
  return out;
}

// Bubbles rising to the surface, then a three-note reveal.
SampleBuffer fishUnlock() {
  SampleBuffer out(0.9);
  const double bubbles[][3] = {
      {0.0, 500.0, 1150.0}, {0.07, 640.0, 1450.0}, {0.13, 580.0, 1300.0}, {0.2, 800.0, 1800.0}};
  for (const auto& b : bubbles) out.mix(bubble(b[1], b[2], 0.08), b[0], 0.4);
  const int reveal[] = {86, 90, 93};
  for (int i = 0; i < 3; ++i) out.mix(chime(note(reveal[i]), 0.55), 0.28 + 0.09 * i, 0.55);
  return out;
}

// The bigger reveal: a run of bubbles, a four-note fanfare over a warm chord and a last sparkle.
SampleBuffer aquariumUnlock() {
  SampleBuffer out(1.45);
  for (int i = 0; i < 6; ++i) {
    const double from = 450.0 + 70.0 * ((i * 3) % 5);
    out.mix(bubble(from, from * 2.3, 0.08), 0.05 * i, 0.35);
  }
  const int fanfare[] = {79, 83, 86, 91};
  for (int i = 0; i < 4; ++i) out.mix(chime(note(fanfare[i]), 0.8), 0.32 + 0.1 * i, 0.6);
  for (int n : {67, 71, 74}) {
    SampleBuffer warm = Oscillator(Waveform::Triangle, note(n)).vibrato(0.08, 5.0).render(0.95);
    Filter(FilterMode::LowPass, 2000.0).apply(warm);
    Envelope::swell(0.15, 0.5).apply(warm);
    out.mix(warm, 0.45, 0.2);
  }
  out.mix(chime(note(98), 0.5), 0.9, 0.25);
  return out;
}

// Ten seconds of sea: waves that swell twice, foam on their crests, and a quiet open chord. Every
// part repeats exactly over the ten seconds (the chord's frequencies are multiples of 0.1 Hz, the
// swells divide the length, the filters run looped), so the loop has no seam.
SampleBuffer ambientLoop() {
  constexpr double kLength = 10.0;
  auto swell = [](double t) {
    const double wave = 0.5 - 0.5 * std::cos(kTwoPi * t / 5.0);
    return std::pow(wave, 1.5) * (0.8 + 0.2 * std::cos(kTwoPi * t / kLength));
  };

  SampleBuffer waves = NoiseSource(0xA3B1u).render(kLength);
  Filter(FilterMode::LowPass, [&](double t) { return 280.0 + 650.0 * swell(t); }, 0.6).applyLooped(waves);
  SampleBuffer foam = NoiseSource(0xF0A3u).render(kLength);
  Filter(FilterMode::BandPass, 2200.0, 0.8).applyLooped(foam);
  for (std::size_t i = 0; i < waves.size(); ++i) {
    const double s = swell(static_cast<double>(i) / kSampleRate);
    waves[i] *= 0.3 + 0.7 * s;
    foam[i] *= s * s * s;
  }

  SampleBuffer out(kLength);
  out.mix(waves, 0.0, 1.0);
  out.mix(foam, 0.0, 0.12);
  struct PadNote {
    double hz, gain, tremoloHz;
  };
  static constexpr PadNote pad[] = {{110.0, 0.05, 0.1}, {164.8, 0.035, 0.2}, {220.0, 0.03, 0.3}, {277.2, 0.02, 0.1}};
  for (const PadNote& p : pad) {
    SampleBuffer tone = Oscillator(Waveform::Sine, p.hz).render(kLength);
    for (std::size_t i = 0; i < tone.size(); ++i)
      tone[i] *= 0.6 + 0.4 * std::sin(kTwoPi * p.tremoloHz * static_cast<double>(i) / kSampleRate);
    out.mix(tone, 0.0, p.gain);
  }
  return out;
}

}  // namespace

const std::vector<SoundRecipe>& SoundBook::recipes() {
  static const std::vector<SoundRecipe> book = {
      {"level complete", levelComplete},
      {"out of energy", outOfEnergy, 0.2},
      {"collect reward", collectReward},
      {"net throw", netThrow, 0.18},
      {"net land", netLand},
      {"big fish popup", bigFishPopup, 0.2},
      {"caught fish", caughtFish},
      {"count fish", countFish, 0.14},
      {"target complete", targetComplete},
      {"rare fish popup", rareFishPopup},
      {"count cash", countCash, 0.16},
      {"upgrade", upgrade},
      {"button click", buttonClick, 0.12},
      {"fish unlock", fishUnlock},
      {"aquarium unlock", aquariumUnlock},
      {"ambient loop", ambientLoop, 0.09, true},
  };
  return book;
}

std::vector<std::int16_t> SoundBook::render(const SoundRecipe& recipe) {
  SampleBuffer sound = recipe.build();
  if (!recipe.loops) sound.fadeEnds(kEdgeFade);
  sound.setLoudness(recipe.loudness, kPeakLimit);
  return sound.toPcm16();
}

}  // namespace soundkit
