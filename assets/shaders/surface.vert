// Every mesh. Faces are flat, so all the lighting is done here and a pixel only has to be written.

layout(location = 0) in vec3 position;
layout(location = 2) in vec4 vertexColor;
uniform mat4 toClip;
uniform vec4 tint;
uniform float vertexColorShare;
out vec4 color;

#ifdef LIT
layout(location = 1) in vec3 normal;
uniform mat4 normalToWorld;
uniform vec3 ambientLight, directLight, toLight, toEye;
uniform float vividness;
#endif

#ifdef TEXTURED
layout(location = 3) in vec2 vertexUv;
uniform vec4 region;
out vec2 uv;
#endif

#ifdef SKINNED
layout(location = 4) in vec3 skin; // Two bones, and the second one's share out of 255.
uniform vec4 boneRows[96];

mat3x4 bone(float index)
{
    int row = 3 * int(index);
    return mat3x4(boneRows[row], boneRows[row + 1], boneRows[row + 2]);
}
#endif

#ifdef SHADOWED
uniform mat4 toShadow;
out vec3 colorInShadow;
out vec3 shadowPoint;
#endif

void main()
{
    vec4 point = vec4(position, 1.0);
#ifdef SKINNED
    mat3x4 pose = bone(skin.x);
    if (skin.z > 0.0)
        pose += (bone(skin.y) - pose) * (skin.z / 255.0);
    point.xyz = point * pose;
#endif
    gl_Position = toClip * point;

    vec4 paint = tint * mix(vec4(1.0), vertexColor, vertexColorShare);
    vec3 inShadow = vec3(0.58, 0.7, 0.86);
    vec3 inLight = vec3(1.0);
#ifdef LIT
    vec3 facing = normal;
#ifdef SKINNED
    facing = vec4(facing, 0.0) * pose;
#endif
    facing = normalize(mat3(normalToWorld) * facing);
    // A little more from above and from the eye keeps the shapes apart on the side that the light misses.
    vec3 unlit = ambientLight * (1.04 + 0.04 * facing.y + 0.2 * dot(facing, toEye));
    float exposure = max(dot(facing, toLight), 0.0);
    inLight = unlit + directLight * (0.28 * exposure);
    // The ambient light is too bright for shadows to show against it, so they take a little of it away.
    inShadow = unlit * (1.0 - vec3(0.3, 0.2, 0.06) * exposure);

    // What is vivid has a lamp of its own beside the eye, whatever the hour.
    vec3 lamp = vividness * (vec3(0.68) + 0.32 * max(dot(facing, toEye), 0.0) + 0.18 * exposure);
    inLight = max(inLight, lamp);
    inShadow = max(inShadow, 0.88 * lamp);

    // Pale colours are made purer, and those that are pure already are left alone.
    float purity = max(paint.r, max(paint.g, paint.b)) - min(paint.r, min(paint.g, paint.b));
    float boost = (0.08 + 0.5 * vividness) * (1.0 - smoothstep(0.45, 0.7, purity));
    paint.rgb = clamp(mix(vec3(dot(paint.rgb, vec3(0.3, 0.5, 0.2))), paint.rgb, 1.0 + boost), 0.0, 1.0);
#endif

    color = vec4(paint.rgb * inLight, paint.a);
#ifdef TEXTURED
    uv = region.xy + vertexUv * region.zw;
#endif
#ifdef SHADOWED
    colorInShadow = paint.rgb * inShadow;
    shadowPoint = (toShadow * point).xyz * 0.5 + 0.5;
#endif
}
