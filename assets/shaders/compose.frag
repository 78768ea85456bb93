// Puts all post-effects on the picture in one pass.

uniform sampler2D picture, soft, shafts;
uniform highp sampler2D depths;
uniform vec2 vignette; // Darkening and fringing.
uniform float sharpShare;
uniform vec3 planes; // Near, far, and 1 for an orthographic camera.
uniform vec2 focus;  // The sharp range, and 1 if what is nearer blurs too.
in vec2 uv;
out vec4 result;

float distanceAt(vec2 place)
{
    float depth = texture(depths, place).r;
    float inPerspective = planes.x * planes.y / mix(planes.y, planes.x, depth);
    return mix(inPerspective, mix(planes.x, planes.y, depth), planes.z);
}

void main()
{
    vec2 fromCentre = uv * 2.0 - 1.0;
    float cornerness = dot(fromCentre, fromCentre) * 0.5;
    vec3 color = texture(picture, uv).rgb;

#ifdef VIGNETTE
    vec2 split = fromCentre * (cornerness * vignette.y);
    color.r = texture(picture, uv - split).r;
    color.b = texture(picture, uv + split).b;
#endif

#if defined(TILT_SHIFT) || defined(FOCUS)
    float softness = 0.0;
#ifdef TILT_SHIFT
    softness = smoothstep(sharpShare, 1.05, abs(fromCentre.y));
#endif
#ifdef FOCUS
    float beyond = distanceAt(uv) / distanceAt(vec2(0.5)) - 1.0;
    softness = max(softness, smoothstep(focus.x, 2.5 * focus.x, max(beyond, -beyond * focus.y)));
#endif
    color = mix(color, texture(soft, uv).rgb, softness);
#endif

#ifdef SHAFTS
    color += (1.0 - color) * texture(shafts, uv).rgb;
#endif
#ifdef VIGNETTE
    color *= 1.0 - vignette.x * cornerness * cornerness;
#endif
    result = vec4(color, 1.0);
}
