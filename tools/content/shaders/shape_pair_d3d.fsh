struct PS_INPUT
{
    float4 second : TEXCOORD0;
    float4 colour : COLOR0;
};

// Two shapes over the same pixels, each multiplying the target by one minus
// its colour (the subtractive blend): one colour whose one minus is the
// product of theirs. Each colour is taken at the eight bits its own pass
// would have drawn with.
float4 main(PS_INPUT input) : COLOR
{
    float4 first = floor(input.colour * 255.0 + 0.5) / 255.0;
    float4 second = floor(input.second * 255.0 + 0.5) / 255.0;
    return 1.0 - (1.0 - first) * (1.0 - second);
}
