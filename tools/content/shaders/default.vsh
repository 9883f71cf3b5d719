#version 120
attribute vec3 in_Position;
attribute vec2 in_UV;
attribute vec4 in_Color;
uniform mat4 uniform_Transform;
uniform mat4 uniform_Projection;
uniform vec4 uniform_UVTransform;
varying vec2 v_UV;
varying vec4 v_Color;
void main()
{
    gl_Position = uniform_Projection * uniform_Transform * vec4(in_Position, 1.0);
    v_UV = in_UV * uniform_UVTransform.xy + uniform_UVTransform.zw;
    v_Color = in_Color;
}
