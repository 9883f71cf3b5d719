#version 120
uniform sampler2D uniform_Texture;
uniform vec4 uniform_uvBounds;
uniform vec2 uniform_tiling;
varying vec2 v_UV;

void main()
{
    vec2 size = uniform_uvBounds.zw - uniform_uvBounds.xy;
    vec2 wrapped = uniform_uvBounds.xy + mod(v_UV - uniform_uvBounds.xy, size);
    vec2 uv = mix(v_UV, wrapped, step(0.5, uniform_tiling));
    gl_FragColor = texture2D(uniform_Texture, uv);
}
