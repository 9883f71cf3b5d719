#version 120
attribute vec2 in_Position;
attribute vec2 in_UV;
uniform mat4 uniform_Transform;
uniform mat4 uniform_Projection;
uniform vec2 uniform_xyOffset;
uniform vec2 uniform_uvOffset;
varying vec2 v_UV;
void main()
{
    gl_Position = uniform_Projection * uniform_Transform * vec4(in_Position + uniform_xyOffset, 0.0, 1.0);
    v_UV = in_UV + uniform_uvOffset;
}
