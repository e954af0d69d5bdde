#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;

layout(location = 0) out vec2 uv;
layout(location = 1) out vec4 tint;

layout(std140, binding = 0) uniform Frame {
    mat4 matrix;
    vec2 viewport;
    float opacity;
};

void main()
{
    uv = texCoord;
    tint = color * opacity;

    // Corners land on whole pixels: art stays crisp and neighbours leave no seam.
    vec4 projected = matrix * position;
    vec2 pixel = floor((projected.xy * 0.5 + 0.5) * viewport + 0.49);
    gl_Position = vec4(pixel / viewport * 2.0 - 1.0, projected.zw);
}
