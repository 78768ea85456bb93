// A plain colour, or with a switch: ROUNDED (a corner's distance), GLYPH (a distance field) or PICTURE.
uniform sampler2D picture;

in highp vec2 vSource;
flat in highp vec3 vEdge; // Where the ink ends, how sharply, and where a rim ends inside.
in vec4 vColor;

out vec4 result;

void main()
{
    result = vColor;
#if defined(ROUNDED)
    highp float reach = length(vSource);
    highp float depth = min(vEdge.x - reach, reach - vEdge.z);
    result.a *= smoothstep(-0.5, 0.5, depth * vEdge.y);
#elif defined(GLYPH)
    result.a *= clamp((texture(picture, vSource).r - vEdge.x) * vEdge.y + 0.5, 0.0, 1.0);
#elif defined(PICTURE)
    result *= texture(picture, vSource);
#endif
}
