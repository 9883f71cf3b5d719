sampler2D uniform_Texture : register(s0);
float4 uniform_Color;
float4 uniform_Fog;

struct PS_INPUT
{
    float2 uv : TEXCOORD0;
};

float4 main(PS_INPUT input) : COLOR
{
    float4 colour = tex2D(uniform_Texture, input.uv) * uniform_Color;
    return float4(lerp(colour.rgb, uniform_Fog.rgb, uniform_Fog.a), colour.a);
}
