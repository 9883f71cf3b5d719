float4x4 uniform_Transform;
float4x4 uniform_Projection;
float2 uniform_PixelOffset;
float2 uniform_TexelOffset;
float4x4 uniform_FontTransform;
// Four colours, one a register: rows, as the drawing code gives them.
row_major float4x4 uniform_ColorMatrix;

struct VS_INPUT
{
    float2 position : POSITION;
    float2 uv : TEXCOORD0;
    float2 block : COLOR0;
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
    output.position = mul(uniform_Projection, mul(uniform_Transform, mul(uniform_FontTransform, float4(input.position, 0.0, 1.0))));
    output.uv = input.uv + uniform_TexelOffset;
    // Colours 1 to 4: top left, top right, bottom right, bottom left.
    float4 top = lerp(uniform_ColorMatrix[0], uniform_ColorMatrix[1], input.block.x);
    float4 bottom = lerp(uniform_ColorMatrix[3], uniform_ColorMatrix[2], input.block.x);
    output.colour = lerp(top, bottom, input.block.y);
    // The offset comes as a fraction of the target, y pointing down; clip
    // space is two units across with y pointing up.
    output.position.xy += float2(2.0, -2.0) * uniform_PixelOffset * output.position.w;
    return output;
}
