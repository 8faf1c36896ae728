// The templates the layout check and the gallery look at: every UI template the game registers (a
// template whose root is a UI rectangle), listed from the asset store, so that a screen registered
// later is in both without further work. A template that shows something only once it has data
// gets a sample in TemplateSamples() (template_gallery.cpp): one line with its address and the
// function that gives the built template its data. The others are shown as they are built.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace korvane::testing {

struct TemplateSample {
    std::string_view address;
    // Called on the built and activated template's root.
    std::function<void(engine::GameObject* root)> apply;
};

// The sample data of the templates that have any.
std::span<const TemplateSample> TemplateSamples();

// Registers with the main asset store every template the game registers: what the scenes
// register at start-up (RegisterGameScenes) and the stage's, which the in-game scene registers
// when it is built.
void RegisterEveryTemplate();

// Every UI template registered with the main asset store, in address order.
std::vector<std::string> UiTemplateAddresses();

// The template built at the size of the engine's screen, active, with its sample data: a template
// that is a canvas of its own at the top of the scene, any other under screenCanvas. Null (logged)
// when it does not build. Step a frame before looking at it, so its layout settles.
engine::GameObject* ShowTemplate(std::string_view address, engine::Transform* screenCanvas);

// The gallery picture of a template: "UiPrefab/InGame/popup_result.prefab" is
// <folder>/UiPrefab_InGame_popup_result.png.
std::filesystem::path GalleryFile(const std::filesystem::path& folder, std::string_view address);

} // namespace korvane::testing
