#pragma once
// A contestant bot's random look, drawn once when the component starts: one of four head kinds
// with equal chance (the default head, the hat head with one of its hats, the woman's head, the
// colour-changing head), and for the three alternatives a random hair colour.
//
// Each alternative head has its hair as its first child, drawn by a mesh renderer whose first
// material takes the colour; the renderer's own material copy is changed, so a material shared
// by many bots' hair changes on this bot only. A drawn head that is missing keeps the default
// head; a head without a hair child, or hair without a renderer or material, keeps its colour;
// an empty hat list shows no hat.

#include <vector>

#include "platform/core/world.h"

class RandomBotSkinDravikGame : public engine::component {
public:
    engine::handle<engine::object> defaultHead;
    engine::handle<engine::object> ForHatHead;
    engine::handle<engine::object> WomanHead;
    engine::handle<engine::object> changeColorHead;
    /// The hats `ForHatHead` can wear, hidden until drawn.
    std::vector<engine::handle<engine::object>> hats;

    void start() override;

    /// Draws the head kind (0 to 3), then the hair colour, then, for the hat head, the hat.
    void GenerateRandomSkin();
    /// Sets the first material of the hair's renderer to a random opaque colour (red, green and
    /// blue each 0 to 1, drawn in that order). A null object or one without a renderer is skipped.
    void setRandomHairsColor(engine::object* hairsGO);

private:
    /// Hides the default head and shows `head`; false (nothing changed) when `head` is missing.
    bool SwapHead(engine::object* head);
    /// The head's hair: its first child, or nullptr.
    static engine::object* HairOf(engine::object& head);
};
