// Small HLSL programs of the shader model the layer compiles, shared by the
// compile and draw tests.
#pragma once

namespace shaderfixtures {

// Position (already in clip space) and colour through, with a transform
// and the engine's half-pixel offset applied the way its shaders do.
inline constexpr char kColourVertex[] = R"(
float4x4 uniform_Transform;
float2 uniform_PixelOffset;
struct VIn { float3 pos : POSITION; float4 col : COLOR0; };
struct VOut { float4 pos : POSITION; float4 col : COLOR0; };
VOut main(VIn i)
{
    VOut o;
    o.pos = mul(float4(i.pos, 1.0), uniform_Transform);
    o.pos.xy += uniform_PixelOffset;
    o.col = i.col;
    return o;
}
)";

inline constexpr char kColourPixel[] = R"(
float4 uniform_Color;
float4 main(float4 col : COLOR0) : COLOR
{
    return col * uniform_Color;
}
)";

inline constexpr char kTextureVertex[] = R"(
float4x4 uniform_Transform;
float2 uniform_PixelOffset;
struct VIn { float3 pos : POSITION; float2 uv : TEXCOORD0; };
struct VOut { float4 pos : POSITION; float2 uv : TEXCOORD0; };
VOut main(VIn i)
{
    VOut o;
    o.pos = mul(float4(i.pos, 1.0), uniform_Transform);
    o.pos.xy += uniform_PixelOffset;
    o.uv = i.uv;
    return o;
}
)";

inline constexpr char kTexturePixel[] = R"(
sampler2D tex;
float4 main(float2 uv : TEXCOORD0) : COLOR
{
    return tex2D(tex, uv);
}
)";

}  // namespace shaderfixtures
