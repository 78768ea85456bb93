in vec4 color;
out vec4 result;

#ifdef TEXTURED
uniform sampler2D picture;
in vec2 uv;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 colorInShadow;
in vec3 shadowPoint;
#endif

void main()
{
    result = color;
#ifdef SHADOWED
    // Shadows fade out towards the edge of the map.
    vec3 fromCentre = abs(shadowPoint - 0.5);
    float beyond = clamp((max(max(fromCentre.x, fromCentre.y), fromCentre.z) - 0.48) * 50.0, 0.0, 1.0);
    result.rgb = mix(colorInShadow, color.rgb, max(texture(shadowMap, shadowPoint), beyond));
#endif
#ifdef TEXTURED
    result *= texture(picture, uv);
#endif
}
