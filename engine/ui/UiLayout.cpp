// The layout pass: resolves every RectTransform of the active canvases to screen pixels and
// records each canvas's graphics in drawing order.
#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutMirror.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Walks one canvas from its root down. `clip` and `mirror` describe the branch being visited,
// while `scale` and the borrowed `graphics` list serve the whole walk; `graphics` must be set
// before Place is called.
struct UiLayoutPass {
    float scale = 1.0f;
    std::vector<UiSystem::PlacedGraphic>* graphics = nullptr;
    UiRect clip;  // narrowed by each RectMask2D on the way down
    bool mirror = false;  // this branch is laid out as its mirror image (see LayoutMirror.h)

    static bool IsNested(const Canvas& canvas) {
        // Starts at the parent, so a canvas does not count as nested in itself.
        for (const Transform* t = canvas.transform().parent(); t; t = t->parent()) {
            if (t->gameObject().GetComponent<Canvas>()) return true;
        }
        return false;
    }

    static float ScaleOf(const Canvas& canvas, glm::vec2 screen) {
        const auto* scaler = canvas.gameObject().GetComponent<CanvasScaler>();
        return scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFor(screen) : 1.0f;
    }

    // Whether `child` of a branch mirrored as `mirror` is mirrored too.
    bool MirrorsChild(const GameObject& child) const {
        // Once a branch is unmirrored, everything below it stays so, because `mirror` is already
        // false there.
        return mirror && !child.GetComponent<NoLayoutMirror>();
    }

    // `object` at `rect` (already mirrored when `mirrored`), then everything below it.
    void Place(GameObject& object, const UiRect& rect, bool mirrored) {
        // Restored at the end, so that a mask or an unmirrored branch does not affect the siblings
        // placed next.
        const UiRect outerClip = clip;
        const bool outerMirror = mirror;
        mirror = mirrored;
        // Narrowing before PlaceWithin makes the mask apply to the object's own graphics too.
        // Nested masks leave only their overlap.
        if (const auto* mask = object.GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
            clip = clip.Intersect(rect);
        }
        PlaceWithin(object, rect);
        clip = outerClip;
        mirror = outerMirror;
    }

    void PlaceWithin(GameObject& object, const UiRect& rect) {
        RectTransform* own = nullptr;
        const LayoutGroup* group = nullptr;
        for (const auto& component : object.components()) {
            Component* c = component.get();
            if (auto* rt = dynamic_cast<RectTransform*>(c)) {
                own = rt;
            } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
                graphic->mirrored_ = mirror;
                // Recorded before the children are visited, so parents draw beneath their children
                // and later siblings on top.
                if (graphic->isActiveAndEnabled()) graphics->push_back({graphic, rect, clip});
            } else if (auto* layout = dynamic_cast<LayoutGroup*>(c)) {
                if (layout->isActiveAndEnabled()) group = layout;
            } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
                // A nested canvas gets the scale of the outermost one, since it is placed in that
                // canvas's pass.
                canvas->scaleFactor_ = scale;
            }
        }
        if (own) {
            own->screenRect_ = rect;
            own->mirrored_ = mirror;
        }
        // An enabled layout group takes over from the children's own anchors.
        if (group) {
            PlaceGroup(object, rect, *group);
        } else {
            PlaceChildren(object, rect);
        }
    }

    void PlaceChildren(GameObject& object, const UiRect& rect) {
        for (Transform* child : object.transform().children()) {
            GameObject& go = child->gameObject();
            if (!go.activeInHierarchy()) continue;
            const RectTransform* rt = go.GetComponent<RectTransform>();
            // A child without a RectTransform takes its parent's whole rectangle.
            PlaceMirrored(go, rt ? rt->Resolve(rect, scale) : rect, rect);
        }
    }

    void PlaceGroup(GameObject& object, const UiRect& rect, const LayoutGroup& group) {
        std::vector<GameObject*> members;
        std::vector<const RectTransform*> sizes;
        for (Transform* child : object.transform().children()) {
            GameObject& go = child->gameObject();
            if (!go.activeInHierarchy()) continue;
            members.push_back(&go);
            // May be null; pushed anyway to keep `sizes` in step with `members`.
            sizes.push_back(go.GetComponent<RectTransform>());
        }
        std::vector<UiRect> cells;
        // Must leave one cell per member, in the same order, as the loop below indexes both.
        group.Arrange(rect, scale, sizes, cells);
        for (std::size_t i = 0; i < members.size(); ++i) PlaceMirrored(*members[i], cells[i], rect);
    }

    // A child placed at `designed` (its rectangle as laid out left to right inside `parent`).
    void PlaceMirrored(GameObject& child, const UiRect& designed, const UiRect& parent) {
        const bool mirrored = MirrorsChild(child);
        // In a parent from x 0 to 800, a child designed at 100 to 300 lands at 500 to 700.
        Place(child, mirrored ? MirroredWithin(designed, parent) : designed, mirrored);
    }
};

// Sorts the canvases, then refills each entry's graphics and press flag. Drawing relies on the
// resulting order, lowest sortingOrder first.
void UiSystem::LayOut() {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        // Object ids settle ties, so canvases with equal sortingOrder do not swap places between
        // layouts.
        return a.canvas->gameObject().id() < b.canvas->gameObject().id();
    });
    const bool mirrored = LayoutMirrored();
    for (CanvasEntry& entry : canvases_) {
        // Reset before the nested check, so nested canvases end with no graphics of their own;
        // theirs go into the outermost canvas's list.
        entry.graphics.clear();
        entry.takesPresses = false;
        Canvas& canvas = *entry.canvas;
        if (UiLayoutPass::IsNested(canvas)) continue;
        const auto* raycaster = canvas.gameObject().GetComponent<GraphicRaycaster>();
        entry.takesPresses = raycaster && raycaster->isActiveAndEnabled();
        // Filled by position: scale, graphics, clip. Place sets `mirror` from its argument.
        UiLayoutPass pass{UiLayoutPass::ScaleOf(canvas, screen), &entry.graphics, UiRect{{0.0f, 0.0f}, screen}};
        // A canvas always covers the whole screen, whatever its own RectTransform says.
        pass.Place(canvas.gameObject(), UiRect{{0.0f, 0.0f}, screen},
                   mirrored && !canvas.gameObject().GetComponent<NoLayoutMirror>());
    }
}

}  // namespace engine
