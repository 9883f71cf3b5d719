import re
import unittest

from tools.content import shaders

# The uniforms each program's users set (beyond the two matrices every
# program gets), and the vertex inputs of its layout.
USERS = {
    "default": {"uniform_Color", "uniform_UVTransform"},
    "sprite": set(),
    "surface": {"uniform_PositionSize", "uniform_TextureCoords", "uniform_Color"},
    "background": {"uniform_uvOffset", "uniform_xyOffset", "uniform_uvBounds", "uniform_tiling"},
    "circle": {"uniform_PositionSize", "uniform_Color1", "uniform_Color2"},
    "shape": set(),
    "font": {"uniform_ColorMatrix", "uniform_FontTransform"},
    "iconfont": {"uniform_FontTransform"},
    "sprite_fog": {"uniform_Fog"},
    "surface_fog": {"uniform_PositionSize", "uniform_TextureCoords", "uniform_Color", "uniform_Fog"},
    "surface_outline": {"uniform_PositionSize", "uniform_TextureCoords", "uniform_Color",
                        "uniform_OutlineWidth", "uniform_OutlineColor"},
    "iconfont_fog": {"uniform_FontTransform", "uniform_Fog"},
    "circle_tiled": {"uniform_PositionSize", "uniform_Color1", "uniform_Color2", "uniform_TextureCoords",
                     "uniform_Color"},
    "shape_pair": set(),
}
MATRICES = {"uniform_Transform", "uniform_Projection"}


def entries():
    return dict(shaders.build_entries())


def declared(text):
    return set(re.findall(r"\b(uniform_\w+)\s*(?:;|:)", text))


class ShaderEntries(unittest.TestCase):
    def test_every_program_has_four_sources_and_no_geometry_stage(self):
        found = entries()
        self.assertEqual(len(found), 4 * 14)
        for program in shaders.PROGRAMS:
            for suffix in (".vsh", ".fsh", "_d3d.vsh", "_d3d.fsh"):
                self.assertIn("Shaders/" + program + suffix, found)
        self.assertFalse([name for name in found if name.endswith(".gsh")])

    def test_each_program_declares_the_uniforms_its_users_set(self):
        found = entries()
        for program, wanted in USERS.items():
            for d3d in ("", "_d3d"):
                text = (found["Shaders/" + program + d3d + ".vsh"] + found["Shaders/" + program + d3d + ".fsh"]).decode()
                with self.subTest(program=program, d3d=d3d):
                    self.assertLessEqual(wanted | MATRICES, declared(text))

    def test_glsl_attributes_use_the_bound_names_and_hlsl_the_declared_semantics(self):
        found = entries()
        for program in shaders.PROGRAMS:
            glsl = found["Shaders/" + program + ".vsh"].decode()
            names = set(re.findall(r"attribute\s+\w+\s+(\w+);", glsl))
            with self.subTest(program=program):
                self.assertIn("in_Position", names)
                self.assertLessEqual(names, {"in_Position", "in_UV", "in_Color"})
                hlsl = found["Shaders/" + program + "_d3d.vsh"].decode()
                self.assertIn("main(", hlsl)
                self.assertLessEqual(set(re.findall(r":\s*([A-Z]+\d*)\s*;", hlsl)), {"POSITION", "TEXCOORD0", "COLOR0"})
        # The circle's weights: attribute 2 in GLSL, a texture coordinate in
        # the Direct3D declaration; the tiled circle draws from the same
        # vertex buffer.
        for program in ("circle", "circle_tiled"):
            with self.subTest(program=program):
                self.assertIn("attribute vec2 in_Color;", found["Shaders/" + program + ".vsh"].decode())
                self.assertIn("weights : TEXCOORD0", found["Shaders/" + program + "_d3d.vsh"].decode())


if __name__ == "__main__":
    unittest.main()
