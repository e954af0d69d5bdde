#version 440

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 tint;

layout(location = 0) out vec4 fragment;

layout(binding = 1) uniform sampler2D sheet;

void main()
{
    fragment = texture(sheet, uv) * tint;
}
