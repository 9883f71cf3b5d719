#version 120
uniform sampler2D uniform_Texture;
uniform vec4 uniform_Fog;
varying vec2 v_UV;

void main()
{
    vec4 colour = texture2D(uniform_Texture, v_UV);
    gl_FragColor = vec4(mix(colour.rgb, uniform_Fog.rgb, uniform_Fog.a), colour.a);
}
