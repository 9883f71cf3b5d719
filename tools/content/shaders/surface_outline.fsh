#version 120
uniform sampler2D uniform_Texture;
uniform vec4 uniform_Color;
uniform vec2 uniform_OutlineWidth;
uniform vec4 uniform_OutlineColor;
varying vec2 v_UV;

void main()
{
    vec4 colour = texture2D(uniform_Texture, v_UV);
    float around = max(max(texture2D(uniform_Texture, v_UV + vec2(uniform_OutlineWidth.x, 0.0)).a,
                           texture2D(uniform_Texture, v_UV - vec2(uniform_OutlineWidth.x, 0.0)).a),
                       max(texture2D(uniform_Texture, v_UV + vec2(0.0, uniform_OutlineWidth.y)).a,
                           texture2D(uniform_Texture, v_UV - vec2(0.0, uniform_OutlineWidth.y)).a));
    vec4 outline = vec4(uniform_OutlineColor.rgb, uniform_OutlineColor.a * around);
    gl_FragColor = mix(outline, colour, colour.a) * uniform_Color;
}
