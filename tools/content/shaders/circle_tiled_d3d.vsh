float4x4 uniform_Transform;
float4x4 uniform_Projection;
float2 uniform_PixelOffset;
float2 uniform_TexelOffset;
float4 uniform_PositionSize;
float4 uniform_Color1;
float4 uniform_Color2;
float4 uniform_TextureCoords;

struct VS_INPUT
{
    float2 position : POSITION;
    float2 weights : TEXCOORD0;
};

struct VS_OUTPUT
{
    float4 position : POSITION;
    float2 uv : TEXCOORD0;
    float4 colour : COLOR0;
};

VS_OUTPUT main(VS_INPUT input)
{
    VS_OUTPUT output;
    float2 position = uniform_PositionSize.xy + input.position * uniform_PositionSize.zw;
    output.position = mul(uniform_Projection, mul(uniform_Transform, float4(position, 0.0, 1.0)));
    output.colour = uniform_Color1 * input.weights.x + uniform_Color2 * input.weights.y;
    // The tiles' texture coordinates at the point, as their quad has them.
    output.uv = position * uniform_TextureCoords.xy + uniform_TextureCoords.zw + uniform_TexelOffset;
    // The offset comes as a fraction of the target, y pointing down; clip
    // space is two units across with y pointing up.
    output.position.xy += float2(2.0, -2.0) * uniform_PixelOffset * output.position.w;
    return output;
}
