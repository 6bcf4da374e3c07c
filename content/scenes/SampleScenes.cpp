// A tiny sample that exercises the real path: a base scene that loads a content
// scene with a button and a text that the button changes.
#include "content/Content.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

class SampleBoot : public engine::Component {
public:
    // The name has to match the one registered below for the content scene.
    void OnFirstFrame() override { engine::SceneManager::LoadSceneAsync("SCENE Sample"); }
};

void BuildBase(engine::Scene&) {
    engine::GameObject* boot = engine::CreateObject("Boot");
    boot->AddComponent<SampleBoot>();
    // Keeps the boot object alive when another scene is loaded.
    engine::DontDestroyOnLoad(boot);
}

void BuildSample(engine::Scene&) {
    engine::GameObject* canvas = engine::CreateObject("Canvas");
    auto* label = engine::CreateObject("Greeting", canvas)->AddComponent<engine::Text>();
    label->text = "Selamat datang";
    auto* button = engine::CreateObject("ButtonGreet", canvas)->AddComponent<engine::Button>();
    // The listener captures a Ref and checks it on each click, so it does nothing once the text is
    // gone.
    engine::Ref<engine::Text> target = label;
    // The counter lives inside the listener, hence `mutable`. It is raised before use, so the
    // first click shows "Ditekan 1 kali".
    button->onClick.AddSceneListener([target, presses = 0]() mutable {
        if (engine::Text* t = target.Get()) t->text = "Ditekan " + std::to_string(++presses) + " kali";
    });
}

}  // namespace

void RegisterScenes(engine::SceneRegistry& registry) {
    registry.Register(kBaseScene, 0, BuildBase);
    registry.Register("SCENE Sample", 1, BuildSample);
}

const std::string& DemoScript() {
    // The three reads of the label surround two presses: "Selamat datang", then "Ditekan 1 kali",
    // then "Ditekan 2 kali".
    static const std::string script = R"(# The sample: the base scene loads the content scene.
frames 3
scenes
text Greeting
press ButtonGreet
text Greeting
press ButtonGreet
text Greeting
)";
    return script;
}

}  // namespace content
