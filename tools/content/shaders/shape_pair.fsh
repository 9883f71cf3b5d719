#version 120
varying vec4 v_Color;
varying vec4 v_Second;

// Two shapes over the same pixels, each multiplying the target by one minus
// its colour (the subtractive blend): one colour whose one minus is the
// product of theirs. Each colour is taken at the eight bits its own pass
// would have drawn with.
void main()
{
    vec4 first = floor(v_Color * 255.0 + 0.5) / 255.0;
    vec4 second = floor(v_Second * 255.0 + 0.5) / 255.0;
    gl_FragColor = 1.0 - (1.0 - first) * (1.0 - second);
}
