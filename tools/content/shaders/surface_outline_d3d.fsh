sampler2D uniform_Texture : register(s0);
float4 uniform_Color;
float2 uniform_OutlineWidth;
float4 uniform_OutlineColor;

struct PS_INPUT
{
    float2 uv : TEXCOORD0;
};

float4 main(PS_INPUT input) : COLOR
{
    float4 colour = tex2D(uniform_Texture, input.uv);
    float around = max(max(tex2D(uniform_Texture, input.uv + float2(uniform_OutlineWidth.x, 0.0)).a,
                           tex2D(uniform_Texture, input.uv - float2(uniform_OutlineWidth.x, 0.0)).a),
                       max(tex2D(uniform_Texture, input.uv + float2(0.0, uniform_OutlineWidth.y)).a,
                           tex2D(uniform_Texture, input.uv - float2(0.0, uniform_OutlineWidth.y)).a));
    float4 outline = float4(uniform_OutlineColor.rgb, uniform_OutlineColor.a * around);
    return lerp(outline, colour, colour.a) * uniform_Color;
}
