#version 120
attribute vec2 in_Position;
attribute vec2 in_UV;
attribute vec2 in_Color;
uniform mat4 uniform_Transform;
uniform mat4 uniform_Projection;
uniform mat4 uniform_FontTransform;
uniform mat4 uniform_ColorMatrix;
varying vec2 v_UV;
varying vec4 v_Color;
void main()
{
    gl_Position = uniform_Projection * uniform_Transform * uniform_FontTransform * vec4(in_Position, 0.0, 1.0);
    v_UV = in_UV;
    // Colours 1 to 4: top left, top right, bottom right, bottom left.
    vec4 top = mix(uniform_ColorMatrix[0], uniform_ColorMatrix[1], in_Color.x);
    vec4 bottom = mix(uniform_ColorMatrix[3], uniform_ColorMatrix[2], in_Color.x);
    v_Color = mix(top, bottom, in_Color.y);
}
