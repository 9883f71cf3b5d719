#version 120
uniform sampler2D uniform_Texture;
varying vec2 v_UV;

void main()
{
    gl_FragColor = texture2D(uniform_Texture, v_UV);
}
