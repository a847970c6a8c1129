#pragma once
// LumaroMasking: a paintable mask on a textured quad. The child rubs the picture away (remove mode) or paints
// its alpha back (paint-in mode); every 30th dab the canvas measures how much of it is fully transparent,
// tells its listeners, and finishes itself once the measure crosses `Complete`.
//
// On its object the canvas needs a MeshRenderer (the quad; its material's "_MainTex" is the starting picture),
// a MeshCollider (paint positions come from MeshCollider::raycast), the object on a layer in
// `paintLayerMask`; in the scene a main camera and an object named "EventSystem". Line mode also uses an
// optional LineRenderer on the object and an optional marker template (`previewLineCircle`). Without them the
// canvas logs what is missing at start and paints nothing that needs them.
//
// Pixels: pixel (x, y) is byte (x + y * texWidth) * 4 of the buffer (R G B A), row 0 at texture coordinate
// v = 0; a hit at (u, v) is the canvas position (u * texWidth, v * texHeight), truncated where a whole pixel
// is needed. Painting changes alpha bytes only: alpha 0 shows what lies behind the quad.
//
// Percentage p = 200 * Z / N - 100 (Z of N pixels fully transparent): +100 all gone, -100 nothing gone.
// Only listeners make it complete: without any, measuring stops before reporting (see terynaam).
//
// A frame (onUpdate): nothing when `stopTouch`; touch painting per finger (ids 0..19) when `enableTouch`,
// else the primary pointer, or the screen point of `objectToFollow` while the pointer is held
// (`isFollowObject`); then the changed rectangle of the buffer is uploaded, every frame with
// `realTimeTexUpdate`, else at most once per `textureUpdateSpeed` seconds of game time.
//
// The component is the canvas's one face (scene fields, operations, drawing); three parts do its work:
// MaskStroke reads fingers and the pointer into dabs and lines, MaskUpload keeps the texture and paces its
// uploads, MaskCompletion measures the coverage and moves the scene's steps on when the canvas finishes.
//
// Sections: configuration (scene fields); completion; lifecycle; set-up and setters; drawing; export; state for
//   scene scripts, tests and tools.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/maskpaint/DrawMode.h"
#include "game/maskpaint/MaskBuffer.h"
#include "game/maskpaint/MaskCompletion.h"
#include "game/maskpaint/MaskStroke.h"
#include "game/maskpaint/MaskUpload.h"

namespace eng {
class Camera;
class LineRenderer;
class MeshRenderer;
}  // namespace eng

namespace vet {

class LumaroMasking : public eng::Component {
 public:
  using Rgba = std::array<std::uint8_t, 4>;
  static constexpr int BASE_HEIGHT = 480;
  static constexpr int kFingers = MaskStroke::kFingers;            // finger ids 0..19 paint; others are ignored
  static constexpr int kMeasureEvery = MaskCompletion::kMeasureEvery;  // dabs between two coverage measurements
  static constexpr int kMaxCanvasSide = 4096;  // canvas sides are clamped into 4..4096
  static constexpr int kMinCanvasSide = 4;
  static constexpr int kMaxOverrideSide = 8192;  // the start-up check's wider range for the override size
  static constexpr int kMaxBrushSize = 999;

  // ---- configuration (scene fields)
  bool enableTouch = false;         // read every finger instead of the primary pointer; cleared on completion
  bool stopTouch = false;           // do nothing each frame
  bool isInitialAlphaZero = false;  // start fully transparent (colours kept)
  int paintLayerMask = 1;           // layers the paint ray tests (bit i = layer i)
  bool isFollowObject = false;      // pointer mode: paint under objectToFollow while the pointer is held
  eng::Handle<eng::GameObject> objectToFollow;
  bool connectBrushStokes = true;  // join successive positions of a stroke with a line of dabs
  Rgba paintColor{0, 0, 0, 0};     // alpha 255 restores the starting picture's alpha; tints the line preview
  int brushSize = 24;              // radius in canvas pixels
  bool realTimeTexUpdate = true;
  float textureUpdateSpeed = 0.1f;   // seconds between paced uploads
  float brushAlphaStrength = 0.01f;  // custom-brush strength
  DrawMode drawMode = DrawMode::Default;
  bool useLockArea = false;  // strokes begin only on the canvas; custom dabs write only where the lock mask is 1
  bool useMaskLayerOnly = false, useThreshold = false, getAreaSize = false;  // only checked at start-up
  eng::Vec2 canvasSizeAdjust;  // pixels added to the screen-derived size (scaled at each initialisation)
  std::vector<std::shared_ptr<eng::Texture>> customBrushes;
  int selectedBrush = 0;
  std::shared_ptr<eng::Prefab> previewLineCircle;  // marker template for both ends of a line being placed
  bool snapLinesToGrid = false;
  int gridResolution = 128;  // grid cells across the canvas width
  float resolutionScaler = 1;
  bool overrideResolution = false;
  int overrideWidth = 1024, overrideHeight = 768;
  bool textureNeedsUpdate = false;  // the buffer has changes not yet uploaded

  // ---- completion
  float Complete = 0;  // threshold in percentage units (-100..100)
  bool IsRemove = false;
  float TotalPainted = 0;  // the latest percentage
  bool completed = false;
  eng::Event<float> OnPrecentageAlphaChange;

  // ---- lifecycle
  void onStart() override;  // validation and set-up: the whole scene exists by then
  void onUpdate() override;
  void onDestroy() override;

  // ---- set-up and setters
  void StartupValidation();
  void InitializeEverything();
  void SetBrushSize(int newSize);  // clamped to 1..999
  void SetDrawModeBrush() { drawMode = DrawMode::Default; }
  void SetDrawModeShapes() { drawMode = DrawMode::CustomBrush; }
  void SetDrawModeFill() { drawMode = DrawMode::FloodFill; }
  void SetDrawModePattern() { drawMode = DrawMode::Pattern; }
  void SetDrawModeLine() { drawMode = DrawMode::ShapeLines; }
  void SetDrawModeEraser() { drawMode = DrawMode::Eraser; }
  void SetPaintColor(Rgba newColor);
  void SetBrushAlphaStrength(float val) { brushAlphaStrength = val; }
  void SetCanvasImage(std::shared_ptr<eng::Texture> newTexture);
  void ReadCurrentCustomBrush();
  void ReadClearingImage();
  void ClearImage() { ClearImage(false); }
  void ClearImage(bool updateUndoBuffer);  // the argument has no effect
  void ClearImageWithImage();
  void ClearImageWithAlphaZero();

  // ---- drawing
  void DrawCircle(int x, int y);
  void DrawLine(int startX, int startY, int endX, int endY);
  void DrawLine(eng::Vec2 start, eng::Vec2 end);
  void DrawShapeLinePreview(int x, int y);
  int SnapToGrid(int val) const;
  eng::Vec3 PixelToWorld(int x, int y) const;
  void EraseWithImage(int x, int y);
  void DrawPoint(int x, int y);
  void DrawPoint(int pixel);
  void DrawPatternCircle(int, int) {}

  // ---- export
  std::shared_ptr<eng::Texture> GetCanvasAsTexture() const;  // a copy of the buffer (row 0 at v = 0)
  std::shared_ptr<eng::Texture> GetScreenshot() const;       // the screen under the quad (rows from the top)

  // ---- state for scene scripts, tests and tools
  int textureWidth() const { return texWidth; }
  int textureHeight() const { return texHeight; }
  const MaskBuffer& buffer() const { return pixels; }
  const std::shared_ptr<eng::Texture>& texture() const { return upload_.texture(); }
  int gridCell() const { return gridSize; }
  int dabsUntilMeasure() const { return completion_.dabsUntilMeasure(); }
  bool lineStarted() const { return stroke_.line.started; }
  float lastCustomBrushFactor() const { return brushAlphaLerpVal; }
  // Bytes sent to the texture by the last upload.
  std::size_t lastUploadBytes() const { return upload_.lastBytes(); }

 private:
  friend class MaskStroke;  // paints through the private drawing below
  using LineDab = void (LumaroMasking::*)(int, int);
  void UpdateTexture();
  void DrawCustomBrush(int px, int py);
  void DrawLineWithBrush(eng::Vec2 start, eng::Vec2 end);
  void WalkLine(int x0, int y0, int x1, int y1, LineDab dab);
  void CheckAlphaPrecentage();
  void Finish();
  void RefreshPreview();
  void HideLine();
  void PaintAt(eng::Vec2 at);  // the dab or preview point of the current mode
  bool Raycast(eng::Vec2 screen, eng::Vec2& hit) const;
  MaskBuffer::Alpha PaintAlpha() const;
  int Snapped(int v) const { return snapLinesToGrid ? SnapToGrid(v) : v; }
  bool UiHasInput() const;
  void WritePoint(long long offset);

  const std::string targetTexture = "_MainTex";
  const Rgba clearColor{255, 255, 255, 255};
  const float scaleAdjust = 1;

  // Dab spacing along lines: 6 from creation, brushSize / 4 once SetBrushSize runs. The disc itself is worked
  // out from brushSize at each dab.
  int brushSizeDiv4 = 6;
  int texWidth = 0, texHeight = 0;
  MaskBuffer pixels;  // with the clear image and the lock mask
  MaskStroke stroke_;
  MaskUpload upload_;
  MaskCompletion completion_;
  bool usingClearingImage = false;
  int gridSize = 0;
  eng::Handle<eng::GameObject> previewLineCircleStart, previewLineCircleEnd;
  eng::Handle<eng::MeshRenderer> myRenderer;
  eng::Handle<eng::LineRenderer> lineRenderer;
  eng::Handle<eng::GameObject> eventSystem;

  std::vector<std::uint8_t> customBrushBytes;
  int customBrushWidth = 0, customBrushHeight = 0, customBrushWidthHalf = 0;
  int texWidthMinusCustomBrushWidth = 0, texHeightMinusCustomBrushHeight = 0;
  float brushAlphaLerpVal = 0;
};

}  // namespace vet
