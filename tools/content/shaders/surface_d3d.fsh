sampler2D uniform_Texture : register(s0);
float4 uniform_Color;

struct PS_INPUT
{
    float2 uv : TEXCOORD0;
};

float4 main(PS_INPUT input) : COLOR
{
    return tex2D(uniform_Texture, input.uv) * uniform_Color;
}
