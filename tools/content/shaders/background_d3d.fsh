sampler2D uniform_Texture : register(s0);
float4 uniform_uvBounds;
float2 uniform_tiling;

struct PS_INPUT
{
    float2 uv : TEXCOORD0;
};

float4 main(PS_INPUT input) : COLOR
{
    float2 size = uniform_uvBounds.zw - uniform_uvBounds.xy;
    float2 offset = input.uv - uniform_uvBounds.xy;
    float2 wrapped = uniform_uvBounds.xy + (offset - size * floor(offset / size));
    float2 uv = lerp(input.uv, wrapped, step(0.5, uniform_tiling));
    return tex2D(uniform_Texture, uv);
}
