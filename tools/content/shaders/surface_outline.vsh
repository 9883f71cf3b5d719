#version 120
attribute vec2 in_Position;
attribute vec2 in_UV;
uniform mat4 uniform_Transform;
uniform mat4 uniform_Projection;
uniform vec4 uniform_PositionSize;
uniform vec4 uniform_TextureCoords;
varying vec2 v_UV;
void main()
{
    vec2 position = uniform_PositionSize.xy + in_Position * uniform_PositionSize.zw;
    gl_Position = uniform_Projection * uniform_Transform * vec4(position, 0.0, 1.0);
    v_UV = uniform_TextureCoords.xy + in_UV * uniform_TextureCoords.zw;
}
