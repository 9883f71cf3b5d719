
struct PS_INPUT
{
    float4 colour : COLOR0;
};

float4 main(PS_INPUT input) : COLOR
{
    return input.colour;
}
