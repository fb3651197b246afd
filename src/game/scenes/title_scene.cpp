// The title scene: the managers that outlive it, and the title screen with its new-run confirmation.
#include "game/scenes/title_scene.h"

#include "engine/audio/audio_source.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/module/audio_sfx_player_controller.h"
#include "game/scenes/screen_kit.h"
#include "game/services/ads_manager.h"
#include "game/sound_clips.h"
#include "game/ui/menu/main_menu_controller.h"
#include "game/ui/pop_up_controller.h"

namespace game {

MainMenuController* BuildTitleScene(engine::Engine& engine) {
    engine.BeginConstruction();
    // Copies made by a later visit of the title scene remove themselves; the first ones are kept.
    auto* programObject = engine.CreateObject("GameManager");
    auto* program = programObject->AddComponent<GameManager>();
    // The music is the program manager's child, so it plays on through every scene the manager outlives; a later
    // copy is destroyed before its start call and never sounds.
    auto* musicObject = engine.CreateObject("Music", programObject);
    auto* music = musicObject->AddComponent<engine::AudioSource>();
    music->clip = std::string(sound_clips::kMusic);
    music->loop = true;
    music->playOnAwake = true;
    program->audioBGM = music;
    auto* clickObject = engine.CreateObject("Click", programObject);
    clickObject->AddComponent<engine::AudioSource>();
    auto* click = clickObject->AddComponent<AudioSFXPlayerController>();
    click->arrClips = {std::string(sound_clips::kClick)};
    click->fltMinPitch = 1;
    click->fltMaxPitch = 1;
    program->sfxClick = click;
    engine.CreateObject("DataManager")->AddComponent<DataManager>();
    engine.CreateObject("AdsManager")->AddComponent<AdsManager>();

    engine::SceneObject* canvas = kit::Canvas(engine, "Canvas");
    // The picture in its own colours: a pale sky and white clouds, so the words over them are written in ink.
    kit::AddImage(kit::Fill(canvas, "Background"), kit::kWhite, "TitleBackground", false);
    kit::Label(canvas, "Title", "Peltro Farm", {0.5f, 0.5f}, {0, 170}, {900, 120}, 84, kit::kInk);
    kit::Label(canvas, "Subtitle", "Grow, sell and pay the rent", {0.5f, 0.5f}, {0, 90}, {900, 50}, 30, kit::kInk);

    auto* menu = canvas->AddComponent<MainMenuController>();
    engine::Button* play =
        kit::Button(canvas, "Play", "Play", {0.5f, 0.5f}, {0, -20}, {320, 80}, kit::kButtonGreen, nullptr, 34);
    engine::Button* resume =
        kit::Button(canvas, "Continue", "Continue", {0.5f, 0.5f}, {0, -120}, {320, 80}, kit::kButton, nullptr, 34);
    menu->btnContinue = resume;
    play->onClick.AddListener(menu, [menu] { menu->ClickPlay(); });
    resume->onClick.AddListener(menu, [menu] { menu->ContinueGame(); });

    // The confirmation that a new run replaces the saved one.
    engine::SceneObject* confirm = kit::Shade(canvas, "ConfirmNewGame");
    engine::SceneObject* box = kit::Panel(confirm, "Box", "Start a new farm?", {620, 300});
    kit::Label(box, "Info", "Your saved farm will be lost.", {0.5f, 0.5f}, {0, 20}, {560, 60}, 26);
    PopUpController& pop = PopUpController::AddTo(*confirm);
    menu->animShowPop = pop.dtAnimShow;
    engine::Button* yes = kit::Button(box, "Yes", "New farm", {0.5f, 0}, {-140, 70}, {240, 70}, kit::kButtonGreen);
    engine::Button* no = kit::Button(box, "No", "Cancel", {0.5f, 0}, {140, 70}, {240, 70}, kit::kButtonRed);
    yes->onClick.AddListener(menu, [menu] { menu->PlayGame(); });
    engine::Handle<PopUpController> popHandle(&pop);
    no->onClick.AddListener(menu, [popHandle] {
        if (auto* p = popHandle.Get()) p->Hide();
    });
    confirm->SetActive(false);
    engine.EndConstruction();
    return menu;
}

}  // namespace game
