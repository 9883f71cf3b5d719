"""The shader programs of the runtime, as archive entries: its twelve, and
"circle_tiled", a circle that also samples a tiled layer under it, and
"shape_pair", two subtractive shapes over the same pixels in one pass, which
the runtime uses only when the content has them (the real content does not).

Each program has GLSL sources (<name>.vsh, <name>.fsh) and Shader Model 2
HLSL sources (<name>_d3d.vsh, <name>_d3d.fsh, entry "main"), kept as plain
files beside this module and written under "Shaders/" in the archive.
"""
import os

PROGRAMS = (
    "default", "sprite", "surface", "background", "circle", "shape",
    "font", "iconfont", "sprite_fog", "surface_fog", "surface_outline", "iconfont_fog",
    "circle_tiled", "shape_pair",
)
SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "shaders")


def source_names(program):
    return [program + suffix for suffix in (".vsh", ".fsh", "_d3d.vsh", "_d3d.fsh")]


def build_entries():
    entries = []
    for program in PROGRAMS:
        for name in source_names(program):
            with open(os.path.join(SOURCE_DIR, name), "rb") as f:
                entries.append(("Shaders/" + name, f.read()))
    return entries
