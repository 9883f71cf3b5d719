#version 120
attribute vec2 in_Position;
attribute vec4 in_UV;
attribute vec4 in_Color;
uniform mat4 uniform_Transform;
uniform mat4 uniform_Projection;
varying vec4 v_Color;
varying vec4 v_Second;
void main()
{
    gl_Position = uniform_Projection * uniform_Transform * vec4(in_Position, 0.0, 1.0);
    v_Color = in_Color;
    v_Second = in_UV;
}
