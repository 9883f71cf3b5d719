float4x4 uniform_Transform;
float4x4 uniform_Projection;
float2 uniform_PixelOffset;

struct VS_INPUT
{
    float2 position : POSITION;
    float4 second : TEXCOORD0;
    float4 colour : COLOR0;
};

struct VS_OUTPUT
{
    float4 position : POSITION;
    float4 second : TEXCOORD0;
    float4 colour : COLOR0;
};

VS_OUTPUT main(VS_INPUT input)
{
    VS_OUTPUT output;
    output.position = mul(uniform_Projection, mul(uniform_Transform, float4(input.position, 0.0, 1.0)));
    output.colour = input.colour;
    output.second = input.second;
    // The offset comes as a fraction of the target, y pointing down; clip
    // space is two units across with y pointing up.
    output.position.xy += float2(2.0, -2.0) * uniform_PixelOffset * output.position.w;
    return output;
}
