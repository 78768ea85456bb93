// The sea. With its edges blended, it foams where it meets the shore and whatever stands in it, and thins to clear
// water at the very line, so that nothing seems cut off by it.
#pragma keyword WATER_EDGEBLEND_ON

in vec4 color;
out vec4 result;

#ifdef WATER_EDGEBLEND_ON
uniform highp sampler2D sceneDepth;
uniform vec3 depthPlanes; // Near, far, and 1 for an orthographic camera.

// In units along the view, not along the ray: a wide camera sees a broader band on a gentle beach than on a rock.
const float foamWidth = 2.0;
const float clearWidth = 0.35;

float distanceAt(float depth)
{
    float inPerspective = depthPlanes.x * depthPlanes.y / mix(depthPlanes.y, depthPlanes.x, depth);
    return mix(inPerspective, mix(depthPlanes.x, depthPlanes.y, depth), depthPlanes.z);
}
#endif

void main()
{
    result = color;
#ifdef WATER_EDGEBLEND_ON
    float behind = texture(sceneDepth, gl_FragCoord.xy / vec2(textureSize(sceneDepth, 0))).r;
    float gap = distanceAt(behind) - distanceAt(gl_FragCoord.z);
    // A flat band with a soft rim, as the faceted sea has no gradients of its own.
    float foam = 1.0 - smoothstep(0.7 * foamWidth, foamWidth, gap);
    // Foam is nearly white, as bright as the water's brightest channel, so that it dims with the light at night.
    float light = max(color.r, max(color.g, color.b));
    vec3 froth = min(mix(color.rgb, vec3(1.08 * light), 0.8), vec3(1.0));
    result.rgb = mix(color.rgb, froth, 0.85 * foam);
    result.a *= smoothstep(0.0, clearWidth, gap);
#endif
}
