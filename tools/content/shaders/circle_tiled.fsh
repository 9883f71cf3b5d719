#version 120
uniform sampler2D uniform_Texture;
uniform vec4 uniform_Color;
varying vec4 v_Color;
varying vec2 v_UV;

// The circle and the tiled layer under it, each multiplied into the target
// as one minus its colour: one colour whose one minus is the product of
// theirs. The circle's colour is taken at the eight bits its own pass would
// have written with.
void main()
{
    vec4 tiles = texture2D(uniform_Texture, v_UV) * uniform_Color;
    vec4 circle = floor(v_Color * 255.0 + 0.5) / 255.0;
    gl_FragColor = 1.0 - (1.0 - tiles) * (1.0 - circle);
}
