"""Sounds and music of the generated content.

Sounds are 16-bit PCM WAV files written with the standard library's wave
module; music tracks are Ogg Vorbis, encoded from a WAV by oggenc (Debian's
vorbis-tools), run without a shell and with a fixed serial number so that
the same input always gives the same bytes.

Every sound of the content's sound table gets "Sounds/<name>.wav", a tone
in one of the formats below in turn (so that the content has both a 22050 Hz
mono and a 44100 Hz stereo sample). The music tracks the game's code names
(DEMO_TRACKS: "Sensor", "Ashfall", "malice" and the others) are a few
seconds of tones each, each in
tones of its own, so that a listener (or a test) tells them apart.
"""
import array
import io
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

OGGENC = "oggenc"
OGG_SERIAL = 20230
OGG_QUALITY = "4"

DEMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo.json")

# rate, channels, seconds, (frequency in Hz per channel), amplitude: the
# sounds of the table take these in turn
SOUND_TONES = [
    (22050, 1, 0.5, (440.0,), 0.5),
    (44100, 2, 0.5, (440.0, 660.0), 0.5),
]
# name, rate, channels, seconds, (frequency in Hz per channel), amplitude
DEMO_TRACKS = [
    ("Sensor", 44100, 2, 3.0, (220.0, 330.0), 0.4),
    ("Ashfall", 44100, 2, 4.0, (196.0, 247.0), 0.4),
    ("malice", 44100, 2, 3.5, (155.0, 233.0), 0.4),
    # the level select's, the first scene's direct and story tracks
    ("rays", 44100, 2, 3.0, (262.0, 392.0), 0.4),
    ("wanderer", 44100, 2, 4.0, (175.0, 262.0), 0.4),
    ("Whiteout", 44100, 2, 3.5, (294.0, 440.0), 0.4),
    # the room-edge controllers' level exits
    ("RoadBack", 44100, 2, 3.0, (233.0, 349.0), 0.4),
    ("QuillwaveTheme", 44100, 2, 4.0, (208.0, 311.0), 0.4),
    ("Lag", 44100, 2, 3.0, (185.0, 277.0), 0.4),
    # the level-clear banner's, and the track room 95 leaves with
    ("Screenglow", 44100, 2, 3.0, (330.0, 494.0), 0.4),
    ("Downpour", 44100, 2, 4.0, (147.0, 220.0), 0.4),
    # the passage exit's
    ("Zadezave", 44100, 2, 3.0, (208.0, 311.0), 0.4),
    # the final scene's interlude
    ("Intermezzo", 44100, 2, 3.0, (247.0, 370.0), 0.4),
    # the level editor's track list (with Sensor, wanderer, malice, Lag and
    # QuillwaveTheme above)
    ("Neonoir", 44100, 2, 1.0, (165.0, 247.0), 0.4),
    ("Rift", 44100, 2, 1.0, (277.0, 415.0), 0.4),
    ("Era", 44100, 2, 1.0, (311.0, 466.0), 0.4),
    ("NeoTide", 44100, 2, 1.0, (349.0, 523.0), 0.4),
    ("Regret", 44100, 2, 1.0, (139.0, 208.0), 0.4),
    ("Velvetizer", 44100, 2, 1.0, (370.0, 554.0), 0.4),
    ("Marrowby", 44100, 2, 1.0, (123.0, 185.0), 0.4),
    ("Chase", 44100, 2, 1.0, (392.0, 587.0), 0.4),
    ("Windmill", 44100, 2, 1.0, (220.0, 277.0), 0.4),
    ("GlowingEmbers", 44100, 2, 1.0, (262.0, 330.0), 0.4),
    ("VenomDrip", 44100, 2, 1.0, (196.0, 294.0), 0.4),
    ("SNITCH", 44100, 2, 1.0, (247.0, 311.0), 0.4),
    ("Duvidod", 44100, 2, 1.0, (294.0, 370.0), 0.4),
]


def _sine_column(rate, frames, frequency, amplitude):
    """One channel's samples of a full-gain sine. A whole number of hertz
    repeats after rate / gcd(frequency, rate) frames: that period is
    computed once and repeated."""
    scale = amplitude * 32767
    step = 2.0 * math.pi * frequency / rate
    period = frames
    if float(frequency).is_integer() and frequency > 0:
        period = min(frames, rate // math.gcd(int(frequency), rate))
    cycle = [int(round(scale * math.sin(step * i))) for i in range(period)]
    return (cycle * (frames // period + 1))[:frames]


def tone(rate, channels, seconds, frequencies, amplitude):
    """Interleaved 16-bit samples of one sine per channel, faded in and out
    over 5 ms so that the ends do not click."""
    frames = int(round(rate * seconds))
    fade = max(1, rate // 200)
    samples = [0] * (frames * channels)
    for c in range(channels):
        column = _sine_column(rate, frames, frequencies[c], amplitude)
        # Only the fades differ from the full-gain sine.
        step = 2.0 * math.pi * frequencies[c] / rate
        for i in list(range(min(fade, frames))) + list(range(max(fade, frames - fade), frames)):
            gain = min(1.0, i / fade, (frames - 1 - i) / fade)
            column[i] = int(round(amplitude * gain * math.sin(step * i) * 32767))
        samples[c::channels] = column
    return samples


def wav_bytes(samples, rate, channels):
    """A 16-bit PCM WAV file of the interleaved samples."""
    out = io.BytesIO()
    with wave.open(out, "wb") as writer:
        writer.setnchannels(channels)
        writer.setsampwidth(2)
        writer.setframerate(rate)
        frames = array.array("h", samples)
        if sys.byteorder != "little":
            frames.byteswap()
        writer.writeframes(frames.tobytes())
    return out.getvalue()


def encode_ogg(wav, oggenc=OGGENC):
    """Ogg Vorbis bytes of a WAV file's bytes, through oggenc."""
    program = shutil.which(oggenc)
    if program is None:
        raise RuntimeError("oggenc not found: install Debian's vorbis-tools (scripts/setup does)")
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "in.wav")
        target = os.path.join(folder, "out.ogg")
        with open(source, "wb") as f:
            f.write(wav)
        subprocess.run([program, "--quiet", "--serial", str(OGG_SERIAL), "--quality", OGG_QUALITY,
                        "--output", target, source], check=True)
        with open(target, "rb") as f:
            return f.read()


def table_sound_names(description):
    """The names of the sounds of a content description, in table order."""
    return [record["name"] for record in description.get("sounds", [])]


def build_entries(sound_names=None, oggenc=OGGENC):
    """Archive entries: "Sounds/<name>.wav" for each sound name (those of the
    demo content when None) and "Music/<name>.ogg" for each track."""
    if sound_names is None:
        with open(DEMO, encoding="utf-8") as f:
            sound_names = table_sound_names(json.load(f))
    entries = []
    for position, name in enumerate(sound_names):
        rate, channels, seconds, frequencies, amplitude = SOUND_TONES[position % len(SOUND_TONES)]
        samples = tone(rate, channels, seconds, frequencies, amplitude)
        entries.append(("Sounds/" + name + ".wav", wav_bytes(samples, rate, channels)))
    for name, rate, channels, seconds, frequencies, amplitude in DEMO_TRACKS:
        samples = tone(rate, channels, seconds, frequencies, amplitude)
        entries.append(("Music/" + name + ".ogg", encode_ogg(wav_bytes(samples, rate, channels), oggenc)))
    return entries
