// Sections: lifecycle; setters; clear image and upload; drawing; coverage and completion; export; input.
// The stroke reading is MaskStroke, the texture MaskUpload, the measure and the steps MaskCompletion.
#include "game/maskpaint/LumaroMasking.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Ui.h"

namespace vet {

ENG_COMPONENT(LumaroMasking) {
  using Mask = LumaroMasking;
  t.field("enableTouch", &Mask::enableTouch);
  t.field("stopTouch", &Mask::stopTouch);
  t.field("isInitialAlphaZero", &Mask::isInitialAlphaZero);
  t.field("paintLayerMask", &Mask::paintLayerMask);
  t.field("isFollowObject", &Mask::isFollowObject);
  t.field("objectToFollow", &Mask::objectToFollow);
  t.field("connectBrushStokes", &Mask::connectBrushStokes);
  t.field("paintColor", &Mask::paintColor);
  t.field("brushSize", &Mask::brushSize);
  t.field("realTimeTexUpdate", &Mask::realTimeTexUpdate);
  t.field("textureUpdateSpeed", &Mask::textureUpdateSpeed);
  t.field("brushAlphaStrength", &Mask::brushAlphaStrength);
  t.field("drawMode", &Mask::drawMode);
  t.field("useLockArea", &Mask::useLockArea);
  t.field("useMaskLayerOnly", &Mask::useMaskLayerOnly);
  t.field("useThreshold", &Mask::useThreshold);
  t.field("getAreaSize", &Mask::getAreaSize);
  t.field("canvasSizeAdjust", &Mask::canvasSizeAdjust);
  t.field("customBrushes", &Mask::customBrushes);
  t.field("selectedBrush", &Mask::selectedBrush);
  t.field("previewLineCircle", &Mask::previewLineCircle);
  t.field("snapLinesToGrid", &Mask::snapLinesToGrid);
  t.field("gridResolution", &Mask::gridResolution);
  t.field("resolutionScaler", &Mask::resolutionScaler);
  t.field("overrideResolution", &Mask::overrideResolution);
  t.field("overrideWidth", &Mask::overrideWidth);
  t.field("overrideHeight", &Mask::overrideHeight);
  t.field("textureNeedsUpdate", &Mask::textureNeedsUpdate);
  t.field("Complete", &Mask::Complete);
  t.field("IsRemove", &Mask::IsRemove);
  t.field("TotalPainted", &Mask::TotalPainted);
  t.field("completed", &Mask::completed);
  t.op("InitializeEverything", &Mask::InitializeEverything);
  t.op("SetBrushSize", &Mask::SetBrushSize);
  t.op("SetDrawModeBrush", &Mask::SetDrawModeBrush);
  t.op("SetDrawModeShapes", &Mask::SetDrawModeShapes);
  t.op("SetDrawModeFill", &Mask::SetDrawModeFill);
  t.op("SetDrawModePattern", &Mask::SetDrawModePattern);
  t.op("SetDrawModeLine", &Mask::SetDrawModeLine);
  t.op("SetDrawModeEraser", &Mask::SetDrawModeEraser);
  t.op("SetBrushAlphaStrength", &Mask::SetBrushAlphaStrength);
  t.op("ReadCurrentCustomBrush", &Mask::ReadCurrentCustomBrush);
  // ClearImage is overloaded, so the cast picks the version without arguments.
  t.op("ClearImage", static_cast<void (Mask::*)()>(&Mask::ClearImage));
  t.op("ClearImageWithImage", &Mask::ClearImageWithImage);
  t.op("ClearImageWithAlphaZero", &Mask::ClearImageWithAlphaZero);
}

namespace {

// Hidden line ends and markers are parked here instead of being switched off.
const eng::Vec3 kFarPoint{99999, 99999, 99999};

int truncated(float v) { return static_cast<int>(v); }  // toward zero

eng::Color colorOf(const LumaroMasking::Rgba& c) {
  return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}

}  // namespace

// ---- lifecycle

void LumaroMasking::onStart() {
  myRenderer = gameObject().getComponent<eng::MeshRenderer>();
  eventSystem = eng::system<eng::SceneManager>().find("EventSystem");
  if (!eventSystem)
    eng::Log::error("EventSystem object is missing from the scene: the UI will have problems with the mask canvas");
  // Validation must come first: it corrects resolutionScaler and the override sizes, from which
  // InitializeEverything works out the canvas size.
  StartupValidation();
  InitializeEverything();
}

void LumaroMasking::onDestroy() {
  upload_.release();
  pixels.allocate(0, 0);
  customBrushBytes.clear();
}

void LumaroMasking::StartupValidation() {
  if (!eng::Camera::main()) eng::Log::error("MainCamera not founded, you must have 1 camera active & tagged as MainCamera");
  // A mesh renderer's material takes a texture under any property name; the canvas can only show itself
  // through the one the renderer draws.
  if (myRenderer && myRenderer->textureProperty != targetTexture)
    eng::Log::error("Fatal error: Current shader doesn't have a property: '" + targetTexture + "'");
  if (getAreaSize && (!useThreshold || !useMaskLayerOnly))
    eng::Log::warning(
        "getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, getAreaSize might not work");
  if (paintLayerMask == 0)
    eng::Log::warning("paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is");
  // Written as a negation so that NaN, which fails every comparison, is replaced as well as zero
  // and negative values.
  if (!(resolutionScaler > 0)) {
    eng::Log::warning("Invalid resolutionScaler: " + std::to_string(resolutionScaler) + ", setting it to 1");
    resolutionScaler = 1;
  }
  if (!overrideResolution) return;
  // Zero passes this test and is left for InitializeEverything, which raises it to the smallest
  // canvas side.
  if (overrideWidth < 0 || overrideWidth > kMaxOverrideSide) {
    eng::Log::warning("Invalid overrideWidth:" + std::to_string(overrideWidth));
    overrideWidth = std::clamp(overrideWidth, 1, kMaxOverrideSide);
  }
  if (overrideHeight < 0 || overrideHeight > kMaxOverrideSide) {
    eng::Log::warning("Invalid overrideHeight:" + std::to_string(overrideHeight));
    overrideHeight = std::clamp(overrideHeight, 1, kMaxOverrideSide);
  }
  if (resolutionScaler != 1) {
    eng::Log::warning("Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)");
    resolutionScaler = 1;
  }
}

// Builds the canvas in a fixed order: preview objects, brush limits, canvas size, buffer and
// texture, then whatever depends on the size (lock mask, grid, custom brush) and the first clear.
// SetCanvasImage runs it again, so it must cope with objects left from an earlier run.
void LumaroMasking::InitializeEverything() {
  myRenderer = gameObject().getComponent<eng::MeshRenderer>();
  lineRenderer = gameObject().getComponent<eng::LineRenderer>();
  if (lineRenderer) {
    // One vertex for each end of the shape line; HideLine and the preview skip a line with fewer
    // than two.
    lineRenderer->setPositionCount(2);
    HideLine();
    if (previewLineCircle) {
      try {
        // Markers are copied only when absent, so running the setup again reuses the earlier pair.
        if (!previewLineCircleStart) previewLineCircleStart = eng::instantiate(*previewLineCircle);
        if (!previewLineCircleEnd) previewLineCircleEnd = eng::instantiate(*previewLineCircle);
      } catch (const eng::ContentError& e) {
        eng::Log::error(std::string("Line marker template cannot be copied: ") + e.what());
      }
      // The first call could move only the line; this one also parks the markers that have just
      // been made.
      HideLine();
    }
    RefreshPreview();
  }

  if (brushSize < 1 || brushSize > kMaxBrushSize) {
    eng::Log::warning("Invalid brushSize: " + std::to_string(brushSize) + ", clamping to 1..999");
    brushSize = std::clamp(brushSize, 1, kMaxBrushSize);
  }
  RefreshPreview();

  canvasSizeAdjust = canvasSizeAdjust * (scaleAdjust * static_cast<float>(eng::Camera::screenHeight()) / BASE_HEIGHT);
  stroke_.reset();

  if (connectBrushStokes)
    eng::Log::warning("Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh borders wrapping");
  if (!gameObject().getComponent<eng::MeshCollider>())
    eng::Log::error("MeshCollider is missing from the mask canvas \"" + gameObject().name() +
                    "\": it cannot be raycast, so nothing can paint it");
  if (!myRenderer || myRenderer->size.x == 0 || myRenderer->size.y == 0)
    eng::Log::warning("Mesh is missing from the mask canvas \"" + gameObject().name() + "\": it will not be visible");

  if (overrideResolution) {
    if (overrideHeight < 0 || overrideHeight > kMaxCanvasSide || overrideWidth < 0 || overrideWidth > kMaxCanvasSide)
      eng::Log::error("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096");
    texWidth = std::clamp(overrideWidth, kMinCanvasSide, kMaxCanvasSide);
    texHeight = std::clamp(overrideHeight, kMinCanvasSide, kMaxCanvasSide);
  } else {
    const float w = resolutionScaler * static_cast<float>(eng::Camera::screenWidth()) + canvasSizeAdjust.x;
    const float h = resolutionScaler * static_cast<float>(eng::Camera::screenHeight()) + canvasSizeAdjust.y;
    // The float range check comes first: a wild scaler or adjustment must not overflow the conversion.
    auto inRange = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, static_cast<float>(kMaxCanvasSide + 1)) : 0.0f; };
    // An oversized value arrives as one above the maximum and a non-finite one as 0, so both still
    // fail the range test below and get logged before they are clamped.
    texWidth = truncated(inRange(w));
    texHeight = truncated(inRange(h));
    if (texWidth < kMinCanvasSide || texWidth > kMaxCanvasSide || texHeight < kMinCanvasSide || texHeight > kMaxCanvasSide) {
      eng::Log::error("Canvas size " + std::to_string(w) + " x " + std::to_string(h) + " is invalid - clamping to 4 or 4096");
      texWidth = std::clamp(texWidth, kMinCanvasSide, kMaxCanvasSide);
      texHeight = std::clamp(texHeight, kMinCanvasSide, kMaxCanvasSide);
    }
  }

  // Read before the material is given the upload texture further down, since that call replaces
  // the picture under the same property.
  std::shared_ptr<eng::Texture> picture = myRenderer ? myRenderer->material.texture(targetTexture) : nullptr;
  if (picture && (picture->width() == 0 || picture->height() == 0)) {
    eng::Log::warning("The mask canvas picture is empty: the canvas starts without a clear image");
    picture.reset();
  }
  if (picture || usingClearingImage) {
    usingClearingImage = true;
    if (overrideResolution)
      eng::Log::warning("overrideResolution is not used, when canvas texture is assiged to material, we need to use the texture size");
    if (picture) {
      // The picture's size overrides everything computed above, because ReadClearingImage copies
      // row by row and refuses a picture whose size differs from the canvas.
      texWidth = picture->width();
      texHeight = picture->height();
    }
    pixels.allocate(texWidth, texHeight);
    upload_.create(texWidth, texHeight);
    // Needs both the buffer and the upload texture in place: it fills the one and sends it to the
    // other.
    ReadClearingImage();
  } else {
    upload_.create(texWidth, texHeight);
    pixels.allocate(texWidth, texHeight);
  }
  if (myRenderer) myRenderer->material.setTexture(targetTexture, upload_.texture());

  if (useLockArea) pixels.allocateLockMask();
  if (gridResolution <= 0) eng::Log::warning("gridResolution " + std::to_string(gridResolution) + " is not positive: every snapped coordinate is 0");
  // The cell side in canvas pixels, from the width alone and used for both axes. A width of 1024
  // with gridResolution 128 gives 8; a resolution above the width gives 0, which SnapToGrid
  // handles.
  gridSize = gridResolution > 0 ? texWidth / gridResolution : 0;
  // The brush is checked against the canvas size and its edge limits derive from it, so it can be
  // read only now.
  if (drawMode == DrawMode::CustomBrush) ReadCurrentCustomBrush();
  ClearImage(false);
  // Comes after the normal clear, which would otherwise write its own alpha over the zeroed one.
  if (isInitialAlphaZero) ClearImageWithAlphaZero();
  RefreshPreview();  // its world sizes follow the canvas size, known only now
}

// ---- setters

void LumaroMasking::SetBrushSize(int newSize) {
  const int n = std::clamp(newSize, 1, kMaxBrushSize);
  brushSize = n;
  // The spacing used by WalkLine. Integer division makes it 0 for sizes 1 to 3, which puts a dab
  // on every point of the line.
  brushSizeDiv4 = n / 4;
  RefreshPreview();
}

void LumaroMasking::SetPaintColor(Rgba newColor) {
  paintColor = newColor;
  RefreshPreview();
}

void LumaroMasking::SetCanvasImage(std::shared_ptr<eng::Texture> newTexture) {
  // The new picture must be on the material before the setup runs, as that is where the setup
  // looks for the clear image and the canvas size.
  if (myRenderer) myRenderer->material.setTexture(targetTexture, std::move(newTexture));
  InitializeEverything();
}

void LumaroMasking::RefreshPreview() {
  // Brush sizes are canvas pixels; the line and the markers live in the world, so they are converted with
  // the quad's width per canvas pixel.
  const float worldPerPixel = myRenderer && texWidth > 0 ? myRenderer->bounds().size().x / texWidth : 1;
  const float scaler = resolutionScaler > 0 ? resolutionScaler : 1;
  if (lineRenderer) {
    lineRenderer->setColor(colorOf(paintColor));
    // The full stroke width is twice brushSize, which is a radius. For a quad 8 units wide over
    // 1024 pixels, one pixel is 0.0078125 units, so brushSize 16 at scaler 1 gives 32 pixels, or
    // 0.25 units.
    lineRenderer->setWidth(brushSize * 2 / scaler * worldPerPixel);
  }
  // With the same numbers the marker scale is 16 * 0.8 = 12.8 pixels, or 0.1 units.
  const float s = brushSize * 0.8f / scaler * worldPerPixel;
  for (eng::GameObject* marker : {previewLineCircleEnd.get(), previewLineCircleStart.get()}) {
    if (!marker) continue;
    if (auto* sprite = marker->getComponent<eng::SpriteRenderer>()) sprite->color = colorOf(paintColor);
    marker->setLocalScale({s, s, s});
  }
}

void LumaroMasking::HideLine() {
  if (lineRenderer && lineRenderer->positionCount() >= 2) {
    lineRenderer->setPosition(0, kFarPoint);
    lineRenderer->setPosition(1, kFarPoint);
  }
  for (eng::GameObject* marker : {previewLineCircleStart.get(), previewLineCircleEnd.get()})
    if (marker) marker->setPosition(kFarPoint);
}

// Empties the old brush before any check, so each failure below leaves no bytes, which
// DrawCustomBrush takes as nothing to paint.
void LumaroMasking::ReadCurrentCustomBrush() {
  customBrushBytes.clear();
  customBrushWidth = customBrushHeight = customBrushWidthHalf = 0;
  if (selectedBrush < 0 || selectedBrush >= static_cast<int>(customBrushes.size()) || !customBrushes[static_cast<std::size_t>(selectedBrush)]) {
    eng::Log::error("Custom brush " + std::to_string(selectedBrush) + " does not exist (" +
                    std::to_string(customBrushes.size()) + " brushes): the custom brush paints nothing");
    return;
  }
  const eng::Texture& brush = *customBrushes[static_cast<std::size_t>(selectedBrush)];
  // The dab keeps its first row at 1 or more, so a brush needs a row less than the canvas has.
  if (brush.width() > texWidth || brush.height() >= texHeight) {
    eng::Log::error("Custom brush " + std::to_string(brush.width()) + " x " + std::to_string(brush.height()) +
                    " does not fit the canvas " + std::to_string(texWidth) + " x " + std::to_string(texHeight) +
                    ": the custom brush paints nothing");
    return;
  }
  customBrushWidth = brush.width();
  customBrushHeight = brush.height();
  // The image's own rows from v = 0 up: the texture keeps them from the top.
  const std::size_t rowBytes = static_cast<std::size_t>(customBrushWidth) * 4;
  customBrushBytes.resize(rowBytes * static_cast<std::size_t>(customBrushHeight));
  // Rows are copied in reverse: with 3 rows, buffer row 0 comes from texture row 2 and buffer row
  // 2 from texture row 0.
  for (int r = 0; r < customBrushHeight; ++r)
    std::copy_n(brush.pixels().data() + static_cast<std::size_t>(customBrushHeight - 1 - r) * rowBytes, rowBytes,
                customBrushBytes.data() + static_cast<std::size_t>(r) * rowBytes);
  customBrushWidthHalf = truncated(customBrushWidth * 0.5f);
  // The largest start positions at which the whole brush still lies on the canvas; DrawCustomBrush
  // falls back to them at the right and upper edges.
  texWidthMinusCustomBrushWidth = texWidth - customBrushWidth;
  texHeightMinusCustomBrushHeight = texHeight - customBrushHeight;
}

// ---- clear image and upload

void LumaroMasking::ReadClearingImage() {
  std::shared_ptr<eng::Texture> picture = myRenderer ? myRenderer->material.texture(targetTexture) : nullptr;
  // The copy below computes its offsets from the canvas size, so a picture of another size would
  // be read at wrong places or past its end.
  if (!picture || picture->width() != texWidth || picture->height() != texHeight) return;
  // The buffer counts rows from v = 0; a texture keeps them from the top.
  const std::size_t rowBytes = static_cast<std::size_t>(texWidth) * 4;
  std::vector<std::uint8_t> clear(rowBytes * static_cast<std::size_t>(texHeight));
  for (int r = 0; r < texHeight; ++r)
    std::copy_n(picture->pixels().data() + static_cast<std::size_t>(texHeight - 1 - r) * rowBytes, rowBytes,
                clear.data() + static_cast<std::size_t>(r) * rowBytes);
  // The flipped rows are handed over as the stored clear image, then copied into the working
  // pixels, so the canvas shows the picture at once and can return to it later.
  pixels.setClearImage(std::move(clear));
  pixels.copyClearImage();
  UpdateTexture();
}

// The argument is ignored. The clear image wins when there is one; otherwise the canvas is filled
// with clearColor.
void LumaroMasking::ClearImage(bool) {
  if (usingClearingImage && pixels.hasClearImage()) {
    ClearImageWithImage();
    return;
  }
  pixels.fill(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
  UpdateTexture();
}

void LumaroMasking::ClearImageWithImage() {
  // UpdateTexture resets textureNeedsUpdate, so the earlier value is kept and put back; a stroke's
  // pending request then still leads to its upload in onUpdate.
  const bool pending = textureNeedsUpdate;
  pixels.copyClearImage();
  UpdateTexture();
  textureNeedsUpdate = pending;
}

void LumaroMasking::ClearImageWithAlphaZero() {
  pixels.zeroAlpha();
  // Saves and restores the pending request in the same way as ClearImageWithImage.
  const bool pending = textureNeedsUpdate;
  UpdateTexture();
  textureNeedsUpdate = pending;
  eng::Log::info(std::to_string(pixels.byteCount()));
}

void LumaroMasking::UpdateTexture() {
  // Uploading satisfies whatever request was pending, so the flag drops here and onUpdate does not
  // send the same pixels again.
  textureNeedsUpdate = false;
  upload_.upload(pixels);
}

// ---- drawing

MaskBuffer::Alpha LumaroMasking::PaintAlpha() const { return {paintColor[3], paintColor[3] == 255}; }

// Each dab ends with the coverage check, so a canvas can finish in the middle of a stroke or of a
// single WalkLine.
void LumaroMasking::DrawCircle(int x, int y) {
  pixels.circle(x, y, brushSize, PaintAlpha());
  CheckAlphaPrecentage();
}

// Shifts the brush inward at the edges instead of cutting it. On a canvas 256 wide with a 32 wide
// brush, px 250 starts at 234, would end past the edge and moves to 224; px 5 starts at -11 and
// moves to 0.
void LumaroMasking::DrawCustomBrush(int px, int py) {
  int startX = px - customBrushWidthHalf;
  int startY = py - customBrushWidthHalf;
  if (startX < 0) startX = 0;
  else if (startX + customBrushWidth >= texWidth) startX = texWidthMinusCustomBrushWidth;
  if (startY < 1) startY = 1;
  else if (startY + customBrushHeight >= texHeight) startY = texHeightMinusCustomBrushHeight;
  // brushAlphaLerpVal goes in and the result is stored back, so the value carries over from one
  // dab to the next.
  if (!customBrushBytes.empty())
    brushAlphaLerpVal = pixels.customBrush(startX, startY, {customBrushBytes.data(), customBrushWidth, customBrushHeight},
                                           brushAlphaStrength, PaintAlpha(), useLockArea, brushAlphaLerpVal);
  CheckAlphaPrecentage();
}

// Walks from start to end with an integer error term, moving along one axis at a time, so the walk
// takes dx + dy steps. From (0,0) to (2,1) it visits (1,0), (2,0) and (2,1).
void LumaroMasking::WalkLine(int x0, int y0, int x1, int y1, LineDab dab) {
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  // Equal coordinates give -1, but that axis is then never stepped: with dx 0 the error starts at
  // -dy, so e2 stays at or below -dy and only y moves.
  const int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
  int err = dx - dy, counter = 0, x = x0, y = y0;
  for (;;) {
    // With brushSizeDiv4 at 6 the seventh point gets the first dab and every seventh after it; a
    // line with fewer points gets none. The start point counts as the first.
    if (++counter > brushSizeDiv4) {
      (this->*dab)(x, y);
      counter = 0;
    }
    // Tested after the dab, so both end points belong to the walk and a line of zero length still
    // visits its one point.
    if (x == x1 && y == y1) return;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    } else if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

void LumaroMasking::DrawLine(int startX, int startY, int endX, int endY) {
  WalkLine(startX, startY, endX, endY, &LumaroMasking::DrawCircle);
}

void LumaroMasking::DrawLine(eng::Vec2 start, eng::Vec2 end) {
  WalkLine(truncated(start.x), truncated(start.y), truncated(end.x), truncated(end.y), &LumaroMasking::DrawCircle);
}

void LumaroMasking::DrawLineWithBrush(eng::Vec2 start, eng::Vec2 end) {
  WalkLine(truncated(start.x), truncated(start.y), truncated(end.x), truncated(end.y), &LumaroMasking::DrawCustomBrush);
}

void LumaroMasking::DrawShapeLinePreview(int x, int y) {
  const eng::Vec3 p = PixelToWorld(x, y);
  const bool hasLine = lineRenderer && lineRenderer->positionCount() >= 2;
  // Once a start is recorded, later calls move only the far end; the start stays put until the
  // stroke's line state is reset.
  if (stroke_.line.started) {
    if (hasLine) lineRenderer->setPosition(1, p);
    if (previewLineCircleEnd) previewLineCircleEnd->setPosition(p);
    return;
  }
  // The start is stored in canvas pixels, while the line and its marker get the world position.
  stroke_.line = {true, x, y};
  if (hasLine) lineRenderer->setPosition(0, p);
  if (previewLineCircleStart) previewLineCircleStart->setPosition(p);
}

// Rounds to the start of the cell, not to the nearest one: with gridSize 8, 29 becomes 24. The
// zero case avoids a division by zero.
int LumaroMasking::SnapToGrid(int val) const { return gridSize == 0 ? 0 : (val / gridSize) * gridSize; }

eng::Vec3 LumaroMasking::PixelToWorld(int x, int y) const {
  // Without a quad or a canvas size there is nothing to scale by, so the origin is returned and no
  // division takes place.
  if (!myRenderer || texWidth == 0 || texHeight == 0) return {};
  const eng::Bounds b = myRenderer->bounds();
  const eng::Vec2 size = b.size();
  // Relative to the quad's centre, so a canvas away from the world origin previews where it is.
  return {b.center.x + size.x * (static_cast<float>(x) / texWidth - 0.5f),
          b.center.y + size.y * (static_cast<float>(y) / texHeight - 0.5f), 0};
}

// Unlike the painting dabs, this neither measures coverage nor can finish the canvas.
void LumaroMasking::EraseWithImage(int x, int y) { pixels.restoreCircle(x, y, brushSize); }

// Turns a pixel position into a byte offset at four bytes a pixel: (3, 2) on a canvas 256 wide is
// (3 + 512) * 4 = 2060. The sum is made in long long so that large arguments do not overflow an
// int.
void LumaroMasking::DrawPoint(int x, int y) {
  WritePoint((static_cast<long long>(x) + static_cast<long long>(y) * texWidth) * 4);
}

// Despite its name the argument is a byte offset, passed on without multiplying: 2060 here means
// the same pixel as (3, 2) on a canvas 256 wide.
void LumaroMasking::DrawPoint(int pixel) { WritePoint(pixel); }

void LumaroMasking::WritePoint(long long offset) {
  // The sign is tested before the cast, which would turn a negative offset into a huge unsigned
  // one. Offsets the buffer refuses are logged and change nothing.
  if (offset < 0 || !pixels.writeBytes(static_cast<std::size_t>(offset), paintColor.data()))
    eng::Log::warning("DrawPoint at byte " + std::to_string(offset) + " is outside the canvas");
}

// ---- coverage and completion

void LumaroMasking::CheckAlphaPrecentage() {
  // An empty result means this dab brought no new measure, so listeners, TotalPainted and
  // completion are left alone. The second argument tells the measure whether anyone listens.
  const std::optional<float> p = completion_.dab(pixels, !OnPrecentageAlphaChange.empty());
  if (!p) return;
  // Listeners run before TotalPainted is stored, so they should use the value passed to them; the
  // field still holds the previous measure.
  OnPrecentageAlphaChange.raise(*p);
  TotalPainted = *p;
  // The completed flag keeps further dabs of the same stroke from finishing the canvas again.
  if (!completed && MaskCompletion::reached(*p, Complete, IsRemove)) Finish();
}

// Disables the collider that painting is raycast against, then replaces the partly painted pixels
// with the final look: zero alpha for a canvas that removes, the full clear image for one that
// reveals.
void LumaroMasking::Finish() {
  if (auto* collider = gameObject().getComponent<eng::MeshCollider>()) collider->setEnabled(false);
  eng::Log::info(IsRemove ? "removed" : "Completed");
  if (IsRemove) ClearImageWithAlphaZero();
  else ClearImageWithImage();
  enableTouch = false;
  // Set before the scene's steps move on, so anything they trigger already finds this canvas
  // completed.
  completed = true;
  MaskCompletion::moveStepsOn(gameObject().name(), IsRemove);
}

// ---- export

std::shared_ptr<eng::Texture> LumaroMasking::GetCanvasAsTexture() const {
  if (resolutionScaler != 1)
    eng::Log::warning("GetCanvasAsTexture: resolutionScaler " + std::to_string(resolutionScaler) +
                      " does not match the buffer; the copy keeps the buffer's size");
  return MaskUpload::copyOf(pixels, texWidth, texHeight);
}

std::shared_ptr<eng::Texture> LumaroMasking::GetScreenshot() const {
  const eng::Camera* camera = eng::Camera::main();
  eng::Renderer* renderer = eng::Running<eng::Renderer>::get();
  if (!camera || !myRenderer || !renderer) {
    eng::Log::warning("GetScreenshot needs a main camera and the canvas quad");
    // Failure yields an empty 0 x 0 texture, not null.
    return eng::Texture::create(0, 0);
  }
  // The whole screen is read first and the quad's rectangle is cut from that copy.
  std::shared_ptr<eng::Texture> screen = renderer->readScreen();
  const eng::Vec2 h = myRenderer->size * 0.5f;
  const eng::GameObject& o = gameObject();
  // The quad's corners where they are in the world: lower left, lower right, upper right.
  const eng::Vec3 s0 = camera->worldToScreen(o.transformPoint({-h.x, -h.y, 0}));
  const eng::Vec3 s3 = camera->worldToScreen(o.transformPoint({h.x, -h.y, 0}));
  const eng::Vec3 s2 = camera->worldToScreen(o.transformPoint({h.x, h.y, 0}));
  // Corners that come out reversed give a size of 0, not a negative one. For the row flip below, a
  // screen 720 high with s0.y at 100 and ht 200 starts the copy at row 720 - 100 - 200 = 420.
  const int w = std::max(truncated(s2.x - s0.x), 0), ht = std::max(truncated(s2.y - s3.y), 0);
  // Screen points count rows from the bottom, the screen picture from the top.
  return screen->copyRect({truncated(s0.x), screen->height() - truncated(s0.y) - ht, w, ht});
}

// ---- input

void LumaroMasking::onUpdate() {
  // stopTouch holds back uploads as well as strokes; a pending textureNeedsUpdate waits until it
  // is cleared.
  if (stopTouch) return;
  if (enableTouch) stroke_.fingers(*this);
  else stroke_.pointer(*this);
  // Comes after the stroke so that what was painted in this frame can be uploaded in the same
  // frame. The due check, which paces the uploads, is reached only when one is wanted.
  if (textureNeedsUpdate && upload_.due(realTimeTexUpdate, eng::Time::time(), textureUpdateSpeed)) UpdateTexture();
}

bool LumaroMasking::Raycast(eng::Vec2 screen, eng::Vec2& hit) const {
  std::optional<eng::MeshHit> h = eng::MeshCollider::raycast(screen, static_cast<unsigned>(paintLayerMask));
  // Only a hit on this quad: another canvas on the same layers has texture coordinates of its own.
  if (!h || h->object != &gameObject()) return false;
  // Scales texture coordinates to canvas pixels: (0.5, 0.25) on a 1024 x 512 canvas is (512, 128).
  // On a miss hit keeps its old value, so callers must look at the result first.
  hit = {h->uv.x * static_cast<float>(texWidth), h->uv.y * static_cast<float>(texHeight)};
  return true;
}

void LumaroMasking::PaintAt(eng::Vec2 at) {
  const int x = truncated(at.x), y = truncated(at.y);
  // FloodFill, Pattern and Eraser paint nothing through this path. ShapeLines only moves the
  // preview, with both coordinates snapped first, and leaves the pixels alone.
  switch (drawMode) {
    case DrawMode::Default: DrawCircle(x, y); break;
    case DrawMode::CustomBrush: DrawCustomBrush(x, y); break;
    case DrawMode::ShapeLines: DrawShapeLinePreview(Snapped(x), Snapped(y)); break;
    case DrawMode::FloodFill:
    case DrawMode::Pattern:
    case DrawMode::Eraser: break;
  }
}

bool LumaroMasking::UiHasInput() const {
  const eng::UiSystem& ui = eng::system<eng::UiSystem>();
  // A selected control counts as well, even when the pointer is not over the interface.
  return ui.pointerOverUI() || ui.selected();
}

}  // namespace vet
