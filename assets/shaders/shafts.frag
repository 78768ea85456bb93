// Light that fans out from `origin`, stronger where it has passed over bright things.

uniform sampler2D picture;
uniform vec2 origin;
uniform vec4 glow;
in vec2 uv;
out vec4 result;

const int taps = 6;

void main()
{
    vec2 toOrigin = origin - uv;
    float brightness = 0.0;
    for (int i = 0; i < taps; ++i)
        brightness += dot(texture(picture, uv + toOrigin * (0.08 * float(i))).rgb, vec3(0.333)) / float(taps);

    float angle = atan(toOrigin.x, toOrigin.y);
    float streaks = 0.6 + 0.25 * sin(angle * 19.0) + 0.15 * sin(angle * 43.0 + 1.0);
    float reach = 1.0 - smoothstep(0.3, 1.25, length(toOrigin));
    result = glow * (1.5 * brightness * streaks * reach);
}
