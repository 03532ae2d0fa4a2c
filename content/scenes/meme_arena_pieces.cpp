/*
 * Builds the arena's overlay, its two purchase modals and the two picture boards out of shared
 * interface parts. Three local helpers make plain labels, translated captions and modal panels,
 * and the public functions arrange them and connect the buttons. Captions made for the overlay are
 * also collected as handles, which the caller passes on. A click reaches the game either through
 * the object named "Player" or through a handle to the boosts controller. Both modals are switched
 * off once they are complete.
 */
#include "content/scenes/meme_arena_pieces.h"

#include "arena/ArenaMarkers.h"
#include "arena/BoostsController.h"
#include "arena/MoneyControllerItalianAnimals.h"
#include "content/kit/scene_kit.h"
#include "content/scenes/scenes.h"
#include "content/templates/ui_parts.h"
#include "platform/render/mesh_shapes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "player/ArenaHooks.h"
#include "player/Player.h"
#include "shell/InternationalText.h"
#include "shell/LoadSceneByName.h"

namespace content::arena_pieces {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

// The two team colours are repeated in meme_arena.cpp, where they tint the pads and signs. Change
// both places together, or the boards and result captions will no longer match them.
constexpr vec4 kRed{0.9f, 0.2f, 0.22f, 1};
constexpr vec4 kBlue{0.2f, 0.42f, 0.95f, 1};
constexpr vec4 kGold{1.0f, 0.82f, 0.25f, 1};

// A label whose text the game writes (no translation).
engine::ui::text& AddPlainText(engine::world& w, engine::object& parent, const std::string& name, vec2 anchor,
                               vec2 offset, vec2 size, float fontSize, vec4 color = palette::ink) {
    engine::object& o = w.create_object(name, &parent);
    Place(o, anchor, offset, size);
    // The text starts empty and has no InternationalText, so it shows nothing until code sets it.
    auto& t = o.add_component<engine::ui::text>("");
    t.set_font_size(fontSize);
    t.color = color;
    t.raycast_target = false;
    return t;
}

// Makes a coloured plate with a label stretched over it. The label's InternationalText is appended
// to the caller's list, so each caption made here can be translated later without a search.
engine::object& AddCaption(engine::world& w, engine::object& parent, const std::string& name, const content::Caption& c,
                        vec2 offset, vec2 size, float fontSize, vec4 plate,
                        std::vector<engine::handle<InternationalText>>& translated) {
    engine::object& o = AddPanel(w, parent, name, size, plate);
    // The caption is anchored to the middle of its parent. A caller that wants another anchor
    // places the returned object again, as the fight caption does.
    Place(o, {0.5f, 0.5f}, offset, size);
    engine::object& label = AddLabel(w, o, "Text", c, size, fontSize);
    Fill(label);
    if (auto* t = label.get_component<InternationalText>()) translated.emplace_back(t);
    return o;
}

// Each modal gets a canvas of its own, and the returned object is the panel on it. Callers that
// hide the result hide the panel, not the canvas.
engine::object& Modal(engine::world& w, const std::string& canvasName, const std::string& name, vec2 size) {
    engine::object& canvas = AddScreenCanvas(w, canvasName, 6);
    engine::object& panel = AddPanel(w, canvas, name, size, palette::panel_solid);
    Place(panel, {0.5f, 0.5f}, {0, -20}, size);
    return panel;
}

}  // namespace

std::vector<engine::handle<InternationalText>> AddArenaOverlay(engine::world& w) {
    std::vector<engine::handle<InternationalText>> translated;
    engine::object& canvas = AddScreenCanvas(w, "ArenaCanvas", 3);

    engine::object& begin = AddCaption(w, canvas, "FightBeginFrom", {"The fight begins in", "Бой начнётся через", "Dövüş başlıyor"},
                                    {0, 300}, {420, 48}, 28, palette::panel, translated);
    // Replaces the centred placement from AddCaption: the caption now hangs from the top edge,
    // just above the timer.
    Place(begin, {0.5f, 1}, {0, -34}, {420, 48});
    auto& timer = AddPlainText(w, canvas, "TimerText", {0.5f, 1}, {0, -92}, {260, 64}, 52, kGold);
    timer.set("00.00");

    // The three result captions share one spot, 120 above the middle, so only one is readable at a
    // time. They are left active here; showing and hiding them is up to the code that looks them
    // up by name.
    AddCaption(w, canvas, "RedWinsText", {"Red team wins!", "Победа красных!", "Kırmızı takım kazandı!"}, {0, 120},
            {560, 84}, 46, {kRed.x, kRed.y, kRed.z, 0.9f}, translated);
    AddCaption(w, canvas, "BlueWinsText", {"Blue team wins!", "Победа синих!", "Mavi takım kazandı!"}, {0, 120},
            {560, 84}, 46, {kBlue.x, kBlue.y, kBlue.z, 0.9f}, translated);
    AddCaption(w, canvas, "DrawWinsText", {"Draw!", "Ничья!", "Berabere!"}, {0, 120}, {400, 84}, 46, palette::panel,
            translated);

    engine::object& walletObject = w.create_object("ArenaWallet", &canvas);
    Place(walletObject, {0, 1}, {24, -92}, {220, 56});  // under the top row: clear of the fight caption on any width
    walletObject.add_component<engine::ui::image>(palette::panel, engine::ui::rounded_rect_sprite(18)).type =
        engine::ui::image_type::sliced;
    engine::object& coin = w.create_object("CoinIcon", &walletObject);
    // The pivot on the left edge makes the offset count from the coin's own left side: it covers
    // 10 to 46 of the wallet's 220 width.
    Place(coin, {0, 0.5f}, {10, 0}, {36, 36}).pivot = {0, 0.5f};
    coin.add_component<engine::ui::image>(kGold, engine::ui::circle_sprite(64)).raycast_target = false;
    auto& wallet = walletObject.add_component<MoneyControllerItalianAnimals>();
    // Shifted 22 right of the middle, the 150 wide label runs from 57 to 207, so it clears the
    // coin and stays inside the plate.
    auto& amount = AddPlainText(w, walletObject, "AmountMoneyText", {0.5f, 0.5f}, {22, 0}, {150, 48}, 30);
    wallet.AmountMoneyText = &amount;
    // Anchored to the wallet's bottom edge and moved down by 26, so the pop-up appears below the
    // balance and does not cover it.
    wallet.MoneyAmountToAnim = &AddPlainText(w, walletObject, "MoneyAmountToAnim", {0.5f, 0}, {22, -26}, {150, 40}, 28, kGold);

    engine::object& back = AddButton(w, canvas, "ToHubButton", {"Hub", "Хаб", "Merkez"}, {160, 56}, palette::muted);
    Place(back, {1, 1}, {-24, -92}, {160, 56});  // under the touch menu button's corner
    back.add_component<LoadSceneByName>().SceneName = hub_scene;
    return translated;
}

// Builds the offer with its picture still blank and its panel hidden. The buttons only forward the
// click: buying and hiding are both done by Player.
void AddMemeOffer(engine::world& w) {
    engine::object& panel = Modal(w, "MemeOfferCanvas", "TransformToAnimalOrder", {420, 430});
    panel.add_component<TransformToAnimalOrderForSearch>();
    engine::object& title = AddLabel(w, panel, "Title", {"Become your team's meme", "Стань мемом команды", "Takımının memi ol"},
                                     {400, 44}, 28);
    Place(title, {0.5f, 1}, {0, -16}, {400, 44});
    engine::object& picture = w.create_object("imageAnimalToTransform", &panel);
    Place(picture, {0.5f, 0.5f}, {0, 30}, {200, 200});
    // Plain white leaves the picture's own colours unchanged once a sprite is assigned.
    picture.add_component<engine::ui::image>(vec4{1}).raycast_target = false;
    // The price is part of the caption in all three languages and is not passed to
    // OnBuyAnimalTransform. If the amount charged changes, these texts must change with it.
    engine::object& buy = AddButton(w, panel, "BuyAnimalButton", {"Buy for 1000", "Купить за 1000", "1000'e al"},
                                    {300, 64}, palette::accent);
    Place(buy, {0.5f, 0}, {0, 96}, {300, 64});
    engine::object& close = AddButton(w, panel, "CloseAnimalButton", {"No, thanks", "Нет, спасибо", "Hayır, teşekkürler"},
                                      {300, 52}, palette::muted);
    Place(close, {0.5f, 0}, {0, 24}, {300, 52});
    // The player is looked up by name at click time, so the offer can be built without one, and a
    // click does nothing if no player is found. The world is captured by reference and must
    // outlive the button.
    OnClick(buy, panel, [&w] {
        if (engine::object* p = w.find("Player"))
            if (auto* player = p->get_component<Player>()) player->OnBuyAnimalTransform();
    });
    OnClick(close, panel, [&w] {
        if (engine::object* p = w.find("Player"))
            if (auto* player = p->get_component<Player>()) player->HideTransformToAnimalOrder();
    });
    // The canvas stays on and only the panel is switched off, so activating the panel alone is
    // enough to show the offer.
    panel.root().set_active(true);
    panel.set_active(false);
}

void AddBoostsModal(engine::world& w) {
    // The controller sits on its own object, outside the modal, so it stays active while the modal
    // is hidden.
    engine::object& controllerObject = w.create_object("BoostsController");
    auto& controller = controllerObject.add_component<BoostsController>();
    engine::object& modal = Modal(w, "BoostsCanvas", "BoostsModal", {380, 380});
    modal.add_component<BostsOrderModalForSearch>();
    // The duration is fixed text here; it is not read from the boost.
    engine::object& title = AddLabel(w, modal, "Title", {"Boost for 2 minutes", "Буст на 2 минуты", "2 dakika güç"}, {360, 44}, 28);
    Place(title, {0.5f, 1}, {0, -16}, {360, 44});
    engine::object& picture = w.create_object("imageBoost", &modal);
    Place(picture, {0.5f, 0.5f}, {0, 40}, {150, 150});
    picture.add_component<engine::ui::image>(vec4{1}).raycast_target = false;
    // The price sits two levels under the buy button.
    engine::object& buy = AddElement(w, modal, "BuyBtn", {260, 64});
    Place(buy, {0.5f, 0}, {0, 92}, {260, 64});
    buy.add_component<engine::ui::image>(palette::accent, engine::ui::rounded_rect_sprite(18)).type =
        engine::ui::image_type::sliced;
    buy.add_component<engine::ui::button>();
    // Carries no text of its own and only provides the level in between.
    engine::object& caption = w.create_object("Caption", &buy);
    Fill(caption);
    engine::object& price = w.create_object("Price", &caption);
    Fill(price);
    // The zero is a placeholder until the price of the chosen boost is written.
    price.add_component<engine::ui::text>("0").set_font_size(32);
    engine::object& close = AddButton(w, modal, "CloseBoostButton", {"Close", "Закрыть", "Kapat"}, {260, 52}, palette::muted);
    Place(close, {0.5f, 0}, {0, 24}, {260, 52});
    // Both click handlers share this handle and check it on each press, so a late click after the
    // controller is gone has no effect.
    engine::handle<BoostsController> h = &controller;
    OnClick(buy, controller, [h] {
        if (BoostsController* c = h.get()) c->OnBuyBoostItem();
    });
    OnClick(close, controller, [h] {
        if (BoostsController* c = h.get()) c->HideBootsModal();
    });
    modal.set_active(false);
}

void AddMemeBoards(engine::world& w, vec3 red, vec3 blue) {
    for (const auto& [name, at, color] : {std::tuple{"RedTimeSpriteImage", red, kRed}, std::tuple{"BlueTimeSpriteImage", blue, kBlue}}) {
        // The post is as tall as the board's centre and stands at half that height: for y = 4.5 it
        // reaches from the ground to 4.5. It is set 0.4 back and marked as an obstacle so that
        // navigation goes round it.
        kit::AddBlock(w, "BoardPost", {0.5f, at.y, 0.5f}, kit::Material(w, "BoardPost", {0.3f, 0.3f, 0.34f, 1}),
                      {.position = {at.x, at.y * 0.5f, at.z + 0.4f}}, kit::Nav::obstacle);
        // The frame is 0.3 thick and centred 0.2 behind the picture, so its front face lies 0.05
        // behind it and does not cut through. Its material is named after the board because the
        // two colours differ.
        kit::AddShape(w, "BoardFrame", engine::shapes::box({6.6f, 6.6f, 0.3f}), kit::Material(w, name, color, 0.3f),
                      {.position = at + vec3{0, 0, 0.2f}});
        engine::object& board = w.create_object(std::string(name) + "Board");
        board.transform().set_position(at);
        // A world-space canvas reads along its object's +Z; the board faces the arena (-Z).
        board.transform().set_rotation(engine::euler(0, 180, 0));
        // 300 canvas units * 0.02 = 6 world units, which leaves the 6.6 wide frame showing 0.3 on
        // each side.
        board.transform().set_local_scale(vec3{0.02f});
        auto& canvas = board.add_component<engine::ui::canvas>();
        canvas.mode = engine::ui::render_mode::world_space;
        auto& rect = board.add_component<engine::ui::rect_transform>();
        rect.size_delta = {300, 300};
        rect.pivot = {0.5f, 0.5f};
        // The picture carries the plain name and the canvas object the one ending in "Board", so a
        // lookup by the plain name reaches the image.
        engine::object& picture = w.create_object(name, &board);
        Fill(picture);
        picture.add_component<engine::ui::image>(vec4{1}).raycast_target = false;
    }
}

}  // namespace content::arena_pieces
