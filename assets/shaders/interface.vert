// Flat quads of the interface and of labels in the world.
uniform highp mat4 pixelsToClip;

layout(location = 0) in highp vec2 position;
layout(location = 1) in highp vec2 source;
layout(location = 2) in highp vec3 edge;
layout(location = 3) in vec4 color;

out highp vec2 vSource;
flat out highp vec3 vEdge;
out vec4 vColor;

void main()
{
    vSource = source;
    vEdge = edge;
    vColor = color;
    gl_Position = pixelsToClip * vec4(position, 0.0, 1.0);
}
