// Setting a mask canvas up: sizes, the clear image, start-up messages and repairs, exports.
#include <gtest/gtest.h>

#include "MaskWorld.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/Renderer.h"

using eng::GameObject;
using vettest::MaskWorld;

namespace {

// Each test sets fields in a lambda that canvas() applies before the canvas starts, lets frames
// run so that start-up happens, and then compares sizes, buffer bytes and log lines. Buffer rows
// count from the bottom and texture rows from the top, so the byte offsets below depend on which
// of the two is read. The log is shared by all canvases of a run, so a message counts only since
// the last clear. The scene file test stands outside the fixture and builds its own engine, to go
// through the scene loader.
class MaskSetupTest : public MaskWorld {};

}  // namespace

TEST_F(MaskSetupTest, ThePictureGivesSizeAndClearImageAndTheTextureIsPointFilteredAndClamped) {
  auto* c = canvas(picture(64, 32, [](int x, int y) { return x == 3 && y == 0; }), [](vet::LumaroMasking& m) {
    m.overrideResolution = true;  // a picture always wins over the override size
  });
  EXPECT_EQ(c->textureWidth(), 64);
  EXPECT_EQ(c->textureHeight(), 32);
  EXPECT_TRUE(eng::Log::contains("overrideResolution is not used"));
  EXPECT_EQ(c->buffer().alphaAt(3, 0), 0) << "canvas row 0 is the picture's bottom row";
  // picture() stores each pixel's row from the top in its green byte, here offset 3 * 4 + 1 = 13.
  // Reading 31 in canvas row 0 therefore proves the flip.
  EXPECT_EQ(c->buffer().bytes()[(0 * 64 + 3) * 4 + 1], 31) << "picture row 31 (from the top) is canvas row 0";
  EXPECT_EQ(transparent(*c), 1u);
  auto* mesh = c->gameObject().getComponent<eng::MeshRenderer>();
  EXPECT_EQ(mesh->material.texture("_MainTex"), c->texture()) << "the material shows the canvas's own texture";
  EXPECT_EQ(c->texture()->filter(), eng::Texture::Filter::Point);
  EXPECT_EQ(c->texture()->wrap(), eng::Texture::Wrap::Clamp);
  // The expected picture is built afresh with the same hole, so this compares every byte and shows
  // that the texture has its rows from the top again.
  EXPECT_EQ(c->texture()->pixels(), picture(64, 32, [](int x, int y) { return x == 3 && y == 0; })->pixels());
  EXPECT_EQ(c->gridCell(), 0) << "128 grid cells across 64 pixels";
  EXPECT_EQ(c->SnapToGrid(37), 0);

  // A picture set after the start resizes the canvas and replaces the clear image: the one
  // transparent pixel of the first picture is gone.
  c->SetCanvasImage(picture(40, 20));
  EXPECT_EQ(c->textureWidth(), 40);
  EXPECT_EQ(transparent(*c), 0u);
}

TEST_F(MaskSetupTest, WithoutAPictureTheCanvasIsOpaqueWhiteOfTheScreenSizeOrTheOverride) {
  auto* c = canvas(nullptr, [](vet::LumaroMasking& m) {
    m.canvasSizeAdjust = {-80, 48};  // scaled by 720 / 480: -120, 72
    m.gridResolution = 100;
  });
  EXPECT_EQ(c->textureWidth(), 1280 - 120);
  EXPECT_EQ(c->textureHeight(), 720 + 72);
  // 1160 pixels over 100 cells is 11.6, cut to 11.
  EXPECT_EQ(c->gridCell(), 11);
  // 37 lies between the grid points 33 and 44 and snaps to 3 * 11 = 33.
  EXPECT_EQ(c->SnapToGrid(37), 33);
  EXPECT_EQ(c->buffer().countTransparent(), 0u);
  EXPECT_EQ(c->buffer().bytes()[0], 255);
  c->SetPaintColor({0, 0, 0, 0});
  c->DrawCircle(50, 50);
  c->SetPaintColor({0, 0, 0, 255});
  // Same centre and same brush as the dab before, so it covers exactly the pixels that dab
  // touched.
  c->DrawCircle(50, 50);  // opaque paint without a picture brings back full alpha
  EXPECT_EQ(c->buffer().countTransparent(), 0u);

  auto* alphaZero = canvas(nullptr, [](vet::LumaroMasking& m) {
    m.overrideResolution = true;
    m.overrideWidth = 16;
    m.overrideHeight = 8;
    m.isInitialAlphaZero = true;
  }, "AlphaZero");
  EXPECT_EQ(alphaZero->textureWidth(), 16);
  EXPECT_EQ(transparent(*alphaZero), 16u * 8);
  EXPECT_EQ(alphaZero->buffer().bytes()[0], 255) << "colours stay";
  // 16 * 8 pixels of 4 bytes each make 512.
  EXPECT_TRUE(eng::Log::contains("512"));  // the byte count of the cleared buffer
}

TEST_F(MaskSetupTest, StartupProblemsAreLoggedAndRepaired) {
  struct Case {
    const char* what;
    std::function<void(vet::LumaroMasking&)> set;
    std::vector<const char*> logs, notLogs;
    // A width of -1 means that the case does not check the canvas size.
    int width = -1, height = -1;
  };
  const Case cases[] = {
      {"override width -5: 1 at start, 4 at set-up", [](vet::LumaroMasking& m) {
         // Only the width is set, so the expected height of 768 is the field's default; the height
         // case below shows the default width of 1024 the same way.
         m.overrideResolution = true;
         m.overrideWidth = -5;
       }, {"Invalid overrideWidth:-5"}, {"clamping to 4 or 4096"}, 4, 768},
      {"override width 5000: no start-up warning, 4096", [](vet::LumaroMasking& m) {
         m.overrideResolution = true;
         m.overrideWidth = 5000;
       }, {"overrideWidth or overrideWidth is invalid - clamping to 4 or 4096"}, {"Invalid overrideWidth"}, 4096, 768},
      {"override height 9000", [](vet::LumaroMasking& m) {
         m.overrideResolution = true;
         m.overrideHeight = 9000;
       }, {"Invalid overrideHeight:9000", "clamping to 4 or 4096"}, {}, 1024, 4096},
      {"scaler with override", [](vet::LumaroMasking& m) {
         // The override wins: the size stays 1024 x 768 instead of being scaled, and the scaler
         // itself is put back to 1, which the loop checks.
         m.overrideResolution = true;
         m.resolutionScaler = 2;
       }, {"Cannot use resolutionScaler with OverrideResolution"}, {}, 1024, 768},
      {"area size without threshold", [](vet::LumaroMasking& m) { m.getAreaSize = true; },
       {"getAreaSize is enabled"}, {}},
      {"empty layer mask", [](vet::LumaroMasking& m) { m.paintLayerMask = 0; }, {"paintLayerMask is set to 'nothing'"}, {}},
      {"brush size 0", [](vet::LumaroMasking& m) { m.brushSize = 0; }, {"Invalid brushSize: 0"}, {}},
      {"zero grid", [](vet::LumaroMasking& m) { m.gridResolution = 0; }, {"gridResolution 0 is not positive"}, {}},
      {"negative scaler", [](vet::LumaroMasking& m) { m.resolutionScaler = -1; }, {"Invalid resolutionScaler"}, {}, 1280, 720},
      {"joined strokes", [](vet::LumaroMasking& m) { m.connectBrushStokes = true; }, {"connectBrushStokes is enabled"}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Without this, a line from an earlier case would count for a later one: the first case logs
    // "Invalid overrideWidth", which the second must not.
    eng::Log::clear();
    auto* c = canvas(nullptr, k.set, k.what);
    for (const char* line : k.logs) EXPECT_TRUE(eng::Log::contains(line)) << line;
    for (const char* line : k.notLogs) EXPECT_FALSE(eng::Log::contains(line)) << line;
    if (k.width >= 0) {
      EXPECT_EQ(c->textureWidth(), k.width);
      EXPECT_EQ(c->textureHeight(), k.height);
      EXPECT_EQ(c->buffer().byteCount(), static_cast<std::size_t>(k.width) * k.height * 4);
    }
    // The check is chosen by the label, so any case with "scaler" in its description also has to
    // end with a scaler of 1.
    if (std::string(k.what).find("scaler") != std::string::npos) {
      EXPECT_EQ(c->resolutionScaler, 1);
    }
    // Every case puts its canvas at the origin, so each is removed before the next is made.
    eng::Engine::destroyImmediate(&c->gameObject());
  }
}

TEST_F(MaskSetupTest, MissingPiecesAreReportedAndNothingPaints) {
  GameObject* bare = make("Bare");
  bare->addComponent<vet::LumaroMasking>();
  GameObject* noCollider = make("NoCollider");
  noCollider->addComponent<eng::MeshRenderer>()->size = {4, 2};
  auto* c = noCollider->addComponent<vet::LumaroMasking>();
  frames();
  EXPECT_TRUE(eng::Log::contains("MeshCollider is missing"));
  EXPECT_TRUE(eng::Log::contains("Mesh is missing from the mask canvas \"Bare\""));
  // The quad is 4 x 2 units around the origin, so the press falls on its middle and only the lack
  // of a collider keeps it from being painted.
  press({0, 0, 0});
  release();
  EXPECT_EQ(c->buffer().countTransparent(), 0u);
}

TEST_F(MaskSetupTest, ExportsCopyTheBufferAndTheScreenUnderTheQuad) {
  auto* c = canvas(picture(64, 32, [](int x, int y) { return x == 1 && y == 2; }));
  auto copy = c->GetCanvasAsTexture();
  ASSERT_EQ(copy->width(), 64);
  EXPECT_EQ(copy->pixels()[((31 - 2) * 64 + 1) * 4 + 3], 0) << "as a picture: canvas row 2 is row 29 from the top";
  // The buffer got its size at the start, so changing the scaler now makes the field disagree with
  // it without resizing anything.
  c->resolutionScaler = 2;
  auto mismatched = c->GetCanvasAsTexture();
  EXPECT_EQ(mismatched->width(), 64) << "the copy keeps the buffer's size";
  EXPECT_TRUE(eng::Log::contains("does not match the buffer"));

  auto shot = c->GetScreenshot();  // 4 x 2 units at 72 pixels a unit
  EXPECT_EQ(shot->width(), 288);
  EXPECT_EQ(shot->height(), 144);
  // Row 72, column 144 of the 288 x 144 shot. picture() gives every pixel the same blue, so it
  // does not matter which canvas pixel lands here.
  const std::uint8_t* middle = shot->pixels().data() + (72 * 288 + 144) * 4;
  EXPECT_EQ(middle[2], 200) << "the picture's blue";
}

TEST(MaskSceneFile, ACanvasIsSetUpFromItsSceneFieldsWithACustomBrushFromTheContent) {
  eng::EngineConfig config;
  config.loadSceneList = false;
  config.contentDir = VETGAME_CONTENT_DIR;
  config.testContentDir = std::string(VETGAME_TEST_DIR) + "/content";  // the mask fixture's pictures
  eng::Engine engine(config);
  const char* scene = R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "EventSystem"},
      {"name": "Mud", "components": [
        {"type": "MeshRenderer", "size": [3, 2], "texture": "sprites/maskfixture/mud_patch.svg"},
        {"type": "MeshCollider"},
        {"type": "LumaroMasking", "drawMode": "CustomBrush", "customBrushes": ["sprites/maskfixture/star.svg"],
         "paintColor": [0, 0, 0, 0], "brushAlphaStrength": 0.2, "IsRemove": true, "Complete": 90},
        {"type": "terynaam"}]}]})";
  // The builder stands in for the scene list, which is switched off above, and must be set before
  // loadNow asks for a scene.
  engine.scenes().setBuilder([&engine, scene](const std::string& name) {
    return eng::SceneLoader::fromText(engine.assets(), scene, name + ".json", name);
  });
  engine.scenes().loadNow("Canvas");
  engine.frame();
  auto* c = engine.scenes().findComponent<vet::LumaroMasking>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->textureWidth(), 300);
  EXPECT_EQ(c->textureHeight(), 200);
  EXPECT_FALSE(c->OnPrecentageAlphaChange.empty()) << "the companion listens";
  // The mud picture may have transparent pixels of its own, so the count is compared with this one
  // and not with zero.
  const std::size_t before = c->buffer().countTransparent();
  engine.input().injectFinger(0, true, eng::Camera::main()->worldToScreen({0, 0, 0}).xy());
  engine.frame();
  // The star brush (120 x 120) moves alpha part of the way: some pixels fade, none is gone in one dab.
  EXPECT_EQ(c->buffer().countTransparent(), before);
  // The quad's centre, where the finger went down, is pixel (150, 100) of 300 x 200. Below 255
  // shows that the dab arrived, above 0 that it faded the pixel only in part.
  EXPECT_LT(c->buffer().alphaAt(150, 100), 255);
  EXPECT_GT(c->buffer().alphaAt(150, 100), 0);
}
