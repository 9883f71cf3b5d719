sampler2D uniform_Texture : register(s0);
float4 uniform_Color;

struct PS_INPUT
{
    float2 uv : TEXCOORD0;
    float4 colour : COLOR0;
};

// The circle and the tiled layer under it, each multiplied into the target
// as one minus its colour: one colour whose one minus is the product of
// theirs. The circle's colour is taken at the eight bits its own pass would
// have written with.
float4 main(PS_INPUT input) : COLOR
{
    float4 tiles = tex2D(uniform_Texture, input.uv) * uniform_Color;
    float4 circle = floor(input.colour * 255.0 + 0.5) / 255.0;
    return 1.0 - (1.0 - tiles) * (1.0 - circle);
}
