"""Sound effects and music: assets/Sounds/*.ogg, Ogg Vorbis, mono 22050 Hz.

Everything is synthesised from sines, shaped noise and envelopes with fixed seeds. One-shot
sounds get short fades so they start and end on silence; the two loops are rendered on a
circular buffer (tails wrap to the start) so the last sample runs straight into the first.

Every sound leaves through write_sound: 16-bit PCM, encoded to Ogg Vorbis (a seventh of the
WAV's size; SDL_mixer decodes it with stb_vorbis on the phone, libvorbis on the desktop), then
decoded back and checked against what went in. Needs oggenc and oggdec (Debian's vorbis-tools);
the sounds it writes are committed, so only this generator needs them, not the build.
"""
import io
import math
import os
import random
import struct
import subprocess
import tempfile
import wave
import zlib

RATE = 22050
TAU = 2.0 * math.pi
OUT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sounds")


# --- building blocks -------------------------------------------------------------------------

def samples(seconds):
    return int(round(seconds * RATE))


def noise(count, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


class Biquad:
    """Second-order filter (bandpass, lowpass or highpass) whose centre can be moved while running."""

    def __init__(self, kind, freq, q):
        self.kind, self.q = kind, q
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.tune(freq)

    def tune(self, freq):
        w = TAU * min(freq, RATE * 0.45) / RATE
        alpha, cw = math.sin(w) / (2.0 * self.q), math.cos(w)
        if self.kind == "band":
            b = (alpha, 0.0, -alpha)
        elif self.kind == "low":
            b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
        else:
            b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
        a0 = 1 + alpha
        self.b = tuple(v / a0 for v in b)
        self.a = (-2 * cw / a0, (1 - alpha) / a0)

    def __call__(self, x):
        y = self.b[0] * x + self.b[1] * self.x1 + self.b[2] * self.x2 - self.a[0] * self.y1 - self.a[1] * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def filtered(signal, kind, freq, q=0.707):
    f = Biquad(kind, freq, q)
    return [f(x) for x in signal]


def swept(signal, kind, freq_at, q=0.9, block=64):
    """Filters with a centre frequency that follows freq_at(seconds)."""
    f = Biquad(kind, freq_at(0.0), q)
    out = []
    for i, x in enumerate(signal):
        if i % block == 0:
            f.tune(freq_at(i / RATE))
        out.append(f(x))
    return out


def add_into(buffer, signal, start, gain=1.0, wrap=False):
    """Mixes signal into buffer from sample start; with wrap, what runs past the end starts over."""
    n = len(buffer)
    for i, v in enumerate(signal):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        buffer[j] += v * gain


def adsr(count, attack, decay, sustain, release):
    """Per-sample envelope of a note of count samples; times in seconds."""
    a, d, r = max(1, samples(attack)), max(1, samples(decay)), max(1, samples(release))
    env = []
    for i in range(count):
        if i < a:
            level = i / a
        elif i < a + d:
            level = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            level = sustain
        tail = count - i
        if tail < r:
            level *= tail / r
        env.append(level)
    return env


def fade_edges(signal, fade_in=0.004, fade_out=0.02):
    n_in, n_out = samples(fade_in), samples(fade_out)
    for i in range(min(n_in, len(signal))):
        signal[i] *= math.sin(0.5 * math.pi * i / n_in)
    for i in range(min(n_out, len(signal))):
        signal[-1 - i] *= math.sin(0.5 * math.pi * i / n_out)
    return signal


def normalised(signal, peak=0.89):
    top = max(abs(v) for v in signal) or 1.0
    return [v * peak / top for v in signal]


# Vorbis quality (oggenc's -q, -1 to 10). Decoded back, octave by octave (sox's sinc and stat),
# every band of every sound is within 1.5 dB of what was rendered at 4; at 3 (12 kB less in all)
# the noise of the crowd, the cheer and the skid came back up to 1.8 dB brighter.
QUALITY = 4


def pcm16(signal):
    return [int(round(max(-1.0, min(1.0, v)) * 32767)) for v in signal]


def wav_bytes(frames):
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(frames), *frames))
    return out.getvalue()


def decoded(ogg_path):
    """The samples oggdec gets back from an Ogg Vorbis file."""
    with tempfile.TemporaryDirectory() as folder:
        wav_path = os.path.join(folder, "back.wav")
        subprocess.run(["oggdec", "--quiet", "--output", wav_path, ogg_path], check=True)
        with wave.open(wav_path) as w:
            if (w.getnchannels(), w.getframerate()) != (1, RATE):
                raise SystemExit(ogg_path + ": decoded as another format")
            raw = w.readframes(w.getnframes())
    return struct.unpack("<%dh" % (len(raw) // 2), raw)


def level_db(frames):
    return 10 * math.log10(max(1e-9, sum(float(v) * v for v in frames) / max(1, len(frames)) / 32767.0 ** 2))


def write_sound(name, signal):
    """Writes one sound as Ogg Vorbis, or as WAV when that is smaller (a Vorbis stream carries
    about 3 kB of codebooks, more than the shortest sounds); the other file of the name goes."""
    frames = pcm16(signal)
    wav = wav_bytes(frames)
    ogg_path, wav_path = (os.path.join(OUT_DIR, name + extension) for extension in (".ogg", ".wav"))
    # A fixed stream serial (oggenc draws one at random otherwise) keeps every run's output the same.
    subprocess.run(["oggenc", "--quiet", "--quality=%d" % QUALITY, "--serial=%d" % (zlib.crc32(name.encode()) & 0x7fffffff),
                    "--output=" + ogg_path, "-"], input=wav, check=True)
    back = decoded(ogg_path)
    # The codec may move samples and noise, never the length (loops and clip lengths depend on it)
    # nor the loudness.
    if len(back) != len(frames):
        raise SystemExit("%s: %d samples in, %d decoded" % (ogg_path, len(frames), len(back)))
    if abs(level_db(back) - level_db(frames)) > 1.0:
        raise SystemExit("%s: level %.1f dB in, %.1f dB decoded" % (ogg_path, level_db(frames), level_db(back)))
    ogg_size = os.path.getsize(ogg_path)
    keep_ogg = ogg_size < len(wav)
    print("%-14s %5.2f s  Ogg %6d bytes, WAV %6d: %s kept; level %.1f dB, decoded %.1f dB"
          % (name, len(frames) / RATE, ogg_size, len(wav), "Ogg" if keep_ogg else "WAV", level_db(frames), level_db(back)))
    if keep_ogg:
        if os.path.exists(wav_path):
            os.remove(wav_path)
        return
    os.remove(ogg_path)
    with open(wav_path, "wb") as out:
        out.write(wav)


def note_freq(name):
    """Frequency of a note name like "C5", "F#3" or "Bb4"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        steps += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((steps + 12 * (int(rest) - 4)) / 12.0)


# --- effects ---------------------------------------------------------------------------------

def ball_kick():
    n = samples(0.35)
    slap = filtered(noise(n, 11), "band", 1800, 1.2)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (55.0 + 120.0 * math.exp(-t / 0.025)) / RATE
        body = math.sin(phase) * math.exp(-t / 0.06)
        out.append(body + 0.7 * slap[i] * math.exp(-t / 0.01))
    return fade_edges(normalised(out), 0.002, 0.05)


def whistle_blast(seconds, seed, pitch=2950.0):
    """One blast of a pea whistle: a bright tone warbled by the rattling pea, plus breath."""
    n = samples(seconds)
    breath = filtered(noise(n, seed), "band", 3800, 0.8)
    env = adsr(n, 0.03, 0.08, 0.85, 0.09)
    rng = random.Random(seed)
    trill = rng.uniform(24.0, 30.0)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        wobble = math.sin(TAU * trill * t)
        rise = 1.0 - 0.04 * math.exp(-t / 0.03)
        phase += TAU * pitch * rise * (1.0 + 0.025 * wobble) / RATE
        tone = math.sin(phase) + 0.18 * math.sin(2 * phase) + 0.05 * math.sin(3 * phase)
        grit = 1.0 - 0.35 * (0.5 + 0.5 * wobble)
        out.append(env[i] * (tone * grit + 0.25 * breath[i]))
    return out


def whistle():
    return fade_edges(normalised(whistle_blast(0.8, 21)))


def final_whistle():
    out = [0.0] * samples(2.5)
    for start, length, seed in ((0.0, 0.42, 31), (0.6, 0.42, 32), (1.2, 1.25, 33)):
        add_into(out, whistle_blast(length, seed), samples(start))
    return fade_edges(normalised(out))


def crowd_bed(count, seed):
    """Many voices as noise through two vowel-like bands, with a slow irregular murmur."""
    raw = noise(count, seed)
    low = filtered(raw, "band", 520, 0.9)
    high = filtered(raw, "band", 1500, 1.1)
    rumble = filtered(noise(count, seed + 1), "low", 180)
    murmur = filtered(filtered(noise(count, seed + 2), "low", 3.0), "low", 3.0)
    top = max(abs(v) for v in murmur) or 1.0
    return [(low[i] + 0.6 * high[i] + 0.8 * rumble[i]) * (1.0 + 0.35 * murmur[i] / top) for i in range(count)]


def goal_cheer():
    n = samples(3.0)
    bed = crowd_bed(n, 41)
    shout = filtered(noise(n, 44), "band", 900, 2.5)
    out = []
    for i in range(n):
        t = i / RATE
        swell = 0.15 + 0.85 * (1.0 - math.exp(-t / 0.45))
        ending = 1.0 if t < 2.2 else max(0.0, 1.0 - (t - 2.2) / 0.8) ** 1.5
        out.append((bed[i] + 1.5 * shout[i] * swell) * swell * ending)
    return fade_edges(normalised(out, 0.85), 0.01, 0.05)


def crowd_loop():
    n, overlap = samples(4.0), samples(0.5)
    bed = crowd_bed(n + overlap, 51)
    # The stretch after the end is blended into the start, so the end runs on into the start.
    out = bed[:n]
    for i in range(overlap):
        w = 0.5 * math.pi * i / overlap
        out[i] = bed[i] * math.sin(w) + bed[n + i] * math.cos(w)
    # A swell and ebb whose period is the loop length.
    swell = [1.0 + 0.15 * math.sin(TAU * i / n) + 0.08 * math.sin(2 * TAU * i / n + 1.0) for i in range(n)]
    return normalised([v * s for v, s in zip(out, swell)], 0.6)


def click():
    n = samples(0.06)
    out = []
    for i in range(n):
        t = i / RATE
        out.append(math.sin(TAU * 1750 * t) * math.exp(-t / 0.009)
                   + 0.5 * math.sin(TAU * 3600 * t) * math.exp(-t / 0.004))
    return fade_edges(normalised(out, 0.7), 0.001, 0.01)


def coin_tick():
    """A coin landing on the pile: a short bright ping of two inharmonic partials and a tap."""
    n = samples(0.12)
    tap = filtered(noise(n, 65), "high", 5000)
    out = []
    for i in range(n):
        t = i / RATE
        ring = math.sin(TAU * 2637 * t) + 0.6 * math.sin(TAU * 3951 * t + 0.5) * math.exp(-t / 0.02)
        out.append(ring * math.exp(-t / 0.035) + 0.4 * tap[i] * math.exp(-t / 0.003))
    return fade_edges(normalised(out, 0.75), 0.001, 0.02)


def skid():
    n = samples(0.6)
    hiss = swept(noise(n, 61), "band", lambda t: 2600.0 - 2200.0 * t, 0.8)
    grains = filtered(noise(n, 62), "low", 40)
    top = max(abs(v) for v in grains) or 1.0
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.05) * math.exp(-max(0.0, t - 0.05) / 0.22)
        out.append(hiss[i] * env * (0.7 + 0.3 * grains[i] / top))
    return fade_edges(normalised(out, 0.8), 0.003, 0.06)


def keeper_land():
    n = samples(0.45)
    dirt = filtered(noise(n, 71), "low", 320)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (45.0 + 50.0 * math.exp(-t / 0.04)) / RATE
        bounce = 0.35 * math.exp(-max(0.0, t - 0.12) / 0.05) if t >= 0.12 else 0.0
        out.append(math.sin(phase) * (math.exp(-t / 0.09) + bounce) + 2.5 * dirt[i] * math.exp(-t / 0.05))
    return fade_edges(normalised(out), 0.002, 0.08)


# --- music -----------------------------------------------------------------------------------

def tone(freq, seconds, harmonics, env, vibrato=0.0):
    """A note made of harmonics [(multiple, level)], shaped by an envelope (attack, decay, sustain, release)."""
    n = samples(seconds)
    shape = adsr(n, *env)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        # Integrating the frequency keeps the vibrato depth constant over long notes.
        phase += TAU * freq * (1.0 + vibrato * math.sin(TAU * 5.5 * t) * min(1.0, t / 0.3)) / RATE
        out.append(shape[i] * sum(level * math.sin(k * phase) for k, level in harmonics))
    return out


LEAD = [(1, 1.0), (2, 0.25), (3, 0.3), (5, 0.12)]
PAD = [(1, 1.0), (3, 0.11), (5, 0.04)]
BASS = [(1, 1.0), (2, 0.45), (3, 0.1)]
PLUCK = [(1, 1.0), (2, 0.5), (4, 0.2)]


def kick(seconds=0.25):
    n = samples(seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (48.0 + 90.0 * math.exp(-t / 0.03)) / RATE
        out.append(math.sin(phase) * math.exp(-t / 0.08))
    return fade_edges(out, 0.001, 0.02)


def snare(seed, seconds=0.18):
    n = samples(seconds)
    rattle = filtered(noise(n, seed), "band", 2500, 0.7)
    return fade_edges([(2.2 * rattle[i] + 0.5 * math.sin(TAU * 190 * i / RATE)) * math.exp(-i / RATE / 0.05)
                       for i in range(n)], 0.001, 0.02)


def hat(seed, seconds=0.05):
    n = samples(seconds)
    tick = filtered(noise(n, seed), "high", 7000)
    return fade_edges([v * math.exp(-i / RATE / 0.012) for i, v in enumerate(tick)], 0.001, 0.01)


def win_music():
    beat = 0.4
    out = [0.0] * samples(4.2)
    melody = [("G4", 0, .5), ("C5", .5, .5), ("E5", 1, .5), ("G5", 1.5, .5), ("C6", 2, 1),
              ("G5", 3, .5), ("C6", 3.5, .5), ("A5", 4, .5), ("F5", 4.5, .5), ("D6", 5, 1),
              ("B5", 6, .5), ("G5", 6.5, .5), ("C6", 7, 3.2)]
    chords = [(("C4", "E4", "G4"), 0, 2), (("C4", "E4", "G4"), 2, 2), (("F4", "A4", "C5"), 4, 1),
              (("G4", "B4", "D5"), 5, 2), (("C4", "E4", "G4", "C5"), 7, 3.2)]
    bass = [("C3", 0, 1), ("G2", 1, 1), ("C3", 2, 1), ("E3", 3, 1), ("F2", 4, .5), ("A2", 4.5, .5),
            ("G2", 5, 1), ("B2", 6, 1), ("C3", 7, 3.2)]
    for name, at, length in melody:
        add_into(out, tone(note_freq(name), length * beat, LEAD, (0.01, 0.08, 0.7, 0.08), 0.004), samples(at * beat), 0.5)
    for names, at, length in chords:
        for name in names:
            add_into(out, tone(note_freq(name), length * beat, PAD, (0.03, 0.2, 0.6, 0.15)), samples(at * beat), 0.12)
    for name, at, length in bass:
        add_into(out, tone(note_freq(name), length * beat, BASS, (0.01, 0.1, 0.7, 0.06)), samples(at * beat), 0.35)
    for b in range(7):
        add_into(out, kick() if b % 2 == 0 else snare(80 + b), samples(b * beat), 0.45)
    crash = filtered(noise(samples(1.6), 90), "high", 5000)
    add_into(out, [v * math.exp(-i / RATE / 0.4) for i, v in enumerate(crash)], samples(7 * beat), 0.25)
    return fade_edges(normalised(out, 0.8), 0.003, 0.3)


def menu_music():
    beat, bars = 0.5, 4
    out = [0.0] * samples(beat * 4 * bars)
    progression = [("C", "E", "G"), ("A", "C", "E"), ("F", "A", "C"), ("G", "B", "D")]
    for bar, chord in enumerate(progression):
        bar_start = bar * 4 * beat
        root = chord[0]
        for step, octave in enumerate((2, 2, 3, 2, 2, 3, 2, 3)):
            add_into(out, tone(note_freq(root + str(octave)), beat * 0.45, BASS, (0.005, 0.08, 0.6, 0.04)),
                     samples(bar_start + step * beat / 2), 0.3, wrap=True)
        for stab in (0.5, 1.5, 2.5, 3.5):
            for name in chord:
                add_into(out, tone(note_freq(name + "4"), beat * 0.4, PLUCK, (0.004, 0.12, 0.25, 0.08)),
                         samples(bar_start + stab * beat), 0.08, wrap=True)
        for step, name in enumerate(chord + (chord[1],)):
            octave = "5" if step < 3 else "6"
            add_into(out, tone(note_freq(name + octave), beat * 0.9, PLUCK, (0.004, 0.3, 0.0, 0.1)),
                     samples(bar_start + step * beat), 0.1, wrap=True)
    for b in range(4 * bars):
        at = samples(b * beat)
        add_into(out, kick() if b % 2 == 0 else snare(100 + b), at, 0.4, wrap=True)
        add_into(out, hat(200 + b), at + samples(beat / 2), 0.15, wrap=True)
        add_into(out, hat(300 + b), at, 0.08, wrap=True)
    return normalised(out, 0.75)


SOUNDS = {
    "ball_kick": ball_kick, "whistle": whistle, "final_whistle": final_whistle,
    "goal_cheer": goal_cheer, "crowd_loop": crowd_loop, "click": click, "coin_tick": coin_tick, "skid": skid,
    "keeper_land": keeper_land, "win_music": win_music, "menu_music": menu_music,
}


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, make in SOUNDS.items():
        write_sound(name, make())


if __name__ == "__main__":
    main()
