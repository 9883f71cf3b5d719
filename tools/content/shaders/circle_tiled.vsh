#version 120
attribute vec2 in_Position;
attribute vec2 in_Color;
uniform mat4 uniform_Transform;
uniform mat4 uniform_Projection;
uniform vec4 uniform_PositionSize;
uniform vec4 uniform_Color1;
uniform vec4 uniform_Color2;
uniform vec4 uniform_TextureCoords;
varying vec4 v_Color;
varying vec2 v_UV;
void main()
{
    vec2 position = uniform_PositionSize.xy + in_Position * uniform_PositionSize.zw;
    gl_Position = uniform_Projection * uniform_Transform * vec4(position, 0.0, 1.0);
    v_Color = uniform_Color1 * in_Color.x + uniform_Color2 * in_Color.y;
    // The tiles' texture coordinates at the point, as their quad has them.
    v_UV = position * uniform_TextureCoords.xy + uniform_TextureCoords.zw;
}
