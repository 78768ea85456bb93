// A nine-pixel bell curve along one axis, read as five taps between pixels.

uniform sampler2D picture;
uniform vec2 pixelStep;
in vec2 uv;
out vec4 result;

vec4 bothSides(float pixels)
{
    return texture(picture, uv + pixelStep * pixels) + texture(picture, uv - pixelStep * pixels);
}

void main()
{
    result = texture(picture, uv) * 0.227 + bothSides(1.385) * 0.3162 + bothSides(3.231) * 0.0703;
}
