/*
 * Instantiates the template of each collectable item in the list and checks its parts: its own
 * component kind, a collider with volume, a model and an icon that can be generated. The same name
 * serves as template path, class name and icon name, so one list drives the checks. A new item is
 * covered by adding its name.
 */
#include <string>
#include <vector>

#include "PlayTestWorld.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextureRecipe.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/items/InteractableItem.h"

namespace {

// Every collectable item: its template, backpack key and hand name at once.
const std::vector<std::string> kItems = {"Axe",
                                         "Boltorez",
                                         "BottleFire",
                                         "Crowbar",
                                         "DetectorDvijeniya",
                                         "DetectorDvijeniyaHead",
                                         "DetectorDvijeniyaLegs",
                                         "Electrokatushka",
                                         "EmptyBottle",
                                         "Energy",
                                         "Grenade",
                                         "GrenadeTrap",
                                         "HammerSmall",
                                         "Ingredient",
                                         "insulatingTape",
                                         "Jerrycan",
                                         "KeyBlue",
                                         "KeyCar",
                                         "KeyOld",
                                         "KeyWhite",
                                         "KeyYellow",
                                         "Lighter",
                                         "mapOldKey",
                                         "Meat",
                                         "MedicBox",
                                         "MediKit",
                                         "MolotovСocktail",
                                         "Nagels",
                                         "Rag",
                                         "Rope",
                                         "SafeCode",
                                         "SafeCode2",
                                         "Shovel",
                                         "SmokeBomb",
                                         "Thread",
                                         "Wood",
                                         "Wrench"};

// Takes the engine and its setup from PlayTestWorld and adds nothing.
class Content : public test::PlayTestWorld {};

TEST_F(Content, EveryItemTemplateIsItsOwnKindWithAColliderAModelAndAPaintableIcon) {
    engine.NewEmptyScene("Items");
    for (const std::string& name : kItems) {
        SCOPED_TRACE(name);
        engine::GameObject* object = engine::Instantiate("E/Objects/" + name);
        // The null checks use ASSERT because the lines after them dereference the pointer. A
        // failed one ends the test, so later items are not looked at, whereas a failed EXPECT lets
        // the loop go on.
        ASSERT_NE(object, nullptr);
        auto* item = object->GetComponent<game::InteractableItem>();
        ASSERT_NE(item, nullptr);
        // Catches a template that carries another item's component, for instance one copied and
        // not adapted.
        EXPECT_EQ(item->className(), name);
        auto* box = object->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << "the hand copy loses it; the world object needs it";
        // The product is zero as soon as one edge is zero, so a flat box fails too.
        EXPECT_GT(box->size().x * box->size().y * box->size().z, 0.0f);
        EXPECT_GE(object->GetComponentsInChildren<engine::MeshRenderer>().size(), 2u) << "a model, not a box";
        // For Axe this is "Icons/Axe", and the recipe is then read from textures/Icons/Axe.json
        // under the assets root.
        EXPECT_EQ(item->Ico, "Icons/" + name);
        EXPECT_TRUE(
            engine::GenerateTextureFromFile(engine::AssetsRoot() / "textures" / (item->Ico + ".json")));
    }
}

}  // namespace
