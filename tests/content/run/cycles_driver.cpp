/*
 * Turns what the scene shows into key and mouse input, one decision per frame. Once the intro is
 * over, a frame looks for an open station by the component that runs it and plays that station;
 * with none found it walks to the first active beacon. Only the memory station carries notes from
 * frame to frame, since its flashes are gone by the time they must be repeated. The other stations
 * are read afresh each time.
 */
#include "tests/content/run/cycles_driver.h"

#include <string>
#include <vector>

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/cycle_tests/stations/EnvelopeBlueForClicker.h"
#include "challenge/cycle_tests/stations/OrderNumberGameItem.h"
#include "challenge/cycle_tests/stations/PurpleGameButtonsController.h"
#include "challenge/cycle_tests/stations/PurpleGameButtonsPlayer.h"
#include "challenge/cycle_tests/stations/SliderStation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "player/PlayerBasic.h"
#include "tests/content/run/walk.h"

namespace run_test {
namespace {

class Contestant : public LevelDriver {
public:
    explicit Contestant(engine::world& w) : w_(w) {}

    void Frame(Hands& hands) override {
        // The key goes up before any return below, so a walk begun in an earlier frame does not
        // carry on into a station.
        hands.Hold(engine::key_code::w, false);
        if (!IntroOver(w_)) return;
        if (auto* memory = w_.find_component<PurpleGameButtonsController>()) return Memory(hands, *memory);
        memory_.clear();
        if (auto* slider = w_.find_component<SliderStation>()) return Slider(hands, *slider);
        if (auto* envelope = w_.find_component<EnvelopeBlueForClicker>()) {
            hands.ClickWorld(envelope->transform().position());
            return;
        }
        if (!w_.find_components<OrderNumberGameItem>().empty()) return Numbers(hands);
        // On the circuit: the lit beacon is the station open next.
        const CycleTestLevelController* level = w_.find_component<CycleTestLevelController>();
        const PlayerBasic* me = w_.find_component<PlayerBasic>();
        if (!level || !me) return;
        // The order of this list decides which beacon wins when several are active; the finish
        // comes last.
        for (const auto* trigger : {&level->TriggerTest1, &level->TriggerTest2, &level->TriggerTest3,
                                    &level->TriggerTest4, &level->TriggerTest5, &level->FinalTrigger})
            if (const engine::object* beacon = trigger->get(); beacon && beacon->active_in_hierarchy()) {
                WalkToward(hands, w_, me->object(), beacon->transform().position(), 0.3f);
                return;
            }
    }

private:
    // The display panel flashes one button at a time (all nine at once before a sequence): note
    // each single flash, and once three are noted press the same buttons on the player's panel.
    void Memory(Hands& hands, PurpleGameButtonsController& station) {
        // A button counts as lit when its first material is the station's clicked one; buttons
        // without a renderer or materials are passed over.
        std::vector<int> lit;
        for (const auto& h : station.ButtonsForShowCombinations)
            if (const PurpleGameButtonsPlayer* b = h.get())
                if (const engine::mesh_renderer* r = b->_meshRenderer.get();
                    r && !r->shared_materials().empty() && r->shared_materials()[0] == station.ClickedMaterial)
                    lit.push_back(b->number);
        if (lit.size() > 1) {
            memory_.clear();
            pressed_ = 0;
        } else if (lit.size() == 1 && lit[0] != lastLit_) {
            memory_.push_back(lit[0]);
        }
        // -1 means that no single button is lit, so a dark frame lets the same button be noted
        // again: 4, dark, 4, 7 is kept as 4, 4, 7, while a 4 that stays lit for many frames is
        // noted once.
        lastLit_ = lit.size() == 1 ? lit[0] : -1;
        if (memory_.size() < 3 || pressed_ >= memory_.size() || hands.Clicking()) return;
        for (PurpleGameButtonsPlayer* b : w_.find_components<PurpleGameButtonsPlayer>())
            if (b->isForPlayer && b->number == memory_[pressed_]) {
                // The place in the sequence moves on only when the click went out; a button that
                // is off screen is tried again next frame.
                if (hands.ClickWorld(b->transform().position())) ++pressed_;
                return;
            }
    }

    // The bar grows and shrinks; a click while it is inside the window stops it there.
    void Slider(Hands& hands, SliderStation& station) {
        const engine::ui::rect_transform* bar = station.bar.get();
        if (!bar || !station.bar->object().active_in_hierarchy()) return;
        for (const auto* result : {&station.SuccessDropAnim, &station.FailDownDropAnim, &station.FailUpDropAnim})
            if (const engine::object* o = result->get(); o && o->active_in_hierarchy()) return;
        const float width = bar->size().x;
        // The margins of 15 and 30 keep the click away from both ends of the window, leaving the
        // bar room to move before the click takes effect.
        if (width > SliderStation::kPassMin + 15 && width < SliderStation::kPassMax - 30)
            hands.ClickAt(hands.ScreenSize() * 0.5f);
    }

    // The numbers still shown are those not pressed yet in this run; the next is 5 less the
    // count of hidden ones.
    void Numbers(Hands& hands) {
        const std::vector<OrderNumberGameItem*> items = w_.find_components<OrderNumberGameItem>();
        // With no label hidden the target is 5, with two hidden it is 3. The count is taken again
        // each frame, so a press that did not register is repeated.
        int hidden = 0;
        for (const OrderNumberGameItem* item : items)
            if (const auto* label = item->object().get_component_in_children<engine::ui::text>(true);
                label && !label->enabled())
                ++hidden;
        for (const OrderNumberGameItem* item : items)
            if (item->number == 5 - hidden) {
                hands.ClickElement(item->object());
                return;
            }
    }

    engine::world& w_;
    std::vector<int> memory_;
    std::size_t pressed_ = 0;
    int lastLit_ = -1;
};

}  // namespace

std::unique_ptr<LevelDriver> CyclesContestant(engine::world& w) { return std::make_unique<Contestant>(w); }

}  // namespace run_test
