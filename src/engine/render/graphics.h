#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"

#include <optional>

/// Drawing on demand. Where nothing is drawn, as in a run without a display, these do nothing.
namespace Engine::Graphics {

inline constexpr int allPasses = -1;

/// Covers `destination` with the material, whose "_MainTex" is `source`.
void Blit(const RenderTexturePtr& source, const RenderTexturePtr& destination, const Material& material,
          int pass = allPasses);

/// Free between images of one size.
void Copy(const RenderTexturePtr& source, const RenderTexturePtr& destination);

/// 0 to 2; it decides how well edges are smoothed.
int QualityLevel();
void SetQualityLevel(int level);

/// The screen as it would be drawn now, canvas included, as the bytes of a PNG file.
std::optional<std::string> CaptureScreen();
/// What the main camera sees, at any size, as the bytes of a PNG file.
std::optional<std::string> CaptureCamera(IVec2 size);

} // namespace Engine::Graphics
