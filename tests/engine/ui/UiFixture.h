// A world with the interface system and helpers that build canvases and elements in code.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class UiFixture : public ::testing::Test {
protected:
    engine::UiSystem& ui() { return tw->GetSystem<engine::UiSystem>(); }

    // A screen-overlay canvas without a scaler: canvas units are pixels.
    engine::Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* go = tw->CreateGameObject(name);
        go->AddComponent<engine::RectTransform>();
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // An element placed by its lower-left corner relative to the parent's lower-left corner.
    engine::RectTransform* MakeRect(const char* name, engine::Component* parent, engine::Vector2 corner,
                                    engine::Vector2 size) {
        engine::GameObject* go = tw->CreateGameObject(name, parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetPlacement({0, 0}, {0, 0}, {0, 0}, corner, size);
        return rt;
    }

    engine::Image* MakeImage(const char* name, engine::Component* parent, engine::Vector2 corner, engine::Vector2 size) {
        return MakeRect(name, parent, corner, size)->gameObject()->AddComponent<engine::Image>();
    }

    template <class T>
    T* MakeWidget(const char* name, engine::Component* parent, engine::Vector2 corner, engine::Vector2 size) {
        engine::Image* image = MakeImage(name, parent, corner, size);
        return image->gameObject()->AddComponent<T>();
    }

    engine::GameObject* HitAt(engine::Vector2 p) {
        engine::UiRaycastResult hit;
        return ui().Raycast(p, hit) ? hit.gameObject : nullptr;
    }

    // The box of an element on the screen: world corners 0 and 2 (screen overlay: pixels).
    static engine::Rect ScreenBox(const engine::RectTransform* rt) {
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        return engine::Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
    }

    static void ExpectBox(const engine::Rect& r, const engine::Rect& want, float tol = 1e-3f) {
        EXPECT_NEAR(r.x, want.x, tol);
        EXPECT_NEAR(r.y, want.y, tol);
        EXPECT_NEAR(r.width, want.width, tol);
        EXPECT_NEAR(r.height, want.height, tol);
    }

    void Click(engine::Vector2 p, int pointer = engine::kMousePointerId) {
        ui().PointerDown(pointer, p);
        ui().PointerUp(pointer, p);
    }

    TestWorld tw;
};

}  // namespace testing_support
