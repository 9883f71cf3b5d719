sampler2D uniform_Texture : register(s0);

struct PS_INPUT
{
    float2 uv : TEXCOORD0;
    float4 colour : COLOR0;
};

float4 main(PS_INPUT input) : COLOR
{
    return tex2D(uniform_Texture, input.uv) * input.colour;
}
