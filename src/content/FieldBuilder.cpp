#include "content/FieldBuilder.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

// The field's layout. Each value is the content's choice, with its reason.
// The fenced field reaches every field boss's home and wander area (the farthest lie near y 45 and y −51,
// and out to x ±19) and every place the chest may appear, with a margin of two units: 44 × 108 units.
constexpr FieldBounds kField = kFieldBounds;
// GroundTile (4 units, seamless): whole tiles span the field. Each tile is drawn a little larger than its
// step, so the anti-aliased edges of neighbouring tiles overlap instead of showing a seam at any scale.
constexpr float kTileSize = 4.0f;
constexpr float kTileOverlap = 1.04f;
// Rows of grass beyond the fence, past the view's half height (8 units): the view never shows a bare edge.
constexpr int kTilesOutside = 3;
constexpr Color kOutsideTint{0.8f, 0.84f, 0.8f, 1.0f}; // grass beyond the fence is darker: out of bounds
constexpr Color kBackground = Color::Hex(0x56a13b);    // the outside grass's tone, where no tile lies
constexpr Vector2 kPathSize{6.0f, 6.0f};               // the plaza is wide enough for the squad at rest
constexpr Vector2 kPathCentre{0.0f, 0.4f}; // between the tower and the squad gathered in front of it
// FieldBorder (4 × 1 units, repeating): whole pieces span each side.
constexpr Vector2 kBorderPieceSize{4.0f, 1.0f};
// Turned pieces cannot snap to whole pixels: they overlap a little, so no seam shows between them.
constexpr float kBorderOverlap = 1.01f;
// The scattered decorations: one in every 3 × 3 cell of the field on average, none on the plaza or within
// reach of the fence.
constexpr float kScatterCell = 3.0f;
constexpr float kPlazaClear = 4.5f;
constexpr float kFenceClear = 1.0f;

// Drawing orders, back to front; the tower, soldiers and monsters stand at 0 and sort by height.
constexpr int kGroundOrder = -100; // the grass under everything
constexpr int kPatchOrder = -95;   // worn patches lie on the grass
constexpr int kPathOrder = -90;    // the plaza is trodden earth over the grass
constexpr int kFlowerOrder = -80;  // flowers grow on both
constexpr int kBorderOrder = -50;  // the fence stays behind anyone walking along it
constexpr int kStandingOrder = 0;  // bushes and rocks sort with the characters by height

// The tower: the picture at a fifth of the view's width, low enough that monsters striking it from behind
// show their heads over the battlements; its plinth's front edge 0.2 behind the squad's back row (the rally
// point (0.5, −0.5) plus 0.8), so that a squad gathered at the tower stands in front of it, even while the
// picture shakes (0.1); the shadow (1 × 0.4) stretched to 2 × 0.58 under the plinth. The picture sorts by
// its plinth, as characters sort by their feet.
constexpr Vector2 kTowerPictureSize{1.8f, 2.45f};
constexpr Vector2 kTowerPictureOffset{0.0f, 0.5f};
constexpr Vector2 kTowerShadowScale{2.0f, 1.45f};

// The camera: 16 units high, so 9 across the 9:16 canvas (60 px per unit at 540 px), at the depth its
// follow behaviour keeps.
constexpr float kOrthographicSize = 8.0f;
constexpr float kCameraDepth = -10.0f;

struct Decoration {
    const char* sprite;
    Vector2 position;
    bool mirrored;
};

// Flat decorations (drawn on the ground) and standing ones (sorted with the characters), placed by hand:
// a few around the plaza for the first view, the rest spread over the field, none on the plaza itself.
constexpr Decoration kGroundDecorations[] = {
    {"GroundPatch", {-2.5f, 9.5f}, false},   {"GroundPatch", {6.5f, 3.0f}, true},
    {"GroundPatch", {-6.8f, 2.2f}, false},   {"GroundPatch", {2.0f, -9.8f}, true},
    {"GroundPatch", {-10.5f, -6.0f}, false}, {"GroundPatch", {10.5f, -6.5f}, false},
    {"GroundPatch", {-9.0f, 12.0f}, true},   {"GroundPatch", {11.0f, 12.0f}, false},
    {"GroundPatch", {-12.5f, 0.5f}, true},   {"GroundPatch", {4.5f, -5.2f}, false},
    {"Flower1", {-2.0f, 4.6f}, false},       {"Flower2", {2.4f, 5.6f}, true},
    {"Flower1", {-3.1f, -3.9f}, true},       {"Flower2", {1.6f, -4.7f}, false},
    {"Flower1", {4.1f, 1.0f}, false},        {"Flower2", {-4.3f, 0.6f}, true},
    {"Flower1", {-7.2f, 7.0f}, false},       {"Flower2", {7.5f, -2.5f}, false},
    {"Flower1", {-8.8f, -8.5f}, true},       {"Flower2", {9.2f, 7.5f}, false},
    {"Flower1", {3.0f, 11.0f}, false},       {"Flower2", {-4.0f, -10.0f}, true},
    {"Flower1", {12.0f, 1.0f}, true},        {"Flower2", {-12.0f, 8.0f}, false},
    {"Flower1", {7.0f, -10.5f}, false},      {"Flower2", {-1.5f, 7.5f}, true},
};
constexpr Decoration kStandingDecorations[] = {
    // clang-format off
    {"Bush", {-3.6f, 5.4f}, false},  {"Bush", {3.2f, 7.1f}, true},     {"Rock", {3.9f, 4.2f}, false},
    {"Bush", {-4.0f, -5.6f}, true},  {"Rock", {2.9f, -6.9f}, false},   {"Rock", {-2.6f, -7.8f}, true},
    {"Bush", {-9.5f, 9.0f}, false},  {"Rock", {-11.2f, 3.5f}, false},  {"Bush", {-8.0f, -2.2f}, true},
    {"Rock", {-12.5f, -9.0f}, true}, {"Bush", {-6.5f, -11.5f}, false}, {"Bush", {9.0f, 10.5f}, true},
    {"Rock", {11.8f, 6.0f}, false},  {"Bush", {8.5f, 1.5f}, false},    {"Rock", {12.2f, -3.0f}, true},
    {"Bush", {10.0f, -9.8f}, false}, {"Rock", {5.5f, -12.5f}, false},  {"Bush", {-1.0f, 12.5f}, true},
    {"Rock", {0.8f, -12.0f}, true},  {"Bush", {-13.0f, 12.8f}, false}, {"Bush", {13.0f, -13.0f}, true},
    {"Rock", {-5.2f, 11.0f}, false}, {"Rock", {6.0f, 9.0f}, true},
    // clang-format on
};

struct PictureSize {
    const char* sprite;
    Vector2 size;
    Vector2 pivot;
};

// The decorations' sizes and pivots as drawn (assets/README.md); standing ones stand on their bottom edge.
constexpr PictureSize kDecorationSizes[] = {
    {"GroundPatch", {1.7f, 1.1f}, {0.5f, 0.5f}}, {"Flower1", {0.4f, 0.3f}, {0.5f, 0.5f}},
    {"Flower2", {0.4f, 0.3f}, {0.5f, 0.5f}},     {"Bush", {0.9f, 0.65f}, {0.5f, 0.0f}},
    {"Rock", {0.7f, 0.45f}, {0.5f, 0.0f}},
};

SpriteRenderer& Picture(Scene& scene, const char* name, Transform& parent, Vector2 position, int order) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform.localPosition = {position.x, position.y, 0.0f};
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = name;
    r.sortingOrder = order;
    return r;
}

void Decorate(Scene& scene, Transform& parent, const Decoration& d, int order) {
    SpriteRenderer& r = Picture(scene, d.sprite, parent, d.position, order);
    for (const PictureSize& s : kDecorationSizes) {
        if (std::string_view(s.sprite) != d.sprite) continue;
        r.size = s.size;
        r.pivot = s.pivot;
    }
    if (d.mirrored) r.transform().localScale.x = -1.0f;
}

int TilesAlong(float length) {
    return static_cast<int>(std::lround(length / kTileSize));
}

void BuildGround(Scene& scene, Transform& field) {
    Transform& ground = scene.CreateObject("Ground", &field).transform;
    const int across = TilesAlong(kField.right - kField.left), high = TilesAlong(kField.top - kField.bottom);
    for (int row = -kTilesOutside; row < high + kTilesOutside; ++row) {
        for (int column = -kTilesOutside; column < across + kTilesOutside; ++column) {
            Vector2 at{kField.left + kTileSize * (static_cast<float>(column) + 0.5f),
                       kField.bottom + kTileSize * (static_cast<float>(row) + 0.5f)};
            SpriteRenderer& tile = Picture(scene, "GroundTile", ground, at, kGroundOrder);
            tile.size = {kTileSize * kTileOverlap, kTileSize * kTileOverlap};
            bool inside = row >= 0 && row < high && column >= 0 && column < across;
            if (!inside) tile.color = kOutsideTint;
        }
    }
}

void BuildBorder(Scene& scene, Transform& field) {
    Transform& border = scene.CreateObject("FieldBorder", &field).transform;
    // Top and bottom face the viewer; the sides are turned so the hedge is outside and the fence inside.
    struct Side {
        Vector2 start, step;
        float rotation;
        int pieces;
    };
    const int across = TilesAlong(kField.right - kField.left), high = TilesAlong(kField.top - kField.bottom);
    const float half = kBorderPieceSize.x * 0.5f;
    const Side sides[] = {
        {{kField.left + half, kField.top}, {kBorderPieceSize.x, 0.0f}, 0.0f, across},
        {{kField.left + half, kField.bottom}, {kBorderPieceSize.x, 0.0f}, 0.0f, across},
        {{kField.left, kField.bottom + half}, {0.0f, kBorderPieceSize.x}, 90.0f, high},
        {{kField.right, kField.bottom + half}, {0.0f, kBorderPieceSize.x}, -90.0f, high},
    };
    for (const Side& side : sides) {
        for (int i = 0; i < side.pieces; ++i) {
            SpriteRenderer& piece = Picture(scene, "FieldBorder", border,
                                            side.start + side.step * static_cast<float>(i), kBorderOrder);
            piece.size = kBorderPieceSize;
            piece.transform().localRotation = side.rotation;
            piece.transform().localScale.x = kBorderOverlap;
        }
    }
    // One bush on each corner of the fence, where the hedges of two sides meet.
    const Decoration corners[] = {{"Bush", {kField.left, kField.top - 0.2f}, false},
                                  {"Bush", {kField.right, kField.top - 0.2f}, true},
                                  {"Bush", {kField.left, kField.bottom - 0.2f}, true},
                                  {"Bush", {kField.right, kField.bottom - 0.2f}, false}};
    for (const Decoration& d : corners)
        Decorate(scene, border, d, kStandingOrder);
}

// A fixed sequence of our own (SplitMix32), so the field looks the same in every run and the game's random
// source is left to the game.
class Scatter {
public:
    float Next() {
        uint32_t z = (_state += 0x9e3779b9u);
        z = (z ^ (z >> 16)) * 0x85ebca6bu;
        z = (z ^ (z >> 13)) * 0xc2b2ae35u;
        z ^= z >> 16;
        return static_cast<float>(z >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t _state = 0x5eed;
};

// Fills the field beyond the hand-placed ones: one decoration per cell at a jittered place, of a kind drawn
// from the ground and standing pictures in turn.
void ScatterDecorations(Scene& scene, Transform& decorations) {
    constexpr const char* kFlat[] = {"GroundPatch", "Flower1", "Flower2", "Flower1"};
    constexpr const char* kStanding[] = {"Bush", "Rock"};
    Scatter scatter;
    for (float y = kField.bottom + kFenceClear; y < kField.top - kFenceClear; y += kScatterCell) {
        for (float x = kField.left + kFenceClear; x < kField.right - kFenceClear; x += kScatterCell) {
            Vector2 at{x + scatter.Next() * kScatterCell, y + scatter.Next() * kScatterCell};
            const float kind = scatter.Next();
            const bool mirrored = scatter.Next() < 0.5f;
            const bool nearHand = std::fabs(at.x) < 14.0f && std::fabs(at.y) < 14.0f; // placed by hand there
            const bool nearPlaza = std::fabs(at.x) < kPlazaClear && std::fabs(at.y) < kPlazaClear;
            const bool nearFence = at.x > kField.right - kFenceClear || at.y > kField.top - kFenceClear;
            if (nearHand || nearPlaza || nearFence) continue;
            if (kind < 0.7f) {
                const char* sprite =
                    kFlat[static_cast<int>(kind / 0.7f * std::size(kFlat)) % std::size(kFlat)];
                Decorate(scene, decorations, {sprite, at, mirrored},
                         std::string_view(sprite) == "GroundPatch" ? kPatchOrder : kFlowerOrder);
            } else {
                const char* sprite = kStanding[kind < 0.85f ? 0 : 1];
                Decorate(scene, decorations, {sprite, at, mirrored}, kStandingOrder);
            }
        }
    }
}

} // namespace

GameObject& BuildField(Scene& scene) {
    GameObject& field = scene.CreateObject("Field");
    BuildGround(scene, field.transform);
    Picture(scene, "Path", field.transform, kPathCentre, kPathOrder).size = kPathSize;
    BuildBorder(scene, field.transform);
    Transform& decorations = scene.CreateObject("Decorations", &field.transform).transform;
    for (const Decoration& d : kGroundDecorations) {
        Decorate(scene, decorations, d,
                 std::string_view(d.sprite) == "GroundPatch" ? kPatchOrder : kFlowerOrder);
    }
    for (const Decoration& d : kStandingDecorations)
        Decorate(scene, decorations, d, kStandingOrder);
    ScatterDecorations(scene, decorations);
    return field;
}

GameObject& BuildTowerPicture(Scene& scene) {
    GameObject& tower = scene.CreateObject("Tower");
    tower.layer = scene.layers().Define("Tower");

    // Flat on the ground, under everything that stands on it.
    SpriteRenderer& shadow =
        Picture(scene, "shadow", tower.transform, kTowerPictureOffset, kStandingOrder - 1);
    shadow.sprite = "Shadow";
    shadow.size = {1.0f, 0.4f};
    shadow.transform().localScale = {kTowerShadowScale.x, kTowerShadowScale.y, 1.0f};

    SpriteRenderer& body = Picture(scene, "Body", tower.transform, kTowerPictureOffset, 0);
    body.gameObject().AddComponent<SortingGroup>().sortingOrder = kStandingOrder;
    body.sprite = "Tower";
    body.size = kTowerPictureSize;
    body.pivot = {0.5f, 0.0f};
    return tower;
}

Camera& BuildMainCamera(Scene& scene) {
    GameObject& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.transform.localPosition = {0.0f, 0.0f, kCameraDepth};
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = kOrthographicSize;
    camera.backgroundColor = kBackground;
    return camera;
}

} // namespace fm
